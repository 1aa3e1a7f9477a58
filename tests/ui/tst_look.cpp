// How the window looks: the body and stripes show the focus, and every list
// entry carries a swatch of its stripe.

#include "calculator.h"
#include "theme.h"
#include "uitesting.h"

#include <QAbstractItemView>

using namespace tintora;
using namespace tintora::ui;
using namespace tintora::ui::testing;
using enum tintora::Control;

// Each test builds its own Program, so a list index or resistor type set in one has no effect on
// the next.
class LookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { configureForTests(); }
    void theBodyAndStripesShowTheFocusInTheHighlightColour();
    void everyListEntryShowsItsStripesSwatch();
    void noListTextIsClippedBesideItsSwatch();
};

void LookTest::theBodyAndStripesShowTheFocusInTheHighlightColour()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    const QColor highlight = p.main().palette().color(QPalette::Highlight);
    for (Control c : {Picture1, Picture3, Picture4, Picture5}) {
        p.model().setListIndex(Combo4, 2); // a gold stripe among them
        QWidget *w = p.w(c);
        // The middle of the topmost pixel row, so the focus mark has to reach the very edge of the
        // widget to be found here.
        const QPoint edge(w->width() / 2, 0);
        const QColor before = w->grab().toImage().pixelColor(edge);
        w->setFocus(Qt::TabFocusReason);
        QVERIFY(w->hasFocus());
        const QColor focused = w->grab().toImage().pixelColor(edge);
        // Without this check the next one would prove nothing: a widget already in the highlight
        // colour at its edge would pass without showing any focus.
        QVERIFY2(before != highlight, controlName(c));
        QVERIFY2(focused == highlight, controlName(c));
    }
}

void LookTest::everyListEntryShowsItsStripesSwatch()
{
    Program p;
    for (Control c : {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7, Combo8, Combo9}) {
        QComboBox *box = p.combo(c);
        const SelectorBand band = selectorBand(c);
        QVERIFY(box->itemIcon(0).isNull()); // the placeholder has none
        for (int i = 1; i < box->count(); ++i) {
            // The expected colour comes from the calculator's own table, looked up with the same
            // index as the list entry, so list and table must keep the same order.
            const auto entry = lookup(band.kind, band.palette, i);
            const QImage icon = box->itemIcon(i).pixmap(box->iconSize()).toImage();
            // Near the top of the middle column, not at the centre: for "No Color" this pixel must
            // be fully transparent, so no stroke of the cross may run through it.
            const QColor inside = icon.pixelColor(icon.width() / 2, 2);
            const QString what = box->objectName() + QLatin1Char(' ') + box->itemText(i);
            if (box->itemText(i) == QLatin1String("No Color"))
                QVERIFY2(inside.alpha() == 0, qPrintable(what)); // empty, crossed out
            else
                QVERIFY2(inside == toQColor(entry->colour), qPrintable(what));
        }
    }
}

void LookTest::noListTextIsClippedBesideItsSwatch()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    // A failed check returns from the lambda only, so the remaining lists are still measured.
    auto check = [&p](Control c) {
        QComboBox *box = p.combo(c);
        // Closed, with the swatch of the entry shown beside the text.
        for (int i = 0; i < box->count(); ++i) {
            // Each entry is really shown before measuring, because the edit field's width is
            // compared while that entry's own swatch stands beside it.
            p.model().setListIndex(c, i);
            const int needed = box->lineEdit()->fontMetrics().horizontalAdvance(box->itemText(i));
            QVERIFY2(needed + 4 <= box->lineEdit()->width(),
                     qPrintable(box->objectName() + QLatin1Char(' ') + box->itemText(i)));
        }
        // Open, every entry with its swatch.
        box->showPopup();
        QAbstractItemView *view = box->view();
        for (int i = 0; i < box->count(); ++i) {
            const QRect room = view->visualRect(view->model()->index(i, 0));
            const int needed = view->fontMetrics().horizontalAdvance(box->itemText(i)) +
                               box->iconSize().width() + 8;
            QVERIFY2(needed <= room.width(),
                     qPrintable(box->objectName() + QLatin1String(" open ") + box->itemText(i)));
        }
        box->hidePopup();
    };
    for (Control c : {Combo1, Combo2, Combo3, Combo4})
        check(c);
    // Combo8, Combo9 and Combo5 to Combo7 are on show only after the switch of type, which their
    // popups need.
    p.model().perform(mnu5b);
    for (Control c : {Combo8, Combo9, Combo5, Combo6, Combo7})
        check(c);
}

QTEST_MAIN(LookTest)
#include "tst_look.moc"
