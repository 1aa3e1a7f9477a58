// The real main window used at random, as a restless person would: picks,
// typing, Tab, clicks anywhere, the pop-up menu, access keys, Enter and
// Space. The event loop runs after every action, and between the steps of
// one that opens a pop-up, as it does in the running program. After every
// action each widget must show exactly what its model control holds, and
// every calculation must match the bands and the unit on show. A failure
// prints its seed and the shortest action sequence found that still fails.
//
// TINTORA_RANDOM_SEED and TINTORA_RANDOM_ACTIONS run one longer sequence;
// TINTORA_RANDOM_REPORT_EVERY=N prints memory and speed every N actions.
// fuzz/README.md says how to run a long soak and what to expect.

#include "resistance.h"
#include "theme.h"
#include "uitesting.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <random>
#include <vector>

using namespace tintora;
using namespace tintora::ui;
using namespace tintora::ui::testing;
using enum tintora::Control;

namespace {

enum class Kind {
    PickByKeys,  // a: which visible list, b: entry
    PickByMouse, // the same, from the opened drop-down
    Type,        // a: which visible list, b: which text
    Tab,
    BackTab,
    ClickAt,          // a: which spot of the window
    MenuAtBackground, // a: which visible, enabled entry (past the end: Escape)
    MenuKey,          // the same, opened from the keyboard
    AccessKey,        // a: 0 Alt+R, 1 Alt+C
    Key,              // a: 0 Enter, 1 Space, 2 Up, 3 Down
};

struct Action {
    Kind kind;
    int a = 0;
    int b = 0;
};

const QStringList kTyped{
    QStringLiteral("Red"), QStringLiteral("Select Band"),       QStringLiteral("gold"),
    QStringLiteral(""),    QStringLiteral("Select Third Band"), QStringLiteral("Blue "),
    QStringLiteral("x")};

QString describe(const Action &act)
{
    switch (act.kind) {
    case Kind::PickByKeys:
        return QStringLiteral("pick entry %2 of visible list %1 by keys").arg(act.a).arg(act.b);
    case Kind::PickByMouse:
        return QStringLiteral("pick entry %2 of visible list %1 by mouse").arg(act.a).arg(act.b);
    case Kind::Type:
        return QStringLiteral("type \"%2\" into visible list %1").arg(act.a).arg(kTyped[act.b]);
    case Kind::Tab:
        return QStringLiteral("Tab");
    case Kind::BackTab:
        return QStringLiteral("Shift+Tab");
    case Kind::ClickAt:
        return QStringLiteral("click spot %1").arg(act.a);
    case Kind::MenuAtBackground:
        return QStringLiteral("right click the background, take entry %1").arg(act.a);
    case Kind::MenuKey:
        return QStringLiteral("menu key, take entry %1").arg(act.a);
    case Kind::AccessKey:
        return act.a == 0 ? QStringLiteral("Alt+R") : QStringLiteral("Alt+C");
    case Kind::Key:
        return QStringList{"Enter", "Space", "Up", "Down"}[act.a];
    }
    return {};
}

Action randomAction(std::mt19937 &rng)
{
    auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // Weighted so that runs often get all bands chosen and calculate.
    const int roll = below(100);
    if (roll < 40)
        return {below(2) ? Kind::PickByKeys : Kind::PickByMouse, below(5), below(13)};
    if (roll < 44)
        return {Kind::Type, below(5), below(static_cast<int>(kTyped.size()))};
    if (roll < 56)
        return {below(3) ? Kind::Tab : Kind::BackTab};
    if (roll < 76)
        return {Kind::ClickAt, below(64)};
    if (roll < 82)
        return {below(2) ? Kind::MenuAtBackground : Kind::MenuKey, below(5)};
    if (roll < 90)
        return {Kind::AccessKey, below(4) == 0 ? 1 : 0};
    return {Kind::Key, below(4)};
}

class Run {
public:
    Run() { QVERIFY(QTest::qWaitForWindowActive(&p.main())); }

