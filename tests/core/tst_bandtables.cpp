/*
 * Checks the colour tables behind the band lists: which text, value and colour each entry has, and
 * how texts and colours are recognised in return. Entries are found by kind, palette and index,
 * with index 0 reserved for a placeholder that has a colour but no value. Single rows are checked
 * against literal figures first, then rules that hold across whole tables, then indexes and texts
 * that must be refused. The optional results matter throughout: an empty entry means there is no
 * such row, while an entry with an empty value means the placeholder.
 */
#include "bandtables.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tintora;

namespace {

// One expected row. Its value is a plain number, so the placeholder, which has none, cannot be
// described here and has its own test.
struct EntryCase {
    BandKind kind;
    Palette palette;
    int index;
    std::string_view text;
    double value;
    Rgb colour;
};

// Keeps failure messages short by naming the entry's index instead of dumping the struct's bytes.
void PrintTo(const EntryCase &c, std::ostream *os)
{
    *os << "band " << c.index;
}

class EntryLookup : public testing::TestWithParam<EntryCase> {};

// The two ASSERT lines stop the test before an empty optional is dereferenced. Values are compared
// exactly, so the tables must hold the same doubles as the literals, such as 0.1 for gold.
TEST_P(EntryLookup, GivesTextValueAndColourOfTheRow)
{
    const EntryCase &c = GetParam();
    const auto entry = lookup(c.kind, c.palette, c.index);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->index, c.index);
    EXPECT_EQ(entry->text, c.text);
    ASSERT_TRUE(entry->value.has_value());
    EXPECT_EQ(*entry->value, c.value);
    EXPECT_EQ(entry->colour, c.colour);
}

// Tolerances are stored as fractions, so gold's 0.05 stands for 5 %. Silver has one colour as a
// multiplier and another as a tolerance, so a colour cannot be shared between kinds by name.
INSTANTIATE_TEST_SUITE_P(
    Rows, EntryLookup,
    testing::Values(
        EntryCase{BandKind::Digit, Palette::Bright, 1, "Black", 0, {0, 0, 0}},
        EntryCase{BandKind::Digit, Palette::Standard, 1, "Black", 0, {19, 21, 22}},
        EntryCase{BandKind::Digit, Palette::Bright, 2, "Brown", 1, {149, 81, 0}},
        EntryCase{BandKind::Digit, Palette::Standard, 2, "Brown", 1, {114, 63, 10}},
        EntryCase{BandKind::Digit, Palette::Bright, 8, "Violet", 7, {214, 50, 228}},
        EntryCase{BandKind::Digit, Palette::Standard, 9, "Grey", 8, {186, 183, 175}},
        EntryCase{BandKind::Digit, Palette::Bright, 10, "White", 9, {255, 255, 255}},
        EntryCase{BandKind::Digit, Palette::Standard, 10, "White", 9, {255, 255, 255}},
        EntryCase{BandKind::Multiplier, Palette::Standard, 1, "Black", 1, {19, 21, 22}},
        EntryCase{BandKind::Multiplier, Palette::Standard, 7, "Blue", 1e6, {28, 0, 122}},
        EntryCase{BandKind::Multiplier, Palette::Standard, 10, "White", 1e9, {255, 255, 255}},
        EntryCase{BandKind::Multiplier, Palette::Standard, 11, "Gold", 0.1, {255, 204, 0}},
        EntryCase{BandKind::Multiplier, Palette::Standard, 12, "Silver", 0.01, {229, 229, 229}},
        EntryCase{BandKind::Tolerance, Palette::Standard, 1, "Red", 0.02, {219, 47, 59}},
        EntryCase{BandKind::Tolerance, Palette::Standard, 2, "Gold", 0.05, {255, 204, 0}},
        EntryCase{BandKind::Tolerance, Palette::Standard, 3, "Silver", 0.1, {224, 226, 234}},
        EntryCase{BandKind::Tolerance, Palette::Standard, 4, "No Color", 0.2, {255, 255, 255}}));

TEST(BandTables, EveryTableStartsWithTheCyanPlaceholder)
{
    for (BandKind kind : {BandKind::Digit, BandKind::Multiplier, BandKind::Tolerance}) {
        for (Palette palette : {Palette::Bright, Palette::Standard}) {
            const auto entry = lookup(kind, palette, 0);
            ASSERT_TRUE(entry.has_value());
            EXPECT_EQ(entry->text, "Select Band");
            EXPECT_FALSE(entry->value.has_value());
            EXPECT_EQ(entry->colour, kCyan);
        }
    }
}

// The sizes include the placeholder: 1 + 10 digits gives 11, and gold and silver bring the
// multipliers to 13. The loop then ties each list position to the lookup index, which lets a
// list's selected index be used as a table index.
TEST(BandTables, ListsHoldTheirTextsInIndexOrder)
{
    // The two iterators come from separate calls, so listTexts must refer to the same storage each
    // time.
    const std::vector<std::string_view> tolerance(listTexts(BandKind::Tolerance).begin(),
                                                  listTexts(BandKind::Tolerance).end());
    EXPECT_EQ(tolerance,
              (std::vector<std::string_view>{"Select Band", "Red", "Gold", "Silver", "No Color"}));
    EXPECT_EQ(listTexts(BandKind::Digit).size(), 11U);
    EXPECT_EQ(listTexts(BandKind::Multiplier).size(), 13U);
    for (BandKind kind : {BandKind::Digit, BandKind::Multiplier, BandKind::Tolerance}) {
        const auto texts = listTexts(kind);
        for (int i = 0; i < static_cast<int>(texts.size()); ++i)
            EXPECT_EQ(lookup(kind, Palette::Standard, i)->text, texts[static_cast<size_t>(i)]);
    }
}

