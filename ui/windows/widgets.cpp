#include "widgets.h"

#include "pixelgrid.h"
#include "theme.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTimer>

#include <memory>
#include <utility>

namespace tintora::ui {
namespace {

// The menu key belongs to the window's type menu, and Alt with a letter to
// its access keys: a text field passes both on to the window (a right click
// keeps the field's own edit menu). True when the event was passed on.
bool passedOnMenuKey(QContextMenuEvent *event)
{
    if (event->reason() != QContextMenuEvent::Keyboard)
        return false;
    event->ignore();
    return true;
}

// Keys that type nothing by themselves but shift, lock or compose the next
// letter.
bool onlyShapesTheNextLetter(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Multi_key:
        return true;
    default:
        return key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay;
    }
}

bool passedOnAccessKey(QKeyEvent *event)
{
    if (!(event->modifiers() & Qt::AltModifier))
        return false;
    event->ignore();
    return true;
}

// Where the lines of a note go: one QTextLayout per paragraph.
struct FlowedText {
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    bool fits = true;
};

// The place of each line the areas hold, top to bottom.
std::vector<QRectF> linePlaces(const std::vector<QRect> &areas, const QFont &font)
{
    const QFontMetricsF metrics(font);
    std::vector<QRectF> places;
    for (const QRect &area : areas)
        for (qreal y = area.top(); y + metrics.height() <= area.top() + area.height();
             y += metrics.lineSpacing())
            places.emplace_back(area.left(), y, area.width(), metrics.height());
    return places;
}

// The paragraphs laid out line after line from a line place on, added to
// `flowed`; false when a line finds no place or does not fit its width.
bool flowFrom(const QStringList &paragraphs, const QFont &font, const std::vector<QRectF> &places,
              std::size_t next, FlowedText &flowed)
{
    bool fits = true;
    for (const QString &paragraph : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            if (next >= places.size()) {
                // No room: the line is left off, out of sight.
                fits = false;
                line.setLineWidth(places.empty() ? 0 : places.back().width());
                line.setPosition(QPointF(0, -1e6));
                continue;
            }
            line.setLineWidth(places[next].width());
            fits = fits && line.naturalTextWidth() <= places[next].width();
            line.setPosition(places[next].topLeft());
            ++next;
        }
        layout->endLayout();
        flowed.paragraphs.push_back(std::move(layout));
    }
    return fits;
}

// As low as they go: from the last line place that still holds them all.
bool flowLow(const QStringList &paragraphs, const QFont &font, const std::vector<QRectF> &places,
             FlowedText &flowed)
{
    for (std::size_t first = places.size(); first-- > 0;) {
        FlowedText trial;
        if (flowFrom(paragraphs, font, places, first, trial)) {
            for (auto &layout : trial.paragraphs)
                flowed.paragraphs.push_back(std::move(layout));
            return true;
        }
    }
    return paragraphs.isEmpty() || flowFrom(paragraphs, font, places, 0, flowed);
}

// The note's paragraphs under the drawing, as low as they go; those that do
// not fit there, the last first, above it from its top.
FlowedText flowNote(const QString &text, const QFont &font, const std::vector<QRect> &above,
                    const std::vector<QRect> &below)
{
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    const std::vector<QRectF> abovePlaces = linePlaces(above, font);
    const std::vector<QRectF> belowPlaces = linePlaces(below, font);
    for (qsizetype under = paragraphs.size(); under >= 0; --under) {
        FlowedText flowed;
        const bool fits = flowLow(paragraphs.first(under), font, belowPlaces, flowed) &&
                          flowFrom(paragraphs.sliced(under), font, abovePlaces, 0, flowed);
        if (fits || under == 0) {
            flowed.fits = fits;
            return flowed;
        }
    }
    return {};
}

} // namespace

bool openedEditMenuOnShiftF10(QWidget *textBox, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier)
        return false;
    const QPoint caret = textBox->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret, textBox->mapToGlobal(caret));
    QCoreApplication::sendEvent(textBox, &menu);
    return true;
}

NoteLabel::NoteLabel(QWidget *parent, std::vector<QRect> above, std::vector<QRect> below)
    : QLabel(parent), m_above(std::move(above)), m_below(std::move(below))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool NoteLabel::fits(const QString &text) const
{
    return flowNote(text, font(), m_above, m_below).fits;
}

void NoteLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (const auto &paragraph : flowNote(text(), font(), m_above, m_below).paragraphs)
        paragraph->draw(&painter, QPointF(0, 0));
}

