/*
 * Decides whether a resistance fits a colour code and returns either its bands or a sentence
 * saying why not. Both public functions turn the ohms into a DecimalValue, describe the code as a
 * Shape and let misfit judge the one against the other. Only a value that passes goes on to
 * encodeValue, whose result is dereferenced without a check, so misfit has to stay in step with
 * what encodeValue accepts. valueColours also advises on the other resistor type, which
 * codeColours does not.
 */
#include "valuecolours.h"

#include "valuetext.h"

#include <array>

namespace tintora {
namespace {

enum class Misfit { None, BelowSmallest, AboveLargest, TooManyDigits };

// What a sentence calls a code: the window's two types, and the codes of
// four and five bands of the whole code.
enum class ShapeName { CarbonFilm, MetalFilm, FourBands, FiveBands };

// A code as the colour lookup sees it: how many digits it has, its smallest
// multiplier and what a sentence calls it.
struct Shape {
    // Sets both the number of significant digits allowed and, through powerOfTen, the limits of
    // the range.
    int digits;
    // An exponent of ten, not a factor: -2 means a multiplier of 0.01.
    int smallestPower;
    ShapeName name;
};

constexpr int kSilverPower = -2; // the smallest multiplier of the window's lists
constexpr int kPinkPower = -3;   // the smallest of the whole code
// Serves as the largest multiplier of every shape, which is why Shape has no field for it.
constexpr int kWhitePower = 9;

Shape shapeOf(ResistorType type)
{
    return {digitBandCount(type), kSilverPower,
            type == ResistorType::CarbonFilm ? ShapeName::CarbonFilm : ShapeName::MetalFilm};
}

// The lowest digits whose first is not zero, times the smallest multiplier. Two digits and the
// power -2 give 10 * 0.01 = 0.1 ohms; three digits give 100 * 0.01 = 1 ohm.
DecimalValue smallest(const Shape &shape)
{
    return makeDecimal(powerOfTen(shape.digits - 1), shape.smallestPower);
}

// All digits nine, times the largest multiplier: two digits give 99 * 10^9 ohms, three give 999 *
// 10^9.
DecimalValue largest(const Shape &shape)
{
    return makeDecimal(powerOfTen(shape.digits) - 1, kWhitePower);
}

// The range is tested before the digits, so a value that fails both is reported as out of range.
// Inside the range, a value with few digits can be padded with zeros to fill the bands: 5 ohms
// becomes 50 * 0.1 with two digits. Zero is below the smallest value of every shape.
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

// The digits a value needs, in words: always more than the two of the
// carbon film resistor, and at most the seventeen of a double.
Message countWord(int n)
{
    constexpr int kFirst = 3;
    constexpr std::array<const char *, 15> kWords{
        TINTORA_TR_NOOP("Count", "three"),    TINTORA_TR_NOOP("Count", "four"),
        TINTORA_TR_NOOP("Count", "five"),     TINTORA_TR_NOOP("Count", "six"),
        TINTORA_TR_NOOP("Count", "seven"),    TINTORA_TR_NOOP("Count", "eight"),
        TINTORA_TR_NOOP("Count", "nine"),     TINTORA_TR_NOOP("Count", "ten"),
        TINTORA_TR_NOOP("Count", "eleven"),   TINTORA_TR_NOOP("Count", "twelve"),
        TINTORA_TR_NOOP("Count", "thirteen"), TINTORA_TR_NOOP("Count", "fourteen"),
        TINTORA_TR_NOOP("Count", "fifteen"),  TINTORA_TR_NOOP("Count", "sixteen"),
        TINTORA_TR_NOOP("Count", "seventeen")};
    // The first word stands for three, so 3 takes index 0 and 17 takes index 14. A number outside
    // the table is written in digits instead of reading past the array.
    if (n >= kFirst && n < kFirst + static_cast<int>(kWords.size()))
        return Message("Count", kWords[static_cast<std::size_t>(n - kFirst)]);
    return Message::plain(std::to_string(n));
}

// The sentences of a value beyond a shape's reach, the value %1 and the
// shape's limit %2, one per shape.
struct LimitTexts {
    const char *below;
    const char *above;
};

LimitTexts limitTexts(ShapeName name)
{
    switch (name) {
    case ShapeName::CarbonFilm:
        return {TINTORA_TR_NOOP("ValueColours", "%1 is below the smallest carbon film value, %2"),
                TINTORA_TR_NOOP("ValueColours", "%1 is above the largest carbon film value, %2")};
    case ShapeName::MetalFilm:
        return {TINTORA_TR_NOOP("ValueColours", "%1 is below the smallest metal film value, %2"),
                TINTORA_TR_NOOP("ValueColours", "%1 is above the largest metal film value, %2")};
    case ShapeName::FourBands:
        return {TINTORA_TR_NOOP("ValueColours", "%1 is below the smallest 4-band value, %2"),
                TINTORA_TR_NOOP("ValueColours", "%1 is above the largest 4-band value, %2")};
    case ShapeName::FiveBands:
        return {TINTORA_TR_NOOP("ValueColours", "%1 is below the smallest 5-band value, %2"),
                TINTORA_TR_NOOP("ValueColours", "%1 is above the largest 5-band value, %2")};
    }
    // Leaves both pointers null, which cannot serve as a template, so a new ShapeName needs its
    // own case above.
    return {};
}

// What is wrong, as far as this shape goes: "4.75 KOhm needs three digits".
Message misfitReason(const Shape &shape, Misfit why, DecimalValue value, std::string_view sep)
{
    // The value and the limits go through ohmsText alike, so each appears in its own natural unit.
    Message shown = ohmsText(toDouble(value), sep);
    switch (why) {
    case Misfit::BelowSmallest:
        return Message("ValueColours", limitTexts(shape.name).below,
                       {std::move(shown), ohmsText(toDouble(smallest(shape)), sep)});
    case Misfit::AboveLargest:
        return Message("ValueColours", limitTexts(shape.name).above,
                       {std::move(shown), ohmsText(toDouble(largest(shape)), sep)});
    case Misfit::TooManyDigits: {
        const int digits = significantDigits(value);
        // The digit count is passed twice: as the word for %2 and as the message's count, by which
        // a translation picks its plural form.
        return Message("ValueColours", TINTORA_TR_N_NOOP("ValueColours", "%1 needs %2 digits"),
                       {std::move(shown), countWord(digits)}, digits);
    }
    case Misfit::None:
        break;
    }
    return {};
}

// Wraps the plain reason as the argument of a longer sentence, so both parts are translated
// separately. Advice to switch comes first: 4750 ohms on carbon film needs three digits, which
// metal film has. With 4752 neither type fits, so the sentence says how many digits this type
// shows. A value out of range for both keeps the bare reason.
Message reasonFor(ResistorType type, Misfit why, DecimalValue value, std::string_view sep)
{
    const Shape shape = shapeOf(type);
    Message reason = misfitReason(shape, why, value, sep);
    const bool carbon = type == ResistorType::CarbonFilm;
    if (misfit(shapeOf(otherType(type)), value) == Misfit::None)
        return Message(
            "ValueColours",
            carbon ? TINTORA_TR_NOOP("ValueColours", "%1: switch to the metal film resistor")
                   : TINTORA_TR_NOOP("ValueColours", "%1: switch to the carbon film resistor"),
            {std::move(reason)});
    if (why == Misfit::TooManyDigits)
        return Message(
            "ValueColours",
            carbon ? TINTORA_TR_NOOP("ValueColours", "%1: the carbon film resistor shows two")
                   : TINTORA_TR_NOOP("ValueColours", "%1: the metal film resistor shows three"),
            {std::move(reason)});
    return reason;
}

Message notANumber()
{
    return Message(
        "ValueColours",
        TINTORA_TR_NOOP("ValueColours", "A resistance is a number of ohms, zero or more"));
}

} // namespace

ValueColours valueColours(ResistorType type, double ohms, int toleranceIndex,
                          std::string_view decimalSeparator)
{
    // Checked before the value, so a missing tolerance is reported even when the ohms are unusable
    // too.
    const auto tolerance = entryColour(BandKind::Tolerance, toleranceIndex);
    if (!tolerance)
        return {{}, Message("ValueColours", TINTORA_TR_NOOP("ValueColours", "Choose a tolerance"))};
    const auto value = decimalValue(ohms);
    if (!value)
        return {{}, notANumber()};
    if (const Misfit why = misfit(shapeOf(type), *value); why != Misfit::None)
        return {{}, reasonFor(type, why, *value, decimalSeparator)};
    // The two bands added to the digits are the multiplier and the tolerance.
    const int bandCount = digitBandCount(type) + 2;
    return {listIndexes(type, *encodeValue(*value, bandCount, *tolerance), Lists::AllTolerances),
            {}};
}

// Expects a bandCount of 4 or 5: any count but 4 is named a five-band code in the reasons.
CodeColours codeColours(double ohms, int bandCount, Colour tolerance,
                        std::string_view decimalSeparator)
{
    const auto value = decimalValue(ohms);
    if (!value)
        return {{}, notANumber()};
    const Shape shape{digitCount(bandCount), kPinkPower,
                      bandCount == 4 ? ShapeName::FourBands : ShapeName::FiveBands};
    if (const Misfit why = misfit(shape, *value); why != Misfit::None)
        return {{}, misfitReason(shape, why, *value, decimalSeparator)};
    return {*encodeValue(*value, bandCount, tolerance), {}};
}

} // namespace tintora
