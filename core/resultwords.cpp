#include "resultwords.h"

#include "valuetext.h"

namespace tintora {

ResultWords resultWords(double nominal, double tolerance, Unit unit,
                        std::string_view decimalSeparator)
{
    const Range range = toleranceRange(nominal, tolerance);
    return {resultText(nominal, decimalSeparator), resultText(range.minimum, decimalSeparator),
            resultText(range.maximum, decimalSeparator), toleranceText(tolerance, decimalSeparator),
            std::string(unitLabel(unit))};
}

std::vector<std::string> reportLines(const ResultWords &words)
{
    std::vector<std::string> lines{"Average value: " + words.average + " " + words.unit};
    if (words.percent)
        lines.push_back("Tolerance: " + *words.percent + " %");
    lines.push_back("Range: " + words.minimum + " to " + words.maximum + " " + words.unit);
    return lines;
}

} // namespace tintora
