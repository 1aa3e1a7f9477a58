#include "platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tintora::ui {

std::optional<QString> chosenPlatform(const SessionFacts &session)
{
    if (session.platformNamed || !session.x11Display)
        return std::nullopt;
    // Qt would try Wayland first where WAYLAND_DISPLAY is set, left over
    // from another session perhaps, and say on stderr that it failed.
    if (session.sessionType == QLatin1String("x11") || !session.waylandReachable)
        return QStringLiteral("xcb");
    if (session.sessionType != QLatin1String("wayland"))
        return std::nullopt;
    // GNOME's compositor leaves the title bar of a Wayland window to the
    // program and has no way for it to ask for a place or for leaving the
    // task lists; for an X11 window it does all of that itself. KWin keeps
    // an X11 window out of the task lists as asked, and Qt 6.4's Wayland
    // plugin can crash in KWin's window activation and hang on its way out.
    for (const char *desktop : {"gnome", "kde"})
        if (session.desktops.contains(QLatin1String(desktop), Qt::CaseInsensitive))
            return QStringLiteral("xcb");
    // Qt would try Wayland first, say on stderr that it is missing, and
    // take X11 after all: take it at once.
    if (!session.waylandAvailable)
        return QStringLiteral("xcb");
    return std::nullopt;
}

bool namesPlatform(const QStringList &arguments)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments.at(i) == QLatin1String("-platform") ||
            arguments.at(i) == QLatin1String("--platform"))
            return true;
    return false;
}

namespace {

bool waylandPluginInstalled()
{
    QStringList folders = QCoreApplication::libraryPaths();
    // Qt adds the program's own folder only once an application exists.
    if (!QCoreApplication::instance())
        folders.append(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    for (QString &folder : folders)
        folder += QLatin1String("/platforms");
    const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!own.isEmpty())
        folders.append(own);
    // Compared by hand: a name filter would bring in and compile a regular
    // expression at every start.
    for (const QString &folder : std::as_const(folders))
        for (const QString &file : QDir(folder).entryList(QDir::Files))
            if (file.startsWith(QLatin1String("libqwayland-")) &&
                file.endsWith(QLatin1String(".so")))
                return true;
    return false;
}

// Whether WAYLAND_DISPLAY is unset or names a socket that exists, as
// libwayland finds it: a path, or a name in XDG_RUNTIME_DIR.
bool waylandSocketThere()
{
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return true;
    const QString path = name.startsWith(QLatin1Char('/'))
                             ? name
                             : qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + name;
    return QFileInfo::exists(path);
}

} // namespace

SessionFacts currentSession(const QStringList &arguments)
{
    SessionFacts session;
    session.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    session.desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
    session.desktops.append(qEnvironmentVariable("XDG_SESSION_DESKTOP"));
    session.desktops.removeAll(QString());
    session.platformNamed =
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || namesPlatform(arguments);
    session.x11Display = !qEnvironmentVariableIsEmpty("DISPLAY");
    session.waylandAvailable = waylandPluginInstalled();
    session.waylandReachable = waylandSocketThere();
    return session;
}

} // namespace tintora::ui
