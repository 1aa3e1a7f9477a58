// The pop-up menu's "All Tolerance Colours": off at start, the longer
// tolerance lists while it is on, and what turning it off takes back.

#include "uitesting.h"

#include <QAccessible>
#include <QLabel>

using namespace tintora;
using namespace tintora::ui;
using namespace tintora::ui::testing;
using enum tintora::Control;

namespace {

// The ampersand makes T the access key, which the tests press in the open menu.
const QString kEntry = QStringLiteral("All &Tolerance Colours");
const QColor kCyanColour(0, 255, 255);
const QStringList kBasic{"Select Band", "Red", "Gold", "Silver", "No Color"};
// The added colours come after the basic ones, so the basic indexes stay the same in both lists
// and Brown to Grey are 5 to 9. It is built from kBasic, which must therefore be defined first.
const QStringList kAll = kBasic + QStringList{"Brown", "Green", "Blue", "Violet", "Grey"};

QStringList items(Program &p, Control c)
{
    QStringList texts;
    for (int i = 0; i < p.combo(c)->count(); ++i)
        texts << p.combo(c)->itemText(i);
    return texts;
}

// Reads whichever kind of widget the control is. The label cast is not checked, so a control that
// is no combo box, line edit or label must not be passed.
QString text(Program &p, Control c)
{
    if (QComboBox *box = p.combo(c))
        return box->currentText();
    if (QLineEdit *f = p.field(c))
        return f->text();
    return qobject_cast<QLabel *>(p.w(c))->text();
}

QStringList results(Program &p)
{
    // Average, minimum, maximum, per cent: the fields are not numbered in this order, and the
    // expected lists below rely on it.
    return {text(p, Text3), text(p, Text1), text(p, Text2), text(p, Text4)};
}

// The entry as a screen reader finds it in the open menu.
QAccessibleInterface *accessibleEntry(QMenu *menu)
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(menu);
    // A null interface ends the loop at once and gives nullptr. The ampersand is removed from the
    // name first, so the entry is found whether or not the name still carries it.
    for (int i = 0; list && i < list->childCount(); ++i)
        if (QAccessibleInterface *child = list->child(i);
            child && child->text(QAccessible::Name).remove(QLatin1Char('&')) ==
                         QStringLiteral("All Tolerance Colours"))
            return child;
    return nullptr;
}

// Flips the entry and does not set it, so a test must know the state it starts from: the first
// call turns it on, the second off.
void toggleByMouse(Program &p)
{
    p.rightPressAt({20, 10});
    p.chooseFromMenu(kEntry);
}

bool carbon(Program &p)
{
    return p.model().typeOnShow() == ResistorType::CarbonFilm;
}

// Yellow, Violet (and Black), the multiplier for 4.7 KOhm, then the
// tolerance at this index, Tab and Alt+R: a whole calculation by keyboard.
void read47(Program &p, int tolerance)
{
    // Listed in the order the bands are read, which for metal film is not the order of the
    // numbers. The picks below run parallel to it and must have the same length.
    const QList<Control> lists = carbon(p) ? QList<Control>{Combo1, Combo2, Combo3, Combo4}
                                           : QList<Control>{Combo8, Combo9, Combo5, Combo6, Combo7};
    // A digit's index is the digit plus one, so 5 and 8 are 4 and 7. Carbon film takes 47 times
    // 100 (index 3), metal film 470 times 10 (index 2); both make 4700.
    const QList<int> picks =
        carbon(p) ? QList<int>{5, 8, 3, tolerance} : QList<int>{5, 8, 1, 2, tolerance};
    for (qsizetype i = 0; i < lists.size(); ++i)
        p.pick(lists[i], picks[i]);
    p.key(Qt::Key_Tab);
    p.key(Qt::Key_R, Qt::AltModifier);
}

} // namespace

// Qt Test runs the private slots in the order declared, with initTestCase once before them. A slot
// ending in _data supplies the rows for the slot of the same name, so the two must be renamed
// together.
class AllTolerancesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { configureForTests(); }
    void isOffAtStartAndTurnsOnAndOffByMouseAndKeyboard();
    void readsEachAddedToleranceColour_data();
    void readsEachAddedToleranceColour();
    void turningItOffTakesAnAddedColourBack_data();
    void turningItOffTakesAnAddedColourBack();
    void turningItOffKeepsABasicPick();
};

