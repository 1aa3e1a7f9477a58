#include "otherend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace tintora;

namespace {

constexpr ResistorType kCarbon = ResistorType::CarbonFilm;
constexpr ResistorType kMetal = ResistorType::MetalFilm;

// A code from colour names, each looked up in the list of its position.
std::vector<int> code(ResistorType type, std::initializer_list<std::string_view> colours)
{
    std::vector<int> indexes;
    std::size_t band = 0;
    for (std::string_view colour : colours) {
        const auto list = listTexts(bandKinds(type)[band++]);
        const auto found = std::ranges::find(list, colour);
        indexes.push_back(found == list.end() ? -1 : static_cast<int>(found - list.begin()));
    }
    return indexes;
}

TEST(OtherEnd, ReadsTheBandsLastFirstWhereEachFitsItsNewPlace)
{
    const struct {
        const char *what;
        ResistorType type;
        std::vector<int> bands;
        std::optional<std::vector<int>> reversed;
    } cases[] = {
        {"220 Ohms reads 2.1 KOhm", kCarbon, code(kCarbon, {"Red", "Red", "Brown", "Red"}),
         code(kCarbon, {"Red", "Brown", "Red", "Red"})},
        {"a Black multiplier becomes a Black second digit", kCarbon,
         code(kCarbon, {"Red", "Violet", "Black", "Red"}),
         code(kCarbon, {"Red", "Black", "Violet", "Red"})},
        {"a Gold tolerance is no digit", kCarbon,
         code(kCarbon, {"Yellow", "Violet", "Red", "Gold"}), std::nullopt},
        {"No Color is no digit", kCarbon, code(kCarbon, {"Red", "Violet", "Red", "No Color"}),
         std::nullopt},
        {"a Gold multiplier is no digit", kCarbon, code(kCarbon, {"Red", "Violet", "Gold", "Red"}),
         std::nullopt},
        {"a first band other than Red is no tolerance", kCarbon,
         code(kCarbon, {"Brown", "Black", "Red", "Red"}), std::nullopt},
        {"metal film, 2.1 KOhm both ways", kMetal,
         code(kMetal, {"Red", "Brown", "Black", "Brown", "Red"}),
         code(kMetal, {"Red", "Brown", "Black", "Brown", "Red"})},
        {"metal film, the third digit stays", kMetal,
         code(kMetal, {"Red", "Violet", "Green", "White", "Red"}),
         code(kMetal, {"Red", "White", "Green", "Violet", "Red"})},
        {"metal film, a Silver multiplier", kMetal,
         code(kMetal, {"Red", "Violet", "Green", "Silver", "Red"}), std::nullopt},
        {"metal film, a Gold tolerance", kMetal,
         code(kMetal, {"Red", "Violet", "Green", "Brown", "Gold"}), std::nullopt},
        {"a band still on its placeholder", kCarbon, {3, 3, 2, 0}, std::nullopt},
        {"an index outside its list", kCarbon, {3, 3, 13, 1}, std::nullopt},
        {"five bands for the carbon film", kCarbon, {3, 3, 2, 1, 1}, std::nullopt},
        {"four bands for the metal film", kMetal, {3, 3, 2, 1}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(otherEndReading(c.type, c.bands), c.reversed) << c.what;
}

// Whatever reads from the other end reads back from that end again.
TEST(OtherEnd, ReadingTwiceGivesTheCodeBack)
{
    int readable = 0;
    for (int d1 = 1; d1 <= 10; ++d1)
        for (int d2 = 1; d2 <= 10; ++d2)
            for (int m = 1; m <= 12; ++m)
                for (int t = 1; t <= 4; ++t) {
                    const std::vector<int> bands{d1, d2, m, t};
                    const auto reversed = otherEndReading(kCarbon, bands);
                    if (!reversed)
                        continue;
                    ++readable;
                    EXPECT_EQ(otherEndReading(kCarbon, *reversed), bands);
                }
    // Red first and last, a digit colour as the multiplier: 10 * 10.
    EXPECT_EQ(readable, 100);
}

} // namespace
