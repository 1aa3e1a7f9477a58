/*
 * Drives the main window of a resistor colour-code calculator through its model: one handler
 * receives the model's events and routes them by control and event kind. Picking a band paints its
 * stripe and stores its number in the shared state; a resistance button then combines the stored
 * numbers with the chosen unit into average, minimum and maximum and writes them to the window.
 * Constant tables tie band lists and buttons to their resistor type, so both types run through the
 * same calculation. That calculation runs only while every band list of the type shows a picked
 * colour, because the stored numbers alone do not prove a current pick.
 */
#include "calculator.h"

#include "readingnote.h"
#include "resistance.h"
#include "resultwords.h"
#include "spokentext.h"
#include "valuetext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace tintora {

// One row for each band list. The last member is a pointer to a state field rather than an
// address, so the table can be constant and is applied to whichever state object is at hand.
struct SelectorWiring {
    Control selector;
    BandPosition position;
    BandKind kind;
    Palette palette;
    Control stripe;
    double CalculatorState::*stored;
};

struct TypeWiring {
    ResistorType type;
    // A view, not a copy: the array behind it must outlive the row. The order carries meaning,
    // since showCode pairs indexes with lists by position and onAllTolerances takes the last list
    // as the tolerance one.
    std::span<const Control> selectors; // first band first
    std::array<Control, 3> options;     // Ohms, Kilo Ohms, Mega Ohms
    Control button;
    Control menuEntry;
    double CalculatorState::*tolerance;
    // A plain function pointer, so the lambdas that fill it cannot capture anything and must read
    // their digits from the state they are given.
    double (*nominal)(const CalculatorState &, double divisor);
};

namespace {

using enum Control;
using P = BandPosition;
using K = BandKind;

// The two types share stripes, with different meanings: Picture5 shows the tolerance of carbon
// film but the multiplier of metal film, and Label14 serves only the fifth metal band. Each list
// needs exactly one row, as the lookup below takes the first match.
constexpr std::array<SelectorWiring, 9> kSelectors{{
    {Combo1, P::First, K::Digit, Palette::Bright, Label17, &CalculatorState::carbonDigit1},
    {Combo2, P::Second, K::Digit, Palette::Standard, Picture3, &CalculatorState::carbonDigit2},
    {Combo3, P::Third, K::Multiplier, Palette::Standard, Picture4,
     &CalculatorState::carbonMultiplier},
    {Combo4, P::Fourth, K::Tolerance, Palette::Standard, Picture5,
     &CalculatorState::carbonTolerance},
    {Combo8, P::First, K::Digit, Palette::Standard, Label17, &CalculatorState::metalDigit1},
    {Combo9, P::Second, K::Digit, Palette::Standard, Picture3, &CalculatorState::metalDigit2},
    {Combo5, P::Third, K::Digit, Palette::Standard, Picture4, &CalculatorState::metalDigit3},
    {Combo6, P::Fourth, K::Multiplier, Palette::Standard, Picture5,
     &CalculatorState::metalMultiplier},
    {Combo7, P::Fifth, K::Tolerance, Palette::Standard, Label14, &CalculatorState::metalTolerance},
}};

const SelectorWiring &wiringOf(Control selector)
{
    // The result is dereferenced without a test for a miss, so the argument must be one of the
    // nine lists in the table.
    return *std::ranges::find(kSelectors, selector, &SelectorWiring::selector);
}

constexpr std::array<Control, 4> kCarbonSelectors{Combo1, Combo2, Combo3, Combo4};
constexpr std::array<Control, 5> kMetalSelectors{Combo8, Combo9, Combo5, Combo6, Combo7};

const TypeWiring kCarbon{
    ResistorType::CarbonFilm,
    kCarbonSelectors,
    {Option1_0, Option2_0, Option3_0},
    Rescmd,
    mnuresi,
    &CalculatorState::carbonTolerance,
    [](const CalculatorState &s, double u) {
        return carbonNominal(s.carbonDigit1, s.carbonDigit2, s.carbonMultiplier, u);
    },
};

const TypeWiring kMetal{
    ResistorType::MetalFilm,
    kMetalSelectors,
    {Option1_1, Option2_1, Option3_1},
    res5,
    mnures5,
    &CalculatorState::metalTolerance,
    [](const CalculatorState &s, double u) {
        return metalNominal(s.metalDigit1, s.metalDigit2, s.metalDigit3, s.metalMultiplier, u);
    },
};

const TypeWiring &typeOf(Control selector)
{
    // Whatever is not a carbon list counts as metal, so this answer has meaning only for band
    // lists.
    return std::ranges::find(kCarbonSelectors, selector) != kCarbonSelectors.end() ? kCarbon
                                                                                   : kMetal;
}

constexpr std::array<Control, 5> kStripes{Label14, Label17, Picture3, Picture4, Picture5};

// A list's entries as the model shows them.
std::vector<std::string> itemsOf(const WindowModel &model, std::span<const std::string_view> texts)
{
    std::vector<std::string> items;
    for (std::string_view text : texts)
        items.push_back(model.translated(listTextMessage(text)));
    return items;
}

void setVisible(WindowModel &model, std::initializer_list<Control> controls, bool visible)
{
    for (Control c : controls)
        model.setVisible(c, visible);
}

} // namespace

