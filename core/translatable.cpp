/*
 * Builds messages as trees and turns them into English text. english() works from the leaves up:
 * englishTexts renders the arguments, each through its own english(), and fillPlaceholders then
 * puts the finished strings into the template.
 */
#include "translatable.h"

#include <cctype>

namespace tintora {

// The template is copied but the context is kept as a pointer, so it must outlive the message, as
// a string literal does.
Message::Message(const char *context, std::string_view source, std::vector<Message> arguments,
                 std::optional<int> count)
    : m_context(context), m_source(source), m_arguments(std::move(arguments)), m_count(count)
{
}

Message Message::plain(std::string text)
{
    Message message;
    message.m_source = std::move(text);
    return message;
}

std::string Message::english() const
{
    // Plain text skips the filling, so a "%1" typed in it survives.
    if (isPlain())
        return m_source;
    return fillPlaceholders(m_source, englishTexts(m_arguments), m_count);
}

bool operator==(const Message &a, const Message &b)
{
    // Contexts are compared by their characters, not their addresses. The isPlain tests come first
    // because a string_view must not be built from a null pointer.
    const bool sameContext =
        a.isPlain() == b.isPlain() && (a.isPlain() || std::string_view(a.m_context) == b.m_context);
    return sameContext && a.m_source == b.m_source && a.m_arguments == b.m_arguments &&
           a.m_count == b.m_count;
}

std::string fillPlaceholders(std::string_view pattern, std::span<const std::string> arguments,
                             std::optional<int> count)
{
    const auto digit = [&pattern](std::size_t at) {
        return at < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[at]));
    };
    std::string filled;
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const std::size_t percent = pattern.find('%', pos);
        filled.append(pattern.substr(pos, percent - pos));
        if (percent == std::string_view::npos)
            break;
        pos = percent + 1;
        if (count && pos < pattern.size() && pattern[pos] == 'n') {
            filled += std::to_string(*count);
            ++pos;
            continue;
        }
        std::size_t end = pos;
        int number = 0;
        // Takes at most two digits, so "%123" is read as placeholder 12 followed by "3".
        while (end < pos + 2 && digit(end))
            number = number * 10 + (pattern[end++] - '0');
        if (number >= 1 && static_cast<std::size_t>(number) <= arguments.size()) {
            filled += arguments[static_cast<std::size_t>(number - 1)];
            pos = end;
        } else {
            // Only the percent sign is written and pos stays just behind it, so the next pass
            // copies the rest as ordinary text. With three arguments "%10" stays "%10" and is not
            // read as "%1" and "0"; a lone "%" at the end is kept the same way.
            filled += '%';
        }
    }
    return filled;
}

// A free function, because a TextFunction pointer cannot point to the member english().
std::string englishText(const Message &message)
{
    return message.english();
}

std::vector<std::string> englishTexts(std::span<const Message> messages)
{
    std::vector<std::string> texts;
    texts.reserve(messages.size());
    for (const Message &m : messages)
        texts.push_back(m.english());
    return texts;
}

} // namespace tintora
