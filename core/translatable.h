#pragma once

// The texts core and calculator put together for a person to read or hear,
// kept translatable without Qt. A sentence is one English template marked
// with TINTORA_TR_NOOP where it is decided (lupdate takes the macro for
// QT_TRANSLATE_NOOP), with numbered placeholders %1, %2 ... for what
// varies. A Message carries the template, its context and its arguments;
// an argument is plain text (a number already written with the locale's
// separator, "4k7") or a message of its own, translated before it is put
// in. A count selects the template's plural form and stands for %n.
//
// english() fills the templates as they are written, which is what the
// program shows under an English or C locale; the ui's translatedText()
// looks each template up first.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Expands to its text: marks a template of this context for lupdate.
#define TINTORA_TR_NOOP(context, text) text
// The same for a template with plural forms, chosen by a count.
#define TINTORA_TR_N_NOOP(context, text) text

namespace tintora {

class Message {
public:
    // The empty text: a line that says nothing.
    Message() = default;
    // A template marked with TINTORA_TR_NOOP (or TINTORA_TR_N_NOOP with a
    // count), and its arguments for %1, %2 ...
    Message(const char *context, std::string_view source, std::vector<Message> arguments = {},
            std::optional<int> count = std::nullopt);
    // Text passed on as it is, never looked up.
    static Message plain(std::string text);

    bool isPlain() const { return m_context == nullptr; }
    bool empty() const { return isPlain() && m_source.empty(); }
    // Null for plain text.
    const char *context() const { return m_context; }
    // The template, or the plain text.
    const std::string &source() const { return m_source; }
    const std::vector<Message> &arguments() const { return m_arguments; }
    std::optional<int> count() const { return m_count; }

    std::string english() const;

    friend bool operator==(const Message &a, const Message &b);

private:
    const char *m_context = nullptr;
    std::string m_source;
    std::vector<Message> m_arguments;
    std::optional<int> m_count;
};

// The pattern with each placeholder %1 to %99 that has an argument replaced
// by it, and %n by the count when there is one, in one pass: a "%1" inside
// an argument stays as it is. A placeholder without an argument is kept.
std::string fillPlaceholders(std::string_view pattern, std::span<const std::string> arguments,
                             std::optional<int> count = std::nullopt);

// How a message becomes text: englishText, or the ui's translation.
using TextFunction = std::string (*)(const Message &);

std::string englishText(const Message &message);

// The texts of several messages, each as english() writes it.
std::vector<std::string> englishTexts(std::span<const Message> messages);

} // namespace tintora