ColourBox::ColourBox(QWidget *parent, Qt::FocusPolicy focus) : QWidget(parent)
{
    setFocusPolicy(focus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourBox::setColour(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void ColourBox::setSurround(const QColor &surround)
{
    m_surround = surround;
    update();
}

void ColourBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Frames on whole device pixels, so that they lie on the box's own
    // edge at any scale.
    const PixelGrid grid(painter);
    painter.fillRect(rect(), m_colour);
    if (m_surround.isValid() && contrastRatio(m_colour, m_surround) < kBoundaryContrast)
        grid.fillFrame(painter, rect(), 1, outlineBetween(m_colour, m_surround));
    if (hasFocus()) {
        // A solid ring in the highlight colour, with an inner line in its
        // text colour, so it shows on any stripe.
        const QPalette &p = palette();
        const QColor ring = m_surround.isValid() ? withContrast(p.color(QPalette::Highlight),
                                                                m_surround, kBoundaryContrast)
                                                 : p.color(QPalette::Highlight);
        grid.fillFrame(painter, rect(), 2, ring);
        grid.fillFrame(painter, QRectF(rect()).adjusted(2, 2, -2, -2), 1,
                       p.color(QPalette::HighlightedText));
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
        if (QWidget *focused = QApplication::focusWidget(); focused != this)
            m_before = focused;
        setFocus(Qt::ShortcutFocusReason);
        if (isEnabled() && isVisible())
            click();
        else
            emit pressRefused();
        return true;
    }
    return QPushButton::event(event);
}

void CommandButton::focusOutEvent(QFocusEvent *event)
{
    // Leaving for another window (the help it opened) is no move.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_before.clear();
    QPushButton::focusOutEvent(event);
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

EditField::EditField(QWidget *parent) : QLineEdit(parent) {}

void EditField::focusInEvent(QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason: {
        m_replaceOnTyping = true;
        // Qt would select the whole text for these reasons.
        QFocusEvent plain(QEvent::FocusIn, Qt::MouseFocusReason);
        QLineEdit::focusInEvent(&plain);
        end(false);
        return;
    }
    case Qt::MouseFocusReason:
        m_replaceOnTyping = false;
        break;
    default:
        break;
    }
    QLineEdit::focusInEvent(event);
}

void EditField::mousePressEvent(QMouseEvent *event)
{
    m_replaceOnTyping = false;
    QLineEdit::mousePressEvent(event);
}

void EditField::focusOutEvent(QFocusEvent *event)
{
    m_committing = true;
    QLineEdit::focusOutEvent(event);
    m_committing = false;
    emit typedTextCommitted();
}

ResultField::ResultField(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
}

void ResultField::contextMenuEvent(QContextMenuEvent *event)
{
    if (!passedOnMenuKey(event))
        QLineEdit::contextMenuEvent(event);
}

void ResultField::keyPressEvent(QKeyEvent *event)
{
    if (passedOnAccessKey(event))
        return;
    if (event->matches(QKeySequence::Copy) && (!hasSelectedText() || selectedText() == text())) {
        emit wholeCopyRequested();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

Announcer::Announcer(QWidget *parent) : QWidget(parent), m_focusReadTimer(new QTimer(this))
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    hide();
    m_focusReadTimer->setSingleShot(true);
    m_focusReadTimer->setInterval(kFocusReadMs);
    connect(m_focusReadTimer, &QTimer::timeout, this, &Announcer::sayWaiting);
}

void Announcer::say(const QString &sentence)
{
    // The same sentence asked for again (where am I, say) is told once.
    if (m_waiting == sentence)
        m_waiting.clear();
    sayWaiting();
    // A reader speaks a notification when it starts showing.
    hide();
    setAccessibleName(sentence);
    show();
}

void Announcer::sayAfterFocusRead(const QString &sentence)
{
    sayWaiting();
    m_waiting = sentence;
    m_focusReadTimer->start();
}

void Announcer::sayWaiting()
{
    m_focusReadTimer->stop();
    if (const QString sentence = std::exchange(m_waiting, QString()); !sentence.isEmpty())
        say(sentence);
}

void EditField::contextMenuEvent(QContextMenuEvent *event)
{
    if (!passedOnMenuKey(event))
        QLineEdit::contextMenuEvent(event);
}

void EditField::replaceBeforeTyping()
{
    if (std::exchange(m_replaceOnTyping, false) || (m_showsPlaceholder && m_showsPlaceholder()))
        selectAll();
}

void EditField::inputMethodEvent(QInputMethodEvent *event)
{
    // A letter composed by an input method arrives as its commit.
    if (!event->commitString().isEmpty())
        replaceBeforeTyping();
    QLineEdit::inputMethodEvent(event);
}

void EditField::keyPressEvent(QKeyEvent *event)
{
    if (passedOnAccessKey(event))
        return;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier))
        replaceBeforeTyping();
    else if (!onlyShapesTheNextLetter(event->key()))
        m_replaceOnTyping = false;
    m_committing = enter;
    QLineEdit::keyPressEvent(event);
    m_committing = false;
    if (enter)
        emit typedTextCommitted();
}

} // namespace tintora::ui
