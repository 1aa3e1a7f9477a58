// The calculator under every sequence of events its window can deliver.
// The bytes are read as a small script (see fuzz/README.md), played
// through a stand-in for the window layer that moves the focus as the
// toolkit does, and after every event the calculator must still show one
// resistor type whole, paint each stripe in its list's colour, keep at most
// one unit per group, and compute only on Resistance, only from bands that
// are real list choices, and then exactly.

#include "calculator.h"
#include "resistance.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace tintora;
using enum tintora::Control;

namespace {

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "invariant broken: %s\n", why.c_str());
    std::abort();
}

struct Band {
    Control selector;
    BandKind kind;
    Palette palette;
    Control stripe;
};

constexpr std::array<Band, 4> kCarbonBands{{
    {Combo1, BandKind::Digit, Palette::Bright, Label17},
    {Combo2, BandKind::Digit, Palette::Standard, Picture3},
    {Combo3, BandKind::Multiplier, Palette::Standard, Picture4},
    {Combo4, BandKind::Tolerance, Palette::Standard, Picture5},
}};
constexpr std::array<Band, 5> kMetalBands{{
    {Combo8, BandKind::Digit, Palette::Standard, Label17},
    {Combo9, BandKind::Digit, Palette::Standard, Picture3},
    {Combo5, BandKind::Digit, Palette::Standard, Picture4},
    {Combo6, BandKind::Multiplier, Palette::Standard, Picture5},
    {Combo7, BandKind::Tolerance, Palette::Standard, Label14},
}};
constexpr std::array<Control, 8> kCarbonOnly{Combo1, Combo2, Combo3,  Combo4,
                                             Rescmd, clrcmd, mnuresi, mnu5b};
constexpr std::array<Control, 14> kMetalOnly{Combo5,    Combo6,    Combo7,  Combo8, Combo9,
                                             Label13,   Label14,   res5,    clr5,   Option1_1,
                                             Option2_1, Option3_1, mnures5, mnurec};
constexpr std::array<Control, 3> kCarbonUnits{Option1_0, Option2_0, Option3_0};
constexpr std::array<Control, 3> kMetalUnits{Option1_1, Option2_1, Option3_1};
constexpr std::array<Control, 6> kMenu{mnurec, mnu5b, mnuresi, mnures5, mnuclear, mnutol};

// What the window layer does around the calculator: focus, presses, the
// menu, the windows' lives.
class FakeWindow final : public WindowRequests {
public:
    FakeWindow()
    {
        model.addObserver([this](Control c, Property p) { onChange(c, p); });
        model.raise(Form1m, Event::Load);
        focusFirst();
    }

    WindowModel model;
    Calculator calculator{model, *this};
    std::optional<Control> focus;
    int beeps = 0;
    bool popupAsked = false;
    bool mainShown = true;
    bool disclaimerShown = false;
    bool ended = false;

    bool carbonShown() const { return typeOnShow(model) == ResistorType::CarbonFilm; }

    bool canFocus(Control c) const
    {
        if (!model.isVisible(c) || !model.isEnabled(c))
            return false;
        // Covered by their metal film twins, the carbon film options cannot
        // be clicked; an empty group takes the focus only on a selected one.
        if (optionGroup(c) == 0 && !carbonShown())
            return false;
        return true;
    }

    void moveFocus(std::optional<Control> to)
    {
        if (to == focus)
            return;
        const std::optional<Control> from = std::exchange(focus, to);
        if (from)
            model.raise(*from, Event::LostFocus);
        if (to)
            model.raise(*to, Event::GotFocus);
    }

    // Tab (or Shift+Tab) from where the focus is.
    // Tab (or Shift+Tab): the control being left hears LostFocus first,
    // then the next control that can take the focus after that is chosen.
    void tab(bool forward)
    {
        if (focus)
            model.raise(*focus, Event::LostFocus);
        const auto &order = model.tabOrder();
        const auto n = static_cast<int>(order.size());
        int at = focus ? model.tabPosition(*focus) : -1;
        for (int step = 0; step < n; ++step) {
            at = ((forward ? at + 1 : at - 1) % n + n) % n;
            const Control next = order[static_cast<std::size_t>(at)];
            if (canFocus(next)) {
                // Staying put, with nowhere else to go, is a GotFocus too.
                focus = next;
                model.raise(next, Event::GotFocus);
                return;
            }
        }
    }

    void focusFirst()
    {
        for (Control c : model.tabOrder()) {
            if (canFocus(c)) {
                moveFocus(c);
                return;
            }
        }
    }

    // Once an event is over, a focus that its handling hid goes to the
    // first band list of the type on show.
    void settleFocus()
    {
        if (std::exchange(refocus, false))
            moveFocus(carbonShown() ? Combo1 : Combo8);
    }

