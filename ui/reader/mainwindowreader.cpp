// What a screen reader is told about the main window beyond its widgets'
// own texts: the names of the results and stripes, the captions that label
// the lists on show, and why a Resistance command did nothing.

#include "mainwindow.h"

#include "accessibility.h"
#include "application.h"
#include "calculator.h"
#include "spokentext.h"
#include "translatedtext.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QWindow>

namespace tintora::ui {

using enum Control;

void MainWindow::announce(const QString &sentence)
{
    m_announcer->say(sentence);
}

void MainWindow::announceAfterFocusRead(const QString &sentence)
{
    // Without a reader nobody waits to hear it: the sentence is there at once.
    if (readerListens())
        m_announcer->sayAfterFocusRead(sentence);
    else
        announce(sentence);
}

void MainWindow::refuseResistance()
{
    announce(QString::fromStdString(resistanceRefusal(m_model, m_focus)));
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
    // Asked where the focus is on a result, the reader says that result;
    // the whole calculation follows it.
    if (auto *app = qobject_cast<Application *>(qApp))
        connect(app, &Application::readerToldWhereFocusIs, this, [this] {
            const std::optional<Control> c = controlOf(QApplication::focusWidget());
            if (c && !resultPhrase(m_model, *c).empty() && !summaryLines(m_model).empty())
                announce(QString::fromStdString(calculationSummary(m_model)));
        });
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // The Resistance access key of a button that cannot be pressed now
    // reaches the window; say why nothing happens. The key is the one its
    // caption marks in the language in use.
    const Control resistance = resistanceButtonOnShow(m_model);
    const QKeySequence accessKey =
        QKeySequence::mnemonic(static_cast<QAbstractButton *>(widget(resistance))->text());
    if ((event->modifiers() & Qt::AltModifier) && !accessKey.isEmpty() &&
        event->key() == accessKey[0].key() && !m_model.isEnabled(resistance)) {
        refuseResistance();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QRadioButton *>(watched)) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            m_arrowFrom = static_cast<QWidget *>(watched);
            break;
        default:
            break;
        }
    }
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
    // Each result is heard by its heading, value and unit; the whole
    // calculation is told when it is new, and when the reader is asked
    // where the focus is. Only what changed: every new name is an event a
    // reader works through.
    for (Control c : {Text3, Text4, Text1, Text2}) {
        const QString phrase = QString::fromStdString(resultPhrase(m_model, c));
        if (widget(c)->accessibleName() != phrase)
            widget(c)->setAccessibleName(phrase);
    }
}

void MainWindow::updateStripeName(Control stripe)
{
    // "Band 3: Red", by the list entry that painted the stripe.
    const struct {
        Control stripe;
        int band;
    } stripes[] = {
        {Label17, 1}, {Picture3, 2}, {Picture4, 3}, {Picture5, 4}, {Label14, 5},
    };
    for (const auto &s : stripes) {
        if (s.stripe != stripe)
            continue;
        const std::string_view name = m_model.colourName(stripe);
        // The class context is spelt out: this file lies apart from the
        // window's header, where lupdate would not find the namespace.
        const QString colour = name.empty() ? QCoreApplication::translate("tintora::ui::MainWindow",
                                                                          "no colour chosen")
                                            : translatedText(listTextMessage(name));
        //: A stripe as a screen reader names it: its band's number and colour.
        widget(stripe)->setAccessibleName(
            QCoreApplication::translate("tintora::ui::MainWindow", "Band %1: %2")
                .arg(QString::number(s.band), colour));
    }
}

} // namespace tintora::ui
