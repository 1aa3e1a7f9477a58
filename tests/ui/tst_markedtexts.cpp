// Every text the windows write themselves reaches a translation: with a
// translator installed that marks each text it is asked for, no text of
// the ui is left as written, nor translated before the translator was
// there. Texts the calculator writes into the main window are its own
// layer's and are left out here. The access key the window itself answers
// is the one of the caption in use.

#include "accessibility.h"
#include "disclaimerwindow.h"
#include "helpwindow.h"
#include "uitesting.h"
#include "valuedialog.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>

#include <functional>

using namespace tintora;
using namespace tintora::ui;
using namespace tintora::ui::testing;
using enum tintora::Control;

namespace {

constexpr QChar kOpen(0x2039);  // ‹
constexpr QChar kClose(0x203A); // ›

// Answers every lookup with the source text in marks, placeholders and
// access keys kept, as a translation would keep them.
class MarkingTranslator final : public QTranslator {
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        if (!source || !*source)
            return {};
        return kOpen + QString::fromUtf8(source) + kClose;
    }
    bool isEmpty() const override { return false; }
};

// What of a text lies outside every pair of marks, blanks left off: empty
// when each piece of it came from a translation.
QString unmarkedPart(const QString &text)
{
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == kOpen)
            ++depth;
        else if (c == kClose)
            depth = std::max(0, depth - 1);
        else if (depth == 0 && !c.isSpace())
            outside += c;
    }
    return outside;
}

// One text a widget carries, and where it was found.
struct Found {
    QString where;
    QString text;
};

// The texts a window and its children write: titles, captions, tooltips,
// accessible names and descriptions, texts shown, list entries.
std::vector<Found> textsOf(QWidget *window, const std::function<bool(QWidget *)> &skipShown)
{
    std::vector<Found> found;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : std::as_const(widgets)) {
        const QString name =
            QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        const auto add = [&](const char *what, const QString &text) {
            if (!text.isEmpty())
                found.push_back({name + QLatin1Char(' ') + QLatin1String(what), text});
        };
        if (w->isWindow())
            add("title", w->windowTitle());
        add("tooltip", w->toolTip());
        add("accessible name", w->accessibleName());
        add("accessible description", w->accessibleDescription());
        if (skipShown && skipShown(w))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            add("text", label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            add("text", button->text());
        else if (auto *frame = qobject_cast<QGroupBox *>(w))
            add("title", frame->title());
        else if (auto *text = qobject_cast<QPlainTextEdit *>(w))
            add("text", text->toPlainText());
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                add("entry", combo->itemText(i));
    }
    return found;
}

QString unmarkedTexts(const std::vector<Found> &found)
{
    QStringList faults;
    for (const Found &f : found)
        if (!unmarkedPart(f.text).isEmpty())
            faults << f.where + QStringLiteral(": ") + f.text;
    return faults.join(QLatin1Char('\n'));
}

enum class Shown { Help, Disclaimer, CarbonFilmDialog, MetalFilmDialog };

QWidget *make(Shown window)
{
    switch (window) {
    case Shown::Help:
        return new HelpWindow;
    case Shown::Disclaimer:
        return new DisclaimerWindow;
    case Shown::CarbonFilmDialog:
        return new ValueDialog(ResistorType::CarbonFilm, Lists::AllTolerances, ".");
    case Shown::MetalFilmDialog:
        return new ValueDialog(ResistorType::MetalFilm, Lists::AllTolerances, ".");
    }
    return nullptr;
}

QString announced(Program &p)
{
    const auto *announcer = p.main().findChild<Announcer *>();
    return announcer ? announcer->accessibleName() : QString();
}

} // namespace

class MarkedTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noTextIsLeftAsWritten_data();
    void noTextIsLeftAsWritten();
    void mainWindowAndMenu();
    void valueDialog();
    void refusalFollowsTheTranslatedAccessKey();

private:
    MarkingTranslator m_translator;
};

void MarkedTextsTest::initTestCase()
{
    configureForTests();
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    // The check itself: a text no translation reached is found, one inside
    // a template is not.
    QCOMPARE(unmarkedPart(QStringLiteral("plain")), QStringLiteral("plain"));
    QCOMPARE(unmarkedPart(kOpen + QStringLiteral("Band 1: ") + kOpen + QStringLiteral("Red") +
                          kClose + kClose),
             QString());
    QCOMPARE(unmarkedPart(kOpen + QStringLiteral("a") + kClose + QStringLiteral(" b")),
             QStringLiteral("b"));
}

void MarkedTextsTest::noTextIsLeftAsWritten_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("help") << static_cast<int>(Shown::Help);
    QTest::newRow("disclaimer") << static_cast<int>(Shown::Disclaimer);
    QTest::newRow("value dialog, carbon film") << static_cast<int>(Shown::CarbonFilmDialog);
    QTest::newRow("value dialog, metal film") << static_cast<int>(Shown::MetalFilmDialog);
}

