// Every window in the language of the locale, on the real windows: each
// text fits its control, no two run into each other, every character has
// a glyph, nothing stays English that the language's .ts file translates,
// and the results carry the locale's decimal separator. One run is one
// language under its usual locale, at the scale the display gives: 1, or
// 1.25 where the X font DPI is 120, as GNOME hands over Large Text.
//
// With TINTORA_TEST_PSEUDO set to a folder of pseudo translations, the
// same windows show that the check finds what a translator could do wrong:
// texts twice as long are reported clipped, and a text left out of a
// translation is reported English.
//
// The environment: TINTORA_TEST_LANGUAGE, the translation the locale must
// choose; TINTORA_TEST_CHECK, "layout" or "english" (the English left,
// against the .ts file TINTORA_TEST_TS); TINTORA_TEST_TEXT_SCALE, the
// scale. Optional: TINTORA_TEST_SHOTS, a folder for screenshots of every
// window looked at; TINTORA_TEST_ROOM, a file for the room each text has
// to spare.

#include "bandcode.h"
#include "bandtables.h"
#include "colourcode.h"
#include "helpwindow.h"
#include "layoutcheck.h"
#include "theme.h"
#include "translation.h"
#include "uitesting.h"
#include "valuedialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <span>

using namespace tintora;
using namespace tintora::ui;
using namespace tintora::ui::testing;
using enum Control;

namespace {

constexpr int kWaitMs = 10000;

// What each language needs beyond its texts: the decimal separator of its
// usual locale, and a word of its own script that some installed font
// must draw (in Chinese and Japanese, a CJK font).
struct LanguageFacts {
    const char *language;
    QChar separator;
    QFontDatabase::WritingSystem script;
    const char *word;
};

constexpr LanguageFacts kLanguages[] = {
    {"de", u',', QFontDatabase::Latin, "Weiß"},
    {"fr", u',', QFontDatabase::Latin, "tolérance"},
    {"es", u',', QFontDatabase::Latin, "Marrón"},
    {"it", u',', QFontDatabase::Latin, "più o meno"},
    {"pt_BR", u',', QFontDatabase::Latin, "resistência"},
    {"pl", u',', QFontDatabase::Latin, "Żółty"},
    {"cs", u',', QFontDatabase::Latin, "Černá"},
    {"ru", u',', QFontDatabase::Cyrillic, "резистор"},
    {"zh_CN", u'.', QFontDatabase::SimplifiedChinese, "电阻器"},
    {"ja", u'.', QFontDatabase::Japanese, "抵抗器"},
};

const LanguageFacts *factsOf(const QString &language)
{
    for (const LanguageFacts &facts : kLanguages)
        if (language == QLatin1String(facts.language))
            return &facts;
    return nullptr;
}

// A calculation, with the results an English window shows for it.
struct Reading {
    const char *name;
    ResistorType type;
    std::vector<Colour> bands;
    int unit;            // 0 ohms, 1 kilo-ohms, 2 mega-ohms
    QStringList results; // average, minimum, maximum, per cent, with a point
};

const std::vector<Reading> &readings()
{
    static const std::vector<Reading> kReadings{
        {"carbon film 1 kOhm 5 %",
         ResistorType::CarbonFilm,
         {Colour::Brown, Colour::Black, Colour::Red, Colour::Gold},
         1,
         {"1.000", ".950", "1.050", "5"}},
        {"metal film 270 Ohm 5 %",
         ResistorType::MetalFilm,
         {Colour::Red, Colour::Violet, Colour::Black, Colour::Silver, Colour::Gold},
         0,
         {"2.700", "2.565", "2.835", "5"}},
        {"carbon film 3.8 kOhm 5 %, no standard value",
         ResistorType::CarbonFilm,
         {Colour::Orange, Colour::Grey, Colour::Red, Colour::Gold},
         1,
         {"3.800", "3.610", "3.990", "5"}},
        {"carbon film 1 MOhm 10 %",
         ResistorType::CarbonFilm,
         {Colour::Brown, Colour::Black, Colour::Green, Colour::Silver},
         2,
         {"1.000", ".900", "1.100", "10"}},
        {"metal film 10 kOhm 2 %",
         ResistorType::MetalFilm,
         {Colour::Brown, Colour::Black, Colour::Black, Colour::Red, Colour::Red},
         1,
         {"10.000", "9.800", "10.200", "2"}},
    };
    return kReadings;
}

constexpr Control kCarbonLists[] = {Combo1, Combo2, Combo3, Combo4};
constexpr Control kMetalLists[] = {Combo8, Combo9, Combo5, Combo6, Combo7};
constexpr Control kCarbonUnits[] = {Option1_0, Option2_0, Option3_0};
constexpr Control kMetalUnits[] = {Option1_1, Option2_1, Option3_1};

// The program started, its main window active, as the desktop gives it.
class Started : public Program {
public:
    Started() { QVERIFY(QTest::qWaitForWindowActive(&main(), kWaitMs)); }
};

// Picks a menu entry the way a person does: a right click on the window's
// background, a click on the entry.
void chooseMenuEntry(Program &p, Control entry)
{
    p.rightPressAt({20, 10});
    QMenu *menu = p.openMenu();
    QVERIFY2(menu, "the pop-up menu did not open");
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(p.main().action(entry)).center());
}

