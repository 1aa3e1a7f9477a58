#include "resistance.h"

#include <cmath>
#include <cstdint>

namespace tintora {

double unitDivisor(Unit unit)
{
    switch (unit) {
    case Unit::KiloOhms:
        return 1000.0;
    case Unit::MegaOhms:
        return 1000000.0;
    case Unit::None:
    case Unit::Ohms:
        break;
    }
    return 1.0;
}

double carbonNominal(double d1, double d2, double multiplier, double divisor)
{
    return ((d1 * 10.0) + d2) * multiplier / divisor;
}

double metalNominal(double d1, double d2, double d3, double multiplier, double divisor)
{
    return (((d2 * 10.0) + (d1 * 100.0)) + d3) * multiplier / divisor;
}

Range toleranceRange(double nominal, double tolerance)
{
    return Range{nominal + nominal * tolerance, nominal - nominal * tolerance};
}

std::optional<std::string> toleranceText(double tolerance)
{
    if (tolerance == 0.02)
        return "2";
    if (tolerance == 0.05)
        return "5";
    if (tolerance == 0.1)
        return "10";
    if (tolerance == 0.2)
        return "20";
    return std::nullopt;
}

namespace {

// round(value * 1000) computed exactly: the double is split into an integer
// significand and a power of two, so no intermediate product is rounded.
std::uint64_t thousandthsRoundedHalfUp(double value)
{
    if (!(value > 0.0))
        return 0;
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent); // value = fraction * 2^exponent
    // 53-bit integer significand: value = significand * 2^(exponent - 53).
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;
    const std::uint64_t scaled = significand * 1000U; // below 2^63
    if (shift <= 0)
        return scaled << -shift; // callers stay far below 2^64 / 1000
    if (shift >= 64)
        return 0; // value * 1000 < 2^63 / 2^64, below one half
    const std::uint64_t whole = scaled >> shift;
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return rest >= half ? whole + 1 : whole;
}

} // namespace

std::string resultText(double value, std::string_view decimalSeparator)
{
    const std::uint64_t thousandths = thousandthsRoundedHalfUp(value);
    const std::uint64_t whole = thousandths / 1000;
    const auto fraction = static_cast<unsigned>(thousandths % 1000);

    std::string text = whole == 0 ? std::string() : std::to_string(whole);
    text += decimalSeparator;
    text += static_cast<char>('0' + fraction / 100);
    text += static_cast<char>('0' + fraction / 10 % 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

} // namespace tintora
