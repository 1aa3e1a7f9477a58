/*
 * Checks the resistor colour code against a hand-written table, then checks its lookups, its
 * decoder and its encoder against each other. The first test pins meaning() row by row, and later
 * tests lean on that: the window lists are compared with meaning(), and the round trip builds its
 * bands from colourTable(). readCode() turns bands into a decimal value, a tolerance and a
 * temperature coefficient, and encodeValue() has to lead back to the same bands. The tests share
 * no mutable state, so their order does not matter.
 */
#include "bandtables.h"
#include "colourcode.h"
#include "decimalprinting.h"
#include "resistance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tintora;

namespace {

using C = Colour;

// The rows of IEC 60062:2016 as its public descriptions print them:
// digit, multiplier, tolerance in per cent with its letter, temperature
// coefficient in ppm/K with its letter; -1 and 0 for none.
struct StandardRow {
    Colour colour;
    const char *name;
    // No digit is -1 and not 0, because 0 is the real digit of Black.
    int digit;
    // A 0 can mark a colour without a multiplier because the smallest real one is 0.001.
    double multiplier;
    const char *percent; // as the tolerance field writes it
    char toleranceLetter;
    int ppm;
    char temperatureLetter;
};

// The per cent is text because the test compares it with what toleranceText() makes of the stored
// fraction: Gold's 0.05 has to come out as "5".
constexpr StandardRow kRows[] = {
    {C::Pink, "Pink", -1, 0.001, nullptr, 0, 0, 0},
    {C::Silver, "Silver", -1, 0.01, "10", 'K', 0, 0},
    {C::Gold, "Gold", -1, 0.1, "5", 'J', 0, 0},
    {C::Black, "Black", 0, 1, nullptr, 0, 250, 'U'},
    {C::Brown, "Brown", 1, 10, "1", 'F', 100, 'S'},
    {C::Red, "Red", 2, 100, "2", 'G', 50, 'R'},
    {C::Orange, "Orange", 3, 1e3, "0.05", 'W', 15, 'P'},
    {C::Yellow, "Yellow", 4, 1e4, "0.02", 'P', 25, 'Q'},
    {C::Green, "Green", 5, 1e5, "0.5", 'D', 20, 'Z'},
    {C::Blue, "Blue", 6, 1e6, "0.25", 'C', 10, 'Z'},
    {C::Violet, "Violet", 7, 1e7, "0.1", 'B', 5, 'M'},
    {C::Grey, "Grey", 8, 1e8, "0.01", 'L', 1, 'K'},
    {C::White, "White", 9, 1e9, nullptr, 0, 0, 0},
    {C::NoColour, "No Color", -1, 0, "20", 'M', 0, 0},
};

TEST(ColourCode, TableHoldsTheStandardsRows)
{
    // The loop visits just the colours listed in kRows, so an additional row in colourTable()
    // would go unnoticed without this count.
    ASSERT_EQ(colourTable().size(), std::size(kRows));
    for (const StandardRow &row : kRows) {
        SCOPED_TRACE(row.name);
        const ColourMeaning &m = meaning(row.colour);
        EXPECT_EQ(m.colour, row.colour);
        EXPECT_EQ(m.name, row.name);
        EXPECT_EQ(m.digit, row.digit < 0 ? std::nullopt : std::optional(row.digit));
        // Compared with ==, so multiplierValue() has to return the double nearest the decimal: for
        // Pink exactly the literal 0.001, not a product a rounding step away.
        EXPECT_EQ(multiplierValue(row.colour),
                  row.multiplier == 0 ? std::nullopt : std::optional(row.multiplier));
        // The per cent as the result field writes it, from the fraction.
        EXPECT_EQ(m.tolerance ? toleranceText(*m.tolerance) : std::nullopt,
                  row.percent ? std::optional<std::string>(row.percent) : std::nullopt);
        EXPECT_EQ(m.toleranceLetter, row.toleranceLetter);
        EXPECT_EQ(m.temperatureCoefficient, row.ppm == 0 ? std::nullopt : std::optional(row.ppm));
        EXPECT_EQ(m.temperatureLetter, row.temperatureLetter);
        // The reverse lookup has to land on the same colour. That works because no two rows share
        // a tolerance: 0.05, for example, belongs to Gold alone.
        if (m.tolerance) {
            EXPECT_EQ(toleranceColour(*m.tolerance), row.colour);
        }
    }
}

// Every entry of the window's lists is a colour of the whole code with the
// same name and value.
TEST(ColourCode, WindowListsAreAPartOfTheWholeCode)
{
    for (BandKind kind : {BandKind::Digit, BandKind::Multiplier, BandKind::Tolerance}) {
        const auto texts = listTexts(kind, Lists::AllTolerances);
        // Counting starts at 1, so entry 0 is not expected to be a colour. From there on, index i
        // has to mean the same entry in listTexts(), entryColour(), lookup() and entryIndex().
        for (int i = 1; i < static_cast<int>(texts.size()); ++i) {
            const auto colour = entryColour(kind, i);
            ASSERT_TRUE(colour.has_value()) << texts[static_cast<std::size_t>(i)];
            const ColourMeaning &m = meaning(*colour);
            // The Lists value is the same one given to listTexts() above, because an index has a
            // meaning only within the list it was taken from.
            const auto entry = lookup(kind, Palette::Standard, i, Lists::AllTolerances);
            EXPECT_EQ(entry->text, m.name);
            // The expected value comes from the field of m that fits the kind of band. A digit is
            // widened to double to match the entry, and an absent one stays empty.
            const std::optional<double> value =
                kind == BandKind::Digit        ? std::optional<double>(m.digit)
                : kind == BandKind::Multiplier ? multiplierValue(*colour)
                                               : m.tolerance;
            EXPECT_EQ(entry->value, value) << m.name;
            EXPECT_EQ(entryIndex(kind, *colour, Lists::AllTolerances), i);
        }
    }
}

TEST(ColourCode, NamesInAnyCaseAndBothSpellings)
{
    // Letter case and outer spaces are ignored, and both spellings of Grey and of No Color are
    // accepted. The rest has to match in full: "greyish" is not Grey, and No Color needs exactly
    // one space between its words.
    const struct {
        const char *name;
        std::optional<Colour> colour;
    } cases[] = {
        {"brown", C::Brown},        {"BROWN", C::Brown},         {" Grey ", C::Grey},
        {"gray", C::Grey},          {"GRAY", C::Grey},           {"no color", C::NoColour},
        {"No Colour", C::NoColour}, {"pink", C::Pink},           {"silver", C::Silver},
        {"", std::nullopt},         {"brwn", std::nullopt},      {"nocolor", std::nullopt},
        {"greyish", std::nullopt},  {"no  color", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(colourNamed(c.name), c.colour) << c.name;
}

TEST(ColourCode, ReadsCodesOfThreeToSixBands)
{
    const struct {
        const char *what;
        std::vector<Colour> bands;
        // Empty for a code that has to be refused; the loop then skips the tolerance and ppm of
        // that row. Three and four bands have two digits, five and six have three: Brown Black
        // Black Brown Brown is 100 * 10 = 1000 Ohms at 1 %. Without a tolerance band the reading
        // is 20 %, the same as with No Color.
        std::optional<double> ohms;
        double tolerance;
        std::optional<int> ppm;
    } cases[] = {
        {"three bands, 20 %", {C::Yellow, C::Violet, C::Red}, 4700, 0.2, std::nullopt},
        {"four bands", {C::Yellow, C::Violet, C::Red, C::Gold}, 4700, 0.05, std::nullopt},
        {"four bands, No Color", {C::Red, C::Red, C::Brown, C::NoColour}, 220, 0.2, std::nullopt},
        {"five bands, 1 %",
         {C::Brown, C::Black, C::Black, C::Brown, C::Brown},
         1000,
         0.01,
         std::nullopt},
        {"five bands, Grey",
         {C::Red, C::Red, C::Black, C::Black, C::Grey},
         220,
         0.0001,
         std::nullopt},
        {"six bands", {C::Brown, C::Black, C::Black, C::Red, C::Brown, C::Red}, 10000, 0.01, 50},
        {"Pink multiplier", {C::Yellow, C::Violet, C::Pink, C::Gold}, 0.047, 0.05, std::nullopt},
        {"White multiplier",
         {C::White, C::White, C::White, C::White, C::Brown},
         999e9,
         0.01,
         std::nullopt},
        {"all Black is zero", {C::Black, C::Black, C::Black, C::Gold}, 0, 0.05, std::nullopt},
        {"two bands", {C::Red, C::Red}, std::nullopt, 0, std::nullopt},
        {"seven bands",
         {C::Red, C::Red, C::Red, C::Red, C::Red, C::Red, C::Red},
         std::nullopt,
         0,
         std::nullopt},
        {"Gold is no digit", {C::Gold, C::Red, C::Red, C::Red}, std::nullopt, 0, std::nullopt},
        {"No Color is no multiplier", {C::Red, C::Red, C::NoColour}, std::nullopt, 0, std::nullopt},
        {"White is no tolerance",
         {C::Red, C::Red, C::Red, C::White},
         std::nullopt,
         0,
         std::nullopt},
        {"Pink is no tolerance", {C::Red, C::Red, C::Red, C::Pink}, std::nullopt, 0, std::nullopt},
        {"Gold is no temperature coefficient",
         {C::Red, C::Red, C::Red, C::Red, C::Red, C::Gold},
         std::nullopt,
         0,
         std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto reading = readCode(c.bands);
        ASSERT_EQ(reading.has_value(), c.ohms.has_value());
        if (!reading)
            continue;
        // The expected double is turned into a decimal first, so that no binary rounding enters
        // the comparison: 0.047 becomes 47 with exponent -3.
        EXPECT_EQ(reading->ohms, *decimalValue(*c.ohms));
        EXPECT_EQ(reading->tolerance, c.tolerance);
        EXPECT_EQ(reading->temperatureCoefficient, c.ppm);
    }
}

// Every code of three to six bands whose first digit is not Black reads as
// a value that encodes back to the same bands, and nothing else encodes to
// a code of that length.
TEST(ColourCode, EncodingIsTheInverseOfReadingForEveryCode)
{
    // digits is indexed by digit value further down, so it relies on colourTable() listing the
    // digit colours in ascending order, Black first and White last.
    std::vector<Colour> digits, multipliers, tolerances, temperatures;
    for (const ColourMeaning &m : colourTable()) {
        if (m.digit)
            digits.push_back(m.colour);
        if (m.multiplierPower)
            multipliers.push_back(m.colour);
        if (m.tolerance)
            tolerances.push_back(m.colour);
        if (m.temperatureCoefficient)
            temperatures.push_back(m.colour);
    }
    long checked = 0;
    long failures = 0;
    for (int count = kFewestBands; count <= kMostBands; ++count) {
        const int n = digitCount(count);
        // Two digits run from 10 to 99, three from 100 to 999. A leading Black would give one
        // value two codes, as 04 * 10 and 40 * 1 are both 40 Ohms, and encodeValue() can return
        // just one of them.
        const int first = n == 2 ? 10 : 100;
        // Where a code has no tolerance or temperature band, that loop runs once over a single
        // filler colour. The filler is passed to encodeValue() but not added to bands, so it must
        // not show up in the result.
        for (int value = first; value < first * 10; ++value)
            for (Colour m : multipliers)
                for (Colour t : count >= 4 ? tolerances : std::vector<Colour>{C::NoColour})
                    for (Colour tc : count == 6 ? temperatures : std::vector<Colour>{C::Black}) {
                        std::vector<Colour> bands;
                        // Takes the digits from the highest place down: 470 gives 470 / 100 % 10 =
                        // 4, then 7, then 0, so Yellow, Violet, Black.
                        for (int d = n - 1; d >= 0; --d)
                            bands.push_back(digits[static_cast<std::size_t>(
                                value / static_cast<int>(powerOfTen(d)) % 10)]);
                        bands.push_back(m);
                        if (count >= 4)
                            bands.push_back(t);
                        if (count == 6)
                            bands.push_back(tc);
                        const auto reading = readCode(bands);
                        // A code that cannot be read leaves encoded empty, which differs from
                        // bands and so counts as a failure as well.
                        const auto encoded =
                            reading ? encodeValue(reading->ohms, count, t, tc) : std::nullopt;
                        ++checked;
                        // The counter rises at each mismatch, but only the first nine are printed,
                        // so a broken encoder does not flood the log.
                        if (encoded != bands && ++failures < 10)
                            ADD_FAILURE() << colourNames(bands) << " encodes back as "
                                          << (encoded ? colourNames(*encoded) : "nothing");
                    }
    }
    EXPECT_EQ(failures, 0);
    // Empty colour lists would make the loops do nothing and report no failures; this turns that
    // case into a failed test.
    EXPECT_GT(checked, 0);

    // Values no code of that length writes.
    const struct {
        // Zero is refused although readCode() accepts all Black. 4750 has three digits, one too
        // many for four bands. The largest multiplier is 10^9, so 10^11 in four bands would need
        // 10 * 10^10, and 10^12 in five bands 100 * 10^10. Counts of 2 and 7 lie outside the code.
        DecimalValue ohms;
        int count;
    } refused[] = {
        {{0, 0}, 4},  {{475, 1}, 4}, {{1, -4}, 4}, {{1, -3}, 4}, // 0.001 needs 10 * 10^-4
        {{1, 11}, 4}, {{1, 12}, 5},  {{47, 0}, 2}, {{47, 0}, 7},
    };
    for (const auto &r : refused)
        EXPECT_FALSE(encodeValue(r.ohms, r.count).has_value())
            << r.ohms.significand << "e" << r.ohms.exponent << " in " << r.count;
}

} // namespace