// Clicks a unit option on its circle, where a person clicks it: a short
// caption leaves the option's middle outside the part that takes a click.
void clickOption(Program &p, Control option)
{
    auto *radio = qobject_cast<QRadioButton *>(p.w(option));
    QStyleOptionButton style;
    style.initFrom(radio);
    const QRect circle =
        radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, radio);
    QTest::mouseClick(radio, Qt::LeftButton, {}, circle.center());
    QVERIFY2(radio->isChecked(), controlName(option));
}

void calculate(Started &p, const Reading &reading)
{
    const bool metal = reading.type == ResistorType::MetalFilm;
    if (metal) {
        chooseMenuEntry(p, mnu5b);
        QVERIFY(p.w(Combo8)->isVisible());
    }
    const std::span<const Control> lists =
        metal ? std::span<const Control>(kMetalLists) : std::span<const Control>(kCarbonLists);
    const auto kinds = bandKinds(reading.type);
    for (std::size_t band = 0; band < lists.size(); ++band)
        p.pick(lists[band], entryIndex(kinds[band], reading.bands[band]));
    clickOption(p, (metal ? kMetalUnits : kCarbonUnits)[reading.unit]);
    const Control command = metal ? res5 : Rescmd;
    QVERIFY(p.w(command)->isEnabled());
    p.click(command);
}

// Where the windows are shown: screenshots and the room report, when asked.
class Looking {
public:
    Looking(QString language, double scale) : m_language(std::move(language)), m_scale(scale) {}

    // The faults of the window: those of its layout, and, given the
    // translations of a .ts file, the texts it shows in English instead.
    std::vector<Fault> look(const QString &windowName, QWidget *window, bool layout,
                            const QHash<QString, QStringList> &translations)
    {
        if (!QTest::qWaitForWindowExposed(window, kWaitMs)) {
            return {{QStringLiteral("clipped"),
                     windowName,
                     QStringLiteral("window"),
                     {},
                     QStringLiteral("the window was never shown")}};
        }
        // As the event loop would next: the layouts follow what changed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const std::vector<ShownText> texts = shownTexts(window);
        shoot(windowName, window);
        report(windowName, texts);
        std::vector<Fault> faults;
        if (layout)
            faults = layoutFaults(windowName, texts, window);
        // The help's lines are broken by hand, each as long as the window
        // is wide; one that the window wraps again breaks the layout.
        if (auto *help = qobject_cast<HelpWindow *>(window); help && layout)
            for (const auto &[line, count] : wrappedLines(help->textBox()))
                faults.push_back({QStringLiteral("wrapped"), windowName,
                                  QStringLiteral("help text"), line,
                                  QStringLiteral("takes %1 lines of the help's width; shorten it "
                                                 "or break it in two")
                                      .arg(count)});
        for (Fault &f : untranslatedTexts(windowName, texts, translations))
            faults.push_back(std::move(f));
        return faults;
    }

private:
    QString fileStem(const QString &windowName) const
    {
        QString stem =
            QStringLiteral("%1-%2-%3").arg(m_language, QString::number(m_scale), windowName);
        for (QChar &c : stem)
            if (!c.isLetterOrNumber() && c != u'-' && c != u'.')
                c = u'_';
        return stem;
    }

