/*
 * Checks the reading of typed resistances: one table of accepted spellings with their value in
 * ohms, one of refused texts with the exact reason shown to the user. A reading holds either a
 * value and an empty reason, or no value and a reason. The caller's decimal separator decides how
 * a point or comma is taken and also appears in the advice.
 */
#include "messagetesting.h"
#include "valuereader.h"

#include <gtest/gtest.h>

using namespace tintora;

namespace {

TEST(ValueReader, ReadsTheFormsEngineersWrite)
{
    // A unit letter may stand in the separator's place, whatever the separator is: 4k7 is 4.7 *
    // 1000, R47 is 0.47 and k47 is 0.47 * 1000 = 470. Literals are split after some \x escapes
    // because an escape takes in the hexadecimal digits that follow it, such as the 7 after \xAB.
    const struct {
        const char *text;
        const char *separator;
        double ohms;
    } cases[] = {
        {"4k7", ".", 4700},
        {"4.7k", ".", 4700},
        {"4K7", ".", 4700},
        {"4700", ".", 4700},
        {"4,7k", ",", 4700},
        {"4,7K", ",", 4700},
        {"470R", ".", 470},
        {"4R7", ",", 4.7},
        {"R47", ".", 0.47},
        {"r47", ",", 0.47},
        {"0.47", ".", 0.47},
        {"0,47", ",", 0.47},
        {".47", ".", 0.47},
        {"47.", ".", 47},
        {"k47", ".", 470},
        {"1M", ".", 1e6},
        {"2M2", ".", 2.2e6},
        {"2,2M", ",", 2.2e6},
        {"1G", ".", 1e9},
        {"1g5", ".", 1.5e9},
        {"0", ".", 0},
        {"0004k7", ".", 4700},
        {"4.7 k", ".", 4700},
        {"4.7k\xCE\xA9", ".", 4700},      // Greek capital omega
        {"4,7 k\xE2\x84\xA6", ",", 4700}, // the ohm sign
        {"4.7 k\xCE\xA9", ".", 4700},
        {"470 \xCE\xA9", ".", 470},
        {"470ohm", ".", 470},
        {"470 ohms", ".", 470},
        {"4k7 Ohm", ".", 4700},
        {"1 MOhms", ".", 1e6},
        {"2M2 OHMS", ".", 2.2e6},
        {"  4k7\t", ".", 4700},
        {"\xC2\xA0"
         "4,7\xE2\x80\xAF"
         "k\xCE\xA9",
         ",", 4700}, // no-break spaces
        {"4\xD9\xAB"
         "7k",
         "\xD9\xAB", 4700}, // the Arabic decimal separator
        {"1500000000000", ".", 1.5e12},
        {"0.000000000001", ".", 1e-12},
    };
    for (const auto &c : cases) {
        const ValueReading reading = readValue(c.text, c.separator);
        // Ends the test if there is no value, as the next check dereferences it.
        ASSERT_TRUE(reading.ohms.has_value()) << c.text << ": " << reading.reason;
        // The double nearest to the decimal written, not merely close.
        EXPECT_EQ(*reading.ohms, c.ohms) << c.text;
        EXPECT_EQ(reading.reason, "") << c.text;
    }
}

TEST(ValueReader, RefusesWithAReason)
{
    const std::string notANumber = "Not a number: write it as 4k7, 4.7k or 470R";
    // Some texts break several rules, and the rows fix which reason wins: "1.000,5" is reported
    // for its two separators, not for the point. "1,000" under a point is refused instead of being
    // read as a thousand, and " -0" counts as negative although its value is zero. The 400-digit
    // texts lie outside the range of a double, one too large and one too close to zero, and must
    // not turn into infinity or 0.
    const struct {
        std::string text;
        const char *separator;
        std::string reason;
    } cases[] = {
        {"", ".", "Type a value, such as 4k7"},
        {"  \t", ".", "Type a value, such as 4k7"},
        {"-4k7", ".", "A resistance is never negative"},
        {" -0", ".", "A resistance is never negative"},
        {"\xE2\x88\x92"
         "47",
         ".", "A resistance is never negative"}, // the minus sign
        {"abc", ".", notANumber},
        {"k", ".", notANumber},
        {"R", ".", notANumber},
        {".", ".", notANumber},
        {"ohm", ".", notANumber},
        {"4 7", ".", notANumber},
        {"4 k7", ".", notANumber},
        {"4x7", ".", notANumber},
        {"1e3", ".", notANumber},
        {"+47", ".", notANumber},
        {"4k7 ohmsohms", ".", notANumber},
        {"abc", ",", "Not a number: write it as 4k7, 4,7k or 470R"},
        {"4.7.1", ".", "Two separators: write one, as in 4k7 or 4.7k"},
        {"4.7k7", ".", "Two separators: write one, as in 4k7 or 4.7k"},
        {"4k.7", ".", "Two separators: write one, as in 4k7 or 4.7k"},
        {"4,7,1", ",", "Two separators: write one, as in 4k7 or 4,7k"},
        {"1.000,5", ",", "Two separators: write one, as in 4k7 or 4,7k"},
        {"4kk", ".", "Two letters: write one, as in 4k7 or 2M2"},
        {"4k7M", ".", "Two letters: write one, as in 4k7 or 2M2"},
        {"R4k", ".", "Two letters: write one, as in 4k7 or 2M2"},
        {"2m2", ".", "Write M for mega-ohms: m would be milli"},
        {"4,7k", ".", "Use \xE2\x80\x9C.\xE2\x80\x9D as the decimal separator, as in 4.7k"},
        {"1,000", ".", "Use \xE2\x80\x9C.\xE2\x80\x9D as the decimal separator, as in 4.7k"},
        {"4.7k", ",", "Use \xE2\x80\x9C,\xE2\x80\x9D as the decimal separator, as in 4,7k"},
        {std::string(400, '9'), ".", "Too many digits"},
        {"0." + std::string(400, '0') + "1", ".", "Too many digits"},
    };
    for (const auto &c : cases) {
        const ValueReading reading = readValue(c.text, c.separator);
        // A refusal must leave the value unset, so that 0 remains a valid reading of "0".
        EXPECT_FALSE(reading.ohms.has_value()) << c.text;
        EXPECT_EQ(reading.reason, c.reason) << c.text;
    }
}

} // namespace
