/*
 * Drives the whole program through its windows and checks which ones are open, hidden or gone
 * after each step. Most tests build a fresh Program, wait for its main window to become active and
 * then press its buttons: exitcmd opens the help, while helpcmd or closing the main window hides
 * it and brings up the disclaimer. Clicking or closing the disclaimer then emits Desktop::ended.
 * Closed windows are destroyed by posted events, so tests call flushDeletes before they expect a
 * window to be gone. The last test feeds numbers straight to keptOnScreen and needs no window.
 */
#include "uitesting.h"

#include <QEventLoop>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

using namespace tintora;
using namespace tintora::ui;
using namespace tintora::ui::testing;
using enum tintora::Control;

namespace {

// Lets closed windows that delete themselves go.
void flushDeletes()
{
    // Deferred deletions wait for an event loop to take them up, and a test slot calling straight
    // through may never return to one. Naming the event type dispatches them at once; the null
    // receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sends the click to this very widget, at the middle of its own coordinates, so the caller must
// pass the child that is meant to get it.
void clickOn(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

} // namespace

// Qt Test runs the slots in the order they are declared here, not in the order of the definitions
// below, so moving a declaration changes the run. A slot ending in _data supplies the rows for the
// slot of the same name.
class FlowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { configureForTests(); }

    // First: once the program has ended, the application runs no event
    // loop again.
    void theEndLeavesTheEventLoopWithStatusZero();
    void helpOpensModelessAndAgainAfterClosing();
    void exitHidesTheMainWindowWithItsStateAndShowsTheDisclaimer();
    void closeBoxShowsTheDisclaimer();
    void clickInTheTextBoxDoesNotEnd();
    void clickOnTheDisclaimerEndsAndClosesEveryWindow_data();
    void clickOnTheDisclaimerEndsAndClosesEveryWindow();
    void closingTheDisclaimerOtherwiseEndsToo();
    void windowsAreCentredByTheirOuterSize();
    void aWindowLargerThanTheScreenKeepsItsCornerOnIt_data();
    void aWindowLargerThanTheScreenKeepsItsCornerOnIt();
};

void FlowTest::helpOpensModelessAndAgainAfterClosing()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    // The help window is made on demand: the accessor gives null until the first click.
    QVERIFY(!p.desktop->helpWindow());
    p.click(exitcmd); // the button captioned "&Help"
    HelpWindow *help = p.desktop->helpWindow();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("How To Use"));
    QCOMPARE(help->windowModality(), Qt::NonModal);
    QVERIFY(!(help->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(help->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(help->size(), QSize(402, 394));
    const QString text = help->textBox()->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("***   Tintora  ***")));
    for (const char *line :
         {"Resistance ------>calculates resistance.",
          "Ohm----------------->Converts calculated Resistance to Ohms",
          "Killo ohm---------->Converts calculated Resistance to   Killo ohms",
          "Mega ohm-------->Converts calculated Resistance to  Mega ohms", "Resistor :-",
          "Resistor colour coding :-", "How to use :-", "Range :-"})
        QVERIFY2(text.contains(QString::fromLatin1(line)), line);
    QVERIFY(!help->textBox()->isReadOnly());

    // The main window stays usable while the help is open.
    p.pick(Combo1, 2);
    // Entry 2 of Combo1 must colour the stripe, which shows that the main window still takes input
    // beside the non-modal help.
    QCOMPARE(p.stripe(Label17), QColor(149, 81, 0));

    // Edits live only as long as the window.
    help->textBox()->appendPlainText(QStringLiteral("my note"));
    help->close();
    // Without this the closed window could still be waiting for its deletion, and the null check
    // below would fail.
    flushDeletes();
    QVERIFY(!p.desktop->helpWindow());
    p.click(exitcmd);
    QVERIFY(p.desktop->helpWindow());
    QVERIFY(p.desktop->helpWindow()->isVisible());
    // The second click must build a new window with the original text, not show the edited one
    // again.
    QVERIFY(!p.desktop->helpWindow()->textBox()->toPlainText().contains(QStringLiteral("my note")));
}

