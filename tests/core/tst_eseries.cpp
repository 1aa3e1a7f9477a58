/*
 * Checks the preferred-value series E6 to E192: their rows, whether a value belongs to one, which
 * rows lie beside it, and which series go with a tolerance. The first two tests pin seriesRows()
 * by count, order and formula. Later tests then take those rows as their reference and work out
 * from them what inSeries() and nearestValues() have to answer. Values made by the band arithmetic
 * are mixed in, so the functions have to recognise a row despite rounding error in the double.
 */
#include "bandtables.h"
#include "eseries.h"
#include "resistance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace tintora;

namespace {

TEST(ESeries, TablesAreTheStandardOnes)
{
    const struct {
        ESeries series;
        const char *name;
        std::size_t rows;
        int digits;
    } cases[] = {{ESeries::E6, "E6", 6, 2},    {ESeries::E12, "E12", 12, 2},
                 {ESeries::E24, "E24", 24, 2}, {ESeries::E48, "E48", 48, 3},
                 {ESeries::E96, "E96", 96, 3}, {ESeries::E192, "E192", 192, 3}};
    // The order of allSeries() is checked too, from the fewest rows to the most, by comparing it
    // with cases position by position.
    ASSERT_EQ(allSeries().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(allSeries()[i], c.series);
        EXPECT_EQ(seriesName(c.series), c.name);
        EXPECT_EQ(seriesDigits(c.series), c.digits);
        const auto rows = seriesRows(c.series);
        EXPECT_EQ(rows.size(), c.rows);
        // Sorted with no equal neighbours means strictly ascending, which the binary searches
        // further down rely on.
        EXPECT_TRUE(std::ranges::is_sorted(rows) && std::ranges::adjacent_find(rows) == rows.end());
        EXPECT_EQ(rows.front(), c.digits == 2 ? 10 : 100);
        EXPECT_LT(rows.back(), c.digits == 2 ? 100 : 1000);
        // Each series rises by a near-constant ratio, 10^(1/rows) within
        // the rounding of its digits.
        const double step = std::pow(10.0, 1.0 / static_cast<double>(c.rows));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // The limit of 5 % is wide because the two-digit rows stray from the formula: row 11
            // of E24, counted from 0, is 30 where the formula gives 28.7, a ratio of 1.044.
            const double ideal = rows.front() * std::pow(step, static_cast<double>(r));
            EXPECT_NEAR(rows[r] / ideal, 1.0, 0.05) << rows[r];
        }
    }
    // Rows where the two-digit series are not the three-digit ones rounded.
    const struct {
        double ohms;
        ESeries series;
        // The refused values are those a formula would suggest: rows 10 and 11 of E24 come to 26.1
        // and 28.7, but the series has 27 and 30, so 26 and 29 must be refused. Likewise 470 is a
        // row of E192 but not of E96, which has 475.
        bool in;
    } rows[] = {
        {27, ESeries::E24, true},   {26, ESeries::E24, false},   {274, ESeries::E48, true},
        {30, ESeries::E24, true},   {29, ESeries::E24, false},   {33, ESeries::E12, true},
        {32, ESeries::E24, false},  {36, ESeries::E24, true},    {39, ESeries::E12, true},
        {43, ESeries::E24, true},   {42, ESeries::E24, false},   {47, ESeries::E6, true},
        {46, ESeries::E24, false},  {82, ESeries::E12, true},    {83, ESeries::E24, false},
        {920, ESeries::E192, true}, {919, ESeries::E192, false}, {475, ESeries::E96, true},
        {470, ESeries::E192, true}, {470, ESeries::E96, false},  {22, ESeries::E6, true},
        {100, ESeries::E192, true}, {988, ESeries::E192, true},  {999, ESeries::E192, false},
    };
    for (const auto &r : rows)
        EXPECT_EQ(inSeries(r.ohms, r.series), r.in) << r.ohms << " " << seriesName(r.series);
}

