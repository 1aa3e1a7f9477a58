#pragma once

// A started program for widget tests: the real windows, driven by real
// input events on the offscreen platform.

#include "desktop.h"
#include "mainwindow.h"
#include "widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include <memory>

namespace tintora::ui::testing {

class Program {
public:
    Program()
    {
        desktop = std::make_unique<Desktop>();
        desktop->start();
    }
    ~Program()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    MainWindow &main() { return desktop->mainWindow(); }
    WindowModel &model() { return main().model(); }
    QWidget *w(Control c) { return main().widget(c); }
    QComboBox *combo(Control c) { return qobject_cast<QComboBox *>(w(c)); }
    QLineEdit *field(Control c) { return qobject_cast<QLineEdit *>(w(c)); }
    QColor stripe(Control c) { return qobject_cast<ColourBox *>(w(c))->colour(); }
    std::optional<Control> focused() { return main().controlOf(QApplication::focusWidget()); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &main(), key, modifiers);
    }

    // Clicks into a list's edit field, then walks to the entry with the
    // arrow keys, as a keyboard user picks.
    void pick(Control c, int index)
    {
        QComboBox *box = combo(c);
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        while (box->currentIndex() < index)
            QTest::keyClick(box->lineEdit(), Qt::Key_Down);
        while (box->currentIndex() > index)
            QTest::keyClick(box->lineEdit(), Qt::Key_Up);
    }

    void click(Control c) { QTest::mouseClick(w(c), Qt::LeftButton); }

    // A right press at a point of the window, delivered to whatever widget
    // lies there, as the window system would.
    void rightPressAt(QPoint at)
    {
        QWidget *target = main().childAt(at);
        if (!target)
            target = &main();
        QTest::mousePress(target, Qt::RightButton, {}, target->mapFrom(&main(), at));
        QTest::mouseRelease(target, Qt::RightButton, {}, target->mapFrom(&main(), at));
    }

    QMenu *openMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

    QStringList visibleEntries()
    {
        QStringList texts;
        for (QAction *a : main().popupMenu()->actions())
            if (a->isVisible())
                texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    }

    void chooseFromMenu(const QString &text)
    {
        QMenu *menu = openMenu();
        QVERIFY(menu);
        for (QAction *a : menu->actions()) {
            if (a->isVisible() && a->text() == text && a->isEnabled()) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no enabled entry ") + text));
    }

    std::unique_ptr<Desktop> desktop;
};

// Once per test program: the application set up as the real one is, with
// a fixed locale so result texts do not depend on the machine.
inline void configureForTests()
{
    QLocale::setDefault(QLocale::c());
    configureApplication();
}

} // namespace tintora::ui::testing
