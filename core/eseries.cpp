/*
 * Answers which IEC 60063 series hold a resistance, which series go with a tolerance, and which
 * series values lie next to a resistance. Ohms first become a decimal through positive, then
 * placeOf scales its digits to the two or three digits of the series, and the sorted rows are
 * searched by integer comparison. The tolerance queries read kTolerances and reuse inSeries for
 * each series listed there. The tables are constants and must stay ascending, since the searches
 * are binary, and the spans handed out point straight into them.
 */
#include "eseries.h"

#include "decimalvalue.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tintora {
namespace {

// The tables of IEC 60063. The two-digit series are not the three-digit
// ones rounded: 27, 30, 33, 36, 39, 43, 47 and 82 are rows of E24 where
// E192 has 274, 301, 332, 365, 392, 432, 475 and 825.
constexpr std::array<int, 6> kE6{
    10, 15, 22, 33, 47, 68,
};
constexpr std::array<int, 12> kE12{
    10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82,
};
constexpr std::array<int, 24> kE24{
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91,
};
constexpr std::array<int, 48> kE48{
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953,
};
constexpr std::array<int, 96> kE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
};
constexpr std::array<int, 192> kE192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};

// Checks at compile time that the narrow table is rows 0, 2, 4 and so on of the wide one, and that
// the wide one is exactly twice as long. A mistyped row in one of the tables breaks the build.
template <std::size_t N, std::size_t M>
constexpr bool everyOtherRow(const std::array<int, N> &narrow, const std::array<int, M> &wide)
{
    for (std::size_t i = 0; i < N; ++i)
        if (narrow[i] != wide[2 * i])
            return false;
    return 2 * N == M;
}
// The chains run from E6 to E24 and from E48 to E192, with no link between the two: 47 is in E24,
// but 470 is not in E192.
static_assert(everyOtherRow(kE6, kE12) && everyOtherRow(kE12, kE24));
static_assert(everyOtherRow(kE48, kE96) && everyOtherRow(kE96, kE192));

// narrowestSeries returns its first hit in this list, so the order from fewest to most rows is
// part of its result.
constexpr std::array<ESeries, 6> kAll{ESeries::E6,  ESeries::E12, ESeries::E24,
                                      ESeries::E48, ESeries::E96, ESeries::E192};

struct ToleranceRow {
    // A fraction, 0.05 for 5 %, which toleranceRow looks up by exact equality.
    double tolerance;
    std::array<ESeries, 2> standard; // its own series first
    // How many entries of standard are in use. Rows with one series leave the second slot at its
    // zero value, which is E6, so readers must stop at count.
    std::size_t count;
};

// Below 5 % makers sell the E24 values too, so those are standard beside
// the tolerance's own series.
constexpr std::array<ToleranceRow, 11> kTolerances{{
    {0.2, {ESeries::E6}, 1},
    {0.1, {ESeries::E12}, 1},
    {0.05, {ESeries::E24}, 1},
    {0.02, {ESeries::E48, ESeries::E24}, 2},
    {0.01, {ESeries::E96, ESeries::E24}, 2},
    {0.005, {ESeries::E192, ESeries::E24}, 2},
    {0.0025, {ESeries::E192, ESeries::E24}, 2},
    {0.001, {ESeries::E192, ESeries::E24}, 2},
    {0.0005, {ESeries::E192, ESeries::E24}, 2},
    {0.0002, {ESeries::E192, ESeries::E24}, 2},
    {0.0001, {ESeries::E192, ESeries::E24}, 2},
}};

// Compares doubles exactly. That works for tolerances written as the same literals as in the
// table; one that arithmetic has left a single bit off finds no row and gets null.
const ToleranceRow *toleranceRow(double tolerance)
{
    const auto row = std::ranges::find(kTolerances, tolerance, &ToleranceRow::tolerance);
    return row == kTolerances.end() ? nullptr : &*row;
}

// The value as rows are written: digits * 10^exponent with as many digits
// as the series has; exact when nothing was cut off.
struct Place {
    // Once a value has been placed, this lies from 10 to 99 or from 100 to 999, the same range as
    // the rows, so the two compare directly.
    std::int64_t digits;
    int exponent;
    bool exact;
};

Place placeOf(DecimalValue value, int seriesDigits)
{
    // 4700 is 47 * 10^2; for a three-digit series it becomes 470 * 10^1, exact. 4755 in a
    // two-digit series becomes 47 * 10^2, not exact. The value must not be zero, which has no
    // digits to scale; positive filters it out beforehand.
    const int n = significantDigits(value);
    if (n <= seriesDigits)
        return {value.significand * powerOfTen(seriesDigits - n),
                value.exponent - (seriesDigits - n), true};
    // No trailing zeros: whatever is cut off is not zero.
    return {value.significand / powerOfTen(n - seriesDigits), value.exponent + (n - seriesDigits),
            false};
}

struct DecimalNeighbours {
    DecimalValue below;
    DecimalValue above;
};

