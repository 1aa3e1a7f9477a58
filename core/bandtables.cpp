#include "bandtables.h"

#include <array>

namespace tintora {
namespace {

struct Row {
    std::string_view text;
    double value;
    Rgb colour;
};

constexpr std::array<std::string_view, 11> kDigitTexts{kSelectBand, "Black",  "Brown", "Red",
                                                       "Orange",    "Yellow", "Green", "Blue",
                                                       "Violet",    "Grey",   "White"};

// Digit colours in the bright palette, indexes 1 to 10.
constexpr std::array<Rgb, 10> kBrightDigitColours{{
    {0, 0, 0},
    {149, 81, 0},
    {255, 0, 0},
    {226, 96, 12},
    {255, 255, 0},
    {0, 255, 0},
    {0, 0, 255},
    {214, 50, 228},
    {231, 219, 230},
    {255, 255, 255},
}};

constexpr std::array<Row, 12> kMultiplierRows{{
    {"Black", 1.0, {19, 21, 22}},
    {"Brown", 10.0, {114, 63, 10}},
    {"Red", 100.0, {219, 47, 59}},
    {"Orange", 1000.0, {252, 158, 73}},
    {"Yellow", 10000.0, {252, 226, 22}},
    {"Green", 100000.0, {0, 158, 15}},
    {"Blue", 1000000.0, {28, 0, 122}},
    {"Violet", 10000000.0, {89, 0, 142}},
    {"Grey", 100000000.0, {186, 183, 175}},
    {"White", 1000000000.0, {255, 255, 255}},
    {"Gold", 0.1, {255, 204, 0}},
    {"Silver", 0.01, {229, 229, 229}},
}};

constexpr std::array<Row, 4> kToleranceRows{{
    {"Red", 0.02, {219, 47, 59}},
    {"Gold", 0.05, {255, 204, 0}},
    {"Silver", 0.1, {224, 226, 234}},
    {"No Color", 0.2, {255, 255, 255}},
}};

template <std::size_t N>
constexpr std::array<std::string_view, N + 1> textsOf(const std::array<Row, N> &rows)
{
    std::array<std::string_view, N + 1> texts{};
    texts[0] = kSelectBand;
    for (std::size_t i = 0; i < N; ++i)
        texts[i + 1] = rows[i].text;
    return texts;
}

constexpr auto kMultiplierTexts = textsOf(kMultiplierRows);
constexpr auto kToleranceTexts = textsOf(kToleranceRows);

// The standard digit palette is the multiplier table's colours, Black to
// White.
static_assert(kMultiplierRows[9].text == "White");

BandEntry placeholderEntry()
{
    return BandEntry{0, kSelectBand, std::nullopt, kCyan};
}

} // namespace

std::span<const std::string_view> listTexts(BandKind kind)
{
    switch (kind) {
    case BandKind::Digit:
        return kDigitTexts;
    case BandKind::Multiplier:
        return kMultiplierTexts;
    case BandKind::Tolerance:
        return kToleranceTexts;
    }
    return {};
}

std::optional<BandEntry> lookup(BandKind kind, Palette palette, int index)
{
    const auto texts = listTexts(kind);
    if (index < 0 || static_cast<std::size_t>(index) >= texts.size())
        return std::nullopt;
    if (index == 0)
        return placeholderEntry();

    const auto row = static_cast<std::size_t>(index - 1);
    const auto i16 = static_cast<std::int16_t>(index);
    switch (kind) {
    case BandKind::Digit: {
        const Rgb colour =
            palette == Palette::Bright ? kBrightDigitColours[row] : kMultiplierRows[row].colour;
        return BandEntry{i16, texts[row + 1], static_cast<double>(index - 1), colour};
    }
    case BandKind::Multiplier:
        return BandEntry{i16, kMultiplierRows[row].text, kMultiplierRows[row].value,
                         kMultiplierRows[row].colour};
    case BandKind::Tolerance:
        return BandEntry{i16, kToleranceRows[row].text, kToleranceRows[row].value,
                         kToleranceRows[row].colour};
    }
    return std::nullopt;
}

std::optional<std::string_view> colourText(BandKind kind, Rgb colour)
{
    const auto count = static_cast<int>(listTexts(kind).size());
    for (Palette palette : {Palette::Standard, Palette::Bright})
        for (int i = 1; i < count; ++i)
            if (const auto entry = lookup(kind, palette, i); entry && entry->colour == colour)
                return entry->text;
    return std::nullopt;
}

std::string_view ownPlaceholder(BandPosition position)
{
    switch (position) {
    case BandPosition::First:
        return "Select First Band";
    case BandPosition::Second:
        return "Select Second Band";
    case BandPosition::Third:
        return "Select Third Band";
    case BandPosition::Fourth:
        return "Select Fourth Band";
    case BandPosition::Fifth:
        return "Select Fifth Band";
    }
    return {};
}

bool isPlaceholder(BandPosition position, std::string_view text)
{
    return text == kSelectBand || text == ownPlaceholder(position);
}

} // namespace tintora
