/*
 * Puts numbers into words in two steps: resultWords formats each figure, and reportLines sets
 * those texts into sentences. codeReport runs a band code through both and appends the reading
 * note, while valueReport goes the other way, from a value to colours.
 */
#include "resultwords.h"

#include "readingnote.h"
#include "valuecolours.h"
#include "valuetext.h"

namespace tintora {

ResultWords resultWords(double nominal, double tolerance, Unit unit,
                        std::string_view decimalSeparator)
{
    // The nominal value is already in the given unit, so nothing is scaled here and the unit only
    // supplies the label. A nominal 2.2 at 0.1 gives 1.980 to 2.420.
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

std::vector<std::string> codeReport(std::span<const Colour> bands,
                                    std::string_view decimalSeparator)
{
    const auto reading = readCode(bands);
    if (!reading)
        return {};
    // One unit serves as both divisor and label, which keeps them in step: 4700 ohms are divided
    // by 1000 and labelled KOhm.
    const Unit unit = naturalUnit(toDouble(reading->ohms));
    std::vector<std::string> lines = reportLines(resultWords(
        *codeNominal(bands, unitDivisor(unit)), reading->tolerance, unit, decimalSeparator));
    if (reading->temperatureCoefficient)
        lines.push_back("Temperature coefficient: " +
                        std::to_string(*reading->temperatureCoefficient) + " ppm/K");
    // lines() returns strings of its own, which the loop keeps alive, so they can be moved out.
    for (std::string &line : readingNote(bands, decimalSeparator).lines())
        lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> valueReport(double ohms, Colour tolerance,
                                     std::string_view decimalSeparator)
{
    std::vector<std::string> lines;
    // Each count is judged by itself: 4.75 KOhm gets a reason for four bands and colours for five.
    for (int count : {4, 5}) {
        const CodeColours code = codeColours(ohms, count, tolerance, decimalSeparator);
        lines.push_back(std::to_string(count) +
                        " bands: " + (code.bands.empty() ? code.reason : colourNames(code.bands)));
    }
    return lines;
}

} // namespace tintora
