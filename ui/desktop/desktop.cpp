#include "desktop.h"

#include "valuedialog.h"

#include "accessibility.h"
#include "contraststyle.h"
#include "disclaimerwindow.h"
#include "helpwindow.h"
#include "icons.h"
#include "mainwindow.h"
#include "theme.h"
#include "x11.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>

namespace tintora::ui {

void configureApplication()
{
    QApplication::setApplicationName(QStringLiteral("Tintora"));
    QApplication::setApplicationVersion(QStringLiteral(TINTORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.tintora.Tintora"));
    // The disclaimer decides when the program ends, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    // One style everywhere, so the twip layout looks the same on any desktop;
    // the colours still come from the desktop's palette.
    QApplication::setStyle(new ContrastStyle);
    installAccessibility();
    fitLayoutToScreen();
}

void fitLayoutToScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame a window manager adds, in logical pixels, is not known before
    // a window is shown: room for a generous title bar and borders.
    const QSize frame(16, 48);
    const auto atScaleOne = [](QSize twips) {
        return QSize(screenPx(twips.width()), screenPx(twips.height()));
    };
    setLayoutScale(fittingScale({atScaleOne(MainWindow::kTwips), atScaleOne(HelpWindow::kTwips),
                                 atScaleOne(DisclaimerWindow::kTwips)},
                                frame, screen->availableGeometry().size()));
}

Desktop::Desktop()
    : m_main(std::make_unique<MainWindow>()),
      m_calculator(std::make_unique<Calculator>(m_main->model(), *this))
{
    m_main->setWindowIcon(appIcon());
    connect(m_main.get(), &MainWindow::closeRequested, this,
            [this] { unloadWindow(Window::Main); });
    connect(m_main.get(), &MainWindow::valueLookupRequested, this, [this] { lookUpValue(); });
}

namespace {

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Gives a window the keyboard. A Wayland compositor decides that itself,
// and hands it back to the main window when a dialog of it closes; Qt
// 6.4's request for it there can crash on KWin.
void activate(QWidget *window)
{
    if (!onWayland())
        window->activateWindow();
}

// Centres a dialog on its main window's frame before it is first shown.
// Its own frame is not known then; the window manager gives it the main
// window's, which is a better guess than the one Qt would place it by.
void centreOn(QWidget *dialog, const QWidget *main)
{
    if (onWayland())
        return;
    dialog->adjustSize();
    const QRect mainFrame = main->frameGeometry();
    const QMargins margins(main->geometry().left() - mainFrame.left(),
                           main->geometry().top() - mainFrame.top(),
                           mainFrame.right() - main->geometry().right(),
                           mainFrame.bottom() - main->geometry().bottom());
    QRect frame(QPoint(), dialog->size().grownBy(margins));
    frame.moveCenter(mainFrame.center());
    const QScreen *screen = main->screen();
    // move() places the frame's corner; having been moved, the dialog is
    // not placed again by Qt when it is shown.
    dialog->move(keptOnScreen(frame.topLeft(), frame.size(),
                              screen ? screen->availableGeometry() : QRect()));
}

} // namespace

void Desktop::lookUpValue()
{
    ValueDialog dialog(typeOnShow(m_main->model()), listsOnShow(m_main->model()),
                       decimalSeparator(), m_main.get());
    connect(&dialog, &ValueDialog::toTell, m_main.get(), &MainWindow::announce);
    centreOn(&dialog, m_main.get());
    m_valueDialog = &dialog;
    bool taken = false;
    {
        const KeyboardKeptOnDialog kept(&dialog, m_main.get());
        taken = dialog.exec() == QDialog::Accepted && !dialog.bands().empty();
    }
    m_valueDialog = nullptr;
    // Back to the main window, where the focus then moves to the results,
    // also where no window manager hands the activation back, and where
    // it handed it back before Qt let the main window have it.
    if (!x11FocusTold(m_main.get()))
        activate(m_main.get());
    if (taken) {
        m_main->prefaceNextResults(dialog.coloursSpoken());
        m_calculator->showCode(dialog.bands(), dialog.unit());
    }
}

Desktop::~Desktop()
{
    delete m_help;
    delete m_disclaimer;
}

void Desktop::start()
{
    m_main->installEventFilter(this);
    m_main->model().raise(Control::Form1m, Event::Load);
    m_main->show();
    centreOnceFramed(Window::Main);
    activate(m_main.get());
    m_main->focusFirstControl();
}

QWidget *Desktop::window(Window window) const
{
    switch (window) {
    case Window::Main:
        return m_main.get();
    case Window::Help:
        return m_help;
    case Window::Disclaimer:
        return m_disclaimer;
    }
    return nullptr;
}

const QScreen *Desktop::screen() const
{
    // The screen the main window is on; every window is placed on that one.
    return m_main->screen() ? m_main->screen() : QGuiApplication::primaryScreen();
}

QRect Desktop::screenGeometry() const
{
    return screen() ? screen()->geometry() : QRect();
}

QPoint keptOnScreen(QPoint topLeft, QSize outer, QRect available)
{
    // A window that fits stays where it was put; one that does not is put
    // at the start of the available area in that direction, so that its
    // title bar and its first controls can be reached.
    if (outer.width() > available.width())
        topLeft.setX(available.left());
    if (outer.height() > available.height())
        topLeft.setY(available.top());
    return topLeft;
}

void Desktop::resultsShown()
{
    m_main->resultsShown();
}

void Desktop::resistanceRefused(const std::string &reason)
{
    m_main->announce(QString::fromStdString(reason));
}

void Desktop::beep()
{
    ++m_beeps;
    QApplication::beep();
}

void Desktop::repaint()
{
    m_main->repaint();
}

TwipSize Desktop::screenSize()
{
    const QSize size = screenGeometry().size();
    return {static_cast<double>(twips(size.width())), static_cast<double>(twips(size.height()))};
}

TwipSize Desktop::windowSize(Window which)
{
    const QWidget *w = window(which);
    const QSize size = w ? w->frameGeometry().size() : QSize();
    return {static_cast<double>(twips(size.width())), static_cast<double>(twips(size.height()))};
}

void Desktop::moveWindow(Window which, int left, int top)
{
    QWidget *w = window(which);
    // Where the desktop places windows itself (Wayland), it decides.
    if (!w || onWayland())
        return;
    const QRect available = screen() ? screen()->availableGeometry() : QRect();
    // move() places the frame's corner, the outer size the calculator
    // centred.
    w->move(keptOnScreen(screenGeometry().topLeft() + QPoint(screenPx(left), screenPx(top)),
                         w->frameGeometry().size(), available));
    // Before the window is first shown its frame is not known; it is
    // centred again, once, as soon as it is.
    m_awaitingFrame[static_cast<std::size_t>(which)] = !w->isVisible();
}

bool Desktop::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)
        for (Window which : {Window::Main, Window::Help})
            if (watched == window(which))
                centreOnceFramed(which);
    return QObject::eventFilter(watched, event);
}