    bool refocus = false;

    // A press with the mouse or the access key: the focus first, then
    // Click only if the button still can be pressed.
    void press(Control button)
    {
        if (!model.isVisible(button) || !model.isEnabled(button))
            return;
        moveFocus(button);
        if (model.isVisible(button) && model.isEnabled(button))
            model.raise(button, Event::Click);
    }

    void clickOption(Control option)
    {
        if (!canFocus(option))
            return;
        moveFocus(option);
        model.setValue(option, true);
        model.raise(option, Event::Click, EventArgs{.optionIndex = optionGroup(option)});
    }

    std::vector<Control> offeredEntries() const
    {
        std::vector<Control> offered;
        for (Control c : kMenu)
            if (model.isVisible(c) && model.isEnabled(c))
                offered.push_back(c);
        return offered;
    }

    void beep() override { ++beeps; }
    void repaint() override {}
    TwipSize screenSize() override { return {1920 * 15, 1080 * 15}; }
    TwipSize windowSize(tintora::Window) override { return {10230, 6480}; }
    void moveWindow(tintora::Window, int, int) override {}
    void showPopupMenu() override { popupAsked = true; }
    void hideMainWindow() override { mainShown = false; }
    void showWindow(tintora::Window w) override
    {
        if (w == tintora::Window::Disclaimer)
            disclaimerShown = true;
    }
    void unloadWindow(tintora::Window w) override
    {
        if (w == tintora::Window::Main && mainShown) {
            mainShown = false;
            model.raise(Form1m, Event::Unload);
        }
    }
    void endProgram() override { ended = true; }
    std::string decimalSeparator() override { return "."; }
    void resultsShown() override {}
    void resistanceRefused(const std::string &reason) override
    {
        if (reason.empty())
            std::abort(); // a refusal must always say why
    }

private:
    // As the window does: a focused Resistance button that a calculation
    // disables hands the focus to the average value at once; a focused
    // control that is hidden lets it go until the event is over.
    void onChange(Control c, Property p)
    {
        if (focus != c || canFocus(c))
            return;
        if (p == Property::Enabled && (c == Rescmd || c == res5))
            moveFocus(Text3);
        else if (p == Property::Visible)
            refocus = true;
    }
};

bool isListChoice(const WindowModel &m, Control c)
{
    const int i = m.listIndex(c);
    return i >= 1 && i < static_cast<int>(m.items(c).size()) &&
           m.text(c) == m.items(c)[static_cast<std::size_t>(i)];
}

struct Snapshot {
    std::array<std::string, 6> texts; // Text3, Text1, Text2, Text4, Label8, Label11
    int beeps = 0;
};

Snapshot snapshot(const FakeWindow &w)
{
    const WindowModel &m = w.model;
    return {{m.text(Text3), m.text(Text1), m.text(Text2), m.text(Text4), m.text(Label8),
             m.text(Label11)},
            w.beeps};
}

template <std::size_t N>
void checkType(const WindowModel &m, const std::array<Control, N> &controls, bool shown)
{
    for (Control c : controls)
        if (m.isVisible(c) != shown)
            fail(std::string(controlName(c)) + (shown ? " hidden" : " shown") +
                 " in the other type");
}

// What the bands and unit on show give, as the Resistance command must
// have written it.
template <std::size_t N>
void checkResults(const FakeWindow &w, const std::array<Band, N> &bands,
                  const std::array<Control, 3> &units)
{
    const WindowModel &m = w.model;
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i)
        values[i] = *lookup(bands[i].kind, bands[i].palette, m.listIndex(bands[i].selector),
                            Lists::AllTolerances)
                         ->value;
    Unit unit = Unit::None;
    if (m.value(units[0]))
        unit = Unit::Ohms;
    else if (m.value(units[1]))
        unit = Unit::KiloOhms;
    else if (m.value(units[2]))
        unit = Unit::MegaOhms;
    const double u = unitDivisor(unit);
    double nominal = 0;
    if constexpr (N == 4)
        nominal = carbonNominal(values[0], values[1], values[2], u);
    else
        nominal = metalNominal(values[0], values[1], values[2], values[3], u);
    const Range range = toleranceRange(nominal, values[N - 1]);
    if (m.text(Text3) != resultText(nominal, ".") ||
        m.text(Text1) != resultText(range.minimum, ".") ||
        m.text(Text2) != resultText(range.maximum, ".") ||
        m.text(Text4) != *toleranceText(values[N - 1]))
        fail("results " + m.text(Text3) + " " + m.text(Text1) + " " + m.text(Text2) + " " +
             m.text(Text4) + " are not those of the bands shown");
    const char *label[] = {"Ohm", "Ohms", "KOhm", "MOhm"};
    if (m.text(Label8) != label[static_cast<int>(unit)])
        fail("the unit reads " + m.text(Label8));
}

