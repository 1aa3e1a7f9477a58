#pragma once

// A message of core or calculator (translatable.h) in the language of the
// installed translators: its template looked up by context, with its count
// for the plural form, and its arguments, each translated first when it is
// a message, filled in. With no translator installed, as under English or
// C, the text is the message's english().

#include "translatable.h"

#include <QString>

#include <string>

namespace tintora {

QString translatedText(const Message &message);

// The same as UTF-8, for the calculator's window model.
std::string translatedUtf8(const Message &message);

} // namespace tintora
