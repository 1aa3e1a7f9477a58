// Colour names typed on the command line under a translation: English
// names always, and the names of the language in use as users type them.
// The translations here are made by the test itself, with lrelease, so the
// reading is checked whatever the state of the program's own .ts files.

// moc cannot parse the standard library's concepts, which core's headers
// bring in; the test class needs nothing of them.
#ifndef Q_MOC_RUN
#include "colournames.h"
#endif
#include "commandlinetesting.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

using tintora::Colour;
using tintora::ui::testing::Answer;
using tintora::ui::testing::answerTo;
using Names = std::vector<std::pair<Colour, QString>>;

// The lists' names in a few languages, as a translator writes them; "clash"
// gives two colours one name and Orange the English name of Red, which no
// real language does, to see the refusal. Colours left out stay English.
const std::map<QString, Names> &languages()
{
    // Built once, on the first call, and returned by reference. The literals become QStrings from
    // UTF-8, so this source file must stay saved in that encoding. A colour without an entry gets
    // no message in the .ts file, as Red in Polish.
    static const std::map<QString, Names> table{
        {"de",
         {{Colour::Black, "Schwarz"},
          {Colour::Brown, "Braun"},
          {Colour::Red, "Rot"},
          {Colour::Orange, "Orange"},
          {Colour::Yellow, "Gelb"},
          {Colour::Green, "Grün"},
          {Colour::Blue, "Blau"},
          {Colour::Violet, "Violett"},
          {Colour::Grey, "Grau"},
          {Colour::White, "Weiß"},
          {Colour::Gold, "Gold"},
          {Colour::Silver, "Silber"},
          {Colour::Pink, "Rosa"},
          {Colour::NoColour, "Keine Farbe"}}},
        {"ja",
         {{Colour::Black, "黒"},
          {Colour::Brown, "茶"},
          {Colour::Red, "赤"},
          {Colour::Orange, "橙"},
          {Colour::Yellow, "黄"},
          {Colour::Green, "緑"},
          {Colour::Blue, "青"},
          {Colour::Violet, "紫"},
          {Colour::Grey, "灰"},
          {Colour::White, "白"},
          {Colour::Gold, "金"},
          {Colour::Silver, "銀"},
          {Colour::Pink, "ピンク"},
          {Colour::NoColour, "無色"}}},
        {"pl",
         {{Colour::Brown, "Brązowy"},
          {Colour::Yellow, "Żółty"},
          {Colour::White, "Biały"},
          {Colour::Pink, "Różowy"},
          {Colour::NoColour, "Brak koloru"}}},
        {"ru",
         {{Colour::Black, "Чёрный"},
          {Colour::Green, "Зелёный"},
          {Colour::White, "Белый"},
          {Colour::NoColour, "Без цвета"}}},
        {"clash", {{Colour::Pink, "Viola"}, {Colour::Violet, "Viola"}, {Colour::Orange, "Red"}}},
    };
    return table;
}

// Keeps the .ts file well-formed XML if a name ever holds an ampersand, an angle bracket or a
// double quote.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// A translator of the colour names of one language, built as the program's
// are: a .ts file through lrelease.
std::unique_ptr<QTranslator> translatorOf(const QString &language, const QTemporaryDir &dir)
{
    // QTranslator finds an entry by context and source text together, so these messages answer
    // lookups in the context Colour and no other.
    QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                "<TS version=\"2.1\" sourcelanguage=\"en\">\n<context>\n"
                                "<name>Colour</name>\n");
    // at() throws for a language the table lacks, so callers pass one of its keys; the empty
    // language of the English rows must not come here.
    for (const auto &[colour, name] : languages().at(language)) {
        // The source text is read from the program's own colour table, so the message keeps
        // matching if an English name changes there. The length is passed along, so the name needs
        // no terminating null.
        const QString source = QString::fromLatin1(tintora::meaning(colour).name.data(),
                                                   tintora::meaning(colour).name.size());
        // Both texts go into one arg() call, which fills the places in a single pass: a percent
        // sign and digit inside a name would not be taken for a place.
        ts += QStringLiteral("<message><source>%1</source><translation>%2</translation>"
                             "</message>\n")
                  .arg(escaped(source), escaped(name));
    }
    ts += QStringLiteral("</context>\n</TS>\n");
    // The files are named after the language in a directory shared by all tests, so each German
    // row writes the same de.ts and de.qm over again.
    const QString tsPath = dir.filePath(language + QStringLiteral(".ts"));
    const QString qmPath = dir.filePath(language + QStringLiteral(".qm"));
    QFile file(tsPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(ts.toUtf8()) < 0)
        return nullptr;
    // Closing flushes the buffered text to disk; lrelease is another process and would otherwise
    // read an empty or partial file.
    file.close();
    QProcess lrelease;
    // TINTORA_LRELEASE must be defined by the build as a string literal. The arguments go as a
    // list, without a shell, so blanks in the paths need no quoting.
    lrelease.start(QStringLiteral(TINTORA_LRELEASE),
                   {QStringLiteral("-silent"), tsPath, QStringLiteral("-qm"), qmPath});
    // waitForFinished() is also false when lrelease could not be started, so a wrong path ends in
    // a null translator, as a run over 60 seconds does.
    if (!lrelease.waitForFinished(60000) || lrelease.exitCode() != 0)
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(qmPath))
        return nullptr;
    return translator;
}

