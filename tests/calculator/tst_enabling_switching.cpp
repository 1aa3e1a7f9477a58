/*
 * Checks when the Resistance button and its menu entry are offered, and what changes when the
 * window switches between the carbon film and metal film resistors. The tests drive a started
 * window through its model by picking entries, moving the focus or raising single events, then
 * read the model, the calculator's stored values and the request log. Picking a colour does not
 * offer a pair by itself; that waits for a later focus event on a band list. The order of picks,
 * focus moves and checks is therefore part of what is tested.
 */
#include "fakerequests.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::fakes;
using enum tintora::Control;

namespace {

class Enabling : public StartedWindow {};

// The computed value comes from entry 2 (digit 1), entry 1 (digit 0) and multiplier entry 3 (times
// 100): 10 x 100 = 1000 ohms, which reads 1.000 in the kilo-ohm unit of Option2_0. Computing
// disables the pair again, so the last check differs from the one just before the press.
TEST_F(Enabling, TypicalCarbonSequence)
{
    ASSERT_FALSE(pairEnabled(Rescmd, mnuresi));
    choose(Combo1, 2);
    moveFocus(Combo2); // Combo1 leaves on a colour, Combo2 arrives on a placeholder
    EXPECT_FALSE(pairEnabled(Rescmd, mnuresi));
    choose(Combo2, 1);
    choose(Combo3, 3);
    choose(Combo4, 2);
    EXPECT_FALSE(pairEnabled(Rescmd, mnuresi)); // disabled when Combo4 took the focus

    // A press on the disabled button does nothing.
    press(Rescmd);
    EXPECT_EQ(model.text(Text3), "0");
    EXPECT_EQ(focus, Combo4);

    // Leaving Combo4 for a unit makes it available; the guard lets it run.
    clickOption(Option2_0);
    EXPECT_TRUE(pairEnabled(Rescmd, mnuresi));
    press(Rescmd);
    EXPECT_EQ(model.text(Text3), "1.000");
    EXPECT_FALSE(pairEnabled(Rescmd, mnuresi));
}

// Each row isolates one event. Text typed into a list counts as no pick even when it spells a real
// colour, so "Red" typed over another entry still withdraws the pair.
TEST_F(Enabling, SelectorFocusOffersThePairOnlyWhenAPressWouldCompute)
{
    // Every band of both types picked, then one change, then the event.
    const struct {
        const char *what;
        Control selector;
        const char *typed; // nullptr: pick list entry `index` instead
        int index;
        Event event;
        Control button;
        bool enabled;
    } cases[] = {
        {"a list back at Select Band", Combo2, nullptr, 0, Event::LostFocus, Rescmd, false},
        {"a fresh pick", Combo2, nullptr, 3, Event::LostFocus, Rescmd, true},
        {"its own placeholder typed", Combo2, "Select Second Band", 0, Event::GotFocus, Rescmd,
         false},
        {"any text typed", Combo3, "anything typed", 0, Event::LostFocus, Rescmd, false},
        {"a list text typed over another entry", Combo3, "Red", 0, Event::LostFocus, Rescmd, false},
        {"another band's placeholder typed", Combo3, "Select Second Band", 0, Event::LostFocus,
         Rescmd, false},
        {"the fifth band at its own placeholder", Combo7, "Select Fifth Band", 0, Event::GotFocus,
         res5, false},
        {"the fifth band picked", Combo7, nullptr, 2, Event::GotFocus, res5, true},
        {"a placeholder in the wrong case", Combo8, "select band", 0, Event::LostFocus, res5,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // All nine lists go back to a real entry, so the change made below is the only possible
        // reason for a refusal.
        for (Control s : {Combo1, Combo2, Combo3, Combo4, Combo8, Combo9, Combo5, Combo6, Combo7})
            model.setListIndex(s, 1);
        const Control entry = c.button == Rescmd ? mnuresi : mnures5;
        // The pair starts in the opposite state to the expected one, so a handler that did nothing
        // would fail the row.
        model.setEnabled(c.button, !c.enabled);
        model.setEnabled(entry, !c.enabled);
        if (c.typed)
            model.setText(c.selector, c.typed);
        else
            model.setListIndex(c.selector, c.index);
        // The event is raised directly instead of through moveFocus, so no second list's event can
        // change the result.
        model.raise(c.selector, c.event);
        EXPECT_EQ(model.isEnabled(c.button), c.enabled);
        EXPECT_EQ(model.isEnabled(entry), c.enabled);
    }
}

// The list that loses the focus is not the only one that counts: Combo4 holds a colour, yet the
// untouched Combo3 blocks the pair.
TEST_F(Enabling, LeavingAChosenListWhileAnotherIsEmptyOffersNothing)
{
    choose(Combo1, 2);
    choose(Combo2, 1);
    choose(Combo4, 2);
    moveFocus(Combo3); // Combo4 leaves on a colour, but Combo3 was never chosen
    EXPECT_FALSE(pairEnabled(Rescmd, mnuresi));
    // Picked while Combo3 already has the focus, so the next move supplies the leaving event that
    // offers the pair.
    model.setListIndex(Combo3, 3);
    moveFocus(Combo4);
    EXPECT_TRUE(pairEnabled(Rescmd, mnuresi));
}

// The gap is in the middle of the code and in neither list touched last, so checking only the list
// being left would wrongly offer the pair.
TEST_F(Enabling, RescmdGuardNeedsAllFourBands)
{
    choose(Combo1, 2);
    choose(Combo3, 3);
    choose(Combo4, 2);
    moveFocus(Rescmd); // Combo4 leaves on a colour, but Combo2 is empty
    EXPECT_FALSE(pairEnabled(Rescmd, mnuresi));

    choose(Combo2, 2);
    moveFocus(Rescmd);
    EXPECT_TRUE(pairEnabled(Rescmd, mnuresi));
}

// A Click on a unit can only withdraw a pair. Either group's options act on both pairs, whichever
// resistor type is on show.
TEST_F(Enabling, OptionClickDisablesEitherPairOnAnyPlaceholderAndNeverEnables)
{
    // Going to metal film and back leaves the metal lists at entry 0, "Select Band", instead of
    // their start-up texts, with carbon film on show again.
    model.perform(mnu5b);
    model.perform(mnurec);
    // Carbon bands all chosen, metal lists at "Select Band".
    for (Control c : {Combo1, Combo2, Combo3, Combo4})
        model.setListIndex(c, 2);
    // Both pairs are forced on so that a withdrawal can be seen. The carbon pair must survive the
    // Click because its four bands are picked, while the metal pair must not.
    for (Control c : {Rescmd, mnuresi, res5, mnures5})
        model.setEnabled(c, true);

    model.setValue(Option2_0, true);
    model.raise(Option2_0, Event::Click, EventArgs{.optionIndex = 0});

    EXPECT_TRUE(pairEnabled(Rescmd, mnuresi));
    EXPECT_FALSE(pairEnabled(res5, mnures5));

    model.setListIndex(Combo2, 0);
    model.raise(Option3_1, Event::Click, EventArgs{.optionIndex = 1});
    EXPECT_FALSE(pairEnabled(Rescmd, mnuresi));

    // The carbon code is complete again, but the pair was withdrawn by the previous Click and must
    // stay that way.
    for (Control c : {Combo1, Combo2, Combo3, Combo4})
        model.setListIndex(c, 3);
    model.raise(Option1_0, Event::Click, EventArgs{.optionIndex = 0});
    EXPECT_FALSE(pairEnabled(Rescmd, mnuresi));
}

class Switching : public StartedWindow {};

const std::vector<Control> kMetalOnly{Combo8,    Combo9,    Combo5, Combo6, Combo7,
                                      Label13,   Label14,   res5,   clr5,   Option1_1,
                                      Option2_1, Option3_1, mnurec, mnures5};
// The carbon film unit options are left out because they stay visible behind the metal film ones.
const std::vector<Control> kCarbonOnly{Combo1, Combo2, Combo3, Combo4,
                                       Rescmd, clrcmd, mnu5b,  mnuresi};

TEST_F(Switching, ToMetalFilmShowsFiveEmptyBands)
{
    EXPECT_EQ(typeOnShow(model), ResistorType::CarbonFilm);
    // Paints a carbon stripe first, so the cyan checks below show that the switch clears it.
    choose(Combo1, 4);
    model.perform(mnu5b);

    EXPECT_EQ(typeOnShow(model), ResistorType::MetalFilm);
    EXPECT_EQ(resistanceButtonOnShow(model), res5);
    EXPECT_EQ(bandListsOnShow(model).front(), Combo8);
    for (Control c : kMetalOnly)
        EXPECT_TRUE(model.isVisible(c)) << static_cast<int>(c);
    for (Control c : kCarbonOnly)
        EXPECT_FALSE(model.isVisible(c)) << static_cast<int>(c);
    EXPECT_TRUE(model.isVisible(Option1_0)); // covered, not hidden
    // Entry 0 is selected by the switch itself: at start-up Combo8 had index -1 and the text
    // "Select First Band".
    for (Control c : {Combo8, Combo9, Combo5, Combo6, Combo7}) {
        EXPECT_EQ(model.text(c), "Select Band");
        EXPECT_EQ(model.listIndex(c), 0);
    }
    for (Control c : {Label14, Label17, Picture3, Picture4, Picture5}) {
        EXPECT_EQ(model.colour(c), kCyan);
        EXPECT_EQ(model.colourName(c), "");
    }
    EXPECT_EQ(model.height(Frame1), 5535);
    EXPECT_EQ(model.text(Label15), "Metal Film Resistor");
    EXPECT_TRUE(model.value(Option1_1));
    EXPECT_FALSE(pairEnabled(res5, mnures5));
    EXPECT_EQ(results(), (std::vector<std::string>{"0", "0", "0", "0"}));
}

// Lists, stripes and results are cleared on the way back, but the calculator keeps the last value
// picked for each type: carbon entry 4 stored 3, metal entry 6 stored 5, and tolerance entry 2
// stored 0.05.
TEST_F(Switching, BackToCarbonFilmStartsEmptyAndKeepsStoredValues)
{
    choose(Combo1, 4);
    model.perform(mnu5b);
    choose(Combo8, 6);
    choose(Combo7, 2);
    model.perform(mnurec);

    EXPECT_EQ(typeOnShow(model), ResistorType::CarbonFilm);
    EXPECT_EQ(resistanceButtonOnShow(model), Rescmd);
    EXPECT_EQ(bandListsOnShow(model).front(), Combo1);
    for (Control c : kCarbonOnly)
        EXPECT_TRUE(model.isVisible(c)) << static_cast<int>(c);
    for (Control c : kMetalOnly)
        EXPECT_FALSE(model.isVisible(c)) << static_cast<int>(c);
    for (Control c : {Combo1, Combo2, Combo3, Combo4})
        EXPECT_EQ(model.text(c), "Select Band");
    for (Control c : {Label14, Label17, Picture3, Picture4, Picture5})
        EXPECT_EQ(model.colour(c), kCyan);
    EXPECT_TRUE(model.value(Option1_0));
    EXPECT_EQ(model.height(Frame1), 5050);
    EXPECT_EQ(model.text(Label15), "Carbon Film Resistor");
    EXPECT_FALSE(pairEnabled(Rescmd, mnuresi));
    EXPECT_EQ(results(), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_EQ(calculator.state().carbonDigit1, 3);
    EXPECT_EQ(calculator.state().metalDigit1, 5);
    EXPECT_EQ(calculator.state().metalTolerance, 0.05);
}

// Only button value 2 asks for the pop-up. The menu is made visible before each press because a
// press with any of the three values must leave it hidden, and the log is cleared so that each row
// counts its own requests.
TEST_F(Switching, RightPressOnTheBackgroundAsksForThePopUp)
{
    const struct {
        int button;
        bool popup;
    } cases[] = {{1, false}, {2, true}, {4, false}};
    for (const auto &c : cases) {
        requests.log.clear();
        model.setVisible(mnupop, true);
        model.raise(Form1m, Event::MouseDown, EventArgs{.button = c.button, .x = 300, .y = 4000});
        EXPECT_FALSE(model.isVisible(mnupop));
        EXPECT_EQ(requests.count("popup"), c.popup ? 1 : 0) << c.button;
    }
}

} // namespace
