/*
 * Drives the main window as a user would, with clicks, keys and menu choices, and checks what it
 * then shows: texts, stripe colours, focus and enabled buttons. Each test makes a fresh Program,
 * waits for its window to be active where focus or keys matter, and picks bands by list index,
 * where 0 is the placeholder. The order of steps counts, since Resistance is enabled or disabled
 * as focus enters and leaves the lists. The later tests cover the tab order, the layout in twips,
 * room for captions, copying, accessible names and contrast on a dark palette.
 */
#include "theme.h"
#include "uitesting.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

using namespace tintora;
using namespace tintora::ui;
using namespace tintora::ui::testing;
using enum tintora::Control;

namespace {

// What a stripe shows while its list has no colour picked: at the start, after Clear, after a
// switch of type, and while a name has only been typed.
const QColor kCyanColour(0, 255, 255);

// Reads what a control shows, whether it is a list, a result field or a label, by trying each kind
// in turn. Any other widget gives an empty text and no failure, so a comparison with an empty text
// would not notice a wrong control.
QString text(Program &p, Control c)
{
    if (QComboBox *box = p.combo(c))
        return box->currentText();
    if (QLineEdit *f = p.field(c))
        return f->text();
    if (auto *l = qobject_cast<QLabel *>(p.w(c)))
        return l->text();
    return {};
}

// The four results in the order average, minimum, maximum, tolerance, which is not the order of
// the control numbers. For 1 kilo-ohm at 5 % they read "1.000", ".950", "1.050", "5".
QStringList results(Program &p)
{
    return {text(p, Text3), text(p, Text1), text(p, Text2), text(p, Text4)};
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name without that ending, which then runs once for each row, with
// a new Program each time.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { configureForTests(); }

    void startsWithEmptyCarbonFilmSelectors();
    void carbonFilmCalculationWithMouseAndKeyboard();
    void metalFilmCalculationWithMouseAndKeyboard();
    void aSecondClickOnAnOptionKeepsItsMark_data();
    void aSecondClickOnAnOptionKeepsItsMark();
    void focusMovesDriveTheResistancePair();
    void aTypedColourNameOffersNoResistance();
    void popupOpensOnlyOnTheBareBackground_data();
    void popupOpensOnlyOnTheBareBackground();
    void popupListsTheEntriesOfEachMode();
    void menuKeyAndShiftF10OpenThePopup();
    void accessKeysEnterAndSpacePressButtons();
    void tabOrderFollowsTheLayout();
    void layoutPlacesEveryControlAtItsTwips_data();
    void layoutPlacesEveryControlAtItsTwips();
    void noCaptionIsClipped();
    void resultFieldsKeepTheirResultsAndCopyThem();
    void controlsHaveAccessibleNames();
    void staysLegibleOnADarkTheme();
};

void MainWindowTest::startsWithEmptyCarbonFilmSelectors()
{
    Program p;
    // Focus and key events go to the active window, so the check of the focused control below
    // holds only once this wait has succeeded.
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    QCOMPARE(p.main().windowTitle(), QStringLiteral("Tintora V " TINTORA_VERSION));
    QCOMPARE(p.main().size(), QSize(674, 401));
    QVERIFY(!(p.main().windowFlags() & Qt::WindowMaximizeButtonHint));
    for (Control c : {Combo1, Combo2, Combo3, Combo4}) {
        QCOMPARE(text(p, c), QStringLiteral("Select Band"));
        QVERIFY(p.w(c)->isVisible());
    }
    for (Control c : {Label17, Picture3, Picture4, Picture5})
        QCOMPARE(p.stripe(c), kCyanColour);
    QCOMPARE(p.stripe(Label17), kCyanColour);
    // The controls of the metal film type exist from the start and are merely hidden, so they can
    // be looked up and asked for their visibility before any switch.
    for (Control c : {Combo8, Combo9, Combo5, Combo6, Combo7, res5, clr5, Label13, Label14,
                      Option1_1, Option2_1, Option3_1})
        QVERIFY2(!p.w(c)->isVisible(), controlName(c));
    // A result that has not been calculated reads "0", not an empty text.
    QCOMPARE(results(p), (QStringList{"0", "0", "0", "0"}));
    QCOMPARE(text(p, Label15), QStringLiteral("Carbon Film Resistor"));
    QCOMPARE(text(p, Label8), QStringLiteral("Ohms"));
    QVERIFY(!p.w(Rescmd)->isEnabled());
    QVERIFY(!p.main().action(mnuresi)->isEnabled());
    QCOMPARE(p.focused(), std::optional<Control>(Combo1));
    // The placeholder at index 0 and twelve colours, so the highest valid index is 12.
    QCOMPARE(p.combo(Combo3)->count(), 13);
    QCOMPARE(p.combo(Combo4)->itemText(4), QStringLiteral("No Color"));
}

// Brown, Black and Red give 10 times 100, or 1000 ohms, which is 1.000 in kilo-ohms. Gold is 5 %,
// so the limits are .950 and 1.050, written without a zero before the point.
void MainWindowTest::carbonFilmCalculationWithMouseAndKeyboard()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    p.pick(Combo1, 2); // Brown
    QCOMPARE(p.stripe(Label17), QColor(149, 81, 0));
    p.pick(Combo2, 1); // Black
    p.pick(Combo3, 3); // Red
    p.pick(Combo4, 2); // Gold
    QCOMPARE(p.stripe(Picture3), QColor(19, 21, 22));
    QCOMPARE(p.stripe(Picture4), QColor(219, 47, 59));
    QCOMPARE(p.stripe(Picture5), QColor(255, 204, 0));
    QVERIFY(!p.w(Rescmd)->isEnabled()); // Combo4 took the focus on "Select Band"

