#pragma once

// What a screen reader says about the results and the Resistance commands,
// built from the texts the window shows, so that what is heard never
// differs from what is on screen. Written for the ear: no brackets, colons
// or signs that speech would spell out, and "1 Ohm" but "2 Ohms".

#include "windowmodel.h"

#include <optional>
#include <string>
#include <vector>

namespace tintora {

// One result field, its heading, value and unit only:
// "Maximum value of resistance 4.935 KOhm", "Tolerance plus or minus 5 %";
// before any calculation "Average value of resistance, no result yet".
// Empty for controls that are not result fields.
std::string resultPhrase(const WindowModel &model, Control field);

// A result field's value with its unit as the window shows them, for the
// clipboard: "4.700 KOhm", "5 %". Empty for controls that are not result
// fields.
std::string shownResult(const WindowModel &model, Control field);

// The whole calculation, one sentence a line: "Average value of resistance
// 4.700 KOhm, plus or minus 5 %, from 4.465 to 4.935 KOhm.", then each line
// of the reading note as speech has it. Empty before any calculation.
std::vector<std::string> summaryLines(const WindowModel &model);

// Those lines as one text, one after another.
std::string calculationSummary(const WindowModel &model);

// A line written for the eye, as speech should say it: "Standard value
// (E24)." becomes "Standard E24 value.", "From the other end: 2.1 KOhm
// ± 2 %" becomes "From the other end it reads 2.1 KOhm plus or minus 2 %";
// other brackets, colons and semicolons become pauses. The words that
// replace "±" and "ppm/K" are written by the text function.
std::string spokenLine(const std::string &line, TextFunction text = englishText);

// Why the Resistance command of the type on show does not compute now, in
// one short sentence true for where the focus is (a band list of the type
// on show, or elsewhere; unknown counts as elsewhere): with every band
// picked, the pair is offered again as the focus leaves a band list, or,
// from elsewhere, comes to one.
std::string resistanceRefusal(const WindowModel &model,
                              std::optional<Control> focused = std::nullopt);

} // namespace tintora
