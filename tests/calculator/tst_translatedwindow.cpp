// The window model in another language: every text the calculator puts on
// a control, and every phrase a screen reader gets, is written by the text
// function the window gives the model, and the calculator's logic works on
// those texts as it does on the English ones.

#include "fakerequests.h"
#include "spokentext.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <utility>

using namespace tintora;
using namespace tintora::fakes;

namespace {

using enum Control;

// A language that writes each template in brackets: a text the function
// did not write shows no bracket.
std::string bracketed(const Message &message)
{
    if (message.isPlain())
        return message.source();
    std::vector<std::string> arguments;
    for (const Message &argument : message.arguments())
        arguments.push_back(bracketed(argument));
    return "[" + fillPlaceholders(message.source(), arguments, message.count()) + "]";
}

bool isBracketed(const std::string &text)
{
    return text.size() >= 2 && text.front() == '[' && text.back() == ']';
}

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A language that writes its unit labels as symbols, as most translations
// do next to the results, and says them in words: a speech synthesiser
// would spell "kΩ" as a letter and a Greek one.
std::string symbolUnits(const Message &message)
{
    static const std::map<std::pair<std::string, std::string>, std::string> kTexts{
        {{"Unit", "Ohm"}, "\u03A9"},
        {{"Unit", "Ohms"}, "\u03A9"},
        {{"Unit", "KOhm"}, "k\u03A9"},
        {{"Unit", "MOhm"}, "M\u03A9"},
        {{"Spoken", "Ohm"}, "ohm"},
        {{"Spoken", "Ohms"}, "ohms"},
        {{"Spoken", "KOhm"}, "kilo-ohms"},
        {{"Spoken", "MOhm"}, "mega-ohms"},
        {{"Unit", "%1 %2"}, "%1\u00A0%2"},
        // A language whose words agree with the number, as Polish does:
        // after a fraction, and after two to four.
        {{"SpokenAfterDecimals", "Ohm"}, "ohm"},
        {{"SpokenAfterDecimals", "Ohms"}, "ohma"},
        {{"SpokenAfterDecimals", "KOhm"}, "kilo-ohma"},
        {{"SpokenAfterDecimals", "MOhm"}, "mega-ohma"},
        {{"SpokenFew", "Ohms"}, "ohmy"},
        {{"SpokenFew", "KOhm"}, "kilo-ohmy"},
        {{"SpokenFew", "MOhm"}, "mega-ohmy"},
    };
    if (message.isPlain())
        return message.source();
    std::vector<std::string> arguments;
    for (const Message &argument : message.arguments())
        arguments.push_back(symbolUnits(argument));
    const bool few = message.count() && *message.count() >= 2 && *message.count() <= 4 &&
                     std::string_view(message.context()) == "Spoken";
    const auto text = kTexts.find({few ? "SpokenFew" : message.context(), message.source()});
    return fillPlaceholders(text == kTexts.end() ? message.source() : text->second, arguments,
                            message.count());
}

// Brown, Black, Gold, Gold in ohms: 1 Ohm at 5 %, whose minimum .950 is
// said in the plural.
void calculateOneOhm(StartedWindow &window)
{
    window.choose(Combo1, 2);
    window.choose(Combo2, 1);
    window.choose(Combo3, 11);
    window.choose(Combo4, 2);
    window.clickOption(Option1_0);
    window.press(Rescmd);
}

class InAnotherLanguage : public StartedWindow {
protected:
    InAnotherLanguage() : StartedWindow(bracketed) {}

