#pragma once

#include "calculator.h"
#include "windowmodel.h"
#include "windowrequests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintora::fakes {

// Records every request in the order it arrives.
class FakeRequests final : public WindowRequests {
public:
    std::vector<std::string> log;
    // What the window was asked to tell the user, apart from the log.
    std::vector<std::string> said;
    TwipSize screen{1920 * 15, 1080 * 15};
    TwipSize mainWindow{10110 + 2 * 60, 6015 + 2 * 60 + 23 * 15};
    std::string separator = ".";

    int count(const std::string &entry) const
    {
        int n = 0;
        for (const auto &e : log)
            n += e == entry ? 1 : 0;
        return n;
    }

    void beep() override { log.emplace_back("beep"); }
    void repaint() override { log.emplace_back("repaint"); }
    TwipSize screenSize() override { return screen; }
    TwipSize windowSize(Window) override { return mainWindow; }
    void moveWindow(Window w, int left, int top) override
    {
        log.push_back("move " + name(w) + " " + std::to_string(left) + " " + std::to_string(top));
    }
    void showPopupMenu() override { log.emplace_back("popup"); }
    void hideMainWindow() override { log.emplace_back("hide main"); }
    void showWindow(Window w) override { log.push_back("show " + name(w)); }
    void unloadWindow(Window w) override { log.push_back("unload " + name(w)); }
    void endProgram() override { log.emplace_back("end"); }
    std::string decimalSeparator() override { return separator; }
    void resultsShown() override { said.emplace_back("results shown"); }
    void resistanceRefused(const std::string &reason) override { said.push_back(reason); }

    static std::string name(Window w)
    {
        switch (w) {
        case Window::Main:
            return "main";
        case Window::Help:
            return "help";
        case Window::Disclaimer:
            return "disclaimer";
        }
        return {};
    }
};

// A started main window: Load has run and Combo1 holds the focus, as when
// the window is first shown.
class StartedWindow : public ::testing::Test {
public:
    // With the texts the model shows written by this function.
    explicit StartedWindow(TextFunction text = englishText) : model(text)
    {
        model.raise(Control::Form1m, Event::Load);
        focus = Control::Combo1;
        model.raise(focus, Event::GotFocus);
    }

    // The keyboard focus moves on: LostFocus of the old control first.
    void moveFocus(Control to)
    {
        model.raise(focus, Event::LostFocus);
        focus = to;
        model.raise(to, Event::GotFocus);
    }

    // A user's pick in a list: focus to the list, then the choice.
    void choose(Control selector, int index)
    {
        if (focus != selector)
            moveFocus(selector);
        model.setListIndex(selector, index);
    }

    // A press of a button with the mouse: a disabled or hidden button takes
    // none; otherwise the focus first, then Click only if the button is
    // still enabled.
    void press(Control button)
    {
        if (!model.isEnabled(button) || !model.isVisible(button))
            return;
        moveFocus(button);
        if (model.isEnabled(button) && model.isVisible(button))
            model.raise(button, Event::Click);
    }

    void clickOption(Control option)
    {
        moveFocus(option);
        model.setValue(option, true);
        model.raise(option, Event::Click, EventArgs{.optionIndex = optionGroup(option)});
    }

    bool pairEnabled(Control button, Control menuEntry) const
    {
        EXPECT_EQ(model.isEnabled(button), model.isEnabled(menuEntry));
        return model.isEnabled(button);
    }

    std::vector<std::string> results() const
    {
        return {model.text(Control::Text3), model.text(Control::Text1), model.text(Control::Text2),
                model.text(Control::Text4)};
    }

    WindowModel model;
    FakeRequests requests;
    Calculator calculator{model, requests};
    Control focus = Control::Form1m;
};

} // namespace tintora::fakes
