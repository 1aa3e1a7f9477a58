#pragma once

// Colour names on the command line, in the user's language: the names the
// window's lists show, translated where the program runs in a language of
// its own, and read back from what a user types.

#include "colourcode.h"

#include <QString>

namespace tintora::ui {

// The name of a colour as the lists write it, in the language in use:
// "Grey", "No Color" in English.
QString colourName(Colour colour);

} // namespace tintora::ui