// Row r of the three-digit series of N rows is 100 * 10^(r/N) rounded to a
// whole number, but where IEC 60063 itself departs from the formula: 920
// in E192, which the formula makes 919.
TEST(ESeries, ThreeDigitRowsFollowTheirDefiningFormula)
{
    // A row, counted from 0, whose value in the standard is not the one the formula gives.
    struct Exception {
        int row;
        int value;
    };
    const struct {
        ESeries series;
        int rows;
        std::vector<Exception> exceptions;
    } series[] = {
        {ESeries::E48, 48, {}}, {ESeries::E96, 96, {}}, {ESeries::E192, 192, {{185, 920}}}};
    // Row 1 of E48 is 100 * 10^(1/48) = 104.9, rounded to 105. The cast to double matters: in
    // whole numbers row / rows would be 0 for each row. Row 185 of E192 gives 919.48 and so 919,
    // which is why it is listed as an exception.
    const auto formula = [](int row, int rows) {
        return static_cast<int>(std::lround(100 * std::pow(10.0, row / static_cast<double>(rows))));
    };
    for (const auto &s : series) {
        SCOPED_TRACE(seriesName(s.series));
        const auto rows = seriesRows(s.series);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(s.rows));
        // An exception that equals the formula's result would hide nothing but mislead the reader,
        // so the list itself is checked.
        for (const Exception &e : s.exceptions)
            EXPECT_NE(e.value, formula(e.row, s.rows)) << "not an exception: " << e.value;
        for (int r = 0; r < s.rows; ++r) {
            // Looks the row up by its number; where no exception is listed, the formula decides.
            const auto exception = std::ranges::find(s.exceptions, r, &Exception::row);
            const int expected =
                exception != s.exceptions.end() ? exception->value : formula(r, s.rows);
            EXPECT_EQ(rows[static_cast<std::size_t>(r)], expected) << "row " << r;
        }
    }
}

// For every three digits with every multiplier in every unit, made by the
// band arithmetic: in a series exactly when the digits are one of its rows
// (for two-digit series: a row followed by a zero).
TEST(ESeries, MembershipAtEveryDecadeFollowsTheRows)
{
    // The count includes entry 0, which the loop below skips, so m runs over the remaining entries
    // of the multiplier list.
    const int multipliers = static_cast<int>(listTexts(BandKind::Multiplier).size());
    for (int n = 100; n <= 999; ++n) {
        for (int m = 1; m < multipliers; ++m) {
            const double multiplier = *lookup(BandKind::Multiplier, Palette::Standard, m)->value;
            for (Unit unit : {Unit::Ohms, Unit::KiloOhms, Unit::MegaOhms}) {
                // Splits n into its digits, so 475 becomes 4, 7 and 5, and divides by the unit as
                // the calculator does. The product carries whatever rounding error that arithmetic
                // leaves, and inSeries() has to cope with it.
                const double ohms =
                    metalNominal(n / 100, n / 10 % 10, n % 10, multiplier, unitDivisor(unit));
                for (ESeries s : allSeries()) {
                    const auto rows = seriesRows(s);
                    // A two-digit series can hold n only if its last digit is 0: 470 is in E24
                    // through its row 47, while 475 is not, although cutting it to two digits
                    // would also give 47.
                    const bool expected =
                        seriesDigits(s) == 3
                            ? std::ranges::binary_search(rows, n)
                            : n % 10 == 0 && std::ranges::binary_search(rows, n / 10);
                    // Stops at the first mismatch, since a systematic fault would otherwise print
                    // thousands of lines.
                    ASSERT_EQ(inSeries(ohms, s), expected)
                        << n << " x " << multiplier << " (" << ohms << ") " << seriesName(s);
                }
            }
        }
    }
}