void MarkedTextsTest::noTextIsLeftAsWritten()
{
    QFETCH(int, kind);
    const std::unique_ptr<QWidget> window(make(static_cast<Shown>(kind)));
    window->show();
    const std::vector<Found> found = textsOf(window.get(), {});
    QVERIFY(found.size() > 1);
    const QString faults = unmarkedTexts(found);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    // What a screen reader offers to do, where the window has an action.
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window.get()))
        if (QAccessibleActionInterface *actions = iface->actionInterface())
            for (const QString &action : actions->actionNames()) {
                const QString said = actions->localizedActionDescription(action);
                QVERIFY2(unmarkedPart(said).isEmpty(), qPrintable(said));
            }
}

void MarkedTextsTest::mainWindowAndMenu()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    // What the calculator writes into a control is its layer's to
    // translate: the lists, the edit fields, the labels it fills and the
    // phrases of the results.
    const auto calculatorWrites = [&p](QWidget *w) {
        const std::optional<Control> c = p.main().controlOf(w);
        if (!c || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w))
            return c.has_value();
        return !p.model().control(*c).text.empty();
    };
    p.pick(Combo1, 3);
    std::vector<Found> found = textsOf(&p.main(), calculatorWrites);
    // The results' phrases are the calculator's, and so is most of what
    // the window tells; what it tells of its own is checked below.
    std::erase_if(found, [](const Found &f) {
        return f.where.startsWith(QLatin1String("tintora::ui::Announcer")) ||
               (f.where.startsWith(QLatin1String("tintora::ui::ResultField")) &&
                f.where.endsWith(QLatin1String("accessible name")));
    });
    QVERIFY(found.size() > 50);
    for (QAction *entry : p.main().popupMenu()->actions())
        if (!entry->isSeparator())
            found.push_back({QStringLiteral("menu entry"), entry->text()});
    found.push_back({QStringLiteral("menu name"), p.main().popupMenu()->accessibleName()});
    // A stripe that shows no colour yet names it in the window's words.
    found.push_back({QStringLiteral("second stripe"), p.w(Picture3)->accessibleName()});
    QString faults = unmarkedTexts(found);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));

    // A result copied whole is told.
    p.pick(Combo2, 2);
    p.pick(Combo3, 2);
    p.pick(Combo4, 1);
    p.click(Rescmd);
    QTest::mouseClick(p.field(Text3), Qt::LeftButton);
    QTest::keySequence(p.field(Text3), QKeySequence(Qt::CTRL | Qt::Key_C));
    QVERIFY(!announced(p).isEmpty());
    QVERIFY2(unmarkedPart(announced(p)).isEmpty(), qPrintable(announced(p)));
}

void MarkedTextsTest::valueDialog()
{
    ValueDialog dialog(ResistorType::CarbonFilm, Lists::Basic, ".");
    dialog.show();
    QStringList said;
    connect(&dialog, &ValueDialog::toTell, this, [&said](const QString &s) { said << s; });
    // Each state the dialog tells: nothing typed, a value the type cannot
    // show, text that is no value, a value it shows.
    const struct {
        const char *typed;
        bool shown;
    } states[] = {{"", false}, {"4.75k", false}, {"4x7", false}, {"4k7", true}};
    for (const auto &state : states) {
        dialog.valueField()->setText(QString::fromLatin1(state.typed));
        said.clear();
        QTest::keyClick(dialog.valueField(), Qt::Key_Return);
        if (!state.shown) {
            QCOMPARE(said.size(), 1);
            QVERIFY2(unmarkedPart(said.front()).isEmpty(), qPrintable(said.front()));
            QVERIFY2(unmarkedPart(dialog.reasonLine()->text()).isEmpty(),
                     qPrintable(dialog.reasonLine()->text()));
        } else {
            QVERIFY2(unmarkedPart(dialog.coloursSpoken()).isEmpty(),
                     qPrintable(dialog.coloursSpoken()));
        }
        const QString description = dialog.valueField()->accessibleDescription();
        QVERIFY2(unmarkedPart(description).isEmpty(), qPrintable(description));
    }
}

void MarkedTextsTest::refusalFollowsTheTranslatedAccessKey()
{
    // A translation that gives the Resistance button another access key,
    // asked before the marking one.
    class MovedKey final : public QTranslator {
    public:
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            if (qstrcmp(context, "tintora::ui::MainWindow") == 0 &&
                qstrcmp(source, "&Resistance") == 0)
                return QStringLiteral("Resi&stance");
            return {};
        }
        bool isEmpty() const override { return false; }
    } moved;
    QVERIFY(QCoreApplication::installTranslator(&moved));
    {
        Program p;
        QVERIFY(QTest::qWaitForWindowActive(&p.main()));
        QVERIFY(!p.w(Rescmd)->isEnabled());
        const QString before = announced(p);
        // The English key is no access key here: nothing is said.
        p.key(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(announced(p), before);
        // The translation's key on the disabled button says why.
        p.key(Qt::Key_S, Qt::AltModifier);
        QVERIFY(announced(p) != before);
        QVERIFY(!announced(p).isEmpty());
    }
    QCoreApplication::removeTranslator(&moved);
}

QTEST_MAIN(MarkedTextsTest)
#include "tst_markedtexts.moc"
