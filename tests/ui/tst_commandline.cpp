// The installed program's command line, run as a user runs it.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
    void noOptionOpensTheWindowAndKeepsRunning();
};

namespace {

QProcessEnvironment environment(bool display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

} // namespace

void CommandLineTest::answersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err"); // the start of standard error

    const QString usage = QStringLiteral("Usage: ");
    QTest::newRow("--help, no display") << QStringList{"--help"} << false << 0 << usage << "";
    QTest::newRow("-h") << QStringList{"-h"} << true << 0 << usage << "";
    QTest::newRow("--version, no display")
        << QStringList{"--version"} << false << 0 << "tintora 1.2\n"
        << "";
    QTest::newRow("-v") << QStringList{"-v"} << true << 0 << "tintora 1.2\n"
                        << "";
    QTest::newRow("Qt's own option before --version")
        << QStringList{"-platform", "offscreen", "--version"} << false << 0 << "tintora 1.2\n"
        << "";
    QTest::newRow("an unknown option") << QStringList{"--frobnicate"} << true << 2 << ""
                                       << "tintora: Unknown option 'frobnicate'.\n\nUsage: ";
    QTest::newRow("an unexpected argument")
        << QStringList{"resistor.txt"} << true << 2 << ""
        << "tintora: unexpected argument 'resistor.txt'\n\nUsage: ";
    QTest::newRow("no display and no option")
        << QStringList{} << false << 1 << ""
        << "Tintora needs a graphical desktop, and no display was found.\n";
}

void CommandLineTest::answersWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir runtime;
    QProcessEnvironment env = environment(display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TINTORA_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
    QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.startsWith(err), qPrintable(stdErr));
    if (out == QLatin1String("Usage: ")) {
        QVERIFY(stdOut.contains(QLatin1String("--version")));
        QVERIFY(stdOut.contains(QLatin1String("colour bands")));
    }
}

void CommandLineTest::noOptionOpensTheWindowAndKeepsRunning()
{
    QTemporaryDir runtime;
    QProcessEnvironment env = environment(true);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TINTORA_EXECUTABLE), {});
    QVERIFY(program.waitForStarted());
    // Still there after a while: its window is open and waits for the user.
    QVERIFY(!program.waitForFinished(1500));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    program.kill();
    program.waitForFinished();
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
