#pragma once

// A calculation's results put into words, once: the texts of the result
// fields and unit labels of the window, and the lines the command line
// prints for them. The screen reader's phrases are read from the window's
// texts, so they come from here too.

#include "resistance.h"

#include <optional>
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
    std::string unit;
};

// The words of a nominal value in the unit of the divisor and its
// tolerance fraction, the range formed as toleranceRange forms it.
ResultWords resultWords(double nominal, double tolerance, Unit unit,
                        std::string_view decimalSeparator);

// The command line's lines for them: "Average value: 4.700 KOhm",
// "Tolerance: 5 %", "Range: 4.465 to 4.935 KOhm".
std::vector<std::string> reportLines(const ResultWords &words);

} // namespace tintora