    void shoot(const QString &windowName, QWidget *window) const
    {
        const QString folder = qEnvironmentVariable("TINTORA_TEST_SHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        // The paints asked for so far reach the display first.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // What the display shows there, not what the widget would paint.
        const QRect frame = window->frameGeometry();
        const QPixmap shot =
            window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        shot.save(QDir(folder).filePath(fileStem(windowName) + QStringLiteral(".png")));
    }

    void report(const QString &windowName, const std::vector<ShownText> &texts) const
    {
        const QString path = qEnvironmentVariable("TINTORA_TEST_ROOM");
        if (path.isEmpty())
            return;
        QFile file(path);
        if (!file.open(QIODevice::Append | QIODevice::Text))
            return;
        for (const ShownText &s : texts) {
            if (s.text.isEmpty() || s.room.isEmpty())
                continue;
            const int spare = s.room.width() - s.needed.width();
            const QString line = QStringList{m_language,
                                             QString::number(m_scale),
                                             windowName,
                                             s.control,
                                             QString(s.text).replace(u'\n', u' ').left(60),
                                             QString::number(s.room.width()),
                                             QString::number(spare),
                                             QString::number(s.room.height() - s.needed.height()),
                                             QString::number(s.averageCharacter)}
                                     .join(u'\t');
            file.write(line.toUtf8() + '\n');
        }
    }

    QString m_language;
    double m_scale;
};

// Opens every window of the program in the states a person sees it in,
// and hands each to `look` while it is on screen.
using Look = std::function<void(const QString &windowName, QWidget *window)>;

void mainWindowOnStart(const Look &look)
{
    Started p;
    look(QStringLiteral("main window, carbon film, at start"), &p.main());
    chooseMenuEntry(p, mnu5b);
    look(QStringLiteral("main window, metal film, at start"), &p.main());
}

// The window with the results and the note of a reading; the results as
// they are shown.
QStringList mainWindowWithResults(const Reading &reading, const Look &look)
{
    Started p;
    calculate(p, reading);
    look(QStringLiteral("main window, %1, results").arg(QLatin1String(reading.name)), &p.main());
    QStringList shown;
    for (Control c : {Text3, Text1, Text2, Text4})
        shown << p.field(c)->text();
    return shown;
}

void popupMenu(const Look &look)
{
    Started p;
    for (bool metal : {false, true}) {
        if (metal)
            chooseMenuEntry(p, mnu5b);
        p.rightPressAt({20, 10});
        QMenu *menu = p.openMenu();
        QVERIFY2(menu, "the pop-up menu did not open");
        look(metal ? QStringLiteral("pop-up menu, metal film")
                   : QStringLiteral("pop-up menu, carbon film"),
             menu);
        menu->close();
    }
}

// The lists of each kind of band as they drop down, opened by a click on
// their arrow: every entry whole, none elided.
void bandListPopups(const Look &look)
{
    Started p;
    const struct {
        Control carbon;
        Control metal;
        const char *kind;
    } lists[] = {
        {Combo1, Combo8, "digit"}, {Combo3, Combo6, "multiplier"}, {Combo4, Combo7, "tolerance"}};
    for (bool metal : {false, true}) {
        if (metal)
            chooseMenuEntry(p, mnu5b);
        for (const auto &l : lists) {
            const Control list = metal ? l.metal : l.carbon;
            QComboBox *combo = p.combo(list);
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = true;
            const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxArrow, combo);
            QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
            QWidget *popup = combo->view()->window();
            QVERIFY2(QTest::qWaitFor([&] { return popup->isVisible(); }, kWaitMs),
                     "the list did not drop down");
            look(QStringLiteral("%1 film %2 list, dropped down")
                     .arg(metal ? QStringLiteral("metal") : QStringLiteral("carbon"),
                          QLatin1String(l.kind)),
                 popup);
            combo->hidePopup();
        }
    }
}

