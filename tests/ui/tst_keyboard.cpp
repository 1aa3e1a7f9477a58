// Journeys through the real windows with the keyboard alone, each ending in
// the state a keyboard user expects.

#include "uitesting.h"

#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>

using namespace tintora;
using namespace tintora::ui;
using namespace tintora::ui::testing;
using enum tintora::Control;

namespace {

// The control of the tab order with this name.
std::optional<Control> controlNamed(Program &p, const QString &name)
{
    const auto &order = p.model().tabOrder();
    const auto found = std::find_if(order.begin(), order.end(),
                                    [&name](Control c) { return name == controlName(c); });
    return found == order.end() ? std::nullopt : std::optional<Control>(*found);
}

// Plays a journey: key names separated by blanks ("Down", "Tab",
// "Shift+Tab", "Enter", "Space", "Escape", "Menu", "Shift+F10", "Alt+R"
// ...), "menu=<entry>" to walk the open menu to an entry and take it, and
// "minimise-help" for the window manager's minimise button and
// "click=<list>" for a click into a band list's edit field.
void play(Program &p, const QString &journey)
{
    const QStringList steps = journey.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1String("click="))) {
            const std::optional<Control> list = controlNamed(p, step.mid(6));
            QVERIFY2(list && p.combo(*list), qPrintable(step));
            QTest::mouseClick(p.combo(*list)->lineEdit(), Qt::LeftButton);
            continue;
        }
        if (step.startsWith(QLatin1String("menu="))) {
            const QString entry = step.mid(5).replace(QLatin1Char('_'), QLatin1Char(' '));
            QMenu *menu = p.openMenu();
            QVERIFY2(menu, "no menu is open");
            for (int i = 0;
                 i < 8 && (!menu->activeAction() || menu->activeAction()->text() != entry); ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            QVERIFY2(menu->activeAction(), qPrintable(entry));
            QCOMPARE(menu->activeAction()->text(), entry);
            QTest::keyClick(menu, Qt::Key_Return);
            if (qEnvironmentVariableIsSet("TINTORA_DEBUG_JOURNEY"))
                qInfo() << step << "->" << QApplication::focusWidget() << p.main().focusWidget()
                        << QApplication::activeWindow() << QApplication::activePopupWidget();
            continue;
        }
        if (step == QLatin1String("minimise-help")) {
            p.desktop->helpWindow()->showMinimized();
            p.main().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&p.main()));
            continue;
        }
        const QKeySequence keys(step);
        QVERIFY2(keys.count() == 1, qPrintable(step));
        const QKeyCombination combination = keys[0];
        p.key(combination.key(), combination.keyboardModifiers());
        // A window the step opened or closed takes the keys from here on,
        // once the window system has made it active.
        QWidget *active = p.desktop->disclaimerWindow();
        if (!active || !active->isVisible())
            active = p.desktop->helpWindow();
        if (!active || !active->isVisible() || active->isMinimized())
            active = &p.main();
        if (active->isVisible())
            QVERIFY(QTest::qWaitForWindowActive(active));
        if (qEnvironmentVariableIsSet("TINTORA_DEBUG_JOURNEY"))
            qInfo() << step << "->" << QApplication::focusWidget();
    }
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { configureForTests(); }
    void journeyEndsWhereTheUserExpects_data();
    void journeyEndsWhereTheUserExpects();
    void typingReplacesAPlaceholder_data();
    void typingReplacesAPlaceholder();
    void menuKeyInATextFieldOpensTheTypeMenu();
};

