// The platform the program asks Qt for, from the session it starts in.

#include "platform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using tintora::ui::SessionFacts;

// Checks how the program settles on a Qt platform, in three stages: gathering session facts from
// the environment and arguments, spotting a platform the user named, and turning the facts into a
// choice. The first two tests are table-driven: Qt Test runs each slot once per row of its _data
// partner, and the facts are passed in by hand, so the real session has no influence. The last
// test changes the process environment itself, and its steps build on one another, so their order
// matters.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void choosesByTheSession_data();
    void choosesByTheSession();
    void findsAPlatformNamedOnTheCommandLine_data();
    void findsAPlatformNamedOnTheCommandLine();
    void readsTheSessionFromTheEnvironment();
};

void PlatformTest::choosesByTheSession_data()
{
    // These names and types must match the QFETCH calls in the test below, and each row streams
    // its values in this column order.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("desktops");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("x11");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("socket");    // WAYLAND_DISPLAY unset or its socket there
    QTest::addColumn<QString>("chosen"); // empty: Qt's own choice

    const QStringList gnome{"GNOME"};
    const QStringList kde{"KDE"};
    const QStringList sway{"sway"};
    // The desktop decides here: the same facts with sway instead of GNOME, further down, expect an
    // empty choice.
    QTest::newRow("GNOME on Wayland with Xwayland: X11")
        << "wayland" << gnome << false << true << true << true << "xcb";
    // The desktop is a list, and a match in second place counts as well.
    QTest::newRow("Ubuntu's GNOME on Wayland: X11")
        << "wayland" << QStringList{"ubuntu", "GNOME"} << false << true << true << true << "xcb";
    QTest::newRow("GNOME named only by the session desktop, in lower case")
        << "wayland" << QStringList{"gnome"} << false << true << false << true << "xcb";
    // A platform named by the user wins over the desktop rule, so the choice is left empty.
    QTest::newRow("GNOME on Wayland, the user names a platform")
        << "wayland" << gnome << true << true << true << true << "";
    // Without an X display, xcb could not start, so the desktop rule must give way.
    QTest::newRow("GNOME on Wayland without Xwayland: Wayland")
        << "wayland" << gnome << false << false << true << true << "";
    QTest::newRow("GNOME on X11: X11, whatever WAYLAND_DISPLAY says")
        << "x11" << gnome << false << true << true << false << "xcb";
    QTest::newRow("KDE Plasma on Wayland with Xwayland: X11")
        << "wayland" << kde << false << true << true << true << "xcb";
    QTest::newRow("KDE Plasma named only by the session desktop")
        << "wayland" << QStringList{"plasma", "KDE"} << false << true << true << true << "xcb";
    QTest::newRow("KDE Plasma on Wayland, the user names a platform")
        << "wayland" << kde << true << true << true << true << "";
    QTest::newRow("KDE Plasma on Wayland without Xwayland: Wayland")
        << "wayland" << kde << false << false << true << true << "";
    QTest::newRow("KDE Plasma on X11") << "x11" << kde << false << true << true << true << "xcb";
    QTest::newRow("X11, the user names a platform")
        << "x11" << kde << true << true << true << true << "";
    // With no session type to go by, the missing socket tips the choice to xcb, provided an X
    // display exists; the next row takes that away and expects an empty choice.
    QTest::newRow("no session type, a Wayland socket that is gone: X11")
        << "" << sway << false << true << true << false << "xcb";
    QTest::newRow("no session type, a Wayland socket that is gone, no X server")
        << "" << sway << false << false << true << false << "";
    QTest::newRow("another Wayland desktop: Wayland")
        << "wayland" << sway << false << true << true << true << "";
    QTest::newRow("another Wayland desktop, Qt's Wayland plugin missing: X11")
        << "wayland" << sway << false << true << false << true << "xcb";
    QTest::newRow("Wayland plugin missing, the user names a platform")
        << "wayland" << sway << true << true << false << true << "";
    QTest::newRow("Wayland plugin missing and no X server")
        << "wayland" << sway << false << false << false << true << "";
    QTest::newRow("no session type") << "" << gnome << false << true << true << true << "";
    // Desktop names must match whole, not as a substring.
    QTest::newRow("a desktop whose name only contains gnome")
        << "wayland" << QStringList{"NotGNOMEish"} << false << true << true << true << "";
}

