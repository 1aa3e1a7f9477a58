// The installed program's command line, run as a user runs it, and the
// shortcut it takes when there is nothing to answer.

#include "commandline.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <vector>

// Starts the built program in child processes with chosen arguments and a controlled environment,
// then compares its exit code, standard output and standard error with tables of expected answers.
// One table is read with and without a display and matched by the start of each stream; the bands
// and values table is read without a display and matched in full. A further case checks that a
// start without arguments stays running. The last pair starts no child: it calls the command line
// functions directly, to check which argument lists may skip the full reading and that the full
// reading agrees.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the one ending in _data fills a table, and its partner then
    // runs once per row. Renaming one means renaming the other, or the test runs without its rows.
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
    void answersBandsAndValues_data();
    void answersBandsAndValues();
    void noOptionOpensTheWindowAndKeepsRunning();
    void onlyQtOptionsNeedNoAnswer_data();
    void onlyQtOptionsNeedNoAnswer();
};

namespace {

// Builds the environment for a child process. With display false nothing names a screen; with true
// Qt's offscreen platform stands in for one, which draws in memory and needs no display server, so
// the result is the same on a desktop and on a build machine.
QProcessEnvironment environment(bool display)
{
    // The caller's environment is the base, so that search paths and the like still reach the
    // child. The three variables that pick a screen are taken out in both cases, or the session
    // the tests run in would decide the outcome.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

struct Run {
    // Stays -1 when run() gets no normal exit. No row expects -1, so a crash or a timeout shows up
    // as a wrong status instead of passing for an empty answer.
    int status = -1;
    QString out;
    QString err;
};

// Runs the program to its end and collects its exit code and both streams. A program that cannot
// start, takes longer than 20 seconds or ends by a crash gives a default Run; in the timeout case
// the QProcess destructor kills the child.
Run run(const QStringList &arguments, const QProcessEnvironment &env)
{
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TINTORA_EXECUTABLE), arguments);
    if (!program.waitForFinished(20000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    // Decoded as UTF-8 whatever locale the test itself runs in: the rows give the child UTF-8
    // locales, and expected texts hold characters such as the plus-minus sign.
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

} // namespace

void CommandLineTest::answersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    // The rows expect 0 for a question answered, 1 where the window cannot be opened (no display,
    // or no such platform plugin) and 2 for a command line that is refused.
    QTest::addColumn<int>("status");
    // An empty text in this column or the next is a demand of its own: the stream must then be
    // empty, not merely start with nothing.
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err"); // the start of standard error

    const QString usage = QStringLiteral("Usage: ");
    // Help and version are asked for without a display as well as with one, so they have to be
    // answered before anything that needs a screen is set up.
    QTest::newRow("--help, no display") << QStringList{"--help"} << false << 0 << usage << "";
    QTest::newRow("-h") << QStringList{"-h"} << true << 0 << usage << "";
    QTest::newRow("--version, no display")
        << QStringList{"--version"} << false << 0 << "tintora " TINTORA_VERSION "\n"
        << "";
    QTest::newRow("-v") << QStringList{"-v"} << true << 0 << "tintora " TINTORA_VERSION "\n"
                        << "";
    // A Qt option with its value may come first: "offscreen" must be taken as the value of
    // -platform, not refused as an unexpected argument, and --version still be answered.
    QTest::newRow("Qt's own option before --version")
        << QStringList{"-platform", "offscreen", "--version"} << false << 0
        << "tintora " TINTORA_VERSION "\n"
        << "";
    QTest::newRow("an unknown option")
        << QStringList{"--frobnicate"} << true << 2 << ""
        << "tintora: '--frobnicate' is no option; see tintora --help\n";
    QTest::newRow("an unexpected argument")
        << QStringList{"resistor.txt"} << true << 2 << ""
        << "tintora: unexpected argument 'resistor.txt'; see tintora --help\n";
    QTest::newRow("--help-all") << QStringList{"--help-all"} << false << 0 << usage << "";
    // Qt's own words, which name the plugin and those there are.
    QTest::newRow("a platform there is no plugin for")
        << QStringList{"-platform", "bogus"} << false << 1 << ""
        << "Could not find the Qt platform plugin \"bogus\"";
    // With no arguments the program heads for its window, so here the missing display is an error,
    // with status 1 and a plain sentence instead of Qt's message about plugins.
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
    // Gives each run a runtime directory of its own, apart from the desktop session's and from
    // other runs. It is declared before the process, so it is destroyed after it: a child still
    // running on an early return is killed before its directory goes.
    QTemporaryDir runtime;
    QProcessEnvironment env = environment(display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TINTORA_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(20000));
    // Checked before the exit code, which means nothing after a crash. It also requires the
    // failing rows to end in an orderly way, with status 1, and not by an abort.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    // Every string starts with the empty string, so startsWith alone would let any output through
    // where none is expected. The stream itself is passed along to be printed on failure.
    QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
    QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.startsWith(err), qPrintable(stdErr));
    // Holds for the rows that ask for help, whose expected text is exactly this prefix. They share
    // these further checks, because the table gives only the start of the long help text.
    if (out == QLatin1String("Usage: ")) {
        for (const char *option : {"--version", "--bands <colours>", "--value <value>",
                                   "--tolerance <percent>", "--look-alikes <colour>"})
            QVERIFY2(stdOut.contains(QLatin1String(option)), option);
        QVERIFY(stdOut.contains(QLatin1String("colour bands")));
        // Qt's options are listed by --help-all only.
        QCOMPARE(stdOut.contains(QLatin1String("-platform <")),
                 arguments.contains(QLatin1String("--help-all")));
    }
}

