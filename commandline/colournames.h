#pragma once

// Colour names on the command line, in the user's language: the names the
// window's lists show, translated where the program runs in a language of
// its own, and read back from what a user types.

#include "colourcode.h"

#include <QString>

#include <vector>

namespace tintora::ui {

// The name of a colour as the lists write it, in the language in use:
// "Grey", "No Color" in English.
QString colourName(Colour colour);

// The colours a typed name stands for. English names are always read, as
// colourNamed reads them. A name of the language in use is read as users
// type it: in any case, blanks inside it simplified, full-width or
// half-width forms as the usual ones, and letters of the Latin, Greek and
// Cyrillic scripts with or without their diacritics, "ß" also as "ss" and
// "ä", "ö", "ü" also as "ae", "oe", "ue" (Weiß: weiss; Grün: grun, gruen;
// Чёрный: черный; Żółty: zolty). Empty for a name of no colour; more than
// one colour when the language gives two colours one name, or gives one
// colour the English name of another.
std::vector<Colour> coloursNamed(const QString &typed);

} // namespace tintora::ui
