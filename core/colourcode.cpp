/*
 * Works out what resistor bands say, and which bands say a given value, from one constant table
 * with a row per colour. A question about a colour indexes straight into its row, while a question
 * about a meaning (a digit, a power, a tolerance, a name) searches the rows from the top. readCode
 * and encodeValue are inverses of each other and both take the band layout from bandRoles, so a
 * change of layout has to suit both. codeNominal lets readCode validate the bands first and only
 * then reads their values unchecked. Nothing is changed at run time.
 */
#include "colourcode.h"

#include "resistance.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>

namespace tintora {
namespace {

using C = Colour;

// One row per colour: digit, multiplier power, tolerance with its letter,
// temperature coefficient with its letter (see the header for the sources
// and where they disagree).
constexpr std::array<ColourMeaning, 14> kTable{{
    {C::Pink, TINTORA_TR_NOOP("Colour", "Pink"), std::nullopt, -3, std::nullopt, 0, std::nullopt,
     0},
    {C::Silver, TINTORA_TR_NOOP("Colour", "Silver"), std::nullopt, -2, 0.1, 'K', std::nullopt, 0},
    {C::Gold, TINTORA_TR_NOOP("Colour", "Gold"), std::nullopt, -1, 0.05, 'J', std::nullopt, 0},
    {C::Black, TINTORA_TR_NOOP("Colour", "Black"), 0, 0, std::nullopt, 0, 250, 'U'},
    {C::Brown, TINTORA_TR_NOOP("Colour", "Brown"), 1, 1, 0.01, 'F', 100, 'S'},
    {C::Red, TINTORA_TR_NOOP("Colour", "Red"), 2, 2, 0.02, 'G', 50, 'R'},
    {C::Orange, TINTORA_TR_NOOP("Colour", "Orange"), 3, 3, 0.0005, 'W', 15, 'P'},
    {C::Yellow, TINTORA_TR_NOOP("Colour", "Yellow"), 4, 4, 0.0002, 'P', 25, 'Q'},
    {C::Green, TINTORA_TR_NOOP("Colour", "Green"), 5, 5, 0.005, 'D', 20, 'Z'},
    {C::Blue, TINTORA_TR_NOOP("Colour", "Blue"), 6, 6, 0.0025, 'C', 10, 'Z'},
    {C::Violet, TINTORA_TR_NOOP("Colour", "Violet"), 7, 7, 0.001, 'B', 5, 'M'},
    {C::Grey, TINTORA_TR_NOOP("Colour", "Grey"), 8, 8, 0.0001, 'L', 1, 'K'},
    {C::White, TINTORA_TR_NOOP("Colour", "White"), 9, 9, std::nullopt, 0, std::nullopt, 0},
    {C::NoColour, TINTORA_TR_NOOP("Colour", "No Color"), std::nullopt, std::nullopt, 0.2, 'M',
     std::nullopt, 0},
}};

// Row i has to hold the colour whose enumeration value is i, because meaning() uses that value as
// the index without a search.
constexpr bool inEnumerationOrder()
{
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<std::size_t>(kTable[i].colour) != i)
            return false;
    return true;
}
// Evaluated at compile time: a row or an enumerator put in the wrong place stops the build instead
// of giving every later colour its neighbour's meaning.
static_assert(inEnumerationOrder());

using R = BandRole;
// bandRoles hands out spans into these arrays, so they must have static lifetime.
constexpr std::array<BandRole, 3> kThree{R::Digit, R::Digit, R::Multiplier};
constexpr std::array<BandRole, 4> kFour{R::Digit, R::Digit, R::Multiplier, R::Tolerance};
constexpr std::array<BandRole, 5> kFive{R::Digit, R::Digit, R::Digit, R::Multiplier, R::Tolerance};
constexpr std::array<BandRole, 6> kSix{R::Digit,      R::Digit,     R::Digit,
                                       R::Multiplier, R::Tolerance, R::TemperatureCoefficient};

// The doubles the multiplier bands stand for, Pink to White: written as
// literals so that Gold and Silver are the doubles nearest to 0.1 and 0.01.
constexpr std::array<double, 13> kMultipliers{0.001, 0.01, 0.1, 1.0, 1e1, 1e2, 1e3,
                                              1e4,   1e5,  1e6, 1e7, 1e8, 1e9};

// The casts to unsigned char are needed because std::tolower is undefined for a negative char
// other than EOF, which a non-ASCII byte can be.
bool sameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::ranges::equal(a, b, [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Strips spaces and tabs only. The result is a view into the caller's text, and a text of blanks
// alone becomes empty.
std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The digit is compared as an optional, so rows without a digit simply differ from it; Gold is not
// mistaken for 0.
std::optional<Colour> digitColour(std::int64_t digit)
{
    const auto row = std::ranges::find(kTable, std::optional<int>(static_cast<int>(digit)),
                                       &ColourMeaning::digit);
    return row == kTable.end() ? std::nullopt : std::optional(row->colour);
}

// Each power occurs in one row at most. A power outside -3 to 9 finds none, which is how
// encodeValue learns that a value is out of reach.
std::optional<Colour> multiplierColour(int power)
{
    const auto row =
        std::ranges::find(kTable, std::optional<int>(power), &ColourMeaning::multiplierPower);
    return row == kTable.end() ? std::nullopt : std::optional(row->colour);
}

} // namespace

std::span<const ColourMeaning> colourTable()
{
    return kTable;
}

// The colour must be one of the enumerators, since the index is not checked.
const ColourMeaning &meaning(Colour colour)
{
    return kTable[static_cast<std::size_t>(colour)];
}

std::optional<double> multiplierValue(Colour colour)
{
    const auto power = meaning(colour).multiplierPower;
    if (!power)
        return std::nullopt;
    // The lowest power, Pink's -3, belongs at index 0, hence the shift by 3: Gold's -1 becomes
    // index 2, which holds 0.1.
    return kMultipliers[static_cast<std::size_t>(*power + 3)];
}

std::optional<Colour> colourNamed(std::string_view name)
{
    name = trimmed(name);
    // These two spellings are accepted besides the table's own names, so they are tried
    // separately.
    if (sameLetters(name, "Gray"))
        return Colour::Grey;
    if (sameLetters(name, "No Colour"))
        return Colour::NoColour;
    for (const ColourMeaning &row : kTable)
        if (sameLetters(name, row.name))
            return row.colour;
    return std::nullopt;
}

std::optional<Colour> toleranceColour(double tolerance)
{
    const auto row =
        std::ranges::find(kTable, std::optional<double>(tolerance), &ColourMeaning::tolerance);
    return row == kTable.end() ? std::nullopt : std::optional(row->colour);
}

std::vector<std::string> tolerancePercents(std::string_view decimalSeparator)
{
    std::vector<double> tolerances;
    for (const ColourMeaning &row : kTable)
        if (row.tolerance)
            tolerances.push_back(*row.tolerance);
    // Sorted as numbers before they become text; as texts, "5" would come before "20".
    std::ranges::sort(tolerances, std::greater<>());
    std::vector<std::string> percents;
    for (double t : tolerances)
        percents.push_back(*toleranceText(t, decimalSeparator));
    return percents;
}

// Writes out each tolerance and compares texts rather than parsing the number, so another spelling
// of the same value, such as "0.50" for "0.5", is not recognised.
std::optional<Colour> toleranceColourOf(std::string_view percent, std::string_view decimalSeparator)
{
    percent = trimmed(percent);
    for (const ColourMeaning &row : kTable) {
        if (!row.tolerance)
            continue;
        for (std::string_view separator : {decimalSeparator, std::string_view(".")})
            if (toleranceText(*row.tolerance, separator) == percent)
                return row.colour;
    }
    return std::nullopt;
}

// The empty span is the sign of an unsupported count, which readCode and encodeValue test for and
// from which digitCount gets 0.
std::span<const BandRole> bandRoles(int bandCount)
{
    switch (bandCount) {
    case 3:
        return kThree;
    case 4:
        return kFour;
    case 5:
        return kFive;
    case 6:
        return kSix;
    default:
        return {};
    }
}

int digitCount(int bandCount)
{
    return static_cast<int>(std::ranges::count(bandRoles(bandCount), BandRole::Digit));
}

// readCode depends on this answer before it dereferences the optional that belongs to the role.
bool fitsRole(Colour colour, BandRole role)
{
    const ColourMeaning &m = meaning(colour);
    switch (role) {
    case BandRole::Digit:
        return m.digit.has_value();
    case BandRole::Multiplier:
        return m.multiplierPower.has_value();
    case BandRole::Tolerance:
        return m.tolerance.has_value();
    case BandRole::TemperatureCoefficient:
        return m.temperatureCoefficient.has_value();
    }
    return false;
}

// Collects the digits and the power as integers, so no rounding enters. Yellow, Violet, Red, Gold
// gives significand 4, then 47, power 2 and tolerance 0.05: 4700 Ohms at 5 %. With three bands no
// tolerance role occurs and the reading keeps its default of 0.2.
std::optional<CodeReading> readCode(std::span<const Colour> bands)
{
    const auto roles = bandRoles(static_cast<int>(bands.size()));
    // Without this test an unsupported count would skip the loop and come back as a valid reading
    // of zero.
    if (roles.empty())
        return std::nullopt;
    CodeReading reading;
    std::int64_t significand = 0;
    int power = 0;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        if (!fitsRole(bands[i], roles[i]))
            return std::nullopt;
        const ColourMeaning &m = meaning(bands[i]);
        switch (roles[i]) {
        case BandRole::Digit:
            significand = significand * 10 + *m.digit;
            break;
        case BandRole::Multiplier:
            power = *m.multiplierPower;
            break;
        case BandRole::Tolerance:
            reading.tolerance = *m.tolerance;
            break;
        case BandRole::TemperatureCoefficient:
            reading.temperatureCoefficient = m.temperatureCoefficient;
            break;
        }
    }
    // Zero digits give {0, 0} whatever the multiplier, so Black, Black, Orange equals an all-Black
    // code.
    reading.ohms = significand == 0 ? DecimalValue{} : makeDecimal(significand, power);
    return reading;
}

std::optional<double> codeNominal(std::span<const Colour> bands, double divisor)
{
    // Called only to validate: it ensures that the digits and the multiplier dereferenced below
    // exist.
    if (!readCode(bands))
        return std::nullopt;
    const auto digit = [&bands](std::size_t i) {
        return static_cast<double>(*meaning(bands[i]).digit);
    };
    // The multiplier follows the digits, so it is band 2 after two digits and band 3 after three.
    if (digitCount(static_cast<int>(bands.size())) == 2)
        return carbonNominal(digit(0), digit(1), *multiplierValue(bands[2]), divisor);
    return metalNominal(digit(0), digit(1), digit(2), *multiplierValue(bands[3]), divisor);
}

// 4700 Ohms is {47, 2}. For five bands, three digits are wanted and two are there, so the padding
// is 1: the multiplier power becomes 1 (Brown) and the significand 470, giving Yellow, Violet,
// Black, Brown and then the tolerance.
std::optional<std::vector<Colour>> encodeValue(DecimalValue ohms, int bandCount, Colour tolerance,
                                               Colour temperature)
{
    const auto roles = bandRoles(bandCount);
    const int digits = digitCount(bandCount);
    const int have = significantDigits(ohms);
    // Values with too many digits are refused, not rounded. Passing this test also keeps the
    // padding between 0 and 2, within the range of powerOfTen.
    if (roles.empty() || have == 0 || have > digits)
        return std::nullopt;
    // Pad the significand to the code's digits; the multiplier takes up
    // the rest of the exponent.
    const int padding = digits - have;
    // As the significand has no trailing zeros, this padding is the only one that fills the digits
    // with a first digit other than Black, so no other multiplier needs trying. 0.001 Ohms on
    // three bands needs power -4 and has no code.
    const auto multiplier = multiplierColour(ohms.exponent - padding);
    if (!multiplier)
        return std::nullopt;
    std::vector<Colour> bands(static_cast<std::size_t>(digits));
    std::int64_t significand = ohms.significand * powerOfTen(padding);
    // Fills from the last digit back: 470 yields 0, 7 and 4. The remainder is a single digit, so
    // digitColour finds a row.
    for (int i = digits - 1; i >= 0; --i, significand /= 10)
        bands[static_cast<std::size_t>(i)] = *digitColour(significand % 10);
    bands.push_back(*multiplier);
    // The order of these additions must match the roles in bandRoles; for three bands the
    // tolerance argument is dropped.
    if (bandCount >= 4)
        bands.push_back(tolerance);
    if (bandCount == 6)
        bands.push_back(temperature);
    return bands;
}

Message nameOf(Colour colour)
{
    return Message("Colour", meaning(colour).name);
}

// Nests from the last name outwards: for Red, Black, Brown it starts with Brown, wraps it as
// "Black, Brown" and then wraps that behind Red. The separator thus stays a translatable two-part
// message for any number of bands. No bands give an empty message.
Message colourList(std::span<const Colour> bands)
{
    if (bands.empty())
        return {};
    Message list = nameOf(bands.back());
    for (auto c = bands.rbegin() + 1; c != bands.rend(); ++c)
        list = Message("Colour", TINTORA_TR_NOOP("Colour", "%1, %2"), {nameOf(*c), list});
    return list;
}

std::string colourNames(std::span<const Colour> bands)
{
    return colourList(bands).english();
}

} // namespace tintora