void helpWindow(const Look &look)
{
    Started p;
    p.click(exitcmd); // captioned "&Help"
    QVERIFY(p.desktop->helpWindow());
    look(QStringLiteral("help"), p.desktop->helpWindow());
}

void disclaimer(const Look &look)
{
    Started p;
    p.click(helpcmd); // captioned "&Exit"
    QVERIFY(p.desktop->disclaimerWindow());
    look(QStringLiteral("disclaimer"), p.desktop->disclaimerWindow());
}

// The colour lookup dialog empty, with a value it shows and with one it
// cannot show, whose reason it then gives.
void colourLookupDialog(bool metal, const Look &look)
{
    Started p;
    if (metal)
        chooseMenuEntry(p, mnu5b);
    const QString separator = QLocale().decimalPoint();
    const QString type = metal ? QStringLiteral("metal film") : QStringLiteral("carbon film");
    bool ran = false;
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([&] { return p.desktop->valueDialog() != nullptr; }, kWaitMs))
            return;
        ValueDialog &dialog = *p.desktop->valueDialog();
        ran = true;
        look(QStringLiteral("colour lookup dialog, %1, empty").arg(type), &dialog);
        const std::pair<QString, QString> values[] = {
            {QStringLiteral("4k7"), QStringLiteral("a value it shows")},
            {QStringLiteral("4%175k").arg(separator), QStringLiteral("a value it cannot show")},
            {QStringLiteral("123%1456M").arg(separator), QStringLiteral("a value out of range")},
        };
        for (const auto &[value, what] : values) {
            dialog.valueField()->clear();
            QTest::keyClicks(dialog.valueField(), value);
            look(QStringLiteral("colour lookup dialog, %1, %2").arg(type, what), &dialog);
        }
        dialog.reject();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY2(ran, "the colour lookup dialog never opened");
}

// Every window above, in turn.
void everyWindow(const Look &look)
{
    mainWindowOnStart(look);
    for (const Reading &reading : readings())
        mainWindowWithResults(reading, look);
    popupMenu(look);
    bandListPopups(look);
    helpWindow(look);
    disclaimer(look);
    colourLookupDialog(false, look);
    colourLookupDialog(true, look);
}

} // namespace

class LanguageLayoutTest : public QObject {
    Q_OBJECT
public:
    explicit LanguageLayoutTest(QString language) : m_language(std::move(language)) {}

private slots:
    void initTestCase();
    void drawsTheLanguagesScript();
    void mainWindowFits();
    void resultsFitAndCarryTheLocalesSeparator_data();
    void resultsFitAndCarryTheLocalesSeparator();
    void popupMenuFits();
    void bandListsDropDownWhole();
    void helpFits();
    void disclaimerFits();
    void colourLookupDialogFits_data();
    void colourLookupDialogFits();

private:
    // Runs a window's steps and fails with every fault they found.
    void check(const std::function<void(const Look &)> &steps,
               const std::function<std::vector<Fault>()> &afterwards = {});

    QString m_language;
    const LanguageFacts *m_facts = nullptr;
    bool m_layout = true;
    QHash<QString, QStringList> m_translations; // empty: English not looked for
    std::unique_ptr<Looking> m_looking;
};

void LanguageLayoutTest::initTestCase()
{
    const QString wanted = qEnvironmentVariable("TINTORA_TEST_LANGUAGE");
    QCOMPARE(m_language, wanted);
    m_facts = factsOf(m_language);
    QVERIFY2(m_facts, qPrintable(QStringLiteral("no facts of the language ") + m_language));
    // Either the layout, or the English left where the .ts file translates.
    const QString checked = qEnvironmentVariable("TINTORA_TEST_CHECK");
    QVERIFY2(checked == u"layout" || checked == u"english", qPrintable(checked));
    m_layout = checked == u"layout";
    if (!m_layout) {
        const QString ts = qEnvironmentVariable("TINTORA_TEST_TS");
        QVERIFY2(QFile::exists(ts), qPrintable(ts));
        m_translations = finishedTranslations(ts);
    }
    // The run is at the scale it is named for, by the display's own means.
    const double scale =
        qEnvironmentVariable("TINTORA_TEST_TEXT_SCALE", QStringLiteral("1")).toDouble();
    QCOMPARE(qApp->devicePixelRatio(), scale);
    m_looking = std::make_unique<Looking>(m_language, scale);
}

