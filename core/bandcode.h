#pragma once

// A resistor's band code as the lists hold it: for each band, first band
// first, the index of its colour in the list of its position (see
// bandtables.h). The carbon film resistor has two digit bands, the metal
// film resistor three; then come the multiplier and the tolerance. The
// tolerance band may be any entry of the longer list (Lists::AllTolerances):
// its first entries are the basic list's.

#include "bandtables.h"
#include "colourcode.h"
#include "decimalvalue.h"
#include "translatable.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tintora {

enum class ResistorType { CarbonFilm, MetalFilm };

// "carbon film" or "metal film", as a sentence names the type.
Message typeName(ResistorType type);

ResistorType otherType(ResistorType type);

// The kind of each band, first band first: four or five.
std::span<const BandKind> bandKinds(ResistorType type);

int digitBandCount(ResistorType type);

// The list text of each band ("Yellow", "No Color"); nothing when the code
// has the wrong number of bands or a band is no colour of its list (the
// placeholder, or an index outside the list).
std::optional<std::vector<std::string_view>> bandTexts(ResistorType type,
                                                       std::span<const int> indexes);

// The nominal value in ohms, exactly: the digits and the multiplier as the
// decimal they write. Nothing when a digit or the multiplier band is not a
// colour of its list or the count is wrong; the tolerance band is not read.
std::optional<DecimalValue> codeValue(ResistorType type, std::span<const int> indexes);

// The tolerance fraction of the last band; nothing when it is not a colour
// of its list or the count is wrong.
std::optional<double> codeTolerance(ResistorType type, std::span<const int> indexes);

// The colours of the whole code the bands stand for; nothing as for
// bandTexts.
std::optional<std::vector<Colour>> codeColours(ResistorType type, std::span<const int> indexes);

// The list index of each colour in the list of its band; empty when the
// count is not the type's or a list has no such colour.
std::vector<int> listIndexes(ResistorType type, std::span<const Colour> colours,
                             Lists lists = Lists::Basic);

// The nominal value as the Resistance command computes it, with the band
// values of the tables and the arithmetic of resistance.h, in the unit of
// the divisor. Nothing when codeValue has nothing.
std::optional<double> codeNominal(ResistorType type, std::span<const int> indexes, double divisor);

} // namespace tintora