SelectorBand selectorBand(Control selector)
{
    const SelectorWiring &w = wiringOf(selector);
    return {w.kind, w.palette};
}

// Half the space left over, in whole units: a screen of 15360 and a window of 9000 give 3180. A
// window larger than the screen gives a negative origin: 9000 and 12001 differ by -3001, which
// truncates to -1500.
int centredOrigin(double screenExtent, double windowExtent)
{
    // nearbyint honours the default rounding mode, which rounds half to even.
    const double difference = std::nearbyint(screenExtent - windowExtent);
    // Two infinite extents, or one that is not a number, end up here. Clamping would let such a
    // value through, and converting it to int is undefined.
    if (std::isnan(difference))
        return 0;
    // The difference is a whole number, so halving and truncating is the
    // integer division; the clamp keeps any extent inside int.
    const double half = std::trunc(difference / 2);
    return static_cast<int>(std::clamp(half, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

Calculator::Calculator(WindowModel &model, WindowRequests &requests)
    : m_model(model), m_requests(requests)
{
    // The handler holds this object's address, which is one reason the class cannot be copied.
    m_model.setEventHandler(
        [this](Control c, Event e, const EventArgs &args) { handle(c, e, args); });
}

Calculator::~Calculator()
{
    // Removes the handler that refers to this object, so the model cannot call into it afterwards.
    // The model must therefore still exist when the calculator is destroyed.
    m_model.setEventHandler({});
}

// Each group of controls is dealt with and left by its own return, so the tests further down see
// only what the earlier ones did not claim.
void Calculator::handle(Control c, Event e, const EventArgs &args)
{
    if (isSelector(c)) {
        if (e == Event::Click)
            onSelectorClick(c);
        else if (e == Event::GotFocus || e == Event::LostFocus)
            onSelectorFocus(c);
        return;
    }
    if (optionGroup(c) >= 0) {
        if (e == Event::Click)
            onUnitOptionClick();
        return;
    }
    if (c == Form1m) {
        if (e == Event::Load)
            onLoad();
        else if (e == Event::Unload)
            m_requests.showWindow(Window::Disclaimer);
        else if (e == Event::MouseDown)
            onMouseDown(args);
        return;
    }
    // Has to stand before the click filter below, which would drop this focus event.
    if (c == Rescmd && e == Event::GotFocus) {
        onRescmdGotFocus();
        return;
    }
    if (e != Event::Click)
        return;
    switch (c) {
    case Rescmd:
        onResistance(kCarbon);
        break;
    case res5:
        onResistance(kMetal);
        break;
    case clrcmd:
        onCarbonClear();
        break;
    case clr5:
        onMetalClear();
        break;
    case mnuclear:
        onMenuClear();
        break;
    case mnutol:
        onAllTolerances();
        break;
    case mnu5b:
        onSwitchToMetal();
        break;
    case mnurec:
        onSwitchToCarbon();
        break;
    case mnuresi:
        onMenuCarbonResistance();
        break;
    case mnures5:
        onMenuMetalResistance();
        break;
    case exitcmd: // captioned "&Help"
        m_requests.showWindow(Window::Help);
        break;
    case helpcmd: // captioned "&Exit"
        onExit();
        break;
    default:
        break;
    }
}

void Calculator::onLoad()
{
    m_model.setTypeOnShow(ResistorType::CarbonFilm);
    const TwipSize screen = m_requests.screenSize();
    const TwipSize window = m_requests.windowSize(Window::Main);
    m_requests.moveWindow(Window::Main, centredOrigin(screen.width, window.width),
                          centredOrigin(screen.height, window.height));

    setVisible(m_model,
               {mnurec, mnures5, Label14, res5, clr5, Option1_1, Option2_1, Option3_1, Label13,
                Combo5, Combo6, Combo7, Combo8, Combo9},
               false);
    m_model.setHeight(Frame1, 5050);
    m_model.setVisible(Label16, false); // the reading note, empty until a calculation

    for (const SelectorWiring &w : kSelectors) {
        m_model.setItems(w.selector, itemsOf(m_model, listTexts(w.kind)));
    }

    int position = 0;
    for (Control c : {Combo1, Combo2, Combo3, Combo4, Option1_0, Option2_0, Option3_0})
        m_model.setTabPosition(c, position++);
    // The metal film bands follow each other too: its first two lists come
    // just before its third, not after the whole window.
    m_model.setTabPosition(Combo8, m_model.tabPosition(Combo5));
    // The position of Combo5 is read afresh, as placing Combo8 may have moved it.
    m_model.setTabPosition(Combo9, m_model.tabPosition(Combo5));

    // Entry 0 never counts as a picked colour, so the window starts with no band chosen.
    for (Control c : kCarbonSelectors)
        m_model.setListIndex(c, 0);
}

void Calculator::onSelectorClick(Control selector)
{
    const SelectorWiring &w = wiringOf(selector);
    // With no entry for the index, the stripe and the stored number both stay as they were.
    const auto entry = lookup(w.kind, w.palette, m_model.listIndex(selector), listsOnShow(m_model));
    if (!entry)
        return;
    m_model.setColour(w.stripe, entry->colour, entry->value ? entry->text : std::string_view{});
    // An entry without a value leaves the previous number in the state. That is why onResistance
    // checks what the lists show and does not rely on the state.
    if (entry->value)
        m_state.*w.stored = *entry->value;
}

void Calculator::onSelectorFocus(Control selector)
{
    // The pair is offered only when a press would compute: a selector that
    // shows a colour enables it only once every band of its type is a pick
    // from its list, and one that shows a placeholder disables it.
    const TypeWiring &type = typeOf(selector);
    setPair(type, bandsChosen(type));
}

void Calculator::onRescmdGotFocus()
{
    setPair(kCarbon, bandsChosen(kCarbon));
}

// Looks at both types, whichever is on show, and can only disable: choosing a unit never offers
// the calculation by itself.
void Calculator::onUnitOptionClick()
{
    for (const TypeWiring *type : {&kCarbon, &kMetal})
        if (anyPlaceholder(*type))
            setPair(*type, false);
}

bool showsPickedColour(const WindowModel &model, Control selector)
{
    // Index and text must agree, because the text may have been typed over while an index remains.
    // The range is tested before the subscript, which also covers a negative index and an empty
    // list.
    const int i = model.listIndex(selector);
    const auto &items = model.items(selector);
    return i >= 1 && i < static_cast<int>(items.size()) &&
           model.text(selector) == items[static_cast<std::size_t>(i)];
}

bool showsPlaceholder(const WindowModel &model, Control selector)
{
    // Compares wording, not the index, so the text on show must be in the language the model
    // translates to now.
    const std::string &text = model.text(selector);
    return text == model.translated(listTextMessage(kSelectBand)) ||
           text == model.translated(listTextMessage(ownPlaceholder(wiringOf(selector).position)));
}

namespace {

const TypeWiring &wiringOnShow(const WindowModel &model)
{
    return model.typeOnShow() == ResistorType::CarbonFilm ? kCarbon : kMetal;
}

} // namespace

ResistorType typeOnShow(const WindowModel &model)
{
    return model.typeOnShow();
}

Control resistanceButtonOnShow(const WindowModel &model)
{
    return wiringOnShow(model).button;
}

// The span refers to a constant array, so it stays valid after the call and after a switch of
// type.
std::span<const Control> bandListsOnShow(const WindowModel &model)
{
    return wiringOnShow(model).selectors;
}

bool Calculator::bandsChosen(const TypeWiring &type) const
{
    return std::ranges::all_of(type.selectors,
                               [this](Control c) { return showsPickedColour(m_model, c); });
}

// Not the opposite of bandsChosen: a typed text is neither a picked colour nor a placeholder, and
// fails both tests.
bool Calculator::anyPlaceholder(const TypeWiring &type) const
{
    return std::ranges::any_of(type.selectors,
                               [this](Control c) { return showsPlaceholder(m_model, c); });
}

void Calculator::setPair(const TypeWiring &type, bool enabled)
{
    m_model.setEnabled(type.button, enabled);
    m_model.setEnabled(type.menuEntry, enabled);
}

void Calculator::onResistance(const TypeWiring &type)
{
    // A result must belong to the bands on show: stale or typed values are
    // never computed.
    if (!bandsChosen(type)) {
        setPair(type, false);
        m_requests.resistanceRefused(resistanceRefusal(m_model));
        return;
    }
    m_requests.beep();

    const auto [ohms, kilo, mega] = type.options;
    // Stays None when no option is set; otherwise the first one set wins, in the order ohms, kilo,
    // mega.
    Unit unit = Unit::None;
    if (m_model.value(ohms))
        unit = Unit::Ohms;
    else if (m_model.value(kilo))
        unit = Unit::KiloOhms;
    else if (m_model.value(mega))
        unit = Unit::MegaOhms;
    m_state.unitDivisor = unitDivisor(unit);

    const double tolerance = m_state.*type.tolerance;
    m_state.nominalValue = type.nominal(m_state, m_state.unitDivisor);
    const Range range = toleranceRange(m_state.nominalValue, tolerance);
    m_state.maximumValue = range.maximum;
    m_state.minimumValue = range.minimum;

    const ResultWords words =
        resultWords(m_state.nominalValue, tolerance, unit, m_requests.decimalSeparator());
    const std::string unitText = m_model.translated(words.unit);
    m_model.setText(Label8, unitText);
    if (unit != Unit::None) // with no unit chosen only the average value's label changes
        m_model.setText(Label11, unitText);
    // Without a percentage the field keeps its earlier text.
    if (words.percent)
        m_model.setText(Text4, *words.percent);
    m_model.setText(Text3, words.average);
    m_model.setText(Text1, words.minimum);
    m_model.setText(Text2, words.maximum);

    showReadingNote(type);

    // Once computed, the pair stays disabled until a focus event finds all bands picked again.
    setPair(type, false);
    // Sent last, when the fields, the note and the enabled states already hold their final values.
    m_requests.resultsShown();
}

void Calculator::showReadingNote(const TypeWiring &type)
{
    // Read from the bands on show, which are picks: the computation above
    // only runs for those.
    std::vector<int> indexes;
    for (Control c : type.selectors)
        indexes.push_back(m_model.listIndex(c));
    const std::string text =
        readingNote(type.type, indexes, m_requests.decimalSeparator()).text(m_model.textFunction());
    // Written even when empty, so that a note from an earlier calculation does not remain.
    m_model.setText(Label16, text);
    // Shown, and heard, only while it says something.
    m_model.setVisible(Label16, !text.empty());
}

void Calculator::showCode(const std::vector<int> &indexes, Unit unit)
{
    const TypeWiring &type = wiringOnShow(m_model);
    // A code of the wrong length changes nothing: four indexes while the five metal lists are on
    // show return here, before the first list is touched.
    if (indexes.size() != type.selectors.size())
        return;
    for (std::size_t i = 0; i < indexes.size(); ++i)
        m_model.setListIndex(type.selectors[i], indexes[i]);
    const auto [ohms, kilo, mega] = type.options;
    // Unit::None falls to the ohms option too.
    const Control option = unit == Unit::MegaOhms ? mega : unit == Unit::KiloOhms ? kilo : ohms;
    m_model.setValue(option, true);
    m_model.raise(option, Event::Click,
                  EventArgs{.optionIndex = optionGroup(option)}); // as the user's choice
    // Comes last because the calculation reads the lists and the unit option set above.
    m_model.perform(type.button);
}

void Calculator::resetResults()
{
    // The text "0" is also a signal: spokentext.cpp compares the fields with it to say that there
    // is no result yet. Both places must change together.
    for (Control c : {Text1, Text2, Text3, Text4})
        m_model.setText(c, "0");
    m_model.setText(Label16, "");
    m_model.setVisible(Label16, false);
}

void Calculator::resetUnit(Control ohmsOption)
{
    m_model.setValue(ohmsOption, true);
    m_model.setText(Label8, m_model.translated(unitLabel(Unit::Ohms)));
    m_model.setText(Label11, m_model.translated(unitLabel(Unit::Ohms)));
}

void Calculator::resetSelectors(std::initializer_list<Control> selectors)
{
    for (Control c : selectors)
        m_model.setListIndex(c, 0);
}

void Calculator::paintStripesCyan()
{
    for (Control c : kStripes)
        m_model.setColour(c, kCyan);
}

void Calculator::onCarbonClear()
{
    resetResults();
    resetUnit(Option1_0);
    resetSelectors({Combo1, Combo2, Combo3, Combo4});
    setPair(kCarbon, false);
    m_requests.repaint();
}

void Calculator::onMetalClear()
{
    resetSelectors({Combo8, Combo9, Combo5, Combo6, Combo7});
    resetResults();
    resetUnit(Option1_1);
    setPair(kMetal, false);
    m_requests.repaint();
}

void Calculator::onMenuClear()
{
    resetResults();
    resetUnit(Option1_0);
    resetSelectors({Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7, Combo8, Combo9});
    setPair(kCarbon, false);
    m_requests.repaint();
}

void Calculator::onSwitchToMetal()
{
    // Set before the other steps, so that code asking for the type on show during them already
    // gets metal film.
    m_model.setTypeOnShow(ResistorType::MetalFilm);
    setVisible(m_model, {Option1_1, Option2_1, Option3_1}, true);
    resetSelectors({Combo5, Combo6, Combo7, Combo8, Combo9});
    setVisible(m_model, {Combo1, Combo2, Combo3, Combo4}, false);
    m_model.setVisible(Label14, true);
    m_model.setHeight(Frame1, 5535);
    m_model.setText(Label15, m_model.translated(Message(
                                 "Window", TINTORA_TR_NOOP("Window", "Metal Film Resistor"))));
    setVisible(m_model, {res5, clr5, Combo5, Combo6, Combo7, Combo8, Combo9, Label13}, true);
    setVisible(m_model, {clrcmd, Rescmd, mnuresi}, false);
    m_model.setVisible(mnures5, true);
    paintStripesCyan();
    m_model.setVisible(mnurec, true);
    m_model.setVisible(mnu5b, false);
    // Runs the metal clear, which resets the result fields both types share, so no carbon result
    // stays under the new heading.
    m_model.perform(clr5);
    // Painted again because resetting the lists may have recoloured the stripes through their
    // click handling.
    paintStripesCyan();
}

void Calculator::onSwitchToCarbon()
{
    m_model.setTypeOnShow(ResistorType::CarbonFilm);
    m_model.setHeight(Frame1, 5050);
    setVisible(m_model, {Combo1, Combo2, Combo3, Combo4}, true);
    m_model.setText(Label15, m_model.translated(Message(
                                 "Window", TINTORA_TR_NOOP("Window", "Carbon Film Resistor"))));
    setVisible(m_model, {mnuresi, Rescmd, clrcmd}, true);
    setVisible(m_model,
               {Label14, mnurec, Combo5, Combo6, Combo7, Combo8, Combo9, Option1_1, Option2_1,
                Option3_1, Label13, mnures5},
               false);
    m_model.setVisible(mnu5b, true);
    setVisible(m_model, {res5, clr5}, false);
    m_model.setEnabled(mnuresi, false);
    m_model.perform(clrcmd);
    paintStripesCyan();
}

void Calculator::onMenuCarbonResistance()
{
    // Tested before the beep, so a refused request ends without one.
    if (!bandsChosen(kCarbon)) {
        setPair(kCarbon, false);
        m_requests.resistanceRefused(resistanceRefusal(m_model));
        return;
    }
    m_requests.beep();
    m_model.perform(Rescmd);
    m_model.setEnabled(mnuresi, false);
}

void Calculator::onMenuMetalResistance()
{
    // Needs no test of its own, as onResistance checks the bands.
    m_model.perform(res5);
}

Lists listsOnShow(const WindowModel &model)
{
    return model.value(mnutol) ? Lists::AllTolerances : Lists::Basic;
}

void Calculator::onAllTolerances()
{
    // Toggled first, since listsOnShow reads this check mark to choose the entries.
    m_model.setValue(mnutol, !m_model.value(mnutol));
    const auto items = itemsOf(m_model, listTexts(BandKind::Tolerance, listsOnShow(m_model)));
    for (const TypeWiring *type : {&kCarbon, &kMetal}) {
        const Control list = type->selectors.back();
        // Remembered before the refill: an index that differs afterwards means the pick was lost.
        const int picked = m_model.listIndex(list);
        m_model.setItems(list, items);
        // The other type's list is refilled as well, but the results on show do not belong to it
        // and must stay.
        if (m_model.listIndex(list) == picked || type->type != m_model.typeOnShow())
            continue;
        // A colour the shorter list lacks was on show: its stripe goes
        // back to cyan, and the results it gave go, as Clear takes them.
        m_model.setListIndex(list, 0);
        resetResults();
        setPair(*type, false);
    }
}

void Calculator::onMouseDown(const EventArgs &args)
{
    m_model.setVisible(mnupop, false);
    if (args.button == static_cast<int>(MouseButton::Right))
        m_requests.showPopupMenu();
}

void Calculator::onExit()
{
    // Both types are cleared, whichever is on show. The main window is then only hidden;
    // onDisclaimerClick unloads it.
    m_model.perform(clrcmd);
    m_model.perform(clr5);
    m_requests.beep();
    m_requests.hideMainWindow();
    m_requests.showWindow(Window::Disclaimer);
}

void Calculator::onDisclaimerClick()
{
    // The main window goes before the disclaimer, because its Unload event is answered by showing
    // the disclaimer. Ending the program comes after all three.
    m_requests.unloadWindow(Window::Main);
    m_requests.unloadWindow(Window::Help);
    m_requests.unloadWindow(Window::Disclaimer);
    m_requests.endProgram();
}

} // namespace tintora