void checkCleared(const FakeWindow &w)
{
    const WindowModel &m = w.model;
    auto check = [&m](const auto &bands) {
        for (const Band &b : bands)
            if (m.listIndex(b.selector) != 0 || m.text(b.selector) != kSelectBand)
                fail(std::string(controlName(b.selector)) + " not cleared");
    };
    if (w.carbonShown())
        check(kCarbonBands);
    else
        check(kMetalBands);
    for (Control c : {Text1, Text2, Text3, Text4})
        if (m.text(c) != "0")
            fail(std::string(controlName(c)) + " not cleared");
}

void checkInvariants(const FakeWindow &w, const Snapshot &before, bool resistance)
{
    const WindowModel &m = w.model;
    const bool carbon = w.carbonShown();
    checkType(m, kCarbonOnly, carbon);
    checkType(m, kMetalOnly, !carbon);
    if (m.text(Label15) != (carbon ? "Carbon Film Resistor" : "Metal Film Resistor"))
        fail("the title reads " + m.text(Label15));
    if (m.height(Frame1) != (carbon ? 5050 : 5535))
        fail("the band frame has the other type's height");

    auto checkStripes = [&m](const auto &bands) {
        for (const Band &b : bands) {
            const auto entry =
                lookup(b.kind, b.palette, m.listIndex(b.selector), Lists::AllTolerances);
            if (entry && m.colour(b.stripe) != entry->colour)
                fail(std::string(controlName(b.stripe)) + " is not the colour of " +
                     controlName(b.selector));
        }
    };
    if (carbon)
        checkStripes(kCarbonBands);
    else
        checkStripes(kMetalBands);

    // Both tolerance lists are the longer ones exactly while the entry is
    // checked, and each shows an entry of its list.
    const auto tolerances = listTexts(BandKind::Tolerance, listsOnShow(m));
    for (Control list : {Combo4, Combo7}) {
        if (m.items(list).size() != tolerances.size())
            fail(std::string(controlName(list)) + " is not the list the menu entry asks for");
        if (m.listIndex(list) >= static_cast<int>(tolerances.size()))
            fail(std::string(controlName(list)) + " picks past the end of its list");
    }

    for (const auto &group : {kCarbonUnits, kMetalUnits})
        if (std::ranges::count_if(group, [&m](Control c) { return m.value(c); }) > 1)
            fail("two units selected in one group");

    const Snapshot after = snapshot(w);
    const bool computed = after.beeps > before.beeps && resistance;
    if (!resistance) {
        // Only Exit beeps besides Resistance, and Clears write only zeros.
        if (after.beeps > before.beeps + 1)
            fail("a beep without a Resistance command");
        for (std::size_t i = 0; i < 4; ++i)
            if (after.texts[i] != before.texts[i] && after.texts[i] != "0")
                fail("a result written without a Resistance command");
        return;
    }
    if (!computed) {
        if (after.texts != before.texts)
            fail("results changed without a calculation");
        return;
    }
    const bool chosen =
        carbon ? std::ranges::all_of(kCarbonBands,
                                     [&m](const Band &b) { return isListChoice(m, b.selector); })
               : std::ranges::all_of(kMetalBands,
                                     [&m](const Band &b) { return isListChoice(m, b.selector); });
    if (!chosen)
        fail("computed while a band is no list choice");
    if (carbon)
        checkResults(w, kCarbonBands, kCarbonUnits);
    else
        checkResults(w, kMetalBands, kMetalUnits);
}

// Reads one argument byte: digits count from '0', letters from 'a'.
int argument(const std::uint8_t *&at, const std::uint8_t *end, int count)
{
    if (at == end || count <= 0)
        return 0;
    const std::uint8_t b = *at++;
    int v = b;
    if (b >= '0' && b <= '9')
        v = b - '0';
    else if (b >= 'a' && b <= 'z')
        v = b - 'a';
    return v % count;
}

