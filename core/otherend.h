#pragma once

// A resistor read from the wrong end: the same colours, last band first.
// Where the ends look alike, a reading may be a valid code both ways.

#include "bandcode.h"

#include <optional>
#include <span>
#include <vector>

namespace tintora {

// The list index of each band of the reversed code, in the list of its
// new position. Nothing when the code itself is no code of the type (see
// bandTexts), when a colour is not in the list of its new position (the
// old multiplier must be a digit, the old first band a tolerance colour,
// and so on) or when the new first band is Black.
std::optional<std::vector<int>> otherEndReading(ResistorType type, std::span<const int> indexes);

} // namespace tintora
