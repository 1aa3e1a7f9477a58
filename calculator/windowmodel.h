#pragma once

// The main window as the calculator sees it: its named controls, their
// properties and their events, with no toolkit behind them. The calculator
// reads and sets properties and receives events; a window layer observes
// property changes to show them and raises events for the user's actions.
// Setting a selector's list index and performing a button raise Click at
// once, inside the call, as a user's choice would.

#include "bandcode.h"
#include "bandtables.h"
#include "translatable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tintora {

enum class Control : std::uint8_t {
    Form1m,
    // selectors: carbon film bands 1-4, then metal film (bands 3, 4, 5, 1, 2)
    Combo1,
    Combo2,
    Combo3,
    Combo4,
    Combo5,
    Combo6,
    Combo7,
    Combo8,
    Combo9,
    // the resistor drawing
    Picture1,
    Label17,
    Picture3,
    Picture4,
    Picture5,
    Label14,
    // results and their labels
    Text1,
    Text2,
    Text3,
    Text4,
    Label8,
    Label11,
    Label13,
    Label15,
    Label16, // the reading note under the drawing
    Frame1,
    // unit options, carbon film group (0) then metal film group (1)
    Option1_0,
    Option2_0,
    Option3_0,
    Option1_1,
    Option2_1,
    Option3_1,
    // command buttons
    Rescmd,
    res5,
    clrcmd,
    clr5,
    exitcmd,
    helpcmd,
    // the pop-up menu and its entries
    mnupop,
    mnurec,
    mnu5b,
    mnuresi,
    mnures5,
    mnuclear,
    // Beyond the layout's own entries: the longer tolerance lists, checked
    // (its value) while they are on show.
    mnutol,
};

inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::mnutol) + 1;

enum class Event { Load, Unload, MouseDown, Click, GotFocus, LostFocus };

enum class Property {
    Items,
    ListIndex,
    Text,
    Visible,
    Enabled,
    Colour,
    Height,
    Value,
    TabOrder,
};

enum class MouseButton : int { Left = 1, Right = 2, Middle = 4 };

struct EventArgs {
    int button = 0; // MouseDown: 1 left, 2 right, 4 middle
    int shift = 0;
    double x = 0; // twips
    double y = 0;
    int optionIndex = 0; // unit option Click: 0 carbon group, 1 metal group
};

// The state of one control. Every control carries every property; each kind
// uses its own (a selector its items, list index and text, a stripe its
// colour and the list text of that colour, a label its text as caption, and
// so on).
struct ControlState {
    std::vector<std::string> items;
    std::int16_t listIndex = -1;
    std::string text;
    Rgb colour = kCyan;
    std::string_view colourName; // empty while no list's colour is painted
    bool visible = true;
    bool enabled = true;
    bool value = false;
    int height = 0;
};

class WindowModel {
public:
    using EventHandler = std::function<void(Control, Event, const EventArgs &)>;
    using Observer = std::function<void(Control, Property)>;

    // The texts the calculator puts on the controls are written by this
    // function: in English by default, in the user's language by the window.
    explicit WindowModel(TextFunction text = englishText);

    // A message as the controls show it.
    std::string translated(const Message &message) const { return m_text(message); }
    TextFunction textFunction() const { return m_text; }

    const ControlState &control(Control c) const { return m_controls[index(c)]; }

    const std::vector<std::string> &items(Control c) const { return control(c).items; }
    std::int16_t listIndex(Control c) const { return control(c).listIndex; }
    const std::string &text(Control c) const { return control(c).text; }
    Rgb colour(Control c) const { return control(c).colour; }
    std::string_view colourName(Control c) const { return control(c).colourName; }
    bool isVisible(Control c) const { return control(c).visible; }
    bool isEnabled(Control c) const { return control(c).enabled; }
    bool value(Control c) const { return control(c).value; }
    int height(Control c) const { return control(c).height; }

    // Keeps the list index and text while the new items hold that index;
    // otherwise the list shows its first entry (the placeholder), with no
    // Click: nobody picked it.
    void setItems(Control c, std::vector<std::string> items);
    // Sets the text to items[i] (empty for -1), then raises Click. An index
    // outside -1 .. items - 1 is refused and changes nothing.
    void setListIndex(Control c, int i);
    // Also what typing into a selector does: no Click follows.
    void setText(Control c, std::string text);
    void setVisible(Control c, bool visible);
    void setEnabled(Control c, bool enabled);
    // A stripe painted in a list entry's colour carries the entry's text
    // along; other colours carry none.
    void setColour(Control c, Rgb colour, std::string_view name = {});
    void setHeight(Control c, int height);
    // Selecting a unit option clears the other options of its group.
    void setValue(Control c, bool value);

    // Which resistor type the window shows. Set by the type switches; no
    // control's visibility stands for it.
    ResistorType typeOnShow() const { return m_typeOnShow; }
    void setTypeOnShow(ResistorType type) { m_typeOnShow = type; }

    // The order in which Tab moves the focus, hidden and disabled controls
    // included.
    const std::vector<Control> &tabOrder() const { return m_tabOrder; }
    int tabPosition(Control c) const;
    // Moves c to that place; the controls behind it shift by one.
    void setTabPosition(Control c, int position);

    // Runs the button's (or menu entry's) Click now, hidden or not.
    void perform(Control c) { raise(c, Event::Click); }
    void raise(Control c, Event e, const EventArgs &args = {});

    void setEventHandler(EventHandler handler) { m_handler = std::move(handler); }
    void addObserver(Observer observer) { m_observers.push_back(std::move(observer)); }

    static constexpr std::size_t index(Control c) { return static_cast<std::size_t>(c); }

private:
    ControlState &state(Control c) { return m_controls[index(c)]; }
    void notify(Control c, Property p);

    TextFunction m_text;
    std::array<ControlState, kControlCount> m_controls;
    std::vector<Control> m_tabOrder;
    ResistorType m_typeOnShow = ResistorType::CarbonFilm;
    EventHandler m_handler;
    std::vector<Observer> m_observers;
};

// The unit option group a control belongs to: 0 carbon film, 1 metal film,
// -1 for other controls.
int optionGroup(Control c);

bool isSelector(Control c);

// The control's name in the window layout ("Combo1", "Option2(1)", ...).
const char *controlName(Control c);

} // namespace tintora
