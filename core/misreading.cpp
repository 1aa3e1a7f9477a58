/*
 * Tries the look-alikes of each value and tolerance band in turn, reads the altered code again
 * with readCode and keeps what is still a standard value. Misread values and misread tolerances
 * are gathered apart, since the first are sorted by nearness and the second follow them; a last
 * pass drops repeated readings. misreadingLine takes the front of that list, so the order decides
 * what the note names.
 */
#include "misreading.h"

#include "eseries.h"
#include "lookalikes.h"
#include "resistance.h"
#include "valuetext.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tintora {
namespace {

// The four-iterator std::equal also compares lengths, so a list that merely begins like the other
// does not count as the same.
bool sameSeries(double tolerance, double other)
{
    const auto a = standardSeries(tolerance);
    const auto b = standardSeries(other);
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// How far a value lies from the reading, as a ratio either way.
double distance(const CodeReading &reading, const CodeReading &from)
{
    const double ohms = toDouble(reading.ohms);
    const double own = toDouble(from.ohms);
    // Twice and half the value both give 0.69. A zero on either side gives 0 instead of an
    // infinite logarithm; if the reading itself is zero, all distances tie and the lower ohms come
    // first.
    return own > 0 && ohms > 0 ? std::abs(std::log(ohms / own)) : 0;
}

} // namespace

std::vector<Misreading> standardMisreadings(std::span<const Colour> bands)
{
    const auto reading = readCode(bands);
    if (!reading)
        return {};
    const auto roles = bandRoles(static_cast<int>(bands.size()));

    std::vector<Misreading> values;
    std::vector<Misreading> tolerances;
    std::vector<Colour> swapped(bands.begin(), bands.end());
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const BandRole role = roles[band];
        if (role == BandRole::TemperatureCoefficient)
            continue; // it changes no value and no series
        for (const LookAlike &alike : lookAlikes(meaning(bands[band]).name)) {
            const auto colour = colourNamed(alike.colour);
            if (!colour || !fitsRole(*colour, role) || (band == 0 && *colour == Colour::Black))
                continue;
            swapped[band] = *colour;
            const auto misread = readCode(swapped);
            // Put back at once, ahead of the checks that skip to the next look-alike, so that one
            // band at a time differs from the code as given.
            swapped[band] = bands[band];
            if (!misread)
                continue;
            const double ohms = toDouble(misread->ohms);
            if (!isStandardForTolerance(ohms, misread->tolerance))
                continue;
            if (role == BandRole::Tolerance) {
                // One per series: 0.5 % and 0.1 % make the same values standard.
                const auto sameAs = [&](const Misreading &m) {
                    return sameSeries(m.reading.tolerance, misread->tolerance);
                };
                // lookAlikes lists the closest colour first, so of several tolerances with the
                // same series the one easiest to mistake is kept.
                if (!sameSeries(misread->tolerance, reading->tolerance) &&
                    std::none_of(tolerances.begin(), tolerances.end(), sameAs))
                    tolerances.push_back({band, *colour, *misread});
            } else {
                values.push_back({band, *colour, *misread});
            }
        }
    }
    // For a reading of 1 KOhm, 2 KOhm lies at 0.69, 3 KOhm at 1.10 and 100 Ohms at 2.30, so they
    // come in that order.
    std::stable_sort(values.begin(), values.end(), [&](const Misreading &x, const Misreading &y) {
        const double dx = distance(x.reading, *reading);
        const double dy = distance(y.reading, *reading);
        if (dx != dy)
            return dx < dy;
        return toDouble(x.reading.ohms) < toDouble(y.reading.ohms);
    });

    std::vector<Misreading> all;
    // The tolerance has to be compared too: a misread tolerance band leaves the ohms as they were,
    // so by ohms alone two misread tolerances would count as one reading.
    for (const auto *list : {&values, &tolerances})
        for (const Misreading &m : *list)
            if (std::none_of(all.begin(), all.end(), [&](const Misreading &kept) {
                    return kept.reading.ohms == m.reading.ohms &&
                           kept.reading.tolerance == m.reading.tolerance;
                }))
                all.push_back(m);
    return all;
}

Message misreadingLine(std::span<const Colour> bands, std::string_view decimalSeparator)
{
    const auto reading = readCode(bands);
    if (!reading)
        return {};
    const auto misreadings = standardMisreadings(bands);
    // Each misreading in a sentence of its own for the band's place, whose
    // word may agree with the band in other languages.
    constexpr std::array<const char *, kMostBands> kWithBand{
        TINTORA_TR_NOOP("ReadingNote", "%1 with first band %2"),
        TINTORA_TR_NOOP("ReadingNote", "%1 with second band %2"),
        TINTORA_TR_NOOP("ReadingNote", "%1 with third band %2"),
        TINTORA_TR_NOOP("ReadingNote", "%1 with fourth band %2"),
        TINTORA_TR_NOOP("ReadingNote", "%1 with fifth band %2"),
        TINTORA_TR_NOOP("ReadingNote", "%1 with sixth band %2"),
    };
    // Indexed by the number of items, so there is one sentence for each count from 0 to
    // kMostMisreadings, with as many places to fill. A larger kMostMisreadings needs further
    // sentences, or the added entries are null pointers.
    constexpr std::array<const char *, kMostMisreadings + 1> kLines{
        TINTORA_TR_NOOP("ReadingNote", "Misread colour? No similar colour gives a standard value."),
        TINTORA_TR_NOOP("ReadingNote", "Misread colour? Also standard is %1."),
        TINTORA_TR_NOOP("ReadingNote", "Misread colour? Also standard are %1 and %2."),
        TINTORA_TR_NOOP("ReadingNote", "Misread colour? Also standard are %1, %2 and %3."),
    };
    const std::size_t shown = std::min(misreadings.size(), kMostMisreadings);
    std::vector<Message> items;
    for (std::size_t i = 0; i < shown; ++i) {
        const Misreading &m = misreadings[i];
        const double ohms = toDouble(m.reading.ohms);
        items.emplace_back(
            "ReadingNote", kWithBand[m.band],
            std::vector<Message>{m.reading.tolerance != reading->tolerance
                                     ? ohmsText(ohms, m.reading.tolerance, decimalSeparator)
                                     : ohmsText(ohms, decimalSeparator),
                                 nameOf(m.colour)});
    }
    return Message("ReadingNote", kLines[shown], std::move(items));
}

} // namespace tintora
