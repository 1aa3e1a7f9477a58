#pragma once

// What a screen reader says about the results and the Resistance commands,
// built from the texts the window shows, so that what is heard never
// differs from what is on screen.

#include "windowmodel.h"

#include <string>

namespace tintora {

// One result field whole, with its heading and unit:
// "Maximum value of resistance 4.935 KOhm", "Tolerance plus or minus 5 %".
// Empty for controls that are not result fields.
std::string resultPhrase(const WindowModel &model, Control field);

// The whole calculation: "Average value of resistance 4.700 KOhm, plus or
// minus 5 %, from 4.465 to 4.935 KOhm", then the reading note's lines.
std::string calculationSummary(const WindowModel &model);

// Why the Resistance command of the type on show does not compute now, in
// one short sentence.
std::string resistanceRefusal(const WindowModel &model);

} // namespace tintora
