#pragma once

// A resistance as the decimal number it stands for. Values made by the band
// arithmetic (47 * 0.1 is not the double nearest to 4.7) or read from a
// text are doubles; what the program says about them (their standard
// series, their colours, their short text) is decided on their decimal
// digits, found here once.

#include <compare>
#include <cstdint>
#include <optional>

namespace tintora {

// significand * 10^exponent, the significand without trailing zeros; zero
// is {0, 0}. Two equal numbers have equal members.
struct DecimalValue {
    std::int64_t significand = 0;
    int exponent = 0;

    friend constexpr bool operator==(const DecimalValue &, const DecimalValue &) = default;
    friend std::strong_ordering operator<=>(const DecimalValue &a, const DecimalValue &b);
};

// How far, relative to the value, a double may lie from the decimal it
// stands for: far above the few rounding steps of the band arithmetic and
// a unit divisor, far below the step of any value a band code can write.
inline constexpr double kDecimalTolerance = 1e-12;

// Decimals of up to this many digits lie at least 1e-10 apart, relative to
// their value, so no two of them are within the tolerance of one double:
// the decimal a double stands for is found the same way from the nearest
// double of that decimal.
inline constexpr int kMostSnappedDigits = 10;

// The decimal of at most kMostSnappedDigits significant digits, the fewest,
// that lies within kDecimalTolerance of the value; when there is none, the
// shortest decimal that reads back as the same double. Nothing for a
// negative, infinite or NaN value.
std::optional<DecimalValue> decimalValue(double value);

// significand * 10^exponent with the trailing zeros moved into the exponent.
DecimalValue makeDecimal(std::int64_t significand, int exponent);

// 10^n for n from 0 to 18.
std::int64_t powerOfTen(int n);

// The number of digits of the significand; 0 for zero.
int significantDigits(DecimalValue value);

// The double nearest to the decimal (infinity beyond the doubles' range).
double toDouble(DecimalValue value);

} // namespace tintora
