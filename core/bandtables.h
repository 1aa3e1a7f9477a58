#pragma once

// The resistor colour code as the window's lists offer it: for each kind of
// band, its drop-down list, the number each colour stands for and the
// colour its stripe is painted in. Each entry is a colour of the whole code
// (colourcode.h), which gives its text and value. Constant data; nothing
// here changes at run time.

#include "translatable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tintora {

enum class Colour;

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

inline constexpr Rgb kCyan{0, 255, 255};

enum class BandKind { Digit, Multiplier, Tolerance };

// Only the digit band has two palettes; the other kinds ignore the choice.
enum class Palette { Bright, Standard };

enum class BandPosition { First, Second, Third, Fourth, Fifth };

struct BandEntry {
    std::int16_t index = 0;
    std::string_view text;
    std::optional<double> value; // empty for the placeholder row
    Rgb colour;
};

inline constexpr std::string_view kSelectBand = TINTORA_TR_NOOP("BandList", "Select Band");

// The lists as the window shows them at start, or with every tolerance
// colour the window offers on request: Brown, Green, Blue, Violet and Grey
// after the four of the basic tolerance list. The digit and multiplier
// lists are the same in both.
enum class Lists { Basic, AllTolerances };

// The list texts of a kind, in index order, "Select Band" first.
std::span<const std::string_view> listTexts(BandKind kind, Lists lists = Lists::Basic);

// The row at a list index, or nothing for an index outside the list.
std::optional<BandEntry> lookup(BandKind kind, Palette palette, int index,
                                Lists lists = Lists::Basic);

// The colour of the whole code at a list index of the longer lists;
// nothing for the placeholder or an index outside them.
std::optional<Colour> entryColour(BandKind kind, int index);

// The list index of a colour in a kind's list; 0 when the list has no
// such entry.
int entryIndex(BandKind kind, Colour colour, Lists lists = Lists::Basic);

// The list text of the colour entry of a kind whose stripe is painted in
// this colour, in either palette and either list; nothing for cyan or a
// colour not in the table.
std::optional<std::string_view> colourText(BandKind kind, Rgb colour);

// The text a selector of this band position shows before it is first set.
std::string_view ownPlaceholder(BandPosition position);

// A list text or placeholder of these lists (English, as listTexts and
// ownPlaceholder give it) as the message to translate.
Message listTextMessage(std::string_view text);

// True for "Select Band" and for the position's own placeholder, compared
// exactly.
bool isPlaceholder(BandPosition position, std::string_view text);

} // namespace tintora
