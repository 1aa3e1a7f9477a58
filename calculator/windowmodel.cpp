/*
 * Keeps the state of the window's controls in one array indexed by Control, and passes changes on
 * through callbacks. A setter writes the new state first and then calls the observers, so a
 * callback that reads the model finds the new value. Callbacks run inside the setter's call, and
 * may call back into the model before that setter returns. Choosing a list entry also raises Click
 * to the single event handler, once the observers have been told. Setters of simple properties
 * stay silent when the value is unchanged; setItems, setListIndex and setTabPosition do not make
 * that check.
 */
#include "windowmodel.h"

#include <algorithm>
#include <utility>

namespace tintora {
namespace {

// A row the constructor copies into a control's text; the pointers refer to string literals, so
// nothing here is owned.
struct InitialText {
    Control control;
    const char *context;
    const char *text;
};

// What the controls show when the window is created, before Load runs;
// numbers have no context.
constexpr std::array<InitialText, 18> kInitialTexts{{
    {Control::Combo1, "BandList", TINTORA_TR_NOOP("BandList", "Select First Band")},
    {Control::Combo2, "BandList", TINTORA_TR_NOOP("BandList", "Select Second Band")},
    {Control::Combo3, "BandList", TINTORA_TR_NOOP("BandList", "Select Third Band")},
    {Control::Combo4, "BandList", TINTORA_TR_NOOP("BandList", "Select Fourth Band")},
    {Control::Combo8, "BandList", TINTORA_TR_NOOP("BandList", "Select First Band")},
    {Control::Combo9, "BandList", TINTORA_TR_NOOP("BandList", "Select Second Band")},
    {Control::Combo5, "BandList", TINTORA_TR_NOOP("BandList", "Select Third Band")},
    {Control::Combo6, "BandList", TINTORA_TR_NOOP("BandList", "Select Fourth Band")},
    {Control::Combo7, "BandList", TINTORA_TR_NOOP("BandList", "Select Fifth Band")},
    {Control::Text1, nullptr, "0"},
    {Control::Text2, nullptr, "0"},
    {Control::Text3, nullptr, "0"},
    {Control::Text4, nullptr, "0"},
    {Control::Label8, "Unit", TINTORA_TR_NOOP("Unit", "Ohms")},
    {Control::Label11, "Unit", TINTORA_TR_NOOP("Unit", "Ohms")},
    {Control::Label13, "Window", TINTORA_TR_NOOP("Window", "Fifth Band")},
    {Control::Label15, "Window", TINTORA_TR_NOOP("Window", "Carbon Film Resistor")},
    {Control::Frame1, "Window", TINTORA_TR_NOOP("Window", " Select Band ")},
}};

// The focus order the window is laid out with.
constexpr std::array<Control, 29> kInitialTabOrder{
    Control::Combo1,    Control::Combo2,    Control::Combo3,    Control::Combo4,
    Control::Option1_0, Control::Option2_0, Control::Option3_0, Control::Picture1,
    Control::Picture4,  Control::Picture5,  Control::Rescmd,    Control::clrcmd,
    Control::exitcmd,   Control::helpcmd,   Control::Text1,     Control::Text2,
    Control::Text3,     Control::Text4,     Control::Combo5,    Control::Combo6,
    Control::Combo7,    Control::res5,      Control::clr5,      Control::Picture3,
    Control::Option1_1, Control::Option2_1, Control::Option3_1, Control::Combo8,
    Control::Combo9,
};

// Both option arrays drive optionGroup and the clearing in setValue, so an option left out of them
// would no longer exclude its neighbours.
constexpr std::array<Control, 3> kCarbonOptions{Control::Option1_0, Control::Option2_0,
                                                Control::Option3_0};
constexpr std::array<Control, 3> kMetalOptions{Control::Option1_1, Control::Option2_1,
                                               Control::Option3_1};

} // namespace

int optionGroup(Control c)
{
    if (std::ranges::find(kCarbonOptions, c) != kCarbonOptions.end())
        return 0;
    if (std::ranges::find(kMetalOptions, c) != kMetalOptions.end())
        return 1;
    // setValue takes -1 to mean a control that is checked and unchecked on its own, such as
    // mnutol.
    return -1;
}

const char *controlName(Control c)
{
    // Indexed by the enum's value, so the order must follow Control exactly. A control added to
    // the enum without a name here would leave a null pointer at the end.
    static constexpr std::array<const char *, kControlCount> kNames{
        "Form1m",     "Combo1",     "Combo2",     "Combo3",     "Combo4",     "Combo5",
        "Combo6",     "Combo7",     "Combo8",     "Combo9",     "Picture1",   "Label17",
        "Picture3",   "Picture4",   "Picture5",   "Label14",    "Text1",      "Text2",
        "Text3",      "Text4",      "Label8",     "Label11",    "Label13",    "Label15",
        "Label16",    "Frame1",     "Option1(0)", "Option2(0)", "Option3(0)", "Option1(1)",
        "Option2(1)", "Option3(1)", "Rescmd",     "res5",       "clrcmd",     "clr5",
        "exitcmd",    "helpcmd",    "mnupop",     "mnurec",     "mnu5b",      "mnuresi",
        "mnures5",    "mnuclear",   "mnutol"};
    return kNames[static_cast<std::size_t>(c)];
}

bool isSelector(Control c)
{
    // Relies on Combo1 to Combo9 standing together, in this order, in Control.
    return c >= Control::Combo1 && c <= Control::Combo9;
}

WindowModel::WindowModel(TextFunction text) : m_text(text)
{
    // Written straight into the state, without notify: no observer can be registered yet. A text
    // without a context skips the text function.
    for (const auto &[control, context, source] : kInitialTexts)
        state(control).text = context ? m_text(Message(context, source)) : source;
    state(Control::Frame1).height = 5050;
    state(Control::mnupop).visible = false;
    m_tabOrder.assign(kInitialTabOrder.begin(), kInitialTabOrder.end());
}

void WindowModel::notify(Control c, Property p)
{
    // An observer must not add another one from here, since push_back could reallocate the vector
    // being walked.
    for (const auto &observer : m_observers)
        observer(c, p);
}

void WindowModel::raise(Control c, Event e, const EventArgs &args)
{
    // Without a handler the event is dropped; calling an empty std::function would throw.
    if (m_handler)
        m_handler(c, e, args);
}

void WindowModel::setItems(Control c, std::vector<std::string> items)
{
    ControlState &s = state(c);
    s.items = std::move(items);
    notify(c, Property::Items);
    // An index of -1 never enters this branch, so a typed text survives new items. Index 12 with
    // 10 new items becomes 0 with the first entry's text; with no items it becomes -1 with an
    // empty text.
    if (s.listIndex >= static_cast<int>(s.items.size())) {
        s.listIndex = s.items.empty() ? -1 : 0;
        s.text = s.items.empty() ? std::string() : s.items.front();
        notify(c, Property::ListIndex);
        notify(c, Property::Text);
    }
}

void WindowModel::setListIndex(Control c, int i)
{
    ControlState &s = state(c);
    if (i < -1 || i >= static_cast<int>(s.items.size()))
        return;
    s.listIndex = static_cast<std::int16_t>(i);
    s.text = i < 0 ? std::string() : s.items[static_cast<std::size_t>(i)];
    notify(c, Property::ListIndex);
    notify(c, Property::Text);
    // Comes last so that the handler finds index, text and observers up to date. Choosing the
    // current entry again raises Click too.
    raise(c, Event::Click);
}

void WindowModel::setText(Control c, std::string text)
{
    ControlState &s = state(c);
    // Also ends the round trip when an observer writes the same text back. The list index is left
    // alone, so it may not match a typed text.
    if (s.text == text)
        return;
    s.text = std::move(text);
    notify(c, Property::Text);
}

void WindowModel::setVisible(Control c, bool visible)
{
    if (std::exchange(state(c).visible, visible) != visible)
        notify(c, Property::Visible);
}

void WindowModel::setEnabled(Control c, bool enabled)
{
    if (std::exchange(state(c).enabled, enabled) != enabled)
        notify(c, Property::Enabled);
}

void WindowModel::setColour(Control c, Rgb colour, std::string_view name)
{
    // Exchanged in its own statement: to the right of the || below it would be skipped whenever
    // the colour changed, leaving the old name. The name is kept as a view, so its characters must
    // outlive its use here.
    const bool renamed = std::exchange(state(c).colourName, name) != name;
    if (std::exchange(state(c).colour, colour) != colour || renamed)
        notify(c, Property::Colour);
}

void WindowModel::setHeight(Control c, int height)
{
    if (std::exchange(state(c).height, height) != height)
        notify(c, Property::Height);
}

void WindowModel::setValue(Control c, bool value)
{
    const int group = optionGroup(c);
    if (value && group >= 0) {
        // The others are cleared before c is set, so observers never see two options of a group
        // selected, though they may briefly see none.
        for (Control other : group == 0 ? kCarbonOptions : kMetalOptions)
            if (other != c && std::exchange(state(other).value, false))
                notify(other, Property::Value);
    }
    if (std::exchange(state(c).value, value) != value)
        notify(c, Property::Value);
}

int WindowModel::tabPosition(Control c) const
{
    const auto it = std::ranges::find(m_tabOrder, c);
    return it == m_tabOrder.end() ? -1 : static_cast<int>(it - m_tabOrder.begin());
}

void WindowModel::setTabPosition(Control c, int position)
{
    const auto it = std::ranges::find(m_tabOrder, c);
    if (it != m_tabOrder.end())
        m_tabOrder.erase(it);
    // Clamped after the erase, so the position counts places in the list without c. With 29
    // entries, moving Combo1 to 99 leaves 28 and puts it at 28, the end. A control not yet in the
    // order is simply added.
    const auto clamped = std::clamp(position, 0, static_cast<int>(m_tabOrder.size()));
    m_tabOrder.insert(m_tabOrder.begin() + clamped, c);
    notify(c, Property::TabOrder);
}

} // namespace tintora