// Fills the table of full answers: readings of bands, refusals, bands for a value, and
// look-alikes. Both streams are compared to the last character, so any change of wording, rounding
// or line breaks in the program has to be made here too.
void CommandLineTest::answersBandsAndValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // all of standard output
    QTest::addColumn<QString>("err"); // all of standard error

    // Written as an escape and joined in with +, which makes those rows' expected output a
    // QString. The numbers around it follow the row's locale; the sign does not.
    const QString pm = QStringLiteral("\u00B1");
    QTest::newRow("carbon film 4.7 KOhm, a standard value")
        << QStringList{"--bands", "yellow,violet,red,gold"} << "C.UTF-8" << 0
        << "Average value: 4.700 KOhm\nTolerance: 5 %\nRange: 4.465 to 4.935 KOhm\nStandard value "
           "(E24).\nCannot be read from the other end.\nMisread colour? Also standard are 470 Ohms "
           "with third band Brown, 47 KOhm with third band Orange and 4.7 MOhm with third band "
           "Green.\n"
        << "";
    // Red, red, brown is 22 x 10 = 220 Ohms, and 2 % of it is 4.4, hence 215.6 to 224.4. From the
    // other end the bands are red, brown, red, red: 21 x 100 = 2.1 KOhm. The colours are one
    // argument, with stray spaces and mixed case that must not matter.
    QTest::newRow("220 Ohms that reads 2.1 KOhm from the other end, any case and spaces")
        << QStringList{"--bands", "Red, RED ,brown,red"} << "C.UTF-8" << 0
        << "Average value: 220.000 Ohms\nTolerance: 2 %\nRange: 215.600 to 224.400 Ohms\nStandard "
           "value (E24).\nFrom the other end: 2.1 KOhm " +
               pm +
               " 2 %, not a standard value: the reading above is likelier.\nMisread colour? Also "
               "standard are 120 Ohms with first band Brown, 2.2 KOhm with third band Red and 22 "
               "KOhm with third band Orange.\n"
        << "";
    // The previous row's resistor read backwards: 21 x 100 = 2100 Ohms, give or take 42. At 2 %
    // the value is looked for in E48 and also in E24; 2.1 is in neither, while 220 from the other
    // end is in E24, so the advice is turned round.
    QTest::newRow("2.1 KOhm in a comma locale, an E24 value the other way")
        << QStringList{"--bands", "red,brown,red,red"} << "de_DE.UTF-8" << 0
        << "Average value: 2,100 KOhm\nTolerance: 2 %\nRange: 2,058 to 2,142 KOhm\nNot an E48 or "
           "E24 value: nearest 2,05 and 2,15 KOhm.\nFrom the other end: 220 Ohms " +
               pm +
               " 2 %, E24 but not E48: likelier than the reading above.\nMisread colour? Also "
               "standard are 2,2 KOhm with second band Red, 1,1 KOhm with first band Brown and 5,1 "
               "KOhm with first band Green.\n"
        << "";
    // 100 x 10 = 1000 Ohms forwards and 110 x 1 = 110 Ohms backwards, both at 1 % and both
    // standard in E96. Neither reading is called likelier, and the user is told to look at the
    // band spacing or measure. The lower limit shows that the range line writes .990 without a
    // leading zero.
    QTest::newRow("1 KOhm at 1 %, the metal film resistor most sold")
        << QStringList{"--bands", "brown,black,black,brown,brown"} << "C.UTF-8" << 0
        << "Average value: 1.000 KOhm\nTolerance: 1 %\nRange: .990 to 1.010 KOhm\nStandard value "
           "(E96).\nFrom the other end: 110 Ohms " +
               pm +
               " 1 %, also standard (E96): see which band sits apart, or measure.\nMisread colour? "
               "Also standard are 2 KOhm with first band Red, 3 KOhm with first band Orange and 10 "
               "KOhm with fourth band Red.\n"
        << "";
    // Reversing the bands changes the tolerance too: 100 x 100 at 2 % becomes 220 x 1 at 1 %. Each
    // reading is therefore judged by the series of its own tolerance, E48 for one and E96 for the
    // other. The next row reads the same resistor from the other end and must favour the same
    // value.
    QTest::newRow("10 KOhm at 2 %, which reads 220 Ohms at 1 % the other way")
        << QStringList{"--bands", "brown,black,black,red,red"} << "C.UTF-8" << 0
        << "Average value: 10.000 KOhm\nTolerance: 2 %\nRange: 9.800 to 10.200 KOhm\nStandard "
           "value (E48).\nFrom the other end: 220 Ohms " +
               pm +
               " 1 %, E24 but not E96: the reading above is likelier.\nMisread colour? Also "
               "standard are 20 KOhm with first band Red, 30 KOhm with first band Orange and 1 "
               "KOhm with fourth band Brown.\n"
        << "";
    QTest::newRow("220 Ohms at 1 %, which reads 10 KOhm at 2 % the other way")
        << QStringList{"--bands", "red,red,black,black,brown"} << "C.UTF-8" << 0
        << "Average value: 220.000 Ohms\nTolerance: 1 %\nRange: 217.800 to 222.200 Ohms\nStandard "
           "value (E24).\nFrom the other end: 10 KOhm " +
               pm +
               " 2 %, a standard value (E48): likelier than the reading above.\nMisread colour? "
               "Also standard are 210 Ohms with second band Brown, 120 Ohms with first band Brown "
               "and 220 Ohms " +
               pm + " 2 % with fifth band Red.\n"
        << "";
    QTest::newRow("three bands, 4.7 KOhm at 20 %")
        << QStringList{"--bands", "yellow,violet,red"} << "C.UTF-8" << 0
        << "Average value: 4.700 KOhm\nTolerance: 20 %\nRange: 3.760 to 5.640 KOhm\nStandard value "
           "(E6).\nFrom the other end: 270 KOhm " +
               pm +
               " 20 %, not a standard value: the reading above is likelier.\nMisread colour? Also "
               "standard are 470 Ohms with third band Brown, 47 KOhm with third band Orange and "
               "4.7 MOhm with third band Green.\n"
        << "";
    // 820 x 10 = 8200 Ohms, and 0.1 % of that is 8.2: the limits 8191.8 and 8208.2 are shown to
    // three decimals of a KOhm as 8.192 and 8.208. Backwards the first band, grey, becomes the
    // temperature coefficient, 1 ppm/K.
    QTest::newRow("six bands, grey spelt gray, the temperature coefficient")
        << QStringList{"--bands", "gray,red,black,brown,violet,brown"} << "C.UTF-8" << 0
        << "Average value: 8.200 KOhm\nTolerance: 0.1 %\nRange: 8.192 to 8.208 KOhm\nTemperature "
           "coefficient: 100 ppm/K\nStandard value (E24).\nFrom the other end: 171 Ohms " +
               pm +
               " 2 %, 1 ppm/K, not a standard value: the reading above is likelier.\nMisread "
               "colour? Also standard are 9.2 KOhm with first band White, 82 KOhm with fourth band "
               "Red and 820 KOhm with fourth band Orange.\n"
        << "";
    // Pink multiplies by 0.001, so 470 becomes 0.47 Ohms. The average and range lines write ,470
    // while the look-alike values write 0,47: two number formats in one answer, both with the
    // locale's comma. Pink is no digit, which rules out the reading from the other end.
    QTest::newRow("a Pink multiplier, 0.5 % in a comma locale")
        << QStringList{"--bands", "yellow,violet,black,pink,green"} << "de_DE.UTF-8" << 0
        << "Average value: ,470 Ohms\nTolerance: 0,5 %\nRange: ,468 to ,472 Ohms\nStandard value "
           "(E192).\nCannot be read from the other end.\nMisread colour? Also standard are 0,37 "
           "Ohms with first band Orange, 0,47 Ohms " +
               pm + " 5 % with fifth band Gold and 0,47 Ohms " + pm + " 2 % with fifth band Red.\n"
        << "";
    // 999 x 10^9 Ohms is shown as 999000 MOhm, there being no larger unit in the answer. "no
    // colour" contains a space and still counts as one band, the 20 % tolerance.
    QTest::newRow("metal film, no colour, mega-ohms above")
        << QStringList{"--bands", "white,white,white,white,no colour"} << "C.UTF-8" << 0
        << "Average value: 999000.000 MOhm\nTolerance: 20 %\nRange: 799200.000 to 1198800.000 "
           "MOhm\nNot an E6 value: nearest 680000 and 1000000 MOhm.\nCannot be read from the other "
           "end.\nMisread colour? No similar colour gives a standard value.\n"
        << "";
    // 95 x 0.01 = 0.95 Ohms, and 5 % of it is 0.0475: the limits 0.9025 and 0.9975 are expected as
    // .903 and .998. The unit after two neighbours follows the second of them, here 1, hence
    // "Ohm".
    QTest::newRow("one ohm is singular")
        << QStringList{"--bands", "white,green,silver,gold"} << "C.UTF-8" << 0
        << "Average value: .950 Ohms\nTolerance: 5 %\nRange: .903 to .998 Ohms\nNot an E24 value: "
           "nearest 0.91 and 1 Ohm.\nCannot be read from the other end.\nMisread colour? Also "
           "standard is 0.91 Ohms with second band Brown.\n"
        << "";
    QTest::newRow("0.47 Ohms on a silver multiplier")
        << QStringList{"--bands", "yellow,violet,silver,silver"} << "C.UTF-8" << 0
        << "Average value: .470 Ohms\nTolerance: 10 %\nRange: .423 to .517 Ohms\nStandard value "
           "(E12).\nCannot be read from the other end.\nMisread colour? Also standard are 4.7 Ohms "
           "with third band Gold, 470 KOhm with third band Yellow and 4700 MOhm with third band "
           "Grey.\n"
        << "";

    // Every refusal: one line on standard error, the program's name first
    // and a pointer to the help last.
    const auto refusal = [](const QString &why) {
        return QStringLiteral("tintora: %1; see tintora --help\n").arg(why);
    };
    QTest::newRow("a colour not in the band's place")
        << QStringList{"--bands", "gold,violet,red,gold"} << "C.UTF-8" << 2 << ""
        << refusal("--bands: the first band is a digit and cannot be 'gold'");
    // A word that is no colour at all gets the same refusal as a real colour in the wrong place:
    // it names the band, what the band stands for and the word as typed.
    QTest::newRow("a colour of no list")
        << QStringList{"--bands", "yellow,violet,purple,gold"} << "C.UTF-8" << 2 << ""
        << refusal("--bands: the third band is the multiplier and cannot be 'purple'");
    QTest::newRow("White is no tolerance")
        << QStringList{"--bands", "yellow,violet,red,white"} << "C.UTF-8" << 2 << ""
        << refusal("--bands: the fourth band is the tolerance and cannot be 'white'");
    QTest::newRow("Gold is no temperature coefficient")
        << QStringList{"--bands", "brown,black,black,brown,brown,gold"} << "C.UTF-8" << 2 << ""
        << refusal("--bands: the sixth band is the temperature coefficient and cannot be 'gold'");
    QTest::newRow("two bands")
        << QStringList{"--bands", "yellow,violet"} << "C.UTF-8" << 2 << ""
        << refusal(
               "--bands takes three to six colours separated by commas, first band first, not 2");
    QTest::newRow("a control character is shown escaped")
        << QStringList{"--bands", "red,red,\x1b[2Jred,gold"} << "C.UTF-8" << 2 << ""
        << refusal("--bands: the third band is the multiplier and cannot be '\\u001b[2Jred'");
    // A raw line break in the quoted word would split the refusal in two; written as a backslash
    // and an n it leaves the message on its one line.
    QTest::newRow("a newline is shown escaped")
        << QStringList{"--value", "4k7\nrm"} << "C.UTF-8" << 2 << ""
        << refusal("--value '4k7\\nrm': Not a number: write it as 4k7, 4.7k or 470R");
    QTest::newRow("--bands without its value")
        << QStringList{"--bands"} << "C.UTF-8" << 2 << "" << refusal("--bands needs a value");
    QTest::newRow("a misspelt option")
        << QStringList{"--valu", "4k7"} << "C.UTF-8" << 2 << "" << refusal("'--valu' is no option");
    QTest::newRow("a word too many") << QStringList{"--value", "4k7", "extra"} << "C.UTF-8" << 2
                                     << "" << refusal("unexpected argument 'extra'");
    QTest::newRow("an option given twice")
        << QStringList{"--value", "4k7", "--value", "2k2"} << "C.UTF-8" << 2 << ""
        << refusal("--value is given more than once");
    // Repeating an option is refused even when both values agree, so the rule does not depend on
    // comparing them.
    QTest::newRow("the same tolerance twice")
        << QStringList{"--value", "4k7", "--tolerance", "5", "--tolerance", "5"} << "C.UTF-8" << 2
        << "" << refusal("--tolerance is given more than once");

    // Without --tolerance the last band is Gold, 5 %. The same 4700 Ohms is 47 x 100 in four bands
    // and 470 x 10 in five, which is why the multiplier goes from Red to Brown.
    QTest::newRow("4k7, five per cent by default")
        << QStringList{"--value", "4k7"} << "C.UTF-8" << 0
        << "4 bands: Yellow, Violet, Red, Gold\n5 bands: Yellow, Violet, Black, Brown, Gold\n"
        << "";
    QTest::newRow("1 KOhm at 1 %")
        << QStringList{"--value", "1k", "--tolerance", "1"} << "C.UTF-8" << 0
        << "4 bands: Brown, Black, Red, Brown\n5 bands: Brown, Black, Black, Brown, Brown\n"
        << "";
    // 475 x 10 fits five bands, but four bands carry two digits only. One code falling short is
    // part of the answer and no error: the reason takes the place of the colours and the status
    // stays 0.
    QTest::newRow("4.75 KOhm at 0.1 % needs five bands")
        << QStringList{"--value", "4.75k", "--tolerance", "0.1"} << "C.UTF-8" << 0
        << "4 bands: 4.75 KOhm needs three digits\n5 bands: Yellow, Violet, Green, Brown, Violet\n"
        << "";
    QTest::newRow("0.25 % in a comma locale, written either way")
        << QStringList{"--value", "4k7", "--tolerance", "0,25"} << "de_DE.UTF-8" << 0
        << "4 bands: Yellow, Violet, Red, Blue\n5 bands: Yellow, Violet, Black, Brown, Blue\n"
        << "";
    // 47 x 0.001 fits four bands. Five bands need three digits, and with a first digit above zero
    // the least they show is 100 x 0.001 = 0.1 Ohms.
    QTest::newRow("0.047 Ohms on Pink")
        << QStringList{"--value", "0.047", "--tolerance", "2"} << "C.UTF-8" << 0
        << "4 bands: Yellow, Violet, Pink, Red\n5 bands: 0.047 Ohms is below the smallest 5-band "
           "value, 0.1 Ohms\n"
        << "";
    // The options come in the other order, and the value carries an Ohm sign after a space. 0.47
    // is 47 x 0.01, Silver, in four bands and 470 x 0.001, Pink, in five.
    QTest::newRow("R47 at twenty per cent, with the unit")
        << QStringList{"--tolerance", "20", "--value", "R47 \u03A9"} << "C.UTF-8" << 0
        << "4 bands: Yellow, Violet, Silver, No Color\n5 bands: Yellow, Violet, Black, Pink, No "
           "Color\n"
        << "";
    QTest::newRow("neither code shows four digits")
        << QStringList{"--value", "4,753k", "--tolerance", "10"} << "de_DE.UTF-8" << 0
        << "4 bands: 4,753 KOhm needs four digits\n5 bands: 4,753 KOhm needs four digits\n"
        << "";
    // The upper limits are the largest digits on the White multiplier: 99 x 10^9 Ohms is 99000
    // MOhm and 999 x 10^9 is 999000 MOhm. Even with no code to offer, the status is 0.
    QTest::newRow("above every code")
        << QStringList{"--value", "1000G"} << "C.UTF-8" << 0
        << "4 bands: 1000000 MOhm is above the largest 4-band value, 99000 MOhm\n5 bands: 1000000 "
           "MOhm is above the largest 5-band value, 999000 MOhm\n"
        << "";
    // The lower limits come from Pink: 10 x 0.001 = 0.01 Ohms for four bands and 100 x 0.001 = 0.1
    // for five.
    QTest::newRow("below every code")
        << QStringList{"--value", "0.001"} << "C.UTF-8" << 0
        << "4 bands: 0.001 Ohms is below the smallest 4-band value, 0.01 Ohms\n5 bands: 0.001 Ohms "
           "is below the smallest 5-band value, 0.1 Ohms\n"
        << "";
    // Under a comma locale a point in the value is refused with the right spelling shown, not
    // quietly read one way or the other.
    QTest::newRow("the other separator")
        << QStringList{"--value", "4.7k"} << "de_DE.UTF-8" << 2 << ""
        << refusal("--value '4.7k': Use \u201C,\u201D as the decimal separator, as in 4,7k");
    QTest::newRow("not a number")
        << QStringList{"--value", "4x7"} << "C.UTF-8" << 2 << ""
        << refusal("--value '4x7': Not a number: write it as 4k7, 4.7k or 470R");
    // A word with a leading dash right after --value is taken as its value, so the user hears
    // about the negative resistance and not about an unknown option "-1k".
    QTest::newRow("negative") << QStringList{"--value", "-1k"} << "C.UTF-8" << 2 << ""
                              << refusal("--value '-1k': A resistance is never negative");
    QTest::newRow("a tolerance of no band")
        << QStringList{"--value", "1k", "--tolerance", "3"} << "C.UTF-8" << 2 << ""
        << refusal(
               "--tolerance takes 20, 10, 5, 2, 1, 0.5, 0.25, 0.1, 0.05, 0.02 or 0.01, not '3'");
    QTest::newRow("a tolerance alone") << QStringList{"--tolerance", "5"} << "C.UTF-8" << 2 << ""
                                       << refusal("--tolerance goes with --value");
    QTest::newRow("both questions at once")
        << QStringList{"--value", "1k", "--bands", "brown,black,red,gold"} << "C.UTF-8" << 2 << ""
        << refusal("--bands, --value and --look-alikes go one at a time");
    QTest::newRow("the look-alikes with a question of another kind")
        << QStringList{"--look-alikes", "red", "--bands", "brown,black,red,gold"} << "C.UTF-8" << 2
        << "" << refusal("--bands, --value and --look-alikes go one at a time");

    // The colours a band may be taken for, with the viewing that does it
    // and how far apart the stripes then look.
    QTest::newRow("the look-alikes of red, any case")
        << QStringList{"--look-alikes", "RED"} << "C.UTF-8" << 0
        << "Look-alikes of Red, by CIEDE2000 between their closest stripes, under 12:\nOrange: "
           "deuteranopia 0.9, tritanopia 6.5, warm light 8.4, protanopia 8.9\nBrown: protanopia "
           "2.4, deuteranopia 10.2\nGreen: deuteranopia 2.7\n"
        << "";
    // Within a line the viewings run from the smallest distance up, and the lines themselves are
    // ordered by their smallest distance: Silver 0.9, White 7.5, Yellow 11.2. Everything listed
    // lies under 12. The typed "gray", with a space before it, comes back as "Grey".
    QTest::newRow("grey spelt gray, in a comma locale")
        << QStringList{"--look-alikes", " gray"} << "de_DE.UTF-8" << 0
        << "Look-alikes of Grey, by CIEDE2000 between their closest stripes, under 12:\nSilver: "
           "deuteranopia 0,9, protanopia 1,2, warm light 3,0, tritanopia 6,2\nWhite: deuteranopia "
           "7,5, warm light 7,9, protanopia 8,3, tritanopia 9,1\nYellow: tritanopia 11,2\n"
        << "";
    // Finding nothing is an answer too: it goes to standard output with status 0, unlike the
    // refusals below.
    QTest::newRow("black has none") << QStringList{"--look-alikes", "black"} << "C.UTF-8" << 0
                                    << "Black has no look-alike: no stripe of another colour comes "
                                       "within CIEDE2000 12 of its own in any viewing.\n"
                                    << "";
    // The %1 is filled with the quoted word first, and the finished sentence then goes through
    // refusal(). Pink and "no colour" are accepted by --bands as multiplier and tolerance, but are
    // refused here.
    const QString painted =
        QStringLiteral("--look-alikes takes a colour a band is painted in, Black, Brown, Red, "
                       "Orange, Yellow, Green, Blue, Violet, Grey, White, Gold or Silver, not %1");
    QTest::newRow("pink is painted on no stripe")
        << QStringList{"--look-alikes", "pink"} << "C.UTF-8" << 2 << ""
        << refusal(painted.arg("'pink'"));
    QTest::newRow("no colour is no band to see")
        << QStringList{"--look-alikes", "no colour"} << "C.UTF-8" << 2 << ""
        << refusal(painted.arg("'no colour'"));
    QTest::newRow("a colour of no band") << QStringList{"--look-alikes", "purple"} << "C.UTF-8" << 2
                                         << "" << refusal(painted.arg("'purple'"));
}

