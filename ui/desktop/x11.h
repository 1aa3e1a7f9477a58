#pragma once

// What the program asks of the X server itself, where Qt's X11 platform
// leaves it out. Each of these does nothing on another platform.

#include <xcb/xcb.h>

class QWidget;

namespace tintora::ui {

// The X connection of Qt's X11 platform, nullptr on any other.
xcb_connection_t *x11Connection();

xcb_atom_t atom(xcb_connection_t *connection, const char *name);

// When the X server has given the window the keyboard but Qt has not taken
// it in, tells Qt so and returns true. Qt relays the keyboard focus of a
// window that a modal dialog blocks to the dialog; a window manager that
// hands the focus back to the main window while the dialog is closing
// (KWin) then leaves Qt with the gone dialog as its focus window, and as
// the X focus does not move again no key reaches the main window.
bool x11FocusTold(QWidget *window);

// While it lives, the keyboard stays with the modal dialog: when the
// window manager gives it to the window the dialog blocks (KWin does on a
// click there, although it marks the dialog modal), the window manager is
// asked to activate the dialog again, as a user's pager would ask. Qt's
// own request for it, as the program's, KWin turns down.
class KeyboardKeptOnDialog final {
public:
    KeyboardKeptOnDialog(QWidget *dialog, QWidget *blocked);
    ~KeyboardKeptOnDialog();
    KeyboardKeptOnDialog(const KeyboardKeptOnDialog &) = delete;
    KeyboardKeptOnDialog &operator=(const KeyboardKeptOnDialog &) = delete;

private:
    class Filter;
    Filter *m_filter = nullptr;
};

} // namespace tintora::ui
