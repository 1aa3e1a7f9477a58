/*
 * Converts a painted sRGB colour to the CIELAB colour an observer perceives, and measures how far
 * apart two such colours look. seenAs undoes the sRGB curve, applies a colour-vision matrix in
 * linear RGB if the viewing has one, moves to XYZ, applies the lamp there if asked, and finishes
 * in toLab. The order matters, because each matrix holds only for the colour space it was made
 * for. ciede2000 then compares two results of seenAs. The functions share constants only.
 */
#include "colourvision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tintora {
namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

Vector operator*(const Matrix &m, const Vector &v)
{
    Vector out{};
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return out;
}

// Machado, Oliveira and Fernandes 2009, severity 1.0, on linear sRGB.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
// In these three matrices each row sums to 1 within rounding, so greys and white pass through
// practically unchanged.
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

// Linear sRGB to CIE XYZ (IEC 61966-2-1).
constexpr Matrix kSrgbToXyz{{{0.4124564, 0.3575761, 0.1804375},
                             {0.2126729, 0.7151522, 0.0721750},
                             {0.0193339, 0.1191920, 0.9503041}}};

// Scaled to Y = 1 and equal to the row sums of kSrgbToXyz, so that sRGB white comes out of toLab
// with lightness 100 and no colour. Change the two together.
constexpr Vector kWhiteD65{0.95047, 1.0, 1.08883};
constexpr Vector kWhiteA{1.09850, 1.0, 0.35585};

