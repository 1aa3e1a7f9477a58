#include "tasklists.h"

#include "x11.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace tintora::ui {
namespace {

// Adds the states to the window's _NET_WM_STATE, keeping what is there:
// Qt writes its own states (above, modal...) into the same property when it
// maps the window, and keeps the ones it finds.
void askToSkip(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    // KWin reads its window switcher's own state beside the two standard
    // ones; other window managers ignore it.
    const std::array<xcb_atom_t, 3> skip{atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                         atom(connection, "_NET_WM_STATE_SKIP_PAGER"),
                                         atom(connection, "_KDE_NET_WM_STATE_SKIP_SWITCHER")};
    if (state == XCB_ATOM_NONE || std::count(skip.begin(), skip.end(), XCB_ATOM_NONE) > 0)
        return;
    std::vector<xcb_atom_t> states;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            states.assign(values, values + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    for (const xcb_atom_t wanted : skip)
        if (std::find(states.begin(), states.end(), wanted) == states.end())
            states.push_back(wanted);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

// A window's Show event comes before Qt maps it, which is when the window
// manager reads the states; one that withdrew the window has dropped them.
class SkipOnShow final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (xcb_connection_t *connection = x11Connection())
                askToSkip(connection,
                          static_cast<xcb_window_t>(static_cast<QWidget *>(watched)->winId()));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepOutOfTaskLists(QWidget *window)
{
    window->installEventFilter(new SkipOnShow(window));
}

} // namespace tintora::ui
