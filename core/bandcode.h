#pragma once

// A resistor's band code as the lists hold it: for each band, first band
// first, the index of its colour in the list of its position (see
// bandtables.h). The carbon film resistor has two digit bands, the metal
// film resistor three; then come the multiplier and the tolerance.

#include "bandtables.h"
#include "decimalvalue.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tintora {

enum class ResistorType { CarbonFilm, MetalFilm };

// "carbon film" or "metal film", as a sentence names the type.
std::string_view typeName(ResistorType type);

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

// The nominal value as the Resistance command computes it, with the band
// values of the tables and the arithmetic of resistance.h, in the unit of
// the divisor. Nothing when codeValue has nothing.
std::optional<double> codeNominal(ResistorType type, std::span<const int> indexes, double divisor);

} // namespace tintora