    p.click(Option2_0); // Kilo Ohms; Combo4 loses the focus on a colour
    QVERIFY(qobject_cast<QRadioButton *>(p.w(Option2_0))->isChecked());
    QVERIFY(p.w(Rescmd)->isEnabled());
    // Read just before the press, so that only the beep of the calculation itself is counted.
    const int beeps = p.desktop->beeps();
    p.click(Rescmd);

    QCOMPARE(results(p), (QStringList{"1.000", ".950", "1.050", "5"}));
    QCOMPARE(text(p, Label8), QStringLiteral("KOhm"));
    QCOMPARE(text(p, Label11), QStringLiteral("KOhm"));
    QCOMPARE(p.desktop->beeps(), beeps + 1);
    // A finished calculation takes the button away again until the focus moves once more.
    QVERIFY(!p.w(Rescmd)->isEnabled());

    // Clear also puts the unit back to Ohms, although Kilo Ohms was the last choice.
    p.click(clrcmd);
    QCOMPARE(results(p), (QStringList{"0", "0", "0", "0"}));
    QCOMPARE(text(p, Combo1), QStringLiteral("Select Band"));
    QCOMPARE(p.stripe(Label17), kCyanColour);
    QVERIFY(qobject_cast<QRadioButton *>(p.w(Option1_0))->isChecked());
}

// The lists give the digits 2, 7 and 0, the multiplier 0.01 for Silver and the tolerance 5 % for
// Gold. So 270 times 0.01 is 2.700, with the limits 2.565 and 2.835.
void MainWindowTest::metalFilmCalculationWithMouseAndKeyboard()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    p.rightPressAt({20, 10});
    p.chooseFromMenu(QStringLiteral("Metal Film Resistor"));
    QCOMPARE(text(p, Label15), QStringLiteral("Metal Film Resistor"));
    // The frame has to grow for the fifth list: Combo7 ends at 4920 + 315 = 5235 twips inside it,
    // below the 5050 twips of the carbon film frame. The end of the test checks that it shrinks
    // back.
    QCOMPARE(p.w(Frame1)->height(), px(5535));
    QVERIFY(p.w(Combo8)->isVisible());
    QVERIFY(p.w(Label14)->isVisible());
    QVERIFY(!p.w(Combo1)->isVisible());
    QCOMPARE(text(p, Combo8), QStringLiteral("Select Band"));

    p.pick(Combo8, 3);  // Red
    p.pick(Combo9, 8);  // Violet
    p.pick(Combo5, 1);  // Black
    p.pick(Combo6, 12); // Silver
    p.pick(Combo7, 2);  // Gold
    QCOMPARE(p.stripe(Label17), QColor(219, 47, 59));
    QCOMPARE(p.stripe(Picture3), QColor(89, 0, 142));
    QCOMPARE(p.stripe(Picture4), QColor(19, 21, 22));
    QCOMPARE(p.stripe(Picture5), QColor(229, 229, 229));
    QCOMPARE(p.stripe(Label14), QColor(255, 204, 0));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Combo7 leaves on a colour
    QVERIFY(p.w(res5)->isEnabled());
    p.click(res5);
    QCOMPARE(results(p), (QStringList{"2.700", "2.565", "2.835", "5"}));
    QCOMPARE(text(p, Label8), QStringLiteral("Ohms"));
    QVERIFY(!p.w(res5)->isEnabled());

    p.rightPressAt({20, 10});
    // The blank at the end belongs to the entry's text, and the menu entries are compared with it
    // elsewhere, so it has to stay.
    p.chooseFromMenu(QStringLiteral("Carbon Film Resistor "));
    QVERIFY(p.w(Combo1)->isVisible());
    QVERIFY(!p.w(Combo8)->isVisible());
    // The switch of type throws the old results and stripe colours away, so nothing of the metal
    // film calculation remains on the window.
    QCOMPARE(results(p), (QStringList{"0", "0", "0", "0"}));
    for (Control c : {Label17, Picture3, Picture4, Picture5})
        QCOMPARE(p.stripe(c), kCyanColour);
    QCOMPARE(p.w(Frame1)->height(), px(5050));
}