void AllTolerancesTest::isOffAtStartAndTurnsOnAndOffByMouseAndKeyboard()
{
    // Each test, and each data row, builds its own Program, so no picks or menu state carry over
    // from the one before.
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    QAction *entry = p.main().action(mnutol);
    QVERIFY(entry && entry->isCheckable());
    QVERIFY(!entry->isChecked());
    QCOMPARE(items(p, Combo4), kBasic);
    QCOMPARE(items(p, Combo7), kBasic);

    toggleByMouse(p);
    QVERIFY(entry->isChecked());
    QVERIFY(p.model().value(mnutol));
    // Both tolerance lists change together, although only one resistor type is on show.
    QCOMPARE(items(p, Combo4), kAll);
    QCOMPARE(items(p, Combo7), kAll);
    QCOMPARE(text(p, Combo4), QStringLiteral("Select Band"));

    // From the keyboard: the menu key, then the entry's access key. A
    // screen reader finds it checkable and hears its state.
    p.key(Qt::Key_Menu);
    QMenu *menu = p.openMenu();
    QVERIFY(menu);
    QAccessibleInterface *heard = accessibleEntry(menu);
    QVERIFY(heard);
    QVERIFY(heard->state().checkable);
    QVERIFY(heard->state().checked);
    // Told as a check box, so that a reader says "not checked" too; the
    // other entries stay plain menu entries, each found in its menu.
    QCOMPARE(heard->role(), QAccessible::CheckBox);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *child = list->child(i);
        // Index and parent must agree in both directions, or a screen reader could lose its place
        // when it moves from an entry to its menu and back.
        QCOMPARE(list->indexOfChild(child), i);
        QCOMPARE(child->parent()->object(), menu);
        if (child != heard && child->role() != QAccessible::Separator)
            QCOMPARE(child->role(), QAccessible::MenuItem);
    }
    QTest::keyClick(menu, Qt::Key_T);
    // Polls instead of checking once, as the menu may close only after further events have been
    // handled.
    QTRY_VERIFY(!p.openMenu());
    QVERIFY(!entry->isChecked());
    QCOMPARE(items(p, Combo4), kBasic);
    QCOMPARE(items(p, Combo7), kBasic);

    // In metal film mode too, where the entry stays where it was.
    p.rightPressAt({20, 10});
    p.chooseFromMenu(QStringLiteral("Metal Film Resistor"));
    p.key(Qt::Key_Menu);
    QVERIFY(p.openMenu());
    // The entry was turned off before the switch to metal film, so it must still be off here; the
    // next key press turns it on.
    QVERIFY(!accessibleEntry(p.openMenu())->state().checked);
    QTest::keyClick(p.openMenu(), Qt::Key_T);
    QTRY_VERIFY(!p.openMenu());
    QVERIFY(entry->isChecked());
    QCOMPARE(items(p, Combo7), kAll);
    QCOMPARE(p.focused(), Combo8); // the menu gave the focus back where it was
}

void AllTolerancesTest::readsEachAddedToleranceColour_data()
{
    QTest::addColumn<bool>("metal");
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("stripe");
    QTest::addColumn<QStringList>("results"); // average, minimum, maximum, per cent
    QTest::addColumn<QString>("standard");    // the note's first line

    // The same results hold for both types, as both read 4700. For Green, 0.5 % is 23.5, so 4676.5
    // to 4723.5. Brown at 1 % is matched to E24, the tighter tolerances to E192.
    const struct {
        const char *name;
        int index;
        QColor stripe;
        QStringList results;
        const char *standard;
    } rows[] = {
        {"Brown",
         5,
         QColor(114, 63, 10),
         {"4700.000", "4653.000", "4747.000", "1"},
         "Standard value (E24)."},
        {"Green",
         6,
         QColor(0, 158, 15),
         {"4700.000", "4676.500", "4723.500", "0.5"},
         "Standard value (E192)."},
        {"Blue",
         7,
         QColor(28, 0, 122),
         {"4700.000", "4688.250", "4711.750", "0.25"},
         "Standard value (E192)."},
        {"Violet",
         8,
         QColor(89, 0, 142),
         {"4700.000", "4695.300", "4704.700", "0.1"},
         "Standard value (E192)."},
        {"Grey",
         9,
         QColor(186, 183, 175),
         {"4700.000", "4699.530", "4700.470", "0.01"},
         "Standard value (E192)."},
    };
    // Crosses both types with the five colours, which makes ten rows named like "metal film,
    // Blue".
    for (bool metal : {false, true})
        for (const auto &r : rows)
            QTest::addRow("%s, %s", metal ? "metal film" : "carbon film", r.name)
                << metal << r.index << r.stripe << r.results << QString::fromLatin1(r.standard);
}

