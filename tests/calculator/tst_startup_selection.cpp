/*
 * Checks the state of a freshly started window, the arithmetic that centres it, and what picking
 * or typing in a band list does to the stripe, the list text and the stored value. Most tests use
 * a started window with its calculator and request log, while the centring and tab order tests
 * call the function or a bare model directly. The central rule is that a pick of a colour both
 * paints and stores, whereas the placeholder only repaints the stripe and typing changes only the
 * text. Expected entry numbers count from the placeholder at 0, so a digit is its entry less one.
 */
#include "fakerequests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tintora;
using namespace tintora::fakes;
using enum tintora::Control;

namespace {

class StartUp : public StartedWindow {};

// The two types start differently: carbon lists have entry 0 selected, while the metal lists
// checked here still show their own opening text, and Combo8 has no entry selected at all. No unit
// is chosen either, although the labels already read "Ohms".
TEST_F(StartUp, ShowsTheCarbonFilmResistorWithEmptySelectors)
{
    for (Control c : {Combo1, Combo2, Combo3, Combo4}) {
        EXPECT_EQ(model.text(c), "Select Band");
        EXPECT_EQ(model.listIndex(c), 0);
        EXPECT_TRUE(model.isVisible(c));
    }
    for (Control c : {Label17, Picture3, Picture4, Picture5})
        EXPECT_EQ(model.colour(c), kCyan);
    EXPECT_EQ(model.text(Combo8), "Select First Band");
    EXPECT_EQ(model.listIndex(Combo8), -1);
    EXPECT_EQ(model.text(Combo7), "Select Fifth Band");
    EXPECT_EQ(model.height(Frame1), 5050);
    EXPECT_EQ(model.text(Label15), "Carbon Film Resistor");
    EXPECT_EQ(results(), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_EQ(model.text(Label8), "Ohms");
    EXPECT_EQ(model.text(Label11), "Ohms");
    for (Control c : {Option1_0, Option2_0, Option3_0, Option1_1})
        EXPECT_FALSE(model.value(c));
}

TEST_F(StartUp, HidesTheMetalFilmControls)
{
    for (Control c : {mnurec, mnures5, Label14, res5, clr5, Option1_1, Option2_1, Option3_1,
                      Label13, Combo5, Combo6, Combo7, Combo8, Combo9, mnupop})
        EXPECT_FALSE(model.isVisible(c)) << static_cast<int>(c);
    for (Control c : {Rescmd, clrcmd, exitcmd, helpcmd, mnu5b, mnuresi, mnuclear, Option1_0})
        EXPECT_TRUE(model.isVisible(c)) << static_cast<int>(c);
}

// Lists of the same kind share one table, so the expected texts are looked up by kind and copied
// into strings to compare with the model's items.
TEST_F(StartUp, FillsEveryListFromItsTable)
{
    const struct {
        Control selector;
        BandKind kind;
    } lists[] = {
        {Combo1, BandKind::Digit},     {Combo2, BandKind::Digit}, {Combo3, BandKind::Multiplier},
        {Combo4, BandKind::Tolerance}, {Combo5, BandKind::Digit}, {Combo6, BandKind::Multiplier},
        {Combo7, BandKind::Tolerance}, {Combo8, BandKind::Digit}, {Combo9, BandKind::Digit}};
    for (const auto &l : lists) {
        const auto texts = listTexts(l.kind);
        EXPECT_EQ(model.items(l.selector), std::vector<std::string>(texts.begin(), texts.end()));
    }
}

// The move must be the first request logged. Its 9285 is the centred origin of a 10230 wide window
// on a 28800 wide screen: 18570 / 2.
TEST_F(StartUp, CentresTheWindowAndLeavesTheResistancePairDisabled)
{
    ASSERT_FALSE(requests.log.empty());
    EXPECT_EQ(requests.log.front(), "move main 9285 4860");
    EXPECT_EQ(requests.count("beep"), 0);
    EXPECT_FALSE(pairEnabled(Rescmd, mnuresi));
    const std::vector<Control> first(model.tabOrder().begin(), model.tabOrder().begin() + 7);
    EXPECT_EQ(first, (std::vector<Control>{Combo1, Combo2, Combo3, Combo4, Option1_0, Option2_0,
                                           Option3_0}));
}

// Rounding comes before halving, and the order shows: 101.5 rounds to 102 and gives 51, while
// halving first would give 50.75 and end at 50. Halving drops the fraction toward zero on both
// sides, so 101 gives 50 and -101 gives -50.
TEST(Centring, RoundsTheDifferenceHalfToEvenThenHalvesTowardZero)
{
    EXPECT_EQ(centredOrigin(28800, 10230), 9285);
    EXPECT_EQ(centredOrigin(101, 0), 50);
    EXPECT_EQ(centredOrigin(100.5, 0), 50);  // 100.5 -> 100
    EXPECT_EQ(centredOrigin(101.5, 0), 51);  // 101.5 -> 102
    EXPECT_EQ(centredOrigin(0, 101), -50);   // a window larger than the screen
    EXPECT_EQ(centredOrigin(0, 102.5), -51); // -102.5 -> -102
}

// A difference that is not a number, including infinity less infinity, gives 0. Results too large
// for an int stop at its limits: 5e9 / 2 is 2.5e9, above the maximum of 2147483647, while
// 4294967294 / 2 is exactly that maximum.
TEST(Centring, IsTotalForExtentsNoScreenHas)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    EXPECT_EQ(centredOrigin(std::nan(""), 100), 0);
    EXPECT_EQ(centredOrigin(100, std::nan("")), 0);
    EXPECT_EQ(centredOrigin(inf, inf), 0);
    EXPECT_EQ(centredOrigin(5e9, 0), most);
    EXPECT_EQ(centredOrigin(0, 5e9), least);
    EXPECT_EQ(centredOrigin(inf, 0), most);
    EXPECT_EQ(centredOrigin(-inf, 0), least);
    EXPECT_EQ(centredOrigin(4294967294.0, 0), most); // just fits
}

// Uses a bare model, so the order tested is the model's own before any start-up. Moving a control
// is a removal and an insertion: the size stays the same and Combo2 slides from position 1 to 2.
TEST(TabOrder, GivingAPositionMovesTheControlAndShiftsTheRest)
{
    WindowModel model;
    const auto before = model.tabOrder();
    model.setTabPosition(Combo9, 1);
    EXPECT_EQ(model.tabPosition(Combo9), 1);
    EXPECT_EQ(model.tabPosition(Combo1), 0);
    EXPECT_EQ(model.tabPosition(Combo2), 2);
    EXPECT_EQ(model.tabOrder().size(), before.size());
    EXPECT_EQ(model.tabOrder().back(), Combo8);
}

// One row of the selection test. A stripe can serve different bands in the two types: Picture4
// shows the carbon multiplier but the third metal digit.
struct Pick {
    const char *name;
    Control selector;
    int index;
    Control stripe;
    Rgb colour;
    // A pointer to member lets one test body read whichever field the row's list should fill.
    double CalculatorState::*stored;
    double value;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const Pick &c, std::ostream *os)
{
    *os << c.name;
}

class BandSelection : public StartedWindow, public ::testing::WithParamInterface<Pick> {};

TEST_P(BandSelection, PaintsTheStripeAndStoresTheValue)
{
    const Pick &p = GetParam();
    // Metal lists are hidden at start-up, so a row that names one first switches the window to
    // metal film.
    if (!model.isVisible(p.selector))
        model.perform(mnu5b);
    choose(p.selector, p.index);
    EXPECT_EQ(model.colour(p.stripe), p.colour);
    EXPECT_EQ(calculator.state().*p.stored, p.value);
    const std::string &entry = model.items(p.selector)[static_cast<size_t>(p.index)];
    EXPECT_EQ(model.text(p.selector), entry);
    // The stripe is named by the entry that painted it.
    EXPECT_EQ(model.colourName(p.stripe), entry);
    // Back at the placeholder, the stripe is painted cyan and named by nothing.
    choose(p.selector, 0);
    EXPECT_EQ(model.colour(p.stripe), kCyan);
    EXPECT_EQ(model.colourName(p.stripe), "");
}

// The name of each row becomes part of its test name, so it must be unique and hold only letters,
// digits or underscores, with no spaces.
INSTANTIATE_TEST_SUITE_P(
    EachKindAndPalette, BandSelection,
    ::testing::Values(
        Pick{"brown_bright", Combo1, 2, Label17, {149, 81, 0}, &CalculatorState::carbonDigit1, 1},
        Pick{"brown_standard", Combo8, 2, Label17, {114, 63, 10}, &CalculatorState::metalDigit1, 1},
        Pick{"white_second",
             Combo2,
             10,
             Picture3,
             {255, 255, 255},
             &CalculatorState::carbonDigit2,
             9},
        Pick{"violet_metal_second",
             Combo9,
             8,
             Picture3,
             {89, 0, 142},
             &CalculatorState::metalDigit2,
             7},
        Pick{"grey_metal_third",
             Combo5,
             9,
             Picture4,
             {186, 183, 175},
             &CalculatorState::metalDigit3,
             8},
        Pick{"gold_multiplier",
             Combo3,
             11,
             Picture4,
             {255, 204, 0},
             &CalculatorState::carbonMultiplier,
             0.1},
        Pick{"silver_metal_multiplier",
             Combo6,
             12,
             Picture5,
             {229, 229, 229},
             &CalculatorState::metalMultiplier,
             0.01},
        Pick{"silver_tolerance",
             Combo4,
             3,
             Picture5,
             {224, 226, 234},
             &CalculatorState::carbonTolerance,
             0.1},
        Pick{"no_color_fifth",
             Combo7,
             4,
             Label14,
             {255, 255, 255},
             &CalculatorState::metalTolerance,
             0.2}),
    [](const auto &info) { return std::string(info.param.name); });

// Entry 3 stores digit 2, and going back to the placeholder does not reset it. The stored value
// alone therefore cannot tell whether a band is currently picked.
TEST_F(StartUp, PlaceholderPaintsCyanAndKeepsTheStoredValue)
{
    choose(Combo2, 3);
    ASSERT_EQ(calculator.state().carbonDigit2, 2);
    choose(Combo2, 0);
    EXPECT_EQ(model.colour(Picture3), kCyan);
    EXPECT_EQ(calculator.state().carbonDigit2, 2);
    EXPECT_EQ(model.text(Combo2), "Select Band");
}

TEST_F(StartUp, TypingIntoASelectorChangesOnlyItsText)
{
    choose(Combo1, 4);
    model.setText(Combo1, "Red");
    EXPECT_EQ(model.text(Combo1), "Red");
    EXPECT_EQ(calculator.state().carbonDigit1, 3);
    EXPECT_EQ(model.colour(Label17), (Rgb{226, 96, 12}));
}

// Index -1 is accepted and empties the text, but the stripe keeps its colour and the value stays
// 10000, from entry 5. Index 13 is one past the last multiplier entry, so the list stays at -1.
TEST_F(StartUp, AnIndexWithoutAnEntryChangesNothing)
{
    choose(Combo3, 5);
    model.setListIndex(Combo3, -1);
    EXPECT_EQ(model.text(Combo3), "");
    EXPECT_EQ(model.colour(Picture4), (Rgb{252, 226, 22}));
    EXPECT_EQ(calculator.state().carbonMultiplier, 10000);
    model.setListIndex(Combo3, 13); // refused: past the list
    EXPECT_EQ(model.listIndex(Combo3), -1);
}

// The suffix separates the groups: choosing Option1_1 clears Option2_1 but leaves Option3_0
// chosen.
TEST_F(StartUp, OptionGroupsAreIndependent)
{
    model.setValue(Option3_0, true);
    model.setValue(Option2_1, true);
    EXPECT_TRUE(model.value(Option3_0));
    EXPECT_FALSE(model.value(Option1_0));
    EXPECT_FALSE(model.value(Option2_0));
    model.setValue(Option1_1, true);
    EXPECT_FALSE(model.value(Option2_1));
    EXPECT_TRUE(model.value(Option3_0));
}

// Setting a property to the value it already has is silent, so the second setEnabled adds nothing.
// Choosing Option3_0 reports two changes, first Option2_0 being cleared and then Option3_0 being
// set, which is why Option2_0 appears twice.
TEST_F(StartUp, ObserversHearEachChangeOnce)
{
    std::vector<std::pair<Control, Property>> heard;
    model.addObserver([&](Control c, Property p) { heard.emplace_back(c, p); });
    model.setEnabled(clrcmd, false);
    model.setEnabled(clrcmd, false);
    model.setValue(Option2_0, true);
    model.setValue(Option3_0, true);
    const std::vector<std::pair<Control, Property>> expected{
        {clrcmd, Property::Enabled},
        {Option2_0, Property::Value},
        {Option2_0, Property::Value},
        {Option3_0, Property::Value},
    };
    EXPECT_EQ(heard, expected);
}

} // namespace
