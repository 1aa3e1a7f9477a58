#pragma once

// How a stripe colour looks to an eye that differs from the one the colour
// was picked for, and how far apart two colours look. Everything works on
// sRGB colours (IEC 61966-2-1, D65 white) as the window paints them.
//
// - The colour-vision deficiencies are the severity 1.0 matrices of
//   Machado, Oliveira and Fernandes, "A Physiologically-based Model for
//   Simulation of Color Vision Deficiency", IEEE TVCG 15(6), 2009, applied
//   to linear RGB and clipped to the sRGB gamut.
// - Warm light is a surface lit by CIE illuminant A (a 2856 K incandescent
//   lamp) instead of daylight D65, moved there by the Bradford chromatic
//   adaptation transform, and seen by an eye that has not adapted to the
//   lamp: the result is judged against the D65 white. This is the worst
//   case; an eye that has adapted sees colours close to daylight again.
// - The distance between two colours is CIEDE2000 (CIE 142-2001) with
//   kL = kC = kH = 1, as written out and tested by Sharma, Wu and Dalal,
//   "The CIEDE2000 Color-Difference Formula: Implementation Notes,
//   Supplementary Test Data, and Mathematical Observations", Color Research
//   and Application 30(1), 2005.

#include "bandtables.h"
#include "translatable.h"

#include <array>
#include <string_view>

namespace tintora {

// CIELAB under the D65 white.
struct Lab {
    double lightness = 0;
    double a = 0;
    double b = 0;
};

enum class Viewing { Daylight, Protanopia, Deuteranopia, Tritanopia, WarmLight };

// The ways of seeing in which a band colour may be taken for another one;
// normal vision in daylight is the reference they differ from.
inline constexpr std::array<Viewing, 4> kDifferentViewings{
    Viewing::Protanopia, Viewing::Deuteranopia, Viewing::Tritanopia, Viewing::WarmLight};

// "protanopia", "deuteranopia", "tritanopia", "warm light" or "daylight".
Message viewingName(Viewing viewing);

// The colour this sRGB colour is seen as.
Lab seenAs(Rgb colour, Viewing viewing);

// CIEDE2000 colour difference; 0 for equal colours, symmetric.
double ciede2000(const Lab &first, const Lab &second);

} // namespace tintora
