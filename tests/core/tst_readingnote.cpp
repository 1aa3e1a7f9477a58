#include "readingnote.h"

#include <gtest/gtest.h>

using namespace tintora;

namespace {

constexpr ResistorType kCarbon = ResistorType::CarbonFilm;
constexpr ResistorType kMetal = ResistorType::MetalFilm;

// List indexes: digits Black 1 .. White 10; multipliers Black 1 .. White
// 10, Gold 11, Silver 12; tolerances Red 1, Gold 2, Silver 3, No Color 4.
enum : int { Black = 1, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White };
enum : int { GoldMultiplier = 11, SilverMultiplier = 12 };
enum : int { NoTolerance = 0, RedTolerance, GoldTolerance, SilverTolerance, NoColor };

TEST(ReadingNote, TellsTheStandardCheckAndTheOtherEnd)
{
    const struct {
        const char *what;
        ResistorType type;
        std::vector<int> bands;
        Unit unit;
        const char *separator;
        const char *standard;
        const char *otherEnd;
    } cases[] = {
        {"4.7 KOhm 5 %",
         kCarbon,
         {Yellow, Violet, Red, GoldTolerance},
         Unit::KiloOhms,
         ".",
         "Standard value (E24).",
         "Cannot be read from the other end."},
        {"4.9 KOhm 5 %",
         kCarbon,
         {Yellow, White, Red, GoldTolerance},
         Unit::KiloOhms,
         ".",
         "Not an E24 value: nearest 4.7 and 5.1 KOhm.",
         "Cannot be read from the other end."},
        {"4.9 KOhm in ohms, comma",
         kCarbon,
         {Yellow, White, Red, GoldTolerance},
         Unit::Ohms,
         ",",
         "Not an E24 value: nearest 4700 and 5100 Ohms.",
         "Cannot be read from the other end."},
        {"no unit chosen",
         kCarbon,
         {Yellow, White, Red, GoldTolerance},
         Unit::None,
         ".",
         "Not an E24 value: nearest 4700 and 5100 Ohm.",
         "Cannot be read from the other end."},
        {"5.1 KOhm 10 %: E24, not E12",
         kCarbon,
         {Green, Brown, Red, SilverTolerance},
         Unit::KiloOhms,
         ".",
         "Not an E12 value: nearest 4.7 and 5.6 KOhm.",
         "Cannot be read from the other end."},
        {"6.8 KOhm 20 %",
         kCarbon,
         {Blue, Grey, Red, NoColor},
         Unit::KiloOhms,
         ".",
         "Standard value (E6).",
         "Cannot be read from the other end."},
        {"220 Ohms 2 % reads 2.1 KOhm",
         kCarbon,
         {Red, Red, Brown, RedTolerance},
         Unit::KiloOhms,
         ".",
         "Standard value (E24).",
         "Read from the other end: 2.1 KOhm \xC2\xB1 2 %, not a standard value."},
        {"2.1 KOhm 2 % reads 220 Ohms",
         kCarbon,
         {Red, Brown, Red, RedTolerance},
         Unit::KiloOhms,
         ",",
         "Not an E48 or E24 value: nearest 2,05 and 2,15 KOhm.",
         "Read from the other end: 0,22 KOhm \xC2\xB1 2 %, also a standard value (E24): check "
         "which end is the first band."},
        {"270 Ohms 2 % reads 210 MOhm",
         kCarbon,
         {Red, Violet, Brown, RedTolerance},
         Unit::Ohms,
         ".",
         "Standard value (E24).",
         "Read from the other end: 210000000 Ohms \xC2\xB1 2 %, not a standard value."},
        {"2.2 KOhm 2 % is the same both ways",
         kCarbon,
         {Red, Red, Red, RedTolerance},
         Unit::KiloOhms,
         ".",
         "Standard value (E24).",
         "Reads the same from the other end."},
        {"0.47 Ohms on a Silver multiplier",
         kCarbon,
         {Yellow, Violet, SilverMultiplier, GoldTolerance},
         Unit::Ohms,
         ".",
         "Standard value (E24).",
         "Cannot be read from the other end."},
        {"4.3 Ohms on Gold in mega-ohms",
         kCarbon,
         {Yellow, Orange, GoldMultiplier, GoldTolerance},
         Unit::MegaOhms,
         ".",
         "Standard value (E24).",
         "Cannot be read from the other end."},
        {"4.4 Ohms in mega-ohms",
         kCarbon,
         {Yellow, Yellow, GoldMultiplier, GoldTolerance},
         Unit::MegaOhms,
         ".",
         "Not an E24 value: nearest 0.0000043 and 0.0000047 MOhm.",
         "Cannot be read from the other end."},
        {"a leading Black digit",
         kCarbon,
         {Black, Red, Orange, GoldTolerance},
         Unit::KiloOhms,
         ".",
         "Standard value (E24).",
         "Cannot be read from the other end."},
        {"no tolerance chosen yet, E6",
         kCarbon,
         {Yellow, Violet, Red, NoTolerance},
         Unit::KiloOhms,
         ".",
         "Standard value (E6).",
         "Cannot be read from the other end."},
        {"no tolerance chosen yet, E48",
         kCarbon,
         {Red, Red, Red, NoTolerance},
         Unit::KiloOhms,
         ".",
         "Standard value (E6).",
         "Cannot be read from the other end."},
        {"no tolerance chosen yet, none",
         kMetal,
         {Yellow, Violet, Grey, Brown, NoTolerance},
         Unit::KiloOhms,
         ".",
         "Not an E series value: nearest 4.75 and 4.81 KOhm.",
         "Cannot be read from the other end."},
        {"zero",
         kCarbon,
         {Black, Black, Red, RedTolerance},
         Unit::Ohms,
         ".",
         "Zero ohms: a link, not an E series value.",
         "Cannot be read from the other end."},
        {"metal film 1.05 KOhm 2 %",
         kMetal,
         {Brown, Black, Green, Brown, RedTolerance},
         Unit::KiloOhms,
         ".",
         "Standard value (E48).",
         "Cannot be read from the other end."},
        {"metal film 1.02 KOhm 2 %: E96 only",
         kMetal,
         {Brown, Black, Red, Brown, RedTolerance},
         Unit::KiloOhms,
         ".",
         "Not an E48 or E24 value: nearest 1 and 1.05 KOhm.",
         "Cannot be read from the other end."},
        {"metal film 215 Ohms 2 % reads an E48 value",
         kMetal,
         {Red, Brown, Green, Black, RedTolerance},
         Unit::Ohms,
         ".",
         "Standard value (E48).",
         "Read from the other end: 2050 Ohms \xC2\xB1 2 %, also a standard value (E48): check "
         "which end is the first band."},
        {"metal film 2.1 KOhm is the same both ways",
         kMetal,
         {Red, Brown, Black, Brown, RedTolerance},
         Unit::KiloOhms,
         ".",
         "Not an E48 or E24 value: nearest 2.05 and 2.15 KOhm.",
         "Reads the same from the other end."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ReadingNote note = readingNote(c.type, c.bands, c.unit, c.separator);
        EXPECT_EQ(note.standard, c.standard);
        EXPECT_EQ(note.otherEnd, c.otherEnd);
    }
}

TEST(ReadingNote, IsEmptyWithoutDigitsAndMultiplier)
{
    const struct {
        ResistorType type;
        std::vector<int> bands;
    } cases[] = {{kCarbon, {0, Violet, Red, GoldTolerance}},
                 {kCarbon, {Yellow, Violet, 13, GoldTolerance}},
                 {kCarbon, {Yellow, Violet, Red}},
                 {kMetal, {Yellow, Violet, Red, GoldTolerance}},
                 {kMetal, {Yellow, Violet, Black, 0, GoldTolerance}}};
    for (const auto &c : cases) {
        const ReadingNote note = readingNote(c.type, c.bands, Unit::Ohms, ".");
        EXPECT_EQ(note.standard, "");
        EXPECT_EQ(note.otherEnd, "");
    }
}

} // namespace