// The power grows along with the index: entry 3 is digit 2 but multiplier 100, and entry 10 is
// digit 9 but multiplier 1e9. Powers of ten this small are exact in a double, so equality is a
// fair test.
TEST(BandTables, DigitValueIsIndexLessOneAndMultiplierIsAPowerOfTen)
{
    double power = 1;
    for (int i = 1; i <= 10; ++i, power *= 10) {
        EXPECT_EQ(*lookup(BandKind::Digit, Palette::Bright, i)->value, i - 1);
        EXPECT_EQ(*lookup(BandKind::Digit, Palette::Standard, i)->value, i - 1);
        EXPECT_EQ(*lookup(BandKind::Multiplier, Palette::Standard, i)->value, power);
    }
}

// Comparing the equality with i == 10 checks both directions at once: entries 1 to 9 must differ
// between the palettes, and white must not.
TEST(BandTables, StandardDigitPaletteIsTheMultiplierColoursAndBrightDiffersButForWhite)
{
    for (int i = 1; i <= 10; ++i) {
        const Rgb standard = lookup(BandKind::Digit, Palette::Standard, i)->colour;
        EXPECT_EQ(standard, lookup(BandKind::Multiplier, Palette::Standard, i)->colour) << i;
        const Rgb bright = lookup(BandKind::Digit, Palette::Bright, i)->colour;
        EXPECT_EQ(bright == standard, i == 10) << i;
    }
}

// Indexes 0 to 12 cover the whole table, placeholder included. A caller may pass either palette
// for a multiplier.
TEST(BandTables, MultiplierIgnoresThePalette)
{
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(lookup(BandKind::Multiplier, Palette::Bright, i)->colour,
                  lookup(BandKind::Multiplier, Palette::Standard, i)->colour);
}

// Tests both sides of the range: -1, the first index past each table's end (11, 13 and 5) and
// values far outside. Each must give an empty result and not the nearest row.
TEST(BandTables, IndexOutsideTheTableHasNoEntry)
{
    const struct {
        BandKind kind;
        int index;
    } outside[] = {{BandKind::Digit, -1},      {BandKind::Digit, 11},
                   {BandKind::Multiplier, 13}, {BandKind::Multiplier, -32768},
                   {BandKind::Tolerance, 5},   {BandKind::Tolerance, 32767}};
    for (const auto &c : outside)
        EXPECT_FALSE(lookup(c.kind, Palette::Standard, c.index).has_value()) << c.index;
}

// The match is exact and depends on the position: "Select First Band" is a placeholder for the
// first band but ordinary text for the third. A different case, a trailing space or an empty text
// does not match either.
TEST(BandTables, PlaceholderIsSelectBandOrThePositionsOwnTextExactly)
{
    const struct {
        BandPosition position;
        std::string_view text;
        bool placeholder;
    } cases[] = {
        {BandPosition::Third, "Select Band", true},
        {BandPosition::Third, "Select Third Band", true},
        {BandPosition::First, "Select First Band", true},
        {BandPosition::Fifth, "Select Fifth Band", true},
        {BandPosition::Third, "Select First Band", false},
        {BandPosition::Third, "select band", false},
        {BandPosition::Third, "select third band", false},
        {BandPosition::Second, "Select Band ", false},
        {BandPosition::Second, "", false},
        {BandPosition::Fourth, "Red", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isPlaceholder(c.position, c.text), c.placeholder) << c.text;
}

// The kind is needed because colours repeat: pure white is "White" as a digit but "No Color" as a
// tolerance. Digits are recognised from both palettes, and a colour the kind does not have, or the
// placeholder's cyan, gives no name.
TEST(BandTables, ColourTextNamesAStripeColourByItsKind)
{
    const struct {
        BandKind kind;
        Rgb colour;
        std::optional<std::string_view> text;
    } cases[] = {
        {BandKind::Digit, {149, 81, 0}, "Brown"},  // the bright palette
        {BandKind::Digit, {114, 63, 10}, "Brown"}, // the standard one
        {BandKind::Digit, {255, 255, 255}, "White"},
        {BandKind::Tolerance, {255, 255, 255}, "No Color"},
        {BandKind::Multiplier, {229, 229, 229}, "Silver"},
        {BandKind::Tolerance, {224, 226, 234}, "Silver"},
        {BandKind::Multiplier, {255, 204, 0}, "Gold"},
        {BandKind::Digit, {255, 204, 0}, std::nullopt}, // no gold digit
        {BandKind::Digit, kCyan, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(colourText(c.kind, c.colour), c.text)
            << static_cast<int>(c.colour.red) << "," << static_cast<int>(c.colour.green);
}

} // namespace