    // Carries out one action; returns what went wrong, or nothing.
    QString apply(const Action &act)
    {
        const int beeps = p.desktop->beeps();
        m_detail.clear();
        perform(act);
        settle();
        if (describing)
            log << (m_detail.isEmpty() ? describe(act) : m_detail);
        if (QString e = compareWidgets(); !e.isEmpty())
            return e;
        if (p.desktop->beeps() != beeps) {
            ++calculations;
            return checkResults();
        }
        return {};
    }

    int calculations = 0;
    bool describing = false; // whether to keep the log; a long run would grow with it
    QStringList log;         // what each action did, in words

private:
    QString m_detail;

    QList<Control> visibleLists()
    {
        QList<Control> lists;
        for (Control c : p.model().tabOrder())
            if (isSelector(c) && p.model().isVisible(c))
                lists << c;
        return lists;
    }

    QList<QPoint> clickSpots()
    {
        QList<QPoint> spots{{20, 10}, {30, 60}, {600, 180}, {300, 250}};
        for (std::size_t i = 0; i < kControlCount; ++i) {
            QWidget *w = p.w(static_cast<Control>(i));
            if (w && !qobject_cast<QComboBox *>(w))
                spots << w->mapTo(&p.main(), w->rect().center());
        }
        return spots;
    }

    bool isLeaving(QWidget *w) { return w == p.w(exitcmd) || w == p.w(helpcmd); }

    // Delivers what the window system queued, as a running program's event
    // loop would between one input and the next.
    static void settle() { QCoreApplication::processEvents(); }

