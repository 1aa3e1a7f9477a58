// "Colours for a value" by keyboard, on the real windows: a value that fits
// shows its bands, unit, results and note; one that cannot says why and
// keeps OK off; Escape changes nothing.

#include "uitesting.h"
#include "valuedialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

using namespace tintora;
using namespace tintora::ui;
using namespace tintora::ui::testing;
using enum Control;

namespace {

// Runs the steps on the dialog once it is open. The dialog is modal, so
// the steps run inside its own event loop; the call returns once the
// dialog has closed.
void inDialog(Program &p, const std::function<void(ValueDialog &)> &steps)
{
    // Set only once the dialog is open and holds the focus, so a timeout in either wait ends as
    // the failure below and not as a test that passed without running its steps.
    bool ran = false;
    // Queued before the key press: the press does not return while the modal dialog is open, so
    // nothing after it could drive the dialog.
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([&] { return p.desktop->valueDialog() != nullptr; }, 5000))
            return;
        ValueDialog &dialog = *p.desktop->valueDialog();
        // An open dialog may not have the focus yet, and the steps send their keys to whichever
        // widget has it.
        if (!QTest::qWaitFor([&] { return dialog.isAncestorOf(QApplication::focusWidget()); },
                             5000))
            return;
        ran = true;
        // A failed check inside the steps returns only from the steps, so control comes back here
        // with the dialog perhaps still open.
        steps(dialog);
        // Whatever the steps did, a failed check must not leave it open.
        if (p.desktop->valueDialog() && QTest::currentTestFailed())
            dialog.reject();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY2(ran, "the dialog never opened");
}

// The keys go to the focused widget, not to one chosen through the dialog, so the caller must have
// the focus in the value field. Text already there stays, which is why callers clear the field
// before typing another value.
void type(ValueDialog &dialog, const QString &text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
    Q_UNUSED(dialog);
}

// The order is average, minimum, maximum, tolerance, which is not the order of the control
// numbers. For 4k7 at 5 % it gives 4.700, 4.465, 4.935 and 5.
QStringList results(Program &p)
{
    QStringList texts;
    for (Control c : {Text3, Text1, Text2, Text4})
        texts << p.field(c)->text();
    return texts;
}

} // namespace

class ValueDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. The C locale it sets gives the decimal point that the expected
    // results are written with.
    void initTestCase() { configureForTests(); }
    void aValueThatFitsIsShownAsAPickAndComputed_data();
    void aValueThatFitsIsShownAsAPickAndComputed();
    void aValueTheTypeCannotShowSaysWhyAndKeepsOkOff();
    void escapeChangesNothing();
    void isAFixedModalDialogOfTheMainWindow();
    void theToleranceListNamesEachColour();
    void theMenuEntryOpensItToo();
};

void ValueDialogTest::aValueThatFitsIsShownAsAPickAndComputed_data()
{
    // Names and types must match the QFETCH lines of the test, which look the columns up by name.
    QTest::addColumn<bool>("metal");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("downs"); // in the tolerance list, from Gold, 5 %
    QTest::addColumn<QStringList>("bands");
    QTest::addColumn<Control>("unit");
    QTest::addColumn<QStringList>("shown");

    // Yellow and violet give 47 and red multiplies by 100, so 4700 ohms, shown as 4.700 with the
    // kilo-ohm option. Five per cent is 0.235 either way.
    QTest::newRow("carbon film 4k7, 5 %")
        << false << "4k7" << 0 << QStringList{"Yellow", "Violet", "Red", "Gold"} << Option2_0
        << QStringList{"4.700", "4.465", "4.935", "5"};
    // A silver third band multiplies by 0.01: 47 becomes 0.47, shown without its leading zero. One
    // step down from gold is silver, 10 %, hence .423 and .517.
    QTest::newRow("carbon film R47, 10 %")
        << false << "R47" << 1 << QStringList{"Yellow", "Violet", "Silver", "Silver"} << Option1_0
        << QStringList{".470", ".423", ".517", "10"};
    // Three digits need the metal film: 487 times 10. One step up from gold is red, 2 %; the
    // limits 4.7726 and 4.9674 are shown rounded to three decimals.
    QTest::newRow("metal film 4.87k, 2 %")
        << true << "4.87k" << -1 << QStringList{"Yellow", "Grey", "Violet", "Brown", "Red"}
        << Option2_1 << QStringList{"4.870", "4.773", "4.967", "2"};
    // A two-digit value fills the third digit band with black: 220 times 10,000 is 2.2 megohms.
    // Two steps down from gold reach "No Color", 20 %.
    QTest::newRow("metal film 2M2, 20 %")
        << true << "2M2" << 2 << QStringList{"Red", "Red", "Black", "Yellow", "No Color"}
        << Option3_1 << QStringList{"2.200", "1.760", "2.640", "20"};
}

