/*
 * Checks the colour model in two layers: first the CIEDE2000 distance between two Lab colours,
 * against published numbers, then the conversion of an sRGB colour to the Lab value an eye gets
 * under a given viewing. The later tests measure simulated colours with that same distance, so
 * when the distance test fails too, look there first. The cases share no state and can run in any
 * order.
 */
#include "colourvision.h"
#include "messagetesting.h"

#include <gtest/gtest.h>

using namespace tintora;

namespace {

// Compares channel by channel with an absolute tolerance. The checks are non-fatal, so one call
// can report several wrong channels, and the label tells which colour failed, since the reported
// location is inside this helper.
void expectLab(const Lab &expected, const Lab &actual, double tolerance, const char *what)
{
    EXPECT_NEAR(expected.lightness, actual.lightness, tolerance) << what;
    EXPECT_NEAR(expected.a, actual.a, tolerance) << what;
    EXPECT_NEAR(expected.b, actual.b, tolerance) << what;
}

// Rows of the test data published by Sharma, Wu and Dalal (2005), with
// their pair numbers: each exercises one branch of the formula.
TEST(Ciede2000, MatchesThePublishedTestData)
{
    // Pairs 10 and 11 differ by 0.0001 in one b, yet the result jumps from 7.1792 to 7.2195: the
    // two hues pass from exactly 180 degrees apart to just over, which moves the mean hue to the
    // opposite side.
    const struct {
        int pair;
        Lab first;
        Lab second;
        double difference;
    } rows[] = {
        {1, {50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {4, {50.0, -1.3802, -84.2814}, {50.0, 0.0, -82.7485}, 1.0000},
        {7, {50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {8, {50.0, -1.0, 2.0}, {50.0, 0.0, 0.0}, 2.3669},
        {10, {50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0010}, 7.1792},
        {11, {50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0011}, 7.2195},
        {13, {50.0, -0.0010, 2.4900}, {50.0, 0.0009, -2.4900}, 4.8045},
        {15, {50.0, -0.0010, 2.4900}, {50.0, 0.0011, -2.4900}, 4.7461},
        {16, {50.0, 2.5, 0.0}, {50.0, 0.0, -2.5}, 4.3065},
        {17, {50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {20, {50.0, 2.5, 0.0}, {58.0, 24.0, 15.0}, 19.4535},
        {25, {60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {29, {22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {30, {36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
        {33, {6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
        {34, {2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const auto &row : rows) {
        // The expected values have four decimals, so 5e-5 is half a unit in the last place. The
        // swapped call requires the distance to be symmetric.
        EXPECT_NEAR(ciede2000(row.first, row.second), row.difference, 5e-5) << "pair " << row.pair;
        EXPECT_NEAR(ciede2000(row.second, row.first), row.difference, 5e-5) << "pair " << row.pair;
    }
    // Exact equality on purpose: identical colours must leave no rounding residue, and a NaN would
    // fail here too.
    EXPECT_EQ(ciede2000({40.0, 12.0, -7.0}, {40.0, 12.0, -7.0}), 0.0);
}

TEST(SeenAs, DaylightIsCielabOfTheSrgbColour)
{
    const struct {
        const char *what;
        Rgb colour;
        Lab lab;
    } rows[] = {
        {"red", {255, 0, 0}, {53.2408, 80.0925, 67.2032}},
        {"green", {0, 255, 0}, {87.7347, -86.1827, 83.1793}},
        {"blue", {0, 0, 255}, {32.2970, 79.1875, -107.8602}},
        {"white", {255, 255, 255}, {100.0, 0.0, 0.0}},
        {"mid grey", {128, 128, 128}, {53.5850, 0.0, 0.0}},
        {"black", {0, 0, 0}, {0.0, 0.0, 0.0}},
    };
    for (const auto &row : rows)
        expectLab(row.lab, seenAs(row.colour, Viewing::Daylight), 1e-3, row.what);
}

// A deficiency takes hue away, never lightness from a grey: each row of
// the simulation matrices sums to one. A mistyped or transposed matrix
// fails here.
TEST(SeenAs, EveryDeficiencyKeepsGreysAsTheyAre)
{
    for (Viewing viewing : {Viewing::Protanopia, Viewing::Deuteranopia, Viewing::Tritanopia})
        for (std::uint8_t level : {0, 19, 64, 128, 186, 229, 255}) {
            const Rgb grey{level, level, level};
            // The level is streamed as an int because a std::uint8_t would print as a character.
            EXPECT_LT(ciede2000(seenAs(grey, viewing), seenAs(grey, Viewing::Daylight)), 0.01)
                << viewingName(viewing) << " grey " << int(level);
        }
}

TEST(SeenAs, ADeficiencyLosesTheHueItCannotSee)
{
    const Rgb red{255, 0, 0};
    const Rgb green{0, 160, 0};
    const Rgb blue{0, 0, 255};
    const Rgb yellow{255, 255, 0};
    const auto apart = [](Rgb x, Rgb y, Viewing viewing) {
        return ciede2000(seenAs(x, viewing), seenAs(y, viewing));
    };
    // The limit is relative to daylight, so it holds no simulated value that would need updating.
    for (Viewing viewing : {Viewing::Protanopia, Viewing::Deuteranopia})
        EXPECT_LT(apart(red, green, viewing), apart(red, green, Viewing::Daylight) / 2)
            << viewingName(viewing);
    // The counter-check: a simulation that flattened every hue would pass the loop above but fail
    // here.
    EXPECT_GT(apart(red, green, Viewing::Tritanopia), apart(red, green, Viewing::Daylight) / 2);
    EXPECT_LT(apart(blue, yellow, Viewing::Tritanopia), apart(blue, yellow, Viewing::Daylight));
}

// Under the lamp, a white surface has the lamp's own colour, CIE
// illuminant A (x 1.09850, z 0.35585), and an eye still set for daylight
// sees it yellow; black stays black.
TEST(SeenAs, WarmLightTintsWhiteWithIlluminantA)
{
    // Worked from the white points: x is 1.09850 / 0.95047 = 1.1558, cube root 1.0494, so a = 500
    // * 0.0494 = 24.7; z is 0.35585 / 1.08883 = 0.3268, cube root 0.6888, so b = 200 * 0.3112 =
    // 62.2.
    expectLab({100.0, 24.7155, 62.2371}, seenAs({255, 255, 255}, Viewing::WarmLight), 1e-3,
              "white");
    expectLab({0.0, 0.0, 0.0}, seenAs({0, 0, 0}, Viewing::WarmLight), 1e-9, "black");
    const Lab grey = seenAs({128, 128, 128}, Viewing::WarmLight);
    // Lightness depends on Y alone, which is 1 for both whites, so the grey keeps its daylight
    // lightness and only gains yellow.
    EXPECT_NEAR(grey.lightness, 53.585, 1e-3);
    EXPECT_GT(grey.b, 20.0);
}

TEST(ViewingName, NamesEachViewing)
{
    EXPECT_EQ(viewingName(Viewing::Protanopia), "protanopia");
    EXPECT_EQ(viewingName(Viewing::Deuteranopia), "deuteranopia");
    EXPECT_EQ(viewingName(Viewing::Tritanopia), "tritanopia");
    EXPECT_EQ(viewingName(Viewing::WarmLight), "warm light");
    EXPECT_EQ(viewingName(Viewing::Daylight), "daylight");
}

} // namespace
