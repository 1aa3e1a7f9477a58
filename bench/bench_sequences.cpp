// Whole user sequences through the real model and calculator: start-up,
// the band choices with their focus moves, a unit, and the calculation.

#include "calculator.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tintora;
using enum tintora::Control;

// Stands in for the window layer: the three queries return fixed answers and every other request
// does nothing, so the timings cover only model and calculator. With these sizes the start-up
// computes a window origin of (28800 - 10230) / 2 = 9285 and (16200 - 6480) / 2 = 4860.
class QuietRequests final : public WindowRequests {
public:
    void beep() override {}
    void repaint() override {}
    TwipSize screenSize() override { return {28800, 16200}; }
    TwipSize windowSize(Window) override { return {10230, 6480}; }
    void moveWindow(Window, int, int) override {}
    void showPopupMenu() override {}
    void hideMainWindow() override {}
    void showWindow(Window) override {}
    void unloadWindow(Window) override {}
    void endProgram() override {}
    std::string decimalSeparator() override { return "."; }
    void resultsShown() override {}
    void resistanceRefused(const std::string &) override {}
};

// The calculator keeps references to the two members declared above it, so it must be built after
// them and destroyed before them.
struct Session {
    WindowModel model;
    QuietRequests requests;
    Calculator calculator{model, requests};
    Control focus = Combo1;

    Session()
    {
        model.raise(Form1m, Event::Load);
        model.raise(Combo1, Event::GotFocus);
    }

    void moveFocus(Control to)
    {
        model.raise(focus, Event::LostFocus);
        focus = to;
        model.raise(to, Event::GotFocus);
    }

    // Raises no Click itself, unlike clickOption, which sets the value and then raises one.
    void choose(Control selector, int index)
    {
        if (focus != selector)
            moveFocus(selector);
        model.setListIndex(selector, index);
    }

    void clickOption(Control option)
    {
        moveFocus(option);
        model.setValue(option, true);
        model.raise(option, Event::Click);
    }
};

void carbonFilmSequence(benchmark::State &state)
{
    for (auto _ : state) {
        Session s;
        s.choose(Combo1, 2);
        s.choose(Combo2, 1);
        s.choose(Combo3, 3);
        s.choose(Combo4, 2);
        s.clickOption(Option2_0);
        // The button's GotFocus rechecks the bands and enables the button before it is pressed.
        s.moveFocus(Rescmd);
        s.model.raise(Rescmd, Event::Click);
        benchmark::DoNotOptimize(s.model.text(Text3).data());
    }
}
BENCHMARK(carbonFilmSequence);

void metalFilmSequence(benchmark::State &state)
{
    for (auto _ : state) {
        Session s;
        // The switch comes before the choices because it sets all metal film lists back to their
        // first entry.
        s.model.perform(mnu5b);
        s.choose(Combo8, 3);
        s.choose(Combo9, 8);
        s.choose(Combo5, 1);
        s.choose(Combo6, 12);
        s.choose(Combo7, 2);
        s.clickOption(Option1_1);
        s.model.perform(res5);
        benchmark::DoNotOptimize(s.model.text(Text3).data());
    }
}
BENCHMARK(metalFilmSequence);

} // namespace