void ValueDialogTest::aValueThatFitsIsShownAsAPickAndComputed()
{
    QFETCH(bool, metal);
    QFETCH(QString, value);
    QFETCH(int, downs);
    QFETCH(QStringList, bands);
    QFETCH(Control, unit);
    QFETCH(QStringList, shown);
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    // The program starts with the carbon film resistor, so only the metal film rows go through the
    // menu.
    if (metal) {
        p.key(Qt::Key_Menu);
        p.chooseFromMenu(QStringLiteral("Metal Film Resistor"));
        QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    }
    // Counted after any change of type, so that only what the dialog sets off is compared later.
    const int beeps = p.desktop->beeps();

    inDialog(p, [&](ValueDialog &dialog) {
        QCOMPARE(QApplication::focusWidget(), dialog.valueField());
        type(dialog, value);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.toleranceList());
        // At most one of the two loops runs: a positive count walks down, a negative one walks up,
        // and zero leaves gold selected.
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(dialog.toleranceList(), Qt::Key_Down);
        for (int i = 0; i > downs; --i)
            QTest::keyClick(dialog.toleranceList(), Qt::Key_Up);
        QVERIFY(dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(dialog.reasonLine()->text(), QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QVERIFY(!p.desktop->valueDialog());

    // Bands from left to right. For metal film that is not numeric order: Combo8, Combo9 and
    // Combo5 are the digits, Combo6 the multiplier and Combo7 the tolerance.
    const std::vector<Control> lists = metal ? std::vector{Combo8, Combo9, Combo5, Combo6, Combo7}
                                             : std::vector{Combo1, Combo2, Combo3, Combo4};
    QStringList seen;
    for (Control c : lists)
        seen << p.combo(c)->currentText();
    QCOMPARE(seen, bands);
    // Picks, as the user's: the stripes are painted and the values stored.
    QVERIFY(p.stripe(Label17) != QColor(0, 255, 255));
    // The button and the model hold the unit separately, so both are checked.
    QVERIFY(qobject_cast<QRadioButton *>(p.w(unit))->isChecked());
    QVERIFY(p.model().value(unit));
    QCOMPARE(results(p), shown);
    QCOMPARE(p.desktop->beeps(), beeps + 1);
    auto *note = qobject_cast<QLabel *>(p.w(Label16));
    QVERIFY(note->isVisible());
    // Only the start is compared, since the rest of the note may differ from row to row.
    QVERIFY2(note->text().startsWith(QLatin1String("Standard value (E")), qPrintable(note->text()));
    // The results are heard at once: the focus is on the average value,
    // where it goes back to from the dialog.
    QCOMPARE(p.main().controlOf(p.main().focusWidget()), std::optional<Control>(Text3));
}

void ValueDialogTest::aValueTheTypeCannotShowSaysWhyAndKeepsOkOff()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    inDialog(p, [&](ValueDialog &dialog) {
        const QPushButton *ok = dialog.buttons()->button(QDialogButtonBox::Ok);
        QVERIFY(!ok->isEnabled()); // nothing typed yet
        // The carbon film resistor has two digit bands, and 475 needs three.
        type(dialog, QStringLiteral("4.75k"));
        QCOMPARE(
            dialog.reasonLine()->text(),
            QStringLiteral("4.75 KOhm needs three digits: switch to the metal film resistor."));
        // Heard with the field, and told again on Return, in words speech
        // does not spell out, with OK's state; OK is off: nothing else.
        const QString told = QStringLiteral(
            "4.75 KOhm needs three digits, switch to the metal film resistor. OK unavailable.");
        QCOMPARE(dialog.valueField()->accessibleDescription(), told);
        QVERIFY(!ok->isEnabled());
        QStringList said;
        // Connected only after the typing, so that the list holds what Return tells.
        const auto connection = QObject::connect(&dialog, &ValueDialog::toTell,
                                                 [&said](const QString &s) { said << s; });
        QTest::keyClick(dialog.valueField(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(said, QStringList{told});
        // Once the typing pauses, a value that fits is told valid.
        said.clear();
        // The list is emptied first, or the earlier message would end the wait below at once.
        dialog.valueField()->clear();
        type(dialog, QStringLiteral("4k7"));
        QVERIFY(QTest::qWaitFor([&said] { return !said.isEmpty(); }, 3000));
        QCOMPARE(said, QStringList{QStringLiteral("Valid, OK available.")});
        // Both types are spoken, whichever is shown: 4700 is 47 times 100 with two digits, but 470
        // times 10 with three, so the multiplier changes from red to brown.
        QCOMPARE(dialog.coloursSpoken(),
                 QStringLiteral("Carbon film Yellow, Violet, Red, Gold. Metal film Yellow, "
                                "Violet, Black, Brown, Gold."));
        // The slot writes to a list local to these steps, and the typing below could still set off
        // a message.
        QObject::disconnect(connection);

        // Unreadable text has its own reason; a fitting value clears it.
        dialog.valueField()->clear();
        type(dialog, QStringLiteral("4x7"));
        QVERIFY(!dialog.reasonLine()->text().isEmpty());
        QVERIFY(!ok->isEnabled());
        dialog.valueField()->clear();
        type(dialog, QStringLiteral("470R"));
        QCOMPARE(dialog.reasonLine()->text(), QString());
        QVERIFY(ok->isEnabled());
        QTest::keyClick(dialog.valueField(), Qt::Key_Escape);
    });
    QCOMPARE(p.combo(Combo1)->currentText(), QStringLiteral("Select Band"));
}

void ValueDialogTest::escapeChangesNothing()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    // A pick made beforehand gives Escape something to lose: red must survive, and the second list
    // must stay unpicked.
    p.pick(Combo1, 3);
    const int beeps = p.desktop->beeps();
    inDialog(p, [&](ValueDialog &dialog) {
        // This value would fit, as brown, black, brown, so it is Escape alone that keeps it from
        // being applied.
        type(dialog, QStringLiteral("100"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QCOMPARE(p.combo(Combo1)->currentText(), QStringLiteral("Red"));
    QCOMPARE(p.combo(Combo2)->currentText(), QStringLiteral("Select Band"));
    QCOMPARE(results(p), (QStringList{"0", "0", "0", "0"}));
    QCOMPARE(p.desktop->beeps(), beeps);
    QVERIFY(p.w(Label16)->isHidden());
}

void ValueDialogTest::isAFixedModalDialogOfTheMainWindow()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    inDialog(p, [&](ValueDialog &dialog) {
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.parentWidget(), &p.main());
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.size(), dialog.minimumSize());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        // A reason appearing below the value grows the dialog to what it
        // needs; the user still cannot resize it.
        type(dialog, QStringLiteral("4x7"));
        QVERIFY(!dialog.reasonLine()->text().isEmpty());
        // The new size may come only when the event loop runs, so the comparison is retried.
        QTRY_COMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.size(), dialog.minimumSize());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
}

void ValueDialogTest::theToleranceListNamesEachColour()
{
    const QStringList basic{"Red, 2 %", "Gold, 5 %", "Silver, 10 %", "No Color, 20 %"};
    const struct {
        Lists lists;
        const char *separator;
        QStringList entries;
    } cases[] = {
        {Lists::Basic, ".", basic},
        // The tolerances the longer lists offer, after the basic ones.
        {Lists::AllTolerances, ".",
         basic + QStringList{"Brown, 1 %", "Green, 0.5 %", "Blue, 0.25 %", "Violet, 0.1 %",
                             "Grey, 0.01 %"}},
        {Lists::AllTolerances, ",",
         basic + QStringList{"Brown, 1 %", "Green, 0,5 %", "Blue, 0,25 %", "Violet, 0,1 %",
                             "Grey, 0,01 %"}},
    };
    for (const auto &c : cases) {
        // Built directly and never shown; this test needs no running program.
        ValueDialog dialog(ResistorType::CarbonFilm, c.lists, c.separator);
        QStringList entries;
        for (int i = 0; i < dialog.toleranceList()->count(); ++i)
            entries << dialog.toleranceList()->itemText(i);
        QCOMPARE(entries, c.entries);
        QCOMPARE(dialog.toleranceList()->currentText(), QStringLiteral("Gold, 5 %"));
        // Named whatever it shows, and a letter picks the next colour it
        // begins, round the list.
        QCOMPARE(dialog.toleranceList()->lineEdit()->accessibleName(), QStringLiteral("Tolerance"));
        // The longer lists have both Gold and Green under G, so the picks below hold for the basic
        // list only.
        if (c.lists != Lists::Basic)
            continue;
        // The order matters, as each search starts from the last pick: from gold, S goes down to
        // silver, R wraps round to red, N goes to the last entry and G wraps back to gold.
        for (const auto &[letter, picked] : {std::pair{Qt::Key_S, "Silver, 10 %"},
                                             {Qt::Key_R, "Red, 2 %"},
                                             {Qt::Key_N, "No Color, 20 %"},
                                             {Qt::Key_G, "Gold, 5 %"}}) {
            QTest::keyClick(dialog.toleranceList(), letter);
            QCOMPARE(dialog.toleranceList()->currentText(), QString::fromLatin1(picked));
        }
    }
}

void ValueDialogTest::theMenuEntryOpensItToo()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    bool opened = false;
    // Queued before the entry is chosen, because the dialog then runs its own event loop and must
    // be closed from inside it.
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([&] { return p.desktop->valueDialog() != nullptr; }, 5000))
            return;
        opened = true;
        QCOMPARE(p.desktop->valueDialog()->windowTitle(), QStringLiteral("Colours for a value"));
        p.desktop->valueDialog()->reject();
    });
    p.key(Qt::Key_Menu);
    QMenu *menu = p.openMenu();
    QVERIFY(menu);
    const QList<QAction *> entries = menu->actions();
    // Found by object name, so that the text and the shortcut can be checked.
    QAction *lookup = *std::ranges::find_if(
        entries, [](const QAction *a) { return a->objectName() == QLatin1String("mnuvalue"); });
    QCOMPARE(lookup->text(), QStringLiteral("Colours for a value…"));
    QCOMPARE(lookup->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    p.chooseFromMenu(lookup->text());
    QTRY_VERIFY(opened);
}

// Supplies a main function that creates the QApplication and runs the slots. The include after it
// is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ValueDialogTest)
#include "tst_valuedialog.moc"