// Builds twelve rows: two resistor types, three units and two ways of pressing. The resistor is
// 1000 ohms in all of them, so the average depends on the unit alone: 1000.000 in ohms, 1.000 in
// kilo-ohms, .001 in mega-ohms.
void MainWindowTest::aSecondClickOnAnOptionKeepsItsMark_data()
{
    QTest::addColumn<bool>("metal");
    QTest::addColumn<int>("option"); // 0 Ohms, 1 Kilo Ohms, 2 Mega Ohms
    QTest::addColumn<bool>("bySpace");
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("unit");
    const char *averages[] = {"1000.000", "1.000", ".001"};
    const char *units[] = {"Ohms", "KOhm", "MOhm"};
    const char *captions[] = {"ohms", "kilo ohms", "mega ohms"};
    for (bool metal : {false, true})
        for (int option = 0; option < 3; ++option)
            for (bool bySpace : {false, true})
                QTest::addRow("%s %s by %s", metal ? "metal" : "carbon", captions[option],
                              bySpace ? "space" : "mouse")
                    << metal << option << bySpace << QString::fromLatin1(averages[option])
                    << QString::fromLatin1(units[option]);
}

// Presses one unit option twice, by mouse or by Space, then checks the marks of its group and the
// unit used in the calculation. A press that toggled the option would leave it unmarked after the
// second round.
void MainWindowTest::aSecondClickOnAnOptionKeepsItsMark()
{
    QFETCH(bool, metal);
    QFETCH(int, option);
    QFETCH(bool, bySpace);
    QFETCH(QString, average);
    QFETCH(QString, unit);
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    // The two types have separate option groups. The group is ordered Ohms, Kilo Ohms, Mega Ohms,
    // because the row's option number is used as an index into it.
    const std::array<Control, 3> group = metal ? std::array{Option1_1, Option2_1, Option3_1}
                                               : std::array{Option1_0, Option2_0, Option3_0};
    p.click(clrcmd); // the carbon film group has its mark too
    if (metal) {
        p.rightPressAt({20, 10});
        p.chooseFromMenu(QStringLiteral("Metal Film Resistor"));
        // For digits the list index is one above the digit, as Black is 1 and Brown is 2. Brown,
        // Black, Black, Brown is 100 times 10, and the carbon film branch reaches the same 1000
        // ohms with Brown, Black, Red.
        for (auto [c, i] :
             {std::pair{Combo8, 2}, {Combo9, 1}, {Combo5, 1}, {Combo6, 2}, {Combo7, 2}})
            p.pick(c, i); // 1 kilo-ohm
    } else {
        for (auto [c, i] : {std::pair{Combo1, 2}, {Combo2, 1}, {Combo3, 3}, {Combo4, 2}})
            p.pick(c, i); // 1 kilo-ohm
    }
    p.key(Qt::Key_Tab); // the last list leaves on a colour

    QWidget *chosen = p.w(group[static_cast<std::size_t>(option)]);
    for (int press = 0; press < 2; ++press) {
        if (bySpace) {
            chosen->setFocus(Qt::TabFocusReason);
            QTest::keyClick(chosen, Qt::Key_Space);
        } else {
            QTest::mouseClick(chosen, Qt::LeftButton);
        }
    }
    // The widget and the model must agree for each option of the group: the pressed one marked,
    // the other two not.
    for (std::size_t i = 0; i < group.size(); ++i) {
        const bool marked = static_cast<int>(i) == option;
        QCOMPARE(qobject_cast<QRadioButton *>(p.w(group[i]))->isChecked(), marked);
        QCOMPARE(p.model().value(group[i]), marked);
    }
    p.click(metal ? res5 : Rescmd);
    QCOMPARE(text(p, Text3), average);
    QCOMPARE(text(p, Label8), unit);
}

// Follows Resistance and its menu entry through a series of focus moves. Leaving a list on a
// colour enables them, arriving on a list that shows "Select Band" disables them, and a click on a
// unit looks at the lists again.
void MainWindowTest::focusMovesDriveTheResistancePair()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    p.pick(Combo1, 2);
    QTest::keyClick(p.combo(Combo1)->lineEdit(), Qt::Key_Tab);
    // Combo1 left on a colour (on), Combo2 arrived on "Select Band" (off).
    QCOMPARE(p.focused(), std::optional<Control>(Combo2));
    QVERIFY(!p.w(Rescmd)->isEnabled());
    p.pick(Combo2, 1);
    p.pick(Combo3, 3);
    // Clicking a disabled button does nothing, not even take the focus.
    p.click(Rescmd);
    QCOMPARE(p.focused(), std::optional<Control>(Combo3));
    QCOMPARE(text(p, Text3), QStringLiteral("0"));
    // Leaving Combo3 for the unit enables the pair, but Combo4 is empty:
    // the option click disables it again.
    p.click(Option1_0);
    QVERIFY(!p.w(Rescmd)->isEnabled());
    p.pick(Combo4, 2);
    // Leaving the last list on a colour enables the button and the menu entry together, now that
    // all four bands are picked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(p.w(Rescmd)->isEnabled());
    QVERIFY(p.main().action(mnuresi)->isEnabled());
    p.click(Rescmd);
    QCOMPARE(text(p, Text3), QStringLiteral("1000.000"));
}

