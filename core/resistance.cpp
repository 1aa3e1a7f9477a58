#include "resistance.h"

#include "colourcode.h"
#include "decimalvalue.h"
#include "valuetext.h"

#include <cmath>
#include <cstdint>
#include <vector>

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

std::optional<std::string> toleranceText(double tolerance, std::string_view decimalSeparator)
{
    // Only the fractions of the colour code, compared exactly.
    if (!toleranceColour(tolerance))
        return std::nullopt;
    const DecimalValue fraction = *decimalValue(tolerance);
    return shortText(toDouble(makeDecimal(fraction.significand, fraction.exponent + 2)),
                     decimalSeparator);
}

namespace {

// A non-negative integer in base 10^9, least significant limb first: just
// enough arithmetic to write out values beyond 64 bits.
class Decimal {
public:
    explicit Decimal(std::uint64_t n)
    {
        do {
            m_limbs.push_back(static_cast<std::uint32_t>(n % kBase));
            n /= kBase;
        } while (n != 0);
    }

    void shiftLeft(int bits)
    {
        for (; bits > 0; bits -= kStep) {
            const int step = bits < kStep ? bits : kStep;
            std::uint64_t carry = 0;
            for (std::uint32_t &limb : m_limbs) {
                const std::uint64_t v = (std::uint64_t{limb} << step) + carry;
                limb = static_cast<std::uint32_t>(v % kBase);
                carry = v / kBase;
            }
            for (; carry != 0; carry /= kBase)
                m_limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
        }
    }

    std::string digits() const
    {
        std::string text = std::to_string(m_limbs.back());
        for (auto it = m_limbs.rbegin() + 1; it != m_limbs.rend(); ++it) {
            const std::string limb = std::to_string(*it);
            text.append(9 - limb.size(), '0');
            text += limb;
        }
        return text;
    }

private:
    static constexpr std::uint64_t kBase = 1000000000;
    static constexpr int kStep = 30; // limb << 30 plus carry stays below 2^64
    std::vector<std::uint32_t> m_limbs;
};

// round(value * 1000), half away from zero, as decimal digits: computed
// exactly from the double's integer significand and power of two, so no
// intermediate product is rounded. value is finite and not negative.
std::string thousandths(double value)
{
    if (value == 0.0)
        return "0";
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent); // value = fraction * 2^exponent
    // 53-bit integer significand: value = significand * 2^(exponent - 53).
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;
    const std::uint64_t scaled = significand * 1000U; // below 2^63
    if (shift <= 0) {
        Decimal whole(scaled);
        whole.shiftLeft(-shift);
        return whole.digits();
    }
    if (shift >= 64)
        return "0"; // value * 1000 < 2^63 / 2^64, below one half
    const std::uint64_t whole = scaled >> shift;
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return std::to_string(rest >= half ? whole + 1 : whole);
}

} // namespace

std::string resultText(double value, std::string_view decimalSeparator)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";

    std::string digits = thousandths(std::fabs(value));
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    const bool zero = digits.find_first_not_of('0') == std::string::npos;

    std::string text = value < 0 && !zero ? "-" : "";
    text.append(digits, 0, digits.size() - 3);
    text += decimalSeparator;
    text.append(digits, digits.size() - 3, 3);
    return text;
}

} // namespace tintora
