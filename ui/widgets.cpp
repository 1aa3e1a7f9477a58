/*
 * Gives the windows a colour swatch, a button that clicks at once from the keyboard, and a line
 * edit that says when its typed text is final. The button and the field work together: an access
 * key moves the focus first, so a field that had it commits before the click acts.
 */
#include "widgets.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace tintora::ui {

ColourBox::ColourBox(QWidget *parent, Qt::FocusPolicy focus) : QWidget(parent)
{
    setFocusPolicy(focus);
    // Qt no longer clears the background, so paintEvent must fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourBox::setColour(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void ColourBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = m_colour;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

CommandButton::CommandButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
}

bool CommandButton::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        // Qt would animate the click and deliver it later; the press is
        // handled here, now.
        setFocus(Qt::ShortcutFocusReason);
        // A disabled or hidden button does nothing, yet the shortcut still counts as handled.
        if (isEnabled() && isVisible())
            click();
        return true;
    }
    return QPushButton::event(event);
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    // Enter on the keypad carries KeypadModifier, which is masked out here; Ctrl+Enter goes on to
    // QPushButton.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

EditField::EditField(QWidget *parent) : QLineEdit(parent) {}

void EditField::focusOutEvent(QFocusEvent *event)
{
    // Set only while QLineEdit handles the event; slots of typedTextCommitted already find it
    // false. The signal comes even when the text did not change.
    m_committing = true;
    QLineEdit::focusOutEvent(event);
    m_committing = false;
    emit typedTextCommitted();
}

void EditField::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & Qt::AltModifier) {
        // An ignored key goes on to the parent widget.
        event->ignore();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    m_committing = enter;
    QLineEdit::keyPressEvent(event);
    m_committing = false;
    if (enter)
        emit typedTextCommitted();
}

} // namespace tintora::ui
