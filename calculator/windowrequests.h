#pragma once

#include <string>

namespace tintora {

enum class Window { Main, Help, Disclaimer };

struct TwipSize {
    double width = 0;
    double height = 0;
};

// What the calculator asks of the window layer beyond property changes.
// Each request is carried out before the call returns.
class WindowRequests {
public:
    virtual ~WindowRequests() = default;

    virtual void beep() = 0;
    virtual void repaint() = 0;

    virtual TwipSize screenSize() = 0;
    // The outer size, frame included.
    virtual TwipSize windowSize(Window window) = 0;
    virtual void moveWindow(Window window, int left, int top) = 0;

    // Shows the pop-up menu at the mouse position; returns when it closes.
    virtual void showPopupMenu() = 0;

    virtual void hideMainWindow() = 0;
    // Loads the window if need be (its Load centres it) and shows it.
    virtual void showWindow(Window window) = 0;
    // Nothing for a window that was never loaded.
    virtual void unloadWindow(Window window) = 0;
    virtual void endProgram() = 0;

    virtual std::string decimalSeparator() = 0;

    // A Resistance command has just shown new results.
    virtual void resultsShown() = 0;
    // A Resistance command could not compute; the reason is one sentence
    // for the user.
    virtual void resistanceRefused(const std::string &reason) = 0;
};

// Where a window goes to sit in the middle of the screen: the difference is
// rounded to whole twips (half to even), then halved toward zero. Total: a
// NaN difference gives 0, and a result beyond int is clamped to its range.
int centredOrigin(double screenExtent, double windowExtent);

} // namespace tintora
