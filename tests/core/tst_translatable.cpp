/*
 * Checks how message templates are filled and how messages nest, compare and count as empty. A
 * message carries a context, a template, arguments that may be messages themselves, and an
 * optional count; its English text is made by filling the arguments in from the inside out. Plain
 * messages carry bare text instead and pass through unchanged.
 */
#include "translatable.h"

#include "colourcode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintora {
namespace {

TEST(FillPlaceholders, PutsEachArgumentInItsPlaceOnce)
{
    // Filling is one pass over the pattern, and inserted text is not scanned again: "%1 %2" with
    // "%2" and "x" gives "%2 x", where replacing one number after the other would give "x x". A
    // number is read whole, so "%10" with a single argument stays as it is and does not become
    // "a0".
    const struct {
        const char *what;
        const char *pattern;
        std::vector<std::string> arguments;
        std::optional<int> count;
        const char *filled;
    } cases[] = {
        {"in order", "%1 and %2", {"4.7", "5.1 KOhm"}, {}, "4.7 and 5.1 KOhm"},
        {"out of order", "%2 before %1", {"a", "b"}, {}, "b before a"},
        {"twice", "%1, %1", {"a"}, {}, "a, a"},
        {"an argument holding a placeholder", "%1 %2", {"%2", "x"}, {}, "%2 x"},
        {"an argument holding a percent sign", "%1 %2", {"5 %", "%n"}, 3, "5 % %n"},
        {"a per-cent sign", "Tolerance: %1 %", {"5"}, {}, "Tolerance: 5 %"},
        {"a placeholder without argument", "%1 %3", {"a"}, {}, "a %3"},
        {"a two-digit placeholder beyond the arguments", "%10", {"a"}, {}, "%10"},
        {"a two-digit placeholder",
         "%10%1",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"},
         {},
         "ten1"},
        {"the count", "%n bands: %1", {"Red"}, 4, "4 bands: Red"},
        {"%n without a count", "%n bands", {}, {}, "%n bands"},
        {"a trailing percent sign", "50%", {"x"}, {}, "50%"},
        {"no placeholder", "Too many digits", {"x"}, {}, "Too many digits"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fillPlaceholders(c.pattern, c.arguments, c.count), c.filled) << c.what;
}

TEST(Message, WritesNestedArgumentsInEnglishFirst)
{
    const Message list =
        colourList(std::vector<Colour>{Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold});
    EXPECT_EQ(list.english(), "Yellow, Violet, Red, Gold");
    // The list is filled in as %1 and the count as %n, so the count is given by the caller and not
    // taken from the list's length.
    const Message line("Report", "%n bands: %1", {list}, 4);
    EXPECT_EQ(line.english(), "4 bands: Yellow, Violet, Red, Gold");
    // A plain argument is never looked up or filled: its "%1" stays.
    const Message plain("Unit", "%1 %2", {Message::plain("%2"), Message("Unit", "KOhm")});
    EXPECT_EQ(plain.english(), "%2 KOhm");
}

TEST(Message, IsEmptyOnlyAsThePlainEmptyText)
{
    // A context is enough to make a message non-empty, even when its template has no text.
    EXPECT_TRUE(Message().empty());
    EXPECT_TRUE(Message::plain("").empty());
    EXPECT_FALSE(Message::plain("0").empty());
    EXPECT_FALSE(Message("Unit", "").empty());
    EXPECT_FALSE(Message("Unit", "").isPlain());
}

TEST(Message, EqualsByContextTemplateArgumentsAndCount)
{
    const Message red("Colour", "Red");
    EXPECT_EQ(red, Message("Colour", std::string("Red")));
    // These read the same in English; the context alone tells them apart, as a translation may
    // differ between contexts.
    EXPECT_NE(red, Message("BandList", "Red"));
    EXPECT_NE(red, Message::plain("Red"));
    EXPECT_NE(Message("Report", "%n bands", {}, 4), Message("Report", "%n bands", {}, 5));
    // Arguments are compared by content, through the nesting: both templates are "%1".
    EXPECT_NE(Message("Unit", "%1", {red}), Message("Unit", "%1", {Message("Colour", "Gold")}));
}

} // namespace
} // namespace tintora
