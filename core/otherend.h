#pragma once

// A resistor read from the wrong end: the same colours, last band first.
// Where the ends look alike, a code may be valid both ways; what an
// engineer then goes by is whether each reading is a standard value for its
// tolerance: a value of the tolerance's own series (E96 at 1 %) is likelier
// than one makers only sell in that tolerance too (an E24 value at 1 %),
// and that one likelier than a value of no series.

#include "colourcode.h"
#include "eseries.h"

#include <optional>
#include <span>
#include <vector>

namespace tintora {

// The bands last first, when that is a valid code of the whole code (see
// readCode): the old last band a digit, the old multiplier a digit, the old
// first digit a tolerance (and a temperature coefficient for six bands),
// and so on; and the new first band not Black. Nothing otherwise, also for
// a code that is no code.
std::optional<std::vector<Colour>> otherEndColours(std::span<const Colour> bands);

enum class OtherEnd {
    Unreadable,       // no valid code that way
    Same,             // the same colours both ways
    ThisEndLikelier,  // the reading as given is the more standard one
    OtherEndLikelier, // the other end's reading is
    BothStandard,     // both are, alike: tell by the look of the bands, or measure
    NeitherStandard,  // neither is: measure
};

struct OtherEndVerdict {
    OtherEnd verdict = OtherEnd::Unreadable;
    std::vector<Colour> reversed; // empty when unreadable
    CodeReading reading;          // of the reversed bands
    // The series that makes the reversed reading standard, if one does.
    std::optional<ESeries> series;
    // True when that series is the tolerance's own (see toleranceSeries).
    bool ownSeries = false;
};

OtherEndVerdict otherEndVerdict(std::span<const Colour> bands);

} // namespace tintora