// Separates the text of a list from its chosen index. Typing "Red" changes the text alone: the
// index stays 0, the stripe stays cyan and the calculation is held back until the colour is really
// picked.
void MainWindowTest::aTypedColourNameOffersNoResistance()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    p.pick(Combo1, 2);
    p.pick(Combo3, 3);
    p.pick(Combo4, 2);
    QTest::mouseClick(p.combo(Combo2)->lineEdit(), Qt::LeftButton);
    // Selecting everything first makes the typed letters replace whatever the field holds, so the
    // text afterwards is exactly "Red".
    p.combo(Combo2)->lineEdit()->selectAll();
    QTest::keyClicks(p.combo(Combo2)->lineEdit(), QStringLiteral("Red"));
    QCOMPARE(text(p, Combo2), QStringLiteral("Red"));
    QCOMPARE(p.stripe(Picture3), kCyanColour); // typing is no pick
    QTest::keyClick(p.combo(Combo2)->lineEdit(), Qt::Key_Tab);
    // Nor is leaving the list with a list text typed in it.
    QCOMPARE(text(p, Combo2), QStringLiteral("Red"));
    QCOMPARE(p.stripe(Picture3), kCyanColour);
    QCOMPARE(p.model().listIndex(Combo2), 0);
    // A typed name is no pick: Resistance is not offered, by button or menu.
    QVERIFY(!p.w(Rescmd)->isEnabled());
    QVERIFY(!p.main().action(mnuresi)->isEnabled());
    // Tries two more ways round the missing pick: the unit click, which looks at the lists again,
    // and the access key. The result must still read "0".
    p.click(Option1_0);
    p.key(Qt::Key_R, Qt::AltModifier);
    QCOMPARE(text(p, Text3), QStringLiteral("0"));

    // Picking the colour from the list offers it, and the press computes.
    p.pick(Combo2, 3);
    // Brown, Red, Red is 12 times 100, so 1200.000 is expected. The Tab is needed because the pair
    // is enabled on leaving the list, not on picking.
    p.key(Qt::Key_Tab);
    QVERIFY(p.w(Rescmd)->isEnabled());
    p.click(Rescmd);
    QCOMPARE(text(p, Text3), QStringLiteral("1200.000"));
}

// The points are pixels in the window. For example, Picture3 starts at 1800 / 15 = 120 across and
// 1440 / 15 = 96 down, so (125, 110) lies on that stripe. A change of layout can move a control
// away from its point. The word "note" in a row's name has an effect too: the test then brings up
// the reading note first.
void MainWindowTest::popupOpensOnlyOnTheBareBackground_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("opens");
    QTest::newRow("window background above the drawing") << QPoint(20, 10) << true;
    QTest::newRow("the yellow board") << QPoint(30, 60) << true;
    QTest::newRow("between the unit frame and the buttons") << QPoint(600, 180) << true;
    QTest::newRow("a result label") << QPoint(20, 262) << false;
    QTest::newRow("the title") << QPoint(120, 14) << false;
    QTest::newRow("a stripe") << QPoint(125, 110) << false;
    QTest::newRow("a stripe drawn on the body") << QPoint(100, 110) << false;
    QTest::newRow("the body") << QPoint(200, 110) << false;
    QTest::newRow("the band frame") << QPoint(500, 300) << false;
    QTest::newRow("a band label") << QPoint(360, 68) << false;
    QTest::newRow("a selector") << QPoint(400, 90) << false;
    QTest::newRow("a button") << QPoint(600, 350) << false;
    QTest::newRow("a shadow") << QPoint(665, 210) << false;
    // The reading note lies on the board, and the board answers through it.
    QTest::newRow("the note under the leads") << QPoint(60, 215) << true;
    QTest::newRow("the note between the leads") << QPoint(100, 160) << true;
    QTest::newRow("the note above the body") << QPoint(60, 45) << true;
    QTest::newRow("the body over the note") << QPoint(200, 110) << false;
}

