#include "commandline.h"

#include "colournames.h"

#include "colourcode.h"
#include "lookalikes.h"
#include "resistance.h"
#include "resultwords.h"
#include "translatedtext.h"
#include "valuereader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace tintora::ui {
namespace {

// The command line's own texts, one context for lupdate and the
// translators. Option names, the program's name and numbers are never part
// of a text: they come in as arguments, so that a translation cannot change
// what a script or a user types.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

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
constexpr std::array<QtOption, 21> kQtOptions{{
    {"platform", QT_TRANSLATE_NOOP("CommandLine", "name[:options]"),
     QT_TRANSLATE_NOOP("CommandLine", "The platform plugin: xcb, wayland, offscreen, ...")},
    {"platformpluginpath", QT_TRANSLATE_NOOP("CommandLine", "path"),
     QT_TRANSLATE_NOOP("CommandLine", "Where to look for platform plugins.")},
    {"platformtheme", QT_TRANSLATE_NOOP("CommandLine", "name"),
     QT_TRANSLATE_NOOP("CommandLine", "The platform theme.")},
    {"plugin", QT_TRANSLATE_NOOP("CommandLine", "name"),
     QT_TRANSLATE_NOOP("CommandLine", "Load this generic plugin too.")},
    {"qwindowgeometry", QT_TRANSLATE_NOOP("CommandLine", "geometry"),
     QT_TRANSLATE_NOOP("CommandLine", "The main window's size and place, as -geometry on X11.")},
    {"qwindowicon", QT_TRANSLATE_NOOP("CommandLine", "file"),
     QT_TRANSLATE_NOOP("CommandLine", "The windows' icon.")},
    {"qwindowtitle", QT_TRANSLATE_NOOP("CommandLine", "title"),
     QT_TRANSLATE_NOOP("CommandLine", "The main window's title.")},
    {"session", QT_TRANSLATE_NOOP("CommandLine", "id"),
     QT_TRANSLATE_NOOP("CommandLine", "Restore the session with this id.")},
    {"display", QT_TRANSLATE_NOOP("CommandLine", "name"),
     QT_TRANSLATE_NOOP("CommandLine", "The X11 display (xcb only).")},
    {"geometry", QT_TRANSLATE_NOOP("CommandLine", "geometry"),
     QT_TRANSLATE_NOOP("CommandLine", "The main window's size and place (xcb only).")},
    {"title", QT_TRANSLATE_NOOP("CommandLine", "title"),
     QT_TRANSLATE_NOOP("CommandLine", "The main window's title (xcb only).")},
    {"name", QT_TRANSLATE_NOOP("CommandLine", "name"),
     QT_TRANSLATE_NOOP("CommandLine", "The program's resource name (xcb only).")},
    {"style", QT_TRANSLATE_NOOP("CommandLine", "style"),
     QT_TRANSLATE_NOOP("CommandLine", "The widget style: Fusion, Windows, ...")},
    {"stylesheet", QT_TRANSLATE_NOOP("CommandLine", "file"),
     QT_TRANSLATE_NOOP("CommandLine", "A style sheet for the widgets.")},
    {"qmljsdebugger", QT_TRANSLATE_NOOP("CommandLine", "options"),
     QT_TRANSLATE_NOOP("CommandLine", "QML debugging (not used by Tintora).")},
    {"icon", QT_TRANSLATE_NOOP("CommandLine", "file"),
     QT_TRANSLATE_NOOP("CommandLine", "The windows' icon (xcb only).")},
    {"reverse", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Lay the widgets out right to left.")},
    {"widgetcount", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Print the number of widgets left at the end.")},
    {"nograb", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Never grab the mouse or the keyboard (xcb only).")},
    {"dograb", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Grab even when running in a debugger (xcb only).")},
    {"sync", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Talk to the X server synchronously (xcb only).")},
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
    //: A refusal on the command line: %1 the program's name, %2 why, %3 the
    //: command that shows the help.
    const QString line = CommandLine::tr("%1: %2; see %3");
    print(stderr, line.arg(name, why, name + QStringLiteral(" --help")) + u'\n');
    return 2;
}

// "%1, %2 ... or %3": the choices an option takes.
QString choices(QStringList items)
{
    const QString last = items.takeLast();
    //: Between the choices of a list, as in "20, 10, 5 or 2".
    const QString separator = CommandLine::tr(", ");
    //: A list of choices: %1 all but the last, %2 the last.
    return CommandLine::tr("%1 or %2").arg(items.join(separator), last);
}

std::string decimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

// What a band stands for, as in "the first band is a digit".
QString roleName(BandRole role)
{
    switch (role) {
    case BandRole::Digit:
        return CommandLine::tr("a digit");
    case BandRole::Multiplier:
        return CommandLine::tr("the multiplier");
    case BandRole::Tolerance:
        return CommandLine::tr("the tolerance");
    case BandRole::TemperatureCoefficient:
        return CommandLine::tr("the temperature coefficient");
    }
    return {};
}

// A band's place, as in "the third band is the multiplier": an adjective
// of its own here, so that each language can make it agree with its word
// for the band.
QString bandPlace(std::size_t band)
{
    static constexpr std::array<const char *, kMostBands> kPlaces{
        QT_TRANSLATE_NOOP("CommandLine", "first"), QT_TRANSLATE_NOOP("CommandLine", "second"),
        QT_TRANSLATE_NOOP("CommandLine", "third"), QT_TRANSLATE_NOOP("CommandLine", "fourth"),
        QT_TRANSLATE_NOOP("CommandLine", "fifth"), QT_TRANSLATE_NOOP("CommandLine", "sixth"),
    };
    return CommandLine::tr(kPlaces.at(band));
}

// Colours as a user types them for --bands: "yellow,violet,red,gold".
QString typedExample(std::initializer_list<Colour> colours)
{
    QStringList names;
    for (const Colour colour : colours)
        names.append(colourName(colour).toLower());
    return names.join(u',');
}

// Why a typed colour name is refused when the language in use gives it to
// more than one colour.
QString ambiguity(const QString &option, const QString &typed, const std::vector<Colour> &colours)
{
    // In English, which tells them apart and is always read.
    QStringList names;
    for (const Colour colour : colours)
        names.append(fromUtf8(meaning(colour).name));
    //: %1 the option, %2 a colour name as it was typed, %3 the colours it
    //: may name, in English ("Pink or Violet").
    return CommandLine::tr("%1: %2 may be %3").arg(option, quoted(typed), choices(names));
}

QString lines(const std::vector<Message> &texts)
{
    QString joined;
    for (const Message &text : texts)
        joined += translatedText(text) + u'\n';
    return joined;
}

// What the window shows after Resistance, in the unit in which the value
// reads from 1 to 999, the temperature coefficient of a sixth band, and
// the reading note.
int printBands(const QString &colours)
{
    const QStringList names = colours.split(QLatin1Char(','));
    const auto roles = bandRoles(static_cast<int>(names.size()));
    if (roles.empty())
        //: %1 the option, %2 how many colours were given.
        return refuse(CommandLine::tr("%1 takes three to six colours separated by commas, "
                                      "first band first, not %2")
                          .arg(QStringLiteral("--bands"), QString::number(names.size())));
    std::vector<Colour> bands;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const QString name = names[static_cast<qsizetype>(i)].trimmed();
        const std::vector<Colour> named = coloursNamed(name);
        if (named.size() > 1)
            return refuse(ambiguity(QStringLiteral("--bands"), name, named));
        const auto colour = named.empty() ? std::nullopt : std::optional(named.front());
        if (!colour || !fitsRole(*colour, roles[i]))
            //: %1 the option, %2 the band's place ("first"), %3 what the band
            //: stands for ("a digit"), %4 the colour as it was typed.
            return refuse(CommandLine::tr("%1: the %2 band is %3 and cannot be %4")
                              .arg(QStringLiteral("--bands"), bandPlace(i), roleName(roles[i]),
                                   quoted(name)));
        bands.push_back(*colour);
    }

    print(stdout, lines(codeReport(bands, decimalSeparator())));
    return 0;
}

// The colours a band of this colour may be taken for, or why there are
// none to tell.
int printLookAlikes(const QString &colour)
{
    const std::vector<Colour> colours = coloursNamed(colour);
    if (colours.size() > 1)
        return refuse(ambiguity(QStringLiteral("--look-alikes"), colour, colours));
    const auto named = colours.empty() ? std::nullopt : std::optional(colours.front());
    const auto report =
        named ? lookAlikeReport(meaning(*named).name, decimalSeparator()) : std::nullopt;
    if (!report) {
        QStringList names;
        for (std::string_view c : bandColours())
            names.append(colourName(*colourNamed(c)));
        //: %1 the option, %2 the colours it takes ("Black, Brown ... or
        //: Silver"), %3 the colour as it was typed.
        return refuse(CommandLine::tr("%1 takes a colour a band is painted in, %2, not %3")
                          .arg(QStringLiteral("--look-alikes"), choices(names), quoted(colour)));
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
    return choices(percents);
}

// The colours of a value for a code of four bands and of five, or why the
// code cannot show it.
int printValue(const QString &value, const QString &percent)
{
    const std::string separator = decimalSeparator();
    const auto tolerance = toleranceColourOf(percent.toStdString(), separator);
    if (!tolerance)
        //: %1 the option, %2 the per cents it takes, %3 the one typed.
        return refuse(
            CommandLine::tr("%1 takes %2, not %3")
                .arg(QStringLiteral("--tolerance"), toleranceChoices(separator), quoted(percent)));
    const ValueReading reading = readValue(value.toStdString(), separator);
    if (!reading.ohms)
        //: %1 the option, %2 the value as it was typed, %3 why it cannot be read.
        return refuse(
            CommandLine::tr("%1 %2: %3")
                .arg(QStringLiteral("--value"), quoted(value), translatedText(reading.reason)));

    print(stdout, lines(valueReport(*reading.ohms, *tolerance, separator)));
    return 0;
}

// A text of --help, and the decimal separator of the numbers in it. The
// English help has always written them with a full stop, whatever the
// locale, and scripts may read it; a translation writes them as the
// locale's numbers are typed.
struct HelpText {
    QString text;
    std::string separator;
};

HelpText helpText(const char *source)
{
    const QString text = CommandLine::tr(source);
    return {text, text == QLatin1String(source) ? std::string(".") : decimalSeparator()};
}

// The columns a text takes in a terminal: the wide characters of the East
// Asian scripts take two, so that a translated list stays aligned.
qsizetype columns(const QString &text)
{
    qsizetype width = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115f) || (u >= 0x2e80 && u <= 0xa4cf) ||
                          (u >= 0xac00 && u <= 0xd7a3) || (u >= 0xf900 && u <= 0xfaff) ||
                          (u >= 0xfe30 && u <= 0xfe4f) || (u >= 0xff00 && u <= 0xff60) ||
                          (u >= 0xffe0 && u <= 0xffe6);
        width += wide ? 2 : 1;
    }
    return width;
}

QString qtOptionsHelp()
{
    constexpr qsizetype kNameColumns = 32;
    QString text = u'\n' + CommandLine::tr("Qt's options, passed on to the toolkit:") + u'\n';
    for (const QtOption &o : kQtOptions) {
        QString name = QStringLiteral("-") + QLatin1String(o.name);
        if (o.value)
            name += QStringLiteral(" <%1>").arg(CommandLine::tr(o.value));
        const QString blanks(std::max<qsizetype>(0, kNameColumns - columns(name)), u' ');
        text += QStringLiteral("  %1  %2\n").arg(name + blanks, CommandLine::tr(o.help));
    }
    return text;
}

// Qt's parser says "Missing value after '--bands'." and "Unknown option
// 'x'."; the refusal says it in the command line's words.
QString parseError(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        // The argument as given, dashes and all.
        for (const QString &argument : arguments.mid(1))
            if (argument.startsWith(QLatin1Char('-')) &&
                argument.section(QLatin1Char('='), 0, 0).endsWith(unknown.constFirst()))
                //: %1 an option that the program does not know, as it was typed.
                return CommandLine::tr("%1 is no option").arg(quoted(argument));
        return CommandLine::tr("%1 is no option").arg(quoted(unknown.constFirst()));
    }
    // Recognised by Qt's own words, which follow the language too.
    const QString error = parser.errorText();
    // Named apart, so that lupdate leaves Qt's text to Qt's translations.
    static constexpr char kQtContext[] = "QCommandLineParser";
    static constexpr char kMissing[] = "Missing value after '%1'.";
    const QString missing = QCoreApplication::translate(kQtContext, kMissing);
    for (const QString &argument : arguments.mid(1))
        if (error == missing.arg(argument))
            //: %1 the option given without its value.
            return CommandLine::tr("%1 needs a value").arg(argument);
    // Qt's sentence goes inside the refusal's: without its full stop, the
    // ideographic one of Chinese and Japanese too.
    QString words = error;
    if (words.endsWith(u'.') || words.endsWith(u'\u3002'))
        words.chop(1);
    return words;
}

} // namespace

std::optional<int> handleCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words ("-platform xcb"), so ours are too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    //: The start of --help. %1, %2 and %3 are options of the command line,
    //: %4 and %5 options of Qt, %6 the option that lists them.
    parser.setApplicationDescription(
        CommandLine::tr(
            "Reads the value of a fixed resistor from its colour bands: pick the colour of\n"
            "each band, and Tintora shows the nominal value, the tolerance and the range.\n"
            "With %1, %2 or %3 it answers on the command line, without a\n"
            "window.\n"
            "Qt's own options, such as %4 and %5, are accepted too (%6).")
            .arg(QStringLiteral("--bands"), QStringLiteral("--value"),
                 QStringLiteral("--look-alikes"), QStringLiteral("-platform"),
                 QStringLiteral("-style"), QStringLiteral("--help-all")));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    //: --bands in --help. %1 the per cent of a code without a tolerance
    //: band, %2 an example of four colours in this language. Colour names
    //: are accepted in this language and in English; name the spellings
    //: that a user may type for them.
    const QCommandLineOption bands(
        QStringLiteral("bands"),
        CommandLine::tr("Print the value of the resistor with these bands, first band first, "
                        "separated by commas, in any case: three (two digits and the "
                        "multiplier, %1 %), four (and the tolerance), five (three digits, "
                        "multiplier, tolerance) or six (and the temperature coefficient), as in "
                        "\"%2\"; \"grey\" or \"gray\", \"no color\" or \"no "
                        "colour\". Also tells whether it is a standard value and how it reads "
                        "from the other end.")
            .arg(fromUtf8(*toleranceText(*meaning(Colour::NoColour).tolerance)),
                 typedExample({Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold})),
        //: The value of --bands in --help: --bands <colours>.
        CommandLine::tr("colours"));
    //: --value in --help. %1 to %4 values as an engineer writes them.
    const HelpText valueHelp = helpText(
        QT_TRANSLATE_NOOP("CommandLine", "Print the colours of a value such as %1, %2, %3 or %4 "
                                         "for a resistor of four bands and of five."));
    const QCommandLineOption value(
        QStringLiteral("value"),
        valueHelp.text.arg(QStringLiteral("4k7"), fromUtf8("4" + valueHelp.separator + "7k"),
                           QStringLiteral("470R"), QStringLiteral("2M2")),
        //: The value of --value in --help: --value <value>.
        CommandLine::tr("value"));
    //: --tolerance in --help. %1 the option it goes with, %2 the per cents
    //: it takes, %3 the one taken without it.
    const HelpText toleranceHelp = helpText(
        QT_TRANSLATE_NOOP("CommandLine", "The tolerance in per cent for %1: %2; %3 by default."));
    const QCommandLineOption tolerance(
        QStringLiteral("tolerance"),
        toleranceHelp.text.arg(QStringLiteral("--value"), toleranceChoices(toleranceHelp.separator),
                               QStringLiteral("5")),
        //: The value of --tolerance in --help: --tolerance <percent>.
        CommandLine::tr("percent"));
    //: --look-alikes in --help.
    const QCommandLineOption lookAlikes(
        QStringLiteral("look-alikes"),
        CommandLine::tr("Print the colours a band of this colour may be taken for, with each way "
                        "of seeing that makes them alike (protanopia, deuteranopia, tritanopia, "
                        "warm light) and how far apart they then look."),
        //: The value of --look-alikes in --help: --look-alikes <colour>.
        CommandLine::tr("colour"));
    parser.addOptions({bands, value, tolerance, lookAlikes});
    for (const QtOption &o : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name));
        if (o.value)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments))
        return refuse(parseError(parser, arguments));
    if (!parser.positionalArguments().isEmpty())
        //: %1 an argument that is no option, as it was typed.
        return refuse(CommandLine::tr("unexpected argument %1")
                          .arg(quoted(parser.positionalArguments().constFirst())));
    for (const QCommandLineOption &option : {bands, value, tolerance, lookAlikes})
        if (parser.values(option).size() > 1)
            //: %1 an option.
            return refuse(CommandLine::tr("%1 is given more than once")
                              .arg(QStringLiteral("--") + option.names().constFirst()));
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
    if (parser.isSet(bands) + parser.isSet(value) + parser.isSet(lookAlikes) > 1)
        //: %1, %2 and %3 options.
        return refuse(CommandLine::tr("%1, %2 and %3 go one at a time")
                          .arg(QStringLiteral("--bands"), QStringLiteral("--value"),
                               QStringLiteral("--look-alikes")));
    if (parser.isSet(tolerance) && !parser.isSet(value))
        //: %1 an option that needs %2.
        return refuse(CommandLine::tr("%1 goes with %2")
                          .arg(QStringLiteral("--tolerance"), QStringLiteral("--value")));
    if (parser.isSet(bands))
        return printBands(parser.value(bands));
    if (parser.isSet(lookAlikes))
        return printLookAlikes(parser.value(lookAlikes));
    if (parser.isSet(value))
        return printValue(parser.value(value),
                          parser.isSet(tolerance) ? parser.value(tolerance) : QStringLiteral("5"));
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
