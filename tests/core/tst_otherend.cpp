/*
 * Checks what a resistor code gives when its bands are read from the opposite end. otherEndColours
 * reverses the bands if the result is a code, and otherEndVerdict builds on that question to say
 * which of the two readings is likelier. Tables of chosen codes pin the refusals and the verdicts,
 * and two loops over many codes check that common codes stay readable and that reversing twice
 * restores the bands.
 */
#include "decimalprinting.h"
#include "otherend.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace tintora;

namespace {

using C = Colour;

// Each colour must make sense in its new place: the old tolerance becomes the first digit and the
// old first digit the tolerance. Red, Red, Brown, Red turns into Red, Brown, Red, Red, which is 21
// times 100 ohms. White, Black, Red, Red fails because White would end up as the tolerance, and
// Red, Red, Black because the reversed code would begin with Black.
TEST(OtherEnd, ReadsTheBandsLastFirstWhereTheyFormACode)
{
    const struct {
        const char *what;
        std::vector<Colour> bands;
        bool readable;
    } cases[] = {
        {"220 Ohms 2 % reads 2.1 KOhm", {C::Red, C::Red, C::Brown, C::Red}, true},
        {"a Black multiplier becomes a Black second digit",
         {C::Red, C::Violet, C::Black, C::Red},
         true},
        {"Brown first and Red last", {C::Brown, C::Black, C::Red, C::Red}, true},
        {"Red first and Brown last", {C::Red, C::Violet, C::Red, C::Brown}, true},
        {"1 kOhm 1 %", {C::Brown, C::Black, C::Black, C::Brown, C::Brown}, true},
        {"three bands", {C::Yellow, C::Violet, C::Red}, true},
        {"six bands", {C::Red, C::Red, C::Black, C::Black, C::Brown, C::Red}, true},
        {"a Gold tolerance is no digit", {C::Yellow, C::Violet, C::Red, C::Gold}, false},
        {"No Color is no digit", {C::Red, C::Violet, C::Red, C::NoColour}, false},
        {"a Gold multiplier is no digit", {C::Red, C::Violet, C::Gold, C::Red}, false},
        {"White is no tolerance", {C::White, C::Black, C::Red, C::Red}, false},
        {"Orange is a tolerance of the whole code", {C::Orange, C::Black, C::Red, C::Red}, true},
        {"a Black last band would be a leading Black", {C::Red, C::Red, C::Black}, false},
        {"a Silver multiplier", {C::Red, C::Violet, C::Green, C::Silver, C::Red}, false},
        {"three bands on Gold", {C::Yellow, C::Violet, C::Gold}, false},
        {"six bands, White is no temperature coefficient",
         {C::White, C::Red, C::Black, C::Black, C::Brown, C::Red},
         false},
        {"no code at all", {C::Red, C::Red}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto reversed = otherEndColours(c.bands);
        // An ASSERT, so a wrong answer ends the test here and the band comparison below only sees
        // results that were expected.
        ASSERT_EQ(reversed.has_value(), c.readable);
        if (reversed) {
            EXPECT_EQ(*reversed, std::vector<Colour>(c.bands.rbegin(), c.bands.rend()));
        }
    }
}

// The codes that start and end with Brown or Red are the ones most often
// turned round: none of them may be called unreadable from the other end.
TEST(OtherEnd, EveryCodeBetweenBrownAndRedEndsReadsBothWays)
{
    const std::vector<Colour> ends{C::Brown, C::Red};
    const std::vector<Colour> middle{C::Black, C::Brown, C::Red,    C::Orange, C::Yellow,
                                     C::Green, C::Blue,  C::Violet, C::Grey,   C::White};
    for (Colour first : ends)
        for (Colour last : ends)
            for (Colour a : middle)
                for (Colour b : middle) {
                    // Both shapes keep Brown or Red at the ends, which serve as first digit and as
                    // tolerance, and the middle holds only digit colours, which also work as
                    // multipliers. The five-band shape repeats a, so the same colour is tried as
                    // second digit and as multiplier. With equal ends it reads the same both ways,
                    // which is accepted too: only Unreadable is ruled out.
                    for (const auto &bands : {std::vector<Colour>{first, a, b, last},
                                              std::vector<Colour>{first, a, b, a, last}})
                        EXPECT_NE(otherEndVerdict(bands).verdict, OtherEnd::Unreadable)
                            << colourNames(bands);
                }
}

// Each reading is held against the series of its own tolerance. A full match beats one that is
// only in E24: 2.1 KOhm at 1 % is E96, while its reverse, 120 Ohms at 2 %, is in E24 but not E48,
// so this end wins. An E24 match in turn beats no match, as for 2.1 KOhm at 2 % against 220 Ohms.
TEST(OtherEnd, SaysWhichReadingIsTheMoreLikely)
{
    const struct {
        const char *what;
        std::vector<Colour> bands;
        OtherEnd verdict;
        // Empty where the code cannot be reversed; the tolerance beside it is then a filler that
        // is not compared.
        std::optional<double> reversedOhms;
        double reversedTolerance;
    } cases[] = {
        {"10 KOhm 2 % (E48) against 220 Ohms 1 %, an E24 value but not E96",
         {C::Brown, C::Black, C::Black, C::Red, C::Red},
         OtherEnd::ThisEndLikelier,
         220,
         0.01},
        {"1 KOhm 1 % against 110 Ohms 1 %",
         {C::Brown, C::Black, C::Black, C::Brown, C::Brown},
         OtherEnd::BothStandard,
         110,
         0.01},
        {"three bands, 4.7 KOhm against 270 KOhm: only 4.7 is E6",
         {C::Yellow, C::Violet, C::Red},
         OtherEnd::ThisEndLikelier,
         270000,
         0.2},
        {"2.1 KOhm 2 % (no series) against 220 Ohms 2 % (E24)",
         {C::Red, C::Brown, C::Red, C::Red},
         OtherEnd::OtherEndLikelier,
         220,
         0.02},
        {"4.99 KOhm 1 % (E96) against 119000 MOhm 0.02 %",
         {C::Yellow, C::White, C::White, C::Brown, C::Brown},
         OtherEnd::ThisEndLikelier,
         119e9,
         0.0002},
        {"2.1 KOhm 1 % (E96) against 120 Ohms 2 % (E24, not E48)",
         {C::Red, C::Brown, C::Red, C::Brown},
         OtherEnd::ThisEndLikelier,
         120,
         0.02},
        {"25 KOhm 2 % against 2.3 MOhm 2 %: neither standard",
         {C::Red, C::Green, C::Orange, C::Red},
         OtherEnd::NeitherStandard,
         2.3e6,
         0.02},
        {"six bands, 22 KOhm 1 % 50 ppm/K against 212 Ohms 2 %",
         {C::Red, C::Red, C::Black, C::Red, C::Brown, C::Red},
         OtherEnd::ThisEndLikelier,
         212,
         0.02},
        {"six bands, 110 Ohms 1 % against 210 Ohms 1 %, both E96",
         {C::Brown, C::Brown, C::Black, C::Black, C::Brown, C::Red},
         OtherEnd::BothStandard,
         210,
         0.01},
        {"the same both ways", {C::Red, C::Red, C::Red, C::Red}, OtherEnd::Same, 2200, 0.02},
        {"cannot be reversed: a Gold tolerance",
         {C::Yellow, C::Violet, C::Red, C::Gold},
         OtherEnd::Unreadable,
         std::nullopt,
         0},
        {"cannot be reversed: a Silver multiplier",
         {C::Brown, C::Black, C::Silver, C::Brown},
         OtherEnd::Unreadable,
         std::nullopt,
         0},
        {"cannot be reversed: a leading Black",
         {C::Red, C::Red, C::Black},
         OtherEnd::Unreadable,
         std::nullopt,
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const OtherEndVerdict v = otherEndVerdict(c.bands);
        EXPECT_EQ(v.verdict, c.verdict);
        // The reversed bands are filled in exactly when there is a reading to go with them, so a
        // caller can test for that emptiness as well as for Unreadable.
        EXPECT_EQ(v.reversed.empty(), !c.reversedOhms.has_value());
        if (!c.reversedOhms)
            continue;
        // The expected number goes through decimalValue so that ohms are compared as exact
        // decimals and not as rounded doubles.
        EXPECT_EQ(v.reading.ohms, *decimalValue(*c.reversedOhms));
        EXPECT_EQ(v.reading.tolerance, c.reversedTolerance);
    }
}

// Whatever reads from the other end reads back from that end again.
TEST(OtherEnd, ReadingTwiceGivesTheCodeBack)
{
    // Taken from the colour table and not written out, so a colour added there joins this test by
    // itself.
    std::vector<Colour> all;
    for (const ColourMeaning &m : colourTable())
        all.push_back(m.colour);
    for (Colour a : all)
        for (Colour b : all)
            for (Colour c : all)
                for (Colour d : all) {
                    const std::vector<Colour> bands{a, b, c, d};
                    if (const auto reversed = otherEndColours(bands)) {
                        // This holds only if otherEndColours also refuses bands that are no code
                        // to begin with. Gold, Red, Violet, Yellow reversed is a valid 4.7 KOhm
                        // code; accepting it would give a result that cannot be turned back.
                        EXPECT_EQ(otherEndColours(*reversed), bands) << colourNames(bands);
                    }
                }
}

} // namespace