void LanguageLayoutTest::check(const std::function<void(const Look &)> &steps,
                               const std::function<std::vector<Fault>()> &afterwards)
{
    std::vector<Fault> faults;
    steps([&](const QString &windowName, QWidget *window) {
        for (Fault &f : m_looking->look(windowName, window, m_layout, m_translations))
            faults.push_back(std::move(f));
    });
    if (afterwards)
        for (Fault &f : afterwards())
            faults.push_back(std::move(f));
    QVERIFY2(faults.empty(), qPrintable(describe(m_language, faults)));
}

void LanguageLayoutTest::drawsTheLanguagesScript()
{
    // Some font of the language's script is installed (for Chinese and
    // Japanese, a CJK font found by fontconfig), and a word of it drawn
    // with the windows' font comes out in such a font, without a missing
    // glyph.
    const QStringList families = QFontDatabase::families(m_facts->script);
    QVERIFY2(!families.isEmpty(),
             qPrintable(m_language + QStringLiteral(": no font of its script")));
    const QString word = QString::fromUtf8(m_facts->word);
    QTextLayout layout(word, uiFont(FontRole::Regular));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    for (const QGlyphRun &run : runs) {
        const QRawFont font = run.rawFont();
        QVERIFY2(families.contains(font.familyName()),
                 qPrintable(QStringLiteral("%1: “%2” is drawn in %3, not a font of its script")
                                .arg(m_language, word, font.familyName())));
        for (const quint32 glyph : run.glyphIndexes())
            QVERIFY2(glyph != 0, qPrintable(QStringLiteral("%1: “%2” has a missing glyph in %3")
                                                .arg(m_language, word, font.familyName())));
    }
}

void LanguageLayoutTest::mainWindowFits()
{
    check(mainWindowOnStart);
}

void LanguageLayoutTest::resultsFitAndCarryTheLocalesSeparator_data()
{
    QTest::addColumn<int>("reading");
    for (std::size_t i = 0; i < readings().size(); ++i)
        QTest::newRow(readings()[i].name) << static_cast<int>(i);
}

void LanguageLayoutTest::resultsFitAndCarryTheLocalesSeparator()
{
    QFETCH(int, reading);
    const Reading &r = readings()[static_cast<std::size_t>(reading)];
    QStringList shown;
    check([&](const Look &look) { shown = mainWindowWithResults(r, look); },
          [&]() -> std::vector<Fault> {
              QStringList expected;
              for (const QString &result : r.results)
                  expected << QString(result).replace(u'.', m_facts->separator);
              if (shown == expected)
                  return {};
              return {{QStringLiteral("wrong results"),
                       QStringLiteral("main window, %1").arg(QLatin1String(r.name)),
                       QStringLiteral("Text3, Text1, Text2, Text4"), shown.join(u' '),
                       QStringLiteral("expected ") + expected.join(u' ')}};
          });
}

void LanguageLayoutTest::popupMenuFits()
{
    check(popupMenu);
}

void LanguageLayoutTest::bandListsDropDownWhole()
{
    check(bandListPopups);
}

void LanguageLayoutTest::helpFits()
{
    check(helpWindow);
}

void LanguageLayoutTest::disclaimerFits()
{
    check(disclaimer);
}

void LanguageLayoutTest::colourLookupDialogFits_data()
{
    QTest::addColumn<bool>("metal");
    QTest::newRow("carbon film") << false;
    QTest::newRow("metal film") << true;
}

void LanguageLayoutTest::colourLookupDialogFits()
{
    QFETCH(bool, metal);
    check([&](const Look &look) { colourLookupDialog(metal, look); });
}

// The check itself, on pseudo translations that break the layout.
class LayoutCheckTest : public QObject {
    Q_OBJECT
public:
    explicit LayoutCheckTest(QString folder) : m_folder(std::move(folder)) {}

private slots:
    void findsNothingInEnglish();
    void reportsTextsTooLongAsClipped();
    void reportsATextLeftOutAsEnglish();

private:
    // Every fault on every window, with the pseudo translation `name`
    // installed (none for an empty name), against the long one's .ts file
    // (or, with none installed, against nothing).
    std::vector<Fault> faultsWith(const QString &name);
    // The faults of a kind, each once.
    static QSet<QString> faultsOfKind(const std::vector<Fault> &faults, const QString &kind);

