#include "readingnote.h"

#include "eseries.h"
#include "otherend.h"
#include "valuetext.h"

namespace tintora {
namespace {

struct Writer {
    Unit unit;
    std::string_view separator;

    std::string number(double ohms) const { return shortText(ohms / unitDivisor(unit), separator); }
    std::string withUnit(double ohms) const
    {
        return number(ohms) + " " + std::string(unitLabel(unit));
    }
};

std::string seriesNames(std::span<const ESeries> series)
{
    std::string names;
    for (ESeries s : series)
        names += (names.empty() ? "" : " or ") + std::string(seriesName(s));
    return names;
}

std::string standardLine(double ohms, std::optional<double> tolerance, const Writer &write)
{
    if (ohms == 0)
        return "Zero ohms: a link, not an E series value.";
    std::span<const ESeries> series = allSeries();
    if (tolerance && !standardSeries(*tolerance).empty())
        series = standardSeries(*tolerance);
    for (ESeries s : series)
        if (inSeries(ohms, s))
            return "Standard value (" + std::string(seriesName(s)) + ").";
    const std::string names =
        series.size() == allSeries().size() ? "E series" : seriesNames(series);
    const Neighbours nearest = *nearestValues(ohms, series);
    return "Not an " + names + " value: nearest " + write.number(nearest.below) + " and " +
           write.withUnit(nearest.above) + ".";
}

std::string otherEndLine(ResistorType type, std::span<const int> indexes, const Writer &write)
{
    const auto reversed = otherEndReading(type, indexes);
    if (!reversed)
        return "Cannot be read from the other end.";
    if (bandTexts(type, *reversed) == bandTexts(type, indexes))
        return "Reads the same from the other end.";
    const double ohms = toDouble(*codeValue(type, *reversed));
    const double tolerance = *codeTolerance(type, *reversed);
    std::string line = "Read from the other end: " + write.withUnit(ohms) + " \xC2\xB1 " +
                       *toleranceText(tolerance) + " %, ";
    if (const auto series = standardSeriesHolding(ohms, tolerance))
        return line + "also a standard value (" + std::string(seriesName(*series)) +
               "): check which end is the first band.";
    return line + "not a standard value.";
}

} // namespace

ReadingNote readingNote(ResistorType type, std::span<const int> indexes, Unit unit,
                        std::string_view decimalSeparator)
{
    const auto value = codeValue(type, indexes);
    if (!value)
        return {};
    const Writer write{unit, decimalSeparator};
    return {standardLine(toDouble(*value), codeTolerance(type, indexes), write),
            otherEndLine(type, indexes, write)};
}

} // namespace tintora
