/*
 * Checks the way from a resistance to its colour bands and back. A table pins chosen values and
 * the reason given when a type cannot show one; a second test walks through the digit and
 * multiplier combinations of both types and demands an exact round trip. Bands are handled as
 * indexes into the colour lists, and values are compared as decimal significand and exponent, so
 * no rounding margin is needed.
 */
#include "bandcode.h"
#include "decimalprinting.h"
#include "messagetesting.h"
#include "resistance.h"
#include "valuecolours.h"
#include "valuetext.h"

#include <gtest/gtest.h>

#include <string>

using namespace tintora;

namespace {

constexpr ResistorType kCarbon = ResistorType::CarbonFilm;
constexpr ResistorType kMetal = ResistorType::MetalFilm;
constexpr int kGold = 2; // the 5 % tolerance band's list index

// Writes the bands as one line for comparison and failure messages. Indexes that form no code give
// "(no code)", so a bad result shows up as a differing text.
std::string joined(ResistorType type, const std::vector<int> &indexes)
{
    const auto texts = bandTexts(type, indexes);
    if (!texts)
        return "(no code)";
    std::string line;
    for (std::string_view t : *texts)
        line += (line.empty() ? "" : ", ") + std::string(t);
    return line;
}

TEST(ValueColours, ColoursOfAValueOrWhyNot)
{
    // Carbon film has two digits and metal film three, so 4700 is 47 * 100 (Red) or 470 * 10
    // (Brown). With multipliers from 0.01 to 10^9 that sets the limits: 0.1 Ohms to 99 GOhm, and 1
    // Ohm to 999 GOhm. A reason advises switching type just where the other type can show the
    // value: 4750 fits metal film, but 0.475 lies below its range. Tolerance indexes 0 and 10 lie
    // outside the choices.
    const struct {
        ResistorType type;
        double ohms;
        int tolerance;
        const char *separator;
        std::string colours; // or the reason
    } cases[] = {
        {kCarbon, 4700, kGold, ".", "Yellow, Violet, Red, Gold"},
        {kMetal, 4700, kGold, ".", "Yellow, Violet, Black, Brown, Gold"},
        {kCarbon, 0.47, 1, ".", "Yellow, Violet, Silver, Red"},
        {kCarbon, 4.7, 3, ".", "Yellow, Violet, Gold, Silver"},
        {kMetal, 4.7, 4, ".", "Yellow, Violet, Black, Silver, No Color"},
        {kCarbon, carbonNominal(4, 7, 0.1, 1), kGold, ".", "Yellow, Violet, Gold, Gold"},
        {kCarbon, 10, kGold, ".", "Brown, Black, Black, Gold"},
        {kCarbon, 1, kGold, ".", "Brown, Black, Gold, Gold"},
        {kMetal, 1, kGold, ".", "Brown, Black, Black, Silver, Gold"},
        {kCarbon, 0.1, kGold, ".", "Brown, Black, Silver, Gold"},
        {kMetal, 4750, 1, ".", "Yellow, Violet, Green, Brown, Red"},
        {kMetal, 1e9, kGold, ".", "Brown, Black, Black, Violet, Gold"},
        {kCarbon, 99e9, kGold, ".", "White, White, White, Gold"},
        {kMetal, 999e9, kGold, ".", "White, White, White, White, Gold"},
        {kCarbon, 4750, kGold, ".",
         "4.75 KOhm needs three digits: switch to the metal film resistor"},
        {kCarbon, 4750, kGold, ",",
         "4,75 KOhm needs three digits: switch to the metal film resistor"},
        {kCarbon, 4753, kGold, ".",
         "4.753 KOhm needs four digits: the carbon film resistor shows two"},
        {kMetal, 4753, kGold, ".",
         "4.753 KOhm needs four digits: the metal film resistor shows three"},
        {kCarbon, 0.475, kGold, ".",
         "0.475 Ohms needs three digits: the carbon film resistor shows two"},
        {kMetal, 0.47, kGold, ".",
         "0.47 Ohms is below the smallest metal film value, 1 Ohm: switch to the carbon film "
         "resistor"},
        {kCarbon, 0.05, kGold, ".", "0.05 Ohms is below the smallest carbon film value, 0.1 Ohms"},
        {kCarbon, 0, kGold, ".", "0 Ohms is below the smallest carbon film value, 0.1 Ohms"},
        {kCarbon, 100e9, kGold, ".",
         "100000 MOhm is above the largest carbon film value, 99000 MOhm: switch to the metal "
         "film resistor"},
        {kMetal, 1e12, kGold, ".",
         "1000000 MOhm is above the largest metal film value, 999000 MOhm"},
        {kMetal, 4753e9, kGold, ".",
         "4753000 MOhm is above the largest metal film value, 999000 MOhm"},
        {kMetal, 1.2345678e6, kGold, ",",
         "1,2345678 MOhm needs eight digits: the metal film resistor shows three"},
        {kCarbon, 4700, 0, ".", "Choose a tolerance"},
        {kCarbon, 4700, 10, ".", "Choose a tolerance"},
        {kMetal, 4700, 5, ".", "Yellow, Violet, Black, Brown, Brown"},
        {kMetal, 4750, 9, ".", "Yellow, Violet, Green, Brown, Grey"},
        {kCarbon, -4700, kGold, ".", "A resistance is a number of ohms, zero or more"},
    };
    for (const auto &c : cases) {
        const ValueColours colours = valueColours(c.type, c.ohms, c.tolerance, c.separator);
        EXPECT_EQ(colours.shown() ? joined(c.type, colours.indexes) : colours.reason.english(),
                  c.colours)
            << c.ohms;
        // The two flags must differ: bands come without a reason, and a refusal must have one.
        EXPECT_NE(colours.shown(), !colours.reason.empty()) << c.ohms;
    }
}

// Every code either type can show: digits with no leading Black, any
// multiplier. Its value gives back its own bands, and those bands, decoded
// as the Resistance command decodes them, give back the value exactly: in
// ohms and in the unit the value reads from 1 to 999.
TEST(ValueColours, EveryValueATypeCanShowDecodesBackExactly)
{
    const int multipliers = static_cast<int>(listTexts(BandKind::Multiplier).size());
    for (ResistorType type : {kCarbon, kMetal}) {
        const int digits = digitBandCount(type);
        // The smallest number without a leading zero: the loop runs from 10 to 99 for two digits,
        // from 100 to 999 for three.
        const int first = digits == 2 ? 10 : 100;
        for (int n = first; n < first * 10; ++n) {
            // Index 0 is skipped, since the entries that stand for a multiplier start at 1.
            for (int m = 1; m < multipliers; ++m) {
                std::vector<int> code;
                // Takes the digits from the left and adds 1, because the list index of a digit is
                // one above it: 475 gives 5, 8, 6. The cast keeps the division in whole numbers,
                // which % needs.
                for (int d = digits - 1; d >= 0; --d)
                    code.push_back(n / static_cast<int>(powerOfTen(d)) % 10 + 1);
                code.push_back(m);
                code.push_back(kGold);
                const DecimalValue value = *codeValue(type, code);
                const double ohms = toDouble(value);

                const ValueColours colours = valueColours(type, ohms, kGold, ".");
                // Must stop the test on failure: the lines below dereference results decoded from
                // these indexes.
                ASSERT_EQ(colours.indexes, code) << joined(type, code) << ": " << colours.reason;
                ASSERT_EQ(decimalValue(*codeNominal(type, colours.indexes, 1)), value)
                    << joined(type, code);
                const double divisor = unitDivisor(naturalUnit(ohms));
                const double inUnit = *codeNominal(type, colours.indexes, divisor);
                // Divides by moving the exponent, which is exact as long as the divisor is a power
                // of ten. For 4700 held as 47 with exponent 2, the divisor 1000 has exponent 3,
                // leaving 47 with exponent -1, or 4.7.
                const DecimalValue shifted{value.significand,
                                           value.exponent - decimalValue(divisor)->exponent};
                ASSERT_EQ(decimalValue(inUnit), shifted) << joined(type, code);
                // The printed text must agree too, not just the number behind it.
                ASSERT_EQ(resultText(inUnit, "."), resultText(toDouble(shifted), "."));
            }
        }
    }
}

} // namespace
