#include "valuecolours.h"

#include "valuetext.h"

#include <array>

namespace tintora {
namespace {

enum class Misfit { None, BelowSmallest, AboveLargest, TooManyDigits };

constexpr int kSmallestMultiplierExponent = -2; // Silver
constexpr int kLargestMultiplierExponent = 9;   // White

DecimalValue smallest(ResistorType type)
{
    return makeDecimal(powerOfTen(digitBandCount(type) - 1), kSmallestMultiplierExponent);
}

DecimalValue largest(ResistorType type)
{
    return makeDecimal(powerOfTen(digitBandCount(type)) - 1, kLargestMultiplierExponent);
}

Misfit misfit(ResistorType type, DecimalValue value)
{
    if (value < smallest(type))
        return Misfit::BelowSmallest;
    if (value > largest(type))
        return Misfit::AboveLargest;
    if (significantDigits(value) > digitBandCount(type))
        return Misfit::TooManyDigits;
    return Misfit::None;
}

std::string countWord(int n)
{
    constexpr std::array<const char *, 18> kWords{
        "no",     "one",      "two",      "three",   "four",    "five",
        "six",    "seven",    "eight",    "nine",    "ten",     "eleven",
        "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen"};
    if (n >= 0 && n < static_cast<int>(kWords.size()))
        return kWords[static_cast<std::size_t>(n)];
    return std::to_string(n);
}

std::string reasonFor(ResistorType type, Misfit why, DecimalValue value, std::string_view sep)
{
    const std::string name(typeName(type));
    std::string reason = ohmsText(toDouble(value), sep);
    switch (why) {
    case Misfit::BelowSmallest:
        reason +=
            " is below the smallest " + name + " value, " + ohmsText(toDouble(smallest(type)), sep);
        break;
    case Misfit::AboveLargest:
        reason +=
            " is above the largest " + name + " value, " + ohmsText(toDouble(largest(type)), sep);
        break;
    case Misfit::TooManyDigits:
        reason += " needs " + countWord(significantDigits(value)) + " digits";
        break;
    case Misfit::None:
        return {};
    }
    const ResistorType other = otherType(type);
    if (misfit(other, value) == Misfit::None)
        return reason + ": switch to the " + std::string(typeName(other)) + " resistor";
    if (why == Misfit::TooManyDigits)
        return reason + ": the " + name + " resistor shows " + countWord(digitBandCount(type));
    return reason;
}

// The list index of the multiplier 10^exponent; the table holds each one.
int multiplierIndex(int exponent)
{
    const int count = static_cast<int>(listTexts(BandKind::Multiplier).size());
    for (int i = 1; i < count; ++i)
        if (decimalValue(*lookup(BandKind::Multiplier, Palette::Standard, i)->value) ==
            makeDecimal(1, exponent))
            return i;
    return 0;
}

int digitIndex(std::int64_t digit)
{
    const int count = static_cast<int>(listTexts(BandKind::Digit).size());
    for (int i = 1; i < count; ++i)
        if (lookup(BandKind::Digit, Palette::Standard, i)->value == static_cast<double>(digit))
            return i;
    return 0;
}

} // namespace

ValueColours valueColours(ResistorType type, double ohms, int toleranceIndex,
                          std::string_view decimalSeparator)
{
    const auto tolerance = lookup(BandKind::Tolerance, Palette::Standard, toleranceIndex);
    if (!tolerance || !tolerance->value)
        return {{}, "Choose a tolerance"};
    const auto value = decimalValue(ohms);
    if (!value)
        return {{}, "A resistance is a number of ohms, zero or more"};
    if (const Misfit why = misfit(type, *value); why != Misfit::None)
        return {{}, reasonFor(type, why, *value, decimalSeparator)};

    // Pad the significand to the type's digits; the multiplier takes up
    // the rest of the exponent.
    const int digits = digitBandCount(type);
    const int padding = digits - significantDigits(*value);
    std::int64_t significand = value->significand * powerOfTen(padding);
    std::vector<int> indexes(static_cast<std::size_t>(digits));
    for (int i = digits - 1; i >= 0; --i, significand /= 10)
        indexes[static_cast<std::size_t>(i)] = digitIndex(significand % 10);
    indexes.push_back(multiplierIndex(value->exponent - padding));
    indexes.push_back(toleranceIndex);
    return {indexes, {}};
}

} // namespace tintora
