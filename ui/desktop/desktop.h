#pragma once

// The program's windows together: the main window with its calculator, the
// help window and the disclaimer, created when first shown. Carries out the
// calculator's requests on the real desktop.

#include "calculator.h"
#include "disclaimerwindow.h"
#include "helpwindow.h"
#include "mainwindow.h"
#include "windowrequests.h"

#include <QObject>
#include <QPointer>

class QScreen;

namespace tintora::ui {
class ValueDialog;
}

#include <array>
#include <memory>

namespace tintora::ui {

// What the program sets on its QApplication before any window exists, the
// layout's scale among it.
void configureApplication();

// Scales the whole layout down where its windows, at the desktop's own
// scale, would not fit the primary screen's work area; else leaves it at 1.
void fitLayoutToScreen();

// Where a window whose frame's corner was meant to go to topLeft goes so
// that it can be reached: unchanged if its outer size fits the available
// area, else at that area's start in the direction it does not fit.
QPoint keptOnScreen(QPoint topLeft, QSize outer, QRect available);

class Desktop final : public QObject, public WindowRequests {
    Q_OBJECT
public:
    Desktop();
    ~Desktop() override;

    // Loads the main window (its Load centres it), shows it and gives the
    // first control the focus.
    void start();

    MainWindow &mainWindow() { return *m_main; }
    Calculator &calculator() { return *m_calculator; }
    HelpWindow *helpWindow() const { return m_help; }
    DisclaimerWindow *disclaimerWindow() const { return m_disclaimer; }
    int beeps() const { return m_beeps; }
    // The colours-for-a-value dialog while it is open, else nullptr.
    ValueDialog *valueDialog() const { return m_valueDialog; }

    void beep() override;
    void repaint() override;
    TwipSize screenSize() override;
    TwipSize windowSize(Window window) override;
    void moveWindow(Window window, int left, int top) override;
    void showPopupMenu() override;
    void hideMainWindow() override;
    void showWindow(Window window) override;
    void unloadWindow(Window window) override;
    void endProgram() override;
    std::string decimalSeparator() override;
    void resultsShown() override;
    void resistanceRefused(const std::string &reason) override;

signals:
    void ended();

private:
    // Asks for a value and shows its colours on the type on show.
    void lookUpValue();
    QWidget *window(Window window) const;
    const QScreen *screen() const;
    QRect screenGeometry() const;
    void centre(Window window);
    void centreOnceFramed(Window window);
    bool eventFilter(QObject *watched, QEvent *event) override;

    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<Calculator> m_calculator;
    QPointer<HelpWindow> m_help;
    QPointer<DisclaimerWindow> m_disclaimer;
    std::array<bool, 3> m_awaitingFrame{}; // by Window: placed before its frame was known
    bool m_mainUnloaded = false;
    bool m_ending = false;
    int m_beeps = 0;
    ValueDialog *m_valueDialog = nullptr;
};

} // namespace tintora::ui