// Presses the right button at the row's point and checks whether the type menu came up.
void MainWindowTest::popupOpensOnlyOnTheBareBackground()
{
    QFETCH(QPoint, at);
    QFETCH(bool, opens);
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    // Decides by the row's name, so renaming a row can add or remove these steps. The note is
    // hidden until a calculation gives it something to say.
    if (QByteArray(QTest::currentDataTag()).contains("note")) {
        // Red, Red, Brown, Red: a note long enough to reach above the body.
        for (auto [c, i] : {std::pair{Combo1, 3}, {Combo2, 3}, {Combo3, 2}, {Combo4, 1}})
            p.pick(c, i);
        p.click(Option1_0);
        p.click(Rescmd);
        QVERIFY(p.w(Label16)->isVisible());
        // Makes sure that the note really covers the point. Otherwise a row could pass on the bare
        // board without testing the note.
        QVERIFY(p.w(Label16)->geometry().contains(at));
    }
    p.rightPressAt(at);
    // Compared with the window's own popup, not just with no menu, because another menu, such as
    // the edit menu of a text field, must not count as this one.
    QCOMPARE(p.openMenu() == p.main().popupMenu(), opens);

    // The left button never opens it.
    if (QMenu *menu = p.openMenu())
        menu->close();
    // The same point as in the first row, where a right press does open the menu, so only the
    // button makes the difference.
    QTest::mouseClick(&p.main(), Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(!p.openMenu());
}

// Compares the whole list of entries in both modes, so order, separators, access key marks and the
// blank after "Carbon Film Resistor" all count. Only the first entry, the switch to the other
// type, differs between the modes.
void MainWindowTest::popupListsTheEntriesOfEachMode()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    QCOMPARE(p.visibleEntries(),
             (QStringList{"Metal Film Resistor", "-", "Resistance", "Clear", "-",
                          "All &Tolerance Colours", "Colours for a value…", "&Help"}));
    p.rightPressAt({20, 10});
    p.chooseFromMenu(QStringLiteral("Metal Film Resistor"));
    QCOMPARE(p.visibleEntries(),
             (QStringList{"Carbon Film Resistor ", "-", "Resistance", "Clear", "-",
                          "All &Tolerance Colours", "Colours for a value…", "&Help"}));
    QVERIFY(!p.main().action(mnures5)->isEnabled());

    // The menu's Clear resets every list, the hidden ones too.
    p.pick(Combo8, 4);
    p.rightPressAt({20, 10});
    p.chooseFromMenu(QStringLiteral("Clear"));
    QCOMPARE(text(p, Combo8), QStringLiteral("Select Band"));
    QCOMPARE(text(p, Combo1), QStringLiteral("Select Band"));
}

// Opens the menu once from the start-up state and once after a pick in Combo1, by the two usual
// keys. The switch of type then needs a single Down, as it is the first entry of the menu.
void MainWindowTest::menuKeyAndShiftF10OpenThePopup()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    p.key(Qt::Key_Menu);
    QCOMPARE(p.openMenu(), p.main().popupMenu());
    p.openMenu()->close();

    p.pick(Combo1, 3);
    p.key(Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(p.openMenu(), p.main().popupMenu());
    // The type switch without a mouse: walk to the entry and take it.
    QTest::keyClick(p.openMenu(), Qt::Key_Down);
    QTest::keyClick(p.openMenu(), Qt::Key_Return);
    QCOMPARE(text(p, Label15), QStringLiteral("Metal Film Resistor"));
    QVERIFY(!p.openMenu());
}

// Goes through the ways of pressing a button without the mouse: the access keys Alt+R and Alt+C,
// Space on Clear and Enter on Resistance. Each is judged by its result on the window, not by a
// signal.
void MainWindowTest::accessKeysEnterAndSpacePressButtons()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    p.pick(Combo1, 2);
    p.pick(Combo2, 1);
    p.pick(Combo3, 3);
    p.pick(Combo4, 2);

    // Alt+R on the disabled button does nothing, and types nothing either.
    p.key(Qt::Key_R, Qt::AltModifier);
    QCOMPARE(text(p, Text3), QStringLiteral("0"));
    QCOMPARE(text(p, Combo4), QStringLiteral("Gold"));

    // Tab leaves Combo4 on a colour; Alt+R now focuses the button, passes
    // the guard and calculates.
    p.key(Qt::Key_Tab);
    p.key(Qt::Key_R, Qt::AltModifier);
    QCOMPARE(text(p, Text3), QStringLiteral("1000.000"));
    // No unit has been chosen at this point, and the label then reads "Ohm". With the Ohms option
    // marked it reads "Ohms".
    QCOMPARE(text(p, Label8), QStringLiteral("Ohm"));
    QVERIFY(!p.w(Rescmd)->isEnabled());

    // Alt+C clears and starts again at the first band; Space on the
    // focused Clear button clears again.
    p.key(Qt::Key_C, Qt::AltModifier);
    QCOMPARE(p.focused(), std::optional<Control>(Combo1));
    QCOMPARE(text(p, Text3), QStringLiteral("0"));
    // Gives the second Clear something to undo; without this pick its check on Combo1 would pass
    // even if Space did nothing.
    p.pick(Combo1, 3);
    p.w(clrcmd)->setFocus(Qt::TabFocusReason);
    p.key(Qt::Key_Space);
    QCOMPARE(text(p, Combo1), QStringLiteral("Select Band"));
    QCOMPARE(p.focused(), std::optional<Control>(Combo1));

    // Enter on a focused Resistance button.
    p.pick(Combo1, 5);
    p.pick(Combo2, 8);
    p.pick(Combo3, 11);
    p.pick(Combo4, 2);
    p.key(Qt::Key_Tab); // to the unit group
    p.click(Option1_0);
    p.w(Rescmd)->setFocus(Qt::TabFocusReason);
    QCOMPARE(p.focused(), std::optional<Control>(Rescmd));
    p.key(Qt::Key_Return);
    QCOMPARE(results(p), (QStringList{"4.700", "4.465", "4.935", "5"}));
}

