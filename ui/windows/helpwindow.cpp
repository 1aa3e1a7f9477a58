#include "helpwindow.h"

#include "icons.h"
#include "theme.h"
#include "widgets.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QTextBlock>

namespace tintora::ui {

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(tr("How To Use"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(helpIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(kTwips.width()), px(kTwips.height()));

    m_text = new HelpText(helpText(), this);
    m_text->setGeometry(twipRect(0, 0, 6015, 5895));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setTabChangesFocus(true); // Tab leaves the text instead of typing
    m_text->installEventFilter(this);
    m_text->setFont(uiFont(FontRole::Regular));
    m_text->setAccessibleName(windowTitle());
    QPalette p = m_text->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    m_text->setPalette(p);
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    // With no other control in the window, Tab has nowhere to go; it must
    // not type into the text either.
    if (watched == m_text && openedEditMenuOnShiftF10(m_text, event))
        return true;
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Ctrl+Tab is let through; plain Tab and Shift+Tab end here.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & Qt::ControlModifier))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape with a modifier held is passed on.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString HelpWindow::helpText()
{
    // One text per heading, paragraph and list entry, so that a translation
    // is made and checked a piece at a time. A paragraph keeps its line
    // breaks and indent: the window does not wrap the help for it.
    const QString paragraphs[] = {
        tr("***   Tintora  ***"),
        tr("***   Written by the Tintora developers  ***"),
        QString(),
        tr("Resistor :-"),
        //: The indent of four spaces starts every line of the paragraph.
        tr("    A resistor is a device that opposes the flow of electric current through it."),
        QString(),
        tr("Resistor colour coding :-"),
        //: The indent of four spaces starts every line of the paragraph.
        tr("    A small carbon resistor has no room to print its value on, so the value is\n"
           "    shown by coloured bands painted round its body: the colour code."),
        QString(),
        tr("How to use :-"),
        //: The indent of four spaces starts every line of the paragraph.
        tr("    Choose the colour of bands 1 to 4 from their lists, pick a unit, then press\n"
           "    Resistance to display the value. Press Clear to start again. A right click\n"
           "    on the window switches to the five band metal film resistor and back."),
        QString(),
        tr("Band lists------->select the colour of the respective bands."),
        tr("Resistance ------>calculates resistance."),
        tr("Clear------------>resets the calculator."),
        tr("Ohm----------------->Converts calculated Resistance to Ohms"),
        tr("Killo ohm---------->Converts calculated Resistance to   Killo ohms"),
        tr("Mega ohm-------->Converts calculated Resistance to  Mega ohms"),
        QString(),
        tr("Range :-"),
        //: The indent of four spaces starts every line of the paragraph.
        tr("    The range is the calculated variation of the resistance about its\n"
           "    specified value, given by the tolerance band."),
        QString(),
        tr("Keyboard :-"),
        //: The indent of four spaces starts every line of the paragraph. The
        //: keys are those of the English captions; write the access keys of
        //: this translation's buttons instead.
        tr("    Menu key or Shift+F10: the pop-up menu, with Help and Colours for a value.\n"
           "    Alt+R Resistance, Alt+C Clear, Alt+H Help, Alt+E Exit; Ctrl+L the colours\n"
           "    of a value you type. Escape closes this help, the menu or the dialog.\n"
           "    Tab goes through the band lists in band order, the units, the stripes\n"
           "    and the buttons, then the results; the five band type the same way.\n"
           "    Arrow keys pick a colour or a unit. The note under the drawing, after\n"
           "    Resistance, tells whether the value is a standard one and how it reads\n"
           "    from the other end."),
    };
    QString text;
    for (const QString &paragraph : paragraphs)
        text += paragraph + QLatin1Char('\n');
    return text;
}

QString HelpWindow::spokenLine(const QString &line)
{
    // The rewrites run in this order. The closing ":-" must go before the colon rule, which would
    // otherwise leave its dash behind; spaces are collapsed last, since removed stars leave gaps.
    // "Clear------------>resets the calculator." becomes "Clear, resets the calculator."
    static const std::pair<QRegularExpression, QString> kRewrites[] = {
        {QRegularExpression(QStringLiteral("\\*+")), QString()},
        {QRegularExpression(QStringLiteral("\\bKillo\\b")), QStringLiteral("Kilo")},
        {QRegularExpression(QStringLiteral("\\s*:-\\s*$")), QStringLiteral(".")},
        {QRegularExpression(QStringLiteral("\\s*-+>\\s*(\\w)")), QStringLiteral(", \\1")},
        {QRegularExpression(QStringLiteral("(\\w)\\+(\\w)")), QStringLiteral("\\1 \\2")},
        {QRegularExpression(QStringLiteral("\\s*[:;]\\s*")), QStringLiteral(", ")},
        {QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")},
    };
    QString spoken = line;
    for (const auto &[pattern, replacement] : kRewrites)
        spoken.replace(pattern, replacement);
    return spoken.trimmed();
}

QString HelpText::spokenText() const
{
    QStringList lines;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        lines << HelpWindow::spokenLine(b.text());
    return lines.join(QLatin1Char('\n'));
}

// Counts whole spoken lines before the caret's line, then adds its column, cut to the spoken
// length. The column is not mapped through the rewrites, so it is approximate where they shorten
// the line.
int HelpText::spokenCursor() const
{
    const QTextCursor cursor = textCursor();
    int offset = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const int length = static_cast<int>(HelpWindow::spokenLine(b.text()).size());
        if (b.blockNumber() == cursor.blockNumber())
            return offset + std::min(cursor.positionInBlock(), length);
        // The extra one is the newline that spokenText puts between lines: "Tintora" takes 7, so
        // the second line starts at 8.
        offset += length + 1;
    }
    return offset;
}

// Walks the lines the opposite way to spokenCursor: offset 10 passes "Tintora", leaving 10 - 8 =
// 2, column 2 of the second line. An offset beyond the end leaves the caret where it was.
void HelpText::setSpokenCursor(int offset)
{
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const int length = static_cast<int>(HelpWindow::spokenLine(b.text()).size());
        if (offset <= length) {
            QTextCursor cursor(b);
            // A spoken line can be longer than its source, as "a:b" becomes "a, b"; the limit
            // keeps the caret from spilling into the next line. A block's length counts its
            // separator, hence the minus one.
            cursor.setPosition(b.position() + std::min(offset, b.length() - 1));
            setTextCursor(cursor);
            return;
        }
        offset -= length + 1;
    }
}

} // namespace tintora::ui
