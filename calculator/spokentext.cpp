#include "spokentext.h"

#include "calculator.h"
#include "valuetext.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <regex>
#include <sstream>

namespace tintora {
namespace {

using enum Control;

// A result field, what is said of it with a value (%1, with its unit) and
// before any calculation, and the label of its unit, or Form1m for the per-
// cent sign.
struct FieldWords {
    Control field;
    const char *withValue;
    const char *noResult;
    Control unit;
};

constexpr std::array<FieldWords, 4> kFields{{
    {Text3, TINTORA_TR_NOOP("Spoken", "Average value of resistance %1"),
     TINTORA_TR_NOOP("Spoken", "Average value of resistance, no result yet"), Label8},
    {Text4, TINTORA_TR_NOOP("Spoken", "Tolerance plus or minus %1"),
     TINTORA_TR_NOOP("Spoken", "Tolerance plus or minus, no result yet"), Form1m},
    {Text1, TINTORA_TR_NOOP("Spoken", "Minimum value of resistance %1"),
     TINTORA_TR_NOOP("Spoken", "Minimum value of resistance, no result yet"), Label11},
    {Text2, TINTORA_TR_NOOP("Spoken", "Maximum value of resistance %1"),
     TINTORA_TR_NOOP("Spoken", "Maximum value of resistance, no result yet"), Label11},
}};

// What a result field shows before the first calculation and after Clear.
constexpr char kNoResult[] = "0";

Message spoken(const char *text, std::vector<Message> arguments = {})
{
    return Message("Spoken", text, std::move(arguments));
}

Message percentOf(const std::string &number)
{
    return Message("Unit", TINTORA_TR_NOOP("Unit", "%1 %"), {Message::plain(number)});
}

// The unit labels as speech says them. A translation may write the labels
// as symbols (Ω, kΩ), which a speech synthesiser spells as Greek letters;
// English says its labels as they stand. The word agrees with the number
// before it: a whole number picks a plural form, one with decimals
// ("4.700") the form languages such as Polish or Russian give a fraction,
// chosen by its whole part where a language has more than one.
struct UnitWords {
    Unit unit;
    const char *afterWholeNumber;
    const char *afterDecimals;
};

constexpr std::array<UnitWords, 4> kUnitWords{{
    //: A unit as a screen reader says it after the number one, in words: "1 ohm".
    {Unit::None, TINTORA_TR_NOOP("Spoken", "Ohm"),
     //: A unit as a screen reader says it after one written with decimals: "1.000 ohm".
     TINTORA_TR_NOOP("SpokenAfterDecimals", "Ohm")},
    //: A unit as a screen reader says it after a whole number, in words: "470 ohms".
    {Unit::Ohms, TINTORA_TR_N_NOOP("Spoken", "Ohms"),
     //: A unit as a screen reader says it after a number with decimals, "4.700 ohms"; its forms
     //: follow the whole part.
     TINTORA_TR_N_NOOP("SpokenAfterDecimals", "Ohms")},
    //: A unit as a screen reader says it after a whole number, in words: "47 kilo-ohms".
    {Unit::KiloOhms, TINTORA_TR_N_NOOP("Spoken", "KOhm"),
     //: A unit as a screen reader says it after a number with decimals, "4.700 kilo-ohms"; its
     //: forms follow the whole part.
     TINTORA_TR_N_NOOP("SpokenAfterDecimals", "KOhm")},
    //: A unit as a screen reader says it after a whole number, in words: "22 mega-ohms".
    {Unit::MegaOhms, TINTORA_TR_N_NOOP("Spoken", "MOhm"),
     //: A unit as a screen reader says it after a number with decimals, "2.200 mega-ohms"; its
     //: forms follow the whole part.
     TINTORA_TR_N_NOOP("SpokenAfterDecimals", "MOhm")},
}};

// A number as the window writes it ("470", "4.700", ",950"), read for the
// agreement of its unit.
struct Amount {
    bool decimals = false;
    bool one = false;
    int whole = 0; // held at a million, where every plural rule has settled
};

Amount amountOf(std::string_view number)
{
    constexpr int kHeld = 1'000'000;
    Amount a;
    std::size_t i = 0;
    for (; i < number.size() && std::isdigit(static_cast<unsigned char>(number[i])) != 0; ++i)
        a.whole = std::min(a.whole * 10 + (number[i] - '0'), kHeld);
    bool fraction = false;
    if (i + 1 < number.size() && (number[i] == '.' || number[i] == ',') &&
        std::isdigit(static_cast<unsigned char>(number[i + 1])) != 0) {
        a.decimals = true;
        for (++i; i < number.size() && std::isdigit(static_cast<unsigned char>(number[i])) != 0;
             ++i)
            fraction = fraction || number[i] != '0';
    }
    a.one = a.whole == 1 && !fraction;
    return a;
}

std::size_t unitIndex(Unit unit);

// The words for `unit` after `number`. Ohms after the number one is the
// singular ("Ohm").
Message unitSaid(Unit unit, std::string_view number)
{
    const Amount amount = amountOf(number);
    if ((unit == Unit::Ohms || unit == Unit::None) && amount.one)
        unit = Unit::None;
    else if (unit == Unit::None)
        unit = Unit::Ohms;
    const UnitWords &words = kUnitWords[unitIndex(unit)];
    const char *context = amount.decimals ? "SpokenAfterDecimals" : "Spoken";
    const char *source = amount.decimals ? words.afterDecimals : words.afterWholeNumber;
    if (unit == Unit::None)
        return Message(context, source);
    // After decimals the count is the whole part: French says "1,5 kilohm",
    // singular below two.
    return Message(context, source, {}, amount.whole);
}

// The unit label as said after a number: the labels "Ohm" and "Ohms" name
// the unit, speech makes it agree with the number.
std::string unitAfter(const WindowModel &model, const std::string &number, const std::string &label)
{
    for (Unit unit : {Unit::KiloOhms, Unit::MegaOhms})
        if (label == model.translated(unitLabel(unit)))
            return model.translated(unitSaid(unit, number));
    if (label != model.translated(unitLabel(Unit::None)) &&
        label != model.translated(unitLabel(Unit::Ohms)))
        return label;
    return model.translated(unitSaid(Unit::Ohms, number));
}

Message valueWithUnit(const WindowModel &model, Control field, Control unitLabel)
{
    const std::string number = model.text(field);
    if (unitLabel == Form1m)
        return percentOf(number);
    return Message(
        "Unit", TINTORA_TR_NOOP("Unit", "%1 %2"),
        {Message::plain(number), Message::plain(unitAfter(model, number, model.text(unitLabel)))});
}

std::size_t unitIndex(Unit unit)
{
    for (std::size_t i = 0; i < kUnitWords.size(); ++i)
        if (kUnitWords[i].unit == unit)
            return i;
    return 0;
}

// `text` with every `label` that follows a number, straight or after a
// blank or a no-break space, replaced by the words for that number.
std::string replacedAfterNumbers(const std::string &text, const std::string &label,
                                 const std::function<std::string(std::string_view)> &words)
{
    constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
    const auto isNumberChar = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.' || c == ',';
    };
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(label); at != std::string::npos;
         at = text.find(label, at + label.size())) {
        std::size_t before = at;
        if (before >= 1 && text[before - 1] == ' ')
            before -= 1;
        else if (before >= kNoBreakSpace.size() &&
                 std::string_view(text).substr(before - kNoBreakSpace.size(),
                                               kNoBreakSpace.size()) == kNoBreakSpace)
            before -= kNoBreakSpace.size();
        if (before == 0 || std::isdigit(static_cast<unsigned char>(text[before - 1])) == 0)
            continue;
        std::size_t number = before;
        while (number > 0 && isNumberChar(text[number - 1]))
            --number;
        out.append(text, from, at - from)
            .append(words(std::string_view(text).substr(number, before - number)));
        from = at + label.size();
    }
    return out.append(text, from, std::string::npos);
}

} // namespace

