#pragma once

// A resistor with one colour misread: what its bands would read with one
// band taken for a look-alike colour (lookalikes.h), kept where that too
// is a standard value for its tolerance. An engineer who doubts a colour
// narrows the reading down this way: a misread band that still gives a
// standard value is a reading to rule out by measuring; one that gives no
// standard value is unlikely.

#include "colourcode.h"
#include "translatable.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tintora {

struct Misreading {
    std::size_t band = 0; // its place, 0 for the first band
    Colour colour{};      // the look-alike read in its place
    CodeReading reading;  // what the bands read then
};

// The most misreadings the note names.
inline constexpr std::size_t kMostMisreadings = 3;

// Every misreading of one digit or multiplier band that reads a standard
// value for its tolerance, nearest to the reading first (by ratio; at an
// equal ratio the lower first), then every misreading of the tolerance
// band whose tolerance is standard in other series and still holds the
// value. The first band is never read as Black; a reading two swaps give
// is kept once. Empty for a code that is no code.
std::vector<Misreading> standardMisreadings(std::span<const Colour> bands);

// The note's line for them, at most kMostMisreadings, in words a screen
// reader speaks without reading out punctuation: "Misread colour? Also
// standard are 2 KOhm with first band Red, 3 KOhm with first band Orange
// and 100 Ohms with third band Brown.", the tolerance written where it
// differs ("75 Ohms ± 0.5 % with fourth band Green"), or, with none,
// "Misread colour? No similar colour gives a standard value." Empty for a
// code that is no code.
Message misreadingLine(std::span<const Colour> bands, std::string_view decimalSeparator);

} // namespace tintora
