/*
 * Parses a typed resistance into ohms in two stages. readValue trims the text, turns away empty
 * and negative input and strips a unit; scan then walks what is left once, sorting digits and
 * noting oddities without judging them. Back in readValue the notes are tested in a fixed order,
 * so the first that applies gives the reason. Only text that passes them all is rebuilt as a plain
 * decimal number and converted.
 */
#include "valuereader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <system_error>

namespace tintora {
namespace {

// A space, a tab, a no-break space and a narrow no-break space.
constexpr std::array<std::string_view, 4> kSpaces{" ", "\t", "\xC2\xA0", "\xE2\x80\xAF"};
// "ohms" before "ohm"; the Greek capital omega and the ohm sign.
constexpr std::array<std::string_view, 4> kUnits{"ohms", "ohm", "\xCE\xA9", "\xE2\x84\xA6"};
// The hyphen and the Unicode minus sign, U+2212.
constexpr std::array<std::string_view, 2> kMinusSigns{"-", "\xE2\x88\x92"};

struct Letter {
    char letter;
    int exponent;
};
// The lowercase m is left out on purpose: scan catches it separately, so that it is not taken for
// mega.
constexpr std::array<Letter, 7> kLetters{
    {{'R', 0}, {'r', 0}, {'k', 3}, {'K', 3}, {'M', 6}, {'G', 9}, {'g', 9}}};

// Returns the length in bytes of the space at pos, or 0 for none; the no-break spaces take two and
// three bytes in UTF-8.
std::size_t spaceAt(std::string_view text, std::size_t pos)
{
    for (std::string_view space : kSpaces)
        if (text.substr(pos).starts_with(space))
            return space.size();
    return 0;
}

std::string_view trimmed(std::string_view text)
{
    // Repeats until a pass removes nothing, since different kinds of space may be mixed at either
    // end.
    for (bool trimming = true; trimming && !text.empty();) {
        trimming = false;
        if (const std::size_t n = spaceAt(text, 0)) {
            text.remove_prefix(n);
            trimming = true;
        }
        for (std::string_view space : kSpaces) {
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimming = true;
            }
        }
    }
    return text;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    // The casts matter because tolower is undefined for negative values, which the bytes of a
    // multi-byte character can be where char is signed.
    return std::ranges::equal(text.substr(text.size() - suffix.size()), suffix, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

// Removes one unit at most, then trims again so that "4.7 k ohm" leaves "4.7 k". A text that is
// only a unit becomes empty, which scan marks as stray.
std::string_view withoutUnit(std::string_view text)
{
    for (std::string_view unit : kUnits)
        if (endsWithIgnoringCase(text, unit))
            return trimmed(text.substr(0, text.size() - unit.size()));
    return text;
}

// The position must lie inside the text, since text[pos] is read unchecked.
const Letter *letterAt(std::string_view text, std::size_t pos)
{
    const auto found = std::ranges::find(kLetters, text[pos], &Letter::letter);
    return found == kLetters.end() ? nullptr : &*found;
}

// What the scan of a number found.
struct Scan {
    std::string integral;
    std::string fraction;
    int exponent = 0;
    // Counts the locale's separator, a foreign one and a letter standing inside the number alike,
    // so "4.7k5" has two.
    int separators = 0;
    int letters = 0;
    bool foreignSeparator = false;
    bool milli = false;
    bool stray = false; // a character no number has
};

Scan scan(std::string_view body, std::string_view separator)
{
    Scan s;
    bool inFraction = false;
    auto separate = [&] {
        ++s.separators;
        inFraction = true;
    };
    for (std::size_t pos = 0; pos < body.size() && !s.stray;) {
        const char c = body[pos];
        if (c >= '0' && c <= '9') {
            (inFraction ? s.fraction : s.integral) += c;
            // The locale's separator is tried before the general "." and ",", so only the other
            // one of the two is marked as foreign.
            ++pos;
        } else if (!separator.empty() && body.substr(pos).starts_with(separator)) {
            separate();
            pos += separator.size();
        } else if (c == '.' || c == ',') {
            separate();
            s.foreignSeparator = true;
            ++pos;
        } else if (const Letter *letter = letterAt(body, pos)) {
            ++s.letters;
            s.exponent = letter->exponent;
            // A letter at the very end only scales the number, so "4.7k" keeps a single separator.
            if (++pos < body.size())
                separate(); // "4k7": the letter stands for the separator
        } else if (c == 'm') {
            s.milli = true;
            ++pos;
        } else if (const std::size_t space = spaceAt(body, pos)) {
            // Only between the number and a letter that ends it: "4.7 k".
            pos += space;
            // The length test comes first so that letterAt is not called past the end. A second
            // space, as in "4.7  k", or a digit, as in "4 700", makes the text stray.
            s.stray = pos + 1 != body.size() || !letterAt(body, pos);
        } else {
            s.stray = true;
        }
    }
    // A letter or separator alone, such as "k", is no number.
    if (s.integral.empty() && s.fraction.empty())
        s.stray = true;
    return s;
}

// Leaves ohms unset, which tells a refusal from a value of zero.
ValueReading refused(const char *reason, std::vector<Message> arguments = {})
{
    return {std::nullopt, Message("ValueReader", reason, std::move(arguments))};
}

} // namespace

ValueReading readValue(std::string_view text, std::string_view decimalSeparator)
{
    std::string example(1, '4');
    example.append(decimalSeparator).append("7k");
    const Message exampleText = Message::plain(example);
    text = trimmed(text);
    if (text.empty())
        return refused(TINTORA_TR_NOOP("ValueReader", "Type a value, such as 4k7"));
    for (std::string_view minus : kMinusSigns)
        if (text.starts_with(minus))
            return refused(TINTORA_TR_NOOP("ValueReader", "A resistance is never negative"));

    const Scan s = scan(withoutUnit(text), decimalSeparator);
    // Must be the first test, because scan stops at a stray character and its other notes then
    // cover only part of the text.
    if (s.stray)
        return refused(TINTORA_TR_NOOP("ValueReader", "Not a number: write it as 4k7, %1 or 470R"),
                       {exampleText});
    if (s.milli)
        return refused(TINTORA_TR_NOOP("ValueReader", "Write M for mega-ohms: m would be milli"));
    if (s.letters > 1)
        return refused(TINTORA_TR_NOOP("ValueReader", "Two letters: write one, as in 4k7 or 2M2"));
    // Comes before the foreign separator test, so "1,234.5" is refused for having two separators
    // whichever one the locale uses.
    if (s.separators > 1)
        return refused(TINTORA_TR_NOOP("ValueReader", "Two separators: write one, as in 4k7 or %1"),
                       {exampleText});
    if (s.foreignSeparator)
        return refused(
            TINTORA_TR_NOOP("ValueReader", "Use “%1” as the decimal separator, as in %2"),
            {Message::plain(std::string(decimalSeparator)), exampleText});

    // The leading "0" supplies a digit when none stands before the letter: "R47" becomes "0.47e0"
    // and "4k7" becomes "04.7e3". Putting the scale in the exponent lets the conversion round
    // once, with no multiplication afterwards.
    const std::string number =
        "0" + s.integral + "." + s.fraction + "e" + std::to_string(s.exponent);
    double ohms = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), ohms);
    // Fails when the number is out of a double's range or when part of the text is left over.
    if (error != std::errc() || end != number.data() + number.size())
        return refused(TINTORA_TR_NOOP("ValueReader", "Too many digits"));
    return {ohms, {}};
}

} // namespace tintora
