#pragma once

// The arithmetic behind the Resistance command and the text form of its
// results. Pure functions on doubles; the caller supplies the locale's
// decimal separator.

#include <optional>
#include <string>
#include <string_view>

namespace tintora {

enum class Unit { None, Ohms, KiloOhms, MegaOhms };

// 1, 1000 or 1000000; a missing choice counts as ohms.
double unitDivisor(Unit unit);

// ((d1 * 10) + d2) * m / u, in that order.
double carbonNominal(double d1, double d2, double multiplier, double divisor);

// (((d2 * 10) + (d1 * 100)) + d3) * m / u, in that order.
double metalNominal(double d1, double d2, double d3, double multiplier, double divisor);

struct Range {
    double maximum = 0;
    double minimum = 0;
};

Range toleranceRange(double nominal, double tolerance);

// The per cent of a tolerance fraction of the colour code (colourcode.h),
// with the locale's decimal separator: "2", "5", "10", "20" for the
// window's four, "1", "0.5", "0.25", "0.1", "0.05", "0.02", "0.01" for the
// others; nothing for any other value (a tolerance that was never chosen).
std::optional<std::string> toleranceText(double tolerance, std::string_view decimalSeparator = ".");

// A value in the pattern "#.000": as many integral digits as it needs but
// no leading zero (so nothing before the separator below one), no grouping,
// exactly three decimals rounded to nearest on the exact binary value, with
// halves rounded away from zero. Values the calculator never makes have a
// plain answer too: a negative value that does not round to zero gets a
// leading "-" (-2.5 gives "-2.500", -0.0004 gives ".000"), NaN gives "NaN"
// and the infinities "Infinity" and "-Infinity".
std::string resultText(double value, std::string_view decimalSeparator);

} // namespace tintora
