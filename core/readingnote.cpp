/*
 * Builds up to three sentences about a reading: whether its value is standard, how it reads from
 * the other end and which colours may have been misread. The overload for list indexes hands a
 * complete code to the one for colours and otherwise falls back to the bare value. Lines without
 * content stay empty strings, and lines() leaves them out, so callers need not test each one.
 */
#include "readingnote.h"

#include "eseries.h"
#include "misreading.h"
#include "otherend.h"
#include "resistance.h"
#include "valuetext.h"

namespace tintora {
namespace {

constexpr std::string_view kPlusMinus = "\xC2\xB1";

std::string seriesNames(std::span<const ESeries> series)
{
    std::string names;
    for (ESeries s : series)
        names += (names.empty() ? "" : " or ") + std::string(seriesName(s));
    return names;
}

// Two values, each in its own unit, the first without its unit when both
// share one: "4.7 and 5.1 KOhm", "910 Ohms and 1 KOhm".
std::string valuePair(double first, double second, std::string_view separator)
{
    // For 4700 and 5100 both units are KOhm, so the first is divided by 1000 and written as a bare
    // "4.7", and the second carries the unit for both.
    const Unit unit = naturalUnit(first);
    if (unit == naturalUnit(second))
        return shortText(first / unitDivisor(unit), separator) + " and " +
               ohmsText(second, separator);
    return ohmsText(first, separator) + " and " + ohmsText(second, separator);
}

// With no tolerance, every series.
std::string standardLine(double ohms, std::optional<double> tolerance, std::string_view separator)
{
    // Has to come before the search: zero is no E series value, and the result of nearestValues
    // below is dereferenced without a check.
    if (ohms == 0)
        return "Zero ohms: a link, not an E series value.";
    std::span<const ESeries> series = allSeries();
    // A tolerance with no standard series is treated like a missing one and checked against every
    // series.
    if (tolerance && !standardSeries(*tolerance).empty())
        series = standardSeries(*tolerance);
    // The first series that holds the value is the one named, so the order of the span matters.
    for (ESeries s : series)
        if (inSeries(ohms, s))
            return "Standard value (" + std::string(seriesName(s)) + ").";
    // An equal size means the span is still the full list, which is then called "E series" instead
    // of being spelled out name by name.
    const std::string names =
        series.size() == allSeries().size() ? "E series" : seriesNames(series);
    const Neighbours nearest = *nearestValues(ohms, series);
    return "Not an " + names + " value: nearest " +
           valuePair(nearest.below, nearest.above, separator) + ".";
}

// How to tell the ends apart by the look of the bands. Short: under the
// drawing the whole line has two lines' room.
std::string_view endHint(std::size_t bandCount)
{
    switch (bandCount) {
    case 3:
        return "see which band is nearer its end, or measure.";
    case 6:
        return "see which band sits apart (the wider one is the temperature coefficient), or "
               "measure.";
    default:
        return "see which band sits apart, or measure.";
    }
}

std::string readingText(const CodeReading &reading, std::string_view separator)
{
    std::string text = ohmsText(toDouble(reading.ohms), separator) + " " + std::string(kPlusMinus) +
                       " " + *toleranceText(reading.tolerance, separator) + " %";
    if (reading.temperatureCoefficient)
        text += ", " + std::to_string(*reading.temperatureCoefficient) + " ppm/K";
    return text;
}

// What the other end's reading is: "a standard value (E96)", "an E24 value
// but not E96", "not a standard value".
std::string standingText(const OtherEndVerdict &v, std::string_view ownWords)
{
    // ownWords fits the phrase to the caller's sentence: "a standard value (E96)" stands alone,
    // while "standard (E96)" follows "also".
    if (!v.series)
        return "not a standard value";
    if (v.ownSeries)
        return std::string(ownWords) + " (" + std::string(seriesName(*v.series)) + ")";
    // Reached when the value is standard only through a series other than its tolerance's own; the
    // dereference needs toleranceSeries to have an answer for this tolerance.
    const std::string own(seriesName(*toleranceSeries(v.reading.tolerance)));
    return std::string(seriesName(*v.series)) + " but not " + own;
}

std::string otherEndLine(std::span<const Colour> bands, std::string_view separator)
{
    const OtherEndVerdict v = otherEndVerdict(bands);
    const std::string line = "From the other end: " + readingText(v.reading, separator);
    switch (v.verdict) {
    case OtherEnd::Unreadable:
        return "Cannot be read from the other end.";
    case OtherEnd::Same:
        return "Reads the same from the other end.";
    // This end can only win against a standing of 1 or 0, so the text here is "E24 but not E96" or
    // "not a standard value", for example, and never the own-series form.
    case OtherEnd::ThisEndLikelier:
        return line + ", " + standingText(v, "a standard value") +
               ": the reading above is likelier.";
    case OtherEnd::OtherEndLikelier:
        return line + ", " + standingText(v, "a standard value") +
               ": likelier than the reading above.";
    // Equal standings of 1 or 2 land here. As the series cannot settle it, the advice turns to the
    // look of the bands, which depends on their number.
    case OtherEnd::BothStandard:
        return line + ", also " + standingText(v, "standard") + ": " +
               std::string(endHint(bands.size()));
    case OtherEnd::NeitherStandard:
        return line + ", not standard either: measure to tell.";
    }
    return {};
}

} // namespace

std::vector<std::string> ReadingNote::lines() const
{
    std::vector<std::string> shown;
    // The array fixes the order in which the lines are shown.
    for (const std::string *line : {&standard, &otherEnd, &misread})
        if (!line->empty())
            shown.push_back(*line);
    return shown;
}

std::string ReadingNote::text() const
{
    std::string joined;
    // The line break goes before each line but the first, so the text neither starts nor ends with
    // one.
    for (const std::string &line : lines())
        joined += (joined.empty() ? "" : "\n") + line;
    return joined;
}

ReadingNote readingNote(std::span<const Colour> bands, std::string_view decimalSeparator)
{
    const auto reading = readCode(bands);
    if (!reading)
        return {};
    return {standardLine(toDouble(reading->ohms), reading->tolerance, decimalSeparator),
            otherEndLine(bands, decimalSeparator), misreadingLine(bands, decimalSeparator)};
}

ReadingNote readingNote(ResistorType type, std::span<const int> indexes,
                        std::string_view decimalSeparator)
{
    // Fails also when just the tolerance is missing, so the value alone is tried next; only when
    // that fails too is the note empty.
    if (const auto colours = codeColours(type, indexes))
        return readingNote(*colours, decimalSeparator);
    const auto value = codeValue(type, indexes);
    if (!value)
        return {};
    // Passing no tolerance makes standardLine search all series. The empty third member is the
    // misread line, which lines() then drops.
    return {standardLine(toDouble(*value), std::nullopt, decimalSeparator),
            "Cannot be read from the other end.",
            {}};
}

} // namespace tintora
