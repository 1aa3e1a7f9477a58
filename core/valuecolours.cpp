/*
 * Finds the colours that show a given value, or a sentence saying why there are none. Both public
 * functions turn the number into an exact decimal, test it against a Shape and encode it only when
 * misfit finds nothing wrong. valueColours works with the window's resistor types and list indexes
 * and may advise the other type; codeColours works with a plain band count and the wider range of
 * multipliers.
 */
#include "valuecolours.h"

#include "valuetext.h"

#include <array>

namespace tintora {
namespace {

enum class Misfit { None, BelowSmallest, AboveLargest, TooManyDigits };

// A code as the colour lookup sees it: how many digits it has, its smallest
// multiplier and what a sentence calls it.
struct Shape {
    int digits;
    int smallestPower;
    std::string name;
};

constexpr int kSilverPower = -2; // the smallest multiplier of the window's lists
constexpr int kPinkPower = -3;   // the smallest of the whole code
// The largest multiplier, the same for both kinds of shape.
constexpr int kWhitePower = 9;

Shape shapeOf(ResistorType type)
{
    return {digitBandCount(type), kSilverPower, std::string(typeName(type))};
}

// The lowest digits with a leading digit other than zero, at the smallest multiplier: two digits
// down to power -2 give 10 x 0.01 = 0.1 ohm, three digits give 1 ohm.
DecimalValue smallest(const Shape &shape)
{
    return makeDecimal(powerOfTen(shape.digits - 1), shape.smallestPower);
}

// All digits nine at the largest multiplier: for two digits, 99 x 10^9 ohms.
DecimalValue largest(const Shape &shape)
{
    return makeDecimal(powerOfTen(shape.digits) - 1, kWhitePower);
}

// Range is tested before digits, so a value that fails both is reported as out of range. Zero lies
// below every smallest value and gives BelowSmallest. Callers dereference the result of
// encodeValue on the strength of None.
Misfit misfit(const Shape &shape, DecimalValue value)
{
    if (value < smallest(shape))
        return Misfit::BelowSmallest;
    if (value > largest(shape))
        return Misfit::AboveLargest;
    if (significantDigits(value) > shape.digits)
        return Misfit::TooManyDigits;
    return Misfit::None;
}

std::string countWord(int n)
{
    // Seventeen significant digits are the most a double needs to be written so that it reads back
    // unchanged; a count outside the table is written in figures.
    constexpr std::array<const char *, 18> kWords{
        "no",     "one",      "two",      "three",   "four",    "five",
        "six",    "seven",    "eight",    "nine",    "ten",     "eleven",
        "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen"};
    if (n >= 0 && n < static_cast<int>(kWords.size()))
        return kWords[static_cast<std::size_t>(n)];
    return std::to_string(n);
}

// What is wrong, as far as this shape goes: "4.75 KOhm needs three digits".
std::string misfitReason(const Shape &shape, Misfit why, DecimalValue value, std::string_view sep)
{
    std::string reason = ohmsText(toDouble(value), sep);
    switch (why) {
    case Misfit::BelowSmallest:
        return reason + " is below the smallest " + shape.name + " value, " +
               ohmsText(toDouble(smallest(shape)), sep);
    case Misfit::AboveLargest:
        return reason + " is above the largest " + shape.name + " value, " +
               ohmsText(toDouble(largest(shape)), sep);
    case Misfit::TooManyDigits:
        return reason + " needs " + countWord(significantDigits(value)) + " digits";
    case Misfit::None:
        break;
    }
    return {};
}

std::string reasonFor(ResistorType type, Misfit why, DecimalValue value, std::string_view sep)
{
    const Shape shape = shapeOf(type);
    const std::string reason = misfitReason(shape, why, value, sep);
    const Shape other = shapeOf(otherType(type));
    // The other type is advised only if it can really show the value. This helps with range as
    // well as digits: 0.5 ohm is below the 1 ohm of a three-digit shape but fits a two-digit one,
    // which starts at 0.1.
    if (misfit(other, value) == Misfit::None)
        return reason + ": switch to the " + other.name + " resistor";
    // Neither type has enough digits, so the sentence tells how many this one shows.
    if (why == Misfit::TooManyDigits)
        return reason + ": the " + shape.name + " resistor shows " + countWord(shape.digits);
    return reason;
}

} // namespace

ValueColours valueColours(ResistorType type, double ohms, int toleranceIndex,
                          std::string_view decimalSeparator)
{
    // A missing tolerance is reported first, before the value is looked at.
    const auto tolerance = entryColour(BandKind::Tolerance, toleranceIndex);
    if (!tolerance)
        return {{}, "Choose a tolerance"};
    const auto value = decimalValue(ohms);
    if (!value)
        return {{}, "A resistance is a number of ohms, zero or more"};
    if (const Misfit why = misfit(shapeOf(type), *value); why != Misfit::None)
        return {{}, reasonFor(type, why, *value, decimalSeparator)};
    // The two bands besides the digits are the multiplier and the tolerance.
    const int bandCount = digitBandCount(type) + 2;
    return {listIndexes(type, *encodeValue(*value, bandCount, *tolerance), Lists::AllTolerances),
            {}};
}

CodeColours codeColours(double ohms, int bandCount, Colour tolerance,
                        std::string_view decimalSeparator)
{
    const auto value = decimalValue(ohms);
    if (!value)
        return {{}, "A resistance is a number of ohms, zero or more"};
    // The name completes the sentence in misfitReason, as in "the smallest 4-band value". With
    // power -3 that value is 10 x 0.001 = 0.01 ohm.
    const Shape shape{digitCount(bandCount), kPinkPower, std::to_string(bandCount) + "-band"};
    // Calls misfitReason directly, so no advice to switch the resistor type is added.
    if (const Misfit why = misfit(shape, *value); why != Misfit::None)
        return {{}, misfitReason(shape, why, *value, decimalSeparator)};
    return {*encodeValue(*value, bandCount, tolerance), {}};
}

} // namespace tintora
