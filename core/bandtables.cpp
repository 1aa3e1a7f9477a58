/*
 * Holds the rows of colours behind each kind of band and converts between list indexes, colours,
 * texts and values. A list index is one more than its row's, because slot 0 of each text list is
 * the placeholder. rowsOf picks the rows and listTexts the matching texts; lookup joins the two by
 * position, so both must keep the same order. Names and values are taken from meaning and
 * multiplierValue, not stored in the rows.
 */
#include "bandtables.h"

#include "colourcode.h"

#include <array>

namespace tintora {
namespace {

// A list entry: its colour of the whole code (colourcode.h), which gives
// its text and value, and the colour its stripe is painted in.
struct Row {
    Colour colour;
    Rgb stripe;
};

using C = Colour;

// The order sets the list indexes: Yellow is row 4, so index 5. The multiplier and tolerance rows
// copy from here by position, so moving a row changes those lists too.
constexpr std::array<Row, 10> kStandardDigitRows{{
    {C::Black, {19, 21, 22}},
    {C::Brown, {114, 63, 10}},
    {C::Red, {219, 47, 59}},
    {C::Orange, {252, 158, 73}},
    {C::Yellow, {252, 226, 22}},
    {C::Green, {0, 158, 15}},
    {C::Blue, {28, 0, 122}},
    {C::Violet, {89, 0, 142}},
    {C::Grey, {186, 183, 175}},
    {C::White, {255, 255, 255}},
}};

// Must keep the colours in the order of the standard rows. lookup takes the text from the standard
// list but the value and stripe from these rows, so a swap would pair a name with another colour's
// value.
constexpr std::array<Row, 10> kBrightDigitRows{{
    {C::Black, {0, 0, 0}},
    {C::Brown, {149, 81, 0}},
    {C::Red, {255, 0, 0}},
    {C::Orange, {226, 96, 12}},
    {C::Yellow, {255, 255, 0}},
    {C::Green, {0, 255, 0}},
    {C::Blue, {0, 0, 255}},
    {C::Violet, {214, 50, 228}},
    {C::Grey, {231, 219, 230}},
    {C::White, {255, 255, 255}},
}};

// The standard digit palette is the multiplier table's colours, Black to
// White, then Gold and Silver.
constexpr std::array<Row, 12> kMultiplierRows{{
    kStandardDigitRows[0],
    kStandardDigitRows[1],
    kStandardDigitRows[2],
    kStandardDigitRows[3],
    kStandardDigitRows[4],
    kStandardDigitRows[5],
    kStandardDigitRows[6],
    kStandardDigitRows[7],
    kStandardDigitRows[8],
    kStandardDigitRows[9],
    {C::Gold, {255, 204, 0}},
    {C::Silver, {229, 229, 229}},
}};

// The window's four, then the tolerance colours it offers on request, in
// the stripe colours their digits are painted in.
constexpr std::array<Row, 9> kToleranceRows{{
    {C::Red, {219, 47, 59}},
    {C::Gold, {255, 204, 0}},
    {C::Silver, {224, 226, 234}},
    {C::NoColour, {255, 255, 255}},
    kStandardDigitRows[1], // Brown
    kStandardDigitRows[5], // Green
    kStandardDigitRows[6], // Blue
    kStandardDigitRows[7], // Violet
    kStandardDigitRows[8], // Grey
}};
// The basic list is a prefix of the tolerance rows, so an index means the same colour in both
// lists. A row added before the fifth would push one of these four out.
constexpr std::size_t kBasicTolerances = 4;

template <std::size_t N>
std::array<std::string_view, N + 1> textsOf(const std::array<Row, N> &rows)
{
    std::array<std::string_view, N + 1> texts{};
    texts[0] = kSelectBand;
    for (std::size_t i = 0; i < N; ++i)
        texts[i + 1] = meaning(rows[i].colour).name;
    return texts;
}

std::span<const Row> rowsOf(BandKind kind, Palette palette)
{
    // The palette matters for digits only; the other kinds have a single set of rows.
    switch (kind) {
    case BandKind::Digit:
        return palette == Palette::Bright ? std::span<const Row>(kBrightDigitRows)
                                          : std::span<const Row>(kStandardDigitRows);
    case BandKind::Multiplier:
        return kMultiplierRows;
    case BandKind::Tolerance:
        return kToleranceRows;
    }
    return {};
}

std::optional<double> valueAs(BandKind kind, Colour colour)
{
    const ColourMeaning &m = meaning(colour);
    switch (kind) {
    case BandKind::Digit:
        return m.digit ? std::optional<double>(*m.digit) : std::nullopt;
    case BandKind::Multiplier:
        return multiplierValue(colour);
    case BandKind::Tolerance:
        return m.tolerance;
    }
    return std::nullopt;
}

BandEntry placeholderEntry()
{
    // Has an index and a text but no value, so callers that need a number must test the value as
    // well as the entry.
    return BandEntry{0, kSelectBand, std::nullopt, kCyan};
}

} // namespace

std::span<const std::string_view> listTexts(BandKind kind, Lists lists)
{
    // Static because the returned spans point into these arrays, which must outlive the call. They
    // are built once, on the first call.
    static const auto digitTexts = textsOf(kStandardDigitRows);
    static const auto multiplierTexts = textsOf(kMultiplierRows);
    static const auto toleranceTexts = textsOf(kToleranceRows);
    switch (kind) {
    case BandKind::Digit:
        return digitTexts;
    case BandKind::Multiplier:
        return multiplierTexts;
    case BandKind::Tolerance:
        // Five texts: the placeholder and the four basic colours.
        if (lists == Lists::Basic)
            return std::span(toleranceTexts).first(kBasicTolerances + 1);
        return toleranceTexts;
    }
    return {};
}

std::optional<BandEntry> lookup(BandKind kind, Palette palette, int index, Lists lists)
{
    const auto texts = listTexts(kind, lists);
    // The chosen list sets the limit. Tolerance index 5, Brown, is refused with the basic list of
    // five texts and accepted with the longer list of ten.
    if (index < 0 || static_cast<std::size_t>(index) >= texts.size())
        return std::nullopt;
    if (index == 0)
        return placeholderEntry();
    const Row &row = rowsOf(kind, palette)[static_cast<std::size_t>(index - 1)];
    return BandEntry{static_cast<std::int16_t>(index), texts[static_cast<std::size_t>(index)],
                     valueAs(kind, row.colour), row.stripe};
}

std::optional<Colour> entryColour(BandKind kind, int index)
{
    const auto rows = rowsOf(kind, Palette::Standard);
    // Unlike lookup, this refuses the placeholder's 0, which has no row, and measures against all
    // the rows, so tolerance indexes run up to 9.
    if (index < 1 || static_cast<std::size_t>(index) > rows.size())
        return std::nullopt;
    return rows[static_cast<std::size_t>(index - 1)].colour;
}

int entryIndex(BandKind kind, Colour colour, Lists lists)
{
    const auto texts = listTexts(kind, lists);
    const auto rows = rowsOf(kind, Palette::Standard);
    // Bounded by the texts, not the rows: Brown as a tolerance gives 5 in the longer list but 0 in
    // the basic one, though its row exists.
    for (std::size_t i = 1; i < texts.size(); ++i)
        if (rows[i - 1].colour == colour)
            return static_cast<int>(i);
    return 0;
}

std::optional<std::string_view> colourText(BandKind kind, Rgb colour)
{
    // The kind decides between equal stripes: {255, 255, 255} is White for a digit but NoColour
    // for a tolerance. For kinds without a bright palette the second pass just repeats the same
    // rows.
    for (Palette palette : {Palette::Standard, Palette::Bright})
        for (const Row &row : rowsOf(kind, palette))
            if (row.stripe == colour)
                return meaning(row.colour).name;
    return std::nullopt;
}

std::string_view ownPlaceholder(BandPosition position)
{
    switch (position) {
    case BandPosition::First:
        return TINTORA_TR_NOOP("BandList", "Select First Band");
    case BandPosition::Second:
        return TINTORA_TR_NOOP("BandList", "Select Second Band");
    case BandPosition::Third:
        return TINTORA_TR_NOOP("BandList", "Select Third Band");
    case BandPosition::Fourth:
        return TINTORA_TR_NOOP("BandList", "Select Fourth Band");
    case BandPosition::Fifth:
        return TINTORA_TR_NOOP("BandList", "Select Fifth Band");
    }
    return {};
}

Message listTextMessage(std::string_view text)
{
    // The text comes without its position, so each one is tried. Whatever matches none is taken
    // for a colour name, without a check that it is one.
    for (BandPosition p : {BandPosition::First, BandPosition::Second, BandPosition::Third,
                           BandPosition::Fourth, BandPosition::Fifth})
        if (isPlaceholder(p, text))
            return Message("BandList", text);
    return Message("Colour", text);
}

bool isPlaceholder(BandPosition position, std::string_view text)
{
    // Another position's own text does not count: "Select Third Band" is no placeholder for the
    // first band.
    return text == kSelectBand || text == ownPlaceholder(position);
}

} // namespace tintora