// A translator installed for as long as it lives.
class Installed {
public:
    // Takes ownership, which installTranslator() does not. A null translator is allowed and
    // installs nothing: the English rows rely on that.
    explicit Installed(std::unique_ptr<QTranslator> translator)
        : m_translator(std::move(translator))
    {
        if (m_translator)
            QCoreApplication::installTranslator(m_translator.get());
    }
    // Also runs when a failed check returns early from a test, so the language does not carry over
    // into the next row, which runs in the same process.
    ~Installed()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
    }
    Installed(const Installed &) = delete;
    Installed &operator=(const Installed &) = delete;

private:
    std::unique_ptr<QTranslator> m_translator;
};

// Gives the names from the colour table, untranslated, so expected lists can be written in English
// under any installed translator. Order is kept, and the comparison depends on it.
QStringList englishNames(const std::vector<Colour> &colours)
{
    QStringList names;
    for (const Colour colour : colours)
        names.append(QString::fromLatin1(tintora::meaning(colour).name.data(),
                                         tintora::meaning(colour).name.size()));
    return names;
}

} // namespace

class ColourNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsTheNamesOfTheLanguageAndEnglish_data();
    void readsTheNamesOfTheLanguageAndEnglish();
    void theCommandLineTakesTheNamesOfTheLanguage();
    void aNameOfTwoColoursIsRefusedInOneLine();

private:
    QTemporaryDir m_dir;
};

// Qt Test runs this before the other slots and skips them all if it fails, so they can count on a
// usable directory.
void ColourNamesTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Without this the name would be that of the test executable, while the messages expected
    // below begin with tintora.
    QCoreApplication::setApplicationName(QStringLiteral("tintora"));
}

void ColourNamesTest::readsTheNamesOfTheLanguageAndEnglish_data()
{
    QTest::addColumn<QString>("language"); // empty for none: English
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("colours"); // in English, none for no colour

    const auto row = [](const char *tag, const char *language, const QString &typed,
                        const QStringList &colours) {
        // The values must follow the order and types of the columns added above.
        QTest::newRow(tag) << QString::fromUtf8(language) << typed << colours;
    };
    // English alone reads exactly what it read before.
    row("English", "", "white", {"White"});
    row("English, any case, gray", "", " GRAY ", {"Grey"});
    row("English, no colour", "", "no colour", {"No Color"});
    row("English does not simplify inner blanks", "", "no  color", {});
    row("English takes no German", "", "weiß", {});
    row("English, no colour of the code", "", "purple", {});

    row("German", "de", "Weiß", {"White"});
    row("German in capitals, ss for ß", "de", "WEISS", {"White"});
    row("German ss for ß", "de", "weiss", {"White"});
    row("German umlaut", "de", "grün", {"Green"});
    row("German umlaut dropped", "de", "GRUN", {"Green"});
    row("German umlaut spelt ue", "de", "gruen", {"Green"});
    // Unlike the English row with two inner blanks, this one must be read: runs of blanks shrink
    // to one when a translated name is compared.
    row("German no colour, blanks simplified", "de", "  Keine   farbe ", {"No Color"});
    row("German pink", "de", "rosa", {"Pink"});
    row("German full-width letters", "de", "ｗｅｉｓｓ", {"White"});
    row("German keeps English", "de", "white", {"White"});
    row("German keeps gray", "de", "gray", {"Grey"});
    // The German and the English name are the same here, and the colour must still be listed once,
    // not twice.
    row("German and English alike", "de", "gold", {"Gold"});
    row("German keeps English violet", "de", "violet", {"Violet"});
    row("German violet", "de", "Violett", {"Violet"});
    row("German, a letter short", "de", "weis", {});
    row("German, a letter too many", "de", "grüne", {});

    row("Japanese", "ja", "茶", {"Brown"});
    row("Japanese katakana", "ja", "ピンク", {"Pink"});
    // Half-width ﾋﾟ is two characters, the kana and its mark, which must join to match the single
    // ピ of the table.
    row("Japanese half-width katakana", "ja", "ﾋﾟﾝｸ", {"Pink"});
    // Dropping marks, as the German and Polish rows allow, would turn ピンク into this text and
    // wrongly give Pink.
    row("Japanese, the marks of kana are kept", "ja", "ヒンク", {});
    row("Japanese no colour", "ja", "無色", {"No Color"});
    row("Japanese keeps English", "ja", "Brown", {"Brown"});
    row("Japanese, the name with 色 is another word", "ja", "茶色", {});

    row("Polish", "pl", "żółty", {"Yellow"});
    row("Polish without diacritics", "pl", "ZOLTY", {"Yellow"});
    // Unicode does not decompose ł into l and a mark, so removing diacritics after decomposition
    // does not cover it.
    row("Polish ł as l", "pl", "bialy", {"White"});
    row("Polish no colour", "pl", "brak koloru", {"No Color"});
    row("Polish untranslated names stay English", "pl", "red", {"Red"});

    row("Russian", "ru", "Чёрный", {"Black"});
    row("Russian е for ё", "ru", "черный", {"Black"});
    row("Russian capitals", "ru", "ЗЕЛЕНЫЙ", {"Green"});
    row("Russian no colour", "ru", "без цвета", {"No Color"});

    row("one name of two colours", "clash", "viola", {"Pink", "Violet"});
    // Red keeps its English name while Orange is translated as "Red", so both match and neither
    // wins.
    row("a translation that is another colour's English name", "clash", "red", {"Red", "Orange"});
    row("an untranslated name", "clash", "black", {"Black"});
}

