/*
 * Drives the calculator's commands the way a user would and checks what the window then shows. The
 * fixture's helpers raise focus, choice and click events on the window model, the calculator
 * answers by changing that model, and whatever it asks of the window lands in the fake's log.
 * Bands are chosen first, and the focus leaving a chosen list enables the button and menu entry of
 * that resistor type as a pair; only then is the command given. Most tests empty the log just
 * before the command, so that counts and exact lists cover that step alone.
 */
#include "fakerequests.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::fakes;
using enum tintora::Control;

namespace {

// The helpers take list indexes, not digits. Index 0 is the "Select Band" placeholder and index 1
// is Black, so a digit is its index less one: 2 picks Brown, which counts as 1.
class Commands : public StartedWindow {
public:
    // Four carbon bands chosen as a user does, then the focus leaves the
    // last list for the unit option, which makes Resistance available.
    void chooseCarbon(int d1, int d2, int multiplier, int tolerance, Control unit)
    {
        // The order matters: choose moves the focus to each list in turn, so picking one band also
        // raises LostFocus on the list before it. The last list is left only by clickOption, and
        // without that step the pair would not yet be enabled.
        choose(Combo1, d1);
        choose(Combo2, d2);
        choose(Combo3, multiplier);
        choose(Combo4, tolerance);
        clickOption(unit);
    }

    void switchToMetal() { model.perform(mnu5b); }

