// What a screen reader is told about the main window beyond its widgets'
// own texts: the names of the results and stripes, the captions that label
// the lists on show, and why a Resistance command did nothing.

#include "mainwindow.h"

#include "accessibility.h"
#include "calculator.h"
#include "spokentext.h"
#include "widgets.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QWindow>

namespace tintora::ui {

using enum Control;

void MainWindow::announce(const QString &sentence)
{
    m_announcer->say(sentence);
}

void MainWindow::refuseResistance()
{
    announce(QString::fromStdString(resistanceRefusal(m_model)));
}

void MainWindow::tellFocusOnReturn()
{
    // Back from the pop-up menu (however it closed), a dialog or the help:
    // Qt hands the focus back to the control that had it without saying so,
    // and a reader is left on the window, or on the first control it finds.
    // It is told once the window is active again, after the activation
    // itself has been told.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *now) {
        if (!now || now != windowHandle())
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (QGuiApplication::focusWindow() == windowHandle() && !m_popup->isVisible())
                    tellFocus(focusWidget());
            },
            Qt::QueuedConnection);
    });
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // The Resistance access key of a button that cannot be pressed now
    // reaches the window; say why nothing happens.
    if (event->key() == Qt::Key_R && (event->modifiers() & Qt::AltModifier) &&
        !m_model.isEnabled(resistanceButtonOnShow(m_model))) {
        refuseResistance();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Return on a Resistance entry that cannot run: say why.
    if (watched == m_popup && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QAction *active = m_popup->activeAction();
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && active &&
            !active->isEnabled() && (active == action(mnuresi) || active == action(mnures5))) {
            m_popup->close();
            refuseResistance();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::updateCaptionBuddies()
{
    // A band caption labels whichever of its two lists is on show.
    for (const CaptionRow &row : m_captionRows) {
        const bool carbon = row.carbon != Form1m && typeOnShow(m_model) == ResistorType::CarbonFilm;
        row.caption->setBuddy(widget(carbon ? row.carbon : row.metal));
    }
}

void MainWindow::updateResultNames()
{
    // Each result is heard whole, with its heading and unit; the average
    // value, where the focus goes after a calculation, with all of them.
    // Only what changed: every new name is an event a reader works through.
    const auto setName = [this](Control c, const std::string &name) {
        const QString text = QString::fromStdString(name);
        if (widget(c)->accessibleName() != text)
            widget(c)->setAccessibleName(text);
    };
    setName(Text3, calculationSummary(m_model));
    for (Control c : {Text4, Text1, Text2})
        setName(c, resultPhrase(m_model, c));
}

void MainWindow::updateStripeName(Control stripe)
{
    // "Band 3: Red", by the list entry that painted the stripe.
    const struct {
        Control stripe;
        const char *band;
    } stripes[] = {
        {Label17, "Band 1"},  {Picture3, "Band 2"}, {Picture4, "Band 3"},
        {Picture5, "Band 4"}, {Label14, "Band 5"},
    };
    for (const auto &s : stripes) {
        if (s.stripe != stripe)
            continue;
        const std::string_view name = m_model.colourName(stripe);
        const QString colour =
            name.empty() ? QStringLiteral("no colour chosen")
                         : QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        widget(stripe)->setAccessibleName(QString::fromLatin1(s.band) + QStringLiteral(": ") +
                                          colour);
    }
}

} // namespace tintora::ui
