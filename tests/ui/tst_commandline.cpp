// The installed program's command line, run as a user runs it.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
    void answersBandsAndValues_data();
    void answersBandsAndValues();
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

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run run(const QStringList &arguments, const QProcessEnvironment &env)
{
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TINTORA_EXECUTABLE), arguments);
    if (!program.waitForFinished(20000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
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
        for (const char *option :
             {"--version", "--bands <colours>", "--value <value>", "--tolerance <percent>"})
            QVERIFY2(stdOut.contains(QLatin1String(option)), option);
        QVERIFY(stdOut.contains(QLatin1String("colour bands")));
    }
}

void CommandLineTest::answersBandsAndValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // all of standard output
    QTest::addColumn<QString>("err"); // all of standard error

    const QString pm = QStringLiteral("\u00B1");
    QTest::newRow("carbon film 4.7 KOhm, a standard value")
        << QStringList{"--bands", "yellow,violet,red,gold"} << "C.UTF-8" << 0
        << "Average value: 4.700 KOhm\n"
           "Tolerance: 5 %\n"
           "Range: 4.465 to 4.935 KOhm\n"
           "Standard value (E24).\n"
           "Cannot be read from the other end.\n"
        << "";
    QTest::newRow("220 Ohms that reads 2.1 KOhm from the other end, any case and spaces")
        << QStringList{"--bands", "Red, RED ,brown,red"} << "C.UTF-8" << 0
        << "Average value: 220.000 Ohms\n"
           "Tolerance: 2 %\n"
           "Range: 215.600 to 224.400 Ohms\n"
           "Standard value (E24).\n"
           "Read from the other end: 2100 Ohms " +
               pm + " 2 %, not a standard value.\n"
        << "";
    QTest::newRow("2.1 KOhm in a comma locale, a standard value the other way")
        << QStringList{"--bands", "red,brown,red,red"} << "de_DE.UTF-8" << 0
        << "Average value: 2,100 KOhm\n"
           "Tolerance: 2 %\n"
           "Range: 2,058 to 2,142 KOhm\n"
           "Not an E48 or E24 value: nearest 2,05 and 2,15 KOhm.\n"
           "Read from the other end: 0,22 KOhm " +
               pm + " 2 %, also a standard value (E24): check which end is the first band.\n"
        << "";
    QTest::newRow("metal film, no color, mega-ohms above")
        << QStringList{"--bands", "white,white,white,white,no color"} << "C.UTF-8" << 0
        << "Average value: 999000.000 MOhm\n"
           "Tolerance: 20 %\n"
           "Range: 799200.000 to 1198800.000 MOhm\n"
           "Not an E6 value: nearest 680000 and 1000000 MOhm.\n"
           "Cannot be read from the other end.\n"
        << "";
    QTest::newRow("0.47 Ohms on a silver multiplier")
        << QStringList{"--bands", "yellow,violet,silver,silver"} << "C.UTF-8" << 0
        << "Average value: .470 Ohms\n"
           "Tolerance: 10 %\n"
           "Range: .423 to .517 Ohms\n"
           "Standard value (E12).\n"
           "Cannot be read from the other end.\n"
        << "";
    QTest::newRow("a colour not in the band's list")
        << QStringList{"--bands", "gold,violet,red,gold"} << "C.UTF-8" << 2 << ""
        << "tintora: --bands: the first band is a digit and cannot be 'gold'\n";
    QTest::newRow("a colour of no list")
        << QStringList{"--bands", "yellow,violet,purple,gold"} << "C.UTF-8" << 2 << ""
        << "tintora: --bands: the third band is the multiplier and cannot be 'purple'\n";
    QTest::newRow("three bands")
        << QStringList{"--bands", "yellow,violet,red"} << "C.UTF-8" << 2 << ""
        << "tintora: --bands takes four or five colours separated by commas, first band "
           "first, not 3\n";

    QTest::newRow("4k7, five per cent by default")
        << QStringList{"--value", "4k7"} << "C.UTF-8" << 0
        << "Carbon film: Yellow, Violet, Red, Gold\n"
           "Metal film: Yellow, Violet, Black, Brown, Gold\n"
        << "";
    QTest::newRow("4.75 KOhm at two per cent needs the metal film")
        << QStringList{"--value", "4.75k", "--tolerance", "2"} << "C.UTF-8" << 0
        << "Carbon film: 4.75 KOhm needs three digits: switch to the metal film resistor\n"
           "Metal film: Yellow, Violet, Green, Brown, Red\n"
        << "";
    QTest::newRow("R47 at twenty per cent, with the unit")
        << QStringList{"--tolerance", "20", "--value", "R47 \u03A9"} << "C.UTF-8" << 0
        << "Carbon film: Yellow, Violet, Silver, No Color\n"
           "Metal film: 0.47 Ohms is below the smallest metal film value, 1 Ohms: switch to "
           "the carbon film resistor\n"
        << "";
    QTest::newRow("neither type shows four digits")
        << QStringList{"--value", "4,753k", "--tolerance", "10"} << "de_DE.UTF-8" << 0
        << "Carbon film: 4,753 KOhm needs four digits: the carbon film resistor shows two\n"
           "Metal film: 4,753 KOhm needs four digits: the metal film resistor shows three\n"
        << "";
    QTest::newRow("the other separator")
        << QStringList{"--value", "4.7k"} << "de_DE.UTF-8" << 2 << ""
        << "tintora: --value '4.7k': Use \u201C,\u201D as the decimal separator, as in 4,7k\n";
    QTest::newRow("not a number")
        << QStringList{"--value", "4x7"} << "C.UTF-8" << 2 << ""
        << "tintora: --value '4x7': Not a number: write it as 4k7, 4.7k or 470R\n";
    QTest::newRow("negative") << QStringList{"--value", "-1k"} << "C.UTF-8" << 2 << ""
                              << "tintora: --value '-1k': A resistance is never negative\n";
    QTest::newRow("a tolerance of no band")
        << QStringList{"--value", "1k", "--tolerance", "1"} << "C.UTF-8" << 2 << ""
        << "tintora: --tolerance takes 2, 5, 10 or 20, not '1'\n";
    QTest::newRow("a tolerance alone") << QStringList{"--tolerance", "5"} << "C.UTF-8" << 2 << ""
                                       << "tintora: --tolerance goes with --value\n";
    QTest::newRow("both questions at once")
        << QStringList{"--value", "1k", "--bands", "brown,black,red,gold"} << "C.UTF-8" << 2 << ""
        << "tintora: --bands and --value go one at a time\n";
}

void CommandLineTest::answersBandsAndValues()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir runtime;
    QProcessEnvironment env = environment(false); // no window is needed
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("LC_ALL"), locale);
    const Run answer = run(arguments, env);
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.out, out);
    QCOMPARE(answer.err, err);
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
