#pragma once

// Which of Qt's platform plugins the program asks for, from the session it
// was started in. On GNOME's Wayland session it runs through Xwayland:
// mutter then draws its own title bar, honours the fixed size and the
// program's placement, keeps the disclaimer out of the task lists, and
// hands Large Text over as the X font DPI. On KDE Plasma's Wayland session
// too: KWin then places the windows as the program asks, keeps the
// disclaimer out of the task list and the switcher, and Qt's X11 plugin
// neither crashes in activation nor hangs at the end as its Wayland plugin
// can there. Elsewhere Qt's own choice stands, and whatever the user names
// always wins.

#include <QString>
#include <QStringList>

#include <optional>

namespace tintora::ui {

struct SessionFacts {
    QString sessionType;           // XDG_SESSION_TYPE
    QStringList desktops;          // XDG_CURRENT_DESKTOP's and XDG_SESSION_DESKTOP's names
    bool platformNamed = false;    // by QT_QPA_PLATFORM or -platform
    bool x11Display = false;       // DISPLAY names an X server (Xwayland, in a Wayland session)
    bool waylandAvailable = false; // Qt's Wayland plugin is installed
    bool waylandReachable = true;  // no WAYLAND_DISPLAY, or one whose socket is there
};

// The platform plugin to ask Qt for, or nothing where Qt's own choice is
// the right one.
std::optional<QString> chosenPlatform(const SessionFacts &session);

// Whether the arguments (program name first) name a platform the way
// QGuiApplication reads it: -platform NAME or --platform NAME.
bool namesPlatform(const QStringList &arguments);

// The facts of the running session. Needs a QCoreApplication, for the
// plugin paths.
SessionFacts currentSession(const QStringList &arguments);

} // namespace tintora::ui
