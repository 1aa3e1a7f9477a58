#pragma once

// Which band colours can be taken for one another. Measured, not listed:
// every colour the window paints for a band colour is seen as each of
// colourvision.h's viewings, and two band colours are look-alikes in a
// viewing when some stripe of the one comes closer to some stripe of the
// other than kLookAlikeThreshold in CIEDE2000.

#include "colourvision.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tintora {

// CIEDE2000 of 1 to 2 is the difference an observer just notices between
// two large patches side by side. A band is a thin stripe on a small body,
// read alone, and colour discrimination is far coarser for targets that
// small (Carter and Silverstein, "Size matters: Improved color-difference
// estimation for small visual targets", J. Soc. Inf. Display 18(1), 2010),
// so a band is taken for another colour at differences many times that.
// 12 is a little above the farthest pair red-green deficient readers are
// known to mix up (Red and Brown, 10.2 under deuteranopia), and far below
// the pairs nobody mixes up (Yellow and Blue, 89 under deuteranopia; Black
// and White, over 90 in every viewing).
inline constexpr double kLookAlikeThreshold = 12.0;

struct Likeness {
    Viewing viewing = Viewing::Daylight;
    double difference = 0; // CIEDE2000 between the closest stripes
};

struct LookAlike {
    std::string_view colour;        // a list text, "Orange"
    std::vector<Likeness> viewings; // those under the threshold, closest first
};

// The band colours by their list texts, digits first in value order, then
// the colours of the other bands; "No Color" is not among them.
std::span<const std::string_view> bandColours();

// Every colour a stripe of this band colour is painted in, in any list and
// palette; empty for a text that is not a band colour.
std::vector<Rgb> stripeColours(std::string_view colour);

// The CIEDE2000 difference between the closest stripes of two band colours
// in a viewing.
double seenDifference(std::string_view first, std::string_view second, Viewing viewing);

// The look-alikes of a band colour, the closest first; empty for a colour
// with none and for a text that is not a band colour.
std::span<const LookAlike> lookAlikes(std::string_view colour);

// The look-alikes of a band colour as the command line lists them, a
// heading and then one line each, the closest first, with every viewing
// that makes them alike and its difference to one decimal:
//   "Look-alikes of Red, by CIEDE2000 between their closest stripes, under 12:"
//   "Orange: deuteranopia 0.9, tritanopia 6.5, warm light 8.4, protanopia 8.9"
// or the one line "Black has no look-alike: ...". Nothing for a text that
// is not a band colour.
std::optional<std::vector<Message>> lookAlikeReport(std::string_view colour,
                                                    std::string_view decimalSeparator);

} // namespace tintora
