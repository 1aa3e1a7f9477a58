#pragma once

// A resistance written for people outside the result fields, as the reading
// note and the colour lookup write it: the short form of a number, the unit
// in which a value reads from 1 to 999, and the unit labels of the window.

#include "resistance.h"
#include "translatable.h"

#include <string>
#include <string_view>

namespace tintora {

// The value's decimal digits (see decimalValue) with no trailing zeros, no
// exponent and no grouping, "0" before the separator below one: "4.7",
// "0.47", "210000", "0". Negative values get a "-"; NaN and the
// infinities are written as resultText writes them.
std::string shortText(double value, std::string_view decimalSeparator);

// Ohms below 1000 Ohms (0.47 Ohms too), kilo-ohms below 1000 KOhm and
// mega-ohms above, 1 GOhm being 1000 MOhm. Decided on the decimal digits,
// so 1000.0000000000001 from the band arithmetic is 1 KOhm.
Unit naturalUnit(double ohms);

// The text of the window's unit labels after a calculation in this unit:
// "Ohm" when no unit was chosen, "Ohms", "KOhm" or "MOhm".
Message unitLabel(Unit unit);

// The value in its natural unit with the unit's label: "4.75 KOhm",
// "0.47 Ohms", "1000 MOhm", and "1 Ohm" for one ohm.
Message ohmsText(double ohms, std::string_view decimalSeparator);

// The same with a tolerance of the colour code: "75 Ohms ± 0.5 %".
Message ohmsText(double ohms, double tolerance, std::string_view decimalSeparator);

} // namespace tintora
