/*
 * Composes reports as translatable messages: numbers are written out here, while the sentences can
 * still be looked up later. codeReport goes from bands to ohms, picks a unit, and sends the
 * nominal value through resultWords and reportLines before adding lines of its own. valueReport
 * goes the other way, from ohms to colours, without those steps.
 */
#include "resultwords.h"

#include "readingnote.h"
#include "valuecolours.h"
#include "valuetext.h"

namespace tintora {

// The nominal value must already be divided by the unit's divisor, because unit picks only the
// label here.
ResultWords resultWords(double nominal, double tolerance, Unit unit,
                        std::string_view decimalSeparator)
{
    const Range range = toleranceRange(nominal, tolerance);
    return {resultText(nominal, decimalSeparator), resultText(range.minimum, decimalSeparator),
            resultText(range.maximum, decimalSeparator), toleranceText(tolerance, decimalSeparator),
            unitLabel(unit)};
}

std::vector<Message> reportLines(const ResultWords &words)
{
    std::vector<Message> lines{Message("Report", TINTORA_TR_NOOP("Report", "Average value: %1 %2"),
                                       {Message::plain(words.average), words.unit})};
    // Without a percentage this line is left out, and the average and range lines remain.
    if (words.percent)
        lines.emplace_back("Report", TINTORA_TR_NOOP("Report", "Tolerance: %1 %"),
                           std::vector<Message>{Message::plain(*words.percent)});
    lines.emplace_back("Report", TINTORA_TR_NOOP("Report", "Range: %1 to %2 %3"),
                       std::vector<Message>{Message::plain(words.minimum),
                                            Message::plain(words.maximum), words.unit});
    return lines;
}

std::vector<Message> codeReport(std::span<const Colour> bands, std::string_view decimalSeparator)
{
    const auto reading = readCode(bands);
    if (!reading)
        return {};
    // The unit is chosen from the full ohms first: 4700 gives KiloOhms, so codeNominal then works
    // with the divisor 1000. Its result is dereferenced unchecked, relying on readCode having
    // accepted the same bands.
    const Unit unit = naturalUnit(toDouble(reading->ohms));
    std::vector<Message> lines = reportLines(resultWords(
        *codeNominal(bands, unitDivisor(unit)), reading->tolerance, unit, decimalSeparator));
    if (reading->temperatureCoefficient)
        lines.emplace_back(
            "Report", TINTORA_TR_NOOP("Report", "Temperature coefficient: %1 ppm/K"),
            std::vector<Message>{Message::plain(std::to_string(*reading->temperatureCoefficient))});
    for (Message &line : readingNote(bands, decimalSeparator).lines())
        lines.push_back(std::move(line));
    return lines;
}

std::vector<Message> valueReport(double ohms, Colour tolerance, std::string_view decimalSeparator)
{
    std::vector<Message> lines;
    // Both codes get a line even when one cannot show the value, since the reason then takes the
    // place of the colours.
    for (int count : {4, 5}) {
        const CodeColours code = codeColours(ohms, count, tolerance, decimalSeparator);
        lines.emplace_back(
            "Report", TINTORA_TR_N_NOOP("Report", "%n bands: %1"),
            std::vector<Message>{code.bands.empty() ? code.reason : colourList(code.bands)}, count);
    }
    return lines;
}

} // namespace tintora