std::vector<Control> visibleLists(const WindowModel &m)
{
    std::vector<Control> lists;
    for (Control c : m.tabOrder())
        if (isSelector(c) && m.isVisible(c))
            lists.push_back(c);
    return lists;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FakeWindow w;
    const std::uint8_t *at = data;
    const std::uint8_t *end = data + size;
    while (at != end && !w.ended) {
        const std::uint8_t op = *at++;
        const Snapshot before = snapshot(w);
        bool resistance = false;
        bool clear = false; // a Clear, or a type switch, which ends in one
        WindowModel &m = w.model;
        if (!w.mainShown) {
            // Only the disclaimer is left to click.
            if (op == 'd' && w.disclaimerShown)
                w.calculator.onDisclaimerClick();
            continue;
        }
        const Control resistanceButton = w.carbonShown() ? Rescmd : res5;
        const Control clearButton = w.carbonShown() ? clrcmd : clr5;
        switch (op) {
        case 'p': { // p<list><entry>: a pick from a visible list
            const auto lists = visibleLists(m);
            const Control list =
                lists[static_cast<std::size_t>(argument(at, end, static_cast<int>(lists.size())))];
            const int entry = argument(at, end, static_cast<int>(m.items(list).size()));
            w.moveFocus(list);
            m.setListIndex(list, entry);
            break;
        }
        case 't': { // t<list><text>; : typing over a list's text
            const auto lists = visibleLists(m);
            const Control list =
                lists[static_cast<std::size_t>(argument(at, end, static_cast<int>(lists.size())))];
            std::string text;
            while (at != end && *at != ';' && *at != '\n')
                text += static_cast<char>(*at++);
            w.moveFocus(list);
            m.setText(list, text);
            break;
        }
        case 'u':   // u / n: arrow up and down in the focused list or group
        case 'n': { // (a list picks its neighbour, a group selects the next)
            const int step = op == 'u' ? -1 : 1;
            if (w.focus && isSelector(*w.focus)) {
                const int i = m.listIndex(*w.focus) + step;
                if (i >= 0 && i < static_cast<int>(m.items(*w.focus).size()))
                    m.setListIndex(*w.focus, i);
            } else if (w.focus && optionGroup(*w.focus) >= 0) {
                const auto &group = optionGroup(*w.focus) == 0 ? kCarbonUnits : kMetalUnits;
                const auto pos = std::ranges::find(group, *w.focus) - group.begin();
                w.clickOption(group[static_cast<std::size_t>((pos + step + 3) % 3)]);
            }
            break;
        }
        case 'T':
        case '\t':
            w.tab(true);
            break;
        case 'S':
            w.tab(false);
            break;
        case 'f': { // f<n>: a click that gives some control the focus
            std::vector<Control> focusable;
            for (Control c : m.tabOrder())
                if (w.canFocus(c))
                    focusable.push_back(c);
            if (!focusable.empty())
                w.moveFocus(focusable[static_cast<std::size_t>(
                    argument(at, end, static_cast<int>(focusable.size())))]);
            break;
        }
        case 'b': { // b<0..3>: Resistance, Clear, Help, Exit
            const Control buttons[] = {resistanceButton, clearButton, exitcmd, helpcmd};
            const Control b = buttons[argument(at, end, 4)];
            resistance = b == resistanceButton;
            clear = b == clearButton;
            w.press(b);
            break;
        }
        case 'e': // Enter or Space on the focused control
            if (w.focus && (*w.focus == Rescmd || *w.focus == res5 || *w.focus == clrcmd ||
                            *w.focus == clr5 || *w.focus == exitcmd || *w.focus == helpcmd)) {
                resistance = *w.focus == resistanceButton;
                clear = *w.focus == clearButton;
                if (m.isEnabled(*w.focus))
                    m.raise(*w.focus, Event::Click);
            } else if (w.focus && optionGroup(*w.focus) >= 0) {
                w.clickOption(*w.focus);
            }
            break;
        case 'o': { // o<0..2>: a click on a unit of the group on top
            const auto &group = w.carbonShown() ? kCarbonUnits : kMetalUnits;
            w.clickOption(group[static_cast<std::size_t>(argument(at, end, 3))]);
            break;
        }
        case 'm': { // m<button>: a press on the bare background
            const int codes[] = {1, 2, 4};
            w.popupAsked = false;
            m.raise(Form1m, Event::MouseDown, EventArgs{.button = codes[argument(at, end, 3)]});
            if (!w.popupAsked)
                break;
            [[fallthrough]];
        }
        case 'r': { // r<entry>: the pop-up menu, one of its offered entries
            if (op == 'r') {
                w.popupAsked = false;
                m.raise(Form1m, Event::MouseDown, EventArgs{.button = 2});
            }
            if (!w.popupAsked)
                break;
            w.popupAsked = false;
            const auto offered = w.offeredEntries();
            const int pick = argument(at, end, static_cast<int>(offered.size()) + 1);
            if (pick < static_cast<int>(offered.size())) {
                const Control entry = offered[static_cast<std::size_t>(pick)];
                resistance = entry == mnuresi || entry == mnures5;
                clear = entry == mnuclear || entry == mnurec || entry == mnu5b;
                m.raise(entry, Event::Click);
            }
            break;
        }
        case 'x': // the close box
            w.unloadWindow(tintora::Window::Main);
            break;
        default:
            continue;
        }
        if (w.ended)
            break;
        w.settleFocus();
        checkInvariants(w, before, resistance);
        if (clear)
            checkCleared(w);
    }
    return 0;
}
