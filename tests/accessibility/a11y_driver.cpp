// The real program for the screen-reader test: the windows on a real
// display with the accessibility bridge on, driven with the keyboard on
// command. Each line on standard input names a step; when it is done the
// driver prints "done <step>", and the reader looks at the bus. The program's
// language comes from the locale, as the program itself takes it.

#include "desktop.h"
#include "translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

using namespace tintora;
using namespace tintora::ui;
using enum tintora::Control;

namespace {

// How long a window may take to become active on a busy machine; the wait
// ends as soon as it is.
constexpr int kActiveWithinMs = 30000;

void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget *to = nullptr)
{
    // Sent as the program's own events: with a reader listening, Qt's
    // bridge holds spontaneous key events back until the reader has seen
    // them, and they would reach the control focused when they were sent.
    QWidget *target = to ? to : QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    const QString text = k >= Qt::Key_A && k <= Qt::Key_Z ? QString(QChar(k)).toLower() : QString();
    QKeyEvent press(QEvent::KeyPress, k, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, k, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

// Down from "Select Band" to the entry, then Tab on.
void pickAndTab(int entry)
{
    for (int i = 0; i < entry; ++i)
        key(Qt::Key_Down);
    key(Qt::Key_Tab);
}

// Presses a button's access key as its caption, in the language on show,
// underlines it.
void pressAccessKey(QWidget *button)
{
    const auto *b = qobject_cast<QAbstractButton *>(button);
    const QKeyCombination combination = QKeySequence::mnemonic(b->text())[0];
    key(combination.key(), combination.keyboardModifiers());
}

void openMenu()
{
    if (!QApplication::activePopupWidget())
        key(Qt::Key_Menu);
}

void takeMenuEntry(const char *source)
{
    const QString text = QCoreApplication::translate("tintora::ui::ResistorMenu", source);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu) {
        std::cerr << "no menu open\n";
        return;
    }
    for (QAction *a : menu->actions())
        if (a->isVisible() && a->text() == text)
            menu->setActiveAction(a);
    key(Qt::Key_Return, Qt::NoModifier, menu);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Installed where the program installs it: before any window is made.
    const Translation translation;
    configureApplication();
    Desktop desktop;
    desktop.start();
    MainWindow &main = desktop.mainWindow();

    auto run = [&](const std::string &step) {
        if (step == "carbon") { // Brown, Black, Red, Gold, Kilo Ohms, Resistance
            main.widget(Combo1)->setFocus(Qt::TabFocusReason);
            pickAndTab(2);
            pickAndTab(1);
            pickAndTab(3);
            pickAndTab(2);
            QTest::mouseClick(main.widget(Option2_0), Qt::LeftButton);
            pressAccessKey(main.widget(Rescmd));
        } else if (step == "mega") { // the unit changed, then Resistance again
            QTest::mouseClick(main.widget(Option3_0), Qt::LeftButton);
            main.widget(Combo4)->setFocus(Qt::TabFocusReason);
            key(Qt::Key_Tab);
            pressAccessKey(main.widget(Rescmd));
        } else if (step == "menu") { // the pop-up menu, left open
            openMenu();
        } else if (step == "metal") {
            openMenu();
            takeMenuEntry("Metal Film Resistor");
        } else if (step == "refused") { // Resistance with no band chosen
            pressAccessKey(main.widget(res5));
        } else if (step == "help") {
            pressAccessKey(main.widget(exitcmd));
            if (!QTest::qWaitForWindowActive(desktop.helpWindow(), kActiveWithinMs))
                std::cerr << "the help window never became active\n";
        } else if (step == "help-closed") {
            key(Qt::Key_Escape);
            if (!QTest::qWaitForWindowActive(&main, kActiveWithinMs))
                std::cerr << "the main window never became active again\n";
        } else if (step == "exit") {
            pressAccessKey(main.widget(helpcmd));
        }
        std::cout << "done " << step << std::endl;
    };

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            input.setEnabled(false);
            return;
        }
        run(line);
    });
    QTimer::singleShot(0, [&main] {
        if (!QTest::qWaitForWindowActive(&main, kActiveWithinMs))
            std::cerr << "the main window never became active\n";
        std::cout << "done start" << std::endl;
    });
    return QApplication::exec();
}
