/*
 * Checks the short note shown with a reading: whether the value is standard for its tolerance,
 * what the code gives from the other end, and whether a misread colour is likely. One form of
 * readingNote takes a resistor type and list indexes, which may be incomplete; the other takes a
 * whole code as colours. Both fill standard, otherEnd and misread, which lines() and text() then
 * put together. The tables fix the exact English wording, and the misread part is compared with
 * misreadingLine instead of being spelled out again.
 */
#include "messagetesting.h"
#include "readingnote.h"

#include "misreading.h"

#include <gtest/gtest.h>

using namespace tintora;

namespace {

constexpr ResistorType kCarbon = ResistorType::CarbonFilm;
constexpr ResistorType kMetal = ResistorType::MetalFilm;

// List indexes: digits Black 1 .. White 10; multipliers Black 1 .. White
// 10, Gold 11, Silver 12; tolerances Red 1, Gold 2, Silver 3, No Color 4.
enum : int { Black = 1, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White };
// Kept apart from the tolerances because the same colour has another index in each list: Gold is
// 11 as a multiplier but 2 as a tolerance. The wrong constant would pick another colour without a
// compile error.
enum : int { GoldMultiplier = 11, SilverMultiplier = 12 };
// NoTolerance means nothing has been chosen yet, while NoColor is a real choice of 20 %. The first
// is checked against all the series, the second against E6.
enum : int { NoTolerance = 0, RedTolerance, GoldTolerance, SilverTolerance, NoColor };

// The series depends on the tolerance: 5.1 KOhm is fine at 5 % (E24) but not at 10 % (E12). At 2 %
// both E48 and E24 count, so 220 Ohms passes as E24, and the neighbours of 2.1 KOhm are the E48
// values 2.05 and 2.15. With no tolerance chosen the coarsest series holding the value is named,
// so 4.7 KOhm gives E6.
TEST(ReadingNote, TellsTheStandardCheckAndTheOtherEnd)
{
    const struct {
        const char *what;
        ResistorType type;
        // Indexes in the order of the bands: two digits for carbon film or three for metal film,
        // then multiplier, then tolerance.
        std::vector<int> bands;
        const char *separator;
        // Both neighbours share one unit when they can, as in "4.7 and 5.1 KOhm". Zero belongs to
        // no series and gets a sentence of its own.
        const char *standard;
        // The reversed code must itself be valid. Gold cannot be a digit, so a Gold tolerance
        // rules it out, while Red Red Brown Red turns into Red Brown Red Red, 21 * 100 = 2.1 KOhm.
        // The advice then weighs both readings: if just one is standard it is the likelier, and if
        // both or neither are, only the band spacing or a measurement can tell.
        const char *otherEnd;
    } cases[] = {
        {"4.7 KOhm 5 %",
         kCarbon,
         {Yellow, Violet, Red, GoldTolerance},
         ".",
         "Standard value (E24).",
         "Cannot be read from the other end."},
        {"4.9 KOhm 5 %",
         kCarbon,
         {Yellow, White, Red, GoldTolerance},
         ".",
         "Not an E24 value: nearest 4.7 and 5.1 KOhm.",
         "Cannot be read from the other end."},
        {"4.9 KOhm, comma",
         kCarbon,
         {Yellow, White, Red, GoldTolerance},
         ",",
         "Not an E24 value: nearest 4,7 and 5,1 KOhm.",
         "Cannot be read from the other end."},
        {"5.1 KOhm 10 %: E24, not E12",
         kCarbon,
         {Green, Brown, Red, SilverTolerance},
         ".",
         "Not an E12 value: nearest 4.7 and 5.6 KOhm.",
         "Cannot be read from the other end."},
        {"6.8 KOhm 20 %",
         kCarbon,
         {Blue, Grey, Red, NoColor},
         ".",
         "Standard value (E6).",
         "Cannot be read from the other end."},
        {"220 Ohms 2 % reads 2.1 KOhm",
         kCarbon,
         {Red, Red, Brown, RedTolerance},
         ".",
         "Standard value (E24).",
         "From the other end: 2.1 KOhm \xC2\xB1 2 %, not a standard value: the reading above is "
         "likelier."},
        {"2.1 KOhm 2 % reads 220 Ohms",
         kCarbon,
         {Red, Brown, Red, RedTolerance},
         ",",
         "Not an E48 or E24 value: nearest 2,05 and 2,15 KOhm.",
         "From the other end: 220 Ohms \xC2\xB1 2 %, E24 but not E48: likelier than the "
         "reading above."},
        {"270 Ohms 2 % reads 210 MOhm",
         kCarbon,
         {Red, Violet, Brown, RedTolerance},
         ".",
         "Standard value (E24).",
         "From the other end: 210 MOhm \xC2\xB1 2 %, not a standard value: the reading above is "
         "likelier."},
        {"2.2 KOhm 2 % is the same both ways",
         kCarbon,
         {Red, Red, Red, RedTolerance},
         ".",
         "Standard value (E24).",
         "Reads the same from the other end."},
        {"0.47 Ohms on a Silver multiplier",
         kCarbon,
         {Yellow, Violet, SilverMultiplier, GoldTolerance},
         ".",
         "Standard value (E24).",
         "Cannot be read from the other end."},
        {"4.3 Ohms on Gold in mega-ohms",
         kCarbon,
         {Yellow, Orange, GoldMultiplier, GoldTolerance},
         ".",
         "Standard value (E24).",
         "Cannot be read from the other end."},
        {"4.4 Ohms in mega-ohms",
         kCarbon,
         {Yellow, Yellow, GoldMultiplier, GoldTolerance},
         ".",
         "Not an E24 value: nearest 4.3 and 4.7 Ohms.",
         "Cannot be read from the other end."},
        {"a leading Black digit",
         kCarbon,
         {Black, Red, Orange, GoldTolerance},
         ".",
         "Standard value (E24).",
         "Cannot be read from the other end."},
        {"no tolerance chosen yet, E6",
         kCarbon,
         {Yellow, Violet, Red, NoTolerance},
         ".",
         "Standard value (E6).",
         "Cannot be read from the other end."},
        {"no tolerance chosen yet, E48",
         kCarbon,
         {Red, Red, Red, NoTolerance},
         ".",
         "Standard value (E6).",
         "Cannot be read from the other end."},
        {"no tolerance chosen yet, none",
         kMetal,
         {Yellow, Violet, Grey, Brown, NoTolerance},
         ".",
         "Not an E series value: nearest 4.75 and 4.81 KOhm.",
         "Cannot be read from the other end."},
        {"zero",
         kCarbon,
         {Black, Black, Red, RedTolerance},
         ".",
         "Zero ohms: a link, not an E series value.",
         "Cannot be read from the other end."},
        {"metal film 1.05 KOhm 2 % reads 215 Ohms 1 %",
         kMetal,
         {Brown, Black, Green, Brown, RedTolerance},
         ".",
         "Standard value (E48).",
         "From the other end: 215 Ohms \xC2\xB1 1 %, also standard (E96): see which band sits "
         "apart, or measure."},
        {"metal film 1.02 KOhm 2 %: E96 only",
         kMetal,
         {Brown, Black, Red, Brown, RedTolerance},
         ".",
         "Not an E48 or E24 value: nearest 1 and 1.05 KOhm.",
         "From the other end: 212 Ohms \xC2\xB1 1 %, not standard either: measure to tell."},
        {"metal film 215 Ohms 2 % reads an E48 value",
         kMetal,
         {Red, Brown, Green, Black, RedTolerance},
         ".",
         "Standard value (E48).",
         "From the other end: 2.05 KOhm \xC2\xB1 2 %, also standard (E48): see which band sits "
         "apart, or measure."},
        {"metal film 2.1 KOhm is the same both ways",
         kMetal,
         {Red, Brown, Black, Brown, RedTolerance},
         ".",
         "Not an E48 or E24 value: nearest 2.05 and 2.15 KOhm.",
         "Reads the same from the other end."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ReadingNote note = readingNote(c.type, c.bands, c.separator);
        EXPECT_EQ(note.standard, c.standard);
        EXPECT_EQ(note.otherEnd, c.otherEnd);
    }
}

// Codes of the whole code, as the command line reads them.
TEST(ReadingNote, KnowsTheWholeCode)
{
    using C = Colour;
    // Whole codes have three to six bands, so reversing also moves roles around. With three bands
    // Yellow Violet Red becomes Red Violet Yellow, 27 * 10000 = 270 KOhm, at the 20 % that goes
    // with having no tolerance band. With six, the temperature coefficient becomes the first digit
    // and the old first digit the coefficient.
    const struct {
        const char *what;
        std::vector<Colour> bands;
        // Neighbours on either side of a unit step each keep their own unit: 990 Ohms lies between
        // 910 Ohms and 1 KOhm.
        const char *standard;
        // A value of the tolerance's own series outweighs one found only in E24. 10 KOhm at 2 % is
        // in E48, its reverse of 220 Ohms at 1 % is in E24 but not E96, so the first reading is
        // called likelier.
        const char *otherEnd;
    } cases[] = {
        {"1 KOhm 1 %",
         {C::Brown, C::Black, C::Black, C::Brown, C::Brown},
         "Standard value (E96).",
         "From the other end: 110 Ohms \xC2\xB1 1 %, also standard (E96): see which band sits "
         "apart, or measure."},
        {"10 KOhm 2 % against 220 Ohms 1 %",
         {C::Brown, C::Black, C::Black, C::Red, C::Red},
         "Standard value (E48).",
         "From the other end: 220 Ohms \xC2\xB1 1 %, E24 but not E96: the reading above is "
         "likelier."},
        {"three bands, 4.7 KOhm",
         {C::Yellow, C::Violet, C::Red},
         "Standard value (E6).",
         "From the other end: 270 KOhm \xC2\xB1 20 %, not a standard value: the reading above is "
         "likelier."},
        {"three bands, 2.2 KOhm against 3.2 KOhm",
         {C::Red, C::Red, C::Orange},
         "Standard value (E6).",
         "From the other end: 3.2 KOhm \xC2\xB1 20 %, not a standard value: the reading above is "
         "likelier."},
        {"six bands, the temperature coefficient",
         {C::Red, C::Red, C::Black, C::Red, C::Brown, C::Red},
         "Standard value (E24).",
         "From the other end: 212 Ohms \xC2\xB1 2 %, 50 ppm/K, not a standard value: the reading "
         "above is likelier."},
        {"six bands, both standard",
         {C::Brown, C::Brown, C::Black, C::Black, C::Brown, C::Red},
         "Standard value (E96).",
         "From the other end: 210 Ohms \xC2\xB1 1 %, 100 ppm/K, also standard (E96): see which "
         "band sits apart (the wider one is the temperature coefficient), or measure."},
        {"15.5 KOhm 5 %, nearest in kilo-ohms",
         {C::Brown, C::Green, C::Green, C::Red, C::Gold},
         "Not an E24 value: nearest 15 and 16 KOhm.",
         "Cannot be read from the other end."},
        {"990 Ohms, nearest on both sides of 1 KOhm",
         {C::White, C::White, C::Brown, C::Gold},
         "Not an E24 value: nearest 910 Ohms and 1 KOhm.",
         "Cannot be read from the other end."},
        {"0.047 Ohms on Pink",
         {C::Yellow, C::Violet, C::Pink, C::Gold},
         "Standard value (E24).",
         "Cannot be read from the other end."},
        {"0.1 %, E192",
         {C::Brown, C::Black, C::Brown, C::Brown, C::Violet},
         "Standard value (E192).",
         "From the other end: 711 Ohms \xC2\xB1 1 %, not a standard value: the reading above is "
         "likelier."},
        {"no code", {C::Red, C::Red}, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ReadingNote note = readingNote(c.bands, ".");
        EXPECT_EQ(note.standard, c.standard);
        EXPECT_EQ(note.otherEnd, c.otherEnd);
        // The misread line (see tst_misreading) comes last.
        EXPECT_EQ(note.misread, misreadingLine(c.bands, "."));
        // A code that cannot be read must give wholly empty text, not two bare line breaks, hence
        // the separate case.
        EXPECT_EQ(note.text(), note.standard.empty()
                                   ? std::string()
                                   : note.standard.english() + "\n" + note.otherEnd.english() +
                                         "\n" + note.misread.english());
    }
}

// List indexes have to reach the same misread line as the colours they stand for, so the expected
// line is built from Colour values. Index 2 as a digit is Brown, and tolerance index 2 is Gold.
TEST(ReadingNote, ChecksAMisreadColourOnceTheToleranceIsChosen)
{
    const std::vector<int> bands{Brown, Black, Red, GoldTolerance};
    const ReadingNote note = readingNote(kCarbon, bands, ",");
    EXPECT_EQ(note.misread, misreadingLine(std::vector<Colour>{Colour::Brown, Colour::Black,
                                                               Colour::Red, Colour::Gold},
                                           ","));
    EXPECT_EQ(note.lines().back(), note.misread);
    EXPECT_EQ(note.lines().size(), 3u);

    // The same bands with the tolerance still open. The misread check is left out, and lines()
    // drops the empty entry rather than returning a blank third line.
    const std::vector<int> untoleranceBands{Brown, Black, Red, NoTolerance};
    const ReadingNote untoleranced = readingNote(kCarbon, untoleranceBands, ",");
    EXPECT_EQ(untoleranced.misread, "");
    EXPECT_EQ(untoleranced.lines().size(), 2u);
}

TEST(ReadingNote, IsEmptyWithoutDigitsAndMultiplier)
{
    const struct {
        ResistorType type;
        // In turn: first digit not chosen, a multiplier index past the end of its list (12 is the
        // last), no slot for the tolerance, four bands where metal film needs five, and a
        // multiplier not chosen. A tolerance index of 0 still gives a note, but leaving the slot
        // out altogether does not.
        std::vector<int> bands;
    } cases[] = {{kCarbon, {0, Violet, Red, GoldTolerance}},
                 {kCarbon, {Yellow, Violet, 13, GoldTolerance}},
                 {kCarbon, {Yellow, Violet, Red}},
                 {kMetal, {Yellow, Violet, Red, GoldTolerance}},
                 {kMetal, {Yellow, Violet, Black, 0, GoldTolerance}}};
    // All three parts must be empty together, so a caller never gets advice about the other end
    // without a reading to go with it.
    for (const auto &c : cases) {
        const ReadingNote note = readingNote(c.type, c.bands, ".");
        EXPECT_EQ(note.standard, "");
        EXPECT_EQ(note.otherEnd, "");
        EXPECT_EQ(note.misread, "");
    }
}

} // namespace
