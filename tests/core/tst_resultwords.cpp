/*
 * Checks the wording of results, built from a value with its tolerance, from colour bands, and
 * from a resistance to be coloured. Whole lists of lines are compared, so an added, missing or
 * reordered line fails. The decimal separator is passed in with the input, which lets one run
 * cover both point and comma.
 */
#include "colourcode.h"
#include "messagetesting.h"
#include "resultwords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tintora;

namespace {

using C = Colour;

TEST(ResultWords, WordsOfAResultInItsUnit)
{
    // The nominal is already counted in its unit: 4.7 with KiloOhms, not 4700. The tolerance is a
    // fraction: 0.05 prints as 5 % and spans 4.7 * 0.95 = 4.465 to 4.7 * 1.05 = 4.935.
    const struct {
        double nominal;
        double tolerance;
        Unit unit;
        const char *separator;
        std::vector<std::string> lines;
        const char *unitLabel;
    } cases[] = {
        {4.7,
         0.05,
         Unit::KiloOhms,
         ".",
         {"Average value: 4.700 KOhm", "Tolerance: 5 %", "Range: 4.465 to 4.935 KOhm"},
         "KOhm"},
        {1000,
         0.005,
         Unit::None,
         ",",
         {"Average value: 1000,000 Ohm", "Tolerance: 0,5 %", "Range: 995,000 to 1005,000 Ohm"},
         "Ohm"},
        // A tolerance never chosen: no per-cent line, the range is the value.
        {220,
         0,
         Unit::Ohms,
         ".",
         {"Average value: 220.000 Ohms", "Range: 220.000 to 220.000 Ohms"},
         "Ohms"},
    };
    for (const auto &c : cases) {
        const ResultWords words = resultWords(c.nominal, c.tolerance, c.unit, c.separator);
        EXPECT_EQ(reportLines(words), c.lines) << c.nominal;
        EXPECT_EQ(words.unit, c.unitLabel);
    }
}

TEST(ResultWords, ReportsOfACodeAndOfAValue)
{
    // Red, Red, Black and Red read 220 * 100 = 22 KOhm; from the other end the bands read 212 * 1.
    // A misreading changes one band: Brown in second place gives 210 * 100 = 21 KOhm.
    EXPECT_EQ(
        codeReport(std::vector<Colour>{C::Red, C::Red, C::Black, C::Red, C::Brown, C::Red}, "."),
        (std::vector<std::string>{
            "Average value: 22.000 KOhm", "Tolerance: 1 %", "Range: 21.780 to 22.220 KOhm",
            "Temperature coefficient: 50 ppm/K", "Standard value (E24).",
            "From the other end: 212 Ohms \xC2\xB1 2 %, 50 ppm/K, not a standard value: the "
            "reading above is likelier.",
            "Misread colour? Also standard are 21 KOhm with second band Brown, 12 KOhm with first "
            "band Brown and 2.2 KOhm with fourth band Brown."}));
    // Gold stands for no digit, so as a first band it leaves the report without lines.
    EXPECT_TRUE(codeReport(std::vector<Colour>{C::Gold, C::Red, C::Red}, ".").empty());
    // Four bands hold two digits, so 4750 gets a reason there; five hold 475 * 10.
    EXPECT_EQ(valueReport(4750, C::Brown, "."),
              (std::vector<std::string>{"4 bands: 4.75 KOhm needs three digits",
                                        "5 bands: Yellow, Violet, Green, Brown, Brown"}));
}

TEST(ResultWords, TolerancesAreReadAsTheyAreWritten)
{
    EXPECT_EQ(tolerancePercents("."),
              (std::vector<std::string>{"20", "10", "5", "2", "1", "0.5", "0.25", "0.1", "0.05",
                                        "0.02", "0.01"}));
    // Matching goes by spelling, not by number: outer spaces are dropped, yet "1.0" finds no
    // colour although "1" does. A point is accepted under a comma separator, but a comma under a
    // point is not.
    const struct {
        const char *text;
        const char *separator;
        std::optional<Colour> colour;
    } cases[] = {
        {"5", ".", C::Gold},        {" 1 ", ".", C::Brown},      {"0.5", ",", C::Green},
        {"0,5", ",", C::Green},     {"0,25", ".", std::nullopt}, {"20", ".", C::NoColour},
        {"0.01", ".", C::Grey},     {"0.05", ".", C::Orange},    {"3", ".", std::nullopt},
        {"5 %", ".", std::nullopt}, {"", ".", std::nullopt},     {"1.0", ".", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toleranceColourOf(c.text, c.separator), c.colour) << c.text;
}

} // namespace
