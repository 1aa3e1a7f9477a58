#include "disclaimerwindow.h"

#include "tasklists.h"
#include "theme.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

namespace tintora::ui {

DisclaimerWindow::DisclaimerWindow(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    keepOutOfTaskLists(this);
    setWindowTitle(tr("Disclaimer"));
    setFixedSize(px(kTwips.width()), px(kTwips.height()));
    // The window itself holds the focus, so that its keys end the program.
    setFocusPolicy(Qt::StrongFocus);
    QPalette p = palette();
    p.setColor(QPalette::Window, systemColour(palette(), SystemColour::WindowFrame));
    setPalette(p);
    setAutoFillBackground(true);

    m_heading = new QLabel(tr("DISCLAIMER"), this);
    m_heading->setGeometry(twipRect(1800, 120, 2295, 375));
    m_heading->setFont(uiFont(FontRole::Disclaimer));
    QPalette green = m_heading->palette();
    green.setColor(QPalette::WindowText,
                   legibleOn(QColor(0, 128, 0), palette().color(QPalette::Window)));
    m_heading->setPalette(green);

    m_text = new QPlainTextEdit(disclaimerText(), this);
    m_text->setGeometry(twipRect(120, 600, 5295, 1575));
    m_text->setReadOnly(true);
    m_text->setFocusPolicy(Qt::ClickFocus);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setFont(uiFont(FontRole::Regular));
    m_text->setAccessibleName(windowTitle());
    QPalette yellow = m_text->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 128));
    yellow.setColor(QPalette::Text, Qt::black);
    m_text->setPalette(yellow);

    m_download = new QLabel(tr("    Free Download For Electrical Engineers at  %1")
                                .arg(QStringLiteral("https://tintora.example.org/download")),
                            this);
    m_download->setGeometry(twipRect(960, 3240, 3735, 495));
    m_download->setWordWrap(true);
    m_download->setFont(uiFont(FontRole::Regular));
    QPalette light = m_download->palette();
    light.setColor(QPalette::WindowText,
                   legibleOn(systemColour(palette(), SystemColour::HighlightedText),
                             palette().color(QPalette::Window)));
    m_download->setPalette(light);

    // A reader speaks the whole notice when the window appears: the
    // dialog's description holds it, and the download line is tied to the
    // text box so that it is not read on its own instead.
    m_download->setBuddy(m_text);
    setAccessibleDescription(
        //: What a screen reader says when the disclaimer appears: its heading,
        //: its text and the download line.
        tr("%1. %2 %3").arg(m_heading->text(), disclaimerText(), m_download->text().simplified()));
}

QString DisclaimerWindow::disclaimerText()
{
    return tr("The information and formulas in this program have been obtained from "
              "sources believed to be reliable, but their accuracy and completeness, and "
              "the results calculated from them, are not guaranteed. The program is "
              "provided as it is, without warranty of any kind, express or implied. "
              "Check every value that matters against the resistor's data sheet or a "
              "measurement before you rely on it. In no event shall the authors be "
              "liable for any damage arising from the use of the program or of its "
              "results. You must accept these terms if you wish to use the software.") +
           QStringLiteral("\n\n") + tr("Thank you for using Tintora.");
}

void DisclaimerWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(systemColour(palette(), SystemColour::WindowBackground), 1));
    painter.drawLine(px(1680), px(480), px(3720), px(480));
}

void DisclaimerWindow::mouseReleaseEvent(QMouseEvent *event)
{
    const QWidget *hit = childAt(event->position().toPoint());
    if (hit && (hit == m_text || m_text->isAncestorOf(hit))) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton)
        emit endRequested();
}

void DisclaimerWindow::keyPressEvent(QKeyEvent *event)
{
    // The keyboard's click: Enter, Space or Escape, in the window or in
    // its text box (where Space still scrolls).
    const bool inText = m_text->hasFocus();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        emit endRequested();
        return;
    case Qt::Key_Space:
        if (!inText) {
            emit endRequested();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void DisclaimerWindow::closeEvent(QCloseEvent *event)
{
    // The window manager's close command ends the program like a click: it
    // must never keep running with no window left.
    if (!m_ending)
        emit endRequested();
    event->accept();
}

} // namespace tintora::ui
