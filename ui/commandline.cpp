/*
 * Answers questions about resistor colours on the command line, without opening a window.
 * handleCommandLine sorts the arguments and hands the text of one option to printBands, which
 * turns colours into a value, or to printValue, which turns a value into colours. Either way the
 * result is an exit status: 0 after an answer on standard output, 2 after a complaint on standard
 * error. An empty optional means that nothing was asked here and the caller decides how to go on.
 * Colours and tolerances travel as indexes into the band lists, with 0 kept for "no match".
 */
#include "commandline.h"

#include "bandcode.h"
#include "readingnote.h"
#include "resistance.h"
#include "valuecolours.h"
#include "valuereader.h"
#include "valuetext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace tintora::ui {
namespace {

// The options QGuiApplication and QApplication take for themselves, with
// and without a value; they must not count as errors here.
const char *const kQtOptionsWithValue[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "title",         "name",
    "style",           "stylesheet",         "qmljsdebugger", "icon"};
const char *const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void print(std::FILE *to, const QString &text)
{
    // The temporary from toLocal8Bit() lives until the end of this statement, so the pointer stays
    // valid while fputs reads it.
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

// One line on standard error: what could not be read.
int refuse(const QString &line)
{
    print(stderr, QStringLiteral("tintora: %1\n").arg(line));
    return 2;
}

std::string decimalSeparator()
{
    // The default locale's mark, in UTF-8. It serves both to read a typed value and to write the
    // numbers of an answer.
    return QLocale().decimalPoint().toStdString();
}

QString fromUtf8(std::string_view text)
{
    // A string_view need not end in a null character, so the length goes along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The list index of a colour name in a band's list, in any case; 0 when
// it is not one of the list's colours.
int colourIndex(BandKind kind, const QString &name)
{
    const auto texts = listTexts(kind);
    // Starts at 1 because 0 is the answer for "not found"; a match with entry 0 could not be told
    // from a failure. Blanks count in the comparison, so the caller trims the name first.
    for (std::size_t i = 1; i < texts.size(); ++i)
        if (name.compare(fromUtf8(texts[i]), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return 0;
}

QString kindName(BandKind kind)
{
    switch (kind) {
    case BandKind::Digit:
        return QStringLiteral("a digit");
    case BandKind::Multiplier:
        return QStringLiteral("the multiplier");
    case BandKind::Tolerance:
        return QStringLiteral("the tolerance");
    }
    return {};
}

// What the window shows after Resistance, in the unit in which the value
// reads from 1 to 999, and the reading note.
int printBands(const QString &colours)
{
    // Empty parts are kept: "yellow,,red,gold" still counts as four names and reaches the loop
    // with an empty second one, while a trailing comma after four colours makes five.
    const QStringList names = colours.split(QLatin1Char(','));
    if (names.size() != 4 && names.size() != 5)
        return refuse(QStringLiteral("--bands takes four or five colours separated by commas, "
                                     "first band first, not %1")
                          .arg(names.size()));
    const ResistorType type =
        names.size() == 4 ? ResistorType::CarbonFilm : ResistorType::MetalFilm;
    const std::array<const char *, 5> ordinals{"first", "second", "third", "fourth", "fifth"};
    std::vector<int> bands;
    for (int i = 0; i < names.size(); ++i) {
        // The list to search depends on the type and the position, so a colour can be right in one
        // band and refused in another.
        const BandKind kind = bandKinds(type)[static_cast<std::size_t>(i)];
        const QString name = names[i].trimmed();
        bands.push_back(colourIndex(kind, name));
        if (bands.back() == 0)
            return refuse(QStringLiteral("--bands: the %1 band is %2 and cannot be '%3'")
                              .arg(QLatin1String(ordinals[static_cast<std::size_t>(i)]),
                                   kindName(kind), name));
    }

    const std::string separator = decimalSeparator();
    // The optionals here are dereferenced without a test. That relies on the loop above having let
    // through only a full set of bands, each with an index from its own list. The unit comes from
    // the unscaled value and then scales the nominal one: yellow, violet, red is 47 x 100 = 4700
    // ohms, which reads as 4.7 in thousands.
    const Unit unit = naturalUnit(toDouble(*codeValue(type, bands)));
    const double nominal = *codeNominal(type, bands, unitDivisor(unit));
    const double tolerance = *codeTolerance(type, bands);
    // Worked out from the nominal value already divided by the unit, so both ends carry the same
    // label without further scaling.
    const Range range = toleranceRange(nominal, tolerance);
    const ReadingNote note = readingNote(type, bands, unit, separator);
    const std::string label(unitLabel(unit));
    const std::string text = "Average value: " + resultText(nominal, separator) + " " + label +
                             "\nTolerance: " + *toleranceText(tolerance) + " %" +
                             "\nRange: " + resultText(range.minimum, separator) + " to " +
                             resultText(range.maximum, separator) + " " + label + "\n" +
                             note.standard + "\n" + note.otherEnd + "\n";
    print(stdout, fromUtf8(text));
    return 0;
}

// The list index of the tolerance band of a per-cent text ("5"); 0 for
// none.
int toleranceIndex(const QString &percent)
{
    const int count = static_cast<int>(listTexts(BandKind::Tolerance).size());
    for (int i = 1; i < count; ++i) {
        // The texts are compared, not the numbers, so "5" matches but "5%" or " 5" does not. An
        // entry without a text is passed over.
        const auto text = toleranceText(*lookup(BandKind::Tolerance, Palette::Standard, i)->value);
        if (text && fromUtf8(*text) == percent)
            return i;
    }
    return 0;
}

// The colours of a value for each resistor type, or why that type cannot
// show it.
int printValue(const QString &value, const QString &percent)
{
    // Checked before the value, so when both are wrong only the tolerance is reported.
    const int tolerance = toleranceIndex(percent);
    if (tolerance == 0)
        return refuse(QStringLiteral("--tolerance takes 2, 5, 10 or 20, not '%1'").arg(percent));
    const std::string separator = decimalSeparator();
    const ValueReading reading = readValue(value.toStdString(), separator);
    if (!reading.ohms)
        return refuse(QStringLiteral("--value '%1': %2").arg(value, fromUtf8(reading.reason)));

    QString text;
    for (ResistorType type : {ResistorType::CarbonFilm, ResistorType::MetalFilm}) {
        QString name = fromUtf8(typeName(type));
        name[0] = name[0].toUpper();
        const ValueColours colours = valueColours(type, *reading.ohms, tolerance, separator);
        QStringList answer;
        // A type that cannot show the value gets its reason in place of the colours. That is still
        // an answer, so the status stays 0 and the other type keeps its line.
        if (const auto texts = bandTexts(type, colours.indexes)) {
            for (std::string_view colour : *texts)
                answer.append(fromUtf8(colour));
        } else {
            answer.append(fromUtf8(colours.reason));
        }
        text += name + QStringLiteral(": ") + answer.join(QStringLiteral(", ")) + u'\n';
    }
    print(stdout, text);
    return 0;
}

} // namespace

std::optional<int> handleCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words ("-platform xcb"), so ours are too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Reads the value of a fixed resistor from its colour bands: pick the colour of\n"
        "each band, and Tintora shows the nominal value, the tolerance and the range.\n"
        "With --bands or --value it answers on the command line, without a window.\n"
        "Qt's own options, such as -platform and -style, are accepted too."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption bands(
        QStringLiteral("bands"),
        QStringLiteral("Print the value of the resistor with these bands, first band first, "
                       "separated by commas, in any case: four for carbon film, five for metal "
                       "film (\"yellow,violet,red,gold\", \"no color\" for No Color). Also "
                       "tells whether it is a standard value and how it reads from the other "
                       "end."),
        QStringLiteral("colours"));
    const QCommandLineOption value(
        QStringLiteral("value"),
        QStringLiteral("Print the colours of a value such as 4k7, 4.7k, 470R or 2M2 for the "
                       "carbon film and the metal film resistor."),
        QStringLiteral("value"));
    const QCommandLineOption tolerance(
        QStringLiteral("tolerance"),
        QStringLiteral("The tolerance in per cent for --value: 2, 5 (the default), 10 or 20."),
        QStringLiteral("percent"));
    parser.addOptions({bands, value, tolerance});
    for (const char *name : kQtOptionsWithValue) {
        // The value name is what makes the parser take the next argument as the option's value.
        // Without it, "xcb" in "-platform xcb" would be left over as a positional argument and
        // refused below.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // parse() only reports errors, whereas process() would print and exit by itself; help and
    // version are therefore handled by hand below.
    if (!parser.parse(arguments)) {
        print(stderr,
              QStringLiteral("tintora: %1\n\n%2").arg(parser.errorText(), parser.helpText()));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QStringLiteral("tintora: unexpected argument '%1'\n\n%2")
                          .arg(parser.positionalArguments().constFirst(), parser.helpText()));
        return 2;
    }
    // addHelpOption() also registers help-all, which the returned option does not cover, so it is
    // asked for by name. Help comes before the checks on combinations and wins over them.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        // Shows the name and version set on the application beforehand, as configureApplication
        // does.
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return 0;
    }
    if (parser.isSet(bands) && parser.isSet(value))
        return refuse(QStringLiteral("--bands and --value go one at a time"));
    // Refused rather than ignored, also next to --bands, where the tolerance is read from the
    // colours.
    if (parser.isSet(tolerance) && !parser.isSet(value))
        return refuse(QStringLiteral("--tolerance goes with --value"));
    if (parser.isSet(bands))
        return printBands(parser.value(bands));
    // The option declares no default, so "5" is filled in here and goes through the same lookup as
    // a typed tolerance.
    if (parser.isSet(value))
        return printValue(parser.value(value),
                          parser.isSet(tolerance) ? parser.value(tolerance) : QStringLiteral("5"));
    // Also reached when only Qt's own options were given.
    return std::nullopt;
}

} // namespace tintora::ui