    void perform(const Action &act)
    {
        const QList<Control> lists = visibleLists();
        switch (act.kind) {
        case Kind::PickByKeys:
        case Kind::PickByMouse: {
            QComboBox *box = p.combo(lists[act.a % lists.size()]);
            const int index = act.b % box->count();
            m_detail = QStringLiteral("pick \"%1\" in %2 by %3")
                           .arg(box->itemText(index), box->objectName(),
                                act.kind == Kind::PickByKeys ? "keys" : "mouse");
            if (act.kind == Kind::PickByKeys) {
                p.pick(p.main().controlOf(box).value(), index);
                break;
            }
            QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
            settle();
            box->showPopup();
            settle();
            QAbstractItemView *view = box->view();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(view->model()->index(index, 0)).center());
            settle();
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            break;
        }
        case Kind::Type: {
            QComboBox *box = p.combo(lists[act.a % lists.size()]);
            QLineEdit *edit = box->lineEdit();
            m_detail = QStringLiteral("type \"%1\" into %2").arg(kTyped[act.b], box->objectName());
            QTest::mouseClick(edit, Qt::LeftButton);
            edit->selectAll();
            QTest::keyClicks(edit, kTyped[act.b]);
            break;
        }
        case Kind::Tab:
            p.key(Qt::Key_Tab);
            break;
        case Kind::BackTab:
            p.key(Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Kind::ClickAt: {
            // The middle of some control, shown or not, or a bare spot; the
            // click lands on whatever lies on top there.
            const QList<QPoint> spots = clickSpots();
            const QPoint at = spots[act.a % spots.size()];
            QWidget *target = p.main().childAt(at);
            if (target && isLeaving(target))
                break;
            if (!target)
                target = &p.main();
            m_detail = QStringLiteral("click %1 at (%2, %3)")
                           .arg(target == &p.main() ? QStringLiteral("the background")
                                                    : target->objectName())
                           .arg(at.x())
                           .arg(at.y());
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&p.main(), at));
            break;
        }
        case Kind::MenuAtBackground:
        case Kind::MenuKey: {
            if (act.kind == Kind::MenuAtBackground)
                p.rightPressAt({20, 10});
            else
                p.key(Qt::Key_Menu);
            settle();
            QMenu *menu = p.openMenu();
            if (!menu)
                break;
            QList<QAction *> offered;
            // The colour lookup opens a dialog of its own, which its own
            // journeys test.
            for (QAction *a : menu->actions())
                if (a->isVisible() && a->isEnabled() && !a->isSeparator() &&
                    a->objectName() != QLatin1String("mnuvalue"))
                    offered << a;
            const QString how = act.kind == Kind::MenuKey ? QStringLiteral("menu key")
                                                          : QStringLiteral("right click");
            if (act.a < offered.size()) {
                m_detail = how + QStringLiteral(", then \"%1\"").arg(offered[act.a]->text());
                QTest::mouseClick(menu, Qt::LeftButton, {},
                                  menu->actionGeometry(offered[act.a]).center());
            } else {
                m_detail = how + QStringLiteral(", then Escape");
                QTest::keyClick(menu, Qt::Key_Escape);
            }
            settle();
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            break;
        }
        case Kind::AccessKey:
            p.key(act.a == 0 ? Qt::Key_R : Qt::Key_C, Qt::AltModifier);
            break;
        case Kind::Key: {
            QWidget *focus = QApplication::focusWidget();
            if (act.a < 2 && isLeaving(focus))
                break;
            const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Up, Qt::Key_Down};
            p.key(keys[act.a]);
            break;
        }
        }
    }

    QString compareWidgets()
    {
        WindowModel &m = p.model();
        for (std::size_t i = 0; i < kControlCount; ++i) {
            const auto c = static_cast<Control>(i);
            const QString name = QString::fromLatin1(controlName(c));
            if (QAction *action = p.main().action(c)) {
                // Qt reports a hidden entry as disabled.
                if (action->isVisible() != m.isVisible(c) ||
                    (m.isVisible(c) && action->isEnabled() != m.isEnabled(c)))
                    return name + QStringLiteral(" menu entry differs from its model (%1%2 / %3%4)")
                                      .arg(action->isVisible())
                                      .arg(action->isEnabled())
                                      .arg(m.isVisible(c))
                                      .arg(m.isEnabled(c));
                if (action->isCheckable() && action->isChecked() != m.value(c))
                    return name + QStringLiteral(" menu entry's check differs from its model");
                continue;
            }
            QWidget *w = p.w(c);
            if (!w)
                continue;
            if (w->isVisibleTo(&p.main()) != m.isVisible(c))
                return name + QStringLiteral(" visibility differs");
            if (w->isEnabled() != m.isEnabled(c))
                return name + QStringLiteral(" enabled state differs");
            const QString text = QString::fromStdString(m.text(c));
            if (auto *box = qobject_cast<QComboBox *>(w)) {
                if (box->currentText() != text)
                    return name + QStringLiteral(" shows \"%1\", model \"%2\"")
                                      .arg(box->currentText(), text);
                if (box->currentIndex() != m.listIndex(c))
                    return name + QStringLiteral(" list index %1, model %2")
                                      .arg(box->currentIndex())
                                      .arg(m.listIndex(c));
            } else if (auto *field = qobject_cast<QLineEdit *>(w)) {
                if (field->text() != text)
                    return name + QStringLiteral(" text differs");
            } else if (auto *l = qobject_cast<QLabel *>(w)) {
                if (l->text() != text)
                    return name + QStringLiteral(" caption differs");
            } else if (auto *option = qobject_cast<QRadioButton *>(w)) {
                if (option->isChecked() != m.value(c))
                    return name + QStringLiteral(" mark %1, model %2")
                                      .arg(option->isChecked())
                                      .arg(m.value(c));
            } else if (auto *box = qobject_cast<ColourBox *>(w); box && c != Picture1) {
                if (box->colour() != toQColor(m.colour(c)))
                    return name + QStringLiteral(" colour differs");
            }
            if (c == Frame1 && w->height() != px(m.height(c)))
                return name + QStringLiteral(" height differs");
        }
        // The focus chain visits the controls in the model's tab order.
        QList<Control> chain;
        QWidget *start = p.w(m.tabOrder().front());
        QWidget *w = start;
        do {
            if (const auto c = p.main().controlOf(w); c && p.w(*c) == w && m.tabPosition(*c) >= 0)
                chain << *c;
            w = w->nextInFocusChain();
        } while (w && w != start);
        QList<Control> order;
        for (Control c : m.tabOrder())
            if (p.w(c))
                order << c;
        if (chain != order) {
            QStringList names;
            for (Control c : chain)
                names << QString::fromLatin1(controlName(c));
            return QStringLiteral("the focus chain is not the model's tab order: ") +
                   names.join(QLatin1Char(' '));
        }
        return {};
    }

    // What a person would work out from the bands and unit on show.
    QString checkResults()
    {
        const bool metal = p.w(Combo8)->isVisibleTo(&p.main());
        const QList<Control> bands = metal ? QList<Control>{Combo8, Combo9, Combo5, Combo6, Combo7}
                                           : QList<Control>{Combo1, Combo2, Combo3, Combo4};
        std::vector<double> values;
        for (Control c : bands) {
            QComboBox *box = p.combo(c);
            const int i = box->currentIndex();
            if (i < 1 || box->currentText() != box->itemText(i))
                return QStringLiteral("computed while %1 shows \"%2\", no list choice")
                    .arg(QString::fromLatin1(controlName(c)), box->currentText());
            const bool tolerance = c == bands.back();
            const bool multiplier = c == bands[bands.size() - 2];
            const BandKind kind = tolerance    ? BandKind::Tolerance
                                  : multiplier ? BandKind::Multiplier
                                               : BandKind::Digit;
            // Any entry of the lists on show, the longer ones included.
            values.push_back(*lookup(kind, Palette::Standard, i, Lists::AllTolerances)->value);
        }
        const auto options = metal ? std::array{Option1_1, Option2_1, Option3_1}
                                   : std::array{Option1_0, Option2_0, Option3_0};
        Unit unit = Unit::None;
        const Unit units[] = {Unit::Ohms, Unit::KiloOhms, Unit::MegaOhms};
        for (std::size_t i = 0; i < 3; ++i)
            if (qobject_cast<QRadioButton *>(p.w(options[i]))->isChecked())
                unit = units[i];
        const double u = unitDivisor(unit);
        const double nominal = metal ? metalNominal(values[0], values[1], values[2], values[3], u)
                                     : carbonNominal(values[0], values[1], values[2], u);
        const Range range = toleranceRange(nominal, values.back());
        const QString expected[] = {
            QString::fromStdString(resultText(nominal, ".")),
            QString::fromStdString(resultText(range.minimum, ".")),
            QString::fromStdString(resultText(range.maximum, ".")),
            QString::fromStdString(*toleranceText(values.back())),
        };
        const Control fields[] = {Text3, Text1, Text2, Text4};
        for (std::size_t i = 0; i < 4; ++i)
            if (p.field(fields[i])->text() != expected[i])
                return QStringLiteral("%1 shows %2 where the bands give %3")
                    .arg(QString::fromLatin1(controlName(fields[i])), p.field(fields[i])->text(),
                         expected[i]);
        const char *unitText[] = {"Ohm", "Ohms", "KOhm", "MOhm"};
        const QString shownUnit = qobject_cast<QLabel *>(p.w(Label8))->text();
        if (shownUnit != QString::fromLatin1(unitText[static_cast<int>(unit)]))
            return QStringLiteral("the unit reads %1").arg(shownUnit);
        return {};
    }

    Program p;
};