void FlowTest::exitHidesTheMainWindowWithItsStateAndShowsTheDisclaimer()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    p.click(exitcmd);
    p.pick(Combo1, 2);
    p.pick(Combo2, 1);
    // Taken after the clicks and picks above, so that the difference checked below is the one beep
    // of leaving.
    const int beeps = p.desktop->beeps();
    p.click(helpcmd); // the button captioned "&Exit"

    QVERIFY(!p.main().isVisible());
    QCOMPARE(p.desktop->beeps(), beeps + 1);
    DisclaimerWindow *disclaimer = p.desktop->disclaimerWindow();
    QVERIFY(disclaimer);
    QVERIFY(disclaimer->isVisible());
    QVERIFY(disclaimer->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(disclaimer->size(), QSize(371, 255));
    QVERIFY(p.desktop->helpWindow() && p.desktop->helpWindow()->isVisible());
    // Both types were cleared; the hidden window keeps that state.
    QCOMPARE(p.combo(Combo1)->currentText(), QStringLiteral("Select Band"));
    QCOMPARE(p.model().text(Combo8), "Select Band");
    // Clearing resets what the lists show, but is not expected to zero the calculator's first
    // digit.
    QCOMPARE(p.desktop->calculator().state().carbonDigit1, 1.0);

    const QString text = disclaimer->textBox()->toPlainText();
    QVERIFY(text.startsWith(
        QStringLiteral("The information and formulas in this program have been obtained from")));
    QVERIFY(text.contains(
        QStringLiteral("You must accept these terms if you wish to use the software.\n")));
    QVERIFY(disclaimer->textBox()->isReadOnly());
    QCOMPARE(disclaimer->heading()->text(), QStringLiteral("DISCLAIMER"));
    QVERIFY(disclaimer->downloadLine()->text().startsWith(
        QStringLiteral("    Free Download For Electrical Engineers at  ")));
}

// The close box must lead to the disclaimer just as the button does: the main window hides, and
// the program has not ended yet.
void FlowTest::closeBoxShowsTheDisclaimer()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    QSignalSpy ended(p.desktop.get(), &Desktop::ended);
    p.main().close();
    QVERIFY(!p.main().isVisible());
    QVERIFY(p.desktop->disclaimerWindow() && p.desktop->disclaimerWindow()->isVisible());
    QCOMPARE(ended.count(), 0);
}

void FlowTest::clickInTheTextBoxDoesNotEnd()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    QSignalSpy ended(p.desktop.get(), &Desktop::ended);
    p.click(helpcmd);
    DisclaimerWindow *disclaimer = p.desktop->disclaimerWindow();
    QVERIFY(disclaimer);
    // Clicks on the text of a QPlainTextEdit arrive at its viewport. Qt hands an ignored mouse
    // event on to the parent widget, so a click here could otherwise travel up to the disclaimer
    // and end the program.
    clickOn(disclaimer->textBox()->viewport());
    QTest::mouseClick(disclaimer->textBox(), Qt::LeftButton, {},
                      QPoint(disclaimer->textBox()->width() - 4, 4)); // its scroll bar
    QCOMPARE(ended.count(), 0);
    QVERIFY(disclaimer->isVisible());
}

void FlowTest::clickOnTheDisclaimerEndsAndClosesEveryWindow_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("viaCloseBox");
    QTest::newRow("heading, after Exit") << "heading" << false;
    QTest::newRow("download line, after Exit") << "download" << false;
    QTest::newRow("bare window, after Exit") << "window" << false;
    QTest::newRow("heading, after the close box") << "heading" << true;
}

void FlowTest::clickOnTheDisclaimerEndsAndClosesEveryWindow()
{
    QFETCH(QString, where);
    QFETCH(bool, viaCloseBox);
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    QSignalSpy ended(p.desktop.get(), &Desktop::ended);
    p.click(exitcmd);
    if (viaCloseBox)
        p.main().close();
    else
        p.click(helpcmd);
    // A QPointer turns null when its object is destroyed, so the last checks can test for
    // destruction; plain pointers would dangle there.
    QPointer<DisclaimerWindow> disclaimer = p.desktop->disclaimerWindow();
    QPointer<HelpWindow> help = p.desktop->helpWindow();
    QVERIFY(disclaimer && help);

    // The "window" row falls to the last branch, which clicks the disclaimer itself, 4 pixels in
    // from its bottom left corner.
    if (where == QLatin1String("heading"))
        clickOn(disclaimer->heading());
    else if (where == QLatin1String("download"))
        clickOn(disclaimer->downloadLine());
    else
        QTest::mouseClick(disclaimer, Qt::LeftButton, {}, QPoint(4, disclaimer->height() - 4));

    // Closing the disclaimer ends the program too, so a click that also closes it must not emit
    // the signal twice.
    QCOMPARE(ended.count(), 1);
    QVERIFY(!p.main().isVisible());
    flushDeletes();
    QVERIFY(!help);
    QVERIFY(!disclaimer);
}