    // The metal lists are not numbered in band order: the bands run Combo8, Combo9, Combo5,
    // Combo6, Combo7. Callers switch to metal film first, because this helper does not.
    void chooseMetal(int d1, int d2, int d3, int multiplier, int tolerance, Control unit)
    {
        choose(Combo8, d1);
        choose(Combo9, d2);
        choose(Combo5, d3);
        choose(Combo6, multiplier);
        choose(Combo7, tolerance);
        clickOption(unit);
    }
};

// One calculation from bands to displayed texts. The texts are compared as strings, so rounding,
// the three decimals and the dropped leading zero are all part of what is expected.
struct ResistanceCase {
    const char *name;
    bool metal;
    std::array<int, 5> bands;         // list indexes, first band first; unused last for carbon
    int unit;                         // 0 ohms, 1 kilo, 2 mega
    std::vector<std::string> results; // Text3, Text1, Text2, Text4
    const char *unitLabel;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the struct.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const ResistanceCase &c, std::ostream *os)
{
    *os << c.name;
}

class ResistanceCommand : public Commands, public ::testing::WithParamInterface<ResistanceCase> {};

TEST_P(ResistanceCommand, ShowsNominalRangeAndTolerance)
{
    const ResistanceCase &c = GetParam();
    const auto &b = c.bands;
    if (c.metal) {
        switchToMetal();
        const std::array<Control, 3> units{Option1_1, Option2_1, Option3_1};
        chooseMetal(b[0], b[1], b[2], b[3], b[4], units[static_cast<size_t>(c.unit)]);
    } else {
        const std::array<Control, 3> units{Option1_0, Option2_0, Option3_0};
        chooseCarbon(b[0], b[1], b[2], b[3], units[static_cast<size_t>(c.unit)]);
    }
    const Control button = c.metal ? res5 : Rescmd;
    const Control entry = c.metal ? mnures5 : mnuresi;
    // This has to be an assertion that stops the test: press returns silently on a disabled
    // button, and the checks further down would then fail without showing the cause.
    ASSERT_TRUE(pairEnabled(button, entry));
    // Choosing the bands may have logged requests of its own; the beep count below is meant for
    // the press only.
    requests.log.clear();

    press(button);

    EXPECT_EQ(results(), c.results);
    EXPECT_EQ(model.text(Label8), c.unitLabel);
    EXPECT_EQ(model.text(Label11), c.unitLabel);
    // A finished calculation disables its own pair, so the same result cannot be asked for twice
    // in a row without a focus change or a new choice.
    EXPECT_FALSE(pairEnabled(button, entry));
    EXPECT_EQ(requests.count("beep"), 1);
}

// First case: indexes 2, 1, 3 give digits 1 and 0 and a factor of 100, so 1000 ohms, shown in kilo
// as 1.000; 5 percent either way gives .950 and 1.050. Multiplier index 11 is a factor of 0.1 and
// 12 is 0.01. The blue, red, green, gold case gives 62.5 ohms, or .0625 kilo, an exact tie that
// must round up to .063. The white cases take the largest digits and the factor of a thousand
// million.
INSTANTIATE_TEST_SUITE_P(
    BothTypes, ResistanceCommand,
    ::testing::Values(ResistanceCase{"brown_black_red_gold_kilo",
                                     false,
                                     {2, 1, 3, 2, 0},
                                     1,
                                     {"1.000", ".950", "1.050", "5"},
                                     "KOhm"},
                      ResistanceCase{"brown_black_brown_gold_ohms",
                                     false,
                                     {2, 1, 2, 2, 0},
                                     0,
                                     {"100.000", "95.000", "105.000", "5"},
                                     "Ohms"},
                      ResistanceCase{"yellow_violet_gold_gold_ohms",
                                     false,
                                     {5, 8, 11, 2, 0},
                                     0,
                                     {"4.700", "4.465", "4.935", "5"},
                                     "Ohms"},
                      ResistanceCase{"white_white_white_nocolor_mega",
                                     false,
                                     {10, 10, 10, 4, 0},
                                     2,
                                     {"99000.000", "79200.000", "118800.000", "20"},
                                     "MOhm"},
                      ResistanceCase{"metal_brown_black_black_black_red",
                                     true,
                                     {2, 1, 1, 1, 1},
                                     0,
                                     {"100.000", "98.000", "102.000", "2"},
                                     "Ohms"},
                      ResistanceCase{"metal_red_violet_black_silver_gold",
                                     true,
                                     {3, 8, 1, 12, 2},
                                     0,
                                     {"2.700", "2.565", "2.835", "5"},
                                     "Ohms"},
                      ResistanceCase{"metal_blue_red_green_gold_gold_kilo",
                                     true,
                                     {7, 3, 6, 11, 2},
                                     1,
                                     {".063", ".059", ".066", "5"},
                                     "KOhm"},
                      ResistanceCase{"metal_white_x3_white_silver_mega",
                                     true,
                                     {10, 10, 10, 10, 3},
                                     2,
                                     {"999000.000", "899100.000", "1098900.000", "10"},
                                     "MOhm"}),
    [](const auto &info) { return std::string(info.param.name); });

// Moving the focus to an option is not the same as clicking it: the move leaves Combo4, which
// enables the pair, but no unit gets selected. The two labels therefore end up different, "Ohm"
// from the calculation and "Ohms" from before it.
TEST_F(Commands, WithoutAUnitComputesInOhmsAndRelabelsOnlyTheAverage)
{
    choose(Combo1, 2);
    choose(Combo2, 1);
    choose(Combo3, 3);
    choose(Combo4, 2);
    moveFocus(Option1_0); // Tab into the unit group selects nothing
    press(Rescmd);
    // Without a unit only the average value's label changes.
    EXPECT_EQ(calculator.state().unitDivisor, 1);
    EXPECT_EQ(model.text(Text3), "1000.000");
    EXPECT_EQ(model.text(Label8), "Ohm");
    EXPECT_EQ(model.text(Label11), "Ohms");
}

TEST_F(Commands, SwitchingBackToOhmsRelabelsBothUnits)
{
    chooseCarbon(2, 1, 3, 2, Option2_0);
    press(Rescmd);
    ASSERT_EQ(model.text(Label11), "KOhm");
    // The calculation just made left the pair disabled, and press would do nothing, leaving the
    // old 1.000 in place. Hence the focus change before the second press.
    clickOption(Option1_0);
    moveFocus(Combo4); // a focus change on a chosen band re-enables the pair
    press(Rescmd);
    EXPECT_EQ(model.text(Text3), "1000.000");
    EXPECT_EQ(model.text(Label8), "Ohms");
    EXPECT_EQ(model.text(Label11), "Ohms");
}

TEST_F(Commands, CarbonClearResetsResultsUnitsAndSelectors)
{
    chooseCarbon(2, 1, 3, 2, Option3_0);
    press(Rescmd);
    // Text that came from no pick must be reset as well, not only a chosen entry.
    model.setText(Combo2, "typed");
    requests.log.clear();
    // Taken after the calculation, so it holds the numbers computed from the bands; the clear may
    // reset what is shown but not these.
    const CalculatorState before = calculator.state();

    model.perform(clrcmd);

    EXPECT_EQ(results(), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_TRUE(model.value(Option1_0));
    EXPECT_FALSE(model.value(Option3_0));
    EXPECT_EQ(model.text(Label8), "Ohms");
    EXPECT_EQ(model.text(Label11), "Ohms");
    for (Control c : {Combo1, Combo2, Combo3, Combo4})
        EXPECT_EQ(model.text(c), "Select Band");
    for (Control c : {Label17, Picture3, Picture4, Picture5})
        EXPECT_EQ(model.colour(c), kCyan);
    EXPECT_FALSE(pairEnabled(Rescmd, mnuresi));
    // The whole log is compared, so this also shows that a clear does not beep.
    EXPECT_EQ(requests.log, std::vector<std::string>{"repaint"});
    // The stored numbers stay until the next choice or calculation.
    EXPECT_EQ(calculator.state().carbonDigit1, before.carbonDigit1);
    EXPECT_EQ(calculator.state().nominalValue, before.nominalValue);
    // The divisor is still the one for mega although the ohms option is selected again: the clear
    // changes the option without changing the stored divisor.
    EXPECT_EQ(calculator.state().unitDivisor, 1000000);
}

TEST_F(Commands, MetalClearLeavesTheCarbonFilmSideAlone)
{
    chooseCarbon(2, 1, 3, 2, Option2_0); // leaving Combo4 enables the carbon pair
    ASSERT_TRUE(pairEnabled(Rescmd, mnuresi));

    model.perform(clr5); // hidden in carbon film mode, and still runs

    EXPECT_EQ(model.text(Combo1), "Brown");
    EXPECT_TRUE(model.value(Option2_0));
    EXPECT_TRUE(model.value(Option1_1));
    EXPECT_TRUE(pairEnabled(Rescmd, mnuresi));
    EXPECT_FALSE(pairEnabled(res5, mnures5));
    for (Control c : {Combo8, Combo9, Combo5, Combo6, Combo7})
        EXPECT_EQ(model.text(c), "Select Band");
    EXPECT_EQ(model.colour(Label14), kCyan);
    EXPECT_EQ(model.colour(Label17), kCyan); // the shared stripes follow the last list set
}

// The menu's clear treats the two types differently. Bands and results are reset for both, but the
// unit goes back to ohms only for carbon film, and the metal pair stays enabled. An enabled pair
// is thus no proof that bands are chosen, which is why the calculation checks the bands itself.
TEST_F(Commands, MenuClearResetsAllNineSelectorsButNotTheMetalPair)
{
    switchToMetal();
    chooseMetal(2, 1, 1, 3, 2, Option2_1);
    ASSERT_TRUE(pairEnabled(res5, mnures5));

    model.perform(mnuclear);

    for (Control c : {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7, Combo8, Combo9})
        EXPECT_EQ(model.text(c), "Select Band");
    for (Control c : {Label17, Picture3, Picture4, Picture5, Label14})
        EXPECT_EQ(model.colour(c), kCyan);
    EXPECT_EQ(results(), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_TRUE(model.value(Option1_0));
    EXPECT_TRUE(model.value(Option2_1));
    EXPECT_TRUE(pairEnabled(res5, mnures5));
    EXPECT_FALSE(pairEnabled(Rescmd, mnuresi));
}

// Every path into a calculation runs only on bands chosen from the lists
// that are on show; otherwise it computes nothing and disables its pair.
struct RefusalCase {
    const char *name;
    // A plain function pointer is enough because the lambdas capture nothing; they reach the
    // fixture through the argument and use only its public members.
    void (*prepare)(Commands &);
    // The control that receives the Click. It also tells the test which type's pair to look at
    // afterwards.
    Control path;
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}

class ResistanceRefusal : public Commands, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ResistanceRefusal, ComputesNothingAndDisablesThePair)
{
    const RefusalCase &c = GetParam();
    c.prepare(*this);
    // Compared with the state after the preparation and not with fixed texts, so a case may start
    // from any results.
    const auto before = results();
    const double nominal = calculator.state().nominalValue;
    const bool metal = c.path == res5 || c.path == mnures5;
    // A preparation such as a clear has already disabled the pair. Enabling it by force makes the
    // final checks prove that the refused command disables it.
    model.setEnabled(metal ? res5 : Rescmd, true);
    model.setEnabled(metal ? mnures5 : mnuresi, true);
    requests.log.clear();

    // Raised directly and not through press, which would move the focus first and drop the click
    // if that disabled the button. Here the command itself has to refuse.
    model.raise(c.path, Event::Click);

    EXPECT_EQ(results(), before);
    EXPECT_EQ(calculator.state().nominalValue, nominal);
    EXPECT_EQ(requests.count("beep"), 0);
    EXPECT_FALSE(model.isEnabled(metal ? res5 : Rescmd));
    EXPECT_FALSE(model.isEnabled(metal ? mnures5 : mnuresi));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPath, ResistanceRefusal,
    ::testing::Values(RefusalCase{"metal_button_on_never_chosen_bands",
                                  [](Commands &t) {
                                      // Only the first of the five bands is chosen; the other four
                                      // lists were never touched.
                                      t.switchToMetal();
                                      t.choose(Combo8, 2);
                                      t.moveFocus(Combo9);
                                  },
                                  res5},
                      RefusalCase{"metal_menu_on_a_list_back_at_its_placeholder",
                                  [](Commands &t) {
                                      // A complete choice is undone by picking index 0, so the
                                      // list has an entry selected, but that entry is no band.
                                      t.switchToMetal();
                                      t.chooseMetal(2, 1, 1, 3, 2, Option1_1);
                                      t.choose(Combo9, 0);
                                  },
                                  mnures5},
                      RefusalCase{"carbon_menu_after_a_clear",
                                  [](Commands &t) {
                                      t.chooseCarbon(2, 1, 3, 2, Option1_0);
                                      t.model.perform(clrcmd);
                                  },
                                  mnuresi},
                      RefusalCase{"carbon_button_after_a_clear",
                                  [](Commands &t) {
                                      t.chooseCarbon(2, 1, 3, 2, Option1_0);
                                      t.model.perform(clrcmd);
                                  },
                                  Rescmd},
                      RefusalCase{"carbon_button_on_a_typed_colour",
                                  [](Commands &t) {
                                      t.chooseCarbon(2, 1, 3, 2, Option1_0);
                                      t.model.setText(Combo3, "Purple");
                                  },
                                  Rescmd},
                      RefusalCase{"carbon_button_on_a_list_text_typed_over_another",
                                  [](Commands &t) {
                                      // Combo2 was picked as Black and then shows "Brown", a text
                                      // that belongs to a list. It must still be refused: what
                                      // counts is the pick, and checking that the text is a known
                                      // colour would not be enough.
                                      t.chooseCarbon(2, 1, 3, 2, Option1_0);
                                      t.model.setText(Combo2, "Brown");
                                  },
                                  Rescmd}),
    [](const auto &info) { return std::string(info.param.name); });

// The counterpart of the refusals above: here the events run in their natural order, and the pair
// must already be disabled before a press. The press then returns without raising Click, so Text3
// keeps its "0".
TEST_F(Commands, ATypedColourNeverOffersAPressThatComputesNothing)
{
    chooseCarbon(2, 1, 3, 2, Option1_0);
    moveFocus(Combo3);
    model.setText(Combo3, "Purple");
    moveFocus(Combo4); // Combo3 leaves showing a "colour" that is no pick
    EXPECT_FALSE(pairEnabled(Rescmd, mnuresi));
    moveFocus(Rescmd); // nor does the guard offer it
    EXPECT_FALSE(pairEnabled(Rescmd, mnuresi));
    requests.log.clear();
    press(Rescmd);
    EXPECT_EQ(model.text(Text3), "0");
    EXPECT_EQ(requests.count("beep"), 0);
}

TEST_F(Commands, MenuResistanceBeepsTwiceAndComputesWithoutTheButtonsFocus)
{
    // Digits 2 and 2 with a factor of 100 make the 2200 expected below. The menu entry beeps twice
    // where the button beeps once.
    chooseCarbon(3, 3, 3, 1, Option1_0);
    requests.log.clear();
    model.perform(mnuresi);
    EXPECT_EQ(model.text(Text3), "2200.000");
    EXPECT_EQ(requests.count("beep"), 2);
    EXPECT_FALSE(pairEnabled(Rescmd, mnuresi));
    EXPECT_EQ(focus, Option1_0);
}

TEST_F(Commands, ExitClearsBothTypesBeepsHidesAndShowsTheDisclaimer)
{
    chooseCarbon(2, 1, 3, 2, Option2_0);
    press(Rescmd);
    requests.log.clear();

    // In spite of its name helpcmd is the control that leaves the program, while exitcmd, in the
    // next test, opens the help window.
    press(helpcmd);

    // Order counts here: the clears come first, with two repaints where the carbon clear alone
    // makes one, and the main window is hidden before the disclaimer appears.
    EXPECT_EQ(requests.log, (std::vector<std::string>{"repaint", "repaint", "beep", "hide main",
                                                      "show disclaimer"}));
    EXPECT_EQ(model.text(Combo1), "Select Band");
    EXPECT_EQ(model.text(Combo8), "Select Band");
    EXPECT_TRUE(model.value(Option1_0));
    EXPECT_TRUE(model.value(Option1_1));
    EXPECT_EQ(model.text(Text3), "0");
}

TEST_F(Commands, HelpCloseBoxAndDisclaimerClick)
{
    requests.log.clear();
    press(exitcmd);
    EXPECT_EQ(requests.log, std::vector<std::string>{"show help"});

    requests.log.clear();
    // Closing the window by its close box does not end the program; it leads to the disclaimer,
    // and the click there unloads all three windows before the end is requested.
    model.raise(Form1m, Event::Unload);
    EXPECT_EQ(requests.log, std::vector<std::string>{"show disclaimer"});

    requests.log.clear();
    calculator.onDisclaimerClick();
    EXPECT_EQ(requests.log,
              (std::vector<std::string>{"unload main", "unload help", "unload disclaimer", "end"}));
}

TEST_F(Commands, ResultsUseTheLocalesSeparator)
{
    // Set before the bands are chosen, so the calculation meets the comma. The digits 4 and 7 with
    // a factor of 0.1 give 4.7, and 5 percent either way gives 4.465 and 4.935. The tolerance is a
    // whole number and shows no separator.
    requests.separator = ",";
    chooseCarbon(5, 8, 11, 2, Option1_0);
    press(Rescmd);
    EXPECT_EQ(results(), (std::vector<std::string>{"4,700", "4,465", "4,935", "5"}));
}

} // namespace
