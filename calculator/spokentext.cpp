#include "spokentext.h"

#include "calculator.h"

#include <algorithm>
#include <array>

namespace tintora {
namespace {

using enum Control;

struct FieldWords {
    Control field;
    const char *heading;
    Control unit; // the label beside it, or Form1m for the per-cent sign
};

constexpr std::array<FieldWords, 4> kFields{{
    {Text3, "Average value of resistance", Label8},
    {Text4, "Tolerance plus or minus", Form1m},
    {Text1, "Minimum value of resistance", Label11},
    {Text2, "Maximum value of resistance", Label11},
}};

std::string unitOf(const WindowModel &model, Control unitLabel)
{
    return unitLabel == Form1m ? std::string("%") : model.text(unitLabel);
}

} // namespace

std::string resultPhrase(const WindowModel &model, Control field)
{
    for (const FieldWords &f : kFields)
        if (f.field == field)
            return std::string(f.heading) + ' ' + model.text(field) + ' ' + unitOf(model, f.unit);
    return {};
}

std::string calculationSummary(const WindowModel &model)
{
    std::string summary = resultPhrase(model, Text3) + ", plus or minus " + model.text(Text4) +
                          " %, from " + model.text(Text1) + " to " + model.text(Text2) + ' ' +
                          model.text(Label11);
    // The reading note belongs to the results: its lines follow them.
    if (std::string note = model.text(Label16); !note.empty()) {
        std::ranges::replace(note, '\n', ' ');
        summary += ". " + note;
    }
    return summary;
}

std::string resistanceRefusal(const WindowModel &model)
{
    if (!std::ranges::all_of(bandListsOnShow(model),
                             [&model](Control c) { return showsPickedColour(model, c); }))
        return "Resistance needs a colour chosen from the list for every band.";
    return "Resistance is offered again once the focus leaves a band list.";
}

} // namespace tintora
