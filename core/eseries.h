#pragma once

// The preferred numbers of IEC 60063 for resistors: the series E6, E12 and
// E24 with two significant digits and E48, E96 and E192 with three, and
// which series a tolerance makes standard. A value is in a series when its
// significant digits are a row of the series at some power of ten, judged
// on the decimal the value stands for (decimalValue), so 0.47 Ohms from
// 47 * 0.01 and 470000 Ohms are both in E12.

#include <optional>
#include <span>
#include <string_view>

namespace tintora {

enum class ESeries { E6, E12, E24, E48, E96, E192 };

// Narrowest first: E6, E12, E24, E48, E96, E192.
std::span<const ESeries> allSeries();

// "E6" ... "E192".
std::string_view seriesName(ESeries series);

// 2 for E6 to E24, 3 for E48 to E192.
int seriesDigits(ESeries series);

// The rows of the standard table, ascending within one decade: 10 to 82
// for E12, 100 to 953 for E48.
std::span<const int> seriesRows(ESeries series);

bool inSeries(double ohms, ESeries series);

// The series with the fewest rows that holds the value; nothing when none
// does (zero, or digits of no row).
std::optional<ESeries> narrowestSeries(double ohms);

// The series a tolerance (a fraction, as the tolerance bands hold it)
// implies: 0.2 E6, 0.1 E12, 0.05 E24, 0.02 E48; nothing for any other.
std::optional<ESeries> toleranceSeries(double tolerance);

// The series whose values are standard for a tolerance, its own series
// first: for 0.02, E48 and E24, since makers sell the E24 values in tight
// tolerances too; empty for a tolerance of no series.
std::span<const ESeries> standardSeries(double tolerance);

// The first of standardSeries(tolerance) that holds the value, or nothing
// when the value is not standard for its tolerance.
std::optional<ESeries> standardSeriesHolding(double ohms, double tolerance);

bool isStandardForTolerance(double ohms, double tolerance);

// The nearest values strictly below and strictly above, across decades:
// for 4700 Ohms in E12, 3900 and 5600; for 10 Ohms in E6, 6.8 and 15.
struct Neighbours {
    double below = 0;
    double above = 0;
};

// Nothing for a value that is not positive and finite.
std::optional<Neighbours> nearestValues(double ohms, ESeries series);

// The nearest over several series: the highest below and the lowest above.
// Nothing for a value that is not positive and finite, or no series.
std::optional<Neighbours> nearestValues(double ohms, std::span<const ESeries> series);

} // namespace tintora
