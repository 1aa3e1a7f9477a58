/*
 * Checks which band colours can be taken for one another, and under which viewing conditions. The
 * stored table behind lookAlikes is compared with a fresh measurement by seenDifference for each
 * ordered pair of band colours, then with hand-picked pairs that must or must not be in it. The
 * helpers find and alikeIn do the lookups for these tests. The last test covers lookAlikeReport,
 * which puts the same entries into words.
 */
#include "lookalikes.h"
#include "messagetesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace tintora;

namespace {

// Looks up one direction only, other among the look-alikes of colour, and gives null when there is
// no entry. The pointer is used after the local alikes is gone, so this relies on lookAlikes
// returning a view of lasting storage; a container returned by value would leave it dangling.
const LookAlike *find(std::string_view colour, std::string_view other)
{
    const auto alikes = lookAlikes(colour);
    const auto it = std::find_if(alikes.begin(), alikes.end(),
                                 [&](const LookAlike &a) { return a.colour == other; });
    return it == alikes.end() ? nullptr : &*it;
}

// A pair can be alike in one viewing and apart in another, so an entry alone is not enough; its
// list of viewings has to hold this one. A missing entry counts as not alike.
bool alikeIn(std::string_view colour, std::string_view other, Viewing viewing)
{
    const LookAlike *alike = find(colour, other);
    return alike && std::any_of(alike->viewings.begin(), alike->viewings.end(),
                                [&](const Likeness &l) { return l.viewing == viewing; });
}

TEST(BandColours, AreEveryColourABandCanHaveWithItsStripes)
{
    const std::vector<std::string_view> expected{"Black",  "Brown", "Red",  "Orange",
                                                 "Yellow", "Green", "Blue", "Violet",
                                                 "Grey",   "White", "Gold", "Silver"};
    const auto colours = bandColours();
    // Compares whole vectors, so the order of the colours is checked along with the set.
    EXPECT_EQ(std::vector<std::string_view>(colours.begin(), colours.end()), expected);

    // Red is painted bright on the first carbon film band and darker on
    // every other band; Silver differs between multiplier and tolerance.
    EXPECT_EQ(stripeColours("Red"), (std::vector<Rgb>{{219, 47, 59}, {255, 0, 0}}));
    EXPECT_EQ(stripeColours("Silver"), (std::vector<Rgb>{{229, 229, 229}, {224, 226, 234}}));
    EXPECT_EQ(stripeColours("Gold"), (std::vector<Rgb>{{255, 204, 0}}));
    // No Color has no stripe to measure, so it gets the same empty list as an unknown name, and
    // with it no look-alikes.
    EXPECT_TRUE(stripeColours("No Color").empty());
    EXPECT_TRUE(stripeColours("Pink Elephant").empty());
    EXPECT_TRUE(lookAlikes("No Color").empty());
}

// The table holds a pair in a viewing exactly when the measurement puts
// its closest stripes under the threshold, both ways round, closest first.
TEST(LookAlikes, TableIsTheMeasurementOfEveryPair)
{
    const auto closer = [](const Likeness &x, const Likeness &y) {
        return x.difference < y.difference;
    };
    for (std::string_view colour : bandColours()) {
        for (std::string_view other : bandColours()) {
            std::vector<Likeness> measured;
            // Only a difference strictly under the threshold counts. A colour measured against
            // itself is left out, or it would head its own list.
            for (Viewing viewing : kDifferentViewings)
                if (const double d = seenDifference(colour, other, viewing);
                    other != colour && d < kLookAlikeThreshold)
                    measured.push_back({viewing, d});
            // A stable sort keeps equal differences in the order of kDifferentViewings, so the
            // element-wise comparison below has one defined answer.
            std::stable_sort(measured.begin(), measured.end(), closer);

            const LookAlike *alike = find(colour, other);
            // A pair without an entry becomes an empty list, so a pair missing from the table and
            // a pair with nothing under the threshold agree.
            const auto listed = alike ? alike->viewings : std::vector<Likeness>{};
            // Fatal, because the loop below indexes measured by the length of listed.
            ASSERT_EQ(listed.size(), measured.size()) << colour << " / " << other;
            for (std::size_t i = 0; i < listed.size(); ++i) {
                EXPECT_EQ(listed[i].viewing, measured[i].viewing) << colour << " / " << other;
                EXPECT_DOUBLE_EQ(listed[i].difference, measured[i].difference);
                EXPECT_TRUE(alikeIn(other, colour, listed[i].viewing)) << other << " / " << colour;
            }
        }
        const auto alikes = lookAlikes(colour);
        // Each list of viewings was just shown to be in ascending order, so its front is the
        // closest one, and that is what the colours are sorted by. The call to front() needs at
        // least one viewing in every entry.
        EXPECT_TRUE(std::is_sorted(alikes.begin(), alikes.end(),
                                   [&](const LookAlike &x, const LookAlike &y) {
                                       return closer(x.viewings.front(), y.viewings.front());
                                   }))
            << colour;
    }
}

TEST(LookAlikes, HoldThePairsEverybodyKnows)
{
    const struct {
        const char *colour;
        const char *other;
        Viewing viewing;
    } known[] = {
        {"Red", "Brown", Viewing::Deuteranopia}, {"Red", "Orange", Viewing::Deuteranopia},
        {"Red", "Brown", Viewing::Protanopia},   {"Brown", "Orange", Viewing::Protanopia},
        {"Red", "Green", Viewing::Deuteranopia}, {"Brown", "Green", Viewing::Deuteranopia},
        {"Blue", "Violet", Viewing::Protanopia}, {"Blue", "Violet", Viewing::Deuteranopia},
        {"Red", "Orange", Viewing::WarmLight},   {"Yellow", "Gold", Viewing::WarmLight},
        {"Grey", "Silver", Viewing::WarmLight},
    };
    // Both directions are looked up, since each colour carries its own list of look-alikes.
    for (const auto &pair : known) {
        EXPECT_TRUE(alikeIn(pair.colour, pair.other, pair.viewing))
            << pair.colour << " / " << pair.other << " in " << viewingName(pair.viewing);
        EXPECT_TRUE(alikeIn(pair.other, pair.colour, pair.viewing))
            << pair.other << " / " << pair.colour << " in " << viewingName(pair.viewing);
    }
}

TEST(LookAlikes, LeaveOutThePairsNobodyConfuses)
{
    const struct {
        const char *colour;
        const char *other;
    } apart[] = {
        {"Black", "White"},  {"Yellow", "Blue"}, {"Black", "Yellow"}, {"Red", "Blue"},
        {"Green", "Violet"}, {"Black", "Gold"},  {"White", "Brown"},
    };
    for (const auto &pair : apart) {
        // Stricter than a false alikeIn: a null entry means the pair is not alike in any viewing.
        EXPECT_EQ(find(pair.colour, pair.other), nullptr) << pair.colour << " / " << pair.other;
        // Asks for three times the threshold, so that a pair sitting just above the limit would
        // not pass as clearly apart.
        for (Viewing viewing : kDifferentViewings)
            EXPECT_GT(seenDifference(pair.colour, pair.other, viewing), 3 * kLookAlikeThreshold)
                << pair.colour << " / " << pair.other << " in " << viewingName(viewing);
    }
    EXPECT_FALSE(alikeIn("Yellow", "Blue", Viewing::Deuteranopia));
    // Tritanopia keeps red and green apart; it is the blue-yellow deficiency.
    EXPECT_FALSE(alikeIn("Red", "Green", Viewing::Tritanopia));
}

// The figures agree with an independent computation of the same models.
TEST(LookAlikeReport, ListsEachLookAlikeWithTheViewingsThatMakeItOne)
{
    // Colours come by their closest viewing (0.9, 2.4, 2.7), and within a colour the viewings rise
    // too. That is why Orange comes before Brown although Brown has the smaller protanopia figure.
    EXPECT_EQ(lookAlikeReport("Red", "."),
              (std::vector<std::string>{
                  "Look-alikes of Red, by CIEDE2000 between their closest stripes, under 12:",
                  "Orange: deuteranopia 0.9, tritanopia 6.5, warm light 8.4, protanopia 8.9",
                  "Brown: protanopia 2.4, deuteranopia 10.2", "Green: deuteranopia 2.7"}));
    EXPECT_EQ(lookAlikeReport("Violet", ","),
              (std::vector<std::string>{
                  "Look-alikes of Violet, by CIEDE2000 between their closest stripes, under 12:",
                  "Blue: protanopia 5,2, deuteranopia 8,8"}));
    EXPECT_EQ(lookAlikeReport("Black", "."),
              (std::vector<std::string>{
                  "Black has no look-alike: no stripe of another colour comes within CIEDE2000 "
                  "12 of its own in any viewing."}));
    // No report at all, unlike Black above: Black is a band colour without look-alikes and gets a
    // sentence, while No Color has no stripes and the lower-case name matches no colour.
    EXPECT_FALSE(lookAlikeReport("No Color", "."));
    EXPECT_FALSE(lookAlikeReport("red", "."));
    EXPECT_FALSE(lookAlikeReport("", "."));
}

} // namespace
