#pragma once

// The resistor colour code as this program offers it: for each kind of band,
// its drop-down list, the number each colour stands for and the colour its
// stripe is painted in. Constant data; nothing here changes at run time.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tintora {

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

inline constexpr std::string_view kSelectBand = "Select Band";

// The list texts of a kind, in index order, "Select Band" first.
std::span<const std::string_view> listTexts(BandKind kind);

// The row at a list index, or nothing for an index outside the table.
std::optional<BandEntry> lookup(BandKind kind, Palette palette, int index);

// The list text of the colour entry of a kind whose stripe is painted in
// this colour, in either palette; nothing for cyan or a colour not in the
// table.
std::optional<std::string_view> colourText(BandKind kind, Rgb colour);

// The text a selector of this band position shows before it is first set.
std::string_view ownPlaceholder(BandPosition position);

// True for "Select Band" and for the position's own placeholder, compared
// exactly.
bool isPlaceholder(BandPosition position, std::string_view text);

} // namespace tintora
