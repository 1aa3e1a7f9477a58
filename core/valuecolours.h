#pragma once

// The colours of a value: which bands a code needs to show a resistance, or
// why it cannot. For the window's two resistor types, in the colours of
// their lists, and for the codes of four and five bands of the whole
// colour code.

#include "bandcode.h"
#include "colourcode.h"
#include "translatable.h"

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
    Message reason;

    bool shown() const { return !indexes.empty(); }
};

// The digit bands (the first not Black) and the multiplier band whose
// value is exactly the value in ohms, judged on its decimal digits (see
// decimalValue), and the tolerance band at toleranceIndex in its list (any
// entry of Lists::AllTolerances). Refused when the value has more
// significant digits than the type has digit bands, lies below its
// smallest or above its largest value (0.1 Ohms to 99000 MOhm for carbon
// film, 1 Ohm to 999000 MOhm for metal film), or the tolerance index is no
// colour. When the other type could show the value, the reason says to
// switch to it.
ValueColours valueColours(ResistorType type, double ohms, int toleranceIndex,
                          std::string_view decimalSeparator);

struct CodeColours {
    std::vector<Colour> bands; // empty when the code cannot show the value
    Message reason;            // why not, as valueColours says it, with no advice
};

// The same over the whole code, Pink to White, for a code of four or five
// bands with this tolerance colour: 0.01 Ohms to 99000 MOhm with four
// bands, 0.1 Ohms to 999000 MOhm with five.
CodeColours codeColours(double ohms, int bandCount, Colour tolerance,
                        std::string_view decimalSeparator);

} // namespace tintora