    // Every caption, list entry and label the calculator wrote.
    void expectEveryTextTranslated(std::initializer_list<Control> controls)
    {
        for (Control c : controls) {
            SCOPED_TRACE(controlName(c));
            EXPECT_TRUE(isBracketed(model.text(c))) << model.text(c);
            for (const std::string &item : model.items(c))
                EXPECT_TRUE(isBracketed(item)) << item;
        }
    }
};

TEST_F(InAnotherLanguage, theWindowStartsWithTranslatedCaptionsAndLists)
{
    expectEveryTextTranslated({Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7, Combo8,
                               Combo9, Label8, Label11, Label13, Label15, Frame1});
    EXPECT_EQ(WindowModel(bracketed).text(Combo7), "[Select Fifth Band]");
    EXPECT_EQ(model.text(Combo7), "[Select Fifth Band]");
    EXPECT_TRUE(showsPlaceholder(model, Combo7));
    EXPECT_EQ(model.text(Combo1), "[Select Band]");
    EXPECT_EQ(model.items(Combo4).at(3), "[Silver]");
    EXPECT_TRUE(showsPlaceholder(model, Combo1));
    choose(Combo1, 5);
    EXPECT_FALSE(showsPlaceholder(model, Combo1));
    EXPECT_TRUE(showsPickedColour(model, Combo1));
    // The stripe's colour is named in English, for the window to translate.
    EXPECT_EQ(model.colourName(Label17), "Yellow");
}

TEST_F(InAnotherLanguage, aCalculationShowsTranslatedUnitsNoteAndPhrases)
{
    choose(Combo1, 5); // Yellow
    choose(Combo2, 8); // Violet
    choose(Combo3, 3); // Red
    choose(Combo4, 2); // Gold
    clickOption(Option2_0);
    press(Rescmd);
    ASSERT_EQ(results(), (std::vector<std::string>{"4.700", "4.465", "4.935", "5"}));
    expectEveryTextTranslated({Combo1, Combo2, Combo3, Combo4, Label8, Label11, Label16});
    EXPECT_EQ(model.text(Label8), "[KOhm]");
    const auto note = linesOf(model.text(Label16));
    ASSERT_EQ(note.size(), 3u);
    for (const std::string &line : note)
        EXPECT_TRUE(isBracketed(line)) << line;
    EXPECT_EQ(note[0], "[Standard value (E24).]");
    EXPECT_EQ(resultPhrase(model, Text3), "[Average value of resistance [4.700 [KOhm]]]");
    EXPECT_EQ(resultPhrase(model, Text4), "[Tolerance plus or minus [5 %]]");
    EXPECT_EQ(shownResult(model, Text2), "[4.935 [KOhm]]");
    EXPECT_EQ(summaryLines(model).front(),
              "[[Average value of resistance [4.700 [KOhm]]], plus or minus 5 %, from 4.465 to "
              "[4.935 [KOhm]].]");
}

TEST_F(InAnotherLanguage, theUnitAgreesWithTheNumberInTheLanguageToo)
{
    calculateOneOhm(*this);
    ASSERT_EQ(model.text(Text3), "1.000");
    EXPECT_EQ(resultPhrase(model, Text3), "[Average value of resistance [1.000 [Ohm]]]");
    EXPECT_EQ(resultPhrase(model, Text1), "[Minimum value of resistance [.950 [Ohms]]]");
}

TEST_F(InAnotherLanguage, spokenNoteLinesSayTheSignsInTheLanguage)
{
    model.perform(mnu5b);
    EXPECT_EQ(model.text(Label15), "[Metal Film Resistor]");
    // Brown, Black, Black, Black, Red: 100 Ohms at 2 %; from the other end
    // 200 Ohms at 1 %, also standard.
    choose(Combo8, 2);
    choose(Combo9, 1);
    choose(Combo5, 1);
    choose(Combo6, 1);
    choose(Combo7, 1);
    clickOption(Option1_1);
    press(res5);
    ASSERT_EQ(model.text(Text3), "100.000");
    const auto note = linesOf(model.text(Label16));
    ASSERT_EQ(note.size(), 3u);
    EXPECT_NE(note[1].find("\xC2\xB1"), std::string::npos) << note[1];
    const auto spoken = summaryLines(model);
    ASSERT_EQ(spoken.size(), 4u);
    EXPECT_EQ(spoken[2].find("\xC2\xB1"), std::string::npos) << spoken[2];
    EXPECT_NE(spoken[2].find("[plus or minus]"), std::string::npos) << spoken[2];
}

TEST_F(InAnotherLanguage, aRefusalIsSaidInTheLanguage)
{
    choose(Combo1, 5);
    model.perform(mnuresi);
    ASSERT_FALSE(requests.said.empty());
    EXPECT_EQ(requests.said.back(),
              "[Resistance needs a colour chosen from the list for every band.]");
}

class WithUnitSymbols : public StartedWindow {
protected:
    WithUnitSymbols() : StartedWindow(symbolUnits) {}
};

TEST_F(WithUnitSymbols, theUnitsAreShownAsSymbolsAndSaidInWords)
{
    // Yellow, Violet, Orange, Gold: 47 kOhm at 5 %, whose note names the
    // standard values a misread colour would give, in ohms and kilo-ohms.
    choose(Combo1, 5);
    choose(Combo2, 8);
    choose(Combo3, 4);
    choose(Combo4, 2);
    clickOption(Option2_0);
    press(Rescmd);
    ASSERT_EQ(model.text(Text3), "47.000");
    EXPECT_EQ(model.text(Label8), "k\u03A9");
    EXPECT_EQ(shownResult(model, Text3), "47.000\u00A0k\u03A9");
    // The number has decimals: the unit takes the form of a fraction.
    EXPECT_EQ(resultPhrase(model, Text3), "Average value of resistance 47.000\u00A0kilo-ohma");
    const auto spoken = summaryLines(model);
    ASSERT_FALSE(spoken.empty());
    for (const std::string &line : spoken) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find("\u03A9"), std::string::npos);
    }
    const std::string note = model.text(Label16);
    ASSERT_NE(note.find("470\u00A0k\u03A9"), std::string::npos) << note;
    ASSERT_NE(note.find("470\u00A0\u03A9"), std::string::npos) << note;
    const std::string said = spoken.back();
    EXPECT_NE(said.find("4.7\u00A0kilo-ohma with third band Red"), std::string::npos) << said;
    EXPECT_NE(said.find("470\u00A0kilo-ohms with third band Yellow"), std::string::npos) << said;
    EXPECT_NE(said.find("470\u00A0ohms with third band Brown"), std::string::npos) << said;
}

TEST_F(WithUnitSymbols, oneOhmIsSaidInTheSingular)
{
    calculateOneOhm(*this);
    ASSERT_EQ(model.text(Text3), "1.000");
    EXPECT_EQ(resultPhrase(model, Text3), "Average value of resistance 1.000\u00A0ohm");
    EXPECT_EQ(resultPhrase(model, Text1), "Minimum value of resistance .950\u00A0ohma");
}

TEST_F(WithUnitSymbols, aWholeNumberPicksThePluralFormOfItsUnit)
{
    // Brown, Black, Red, Gold: 1 kOhm, whose note names 2 and 3 kOhm and
    // 100 ohms as what a misread colour would give.
    choose(Combo1, 2);
    choose(Combo2, 1);
    choose(Combo3, 3);
    choose(Combo4, 2);
    clickOption(Option2_0);
    press(Rescmd);
    ASSERT_EQ(model.text(Text3), "1.000");
    const std::string said = summaryLines(model).back();
    EXPECT_NE(said.find("2\u00A0kilo-ohmy with first band Red"), std::string::npos) << said;
    EXPECT_NE(said.find("3\u00A0kilo-ohmy with first band Orange"), std::string::npos) << said;
    EXPECT_NE(said.find("100\u00A0ohms with third band Brown"), std::string::npos) << said;
}

} // namespace
