/*
 * Checks the hint that one misread band colour may hide another standard resistor value. The first
 * test fixes the finished sentence from misreadingLine for chosen codes. The second runs
 * standardMisreadings over all four-band combinations of the colour table and rebuilds each result
 * with readCode, the look-alike table and the E series check. So the wording is tested by example
 * and the search behind it by its rules.
 */
#include "messagetesting.h"
#include "misreading.h"

#include "eseries.h"
#include "lookalikes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace tintora;

namespace {

using enum Colour;

// Distance is the ratio between the values. From 1 KOhm the swaps to 2 KOhm, 3 KOhm and 100 Ohms
// are factors of 2, 3 and 10 away, so they come in that order. None of the lines names more than
// three: 10 KOhm with third band Orange is also a factor of 10 from 1 KOhm 5 % and goes unnamed. A
// code that cannot be read gives an empty line, while a readable one without a match gets its own
// sentence.
TEST(MisreadingLine, NamesTheStandardValuesOfALookAlikeNearestFirst)
{
    const struct {
        const char *what;
        std::vector<Colour> bands;
        const char *separator;
        const char *line;
    } cases[] = {
        {"1 KOhm 5 %: first and third band",
         {Brown, Black, Red, Gold},
         ".",
         "Misread colour? Also standard are 2 KOhm with first band Red, 3 KOhm with first band "
         "Orange and 100 Ohms with third band Brown."},
        {"1 KOhm 1 % metal film",
         {Brown, Black, Black, Brown, Brown},
         ".",
         "Misread colour? Also standard are 2 KOhm with first band Red, 3 KOhm with first band "
         "Orange and 10 KOhm with fourth band Red."},
        {"the same with a temperature coefficient, which is never swapped",
         {Brown, Black, Black, Brown, Brown, Red},
         ".",
         "Misread colour? Also standard are 2 KOhm with first band Red, 3 KOhm with first band "
         "Orange and 10 KOhm with fourth band Red."},
        {"220 Ohms 1 %: digits and the tolerance",
         {Red, Red, Black, Black, Brown},
         ".",
         "Misread colour? Also standard are 210 Ohms with second band Brown, 120 Ohms with first "
         "band Brown and 220 Ohms \xC2\xB1 2 % with fifth band Red."},
        {"4.7 KOhm 5 %, decimal comma: only the multiplier",
         {Yellow, Violet, Red, Gold},
         ",",
         "Misread colour? Also standard are 470 Ohms with third band Brown, 47 KOhm with third "
         "band Orange and 4,7 MOhm with third band Green."},
        {"75 Ohms 5 %: only the tolerance, once for its series",
         {Violet, Green, Black, Gold},
         ".",
         "Misread colour? Also standard is 75 Ohms \xC2\xB1 0.5 % with fourth band Green."},
        {"68 Ohms, three bands: none",
         {Blue, Grey, Black},
         ".",
         "Misread colour? No similar colour gives a standard value."},
        {"a zero-ohm link",
         {Black, Black, Black},
         ".",
         "Misread colour? No similar colour gives a standard value."},
        {"no code: Gold is no digit", {Gold, Black, Red, Gold}, ".", ""},
        {"no code: two bands", {Brown, Black}, ".", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(misreadingLine(c.bands, c.separator), c.line) << c.what;
}

// The look-alike table is keyed by colour names, so both enum values go through meaning() first.
bool isLookAlike(Colour colour, Colour other)
{
    const auto alikes = lookAlikes(meaning(colour).name);
    return std::any_of(alikes.begin(), alikes.end(),
                       [&](const LookAlike &a) { return a.colour == meaning(other).name; });
}

// Over every code of four bands: each misreading swaps one band for a
// look-alike that has a meaning there, reads a standard value, and the
// values come nearest first before the tolerances.
TEST(StandardMisreadings, SwapOneBandForALookAlikeAndReadAStandardValue)
{
    const auto table = colourTable();
    std::size_t codes = 0;
    std::size_t withMisreadings = 0;
    std::vector<Colour> bands(4);
    for (const auto &a : table)
        for (const auto &b : table)
            for (const auto &m : table)
                for (const auto &t : table) {
                    // Takes in meaningless combinations too, such as Gold as a first digit; these
                    // must give no misreadings and are then skipped.
                    bands = {a.colour, b.colour, m.colour, t.colour};
                    const auto reading = readCode(bands);
                    const auto misreadings = standardMisreadings(bands);
                    if (!reading) {
                        EXPECT_TRUE(misreadings.empty());
                        continue;
                    }
                    ++codes;
                    withMisreadings += misreadings.empty() ? 0 : 1;
                    // These two carry the order from one misreading to the next, so they start
                    // afresh for each code. A distance of 0 lets the first value through.
                    bool tolerancesBegun = false;
                    double lastDistance = 0;
                    for (const Misreading &mis : misreadings) {
                        std::vector<Colour> swapped = bands;
                        // Fatal, because mis.band indexes bands and swapped right after.
                        ASSERT_LT(mis.band, bands.size());
                        EXPECT_TRUE(isLookAlike(bands[mis.band], mis.colour));
                        EXPECT_NE(mis.colour, bands[mis.band]);
                        swapped[mis.band] = mis.colour;
                        // A swap must not bring in a leading Black, which would turn a two-digit
                        // value into a one-digit one; a code that already starts with Black may
                        // keep it.
                        EXPECT_TRUE(swapped[0] != Black || bands[0] == Black);
                        const auto misread = readCode(swapped);
                        ASSERT_TRUE(misread);
                        EXPECT_EQ(misread->ohms, mis.reading.ohms);
                        // Judged by the tolerance of the misreading, not of the original code:
                        // swapping the last band changes which series applies.
                        EXPECT_TRUE(isStandardForTolerance(toDouble(mis.reading.ohms),
                                                           mis.reading.tolerance));
                        const bool isTolerance = mis.band == 3;
                        EXPECT_TRUE(!tolerancesBegun || isTolerance);
                        // Once a tolerance swap has appeared, the check above fails for any later
                        // swap of a digit or multiplier.
                        tolerancesBegun = isTolerance;
                        if (!isTolerance) {
                            // The logarithm makes up and down count alike: 470 Ohms and 47 KOhm
                            // are both ln 10, about 2.3, from 4.7 KOhm.
                            const double d = std::abs(
                                std::log(toDouble(mis.reading.ohms) / toDouble(reading->ohms)));
                            // Such ties can differ in the last bits after division and log, so the
                            // order is checked with a little slack.
                            EXPECT_GE(d + 1e-12, lastDistance);
                            lastDistance = d;
                        }
                    }
                }
    // The property is not empty: most codes read, many have a misreading.
    EXPECT_GT(codes, 1000u);
    EXPECT_GT(withMisreadings, codes / 4);
}

} // namespace