// Runs one row of the table without a display, under the row's locale, and compares all three
// results exactly.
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
    // LC_ALL outranks LANG and the other LC_ variables, so whatever the test inherited from its
    // caller cannot change the number format of a row.
    env.insert(QStringLiteral("LC_ALL"), locale);
    // The rows in a comma locale read English words with the locale's
    // numbers, as a user gets them who asks for English first.
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    const Run answer = run(arguments, env);
    // The status comes first because a run that failed to finish has empty streams; its -1 tells
    // that apart from a wrong text.
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.out, out);
    QCOMPARE(answer.err, err);
}

// Checks that a start without arguments neither ends nor prints to standard output. Success is a
// process that is still alive, so the test always spends the full wait when it passes.
void CommandLineTest::noOptionOpensTheWindowAndKeepsRunning()
{
    QTemporaryDir runtime;
    QProcessEnvironment env = environment(true);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TINTORA_EXECUTABLE), {});
    // Needed before the next check: waitForFinished also returns false for a process that never
    // started, and a missing executable would then pass as an open window.
    QVERIFY(program.waitForStarted());
    // Still there after a while: its window is open and waits for the user.
    QVERIFY(!program.waitForFinished(1500));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    // The program would wait for its user for ever, so it is ended by force. Waiting again lets it
    // be gone before the QProcess and the runtime directory are destroyed.
    program.kill();
    program.waitForFinished();
}