// No click is involved here: close() alone must emit ended, once, and let the window be deleted.
void FlowTest::closingTheDisclaimerOtherwiseEndsToo()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    QSignalSpy ended(p.desktop.get(), &Desktop::ended);
    p.click(helpcmd);
    QVERIFY(p.desktop->disclaimerWindow());
    p.desktop->disclaimerWindow()->close(); // as the window manager's close does
    QCOMPARE(ended.count(), 1);
    flushDeletes();
    QVERIFY(!p.desktop->disclaimerWindow());
}

void FlowTest::theEndLeavesTheEventLoopWithStatusZero()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    p.click(helpcmd);
    QLabel *heading = p.desktop->disclaimerWindow()->heading();
    // The zero timer fires only once loop.exec() below is running, so the click ends the program
    // from inside a loop.
    QTimer::singleShot(0, heading, [heading] { clickOn(heading); });
    QEventLoop loop;
    // If nothing leaves the loop, this fails the test with 99 after 30 seconds instead of hanging.
    // With the loop as its context, the timer is dropped when the loop is destroyed.
    QTimer::singleShot(30000, &loop, [&loop] { loop.exit(99); });
    QCOMPARE(loop.exec(), 0);
}

void FlowTest::windowsAreCentredByTheirOuterSize()
{
    // The offscreen platform frames windows once they are shown, as a
    // window manager does: the frame's size is known only then.
    Program p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    p.click(exitcmd);
    QWidget *help = p.desktop->helpWindow();
    QVERIFY(help);
    for (QWidget *window : {static_cast<QWidget *>(&p.main()), help}) {
        const QRect outer = window->frameGeometry();
        // Without a frame, centring by the inner size would pass as well and the test would prove
        // nothing.
        QVERIFY2(outer.size() != window->size(), "the platform drew no frame");
        const QRect screen = window->screen()->geometry();
        // One pixel of slack covers halves: on a screen 800 wide, centre 399, a frame 405 wide
        // belongs at 197.5; placed at 197 its centre is 399, at 198 it is 400.
        QVERIFY2(std::abs(outer.center().x() - screen.center().x()) <= 1 &&
                     std::abs(outer.center().y() - screen.center().y()) <= 1,
                 qPrintable(QStringLiteral("%1: frame at %2,%3 %4x%5 on %6x%7")
                                .arg(window->windowTitle())
                                .arg(outer.x())
                                .arg(outer.y())
                                .arg(outer.width())
                                .arg(outer.height())
                                .arg(screen.width())
                                .arg(screen.height())));
    }
}

// The area used below spans x 0 to 1919 and y 30 to 1079. The first window ends at 624 + 678 =
// 1302 and 339 + 405 = 744, so it stays. The second starts at -46, -20 and moves to 0, 30, though
// its far edges still run off the screen. The last two rows show that each axis is corrected by
// itself.
void FlowTest::aWindowLargerThanTheScreenKeepsItsCornerOnIt_data()
{
    QTest::addColumn<QPoint>("centred");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("placed");
    QTest::newRow("fits: stays centred") << QPoint(624, 339) << QSize(678, 405) << QPoint(624, 339);
    QTest::newRow("three times the size: corner on the screen")
        << QPoint(-46, -20) << QSize(2022, 1203) << QPoint(0, 30);
    QTest::newRow("too wide only") << QPoint(-40, 300) << QSize(2000, 400) << QPoint(0, 300);
    QTest::newRow("too tall only") << QPoint(500, -10) << QSize(600, 1100) << QPoint(500, 30);
}

void FlowTest::aWindowLargerThanTheScreenKeepsItsCornerOnIt()
{
    QFETCH(QPoint, centred);
    QFETCH(QSize, outer);
    QFETCH(QPoint, placed);
    QCOMPARE(keptOnScreen(centred, outer, QRect(0, 30, 1920, 1050)), placed);
}

QTEST_MAIN(FlowTest)
#include "tst_flow.moc"
