/*
 * Answers questions put on the command line: handleCommandLine parses the arguments and returns an
 * exit status, 0 for an answer and 2 for a refusal, or no value when no output was asked for. The
 * print functions turn an option's text into colours or ohms, hand those to the report functions
 * together with the locale's decimal separator, and write the resulting lines to standard output.
 * Input that cannot be read goes through refuse to standard error instead. The parser, the
 * --help-all text and onlyToolkitOptions share one table of Qt's options, so a new one is added in
 * a single place.
 */
#include "commandline.h"

#include "colourcode.h"
#include "lookalikes.h"
#include "resultwords.h"
#include "valuereader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace tintora::ui {
namespace {

// The options QGuiApplication and QApplication take for themselves, with
// and without a value; they must not count as errors here. --help-all
// lists them with these words.
struct QtOption {
    // Without the dash; onlyToolkitOptions compares it with the argument from its second character
    // on.
    const char *name;
    const char *value; // nullptr for a flag
    const char *help;
};
// The size must equal the number of rows, or a spare slot would hold a null name. A name must also
// differ from the program's own options, because the parser does not add a name twice. Whether
// value is null decides if the next argument is taken as the option's value, here and in the
// parser.
constexpr std::array<QtOption, 21> kQtOptions{{
    {"platform", "name[:options]", "The platform plugin: xcb, wayland, offscreen, ..."},
    {"platformpluginpath", "path", "Where to look for platform plugins."},
    {"platformtheme", "name", "The platform theme."},
    {"plugin", "name", "Load this generic plugin too."},
    {"qwindowgeometry", "geometry", "The main window's size and place, as -geometry on X11."},
    {"qwindowicon", "file", "The windows' icon."},
    {"qwindowtitle", "title", "The main window's title."},
    {"session", "id", "Restore the session with this id."},
    {"display", "name", "The X11 display (xcb only)."},
    {"geometry", "geometry", "The main window's size and place (xcb only)."},
    {"title", "title", "The main window's title (xcb only)."},
    {"name", "name", "The program's resource name (xcb only)."},
    {"style", "style", "The widget style: Fusion, Windows, ..."},
    {"stylesheet", "file", "A style sheet for the widgets."},
    {"qmljsdebugger", "options", "QML debugging (not used by Tintora)."},
    {"icon", "file", "The windows' icon (xcb only)."},
    {"reverse", nullptr, "Lay the widgets out right to left."},
    {"widgetcount", nullptr, "Print the number of widgets left at the end."},
    {"nograb", nullptr, "Never grab the mouse or the keyboard (xcb only)."},
    {"dograb", nullptr, "Grab even when running in a debugger (xcb only)."},
    {"sync", nullptr, "Talk to the X server synchronously (xcb only)."},
}};

void print(std::FILE *to, const QString &text)
{
    // The converted bytes are a temporary that lives until the end of this statement, long enough
    // for fputs.
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

QString fromUtf8(std::string_view text)
{
    // A string_view need not end in a zero byte, so the length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An argument as a refusal shows it: quoted, with every control character
// escaped so that nothing typed can move the cursor or change the
// terminal.
QString quoted(const QString &argument)
{
    QString shown(QLatin1Char('\''));
    for (const QChar c : argument) {
        // Works on UTF-16 units. The two halves of a character beyond U+FFFF match none of the
        // tests and are copied one after the other, so it comes out whole.
        const char16_t u = c.unicode();
        if (u == u'\n')
            shown += QLatin1String("\\n");
        else if (u == u'\t')
            shown += QLatin1String("\\t");
        else if (u == u'\r')
            shown += QLatin1String("\\r");
        else if (u == u'\\')
            shown += QLatin1String("\\\\");
        else if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) ||
                 c.category() == QChar::Other_Format)
            shown += QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown + QLatin1Char('\'');
}

// One line on standard error: the program's name, what could not be read
// and where to look.
int refuse(const QString &why)
{
    const QString name = QCoreApplication::applicationName();
    // Both texts go into one arg call, which fills the places in a single pass; with chained calls
    // a %1 typed by the user and quoted in why would be replaced too.
    print(stderr, QStringLiteral("%1: %2; see %1 --help\n").arg(name, why));
    return 2;
}

std::string decimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

QString roleName(BandRole role)
{
    // The words carry their article because printBands sets them into "the ... band is ... and
    // cannot be ...".
    switch (role) {
    case BandRole::Digit:
        return QStringLiteral("a digit");
    case BandRole::Multiplier:
        return QStringLiteral("the multiplier");
    case BandRole::Tolerance:
        return QStringLiteral("the tolerance");
    case BandRole::TemperatureCoefficient:
        return QStringLiteral("the temperature coefficient");
    }
    return {};
}

QString lines(const std::vector<std::string> &texts)
{
    // Each text gets its own newline, the last one included, so print adds none and an empty
    // report prints nothing.
    QString joined;
    for (const std::string &text : texts)
        joined += fromUtf8(text) + u'\n';
    return joined;
}

// What the window shows after Resistance, in the unit in which the value
// reads from 1 to 999, the temperature coefficient of a sixth band, and
// the reading note.
int printBands(const QString &colours)
{
    // Empty parts are kept: "yellow,violet,red," counts as four names, the last of them empty, and
    // is judged as a code of four bands.
    const QStringList names = colours.split(QLatin1Char(','));
    // The number of bands alone settles the role of each one; no roles means that there is no code
    // of that length.
    const auto roles = bandRoles(static_cast<int>(names.size()));
    if (roles.empty())
        return refuse(QStringLiteral("--bands takes three to six colours separated by commas, "
                                     "first band first, not %1")
                          .arg(names.size()));
    std::vector<Colour> bands;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const QString name = names[static_cast<qsizetype>(i)].trimmed();
        const auto colour = colourNamed(name.toStdString());
        // The lookup is tested before the role, since only a colour that was found can be
        // dereferenced. The first band that fails ends the reading, so one refusal names one band.
        if (!colour || !fitsRole(*colour, roles[i]))
            return refuse(QStringLiteral("--bands: the %1 band is %2 and cannot be %3")
                              .arg(fromUtf8(bandOrdinal(i)), roleName(roles[i]), quoted(name)));
        bands.push_back(*colour);
    }

    print(stdout, lines(codeReport(bands, decimalSeparator())));
    return 0;
}

// The colours a band of this colour may be taken for, or why there are
// none to tell.
int printLookAlikes(const QString &colour)
{
    const auto named = colourNamed(colour.toStdString());
    // The report is asked for by the name that meaning gives the colour, not by the word typed, so
    // different spellings of one colour lead to the same report.
    const auto report =
        named ? lookAlikeReport(meaning(*named).name, decimalSeparator()) : std::nullopt;
    // Reached both for a word that is no colour and for a colour without a report; the one refusal
    // lists the colours that would do.
    if (!report) {
        QStringList names;
        for (std::string_view c : bandColours())
            names.append(fromUtf8(c));
        // Taken off so that "or" can stand before it; this needs bandColours to give at least one
        // name.
        const QString last = names.takeLast();
        return refuse(QStringLiteral("--look-alikes takes a colour a band is painted in, %1 or "
                                     "%2, not %3")
                          .arg(names.join(QStringLiteral(", ")), last, quoted(colour)));
    }
    print(stdout, lines(*report));
    return 0;
}

// "20, 10, 5, 2, 1, 0.5 ... or 0.01".
QString toleranceChoices(const std::string &separator)
{
    QStringList percents;
    for (const std::string &percent : tolerancePercents(separator))
        percents.append(fromUtf8(percent));
    const QString last = percents.takeLast();
    return percents.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// The colours of a value for a code of four bands and of five, or why the
// code cannot show it.
int printValue(const QString &value, const QString &percent)
{
    const std::string separator = decimalSeparator();
    // The tolerance is judged before the value, so when both are wrong the refusal speaks of the
    // tolerance only.
    const auto tolerance = toleranceColourOf(percent.toStdString(), separator);
    if (!tolerance)
        return refuse(QStringLiteral("--tolerance takes %1, not %2")
                          .arg(toleranceChoices(separator), quoted(percent)));
    // Without ohms the reading carries the reason, which becomes the rest of the refusal.
    const ValueReading reading = readValue(value.toStdString(), separator);
    if (!reading.ohms)
        return refuse(
            QStringLiteral("--value %1: %2").arg(quoted(value), fromUtf8(reading.reason)));

    print(stdout, lines(valueReport(*reading.ohms, *tolerance, separator)));
    return 0;
}

QString qtOptionsHelp()
{
    QString text = QStringLiteral("\nQt's options, passed on to the toolkit:\n");
    for (const QtOption &o : kQtOptions) {
        QString name = QStringLiteral("-") + QLatin1String(o.name);
        if (o.value)
            name += QStringLiteral(" <%1>").arg(QLatin1String(o.value));
        // The negative width pads on the right to 32 columns: "-platform <name[:options]>" has 26
        // characters and gets six spaces. The chained arg calls rely on the table's names and
        // values holding no % places of their own.
        text += QStringLiteral("  %1  %2\n").arg(name, -32).arg(QLatin1String(o.help));
    }
    return text;
}

// Qt's parser says "Missing value after '--bands'." and "Unknown option
// 'x'."; the refusal says it in the command line's words.
QString parseError(const QCommandLineParser &parser, const QStringList &arguments)
{
    // The parser gives the name without dashes or value, so the argument is looked up again to be
    // shown as typed. For "--colour=red" the name is "colour"; the part before the equals sign,
    // "--colour", ends with it, and the whole argument is quoted. Only the first unknown option is
    // reported.
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        // The argument as given, dashes and all.
        for (const QString &argument : arguments.mid(1))
            if (argument.startsWith(QLatin1Char('-')) &&
                argument.section(QLatin1Char('='), 0, 0).endsWith(unknown.constFirst()))
                return QStringLiteral("%1 is no option").arg(quoted(argument));
        return QStringLiteral("%1 is no option").arg(quoted(unknown.constFirst()));
    }
    const QString error = parser.errorText();
    // The outermost quotes enclose the option. In "Missing value after '--bands'." they stand at
    // 20 and 28, so seven characters from 21 on are taken: --bands. A message of any other form, a
    // translated one for instance, falls through to the general case below.
    const qsizetype open = error.indexOf(QLatin1Char('\''));
    const qsizetype close = error.lastIndexOf(QLatin1Char('\''));
    if (error.startsWith(QLatin1String("Missing value")) && open >= 0 && close > open)
        return QStringLiteral("%1 needs a value").arg(error.mid(open + 1, close - open - 1));
    QString words = error;
    // refuse goes on with a semicolon, so the full stop has to go.
    if (words.endsWith(QLatin1Char('.')))
        words.chop(1);
    return words;
}

} // namespace