// Lists which arguments count as Qt's own and nothing else. False is the cautious result, meaning
// that the full reading has to look at them, so doubtful forms belong there even where Qt might
// accept them.
void CommandLineTest::onlyQtOptionsNeedNoAnswer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("nothingToAnswer");
    // Puts the program's name in front, because the function under test takes its arguments as
    // main() does, with the name at index 0. Even the "none" row therefore passes one argument.
    const auto row = [](const char *name, const QStringList &arguments, bool nothing) {
        QTest::newRow(name) << (QStringList{QStringLiteral("tintora")} + arguments) << nothing;
    };
    row("none", {}, true);
    row("platform", {"-platform", "xcb"}, true);
    row("platform with options", {"-platform", "wayland:nowmdecorations"}, true);
    // Mixes options that stand alone, -reverse and -sync, with options that use up the next word,
    // -title and -style. Taking "T" or "Fusion" for an argument of its own would turn this row
    // false.
    row("flags and values", {"-reverse", "-title", "T", "-sync", "-style", "Fusion"}, true);
    row("platform twice", {"-platform", "xcb", "-platform", "offscreen"}, true);
    row("help", {"--help"}, false);
    row("help after platform", {"-platform", "xcb", "-help"}, false);
    row("own option", {"--bands", "red,red,red"}, false);
    row("own option in one dash", {"-version"}, false);
    row("platform without value", {"-platform"}, false);
    // A word beginning with a dash is not accepted as the value of -platform. Otherwise the
    // request for help would be swallowed and the shortcut taken.
    row("platform with an option as value", {"-platform", "--help"}, false);
    row("platform with equals", {"-platform=xcb"}, false);
    row("platform in two dashes", {"--platform", "xcb"}, false);
    // Since -reverse takes no value, "xcb" is left over as an argument that the full reading must
    // judge.
    row("flag given a value", {"-reverse", "xcb"}, false);
    row("unknown", {"-bogus"}, false);
    row("a lone dash", {"-"}, false);
    row("positional", {"file"}, false);
    row("end of options", {"--"}, false);
}

// Calls the functions in this process. For rows marked true it also asks handleCommandLine, which
// must return an empty optional, meaning no exit status and on to the window; rows marked false
// get no such second check.
void CommandLineTest::onlyQtOptionsNeedNoAnswer()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, nothingToAnswer);
    std::vector<QByteArray> bytes;
    for (const QString &argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    // Holds bare pointers into the byte arrays above, which own the characters and must stay alive
    // and unchanged until the call is over. No null pointer ends the list, unlike main()'s, so the
    // count passed along is the only limit.
    std::vector<const char *> argv;
    for (const QByteArray &argument : bytes)
        argv.push_back(argument.constData());
    QCOMPARE(tintora::ui::onlyToolkitOptions(static_cast<int>(argv.size()), argv.data()),
             nothingToAnswer);
    // Where the shortcut is taken, the full reading would have gone on to
    // the window too.
    if (nothingToAnswer)
        QCOMPARE(tintora::ui::handleCommandLine(arguments), std::optional<int>());
}

// Creates a QCoreApplication only, so the test itself needs no display; whatever opens a window
// does so in a child process. The .moc file is included because the class with Q_OBJECT is defined
// in a source file and not in a header.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
