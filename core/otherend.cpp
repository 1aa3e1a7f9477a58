#include "otherend.h"

#include <algorithm>

namespace tintora {

std::optional<std::vector<int>> otherEndReading(ResistorType type, std::span<const int> indexes)
{
    const auto texts = bandTexts(type, indexes);
    if (!texts)
        return std::nullopt;
    const auto kinds = bandKinds(type);
    std::vector<int> reversed;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const auto list = listTexts(kinds[i]).subspan(1); // colours only
        const auto found = std::ranges::find(list, (*texts)[texts->size() - 1 - i]);
        if (found == list.end())
            return std::nullopt;
        reversed.push_back(static_cast<int>(found - list.begin()) + 1);
    }
    if (lookup(kinds.front(), Palette::Standard, reversed.front())->value == 0.0)
        return std::nullopt; // a leading Black
    return reversed;
}

} // namespace tintora