void PlatformTest::choosesByTheSession()
{
    QFETCH(QString, type);
    QFETCH(QStringList, desktops);
    QFETCH(bool, named);
    QFETCH(bool, x11);
    QFETCH(bool, wayland);
    QFETCH(bool, socket);
    QFETCH(QString, chosen);
    // The values are assigned by position, and four neighbouring bools would swap without a
    // compile error, so keep this order in step with the struct.
    const SessionFacts session{type, desktops, named, x11, wayland, socket};
    // No choice is folded into an empty string, which lets one text column express both outcomes.
    QCOMPARE(tintora::ui::chosenPlatform(session).value_or(QString()), chosen);
}

void PlatformTest::findsAPlatformNamedOnTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("named");
    QTest::newRow("none") << QStringList{"tintora"} << false;
    QTest::newRow("-platform") << QStringList{"tintora", "-platform", "wayland"} << true;
    QTest::newRow("--platform") << QStringList{"tintora", "--platform", "xcb"} << true;
    QTest::newRow("after another option")
        << QStringList{"tintora", "-style", "Fusion", "-platform", "xcb"} << true;
    // The option counts once a value follows it; as the last argument it names nothing.
    QTest::newRow("without a name, as Qt ignores it")
        << QStringList{"tintora", "-platform"} << false;
    // The first argument is the program's name and must be skipped: a search starting there would
    // find "-platform" followed by a value and answer true.
    QTest::newRow("the program's own name") << QStringList{"-platform", "tintora"} << false;
    // The option has to match exactly, since a prefix test would accept this one too.
    QTest::newRow("a plugin path is not a platform")
        << QStringList{"tintora", "-platformpluginpath", "/tmp"} << false;
}

void PlatformTest::findsAPlatformNamedOnTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, named);
    QCOMPARE(tintora::ui::namesPlatform(arguments), named);
}

// Variables set here stay set for the rest of the process, so each later check inherits what the
// earlier ones left.
void PlatformTest::readsTheSessionFromTheEnvironment()
{
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    qputenv("XDG_SESSION_DESKTOP", "ubuntu");
    qputenv("DISPLAY", ":7");
    // Cleared first because a value inherited from whoever runs the tests would make platformNamed
    // true below.
    qunsetenv("QT_QPA_PLATFORM");
    SessionFacts session = tintora::ui::currentSession({"tintora"});
    QCOMPARE(session.sessionType, QStringLiteral("wayland"));
    // The current desktop is split at the colon and the session desktop is appended, duplicates
    // included: "ubuntu:GNOME" plus "ubuntu" gives three entries.
    QCOMPARE(session.desktops, (QStringList{"ubuntu", "GNOME", "ubuntu"}));
    QVERIFY(session.x11Display);
    QVERIFY(!session.platformNamed);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("DISPLAY");
    session = tintora::ui::currentSession({"tintora"});
    QVERIFY(session.platformNamed);
    QVERIFY(!session.x11Display);
    QVERIFY(tintora::ui::currentSession({"tintora", "-platform", "xcb"}).platformNamed);

    // The Wayland socket, by its name in the runtime folder or by its path.
    QTemporaryDir runtime;
    // A fresh, empty folder guarantees that no real socket is found by name; it is deleted when
    // the test returns.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qunsetenv("WAYLAND_DISPLAY");
    // An unset variable counts as reachable, as there is no named socket that could be gone.
    QVERIFY(tintora::ui::currentSession({"tintora"}).waylandReachable);
    qputenv("WAYLAND_DISPLAY", "wayland-gone");
    QVERIFY(!tintora::ui::currentSession({"tintora"}).waylandReachable);
    // An ordinary file is enough to flip the answer, so the check looks for existence and does not
    // try to connect.
    QFile socket(runtime.filePath(QStringLiteral("wayland-gone")));
    QVERIFY(socket.open(QIODevice::WriteOnly));
    socket.close();
    QVERIFY(tintora::ui::currentSession({"tintora"}).waylandReachable);
    // An absolute path is used as it stands, not looked up under the runtime folder.
    qputenv("WAYLAND_DISPLAY", "/nowhere/wayland-0");
    QVERIFY(!tintora::ui::currentSession({"tintora"}).waylandReachable);
}

// Runs without a GUI application, so no platform plugin is loaded and the tests work on a machine
// with no display, whatever QT_QPA_PLATFORM holds.
QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
