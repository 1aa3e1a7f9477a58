#pragma once

// The whole resistor colour code of IEC 60062:2016: what each colour means
// as a digit, a multiplier, a tolerance and a temperature coefficient, and
// codes of three to six bands read with it. The window's lists (see
// bandtables.h) offer a part of this table; the reading note, the other-end
// check, the colour lookup and the command line read all of it.
//
// The table follows the standard as the public descriptions give it
// (en.wikipedia.org/wiki/Electronic_color_code, its IEC 60062:2016 table;
// kodekata.net/resistorcolorcode.html). They agree on every digit and
// multiplier, and on the tolerances of Brown, Red, Green, Blue, Gold,
// Silver and no band. They disagree on the rest: older charts give Grey
// 0.05 % (letter A) where the 2016 edition gives 0.01 % (L), one gives
// Violet 0.5 % and Grey 0.1 % against Violet 0.1 % (B), and charts of the
// older editions give Orange and Yellow no tolerance (or 3 % and 4 %)
// where the 2016 edition gives 0.05 % (W) and 0.02 % (P). This table takes
// the 2016 edition's values throughout.

#include "decimalvalue.h"
#include "translatable.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tintora {

enum class Colour {
    Pink,
    Silver,
    Gold,
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Grey,
    White,
    NoColour, // no band: the tolerance of a code without a tolerance band
};

struct ColourMeaning {
    Colour colour;
    std::string_view name;              // in English, as the lists write it: "Grey", "No Color"
    std::optional<int> digit;           // 0 to 9
    std::optional<int> multiplierPower; // the multiplier is 10 to this power, -3 to 9
    std::optional<double> tolerance;    // a fraction: 0.01 for 1 %
    char toleranceLetter = 0;           // the letter code of the tolerance, 0 for none
    std::optional<int> temperatureCoefficient; // ppm/K
    char temperatureLetter = 0;
};

// Every colour, in the order of the enumeration.
std::span<const ColourMeaning> colourTable();

const ColourMeaning &meaning(Colour colour);

// The multiplier as a double: 1000 for Orange, 0.1 for Gold; nothing for a
// colour that is no multiplier.
std::optional<double> multiplierValue(Colour colour);

// The colour a name stands for, in any case: the table's names, "Gray" for
// Grey and "No Colour" for No Color; surrounding blanks are ignored.
std::optional<Colour> colourNamed(std::string_view name);

// The colour whose tolerance is this fraction; nothing when none is.
std::optional<Colour> toleranceColour(double tolerance);

// The per cent of every tolerance of the code, widest first, as
// toleranceText writes them: "20", "10", "5", "2", "1", "0.5" ... "0.01".
std::vector<std::string> tolerancePercents(std::string_view decimalSeparator);

// The tolerance colour of a per-cent text: one of tolerancePercents,
// written with the locale's separator or a full stop; surrounding blanks
// are ignored. Nothing for any other text.
std::optional<Colour> toleranceColourOf(std::string_view percent,
                                        std::string_view decimalSeparator);

// What each band of a code stands for, first band first.
enum class BandRole { Digit, Multiplier, Tolerance, TemperatureCoefficient };

inline constexpr int kFewestBands = 3;
inline constexpr int kMostBands = 6;

// The roles of the bands of a code of 3 bands (two digits and the
// multiplier, no tolerance band: 20 %), 4 (and the tolerance), 5 (three
// digits, multiplier, tolerance) or 6 (and the temperature coefficient);
// empty for any other count.
std::span<const BandRole> bandRoles(int bandCount);

int digitCount(int bandCount);

// True when the colour has a meaning in that role. No Color is a
// tolerance, of 20 %, only in a tolerance band of its own.
bool fitsRole(Colour colour, BandRole role);

// A code read exactly.
struct CodeReading {
    DecimalValue ohms;
    double tolerance = 0.2;
    std::optional<int> temperatureCoefficient;
};

// Nothing when the count is no code's or a band has no meaning in its
// place. A first digit Black is read (a zero-ohm link is all Black).
std::optional<CodeReading> readCode(std::span<const Colour> bands);

// The nominal value as the Resistance command computes it from the band
// values (carbonNominal for two digits, metalNominal for three), in the
// unit of the divisor; nothing when readCode has nothing.
std::optional<double> codeNominal(std::span<const Colour> bands, double divisor);

// The inverse of readCode: the bands of a code of this many bands that
// reads as the value with this tolerance colour (and, for six bands, this
// temperature-coefficient colour), the first digit not Black. Nothing when
// the value is zero, needs more digits than the code has, or needs a
// multiplier below Pink or above White; the tolerance colour is not
// checked beyond being put in its place (three bands have none).
std::optional<std::vector<Colour>> encodeValue(DecimalValue ohms, int bandCount,
                                               Colour tolerance = Colour::NoColour,
                                               Colour temperature = Colour::Black);

// The colour's name as the lists write it, to be translated.
Message nameOf(Colour colour);

// The band names joined by ", ", each a colour name.
Message colourList(std::span<const Colour> bands);

// The same in English, for test and log output.
std::string colourNames(std::span<const Colour> bands);

} // namespace tintora
