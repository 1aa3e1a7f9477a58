/*
 * Turns a code of band indexes into texts, a value, a tolerance or colours, and turns colours back
 * into indexes. bandKinds sets the order and count of bands, and the other conversions walk the
 * code by it. Values come through bandValues, which asks lookup band by band, while codeColours
 * and listIndexes go to the colour tables directly. Nothing is kept between calls, so they may
 * come in any order.
 */
#include "bandcode.h"

#include "resistance.h"

#include <array>
#include <vector>

namespace tintora {
namespace {

using K = BandKind;
constexpr std::array<BandKind, 4> kCarbonKinds{K::Digit, K::Digit, K::Multiplier, K::Tolerance};
constexpr std::array<BandKind, 5> kMetalKinds{K::Digit, K::Digit, K::Digit, K::Multiplier,
                                              K::Tolerance};

// The value of each band, or nothing as codeValue says.
std::optional<std::vector<double>> bandValues(ResistorType type, std::span<const int> indexes,
                                              std::size_t count)
{
    // The whole code must have the right length even when only its first bands are wanted. The
    // count itself is not checked here: it must not exceed the number of kinds.
    const auto kinds = bandKinds(type);
    if (indexes.size() != kinds.size())
        return std::nullopt;
    std::vector<double> values;
    for (std::size_t i = 0; i < count; ++i) {
        const auto entry = lookup(kinds[i], Palette::Standard, indexes[i], Lists::AllTolerances);
        // The placeholder at index 0 is a found entry without a value, so both tests are needed to
        // refuse it.
        if (!entry || !entry->value)
            return std::nullopt;
        values.push_back(*entry->value);
    }
    return values;
}

} // namespace

Message typeName(ResistorType type)
{
    return Message("Window", type == ResistorType::CarbonFilm
                                 ? TINTORA_TR_NOOP("Window", "carbon film")
                                 : TINTORA_TR_NOOP("Window", "metal film"));
}

ResistorType otherType(ResistorType type)
{
    return type == ResistorType::CarbonFilm ? ResistorType::MetalFilm : ResistorType::CarbonFilm;
}

std::span<const BandKind> bandKinds(ResistorType type)
{
    if (type == ResistorType::CarbonFilm)
        return kCarbonKinds;
    return kMetalKinds;
}

int digitBandCount(ResistorType type)
{
    // The last two kinds are the multiplier and the tolerance: 4 - 2 gives two digits, 5 - 2 gives
    // three.
    return static_cast<int>(bandKinds(type).size()) - 2;
}

std::optional<std::vector<std::string_view>> bandTexts(ResistorType type,
                                                       std::span<const int> indexes)
{
    const auto kinds = bandKinds(type);
    // Run over every band for its checks alone; the subscript below has none of its own and relies
    // on them.
    if (!bandValues(type, indexes, kinds.size()))
        return std::nullopt;
    std::vector<std::string_view> texts;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        texts.push_back(
            listTexts(kinds[i], Lists::AllTolerances)[static_cast<std::size_t>(indexes[i])]);
    return texts;
}

std::optional<DecimalValue> codeValue(ResistorType type, std::span<const int> indexes)
{
    const auto digits = static_cast<std::size_t>(digitBandCount(type));
    const auto values = bandValues(type, indexes, digits + 1);
    if (!values)
        return std::nullopt;
    // Digits of 4 and 7 give 4, then 4 * 10 + 7 = 47. Three digits at most keep this far from
    // overflow.
    std::int64_t significand = 0;
    for (std::size_t i = 0; i < digits; ++i)
        significand = significand * 10 + static_cast<std::int64_t>((*values)[i]);
    // The multiplier is a power of ten; its exponent is its own decimal's.
    const DecimalValue multiplier = *decimalValue((*values)[digits]);
    return makeDecimal(significand, multiplier.exponent);
}

std::optional<double> codeTolerance(ResistorType type, std::span<const int> indexes)
{
    const auto kinds = bandKinds(type);
    // Must come before indexes.back(), which is undefined on an empty span.
    if (indexes.size() != kinds.size())
        return std::nullopt;
    const auto entry =
        lookup(BandKind::Tolerance, Palette::Standard, indexes.back(), Lists::AllTolerances);
    if (!entry || !entry->value)
        return std::nullopt;
    return entry->value;
}

std::optional<std::vector<Colour>> codeColours(ResistorType type, std::span<const int> indexes)
{
    const auto kinds = bandKinds(type);
    if (indexes.size() != kinds.size())
        return std::nullopt;
    std::vector<Colour> colours;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const auto colour = entryColour(kinds[i], indexes[i]);
        if (!colour)
            return std::nullopt;
        colours.push_back(*colour);
    }
    return colours;
}

std::vector<int> listIndexes(ResistorType type, std::span<const Colour> colours, Lists lists)
{
    const auto kinds = bandKinds(type);
    if (colours.size() != kinds.size())
        return {};
    std::vector<int> indexes;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        indexes.push_back(entryIndex(kinds[i], colours[i], lists));
        // entryIndex answers 0 for a colour its list lacks; one such band empties the whole
        // result, so no partial code gets out.
        if (indexes.back() == 0)
            return {};
    }
    return indexes;
}

std::optional<double> codeNominal(ResistorType type, std::span<const int> indexes, double divisor)
{
    const auto v = bandValues(type, indexes, static_cast<std::size_t>(digitBandCount(type)) + 1);
    if (!v)
        return std::nullopt;
    // The digits plus the multiplier make three values for carbon film and four for metal film, so
    // (*v)[3] exists only in the second case.
    if (type == ResistorType::CarbonFilm)
        return carbonNominal((*v)[0], (*v)[1], (*v)[2], divisor);
    return metalNominal((*v)[0], (*v)[1], (*v)[2], (*v)[3], divisor);
}

} // namespace tintora
