/*
 * Checks the arithmetic from colour bands to printed text, one stage after another: band digits
 * and a multiplier give a nominal value, a tolerance widens it to a range, and resultText turns
 * each double into text with three decimals. Most tests compare fixed tables with literal answers.
 * The last one instead sweeps the band lists of bandtables.h through the same functions and reads
 * every text back as a number. The tests share no state, so they can run in any order.
 */
#include "bandtables.h"
#include "resistance.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

using namespace tintora;

namespace {

struct WorkedCase {
    const char *name;
    double nominal; // as the nominal function computes it
    double tolerance;
    double expectNominal;
    const char *nominalText;
    const char *maximumText;
    const char *minimumText;
    const char *percent; // nullptr: no tolerance text
};

TEST(Resistance, WorkedExamples)
{
    // The nominal comes from the function under test and the remaining columns are written by
    // hand. Yellow, violet, gold, gold is 47 * 0.1 = 4.7; 5 % of that is 0.235, hence 4.935 and
    // 4.465. A tolerance of 0 leaves both ends of the range on the nominal value and has no
    // per-cent text.
    const WorkedCase cases[] = {
        {"brown black brown gold, ohms", carbonNominal(1, 0, 10, 1), 0.05, 100, "100.000",
         "105.000", "95.000", "5"},
        {"brown black brown gold, kilo-ohms", carbonNominal(1, 0, 10, 1000), 0.05, 0.1, ".100",
         ".105", ".095", "5"},
        {"yellow violet gold gold, ohms", carbonNominal(4, 7, 0.1, 1), 0.05, 4.7, "4.700", "4.935",
         "4.465", "5"},
        {"brown black red gold, kilo-ohms", carbonNominal(1, 0, 100, 1000), 0.05, 1, "1.000",
         "1.050", ".950", "5"},
        {"no tolerance ever chosen", carbonNominal(2, 2, 1000, 1), 0, 22000, "22000.000",
         "22000.000", "22000.000", nullptr},
        {"metal brown black black black red", metalNominal(1, 0, 0, 1, 1), 0.02, 100, "100.000",
         "102.000", "98.000", "2"},
        {"metal red violet black silver gold", metalNominal(2, 7, 0, 0.01, 1), 0.05, 2.7, "2.700",
         "2.835", "2.565", "5"},
        {"metal white white white, white, mega-ohms", metalNominal(9, 9, 9, 1e9, 1e6), 0.2, 999000,
         "999000.000", "1198800.000", "799200.000", "20"},
    };
    for (const WorkedCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Allows a few units in the last place, because multiplying by 0.1 or 0.01 need not land
        // on the double nearest to the decimal literal.
        EXPECT_DOUBLE_EQ(c.nominal, c.expectNominal);
        const Range range = toleranceRange(c.nominal, c.tolerance);
        EXPECT_EQ(resultText(c.nominal, "."), c.nominalText);
        EXPECT_EQ(resultText(range.maximum, "."), c.maximumText);
        EXPECT_EQ(resultText(range.minimum, "."), c.minimumText);
        const auto percent = toleranceText(c.tolerance);
        // Compared separately, since the guarded comparison below is skipped when either side is
        // missing and would hide a mismatch.
        EXPECT_EQ(percent.has_value(), c.percent != nullptr);
        if (percent && c.percent) {
            EXPECT_EQ(*percent, c.percent);
        }
    }
}

TEST(Resistance, NominalFollowsTheGivenOrderOfOperations)
{
    EXPECT_EQ(carbonNominal(1, 0, 10, 1), 100.0);
    // The expected value repeats the same operations instead of saying 4.7: EXPECT_EQ is exact,
    // and another order or a literal could differ in the last bit.
    EXPECT_EQ(carbonNominal(4, 7, 0.1, 1), (47.0 * 0.1) / 1.0);
    // The second band times ten comes first, then the first band's hundreds.
    EXPECT_EQ(metalNominal(6, 2, 5, 0.1, 1000), ((20.0 + 600.0) + 5.0) * 0.1 / 1000.0);
    // 999e9 is a whole number far below 2^53, so a double holds the largest metal film value
    // exactly.
    EXPECT_EQ(metalNominal(9, 9, 9, 1e9, 1), 999e9);
}

TEST(Resistance, UnitDivisors)
{
    EXPECT_EQ(unitDivisor(Unit::Ohms), 1.0);
    EXPECT_EQ(unitDivisor(Unit::KiloOhms), 1000.0);
    EXPECT_EQ(unitDivisor(Unit::MegaOhms), 1000000.0);
    // With no unit chosen the value stays in ohms, so the divisor must be 1; a 0 here would turn
    // every result into infinity or NaN.
    EXPECT_EQ(unitDivisor(Unit::None), 1.0);
}

TEST(Resistance, ToleranceTextOnlyForTheFractionsOfTheColourCode)
{
    // Only the exact doubles of the colour code have a text. The last row adds 1e-16 to 0.1, about
    // seven steps between neighbouring doubles at that size, and must find nothing; a comparison
    // with a margin would wrongly answer "10".
    const struct {
        double tolerance;
        const char *separator;
        std::optional<std::string> text;
    } cases[] = {
        {0.02, ".", "2"},         {0.05, ".", "5"},
        {0.1, ".", "10"},         {0.2, ".", "20"},
        {0.01, ".", "1"},         {0.005, ".", "0.5"},
        {0.0025, ".", "0.25"},    {0.001, ".", "0.1"},
        {0.0005, ".", "0.05"},    {0.0002, ".", "0.02"},
        {0.0001, ".", "0.01"},    {0.005, ",", "0,5"},
        {0, ".", std::nullopt},   {0.03, ".", std::nullopt},
        {0.5, ".", std::nullopt}, {0.1 + 1e-17 * 10, ".", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toleranceText(c.tolerance, c.separator), c.text) << c.tolerance;
}

TEST(ResultText, Pattern)
{
    // There are always three decimals, and an integral part of zero is left out, so 0.47 is ".470"
    // and zero itself ".000". Rounding goes by the exact value of the double and not by the
    // decimal literal: 0.1235 and 0.0005 both look like halves, yet one goes down and the other
    // up.
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {100, "100.000"},
        {4.935, "4.935"},
        {0.47, ".470"},
        {0, ".000"},
        {0.0004, ".000"},
        {999e9, "999000000000.000"},
        {1198.8e9, "1198800000000.000"},
        {0.1235, ".123"},   // the double lies just below the half
        {0.9995, "1.000"},  // just above, carried into the integral part
        {0.0005, ".001"},   // the double lies just above the half
        {1.0005, "1.000"},  // just below, though value * 1000 rounds to a tie
        {0.99951, "1.000"}, // a carry into the integral part
        {123.4564, "123.456"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(resultText(c.value, "."), c.text) << c.value;
}

TEST(ResultText, ExactHalvesRoundAwayFromZero)
{
    // Blue, Red, Green on a gold multiplier in kilo-ohms: exactly 1/16.
    const double value = metalNominal(6, 2, 5, 0.1, 1000);
    // Guards the premise: 625 * 0.1 / 1000 must come out as exactly 1/16, or the next line would
    // no longer test a tie.
    ASSERT_EQ(value, 0.0625);
    EXPECT_EQ(resultText(value, "."), ".063");
    // These are sums of powers of two, so the half is exact. 0.3125 is 312.5 thousandths and
    // becomes 313; rounding halves to even would give ".312" here and "2.062" on the next line.
    EXPECT_EQ(resultText(0.3125, "."), ".313");
    EXPECT_EQ(resultText(2.0625, "."), "2.063");
    EXPECT_EQ(resultText(0.1875, "."), ".188");
}

TEST(ResultText, AnyDoubleHasAPlainAnswer)
{
    // The exact value of the double nearest to 1e300, all 301 digits.
    const std::string e300 =
        "1000000000000000052504760255204420248704468581108159154915854115511802"
        "4579889081957863713750804478640437044438328838781769425232353604305756"
        "4479218478670698284838720092657580373783023379478809005936895323497079"
        "9945081119038967640880074652742780142494579258788820056842838115669472"
        "196386865459400540160";
    // Covers sizes that a 64-bit integer of thousandths could not hold. In the first row doubles
    // are four apart, so 18446744073709551.616 is stored as 18446744073709552 and no fraction is
    // left to print. A minus sign appears only if a digit other than zero survives the rounding,
    // and infinities and NaN are words without a separator.
    const struct {
        const char *what;
        double value;
        std::string text;
    } cases[] = {
        {"2^64 / 1000, the old limit", 18446744073709551616.0 / 1000, "18446744073709552.000"},
        {"1e17", 1e17, "100000000000000000.000"},
        {"2^65", std::ldexp(1.0, 65), "36893488147419103232.000"},
        {"1e300", 1e300, e300 + ".000"},
        {"the smallest subnormal", std::numeric_limits<double>::denorm_min(), ".000"},
        {"the smallest normal", std::numeric_limits<double>::min(), ".000"},
        {"minus one", -1, "-1.000"},
        {"a negative half, away from zero", -0.0005, "-.001"},
        {"a negative that rounds to zero", -0.0004, ".000"},
        {"negative zero", -0.0, ".000"},
        {"infinity", std::numeric_limits<double>::infinity(), "Infinity"},
        {"minus infinity", -std::numeric_limits<double>::infinity(), "-Infinity"},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(resultText(c.value, "."), c.text) << c.what;

    const std::string largest = resultText(std::numeric_limits<double>::max(), ",");
    // The largest double has 309 integral digits; the separator and three decimals add four
    // characters.
    EXPECT_EQ(largest.size(), 309U + 4U);
    EXPECT_TRUE(largest.starts_with("17976931348623157")) << largest;
    EXPECT_TRUE(largest.ends_with(",000")) << largest;
}

TEST(ResultText, UsesTheGivenSeparator)
{
    EXPECT_EQ(resultText(4.7, ","), "4,700");
    EXPECT_EQ(resultText(0.47, ","), ",470");
    // The separator may be longer than one byte. The literal is split because a hex escape takes
    // in every hex digit after it, and "500" would become part of it.
    EXPECT_EQ(resultText(1.5, "\xD9\xAB"), "1\xD9\xAB"
                                           "500"); // Arabic decimal separator
}

// Reads a text made with "." back into a number and checks its form.
void expectWellFormed(const std::string &text, double value)
{
    const auto dot = text.find('.');
    // Must be fatal, as the next line calculates with the position found. It leaves only this
    // helper, so the calling test carries on with its next value.
    ASSERT_NE(dot, std::string::npos) << text;
    EXPECT_EQ(text.size() - dot - 1, 3U) << text;
    // A value below 1 starts with the separator, so a leading zero is wrong at any size.
    EXPECT_NE(text.front(), '0') << text;
    EXPECT_EQ(text.find_first_not_of("0123456789."), std::string::npos) << text;
    const std::string padded = "0" + text;
    double back = 0;
    const auto [end, error] = std::from_chars(padded.data(), padded.data() + padded.size(), back);
    ASSERT_EQ(error, std::errc()) << text;
    // from_chars stops quietly at the first character it cannot read, so success alone does not
    // prove that the whole text was a number.
    ASSERT_EQ(end, padded.data() + padded.size()) << text;
    // Half of the last decimal is the most that rounding may move the value. The relative part
    // covers the limits of the doubles themselves: near 1.2e12 they are about 0.0002 apart, and it
    // allows 0.0012 there.
    EXPECT_LE(std::fabs(back - value), 0.0005 + std::fabs(value) * 1e-15) << text;
}

TEST(ResultText, EveryBandCombinationReadsBackInEveryUnit)
{
    // Taking the bounds from the lists brings a newly added colour into the sweep by itself. Both
    // loops start at 1, since the first entry of a list stands for no choice.
    const auto multipliers = listTexts(BandKind::Multiplier).size();
    const auto tolerances = listTexts(BandKind::Tolerance).size();
    auto check = [&](double nominal) {
        for (std::size_t t = 1; t < tolerances; ++t) {
            // The result of lookup is dereferenced unchecked, so every index from 1 to the end of
            // the list must have an entry with a value.
            const double tolerance =
                *lookup(BandKind::Tolerance, Palette::Standard, static_cast<int>(t))->value;
            const Range range = toleranceRange(nominal, tolerance);
            expectWellFormed(resultText(range.maximum, "."), range.maximum);
            expectWellFormed(resultText(range.minimum, "."), range.minimum);
        }
        expectWellFormed(resultText(nominal, "."), nominal);
    };
    for (Unit unit : {Unit::Ohms, Unit::KiloOhms, Unit::MegaOhms}) {
        const double u = unitDivisor(unit);
        for (std::size_t m = 1; m < multipliers; ++m) {
            const double multiplier =
                *lookup(BandKind::Multiplier, Palette::Standard, static_cast<int>(m))->value;
            // Digits start at 0, so codes worth nothing are swept too and must read back from
            // ".000". Each multiplier and unit gives 100 carbon film and 1000 metal film values.
            for (int d1 = 0; d1 <= 9; ++d1) {
                for (int d2 = 0; d2 <= 9; ++d2) {
                    check(carbonNominal(d1, d2, multiplier, u));
                    for (int d3 = 0; d3 <= 9; ++d3)
                        check(metalNominal(d1, d2, d3, multiplier, u));
                }
            }
        }
    }
}

} // namespace