// The first check that settles the matter returns. An unknown option, a stray argument or a
// repeated option is refused even next to --help, while --help comes before the rules on combining
// options and before their values are read, so "--help --bands pink" prints the help.
std::optional<int> handleCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words ("-platform xcb"), so ours are too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Reads the value of a fixed resistor from its colour bands: pick the colour of\n"
        "each band, and Tintora shows the nominal value, the tolerance and the range.\n"
        "With --bands, --value or --look-alikes it answers on the command line, without a\n"
        "window.\n"
        "Qt's own options, such as -platform and -style, are accepted too (--help-all)."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption bands(
        QStringLiteral("bands"),
        QStringLiteral("Print the value of the resistor with these bands, first band first, "
                       "separated by commas, in any case: three (two digits and the "
                       "multiplier, 20 %), four (and the tolerance), five (three digits, "
                       "multiplier, tolerance) or six (and the temperature coefficient), as in "
                       "\"yellow,violet,red,gold\"; \"grey\" or \"gray\", \"no color\" or \"no "
                       "colour\". Also tells whether it is a standard value and how it reads "
                       "from the other end."),
        QStringLiteral("colours"));
    const QCommandLineOption value(
        QStringLiteral("value"),
        QStringLiteral("Print the colours of a value such as 4k7, 4.7k, 470R or 2M2 for a "
                       "resistor of four bands and of five."),
        QStringLiteral("value"));
    const QCommandLineOption tolerance(
        QStringLiteral("tolerance"),
        QStringLiteral("The tolerance in per cent for --value: %1; 5 by default.")
            .arg(toleranceChoices(".")),
        QStringLiteral("percent"));
    const QCommandLineOption lookAlikes(
        QStringLiteral("look-alikes"),
        QStringLiteral("Print the colours a band of this colour may be taken for, with each way "
                       "of seeing that makes them alike (protanopia, deuteranopia, tritanopia, "
                       "warm light) and how far apart they then look."),
        QStringLiteral("colour"));
    parser.addOptions({bands, value, tolerance, lookAlikes});
    for (const QtOption &o : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name));
        // A value name makes the parser take the next argument as the value. Without it the
        // "offscreen" of "-platform offscreen" would be left over and refused as an unexpected
        // argument. The word itself is not shown, as the option is hidden and qtOptionsHelp prints
        // the table's own.
        if (o.value)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // parse reports failure by its result, where process would print its own message and end the
    // program.
    if (!parser.parse(arguments))
        return refuse(parseError(parser, arguments));
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument %1")
                          .arg(quoted(parser.positionalArguments().constFirst())));
    // The parser's value function gives only the last of several values, so without this check the
    // earlier ones would be dropped silently. Qt's own options are not checked here.
    for (const QCommandLineOption &option : {bands, value, tolerance, lookAlikes})
        if (parser.values(option).size() > 1)
            return refuse(
                QStringLiteral("--%1 is given more than once").arg(option.names().constFirst()));
    // addHelpOption registers this one too but returns only the plain help option, hence the
    // lookup by name. It is tested first, so the longer text wins when both are given.
    if (parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText() + qtOptionsHelp());
        return 0;
    }
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return 0;
    }
    // Each isSet counts as 0 or 1, so a sum of 2 or 3 means that several answers were asked for at
    // once.
    if (parser.isSet(bands) + parser.isSet(value) + parser.isSet(lookAlikes) > 1)
        return refuse(QStringLiteral("--bands, --value and --look-alikes go one at a time"));
    if (parser.isSet(tolerance) && !parser.isSet(value))
        return refuse(QStringLiteral("--tolerance goes with --value"));
    if (parser.isSet(bands))
        return printBands(parser.value(bands));
    if (parser.isSet(lookAlikes))
        return printLookAlikes(parser.value(lookAlikes));
    // The tolerance option declares no default, so its value would be empty when it is not given;
    // the 5 that the help promises is supplied here.
    if (parser.isSet(value))
        return printValue(parser.value(value),
                          parser.isSet(tolerance) ? parser.value(tolerance) : QStringLiteral("5"));
    // Reached with no arguments or with Qt's options alone.
    return std::nullopt;
}

// A stricter reading than the parser's: one dash, the exact name and the value as a separate
// argument. "--platform xcb" and "-platform=xcb" give false here, though the parser accepts them.
// No arguments at all give true.
bool onlyToolkitOptions(int argc, const char *const *argv)
{
    // The index also moves inside the loop, past an option's value: for "-style Fusion -reverse"
    // it goes from 1 to 2 for Fusion and then to 3. When the value is missing, the test against
    // argc comes first, so the null pointer at the end of argv is not read.
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (argument[0] != '-')
            return false;
        const auto known =
            std::find_if(kQtOptions.begin(), kQtOptions.end(), [argument](const QtOption &o) {
                return std::strcmp(argument + 1, o.name) == 0;
            });
        if (known == kQtOptions.end())
            return false;
        // A value that looks like an option is left to the parser's reading.
        if (known->value && (++i == argc || argv[i][0] == '-'))
            return false;
    }
    return true;
}

} // namespace tintora::ui
