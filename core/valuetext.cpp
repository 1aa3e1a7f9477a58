/*
 * Writes resistances briefly for sentences, such as "4.75 KOhm", without the fixed three decimals
 * of resultText. ohmsText ties the parts together: naturalUnit picks the unit, shortText writes
 * the value divided by that unit's divisor, and unitLabel supplies the word. Digits come from
 * decimalValue, so both the unit and the text rest on decimal digits.
 */
#include "valuetext.h"

#include "decimalvalue.h"

#include <cmath>

namespace tintora {

std::string shortText(double value, std::string_view decimalSeparator)
{
    // NaN and the infinities leave here, and negatives below, so decimalValue is dereferenced only
    // for finite values of zero or more.
    if (std::isnan(value) || std::isinf(value))
        return resultText(value, decimalSeparator);
    if (value < 0) {
        // Appended, not prefixed: GCC 12 warns falsely on "-" + string&&.
        std::string negative(1, '-');
        negative += shortText(-value, decimalSeparator);
        return negative;
    }
    const DecimalValue decimal = *decimalValue(value);
    std::string digits = std::to_string(decimal.significand);
    if (decimal.exponent >= 0)
        return digits.append(static_cast<std::size_t>(decimal.exponent), '0');
    const auto decimals = static_cast<std::size_t>(-decimal.exponent);
    // Pads so that at least one digit stands before the separator: 0.047 has the digits "47" and
    // three decimals, so two zeros make "0047", split as "0" and "047".
    if (digits.size() <= decimals)
        digits.insert(0, decimals - digits.size() + 1, '0');
    std::string text = digits.substr(0, digits.size() - decimals);
    text += decimalSeparator;
    text += digits.substr(digits.size() - decimals);
    return text;
}

Unit naturalUnit(double ohms)
{
    const auto decimal = decimalValue(ohms);
    if (!decimal || decimal->significand == 0)
        return Unit::Ohms;
    // The number of digits before the separator: 4700 as 47 * 10^2 gives 2 + 2 = 4, hence
    // KiloOhms, while 0.47 gives 2 - 2 = 0 and stays in Ohms.
    const int integralDigits = significantDigits(*decimal) + decimal->exponent;
    if (integralDigits <= 3)
        return Unit::Ohms;
    if (integralDigits <= 6)
        return Unit::KiloOhms;
    return Unit::MegaOhms;
}

Message unitLabel(Unit unit)
{
    switch (unit) {
    case Unit::None:
        return Message("Unit", TINTORA_TR_NOOP("Unit", "Ohm"));
    case Unit::Ohms:
        return Message("Unit", TINTORA_TR_NOOP("Unit", "Ohms"));
    case Unit::KiloOhms:
        return Message("Unit", TINTORA_TR_NOOP("Unit", "KOhm"));
    case Unit::MegaOhms:
        return Message("Unit", TINTORA_TR_NOOP("Unit", "MOhm"));
    }
    return {};
}

Message ohmsText(double ohms, std::string_view decimalSeparator)
{
    const Unit unit = naturalUnit(ohms);
    const std::string number = shortText(ohms / unitDivisor(unit), decimalSeparator);
    // One ohm is singular; the window's label "Ohms" stands for the unit.
    if (number == "1" && unit == Unit::Ohms)
        return Message("Unit", TINTORA_TR_NOOP("Unit", "1 Ohm"));
    return Message("Unit", TINTORA_TR_NOOP("Unit", "%1 %2"),
                   {Message::plain(number), unitLabel(unit)});
}

// The tolerance must be one that toleranceText can write, because its result is dereferenced
// unchecked.
Message ohmsText(double ohms, double tolerance, std::string_view decimalSeparator)
{
    return Message("Unit", TINTORA_TR_NOOP("Unit", "%1 ± %2 %"),
                   {ohmsText(ohms, decimalSeparator),
                    Message::plain(*toleranceText(tolerance, decimalSeparator))});
}

} // namespace tintora
