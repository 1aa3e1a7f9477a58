// What a screen reader is told: the results as phrases built from what the
// window shows, when a calculation is new, and why a Resistance did nothing.

#include "fakerequests.h"
#include "spokentext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace tintora;
using namespace tintora::fakes;

namespace {

using enum Control;

class Spoken : public StartedWindow {
protected:
    void chooseCarbon(int d1, int d2, int multiplier, int tolerance)
    {
        choose(Combo1, d1);
        choose(Combo2, d2);
        choose(Combo3, multiplier);
        choose(Combo4, tolerance);
    }

    void switchToMetal() { model.perform(mnu5b); }
};

TEST_F(Spoken, everyResultIsHeardWithItsHeadingAndUnit)
{
    chooseCarbon(5, 8, 11, 2); // Yellow, Violet, Gold, Gold: 4.7 ohms, 5 %
    clickOption(Option1_0);
    press(Rescmd);
    ASSERT_EQ(results(), (std::vector<std::string>{"4.700", "4.465", "4.935", "5"}));
    EXPECT_EQ(resultPhrase(model, Text3), "Average value of resistance 4.700 Ohms");
    EXPECT_EQ(resultPhrase(model, Text1), "Minimum value of resistance 4.465 Ohms");
    EXPECT_EQ(resultPhrase(model, Text2), "Maximum value of resistance 4.935 Ohms");
    EXPECT_EQ(resultPhrase(model, Text4), "Tolerance plus or minus 5 %");
    EXPECT_EQ(calculationSummary(model),
              "Average value of resistance 4.700 Ohms, plus or minus 5 %, from 4.465 to 4.935 "
              "Ohms. Standard E24 value. Cannot be read from the other end. Misread colour? Also "
              "standard are 0.47 Ohms with third band Silver, 47 KOhm with third band Orange and "
              "470 KOhm with third band Yellow.");
    EXPECT_EQ(resultPhrase(model, Label8), "");
    EXPECT_EQ(shownResult(model, Text3), "4.700 Ohms");
    EXPECT_EQ(shownResult(model, Text4), "5 %");
    EXPECT_EQ(shownResult(model, Label8), "");
}

TEST_F(Spoken, beforeAnyCalculationAFieldSaysItHasNoResultYet)
{
    EXPECT_EQ(resultPhrase(model, Text3), "Average value of resistance, no result yet");
    EXPECT_EQ(resultPhrase(model, Text4), "Tolerance plus or minus, no result yet");
    EXPECT_TRUE(summaryLines(model).empty());
    chooseCarbon(2, 1, 3, 2);
    clickOption(Option2_0);
    press(Rescmd);
    ASSERT_NE(resultPhrase(model, Text3), "Average value of resistance, no result yet");
    model.perform(clrcmd);
    EXPECT_EQ(resultPhrase(model, Text1), "Minimum value of resistance, no result yet");
}

TEST_F(Spoken, oneOhmIsSingularAndEveryOtherNumberPlural)
{
    // Black, Brown, Black, Gold: 1 ohm, 5 %, in Ohms.
    chooseCarbon(1, 2, 1, 2);
    clickOption(Option1_0);
    press(Rescmd);
    EXPECT_EQ(resultPhrase(model, Text3), "Average value of resistance 1.000 Ohm");
    EXPECT_EQ(resultPhrase(model, Text1), "Minimum value of resistance .950 Ohms");
    EXPECT_EQ(summaryLines(model).front(),
              "Average value of resistance 1.000 Ohm, plus or minus 5 %, from .950 to 1.050 Ohms.");
}

TEST_F(Spoken, noteLinesAreSpokenWithoutSignsSpeechWouldSpellOut)
{
    const struct {
        const char *shown;
        const char *spoken;
    } cases[] = {
        {"Standard value (E24).", "Standard E24 value."},
        {"Not an E24 value: nearest 4.7 and 5.1 KOhm.",
         "Not an E24 value, nearest 4.7 and 5.1 KOhm."},
        {"From the other end: 2.1 KOhm \xC2\xB1 2 %, not a standard value: the reading above is "
         "likelier.",
         "From the other end it reads 2.1 KOhm plus or minus 2 %, not a standard value, the "
         "reading above is likelier."},
        {"From the other end: 22 Ohms \xC2\xB1 1 %, a standard value (E96): likelier than the "
         "reading above.",
         "From the other end it reads 22 Ohms plus or minus 1 %, a standard E96 value, likelier "
         "than the reading above."},
        {"From the other end: 1 KOhm \xC2\xB1 1 %, 100 ppm/K, also standard (E96): see which band "
         "sits apart, or measure.",
         "From the other end it reads 1 KOhm plus or minus 1 %, 100 ppm per kelvin, also a "
         "standard E96 value, see which band sits apart, or measure."},
        {"Looks like (in dim light) Red.", "Looks like, in dim light, Red."},
        // The misread-colour line is written to be said as it is, but for
        // the sign.
        {"Misread colour? Also standard are 2 KOhm with first band Red and 75 Ohms \xC2\xB1 0.5 % "
         "with fourth band Green.",
         "Misread colour? Also standard are 2 KOhm with first band Red and 75 Ohms plus or minus "
         "0.5 % with fourth band Green."},
        {"Misread colour? No similar colour gives a standard value.",
         "Misread colour? No similar colour gives a standard value."},
        // A colon after a no-break or narrow space, as French sets it.
        {"Autres valeurs\xC2\xA0: 470 Ohms et 47 KOhm.", "Autres valeurs, 470 Ohms et 47 KOhm."},
        {"Autres valeurs\xE2\x80\xAF; 470 Ohms.", "Autres valeurs, 470 Ohms."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(spokenLine(c.shown), c.spoken) << c.shown;
}

TEST_F(Spoken, theSummaryNamesTheUnitEachFieldIsShownIn)
{
    // No unit chosen: the average value's label says "Ohm", the range's
    // label keeps what it showed; the summary says what is on screen.
    chooseCarbon(2, 1, 3, 1); // Brown, Black, Red, Red: 1000 ohms, 2 %
    moveFocus(Rescmd);
    model.raise(Rescmd, Event::Click);
    const std::string note =
        "Standard E48 value. From the other end it reads 22 Ohms plus or minus 1 %, E24 but not "
        "E96, the reading above is likelier. Misread colour? Also standard are 2 KOhm with first "
        "band Red, 3 KOhm with first band Orange and 100 Ohms with third band Brown.";
    // Spoken, the unit agrees with the number.
    EXPECT_EQ(calculationSummary(model), "Average value of resistance 1000.000 Ohms, plus or minus "
                                         "2 %, from 980.000 to 1020.000 Ohms. " +
                                             note);

    moveFocus(Combo4);
    clickOption(Option2_0);
    press(Rescmd);
    EXPECT_EQ(
        calculationSummary(model),
        "Average value of resistance 1.000 KOhm, plus or minus 2 %, from .980 to 1.020 KOhm. " +
            note);
}

TEST_F(Spoken, eachCalculationThatComputesIsToldOnceAndClearTellsNothing)
{
    chooseCarbon(2, 1, 3, 2);
    clickOption(Option2_0);
    press(Rescmd);
    EXPECT_EQ(requests.said, std::vector<std::string>{"results shown"});

    requests.said.clear();
    moveFocus(Combo4);
    moveFocus(Option2_0);
    model.perform(mnuresi); // the menu's Resistance performs the button
    EXPECT_EQ(requests.said, std::vector<std::string>{"results shown"});

    requests.said.clear();
    model.perform(clrcmd);
    model.perform(mnuclear);
    EXPECT_TRUE(requests.said.empty());
}

TEST_F(Spoken, aResistanceThatCannotComputeSaysWhy)
{
    switchToMetal();
    for (auto [list, index] : {std::pair{Combo8, 2}, {Combo9, 1}, {Combo5, 1}, {Combo6, 2}})
        choose(list, index);
    EXPECT_EQ(resistanceRefusal(model),
              "Resistance needs a colour chosen from the list for every band.");

    // Every band picked, but the focus still in the last list: the pair is
    // offered once it leaves.
    choose(Combo7, 2);
    ASSERT_FALSE(model.isEnabled(res5));
    EXPECT_EQ(resistanceRefusal(model, Combo7),
              "Resistance is offered again once the focus leaves this band list.");
    // From anywhere else, a result field after a calculation say, the pair
    // comes back with the focus on a band list.
    for (std::optional<Control> focus :
         {std::optional(Text3), std::optional(Combo1), std::optional<Control>()})
        EXPECT_EQ(resistanceRefusal(model, focus),
                  "Resistance is offered again once the focus comes to a band list.");

    // A colour typed over a pick is no pick: the first reason again, and
    // the button's own Click, performed, computes nothing and says so.
    moveFocus(exitcmd);
    ASSERT_TRUE(model.isEnabled(res5));
    model.setText(Combo9, "Red");
    requests.said.clear();
    model.perform(res5);
    EXPECT_EQ(requests.said, std::vector<std::string>{
                                 "Resistance needs a colour chosen from the list for every band."});
    EXPECT_EQ(model.text(Text3), "0");
}

TEST_F(Spoken, theReadingNoteFollowsTheResultsItBelongsTo)
{
    EXPECT_EQ(model.text(Label16), "");
    // Red, Red, Brown, Red: 220 ohms, 2 %, which reads 2100 ohms the other
    // way round; each value in its own unit, whatever the results' unit.
    chooseCarbon(3, 3, 2, 1);
    clickOption(Option3_0);
    press(Rescmd);
    EXPECT_EQ(model.text(Label16),
              "Standard value (E24).\nFrom the other end: 2.1 KOhm ± 2 %, not a standard value: "
              "the reading above is likelier.\nMisread colour? Also standard are 120 Ohms with "
              "first band Brown, 2.2 KOhm with third band Red and 22 KOhm with third band Orange.");
    EXPECT_NE(calculationSummary(model).find(". Standard E24 value. From the other end it reads"),
              std::string::npos);
    EXPECT_NE(calculationSummary(model).find(" likelier. Misread colour? Also standard are "),
              std::string::npos);

    model.perform(clrcmd);
    EXPECT_EQ(model.text(Label16), "");

    chooseCarbon(3, 3, 2, 1);
    moveFocus(Option1_0);
    press(Rescmd);
    ASSERT_NE(model.text(Label16), "");
    switchToMetal();
    EXPECT_EQ(model.text(Label16), "");
}

TEST_F(Spoken, aCodeLookedUpFromAValueIsShownAsIfPicked)
{
    // 4.7 kOhm 5 % on the carbon film resistor: Yellow, Violet, Red, Gold,
    // shown in kilo-ohms.
    requests.said.clear();
    calculator.showCode({5, 8, 3, 2}, Unit::KiloOhms);
    EXPECT_EQ(model.text(Combo1), "Yellow");
    EXPECT_EQ(model.text(Combo3), "Red");
    EXPECT_EQ(model.colour(Label17), (Rgb{255, 255, 0}));
    EXPECT_TRUE(model.value(Option2_0));
    EXPECT_EQ(results(), (std::vector<std::string>{"4.700", "4.465", "4.935", "5"}));
    EXPECT_EQ(model.text(Label8), "KOhm");
    EXPECT_EQ(model.text(Label16).substr(0, 21), "Standard value (E24).");
    EXPECT_EQ(requests.said, std::vector<std::string>{"results shown"});

    // A code of the wrong length for the type on show changes nothing.
    calculator.showCode({5, 8, 1, 3, 2}, Unit::KiloOhms);
    EXPECT_EQ(model.text(Combo3), "Red");
}

TEST_F(Spoken, theMetalFilmBandsFollowEachOtherInTheTabOrder)
{
    const std::vector<Control> &order = model.tabOrder();
    auto at = [&order](Control c) { return std::find(order.begin(), order.end(), c); };
    ASSERT_NE(at(Combo8), order.end());
    EXPECT_EQ(at(Combo8) + 1, at(Combo9));
    EXPECT_EQ(at(Combo9) + 1, at(Combo5));
    EXPECT_EQ(at(Combo5) + 1, at(Combo6));
    EXPECT_EQ(at(Combo6) + 1, at(Combo7));
    // The carbon film order stays as it was: its bands, then its units.
    EXPECT_EQ(
        std::vector<Control>(order.begin(), order.begin() + 7),
        (std::vector<Control>{Combo1, Combo2, Combo3, Combo4, Option1_0, Option2_0, Option3_0}));
}

} // namespace