// Walks once round the window by Tab, noting the focused control before each key, and must be back
// at Combo1 after sixteen stops. A control added to or taken from the round needs the loop count
// changed as well as the list.
void MainWindowTest::tabOrderFollowsTheLayout()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    p.click(clrcmd); // selects Ohms, so the unit group has its stop
    p.w(Combo1)->setFocus(Qt::TabFocusReason);
    QList<Control> seen;
    for (int i = 0; i < 16; ++i) {
        const auto c = p.focused();
        QVERIFY(c);
        seen << *c;
        p.key(Qt::Key_Tab);
    }
    // The unit group is a single stop, at its marked option. Rescmd is missing because it is
    // disabled, and the metal film controls because they are hidden.
    const QList<Control> expected{Combo1,   Combo2,   Combo3, Combo4,  Option1_0, Picture1,
                                  Picture4, Picture5, clrcmd, exitcmd, helpcmd,   Text1,
                                  Text2,    Text3,    Text4,  Picture3};
    QCOMPARE(seen, expected);
    QCOMPARE(p.focused(), std::optional<Control>(Combo1));

    // Labels and frames never take the focus; the body and stripes do.
    QTest::mouseClick(p.w(Picture4), Qt::LeftButton);
    QCOMPARE(p.focused(), std::optional<Control>(Picture4));
    QTest::mouseClick(p.w(Label15), Qt::LeftButton);
    // The only one of these three clicks that moves the focus: it lands on Picture1 underneath.
    // The clicks on Label15 and Frame1 must leave the focus where it is.
    QTest::mouseClick(p.w(Label17), Qt::LeftButton);
    QTest::mouseClick(p.w(Frame1), Qt::LeftButton);
    QCOMPARE(p.focused(), std::optional<Control>(Picture1)); // Label17 lies on the body
}

// One row for each control, found by its object name, with its place in twips at 15 to the pixel.
// Places are relative to the parent, so Label17 at 120 lies on the body, not at the window's edge.
// The controls of the two types that replace each other, such as Combo1 and Combo8, share one
// rectangle.
void MainWindowTest::layoutPlacesEveryControlAtItsTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipsRect");
    const struct {
        const char *name;
        QRect r;
    } rows[] = {
        {"Label15", {1320, 120, 2535, 375}},     {"Picture1", {1320, 1440, 2415, 735}},
        {"Label17", {120, 0, 255, 735}},         {"Picture3", {1800, 1440, 255, 735}},
        {"Picture4", {2160, 1440, 255, 735}},    {"Picture5", {2520, 1440, 255, 735}},
        {"Label14", {2040, 0, 255, 735}},        {"Label7", {120, 3840, 3255, 255}},
        {"Text3", {120, 4320, 1695, 375}},       {"Label8", {1920, 4440, 1095, 375}},
        {"Label9", {2745, 4365, 615, 375}},      {"Text4", {3360, 4320, 615, 375}},
        {"Label10", {3885, 4365, 495, 375}},     {"Label5", {120, 5040, 2895, 255}},
        {"Text1", {120, 5520, 1695, 375}},       {"Label6", {1920, 5595, 375, 375}},
        {"Text2", {2640, 5520, 1695, 375}},      {"Label11", {4440, 5640, 615, 255}},
        {"Frame1", {5040, 360, 2655, 5050}},     {"Label1", {240, 600, 2055, 255}},
        {"Label2", {240, 1560, 2295, 255}},      {"Label3", {240, 2640, 2175, 255}},
        {"Label4", {240, 3600, 2175, 255}},      {"Label13", {240, 4560, 2175, 255}},
        {"Combo1", {240, 960, 2175, 315}},       {"Combo8", {240, 960, 2175, 315}},
        {"Combo2", {240, 1920, 2175, 315}},      {"Combo9", {240, 1920, 2175, 315}},
        {"Combo3", {240, 3000, 2175, 315}},      {"Combo5", {240, 3000, 2175, 315}},
        {"Combo4", {240, 3960, 2175, 315}},      {"Combo6", {240, 3960, 2175, 315}},
        {"Combo7", {240, 4920, 2175, 315}},      {"Frame2", {7920, 360, 2055, 2175}},
        {"Option1(0)", {240, 360, 735, 375}},    {"Option2(0)", {240, 960, 1155, 255}},
        {"Option3(0)", {240, 1560, 1215, 255}},  {"Option1(1)", {8160, 720, 855, 375}},
        {"Option2(1)", {8160, 1320, 1095, 255}}, {"Option3(1)", {8160, 1920, 1215, 255}},
        {"Rescmd", {7920, 2880, 2055, 495}},     {"res5", {7920, 2880, 2055, 495}},
        {"clrcmd", {7920, 3600, 2055, 495}},     {"clr5", {7920, 3600, 2055, 495}},
        {"exitcmd", {7920, 4320, 2055, 495}},    {"helpcmd", {7920, 5040, 2055, 495}},
        {"Label12(0)", {7965, 2910, 2025, 480}}, {"Label12(1)", {7965, 3630, 2025, 480}},
        {"Label12(2)", {7965, 4350, 2025, 480}}, {"Label12(3)", {7965, 5070, 2025, 480}},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.r;
}

