#pragma once

class QWidget;

namespace tintora::ui {

// Keeps a top-level window out of task bars, pagers and window switchers.
// On X11 the window asks for it itself, with _NET_WM_STATE_SKIP_TASKBAR,
// _NET_WM_STATE_SKIP_PAGER and KWin's _KDE_NET_WM_STATE_SKIP_SWITCHER set
// before each time it is mapped: not every window manager infers it from
// the window's type. Elsewhere it does
// nothing.
void keepOutOfTaskLists(QWidget *window);

} // namespace tintora::ui
