/*
 * Words a reading as up to three messages: whether it is standard, how it reads from the other end
 * and what a misread colour would give. The readingNote for list indexes turns them into colours
 * and hands over to the one for bands; without such colours it settles for the bare value, checked
 * with no tolerance. The text stays in messages with numbered places until ReadingNote::text turns
 * them into strings with the caller's function.
 */
#include "readingnote.h"

#include "eseries.h"
#include "misreading.h"
#include "otherend.h"
#include "resistance.h"
#include "valuetext.h"

#include <array>

namespace tintora {
namespace {

Message series(ESeries s)
{
    return Message::plain(std::string(seriesName(s)));
}

// "E48 or E24".
Message seriesNames(std::span<const ESeries> list)
{
    // Starts from the last name and puts the others in front, so the list must hold at least one;
    // a single series gives its name alone.
    Message names = series(list.back());
    for (auto s = list.rbegin() + 1; s != list.rend(); ++s)
        names =
            Message("ReadingNote", TINTORA_TR_NOOP("ReadingNote", "%1 or %2"), {series(*s), names});
    return names;
}

// Two values, each in its own unit, the first without its unit when both
// share one: "4.7 and 5.1 KOhm", "910 Ohms and 1 KOhm".
Message valuePair(double first, double second, std::string_view separator)
{
    // For 4700 and 5100 both units are KiloOhms, so the first is written as 4700 / 1000 = 4.7 and
    // the unit is left to the second.
    const Unit unit = naturalUnit(first);
    Message firstText = unit == naturalUnit(second)
                            ? Message::plain(shortText(first / unitDivisor(unit), separator))
                            : ohmsText(first, separator);
    return Message("ReadingNote", TINTORA_TR_NOOP("ReadingNote", "%1 and %2"),
                   {std::move(firstText), ohmsText(second, separator)});
}

// With no tolerance, every series.
Message standardLine(double ohms, std::optional<double> tolerance, std::string_view separator)
{
    // Zero is dealt with before the search for neighbours, whose result is used below without a
    // check.
    if (ohms == 0)
        return Message("ReadingNote",
                       TINTORA_TR_NOOP("ReadingNote", "Zero ohms: a link, not an E series value."));
    // All series also stand in for a tolerance that standardSeries has no list for, so the search
    // does not run over an empty list.
    std::span<const ESeries> list = allSeries();
    if (tolerance && !standardSeries(*tolerance).empty())
        list = standardSeries(*tolerance);
    // The first series that holds the value is the one named, so the order of the list counts: 4.7
    // KOhm at 2 %, checked against E48 and then E24, is no E48 value and gives "Standard value
    // (E24)."
    for (ESeries s : list)
        if (inSeries(ohms, s))
            return Message("ReadingNote", TINTORA_TR_NOOP("ReadingNote", "Standard value (%1)."),
                           {series(s)});
    const Neighbours nearest = *nearestValues(ohms, list);
    Message pair = valuePair(nearest.below, nearest.above, separator);
    if (list.size() == allSeries().size())
        return Message("ReadingNote",
                       TINTORA_TR_NOOP("ReadingNote", "Not an E series value: nearest %1."),
                       {std::move(pair)});
    return Message("ReadingNote", TINTORA_TR_NOOP("ReadingNote", "Not an %1 value: nearest %2."),
                   {seriesNames(list), std::move(pair)});
}

// How the other end's reading stands: of no series, of its tolerance's own
// series, or of another series that makes it standard.
enum class Standing { None, Own, Other };

// The lines of a reading from the other end, the verdict, its standing and
// (for two standard readings) how to tell the ends apart by the look of the
// bands, short: under the drawing the whole line has two lines' room. The
// reading is %1; for Own the series is %2, for Other the series is %2 and
// the tolerance's own series %3.
struct OtherEndTemplate {
    OtherEnd verdict;
    Standing standing;
    std::size_t bandCount; // 0 for any
    // Its places must match the arguments otherEndLine collects: one for None, two for Own, three
    // for Other.
    const char *text;
};

// The first match wins, so the rows for 3 and 6 bands stand before the row for any count with the
// same verdict and standing. With four bands, BothStandard and Own, the rows for 3 and 6 are
// passed over and the one for 0 is taken.
constexpr std::array<OtherEndTemplate, 11> kOtherEndTemplates{{
    {OtherEnd::ThisEndLikelier, Standing::None, 0,
     TINTORA_TR_NOOP("ReadingNote", "From the other end: %1, not a standard value: the reading "
                                    "above is likelier.")},
    {OtherEnd::ThisEndLikelier, Standing::Other, 0,
     TINTORA_TR_NOOP("ReadingNote", "From the other end: %1, %2 but not %3: the reading above is "
                                    "likelier.")},
    {OtherEnd::OtherEndLikelier, Standing::Own, 0,
     TINTORA_TR_NOOP("ReadingNote", "From the other end: %1, a standard value (%2): likelier "
                                    "than the reading above.")},
    {OtherEnd::OtherEndLikelier, Standing::Other, 0,
     TINTORA_TR_NOOP("ReadingNote", "From the other end: %1, %2 but not %3: likelier than the "
                                    "reading above.")},
    {OtherEnd::BothStandard, Standing::Own, 3,
     TINTORA_TR_NOOP("ReadingNote", "From the other end: %1, also standard (%2): see which band "
                                    "is nearer its end, or measure.")},
    {OtherEnd::BothStandard, Standing::Own, 6,
     TINTORA_TR_NOOP("ReadingNote", "From the other end: %1, also standard (%2): see which band "
                                    "sits apart (the wider one is the temperature coefficient), "
                                    "or measure.")},
    {OtherEnd::BothStandard, Standing::Own, 0,
     TINTORA_TR_NOOP("ReadingNote", "From the other end: %1, also standard (%2): see which band "
                                    "sits apart, or measure.")},
    {OtherEnd::BothStandard, Standing::Other, 3,
     TINTORA_TR_NOOP("ReadingNote", "From the other end: %1, also %2 but not %3: see which band "
                                    "is nearer its end, or measure.")},
    {OtherEnd::BothStandard, Standing::Other, 6,
     TINTORA_TR_NOOP("ReadingNote", "From the other end: %1, also %2 but not %3: see which band "
                                    "sits apart (the wider one is the temperature coefficient), "
                                    "or measure.")},
    {OtherEnd::BothStandard, Standing::Other, 0,
     TINTORA_TR_NOOP("ReadingNote", "From the other end: %1, also %2 but not %3: see which band "
                                    "sits apart, or measure.")},
    {OtherEnd::NeitherStandard, Standing::None, 0,
     TINTORA_TR_NOOP("ReadingNote", "From the other end: %1, not standard either: measure to "
                                    "tell.")},
}};

Message otherEndLine(std::span<const Colour> bands, std::string_view separator)
{
    const OtherEndVerdict v = otherEndVerdict(bands);
    if (v.verdict == OtherEnd::Unreadable)
        return Message("ReadingNote",
                       TINTORA_TR_NOOP("ReadingNote", "Cannot be read from the other end."));
    if (v.verdict == OtherEnd::Same)
        return Message("ReadingNote",
                       TINTORA_TR_NOOP("ReadingNote", "Reads the same from the other end."));
    const Standing standing = !v.series     ? Standing::None
                              : v.ownSeries ? Standing::Own
                                            : Standing::Other;
    std::vector<Message> arguments{readingText(v.reading, separator)};
    if (v.series)
        arguments.push_back(series(*v.series));
    // Other means the series named as %2 is not the tolerance's own, so the own one follows as %3;
    // the dereference relies on the tolerance having one.
    if (standing == Standing::Other)
        arguments.push_back(series(*toleranceSeries(v.reading.tolerance)));
    for (const OtherEndTemplate &t : kOtherEndTemplates)
        if (t.verdict == v.verdict && t.standing == standing &&
            (t.bandCount == 0 || t.bandCount == bands.size()))
            return Message("ReadingNote", t.text, std::move(arguments));
    return {}; // a verdict no standing gives (see otherEndVerdict)
}

} // namespace

Message readingText(const CodeReading &reading, std::string_view decimalSeparator)
{
    const double ohms = toDouble(reading.ohms);
    if (!reading.temperatureCoefficient)
        return ohmsText(ohms, reading.tolerance, decimalSeparator);
    // toleranceText gives nothing for a fraction outside the colour code, so the reading must
    // carry one of the code's tolerances. A tolerance of 0.01 and a coefficient of 50 end the text
    // with "± 1 %, 50 ppm/K".
    return Message("Unit", TINTORA_TR_NOOP("Unit", "%1 ± %2 %, %3 ppm/K"),
                   {ohmsText(ohms, decimalSeparator),
                    Message::plain(*toleranceText(reading.tolerance, decimalSeparator)),
                    Message::plain(std::to_string(*reading.temperatureCoefficient))});
}

std::vector<Message> ReadingNote::lines() const
{
    std::vector<Message> shown;
    // Goes through pointers, as a braced list of messages would copy each one. The order here is
    // the order shown.
    for (const Message *line : {&standard, &otherEnd, &misread})
        if (!line->empty())
            shown.push_back(*line);
    return shown;
}

std::string ReadingNote::text(TextFunction text) const
{
    std::string joined;
    for (const Message &line : lines())
        joined += (joined.empty() ? "" : "\n") + text(line);
    return joined;
}

ReadingNote readingNote(std::span<const Colour> bands, std::string_view decimalSeparator)
{
    const auto reading = readCode(bands);
    if (!reading)
        return {};
    // Filled by position: the values must stay in the order of the members standard, otherEnd and
    // misread.
    return {standardLine(toDouble(reading->ohms), reading->tolerance, decimalSeparator),
            otherEndLine(bands, decimalSeparator), misreadingLine(bands, decimalSeparator)};
}

ReadingNote readingNote(ResistorType type, std::span<const int> indexes,
                        std::string_view decimalSeparator)
{
    if (const auto colours = codeColours(type, indexes))
        return readingNote(*colours, decimalSeparator);
    // Reached when the indexes give no full set of colours, as while no tolerance is chosen; the
    // digits and the multiplier may still give a value.
    const auto value = codeValue(type, indexes);
    if (!value)
        return {};
    // Without a tolerance, standardLine checks every series. The empty third message is left out
    // by lines().
    return {standardLine(toDouble(*value), std::nullopt, decimalSeparator),
            Message("ReadingNote",
                    TINTORA_TR_NOOP("ReadingNote", "Cannot be read from the other end.")),
            {}};
}

} // namespace tintora