void Desktop::centreOnceFramed(Window which)
{
    auto &awaiting = m_awaitingFrame[static_cast<std::size_t>(which)];
    const QWidget *w = window(which);
    if (!awaiting || !w || !w->isVisible() || w->frameGeometry().size() == w->size())
        return;
    awaiting = false;
    centre(which);
}

void Desktop::centre(Window which)
{
    const TwipSize screen = screenSize();
    const TwipSize size = windowSize(which);
    moveWindow(which, centredOrigin(screen.width, size.width),
               centredOrigin(screen.height, size.height));
}

void Desktop::showPopupMenu()
{
    m_main->showPopupMenu();
}

void Desktop::hideMainWindow()
{
    m_main->hide();
}

void Desktop::showWindow(Window which)
{
    switch (which) {
    case Window::Main:
        m_main->show();
        return;
    case Window::Help:
        if (!m_help) {
            m_help = new HelpWindow();
            m_help->installEventFilter(this);
            centre(Window::Help);
            // Back to the main window when the help goes, as a window
            // manager would; some leave no window active at all.
            connect(m_help, &QObject::destroyed, m_main.get(), [this] {
                if (!m_main->isVisible())
                    return;
                m_main->returnFocusFromHelp();
                activate(m_main.get());
            });
        }
        // A minimised help window comes back as it was.
        m_help->setWindowState(m_help->windowState() & ~Qt::WindowMinimized);
        m_help->show();
        centreOnceFramed(Window::Help);
        m_help->raise();
        activate(m_help);
        return;
    case Window::Disclaimer:
        if (!m_disclaimer) {
            m_disclaimer = new DisclaimerWindow();
            connect(m_disclaimer, &DisclaimerWindow::endRequested, this,
                    [this] { m_calculator->onDisclaimerClick(); });
            centre(Window::Disclaimer);
        }
        m_disclaimer->show();
        m_disclaimer->raise();
        activate(m_disclaimer);
        m_disclaimer->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
}

void Desktop::unloadWindow(Window which)
{
    switch (which) {
    case Window::Main:
        if (!m_mainUnloaded) {
            m_mainUnloaded = true;
            m_main->model().raise(Control::Form1m, Event::Unload);
            m_main->hide();
        }
        return;
    case Window::Help:
        if (m_help)
            m_help->close(); // deletes itself, and its edits with it
        return;
    case Window::Disclaimer:
        if (m_disclaimer) {
            m_disclaimer->setEnding();
            m_disclaimer->close();
            m_disclaimer->deleteLater();
        }
        return;
    }
}

void Desktop::endProgram()
{
    if (std::exchange(m_ending, true))
        return;
    emit ended();
    QCoreApplication::exit(0);
}

std::string Desktop::decimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

} // namespace tintora::ui