std::string resultPhrase(const WindowModel &model, Control field)
{
    for (const FieldWords &f : kFields) {
        if (f.field != field)
            continue;
        if (model.text(field) == kNoResult)
            return model.translated(spoken(f.noResult));
        return model.translated(spoken(f.withValue, {valueWithUnit(model, field, f.unit)}));
    }
    return {};
}

std::string shownResult(const WindowModel &model, Control field)
{
    for (const FieldWords &f : kFields)
        if (f.field == field)
            return model.translated(f.unit == Form1m
                                        ? percentOf(model.text(field))
                                        : Message("Unit", TINTORA_TR_NOOP("Unit", "%1 %2"),
                                                  {Message::plain(model.text(field)),
                                                   Message::plain(model.text(f.unit))}));
    return {};
}

std::vector<std::string> summaryLines(const WindowModel &model)
{
    if (model.text(Text3) == kNoResult)
        return {};
    std::vector<std::string> lines{model.translated(
        spoken(TINTORA_TR_NOOP("Spoken", "%1, plus or minus %2 %, from %3 to %4."),
               {Message::plain(resultPhrase(model, Text3)), Message::plain(model.text(Text4)),
                Message::plain(model.text(Text1)), valueWithUnit(model, Text2, Label11)}))};
    // The reading note belongs to the results: its lines follow them.
    std::istringstream note(model.text(Label16));
    for (std::string line; std::getline(note, line);)
        if (!line.empty())
            lines.push_back(spokenLine(line, model.textFunction()));
    return lines;
}