TEST(ESeries, ValuesBetweenRowsAreInNoSeries)
{
    // Values close to a row must not be rounded onto it: 4705 and 1.0005 have a digit too many for
    // any row. Zero, negative, infinite and NaN input has to get a plain no.
    const double between[] = {carbonNominal(4, 7, 0.01, 1) + 0.001, // 0.471
                              4705,
                              metalNominal(4, 7, 1, 100, 1000), // 47.1 KOhm
                              metalNominal(9, 9, 9, 1e9, 1),    // 999 GOhm
                              1.0005,
                              0,
                              -4.7,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (double ohms : between) {
        for (ESeries s : allSeries())
            EXPECT_FALSE(inSeries(ohms, s)) << ohms << " " << seriesName(s);
        EXPECT_FALSE(narrowestSeries(ohms).has_value()) << ohms;
    }
}

TEST(ESeries, NeighboursOfEveryRowAreTheRowsBesideItAcrossDecades)
{
    for (ESeries s : allSeries()) {
        const auto rows = seriesRows(s);
        // Scales a row so that the first one becomes 1: 10 * 0.1 for two digits, 100 * 0.01 for
        // three.
        const double unit = seriesDigits(s) == 2 ? 0.1 : 0.01; // the first row reads 1
        for (int exponent : {-2, 0, 3, 6, 9}) {
            const double scale = std::pow(10.0, exponent);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const double row = rows[i] * unit * scale;
                // Below the first row comes the last row of the decade beneath: for E6 at 1 that
                // is 6.8 / 10 = 0.68.
                const double below =
                    i == 0 ? rows.back() * unit * scale / 10 : rows[i - 1] * unit * scale;
                // Above the last row comes the first row of the next decade: for E6 at 6.8 that is
                // 10.
                const double above = i + 1 == rows.size() ? rows.front() * unit * scale * 10
                                                          : rows[i + 1] * unit * scale;
                // A value that is itself a row is not its own neighbour; the rows on either side
                // are expected.
                const auto nearest = nearestValues(row, s);
                ASSERT_TRUE(nearest.has_value());
                // Allows a few rounding steps, because the expected value is itself a product of
                // inexact doubles. The next test checks for exact results.
                EXPECT_DOUBLE_EQ(nearest->below, below) << row << " " << seriesName(s);
                EXPECT_DOUBLE_EQ(nearest->above, above) << row << " " << seriesName(s);
                // Halfway to the next row, the row and the next are nearest.
                const double halfway = (row + above) / 2;
                // Between two rows the lower and the upper one are expected, including the gap
                // from the last row to the next decade.
                const auto around = nearestValues(halfway, s);
                EXPECT_DOUBLE_EQ(around->below, row) << halfway << " " << seriesName(s);
                EXPECT_DOUBLE_EQ(around->above, above) << halfway << " " << seriesName(s);
            }
        }
    }
}