// Finds the rows strictly below and strictly above the value. The two searches differ only when
// the value may itself be a row: 4700 in E12 is placed at 47, lower_bound stops at 47 and the row
// before it gives 3900, while upper_bound stops at 56 and gives 5600.
DecimalNeighbours neighboursIn(DecimalValue value, ESeries series)
{
    const auto rows = seriesRows(series);
    const Place place = placeOf(value, seriesDigits(series));
    // A row equal to a cut-off value lies below it.
    const auto firstAbove = std::ranges::upper_bound(rows, place.digits);
    // For a cut-off value the row with the same digits is a true lower neighbour: 4755 is placed
    // at 47, and 4700 is the value below it. Using lower_bound here would skip that row and answer
    // 3900.
    const auto firstNotBelow =
        place.exact ? std::ranges::lower_bound(rows, place.digits) : firstAbove;
    // Before the first row the search wraps to the last row of the decade below: 10 Ohms in E6 is
    // 10 * 10^0, and its lower neighbour is 68 * 10^-1. The other end wraps the same way, so 950
    // in E12 has 1000 above it.
    const DecimalValue below = firstNotBelow == rows.begin()
                                   ? makeDecimal(rows.back(), place.exponent - 1)
                                   : makeDecimal(*(firstNotBelow - 1), place.exponent);
    const DecimalValue above = firstAbove == rows.end()
                                   ? makeDecimal(rows.front(), place.exponent + 1)
                                   : makeDecimal(*firstAbove, place.exponent);
    return {below, above};
}

// The common entry check for resistances: zero, negative, infinite and NaN values come out as
// nothing, so the callers pass on a significand above zero.
std::optional<DecimalValue> positive(double ohms)
{
    const auto value = decimalValue(ohms);
    if (!value || value->significand == 0)
        return std::nullopt;
    return value;
}

} // namespace

std::span<const ESeries> allSeries()
{
    return kAll;
}

std::string_view seriesName(ESeries series)
{
    switch (series) {
    case ESeries::E6:
        return "E6";
    case ESeries::E12:
        return "E12";
    case ESeries::E24:
        return "E24";
    case ESeries::E48:
        return "E48";
    case ESeries::E96:
        return "E96";
    case ESeries::E192:
        return "E192";
    }
    return {};
}

// Read off the first row, which is 10 in the two-digit tables and 100 in the three-digit ones.
int seriesDigits(ESeries series)
{
    return seriesRows(series).front() < 100 ? 2 : 3;
}

std::span<const int> seriesRows(ESeries series)
{
    switch (series) {
    case ESeries::E6:
        return kE6;
    case ESeries::E12:
        return kE12;
    case ESeries::E24:
        return kE24;
    case ESeries::E48:
        return kE48;
    case ESeries::E96:
        return kE96;
    case ESeries::E192:
        return kE192;
    }
    return {};
}

bool inSeries(double ohms, ESeries series)
{
    const auto value = positive(ohms);
    if (!value)
        return false;
    const Place place = placeOf(*value, seriesDigits(series));
    // The exact test has to come with the search: 4755 is cut to 47, which E12 does contain.
    return place.exact && std::ranges::binary_search(seriesRows(series), place.digits);
}

// The two-digit series are tried before the three-digit ones, so 100 Ohms, a row of all six,
// reports E6.
std::optional<ESeries> narrowestSeries(double ohms)
{
    for (ESeries series : kAll)
        if (inSeries(ohms, series))
            return series;
    return std::nullopt;
}

std::optional<ESeries> toleranceSeries(double tolerance)
{
    if (const ToleranceRow *row = toleranceRow(tolerance))
        return row->standard.front();
    return std::nullopt;
}

std::span<const ESeries> standardSeries(double tolerance)
{
    // Only the first count entries are exposed, which hides the unused slot. The span refers to
    // the constant table and stays valid for the whole run.
    if (const ToleranceRow *row = toleranceRow(tolerance))
        return std::span(row->standard).first(row->count);
    return {};
}

std::optional<ESeries> standardSeriesHolding(double ohms, double tolerance)
{
    // The tolerance's own series wins when several hold the value. At 0.01, 100 Ohms reports E96,
    // while 4700 Ohms reports E24 because 470 is not a row of E96.
    for (ESeries series : standardSeries(tolerance))
        if (inSeries(ohms, series))
            return series;
    return std::nullopt;
}

bool isStandardForTolerance(double ohms, double tolerance)
{
    return standardSeriesHolding(ohms, tolerance).has_value();
}

std::optional<Neighbours> nearestValues(double ohms, ESeries series)
{
    // Wraps the parameter in a span of one. It lives until this call returns, and the result holds
    // plain doubles, so nothing refers to it afterwards.
    return nearestValues(ohms, std::span(&series, 1));
}

std::optional<Neighbours> nearestValues(double ohms, std::span<const ESeries> series)
{
    const auto value = positive(ohms);
    // The empty case must leave before front and subspan(1), which both need at least one series.
    if (!value || series.empty())
        return std::nullopt;
    DecimalNeighbours nearest = neighboursIn(*value, series.front());
    for (ESeries s : series.subspan(1)) {
        const DecimalNeighbours n = neighboursIn(*value, s);
        // The two sides may come from different series. For 5050 Ohms, E96 gives 4990 and 5110 and
        // E24 gives 4700 and 5100, so the answer is 4990 and 5100. The comparison is made on
        // decimals, and rounding to doubles waits until the end.
        nearest.below = std::max(nearest.below, n.below);
        nearest.above = std::min(nearest.above, n.above);
    }
    return Neighbours{toDouble(nearest.below), toDouble(nearest.above)};
}

} // namespace tintora