std::string calculationSummary(const WindowModel &model)
{
    std::string summary;
    for (const std::string &line : summaryLines(model))
        summary += (summary.empty() ? "" : " ") + line;
    return summary;
}

std::string spokenLine(const std::string &line, TextFunction text)
{
    // The English word orders first; a translated line keeps its own, and
    // only its signs and punctuation are put into words and pauses.
    static const std::array<std::pair<std::regex, const char *>, 3> kEnglish{{
        {std::regex(R"(\bvalue \((E\d+)\))"), "$1 value"},
        {std::regex(R"(\balso standard \((E\d+)\))"), "also a standard $1 value"},
        {std::regex(R"(\bFrom the other end: )"), "From the other end it reads "},
    }};
    static const std::regex kPlusMinus("\xC2\xB1");
    static const std::regex kPerKelvin(R"(\bppm/K\b)");
    static const std::array<std::pair<std::regex, const char *>, 3> kPauses{{
        {std::regex(R"( ?\(([^)]*)\))"), ", $1,"},
        // Typography may set a no-break or narrow space before the sign.
        {std::regex("(?: |\xC2\xA0|\xE2\x80\xAF)*[:;] *"), ", "},
        {std::regex(R"(,+ *([.,]))"), "$1"},
    }};
    std::string said = line;
    for (const auto &[pattern, replacement] : kEnglish)
        said = std::regex_replace(said, pattern, replacement);
    // Words, not regex formats: a translation may hold a "$".
    const auto words = [&](const std::regex &pattern, const char *source) {
        const std::string spokenWords = text(Message("Spoken", source));
        std::string out;
        auto last = said.cbegin();
        for (std::sregex_iterator m(said.begin(), said.end(), pattern), end; m != end; ++m) {
            out.append(last, (*m)[0].first).append(spokenWords);
            last = (*m)[0].second;
        }
        said = out.append(last, said.cend());
    };
    words(kPlusMinus, TINTORA_TR_NOOP("Spoken", "plus or minus"));
    words(kPerKelvin, TINTORA_TR_NOOP("Spoken", "ppm per kelvin"));
    // A unit label after a number, longest first, so that "kΩ" is not
    // taken for "Ω"; a bare ohm label is said in the plural.
    for (const Unit unit : {Unit::KiloOhms, Unit::MegaOhms, Unit::Ohms}) {
        const std::string label = text(unitLabel(unit));
        // Where a label is its own word ("KOhm" in English), it stays.
        if (!label.empty() && label != text(unitSaid(unit, "5")))
            said = replacedAfterNumbers(
                said, label, [&](std::string_view number) { return text(unitSaid(unit, number)); });
    }
    for (const auto &[pattern, replacement] : kPauses)
        said = std::regex_replace(said, pattern, replacement);
    return said;
}

std::string resistanceRefusal(const WindowModel &model, std::optional<Control> focused)
{
    const auto lists = bandListsOnShow(model);
    if (!std::ranges::all_of(lists, [&model](Control c) { return showsPickedColour(model, c); }))
        return model.translated(spoken(TINTORA_TR_NOOP(
            "Spoken", "Resistance needs a colour chosen from the list for every band.")));
    if (focused && std::ranges::find(lists, *focused) != lists.end())
        return model.translated(spoken(TINTORA_TR_NOOP(
            "Spoken", "Resistance is offered again once the focus leaves this band list.")));
    return model.translated(spoken(TINTORA_TR_NOOP(
        "Spoken", "Resistance is offered again once the focus comes to a band list.")));
}

} // namespace tintora
