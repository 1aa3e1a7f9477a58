/*
 * Turns the bands round, reads them again and ranks both readings by standing; the higher rank is
 * the likelier end, and equal ranks leave the choice open. otherEndColours decides first whether
 * there is a second reading at all.
 */
#include "otherend.h"

#include <algorithm>

namespace tintora {
namespace {

std::optional<ESeries> standardSeriesOf(const CodeReading &reading)
{
    return standardSeriesHolding(toDouble(reading.ohms), reading.tolerance);
}

// 2 for a value of its tolerance's own series, 1 for one that makers sell
// in that tolerance too (an E24 value at 1 %), 0 for one that is neither.
int standing(const CodeReading &reading)
{
    const auto series = standardSeriesOf(reading);
    if (!series)
        return 0;
    // A tolerance without a series of its own compares unequal here, so its value gets 1.
    return series == toleranceSeries(reading.tolerance) ? 2 : 1;
}

} // namespace

std::optional<std::vector<Colour>> otherEndColours(std::span<const Colour> bands)
{
    if (!readCode(bands))
        return std::nullopt;
    std::vector<Colour> reversed(bands.rbegin(), bands.rend());
    if (!readCode(reversed) || reversed.front() == Colour::Black)
        return std::nullopt;
    return reversed;
}

OtherEndVerdict otherEndVerdict(std::span<const Colour> bands)
{
    OtherEndVerdict result;
    auto reversed = otherEndColours(bands);
    // The verdict is still its default, Unreadable. Past this point both directions are known to
    // be valid codes, which the dereferences of readCode below rely on.
    if (!reversed)
        return result;
    result.reading = *readCode(*reversed);
    result.series = standardSeriesOf(result.reading);
    if (std::ranges::equal(*reversed, bands)) {
        result.verdict = OtherEnd::Same;
    } else {
        const int thisEnd = standing(*readCode(bands));
        const int otherEnd = standing(result.reading);
        result.ownSeries = otherEnd == 2;
        if (thisEnd > otherEnd)
            result.verdict = OtherEnd::ThisEndLikelier;
        else if (otherEnd > thisEnd)
            result.verdict = OtherEnd::OtherEndLikelier;
        else
            result.verdict = thisEnd > 0 ? OtherEnd::BothStandard : OtherEnd::NeitherStandard;
    }
    // Moved only now, because the comparison with the bands above still needs the colours.
    result.reversed = std::move(*reversed);
    return result;
}

} // namespace tintora
