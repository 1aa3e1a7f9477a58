#pragma once

// Reading a resistance as engineers write it: "4700", "4.7k", "4k7",
// "470R", "R47", "2M2", "1G", with or without "Ω", "ohm" or "ohms".

#include "translatable.h"

#include <optional>
#include <string>
#include <string_view>

namespace tintora {

struct ValueReading {
    std::optional<double> ohms; // the value read, when it was read
    Message reason;             // why not, as one short sentence without a final stop
};

// Reads a value in ohms, zero or more. The text is a number in decimal
// digits with at most one separator: the locale's decimal separator, given
// as the result text takes it, or one of the letters R (ohms), k or K
// (kilo-ohms), M (mega-ohms) and G (giga-ohms) standing in its place
// ("4k7") or ending the number ("4.7k"). A space may come between the
// number and an ending letter, and the unit, "Ω" (either code point),
// "ohm" or "ohms" in any case, may follow after a space or none. Spaces
// (also the no-break ones) around the whole are ignored.
//
// Refused, each with its own reason: an empty text, a negative value,
// anything that is not such a number, two separators, two letters, a
// lowercase m (milli, not mega), and a number too long for a double. Of
// "." and ",", the one that is not the locale's separator is no digit
// grouping and no second decimal point: it is refused with a reason that
// names the locale's separator, so "4,700" never silently reads as 4.7 or
// as 4700.
ValueReading readValue(std::string_view text, std::string_view decimalSeparator);

} // namespace tintora
