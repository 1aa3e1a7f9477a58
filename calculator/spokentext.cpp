/*
 * Puts what the window shows into sentences for speech. It only reads the model: result phrases
 * come from the four result fields and their unit labels, and the summary adds the lines of the
 * reading note, rewritten by spokenLine. A field that holds "0" counts as having no result. The
 * refusal text explains why Resistance cannot be pressed, using the same band check as the
 * calculator.
 */
#include "spokentext.h"

#include "calculator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <regex>
#include <sstream>

namespace tintora {
namespace {

using enum Control;

struct FieldWords {
    Control field;
    const char *heading;
    Control unit; // the label beside it, or Form1m for the per-cent sign
};

// The minimum and maximum share Label11, while the average has Label8, because a calculation
// without a unit updates only the latter.
constexpr std::array<FieldWords, 4> kFields{{
    {Text3, "Average value of resistance", Label8},
    {Text4, "Tolerance plus or minus", Form1m},
    {Text1, "Minimum value of resistance", Label11},
    {Text2, "Maximum value of resistance", Label11},
}};

// What a result field shows before the first calculation and after Clear.
constexpr char kNoResult[] = "0";

// The unit label as said after a number: the labels "Ohm" and "Ohms" name
// the unit, speech makes it agree with the number.
std::string unitAfter(const std::string &number, const std::string &label)
{
    if (label != "Ohm" && label != "Ohms")
        return label;
    // strtod expects a point in the C locale, so a decimal comma is replaced first: "1,00" becomes
    // "1.00", equals 1 and gives "Ohm".
    std::string point = number;
    std::ranges::replace(point, ',', '.');
    return std::strtod(point.c_str(), nullptr) == 1.0 ? "Ohm" : "Ohms";
}

std::string valueWithUnit(const WindowModel &model, Control field, Control unitLabel)
{
    const std::string number = model.text(field);
    if (unitLabel == Form1m)
        return number + " %";
    return number + ' ' + unitAfter(number, model.text(unitLabel));
}

} // namespace

std::string resultPhrase(const WindowModel &model, Control field)
{
    for (const FieldWords &f : kFields) {
        if (f.field != field)
            continue;
        if (model.text(field) == kNoResult)
            return std::string(f.heading) + ", no result yet";
        return std::string(f.heading) + ' ' + valueWithUnit(model, field, f.unit);
    }
    return {};
}

// Gives the text as it stands on screen: the unit label is not adapted to the number, and "0" is
// not turned into words.
std::string shownResult(const WindowModel &model, Control field)
{
    for (const FieldWords &f : kFields)
        if (f.field == field)
            return model.text(field) + ' ' +
                   (f.unit == Form1m ? std::string("%") : model.text(f.unit));
    return {};
}

std::vector<std::string> summaryLines(const WindowModel &model)
{
    // The average decides for all four fields, which are reset together.
    if (model.text(Text3) == kNoResult)
        return {};
    std::vector<std::string> lines{resultPhrase(model, Text3) + ", plus or minus " +
                                   model.text(Text4) + " %, from " + model.text(Text1) + " to " +
                                   valueWithUnit(model, Text2, Label11) + '.'};
    // The reading note belongs to the results: its lines follow them.
    std::istringstream note(model.text(Label16));
    for (std::string line; std::getline(note, line);)
        if (!line.empty())
            lines.push_back(spokenLine(line));
    return lines;
}

std::string calculationSummary(const WindowModel &model)
{
    std::string summary;
    for (const std::string &line : summaryLines(model))
        summary += (summary.empty() ? "" : " ") + line;
    return summary;
}

// Applies the rewrites one after another, each to the result of the one before. "Brown (1 %), Red
// (2 %)." first becomes "Brown, 1 %,, Red, 2 %,." and the last rule then tidies it to "Brown, 1 %,
// Red, 2 %."
std::string spokenLine(const std::string &line)
{
    // The order matters: the special cases stand before the general rules for brackets and colons.
    // Otherwise "value (E24)" would become "value, E24," instead of "E24 value". Being static, the
    // patterns are compiled only on the first call.
    static const std::array<std::pair<std::regex, const char *>, 8> kRewrites{{
        {std::regex(R"(\bvalue \((E\d+)\))"), "$1 value"},
        {std::regex(R"(\balso standard \((E\d+)\))"), "also a standard $1 value"},
        {std::regex(R"(\bFrom the other end: )"), "From the other end it reads "},
        {std::regex("\xC2\xB1"), "plus or minus"},
        {std::regex(R"(\bppm/K\b)"), "ppm per kelvin"},
        {std::regex(R"( ?\(([^)]*)\))"), ", $1,"},
        {std::regex(R"( *[:;] *)"), ", "},
        {std::regex(R"(,+ *([.,]))"), "$1"},
    }};
    std::string spoken = line;
    for (const auto &[pattern, replacement] : kRewrites)
        spoken = std::regex_replace(spoken, pattern, replacement);
    return spoken;
}

// Missing colours are reported first, since moving the focus would not help then. With all bands
// picked, the advice depends on the focus, because both entering and leaving a band list make the
// calculator check again.
std::string resistanceRefusal(const WindowModel &model, std::optional<Control> focused)
{
    const auto lists = bandListsOnShow(model);
    if (!std::ranges::all_of(lists, [&model](Control c) { return showsPickedColour(model, c); }))
        return "Resistance needs a colour chosen from the list for every band.";
    if (focused && std::ranges::find(lists, *focused) != lists.end())
        return "Resistance is offered again once the focus leaves this band list.";
    return "Resistance is offered again once the focus comes to a band list.";
}

} // namespace tintora