void KeyboardTest::journeyEndsWhereTheUserExpects_data()
{
    QTest::addColumn<QString>("journey");
    QTest::addColumn<QString>("focus");   // control name, or "help", or "none"
    QTest::addColumn<QString>("average"); // Text3 afterwards
    QTest::addColumn<QString>("bands");   // the first band list's text afterwards
    QTest::addColumn<bool>("ended");

    // Brown, Black, Red, Gold; into the unit group, none selected yet: down
    // to Kilo Ohms and Space to select it; on to Resistance.
    const QString carbon = QStringLiteral("Down Down Tab Down Tab Down Down Down Tab Down Down Tab "
                                          "Down Space Tab Tab Tab Tab");
    // Brown, Black, Black, Brown, Gold, after the switch by the menu key,
    // each band's list one Tab after the one before.
    const QString metal = QStringLiteral("Menu menu=Metal_Film_Resistor Down Down Tab Down "
                                         "Tab Down Tab Down Down Tab Down Down Tab");

    QTest::newRow("a whole carbon film calculation") << carbon + " Enter"
                                                     << "Text3"
                                                     << "1.000"
                                                     << "Brown" << false;
    QTest::newRow("a whole metal film calculation, switched by the menu key") << metal + " Enter"
                                                                              << "Text3"
                                                                              << "1000.000"
                                                                              << "Brown" << false;
    QTest::newRow("Tab from the fifth band lands on Resistance") << metal << "res5"
                                                                 << "0"
                                                                 << "Brown" << false;
    QTest::newRow("Enter twice after a calculation changes nothing") << carbon + " Enter Enter"
                                                                     << "Text3"
                                                                     << "1.000"
                                                                     << "Brown" << false;
    QTest::newRow("the access key calculates and leaves the focus on the result")
        << carbon + " Alt+R Enter"
        << "Text3"
        << "1.000"
        << "Brown" << false;
    QTest::newRow("a type switch from a focused list goes to the new first list")
        << "Down Down Shift+F10 menu=Metal_Film_Resistor"
        << "Combo8"
        << "0"
        << "Select Band" << false;
    QTest::newRow("and back again")
        << "Down Shift+F10 menu=Metal_Film_Resistor Down Menu menu=Carbon_Film_Resistor_"
        << "Combo1"
        << "0"
        << "Select Band" << false;
    QTest::newRow("the disclaimer left by Enter") << "Alt+E Enter"
                                                  << "none"
                                                  << "0"
                                                  << "" << true;
    QTest::newRow("the disclaimer left by Escape") << "Alt+E Escape"
                                                   << "none"
                                                   << "0"
                                                   << "" << true;
    QTest::newRow("the disclaimer left by Space") << "Alt+E Space"
                                                  << "none"
                                                  << "0"
                                                  << "" << true;
    // Back where the focus was before the access key took it to Help.
    QTest::newRow("the help window left by Escape") << "Alt+H Escape"
                                                    << "Combo1"
                                                    << "0"
                                                    << "Select Band" << false;
    QTest::newRow("Tab in the help text leaves it, typing nothing") << "Alt+H Tab"
                                                                    << "help"
                                                                    << "0"
                                                                    << "Select Band" << false;
    QTest::newRow("a minimised help window restored by Help") << "Alt+H minimise-help Alt+H"
                                                              << "help"
                                                              << "0"
                                                              << "Select Band" << false;
}

void KeyboardTest::journeyEndsWhereTheUserExpects()
{
    QFETCH(QString, journey);
    QFETCH(QString, focus);
    QFETCH(QString, average);
    QFETCH(QString, bands);
    QFETCH(bool, ended);
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    QSignalSpy endings(p.desktop.get(), &Desktop::ended);

    play(p, journey);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(endings.count() == 1, ended);
    if (ended)
        return;
    QCOMPARE(p.field(Text3)->text(), average);
    const Control first = bandListsOnShow(p.model()).front();
    QCOMPARE(p.combo(first)->currentText(), bands);
    if (focus == QLatin1String("help")) {
        HelpWindow *help = p.desktop->helpWindow();
        QVERIFY(help && help->isVisible());
        QVERIFY(!(help->windowState() & Qt::WindowMinimized));
        QCOMPARE(QApplication::activeWindow(), help);
        QVERIFY(!help->textBox()->toPlainText().contains(QLatin1Char('\t')));
    } else {
        const std::optional<Control> want = controlNamed(p, focus);
        QVERIFY2(want, qPrintable(focus));
        QCOMPARE(p.focused(), want);
    }
}

