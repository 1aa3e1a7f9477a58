#pragma once

// The colours of a value: which bands a resistor type needs to show a
// resistance, or why it cannot.

#include "bandcode.h"

#include <string>
#include <string_view>
#include <vector>

namespace tintora {

struct ValueColours {
    // The list index of each band, first band first (see bandcode.h);
    // empty when the type cannot show the value.
    std::vector<int> indexes;
    // Why not, as one sentence without a final stop, the value written in
    // its natural unit: "4.75 KOhm needs three digits: switch to the metal
    // film resistor". Empty when shown.
    std::string reason;

    bool shown() const { return !indexes.empty(); }
};

// The digit bands (the first not Black) and the multiplier band whose
// value is exactly the value in ohms, judged on its decimal digits (see
// decimalValue), and the tolerance band at toleranceIndex in its list.
// Refused when the value has more significant digits than the type has
// digit bands, lies below its smallest or above its largest value (0.1
// Ohms to 99000 MOhm for carbon film, 1 Ohms to 999000 MOhm for metal
// film), or the tolerance index is no colour. When the other type could
// show the value, the reason says to switch to it.
ValueColours valueColours(ResistorType type, double ohms, int toleranceIndex,
                          std::string_view decimalSeparator);

} // namespace tintora