void AllTolerancesTest::readsEachAddedToleranceColour()
{
    QFETCH(bool, metal);
    QFETCH(int, index);
    QFETCH(QColor, stripe);
    QFETCH(QStringList, results);
    QFETCH(QString, standard);
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    if (metal) {
        p.rightPressAt({20, 10});
        p.chooseFromMenu(QStringLiteral("Metal Film Resistor"));
    }
    toggleByMouse(p);
    const Control list = metal ? Combo7 : Combo4;
    const Control band = metal ? Label14 : Picture5;

    // The entry shows the swatch of the stripe it paints.
    const QImage icon = p.combo(list)->itemIcon(index).pixmap(p.combo(list)->iconSize()).toImage();
    // Samples the middle of the icon two pixels below its top edge and expects exactly the colour
    // of the painted stripe.
    QCOMPARE(icon.pixelColor(icon.width() / 2, 2), stripe);

    read47(p, index);
    QCOMPARE(text(p, list), kAll[index]);
    QCOMPARE(p.stripe(band), stripe);
    // The scope operator is needed because the fetched column named results hides the function of
    // that name.
    QCOMPARE(::results(p), results);
    QVERIFY(p.w(Label16)->isVisible());
    // Only the first line is compared, so further lines in the note do not matter to this test.
    QCOMPARE(text(p, Label16).section(QLatin1Char('\n'), 0, 0), standard);
}

void AllTolerancesTest::turningItOffTakesAnAddedColourBack_data()
{
    QTest::addColumn<bool>("metal");
    QTest::newRow("carbon film") << false;
    QTest::newRow("metal film") << true;
}

void AllTolerancesTest::turningItOffTakesAnAddedColourBack()
{
    QFETCH(bool, metal);
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    if (metal) {
        p.rightPressAt({20, 10});
        p.chooseFromMenu(QStringLiteral("Metal Film Resistor"));
    }
    toggleByMouse(p);
    read47(p, 5); // Brown, 1 %
    QCOMPARE(text(p, Text4), QStringLiteral("1"));
    const Control list = metal ? Combo7 : Combo4;
    const Control first = metal ? Combo8 : Combo1;

    // The second toggle turns the entry off. Index 5 no longer exists in the short list, so the
    // choice must fall back to 0, and what was computed from it must go too: stripe, results and
    // note.
    toggleByMouse(p);
    QCOMPARE(items(p, list), kBasic);
    QCOMPARE(text(p, list), QStringLiteral("Select Band"));
    QCOMPARE(p.combo(list)->currentIndex(), 0);
    QCOMPARE(p.stripe(metal ? Label14 : Picture5), kCyanColour);
    QCOMPARE(results(p), (QStringList{"0", "0", "0", "0"}));
    QVERIFY(p.w(Label16)->isHidden());
    // With one band unchosen the calculation cannot be started until a tolerance is picked again.
    QVERIFY(!p.w(metal ? res5 : Rescmd)->isEnabled());
    // The other bands stay as they were picked.
    QCOMPARE(text(p, first), QStringLiteral("Yellow"));
    // The same label shows the first band for both types, but each type paints Yellow in its own
    // shade.
    QCOMPARE(p.stripe(Label17), metal ? QColor(252, 226, 22) : QColor(255, 255, 0));

    // A basic tolerance then computes again.
    p.pick(list, 2);
    p.key(Qt::Key_Tab);
    p.key(Qt::Key_R, Qt::AltModifier);
    // 5 % of 4700 is 235, which also proves that the three other bands still count.
    QCOMPARE(results(p), (QStringList{"4700.000", "4465.000", "4935.000", "5"}));
}

void AllTolerancesTest::turningItOffKeepsABasicPick()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    toggleByMouse(p);
    read47(p, 2); // Gold
    // Results and note are remembered before the toggle and compared after it, so the test holds
    // whatever the note says.
    const QStringList shown = results(p);
    const QString note = text(p, Label16);
    toggleByMouse(p);
    QCOMPARE(text(p, Combo4), QStringLiteral("Gold"));
    // Gold has index 2 in both lists, so shortening the list must neither move the choice nor
    // clear what was computed with it.
    QCOMPARE(p.combo(Combo4)->currentIndex(), 2);
    QCOMPARE(results(p), shown);
    QCOMPARE(text(p, Label16), note);
    QCOMPARE(p.stripe(Picture5), QColor(255, 204, 0));
}

// Supplies main with a Qt application. The moc file is included after it because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(AllTolerancesTest)
#include "tst_alltolerances.moc"
