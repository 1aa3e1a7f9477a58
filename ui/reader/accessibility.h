#pragma once

// What assistive technology is told about the windows beyond Qt's own
// defaults: window and dialog roles, the disclaimer's one action, and a
// tree without decoration or controls that something else covers.

class QDBusConnection;
class QWidget;

namespace tintora::ui {

// Once, before the first window is created.
void installAccessibility();

// Leaves a widget out of (or puts it back into) the accessibility tree.
// For decoration, and for controls that lie under others.
void setLeftOutOfAccessibility(QWidget *widget, bool leftOut);

// The accessibility bus, as Qt's bridge reaches it, and whether a screen
// reader may be listening: the bridge is on that bus.
QDBusConnection readerBus();
bool readerListens();

// Tells assistive technology where the keyboard focus is, although it did
// not move: after a menu or another window closed, a reader that followed
// them may still take something else for the focus.
void tellFocus(QWidget *focused);

} // namespace tintora::ui
