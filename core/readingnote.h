#pragma once

// The lines under the resistor drawing after a calculation, also printed by
// the command line: whether the reading is a standard value for its
// tolerance, and what the same bands read from the other end and which
// reading is the more likely. Every value is written in the unit in which
// it reads from 1 to 999 (ohmsText), whatever unit the results are in.

#include "bandcode.h"
#include "colourcode.h"
#include "translatable.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tintora {

struct ReadingNote {
    // "Standard value (E24)." or "Not an E24 value: nearest 4.7 and 5.1 KOhm."
    Message standard;
    // "From the other end: 2.1 KOhm ± 2 %, not a standard value: the
    // reading above is likelier.", "Reads the same from the other end." or
    // "Cannot be read from the other end."; see otherEndVerdict. Under the
    // drawing it has two lines' room.
    Message otherEnd;
    // Which other standard values a misread colour would give; see
    // misreadingLine.
    Message misread;

    // The lines that say something, in the order shown.
    std::vector<Message> lines() const;
    // Those lines, one under the other, each as the text function writes it.
    std::string text(TextFunction text = englishText) const;
};

// A reading with its tolerance, and its temperature coefficient when it has
// one: "2.1 KOhm ± 2 %", "100 Ohms ± 1 %, 50 ppm/K".
Message readingText(const CodeReading &reading, std::string_view decimalSeparator);

// The note for a code of the whole code (see readCode), numbers written
// short with the locale's decimal separator.
//
// A value is standard when one of standardSeries(tolerance) holds it, and
// the nearest values come from all of them: for 2 %, "Not an E48 or E24
// value: nearest ...". Zero (every digit Black) is "Zero ohms: a link, not
// an E series value." Every line is empty for a code that is no code.
ReadingNote readingNote(std::span<const Colour> bands, std::string_view decimalSeparator);

// The same for a band code of the window's lists (see bandcode.h). While no
// tolerance is chosen the value is checked against every series:
// "Standard value (E6)." naming the narrowest that holds it, or "Not an E
// series value: nearest ..." over all of them; and it cannot be read from
// the other end, whose first band is missing, nor checked for a misread
// colour. Every line is empty when a digit or the multiplier band is no
// colour.
ReadingNote readingNote(ResistorType type, std::span<const int> indexes,
                        std::string_view decimalSeparator);

} // namespace tintora
