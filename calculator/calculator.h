#pragma once

// The logic of the main window. The calculator handles the events of its
// WindowModel (one handling per control and event, as the names say), keeps
// the thirteen numbers that live between events, and asks the window layer
// through WindowRequests for whatever is not a property change. It knows no
// toolkit: tests drive it through the model alone.

#include "windowmodel.h"
#include "windowrequests.h"

#include "bandcode.h"
#include "resistance.h"

#include <span>

#include <vector>

namespace tintora {

struct CalculatorState {
    double carbonDigit1 = 0;
    double carbonDigit2 = 0;
    double carbonMultiplier = 0;
    double carbonTolerance = 0;
    double metalDigit1 = 0;
    double metalDigit2 = 0;
    double metalDigit3 = 0;
    double metalMultiplier = 0;
    double metalTolerance = 0;
    double unitDivisor = 0;
    double nominalValue = 0;
    double maximumValue = 0;
    double minimumValue = 0;
};

struct TypeWiring;

// The table a selector's list comes from and the palette its stripe is
// painted in. For the nine selectors only.
struct SelectorBand {
    BandKind kind;
    Palette palette;
};
SelectorBand selectorBand(Control selector);

// True when the selector shows a colour picked from its list, not a
// placeholder or a typed text.
bool showsPickedColour(const WindowModel &model, Control selector);
// True when the selector shows a placeholder ("Select Band" or its own).
bool showsPlaceholder(const WindowModel &model, Control selector);

// The resistor type on show, its band lists, first band first, and its
// Resistance button.
ResistorType typeOnShow(const WindowModel &model);
std::span<const Control> bandListsOnShow(const WindowModel &model);
Control resistanceButtonOnShow(const WindowModel &model);

// The lists the band selectors show: the basic ones, as at start, or with every
// tolerance colour while "All Tolerance Colours" (mnutol) is checked.
Lists listsOnShow(const WindowModel &model);

class Calculator {
public:
    // Takes over the model's event handler for as long as it lives.
    Calculator(WindowModel &model, WindowRequests &requests);
    ~Calculator();
    Calculator(const Calculator &) = delete;
    Calculator &operator=(const Calculator &) = delete;

    const CalculatorState &state() const { return m_state; }

    // The disclaimer's click: every window goes, then the program ends.
    void onDisclaimerClick();

    // A band code looked up from a value, shown as if the user had picked
    // it: each list of the type on show set to its colour (list indexes,
    // first band first), the unit option selected, and the type's
    // Resistance computed.
    void showCode(const std::vector<int> &indexes, Unit unit);

private:
    void handle(Control c, Event e, const EventArgs &args);

    void onLoad();
    void onSelectorClick(Control selector);
    void onSelectorFocus(Control selector);
    void onRescmdGotFocus();
    void onUnitOptionClick();
    void onResistance(const TypeWiring &type);
    void onCarbonClear();
    void onMetalClear();
    void onMenuClear();
    void onSwitchToMetal();
    void onSwitchToCarbon();
    void onMenuCarbonResistance();
    void onMenuMetalResistance();
    void onAllTolerances();
    void onMouseDown(const EventArgs &args);
    void onExit();

    bool bandsChosen(const TypeWiring &type) const;
    bool anyPlaceholder(const TypeWiring &type) const;
    void setPair(const TypeWiring &type, bool enabled);
    void resetResults();
    void resetUnit(Control ohmsOption);
    void resetSelectors(std::initializer_list<Control> selectors);
    void paintStripesCyan();
    void showReadingNote(const TypeWiring &type);

    WindowModel &m_model;
    WindowRequests &m_requests;
    CalculatorState m_state;
};

} // namespace tintora
