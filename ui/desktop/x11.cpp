/*
 * Reads and corrects where the keyboard focus goes, over the X connection Qt already holds.
 * x11Connection answers null on other platforms, which leaves the focus code nothing to do.
 * x11FocusTold compares the server's focus with Qt's and sends a focus event when only the server
 * has the window. KeyboardKeptOnDialog hooks a filter into the application's native events for its
 * lifetime and answers focus arriving at the blocked window with an activation request.
 */
#include "x11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>

namespace tintora::ui {

xcb_connection_t *x11Connection()
{
    // Other platforms may answer for X11 too (offscreen does, with no
    // connection).
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The server creates the atom if the name is new to it (only_if_exists is 0), so XCB_ATOM_NONE
// comes back only when the request fails. Each call waits for the server's reply.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

bool x11FocusTold(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    const QWindow *handle = window->windowHandle();
    // winId would create a native window where there is none, so the handle is checked first.
    if (!connection || !handle || !window->isVisible() || QGuiApplication::focusWindow() == handle)
        return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool focused = reply && reply->focus == id;
    std::free(reply);
    if (!focused)
        return false;
    // The event the X server sends when the focus comes to a window; Qt
    // reads it like a real one and makes the window its focus window.
    xcb_focus_in_event_t event{};
    event.response_type = XCB_FOCUS_IN;
    event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    event.event = id;
    event.mode = XCB_NOTIFY_MODE_NORMAL;
    // With propagation off and this mask, the event reaches only clients listening for focus
    // changes on that window.
    xcb_send_event(connection, 0, id, XCB_EVENT_MASK_FOCUS_CHANGE,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
    return true;
}

namespace {

// _NET_ACTIVE_WINDOW as a pager sends it (source 2), which a window manager
// carries out whatever its focus stealing prevention says.
void askToActivate(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // A window manager selects substructure redirection on the root window, so this mask delivers
    // the request to it.
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

} // namespace

class KeyboardKeptOnDialog::Filter final : public QAbstractNativeEventFilter {
public:
    Filter(QWidget *dialog, xcb_window_t blocked) : m_dialog(dialog), m_blocked(blocked) {}

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit marks an event made with SendEvent; with it masked off, such focus events
        // count too.
        if ((event->response_type & 0x7f) != XCB_FOCUS_IN)
            return false;
        const auto *focus = reinterpret_cast<const xcb_focus_in_event_t *>(event);
        // Keyboard grabs starting or ending send focus events in other modes, and those must not
        // activate the dialog.
        if (focus->event == m_blocked && focus->mode == XCB_NOTIFY_MODE_NORMAL &&
            m_dialog->isVisible())
            if (xcb_connection_t *connection = x11Connection())
                askToActivate(connection, static_cast<xcb_window_t>(m_dialog->winId()));
        // False lets Qt go on to handle the event itself.
        return false;
    }

private:
    QWidget *m_dialog;
    xcb_window_t m_blocked;
};

KeyboardKeptOnDialog::KeyboardKeptOnDialog(QWidget *dialog, QWidget *blocked)
{
    // When this returns early, m_filter stays null and the destructor has nothing to undo. The
    // filter keeps a plain pointer to the dialog, which must outlive this object.
    if (!x11Connection() || !blocked->windowHandle())
        return;
    m_filter = new Filter(dialog, static_cast<xcb_window_t>(blocked->winId()));
    QCoreApplication::instance()->installNativeEventFilter(m_filter);
}

KeyboardKeptOnDialog::~KeyboardKeptOnDialog()
{
    if (!m_filter)
        return;
    QCoreApplication::instance()->removeNativeEventFilter(m_filter);
    delete m_filter;
}

} // namespace tintora::ui
