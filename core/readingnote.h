#pragma once

// The two lines under the resistor drawing after a calculation: whether
// the reading is a standard value for its tolerance, and what the same
// bands read from the other end. Built from the band code and the unit of
// the result fields, so its numbers are the ones they show.

#include "bandcode.h"
#include "resistance.h"

#include <span>
#include <string>
#include <string_view>

namespace tintora {

struct ReadingNote {
    // "Standard value (E24)." or "Not an E24 value: nearest 4.7 and 5.1 KOhm."
    std::string standard;
    // "Read from the other end: 2.1 KOhm ± 2 %, not a standard value.",
    // "..., also a standard value (E48): check which end is the first band.",
    // "Reads the same from the other end." or
    // "Cannot be read from the other end."
    std::string otherEnd;
};

// The note for a band code (see bandcode.h) whose results are shown in
// this unit, numbers written short (shortText) with the locale's decimal
// separator and followed by the unit's label (unitLabel).
//
// A value is standard when one of standardSeries(tolerance) holds it, and
// the nearest values come from all of them: for 2 %, "Not an E48 or E24
// value: nearest ...". With no tolerance chosen yet the value is checked
// against every series: "Standard value (E6)." naming the narrowest that
// holds it, or "Not an E series value: nearest ..." over all of them; and
// it cannot be read from the other end, whose first band is missing.
// Zero (every digit Black) is "Zero ohms: a link, not an E series value."
// Both lines are empty when a digit or the multiplier band is no colour.
ReadingNote readingNote(ResistorType type, std::span<const int> indexes, Unit unit,
                        std::string_view decimalSeparator);

} // namespace tintora
