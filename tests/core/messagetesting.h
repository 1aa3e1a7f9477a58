#pragma once

// The tests compare what a person reads: a message by its English text.

#include "translatable.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tintora {

inline bool operator==(const Message &message, std::string_view english)
{
    return message.english() == english;
}

inline bool operator==(const std::vector<Message> &messages,
                       const std::vector<std::string> &english)
{
    return englishTexts(messages) == english;
}

inline std::ostream &operator<<(std::ostream &out, const Message &message)
{
    return out << message.english();
}

} // namespace tintora