TEST(ESeries, NearestValuesAreExactDecimals)
{
    const struct {
        const char *what;
        double ohms;
        // With several series the nearest row of any of them counts on each side. For 27100 the
        // row below is 27000 from E24 and the row above 27400 from E48. For 4705 in E12 the first
        // two digits are those of row 47, but since the value is not on that row, 4700 is the
        // neighbour below and not skipped.
        std::vector<ESeries> series;
        double below;
        double above;
    } cases[] = {
        {"4.5 KOhm in E24", 4500, {ESeries::E24}, 4300, 4700},
        {"from the band arithmetic", carbonNominal(4, 5, 0.1, 1), {ESeries::E24}, 4.3, 4.7},
        {"a row: the rows beside it", carbonNominal(4, 7, 0.01, 1), {ESeries::E12}, 0.39, 0.56},
        {"below the first row", 9.9, {ESeries::E6}, 6.8, 10},
        {"above the last row", 0.0095, {ESeries::E6}, 0.0068, 0.01},
        {"four digits cut off at a row", 4705, {ESeries::E12}, 4700, 5600},
        {"E48 and E24 together", 2100, {ESeries::E48, ESeries::E24}, 2050, 2150},
        {"the E24 row is nearer", 27100, {ESeries::E48, ESeries::E24}, 27000, 27400},
        {"the largest band value", 999e9, {ESeries::E192}, 988e9, 1e12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto nearest = nearestValues(c.ohms, c.series);
        ASSERT_TRUE(nearest.has_value());
        EXPECT_EQ(nearest->below, c.below); // the nearest doubles, not near them
        EXPECT_EQ(nearest->above, c.above);
    }
    // Zero, negative and infinite values have no place in a decade and so no neighbours.
    for (double ohms : {0.0, -1.0, std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(nearestValues(ohms, ESeries::E24).has_value()) << ohms;
    // Without a series there are no rows to choose from, so the result is empty even for an
    // ordinary value.
    EXPECT_FALSE(nearestValues(4700, std::span<const ESeries>{}).has_value());
}

TEST(ESeries, NarrowestSeriesHoldingAValue)
{
    const struct {
        double ohms;
        // The series with the fewest rows that holds the value: 47 is also in E12, E24 and E192,
        // but E6 is expected. The value 4710 needs the digits 471, which no series has.
        std::optional<ESeries> series;
    } cases[] = {
        {carbonNominal(4, 7, 1000, 1), ESeries::E6},
        {2.7, ESeries::E12},
        {carbonNominal(5, 1, 0.1, 1), ESeries::E24},
        {1.05, ESeries::E48},
        {metalNominal(1, 0, 2, 0.01, 1), ESeries::E96},
        {1.01e9, ESeries::E192},
        {4710, std::nullopt},
        {0, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(narrowestSeries(c.ohms), c.series) << c.ohms;
}

TEST(ESeries, ToleranceMakesItsSeriesStandardAndTightOnesAlsoE24)
{
    const struct {
        double tolerance;
        // The order matters: the tolerance's own series comes first, and E24 follows for 2 % and
        // tighter. The list is empty where no series belongs to the tolerance. Tolerances are
        // matched exactly, so 0.1 + 1e-16, a different double from 0.1, gets none.
        std::vector<ESeries> standard;
    } series[] = {
        {0.2, {ESeries::E6}},
        {0.1, {ESeries::E12}},
        {0.05, {ESeries::E24}},
        {0.02, {ESeries::E48, ESeries::E24}},
        {0.01, {ESeries::E96, ESeries::E24}},
        {0.005, {ESeries::E192, ESeries::E24}},
        {0.0025, {ESeries::E192, ESeries::E24}},
        {0.001, {ESeries::E192, ESeries::E24}},
        {0.0005, {ESeries::E192, ESeries::E24}},
        {0.0002, {ESeries::E192, ESeries::E24}},
        {0.0001, {ESeries::E192, ESeries::E24}},
        {0, {}},
        {0.5, {}},
        {0.03, {}},
        {0.1 + 1e-16, {}},
    };
    for (const auto &s : series) {
        const auto standard = standardSeries(s.tolerance);
        // Both sides are compared as vectors, so order and length are checked along with the
        // members.
        EXPECT_EQ(std::vector<ESeries>(standard.begin(), standard.end()), s.standard)
            << s.tolerance;
        // toleranceSeries() has to agree with the first entry of the list, and be empty when the
        // list is.
        EXPECT_EQ(toleranceSeries(s.tolerance),
                  s.standard.empty() ? std::nullopt : std::optional(s.standard.front()))
            << s.tolerance;
    }

    const struct {
        double ohms;
        double tolerance;
        // The first series of the tolerance's list that holds the value. At 1 %, 1000 is in both
        // E96 and E24 and gives E96, while 220 is not in E96 and falls to E24. At 20 % the list
        // has only E6, so 2700 is held by none, although E12 has it.
        std::optional<ESeries> holding;
    } cases[] = {
        {2150, 0.02, ESeries::E48},   {2200, 0.02, ESeries::E24}, // not in E48, sold in 2 % too
        {2210, 0.02, std::nullopt},                               // an E96 value
        {4700, 0.02, ESeries::E24},   {4700, 0.05, ESeries::E24},  {5100, 0.05, ESeries::E24},
        {5100, 0.1, std::nullopt},    {4700, 0.1, ESeries::E12},   {2700, 0.2, std::nullopt},
        {1500, 0.2, ESeries::E6},     {2150, 0.05, std::nullopt},  {4700, 0, std::nullopt},
        {1000, 0.01, ESeries::E96},   {220, 0.01, ESeries::E24},   {4750, 0.01, ESeries::E96},
        {4420, 0.01, ESeries::E96},   {1010, 0.01, std::nullopt},  {1010, 0.001, ESeries::E192},
        {4700, 0.001, ESeries::E192}, {2200, 0.001, ESeries::E24},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(standardSeriesHolding(c.ohms, c.tolerance), c.holding)
            << c.ohms << " at " << c.tolerance;
        // The yes-or-no question must have the same answer as whether a holding series was found.
        EXPECT_EQ(isStandardForTolerance(c.ohms, c.tolerance), c.holding.has_value());
    }
}

} // namespace
