// The real program for the screen-reader test: the windows on a real
// display with the accessibility bridge on, driven with the keyboard on
// command. Each line on standard input names a step; when it is done the
// driver prints "done <step>", and the reader looks at the bus.

#include "desktop.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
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

void takeMenuEntry(const QString &text)
{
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
    QLocale::setDefault(QLocale::c());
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
            key(Qt::Key_R, Qt::AltModifier);
        } else if (step == "mega") { // the unit changed, then Resistance again
            QTest::mouseClick(main.widget(Option3_0), Qt::LeftButton);
            main.widget(Combo4)->setFocus(Qt::TabFocusReason);
            key(Qt::Key_Tab);
            key(Qt::Key_R, Qt::AltModifier);
        } else if (step == "metal") {
            key(Qt::Key_Menu);
            takeMenuEntry(QStringLiteral("Metal Film Resistor"));
        } else if (step == "refused") { // Resistance with no band chosen
            key(Qt::Key_R, Qt::AltModifier);
        } else if (step == "help") {
            key(Qt::Key_H, Qt::AltModifier);
            if (!QTest::qWaitForWindowActive(desktop.helpWindow(), kActiveWithinMs))
                std::cerr << "the help window never became active\n";
        } else if (step == "help-closed") {
            key(Qt::Key_Escape);
            if (!QTest::qWaitForWindowActive(&main, kActiveWithinMs))
                std::cerr << "the main window never became active again\n";
        } else if (step == "exit") {
            key(Qt::Key_E, Qt::AltModifier);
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