void MainWindowTest::layoutPlacesEveryControlAtItsTwips()
{
    QFETCH(QString, name);
    QFETCH(QRect, twipsRect);
    Program p;
    const auto *w = p.main().findChild<QWidget *>(name);
    QVERIFY(w);
    // Each of the four numbers is rounded by itself, and the right and lower edges are not rounded
    // separately. Frame1's height of 5050 twips is 336.67 pixels and becomes 337.
    const QRect expected(qRound(twipsRect.x() / 15.0), qRound(twipsRect.y() / 15.0),
                         qRound(twipsRect.width() / 15.0), qRound(twipsRect.height() / 15.0));
    // The metal film options are placed on the window, through the bare
    // box that groups them.
    QRect actual = w->geometry();
    if (name.endsWith(QLatin1String("(1)")))
        actual.moveTopLeft(w->mapTo(&p.main(), QPoint(0, 0)));
    QCOMPARE(actual, expected);
}

// Measures each caption in the widget's own font against the room it has. The search by type finds
// hidden widgets too, so the metal film controls are measured without switching to them.
void MainWindowTest::noCaptionIsClipped()
{
    Program p;
    // Labels with one line of text.
    for (const QLabel *l : p.main().findChildren<QLabel *>()) {
        if (l->text().isEmpty())
            continue;
        const QRect needed = l->fontMetrics().boundingRect(l->text());
        QVERIFY2(needed.width() <= l->width() && l->fontMetrics().height() <= l->height(),
                 qPrintable(l->objectName() + " " + l->text()));
    }
    for (const QAbstractButton *b : p.main().findChildren<QAbstractButton *>()) {
        // The ampersand only marks the access key and is not drawn, so it must not add to the
        // width.
        const QString caption = QString(b->text()).remove(QLatin1Char('&'));
        const int needed = b->fontMetrics().horizontalAdvance(caption);
        if (auto *radio = qobject_cast<const QRadioButton *>(b)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            // Part of a radio button's width goes to its round mark, so the style is asked for the
            // room left to the text.
            const QRect room =
                radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
            QVERIFY2(needed <= room.width(), qPrintable(b->objectName()));
        } else {
            QVERIFY2(needed + 8 <= b->width(), qPrintable(b->objectName()));
        }
        QVERIFY2(b->fontMetrics().height() <= b->height(), qPrintable(b->objectName()));
    }
    for (const QComboBox *box : p.main().findChildren<QComboBox *>()) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        // initFrom fills in only what all widgets have in common, so the option has to be told
        // that the list is editable before the style can give the edit field's rectangle.
        option.editable = true;
        const QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, box);
        // The text on show and all the entries, since any of them can end up in the edit field.
        QStringList texts{box->currentText()};
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        for (const QString &t : texts)
            QVERIFY2(box->fontMetrics().horizontalAdvance(t) <= room.width() - 2,
                     qPrintable(box->objectName() + " " + t));
    }
    for (const QGroupBox *frame : p.main().findChildren<QGroupBox *>())
        QVERIFY(frame->fontMetrics().horizontalAdvance(frame->title()) < frame->width() - 16);
    // Widths depend on the font, so the measurements above hold only for this family. With another
    // font in its place they would tell nothing about the real window.
    QCOMPARE(uiFamily(), QStringLiteral("Liberation Sans"));
}

// Red, Red, Brown, Red is 22 times 10, or 220 ohms at 2 %, which is 4.4 either way. The fields
// must take the focus and allow copying, yet keep these values whatever is typed, deleted, pasted,
// cut or undone.
void MainWindowTest::resultFieldsKeepTheirResultsAndCopyThem()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    p.pick(Combo1, 3);
    p.pick(Combo2, 3);
    p.pick(Combo3, 2);
    p.pick(Combo4, 1);
    p.key(Qt::Key_Tab);
    p.click(Rescmd);
    const QStringList shown{"220.000", "215.600", "224.400", "2"};
    QCOMPARE(results(p), shown);

    // A known text on the clipboard, so that a paste that got through would change the field and
    // show up in the comparison.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    for (Control c : {Text1, Text2, Text3, Text4}) {
        QTest::mouseClick(p.field(c), Qt::LeftButton);
        QCOMPARE(p.focused(), std::optional<Control>(c));
        QTest::keyClicks(p.field(c), QStringLiteral("12k "));
        for (const QKeySequence &keys :
             {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_Delete),
              QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::CTRL | Qt::Key_X),
              QKeySequence(Qt::CTRL | Qt::Key_Z)})
            QTest::keySequence(p.field(c), keys);
        QCOMPARE(p.focused(), std::optional<Control>(c));
    }
    QCOMPARE(results(p), shown);

    // Copied with nothing or everything selected: the whole value with the
    // unit shown beside it (no unit was chosen: the average says "Ohm").
    const struct {
        Control field;
        bool selectAll;
        const char *copied;
    } wholeCopies[] = {{Text3, false, "220.000 Ohm"},
                       {Text3, true, "220.000 Ohm"},
                       {Text1, false, "215.600 Ohms"},
                       {Text4, true, "2 %"}};
    for (const auto &copy : wholeCopies) {
        QTest::mouseClick(p.field(copy.field), Qt::LeftButton);
        if (copy.selectAll)
            QTest::keySequence(p.field(copy.field), QKeySequence(Qt::CTRL | Qt::Key_A));
        QTest::keySequence(p.field(copy.field), QKeySequence(Qt::CTRL | Qt::Key_C));
        QCOMPARE(QApplication::clipboard()->text(), QString::fromLatin1(copy.copied));
    }
    // A part selected is copied as it is, as any text on screen.
    QTest::keyClick(p.field(Text2), Qt::Key_End);
    // From the end of "224.400" three steps to the left with Shift select "400", which is copied
    // without the unit.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(p.field(Text2), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keySequence(p.field(Text2), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("400"));
}

