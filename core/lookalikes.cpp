/*
 * Walks the colour lists to learn which band colours exist and which stripes they are painted in,
 * then measures each colour against the others in every one of kDifferentViewings and keeps the
 * differences under kLookAlikeThreshold. forEachStripe feeds both the names and the stripes, so
 * the two agree. The names and the finished table are function-local statics, built on the first
 * call and read from then on. lookAlikes returns views into that table, and lookAlikeReport words
 * them.
 */
#include "lookalikes.h"

#include "valuetext.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

namespace tintora {
namespace {

constexpr std::string_view kNoColour = "No Color";
constexpr BandKind kKinds[] = {BandKind::Digit, BandKind::Multiplier, BandKind::Tolerance};
constexpr Palette kPalettes[] = {Palette::Standard, Palette::Bright};

template <typename Visit>
void forEachStripe(Visit visit)
{
    // Index 0 of each list is passed over, and so is an entry that lookup does not find. The same
    // colour can come up under several kinds, palettes and lists, so the callers drop repeats
    // themselves.
    for (BandKind kind : kKinds)
        for (Palette palette : kPalettes)
            for (Lists lists : {Lists::Basic, Lists::AllTolerances})
                for (int i = 1; i < static_cast<int>(listTexts(kind, lists).size()); ++i)
                    if (const auto entry = lookup(kind, palette, i, lists);
                        entry && entry->text != kNoColour)
                        visit(entry->text, entry->colour);
}

// The digit list comes first, so the digits are in value order; the
// other lists add Gold and Silver.
std::vector<std::string_view> collectColours()
{
    std::vector<std::string_view> colours;
    forEachStripe([&](std::string_view text, Rgb) {
        // A linear search keeps the order of first sight, on which the value order of the digits
        // depends; a sorted set would lose it.
        if (std::find(colours.begin(), colours.end(), text) == colours.end())
            colours.push_back(text);
    });
    return colours;
}

// Needs viewings that are not empty and already sorted; computeTable sees to both before it
// compares.
double closestOf(const LookAlike &alike)
{
    return alike.viewings.front().difference;
}

std::map<std::string_view, std::vector<LookAlike>> computeTable()
{
    std::map<std::string_view, std::vector<LookAlike>> table;
    for (std::string_view colour : bandColours()) {
        // Makes an entry even when no look-alike follows, so a band colour such as Black maps to
        // an empty list.
        auto &alikes = table[colour];
        for (std::string_view other : bandColours()) {
            if (other == colour)
                continue;
            LookAlike alike{other, {}};
            for (Viewing viewing : kDifferentViewings)
                if (const double d = seenDifference(colour, other, viewing);
                    d < kLookAlikeThreshold)
                    alike.viewings.push_back({viewing, d});
            if (alike.viewings.empty())
                continue;
            std::stable_sort(
                alike.viewings.begin(), alike.viewings.end(),
                [](const Likeness &x, const Likeness &y) { return x.difference < y.difference; });
            alikes.push_back(std::move(alike));
        }
        // Has to come after the viewings of each look-alike are sorted, because closestOf reads
        // the first one. Ties keep the order of bandColours.
        std::stable_sort(alikes.begin(), alikes.end(), [](const LookAlike &x, const LookAlike &y) {
            return closestOf(x) < closestOf(y);
        });
    }
    return table;
}

// One decimal: "0.9", "3.0".
std::string difference(double value, std::string_view separator)
{
    char digits[32];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 1).ptr;
    std::string text(digits, end);
    // Fixed notation with one decimal writes a point for any finite value, so find succeeds: 0.94
    // gives "0.9", or "0,9" with a comma as separator. Infinity has no point and replace would
    // throw, but the values that come here have passed the threshold.
    text.replace(text.find('.'), 1, separator);
    return text;
}

} // namespace

std::span<const std::string_view> bandColours()
{
    static const std::vector<std::string_view> colours = collectColours();
    return colours;
}

std::vector<Rgb> stripeColours(std::string_view colour)
{
    std::vector<Rgb> stripes;
    forEachStripe([&](std::string_view text, Rgb rgb) {
        if (text == colour && std::find(stripes.begin(), stripes.end(), rgb) == stripes.end())
            stripes.push_back(rgb);
    });
    return stripes;
}

double seenDifference(std::string_view first, std::string_view second, Viewing viewing)
{
    // Stays infinite when either text has no stripes, so an unknown colour comes under no
    // threshold.
    double closest = std::numeric_limits<double>::infinity();
    for (Rgb x : stripeColours(first))
        for (Rgb y : stripeColours(second))
            closest = std::min(closest, ciede2000(seenAs(x, viewing), seenAs(y, viewing)));
    return closest;
}

std::span<const LookAlike> lookAlikes(std::string_view colour)
{
    static const auto table = computeTable();
    const auto found = table.find(colour);
    if (found == table.end())
        return {};
    return found->second;
}

std::optional<std::vector<Message>> lookAlikeReport(std::string_view colour,
                                                    std::string_view decimalSeparator)
{
    const auto colours = bandColours();
    // lookAlikes gives an empty list both for an unknown text and for a colour without
    // look-alikes, so the two are told apart here.
    if (std::find(colours.begin(), colours.end(), colour) == colours.end())
        return std::nullopt;
    const Message name("Colour", colour);
    const Message threshold = Message::plain(shortText(kLookAlikeThreshold, decimalSeparator));
    const auto alikes = lookAlikes(colour);
    if (alikes.empty())
        return std::vector<Message>{
            Message("LookAlikes",
                    TINTORA_TR_NOOP("LookAlikes", "%1 has no look-alike: no stripe of another "
                                                  "colour comes within CIEDE2000 %2 of its own "
                                                  "in any viewing."),
                    {name, threshold})};
    std::vector<Message> lines{Message(
        "LookAlikes",
        TINTORA_TR_NOOP("LookAlikes",
                        "Look-alikes of %1, by CIEDE2000 between their closest stripes, under %2:"),
        {name, threshold})};
    for (const LookAlike &alike : alikes) {
        // "deuteranopia 0.9, tritanopia 6.5", the closest first.
        Message viewings;
        // Built from the last viewing backwards, since each step puts one in front of what is
        // there: 8.4, then "6.5, 8.4", then "0.9, 6.5, 8.4".
        for (auto l = alike.viewings.rbegin(); l != alike.viewings.rend(); ++l) {
            Message one("LookAlikes", TINTORA_TR_NOOP("LookAlikes", "%1 %2"),
                        {viewingName(l->viewing),
                         Message::plain(difference(l->difference, decimalSeparator))});
            viewings = viewings.empty()
                           ? std::move(one)
                           : Message("LookAlikes", TINTORA_TR_NOOP("LookAlikes", "%1, %2"),
                                     {std::move(one), std::move(viewings)});
        }
        lines.emplace_back(
            "LookAlikes", TINTORA_TR_NOOP("LookAlikes", "%1: %2"),
            std::vector<Message>{Message("Colour", alike.colour), std::move(viewings)});
    }
    return lines;
}

} // namespace tintora