// How much of this process is in memory now, in kB, or -1 where unknown.
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

struct Outcome {
    int failed = -1; // the index of the first failing action, or -1
    QString why;
    int calculations = 0;
    QStringList steps; // what each action did, in words, when asked for
};

// One fresh run; every reportEvery actions (0: never) it says how much
// memory it holds and how fast it goes, for long runs.
Outcome play(const std::vector<Action> &actions, bool describeSteps = false, int reportEvery = 0)
{
    Run run;
    run.describing = describeSteps;
    Outcome outcome;
    QElapsedTimer clock;
    clock.start();
    auto report = [&](std::size_t done, std::size_t since) {
        const qint64 ms = std::max<qint64>(clock.restart(), 1);
        qInfo("after %zu actions: %ld kB resident, %lld actions a second", done,
              residentKilobytes(), static_cast<long long>(since) * 1000 / ms);
    };
    if (reportEvery > 0)
        report(0, 0);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (QString e = run.apply(actions[i]); !e.isEmpty()) {
            outcome.failed = static_cast<int>(i);
            outcome.why = e;
            break;
        }
        if (reportEvery > 0 && (i + 1) % static_cast<std::size_t>(reportEvery) == 0)
            report(i + 1, static_cast<std::size_t>(reportEvery));
    }
    outcome.calculations = run.calculations;
    outcome.steps = run.log;
    return outcome;
}