void ColourNamesTest::readsTheNamesOfTheLanguageAndEnglish()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QStringList, colours);
    std::unique_ptr<QTranslator> translator;
    if (!language.isEmpty()) {
        translator = translatorOf(language, m_dir);
        QVERIFY2(translator, qPrintable(language));
    }
    // The holder needs a name: an unnamed temporary would remove the translator before the next
    // line reads the colour.
    const Installed installed(std::move(translator));
    QCOMPARE(englishNames(tintora::ui::coloursNamed(typed)), colours);
}

void ColourNamesTest::theCommandLineTakesTheNamesOfTheLanguage()
{
    auto translator = translatorOf(QStringLiteral("de"), m_dir);
    QVERIFY(translator);
    const Installed installed(std::move(translator));
    // The same code in German names, in English ones and mixed: the same
    // answer, which names its colours in German too.
    const Answer english = answerTo({"--bands", "yellow,violet,red,gold"});
    QCOMPARE(english.status, std::optional<int>(0));
    // Brown is not among the typed bands, so "Braun" cannot be an echo of the input; it shows that
    // the answer itself is translated.
    QVERIFY2(english.out.contains(QStringLiteral("band Braun")), qPrintable(english.out));
    for (const char *bands :
         {"gelb,violett,rot,gold", "Gelb, Violett, ROT, Gold", "yellow,violett,red,gold"}) {
        const Answer german = answerTo({"--bands", QString::fromUtf8(bands)});
        QCOMPARE(german.status, std::optional<int>(0));
        QCOMPARE(german.out, english.out);
        QCOMPARE(german.err, QString());
    }
    const Answer white = answerTo({"--look-alikes", "weiss"});
    QCOMPARE(white.status, std::optional<int>(0));
    QCOMPARE(white.out, answerTo({"--look-alikes", "white"}).out);
    // --help shows an example in the language's names, which --bands takes.
    const Answer help = answerTo({"--help"});
    QCOMPARE(help.status, std::optional<int>(0));
    // This is the first list of the loop above, so the example shown is known to be accepted.
    QVERIFY2(help.out.contains(QStringLiteral("gelb,violett,rot,gold")), qPrintable(help.out));
    // A German name in a place it has no meaning is refused as an English one is.
    const Answer misplaced = answerTo({"--bands", "gelb,violett,keine farbe,gold"});
    QCOMPARE(misplaced.status, std::optional<int>(2));
    // The message quotes the colour as typed, in small letters, not as the table writes it, "Keine
    // Farbe".
    QCOMPARE(misplaced.err, QStringLiteral("tintora: --bands: the third band is the multiplier "
                                           "and cannot be 'keine farbe'; see tintora --help\n"));
}

void ColourNamesTest::aNameOfTwoColoursIsRefusedInOneLine()
{
    auto translator = translatorOf(QStringLiteral("clash"), m_dir);
    QVERIFY(translator);
    const Installed installed(std::move(translator));
    // Under this translation "red" is ambiguous as well, yet the one line expected speaks of
    // "viola" alone, the first such band.
    const Answer bands = answerTo({"--bands", "viola,red,red,gold"});
    QCOMPARE(bands.status, std::optional<int>(2));
    QCOMPARE(bands.out, QString());
    // The two colours are told apart by their English names, since both are "Viola" in
    // translation.
    QCOMPARE(
        bands.err,
        QStringLiteral("tintora: --bands: 'viola' may be Pink or Violet; see tintora --help\n"));
    const Answer lookAlikes = answerTo({"--look-alikes", "RED"});
    QCOMPARE(lookAlikes.status, std::optional<int>(2));
    QCOMPARE(lookAlikes.err, QStringLiteral("tintora: --look-alikes: 'RED' may be Red or Orange; "
                                            "see tintora --help\n"));
}

// Makes a QCoreApplication, which is enough to install translators, so the test runs without a
// display.
QTEST_GUILESS_MAIN(ColourNamesTest)
#include "tst_colournames.moc"