// Bradford cone response and its inverse.
constexpr Matrix kBradford{
    {{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
constexpr Matrix kBradfordInverse{{{0.9869929, -0.1470543, 0.1599627},
                                   {0.4323053, 0.5183603, 0.0492912},
                                   {-0.0085287, 0.0400428, 0.9684867}}};

// Maps 0 to 0 and 255 to 1. Components up to 10 take the straight part of the curve, as 10 / 255
// is below 0.04045.
double linear(std::uint8_t component)
{
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Scales each cone response by the ratio of the two whites, which carries the D65 white to the
// white of lamp A. toLab still divides by D65, so the lamp's yellow cast remains in the result.
Vector underLampA(const Vector &xyz)
{
    const Vector white65 = kBradford * kWhiteD65;
    const Vector whiteA = kBradford * kWhiteA;
    Vector cone = kBradford * xyz;
    for (std::size_t i = 0; i < 3; ++i)
        cone[i] *= whiteA[i] / white65[i];
    return kBradfordInverse * cone;
}

// Below epsilon a straight line replaces the cube root, whose slope grows without limit near
// black. The two meet at epsilon, where both give 6/29, and black gets lightness 0.
Lab toLab(const Vector &xyz)
{
    constexpr double epsilon = 216.0 / 24389.0;
    constexpr double kappa = 24389.0 / 27.0;
    Vector f{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double t = xyz[i] / kWhiteD65[i];
        f[i] = t > epsilon ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
    }
    return {116.0 * f[1] - 16.0, 500.0 * (f[0] - f[1]), 200.0 * (f[1] - f[2])};
}

// Null means that no matrix applies; warm light is among these because seenAs handles it later, in
// XYZ.
const Matrix *deficiency(Viewing viewing)
{
    switch (viewing) {
    case Viewing::Protanopia:
        return &kProtanopia;
    case Viewing::Deuteranopia:
        return &kDeuteranopia;
    case Viewing::Tritanopia:
        return &kTritanopia;
    case Viewing::Daylight:
    case Viewing::WarmLight:
        break;
    }
    return nullptr;
}

constexpr double kDegree = std::numbers::pi / 180.0;

// Hue angle from 0 to 360, with the arguments in the order of atan2. Grey gives 0, which lets
// ciede2000 take the sum of two hues as the mean when one colour is grey.
double degrees(double y, double x)
{
    if (x == 0 && y == 0)
        return 0;
    const double angle = std::atan2(y, x) / kDegree;
    return angle < 0 ? angle + 360.0 : angle;
}

double pow7(double x)
{
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

} // namespace

Message viewingName(Viewing viewing)
{
    switch (viewing) {
    case Viewing::Daylight:
        return Message("LookAlikes", TINTORA_TR_NOOP("LookAlikes", "daylight"));
    case Viewing::Protanopia:
        return Message("LookAlikes", TINTORA_TR_NOOP("LookAlikes", "protanopia"));
    case Viewing::Deuteranopia:
        return Message("LookAlikes", TINTORA_TR_NOOP("LookAlikes", "deuteranopia"));
    case Viewing::Tritanopia:
        return Message("LookAlikes", TINTORA_TR_NOOP("LookAlikes", "tritanopia"));
    case Viewing::WarmLight:
        return Message("LookAlikes", TINTORA_TR_NOOP("LookAlikes", "warm light"));
    }
    return {};
}

Lab seenAs(Rgb colour, Viewing viewing)
{
    Vector rgb{linear(colour.red), linear(colour.green), linear(colour.blue)};
    if (const Matrix *m = deficiency(viewing)) {
        rgb = *m * rgb;
        // The matrices can leave the displayable range: pure blue under protanopia gets a red of
        // -0.204868 and a blue of 1.051998, clipped to 0 and 1.
        for (double &c : rgb)
            c = std::clamp(c, 0.0, 1.0);
    }
    const Vector xyz = kSrgbToXyz * rgb;
    return toLab(viewing == Viewing::WarmLight ? underLampA(xyz) : xyz);
}

double ciede2000(const Lab &first, const Lab &second)
{
    const double chroma1 = std::hypot(first.a, first.b);
    const double chroma2 = std::hypot(second.a, second.b);
    const double meanChroma7 = pow7((chroma1 + chroma2) / 2.0);
    // Stretches the a axis for weak colours: g is 0.5 for greys, about 0.15 at a mean chroma of 25
    // and near 0 for strong colours. The constant term keeps the divisor above zero when both are
    // grey.
    const double g = 0.5 * (1.0 - std::sqrt(meanChroma7 / (meanChroma7 + pow7(25.0))));
    const double a1 = (1.0 + g) * first.a;
    const double a2 = (1.0 + g) * second.a;
    const double c1 = std::hypot(a1, first.b);
    const double c2 = std::hypot(a2, second.b);
    const double h1 = degrees(first.b, a1);
    const double h2 = degrees(second.b, a2);

    // A hue with no chroma has no angle: it adds nothing to the hue
    // difference and the mean hue is the other colour's.
    const bool bothChromatic = c1 * c2 != 0;
    double hueStep = 0;
    double meanHue = h1 + h2;
    if (bothChromatic) {
        // Takes the short way round the circle. For hues 350 and 20 the step of -330 becomes 30,
        // and the mean becomes (370 - 360) / 2 = 5 instead of 185 on the opposite side.
        hueStep = h2 - h1;
        if (hueStep > 180.0)
            hueStep -= 360.0;
        else if (hueStep < -180.0)
            hueStep += 360.0;
        if (std::abs(h1 - h2) <= 180.0)
            meanHue = (h1 + h2) / 2.0;
        else
            meanHue = (h1 + h2 + (h1 + h2 < 360.0 ? 360.0 : -360.0)) / 2.0;
    }

    const double deltaL = second.lightness - first.lightness;
    const double deltaC = c2 - c1;
    // Turns the hue angle into a distance comparable with deltaC; it vanishes when either colour
    // is grey.
    const double deltaH = 2.0 * std::sqrt(c1 * c2) * std::sin(hueStep / 2.0 * kDegree);

    const double meanL = (first.lightness + second.lightness) / 2.0;
    const double meanC = (c1 + c2) / 2.0;
    const double t = 1.0 - 0.17 * std::cos((meanHue - 30.0) * kDegree) +
                     0.24 * std::cos(2.0 * meanHue * kDegree) +
                     0.32 * std::cos((3.0 * meanHue + 6.0) * kDegree) -
                     0.20 * std::cos((4.0 * meanHue - 63.0) * kDegree);
    const double lightFromMid = (meanL - 50.0) * (meanL - 50.0);
    // The divisors sL, sC and sH shrink differences where the eye is less sensitive. sL is 1 at
    // mean lightness 50 and about 1.75 at 100, so a lightness step counts most in mid-tones.
    const double sL = 1.0 + 0.015 * lightFromMid / std::sqrt(20.0 + lightFromMid);
    const double sC = 1.0 + 0.045 * meanC;
    const double sH = 1.0 + 0.015 * meanC * t;
    // Matters only for blues: 30 at hue 275, but already below 0.01 at hue 200. It makes rT
    // negative there, coupling the chroma and hue differences.
    const double rotation = 30.0 * std::exp(-std::pow((meanHue - 275.0) / 25.0, 2.0));
    const double meanC7 = pow7(meanC);
    const double rC = 2.0 * std::sqrt(meanC7 / (meanC7 + pow7(25.0)));
    const double rT = -std::sin(2.0 * rotation * kDegree) * rC;

    const double l = deltaL / sL;
    const double c = deltaC / sC;
    const double h = deltaH / sH;
    // The root's argument cannot go negative in exact arithmetic, because rT stays between -2 and
    // 0 and c * c + h * h is at least 2 * |c * h|. Swapping the colours flips the signs of both c
    // and h, so their product and the result stay the same.
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

} // namespace tintora