// Drops ever smaller runs of actions while the sequence still fails.
std::vector<Action> shrink(std::vector<Action> actions)
{
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t at = 0; at + chunk <= actions.size();) {
            std::vector<Action> shorter(actions.begin(), actions.begin() + static_cast<long>(at));
            shorter.insert(shorter.end(), actions.begin() + static_cast<long>(at + chunk),
                           actions.end());
            if (const int f = play(shorter).failed; f >= 0) {
                shorter.resize(static_cast<std::size_t>(f) + 1);
                actions = std::move(shorter);
            } else {
                at += chunk;
            }
        }
        if (chunk == 1)
            break;
    }
    return actions;
}

QtMessageHandler passOn = nullptr;

// The offscreen platform says at every pop-up that it cannot raise windows
// or grab the keyboard. That says nothing about the program, and in a long
// run it would use up Qt Test's warning limit and hide the summary.
void dropPlatformNotices(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support ")))
        return;
    passOn(type, context, text);
}

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        configureForTests();
        passOn = qInstallMessageHandler(dropPlatformNotices);
    }
    void cleanupTestCase() { qInstallMessageHandler(passOn); }
    void everyWidgetShowsItsModel_data();
    void everyWidgetShowsItsModel();
};

void RandomUseTest::everyWidgetShowsItsModel_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("count");
    bool ok = false;
    const unsigned seed = qEnvironmentVariableIntValue("TINTORA_RANDOM_SEED", &ok);
    if (ok) {
        const int count = qEnvironmentVariableIntValue("TINTORA_RANDOM_ACTIONS");
        QTest::addRow("seed %u", seed) << seed << (count > 0 ? count : 20000);
        return;
    }
    for (unsigned s : {1u, 2u, 3u, 4u})
        QTest::addRow("seed %u", s) << s << 3000;
}

void RandomUseTest::everyWidgetShowsItsModel()
{
    QFETCH(unsigned, seed);
    QFETCH(int, count);
    std::mt19937 rng(seed);
    std::vector<Action> actions;
    for (int i = 0; i < count; ++i)
        actions.push_back(randomAction(rng));

    const Outcome run =
        play(actions, false, qEnvironmentVariableIntValue("TINTORA_RANDOM_REPORT_EVERY"));
    if (run.failed < 0) {
        // A run that never calculates has not tried the results at all.
        QVERIFY2(run.calculations > 0, "no action sequence reached a calculation");
        qInfo("%d actions, %d calculations", count, run.calculations);
        return;
    }
    actions.resize(static_cast<std::size_t>(run.failed) + 1);
    const Outcome shortest = play(shrink(actions), true);
    const QStringList &steps = shortest.steps;
    QString report = QStringLiteral("seed %1, action %2 of the run: %3\nshortest sequence:\n")
                         .arg(seed)
                         .arg(run.failed + 1)
                         .arg(shortest.why);
    for (qsizetype i = 0; i < steps.size(); ++i)
        report += QStringLiteral("  %1. %2\n").arg(i + 1).arg(steps[i]);
    QFAIL(qPrintable(report));
}

QTEST_MAIN(RandomUseTest)
#include "tst_randomuse.moc"
