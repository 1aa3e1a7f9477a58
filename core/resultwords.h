#pragma once

// A calculation's results put into words, once: the texts of the result
// fields and unit labels of the window, and the lines the command line
// prints for a band code and for a value. The screen reader's phrases are
// read from the window's texts, so they come from here too.

#include "colourcode.h"
#include "resistance.h"
#include "translatable.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tintora {

struct ResultWords {
    std::string average; // "4.700", in the pattern of resultText
    std::string minimum;
    std::string maximum;
    // "5"; nothing for a tolerance that was never chosen.
    std::optional<std::string> percent;
    // The unit labels' text: "Ohms", "KOhm", "MOhm", or "Ohm" with no unit
    // chosen (see unitLabel).
    Message unit;
};

// The words of a nominal value in the unit of the divisor and its
// tolerance fraction, the range formed as toleranceRange forms it.
ResultWords resultWords(double nominal, double tolerance, Unit unit,
                        std::string_view decimalSeparator);

// The command line's lines for them: "Average value: 4.700 KOhm",
// "Tolerance: 5 %", "Range: 4.465 to 4.935 KOhm".
std::vector<Message> reportLines(const ResultWords &words);

// All that is said of a code of the whole code (see readCode): its result
// in the unit in which it reads from 1 to 999, "Temperature coefficient:
// 50 ppm/K" for a sixth band, and the reading note's lines. Empty for a
// code that is no code.
std::vector<Message> codeReport(std::span<const Colour> bands, std::string_view decimalSeparator);

// The colours of a value for a code of four bands and of five, with this
// tolerance colour, or why that code cannot show it: "4 bands: Yellow,
// Violet, Red, Gold", "4 bands: 4.75 KOhm needs three digits".
std::vector<Message> valueReport(double ohms, Colour tolerance, std::string_view decimalSeparator);

} // namespace tintora