    QString m_folder;
};

void LayoutCheckTest::findsNothingInEnglish()
{
    // The same windows without a translation: what the pseudo ones make
    // the check find is theirs alone.
    const std::vector<Fault> faults = faultsWith(QString());
    QVERIFY2(faults.empty(), qPrintable(describe(QStringLiteral("en"), faults)));
}

std::vector<Fault> LayoutCheckTest::faultsWith(const QString &name)
{
    QTranslator pseudo;
    if (!name.isEmpty()) {
        if (!pseudo.load(QDir(m_folder).filePath(name + QStringLiteral(".qm"))))
            return {{QStringLiteral("unreadable"), name, {}, {}, QStringLiteral("no .qm file")}};
        QCoreApplication::installTranslator(&pseudo);
    }
    // Against the long translation, in which every entry is finished.
    const auto translations =
        name.isEmpty() ? QHash<QString, QStringList>()
                       : finishedTranslations(QDir(m_folder).filePath(QStringLiteral("long.ts")));
    Looking looking(name.isEmpty() ? QStringLiteral("en") : name, qApp->devicePixelRatio());
    std::vector<Fault> faults;
    everyWindow([&](const QString &windowName, QWidget *window) {
        for (Fault &f : looking.look(windowName, window, true, translations))
            faults.push_back(std::move(f));
    });
    QCoreApplication::removeTranslator(&pseudo);
    return faults;
}

void LayoutCheckTest::reportsTextsTooLongAsClipped()
{
    const std::vector<Fault> faults = faultsWith(QStringLiteral("long"));
    // Every window with a fixed layout has some text that no longer fits;
    // the help has lines it wraps.
    for (const QString &window : {QStringLiteral("main window, carbon film, at start"),
                                  QStringLiteral("main window, metal film, at start"),
                                  QStringLiteral("disclaimer"), QStringLiteral("help")}) {
        const bool clipped = std::any_of(faults.begin(), faults.end(), [&](const Fault &f) {
            return (f.kind == u"clipped" || f.kind == u"wrapped") && f.window == window;
        });
        QVERIFY2(clipped, qPrintable(QStringLiteral("nothing clipped in the %1; found:\n%2")
                                         .arg(window, describe(QStringLiteral("long"), faults))));
    }
}

QSet<QString> LayoutCheckTest::faultsOfKind(const std::vector<Fault> &faults, const QString &kind)
{
    QSet<QString> found;
    for (const Fault &f : faults)
        if (f.kind == kind)
            found.insert(f.text);
    return found;
}

void LayoutCheckTest::reportsATextLeftOutAsEnglish()
{
    // Against the long translation, the one that lacks a text shows that
    // text in English, and it is reported, besides whatever English the
    // long one leaves too.
    const QString dropped = qEnvironmentVariable("TINTORA_TEST_DROPPED");
    const std::vector<Fault> withGap = faultsWith(QStringLiteral("gap"));
    const QSet<QString> english = faultsOfKind(withGap, QStringLiteral("untranslated"));
    const QSet<QString> alsoInLong =
        faultsOfKind(faultsWith(QStringLiteral("long")), QStringLiteral("untranslated"));
    QVERIFY2(english.contains(dropped),
             qPrintable(QStringLiteral("“%1” was not reported English; found:\n%2")
                            .arg(dropped, describe(QStringLiteral("gap"), withGap))));
    QCOMPARE(english - alsoInLong, QSet<QString>{dropped});
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // As the program starts: the language of the locale, then the
    // application's own settings.
    const Translation translation;
    configureApplication();
    const QString pseudo = qEnvironmentVariable("TINTORA_TEST_PSEUDO");
    if (!pseudo.isEmpty()) {
        LayoutCheckTest test(pseudo);
        return QTest::qExec(&test, argc, argv);
    }
    LanguageLayoutTest test(translation.language());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languagelayout.moc"