// Checks first that the widgets have some name at all, then that the names follow the state of the
// window: before a pick, after it and after a calculation.
void MainWindowTest::controlsHaveAccessibleNames()
{
    Program p;
    // Runs over the numeric values of Control, so a new control is covered without a change here.
    // Some values have no widget and are passed over, as menu entries are controls too.
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto c = static_cast<Control>(i);
        QWidget *w = p.w(c);
        if (c == Label16) // the reading note: hidden while it says nothing
            QVERIFY(w && w->isHidden());
        else if (w)
            QVERIFY2(!QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty(),
                     controlName(c));
    }
    // Names that follow what the window shows.
    auto name = [&p](Control c) {
        // Asked for anew at each call, so the name is the one for the present state and not one
        // remembered from before the picks.
        return QAccessible::queryAccessibleInterface(p.w(c))->text(QAccessible::Name);
    };
    QCOMPARE(name(Label15), QStringLiteral("Carbon Film Resistor"));
    // Before any calculation a field says that it has no result yet.
    QCOMPARE(name(Text3), QStringLiteral("Average value of resistance, no result yet"));
    QCOMPARE(name(Text4), QStringLiteral("Tolerance plus or minus, no result yet"));
    QCOMPARE(name(Label17), QStringLiteral("Band 1: no colour chosen"));
    p.pick(Combo1, 2);
    p.pick(Combo2, 1);
    p.pick(Combo3, 3);
    p.pick(Combo4, 4);
    QCOMPARE(name(Label17), QStringLiteral("Band 1: Brown"));
    QCOMPARE(name(Picture5), QStringLiteral("Band 4: No Color"));
    QCOMPARE(name(Rescmd), QStringLiteral("Resistance"));

    // Each result is heard by its heading, value and unit, and only as that
    // phrase: the number is not offered a second time as editable text. The
    // whole calculation is told apart, when it is new.
    p.key(Qt::Key_Tab);
    p.click(Option2_0);
    // Brown, Black, Red in kilo-ohms is 1.000, and "No Color" stands for 20 %, so the limits are
    // .800 and 1.200.
    p.click(Rescmd);
    QCOMPARE(name(Text3), QStringLiteral("Average value of resistance 1.000 KOhm"));
    QCOMPARE(name(Text4), QStringLiteral("Tolerance plus or minus 20 %"));
    QCOMPARE(name(Text1), QStringLiteral("Minimum value of resistance .800 KOhm"));
    QCOMPARE(name(Text2), QStringLiteral("Maximum value of resistance 1.200 KOhm"));
    QVERIFY(!QAccessible::queryAccessibleInterface(p.w(Text2))->textInterface());
}

// Sets a dark palette for the whole application and compares text with background by contrast
// ratio, for the labels of both windows and for the fields and lists.
void MainWindowTest::staysLegibleOnADarkTheme()
{
    const QPalette light = QApplication::palette();
    // Set before the Program is made, so that its windows are built under the dark palette. The
    // inner block ends the Program's life before the old palette is put back.
    QApplication::setPalette(typicalDarkPalette());
    {
        Program p;
        p.click(helpcmd); // the disclaimer too
        QList<QWidget *> windows{&p.main(), p.desktop->disclaimerWindow()};
        for (QWidget *window : windows) {
            const QColor background = window->palette().color(QPalette::Window);
            for (const QLabel *l : window->findChildren<QLabel *>()) {
                if (l->text().isEmpty())
                    continue;
                QVERIFY2(contrastRatio(l->palette().color(QPalette::WindowText), background) >=
                             kLegibleContrast,
                         qPrintable(l->text()));
            }
        }
        // These draw their text on a base colour of their own, so they are compared with that and
        // not with the window's background.
        for (Control c : {Text1, Text2, Text3, Text4, Combo1, Combo8}) {
            const QPalette fp = p.w(c)->palette();
            QVERIFY2(contrastRatio(fp.color(QPalette::Text), fp.color(QPalette::Base)) >=
                         kLegibleContrast,
                     controlName(c));
        }
    }
    QApplication::setPalette(light);
}

// The macro supplies main and the QApplication, so these tests form a program of their own.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