namespace {

// Types a text as an X server delivers it: Shift pressed and released
// around each capital, as a key event of its own.
void typeAsAKeyboardDoes(const QString &text)
{
    for (const QChar ch : text) {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        const bool capital = ch.isUpper();
        if (capital)
            QTest::keyPress(target, Qt::Key_Shift);
        QTest::keyClick(target, ch.toLatin1(), capital ? Qt::ShiftModifier : Qt::NoModifier);
        if (capital)
            QTest::keyRelease(target, Qt::Key_Shift, Qt::ShiftModifier);
    }
}

} // namespace

void KeyboardTest::typingReplacesAPlaceholder_data()
{
    QTest::addColumn<QString>("journey");
    QTest::addColumn<QString>("list"); // the list the focus lands on, showing "Select Band"

    QTest::newRow("at start-up") << ""
                                 << "Combo1";
    QTest::newRow("by Tab") << "Down Tab"
                            << "Combo2";
    QTest::newRow("by Shift+Tab") << "Tab Tab Shift+Tab"
                                  << "Combo2";
    QTest::newRow("by a click") << "click=Combo3"
                                << "Combo3";
    QTest::newRow("by a click after the list had the focus") << "Tab Tab click=Combo2"
                                                             << "Combo2";
    QTest::newRow("after Clear") << "Down Tab Down Alt+C"
                                 << "Combo1";
    QTest::newRow("after a switch") << "Down Shift+F10 menu=Metal_Film_Resistor"
                                    << "Combo8";
    QTest::newRow("after a switch back")
        << "Menu menu=Metal_Film_Resistor Down Menu menu=Carbon_Film_Resistor_"
        << "Combo1";
}

void KeyboardTest::typingReplacesAPlaceholder()
{
    QFETCH(QString, journey);
    QFETCH(QString, list);
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    play(p, journey);
    if (QTest::currentTestFailed())
        return;
    const std::optional<Control> focused = p.focused();
    QVERIFY(focused);
    QCOMPARE(QString::fromUtf8(controlName(*focused)), list);
    QComboBox *box = p.combo(*focused);
    QCOMPARE(box->currentText(), QStringLiteral("Select Band"));
    // Nothing selected on the way in: a reader would hear the selection go
    // with the first arrow key.
    QVERIFY(!box->lineEdit()->hasSelectedText());

    typeAsAKeyboardDoes(QStringLiteral("Red"));
    QCOMPARE(box->currentText(), QStringLiteral("Red"));
    // Only the first letter replaces: the rest is typed on.
    typeAsAKeyboardDoes(QStringLiteral("dish"));
    QCOMPARE(box->currentText(), QStringLiteral("Reddish"));
}

void KeyboardTest::menuKeyInATextFieldOpensTheTypeMenu()
{
    // Some desktops turn the menu key into a context menu request for the
    // focused control; in a text field that must still be the type menu.
    for (Control c : {Combo2, Text3}) {
        Program p;
        QVERIFY(QTest::qWaitForWindowActive(&p.main()));
        QWidget *field = c == Text3 ? p.w(Text3) : p.combo(c)->lineEdit();
        field->setFocus(Qt::TabFocusReason);
        QTimer::singleShot(2000, [] { // never hang on a blocking menu
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        QContextMenuEvent request(QContextMenuEvent::Keyboard, field->rect().center(),
                                  field->mapToGlobal(field->rect().center()));
        QCoreApplication::sendEvent(field, &request);
        QCOMPARE(p.openMenu(), p.main().popupMenu());
        p.openMenu()->close();

        // A right click keeps the field's own edit menu.
        QContextMenuEvent click(QContextMenuEvent::Mouse, field->rect().center(),
                                field->mapToGlobal(field->rect().center()));
        QCoreApplication::sendEvent(field, &click);
        QWidget *popup = QApplication::activePopupWidget();
        const bool own = popup && popup != p.main().popupMenu();
        if (popup)
            popup->close();
        QVERIFY2(own, controlName(c));
    }
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
