#pragma once

// The few widget kinds the windows need beyond Qt's own.

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <vector>

class QTimer;

namespace tintora::ui {

// Shift+F10 on a text box opens its own edit menu, as the menu key does;
// Qt leaves Shift+F10 to the windows that bind it (the main window's type
// menu). True when the event was that key.
bool openedEditMenuOnShiftF10(QWidget *textBox, QEvent *event);

// A plain coloured rectangle: a stripe or the resistor's body. Boxes that
// take the focus show it with a ring in the palette's highlight colour.
class ColourBox final : public QWidget {
    Q_OBJECT
public:
    explicit ColourBox(QWidget *parent, Qt::FocusPolicy focus);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);
    // What lies round the box. A colour that does not stand out from it
    // by the contrast a control's edge needs gets a thin outline that
    // stands out from both; every other colour is painted as it is.
    void setSurround(const QColor &surround);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    QColor m_surround;
};

// A command button whose access key and Enter act at once: the access key
// first gives the button the focus, and clicks only if the button is still
// enabled afterwards.
class CommandButton final : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString &caption, QWidget *parent);

    // The control that had the focus before the access key took it here,
    // while the focus has not left the button since.
    QWidget *focusBeforeAccessKey() const { return m_before; }

signals:
    // The access key gave the button the focus, and the focus left it
    // unable to be pressed.
    void pressRefused();

protected:
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<QWidget> m_before;
};

// A line edit for the selectors' edit fields and the result fields.
// Alt with a letter is an access key, never typing, even when no button
// answers it. A selector's field also tells when leaving it or pressing
// Enter would make Qt's list take the typed text as a pick: typing raises
// no pick here, so the list is told to ignore that one.
//
// Tabbing in selects nothing (a reader would call every arrow key's pick
// "unselected"), yet the first letter typed then replaces the whole text,
// as it would replace a selection. A placeholder is replaced by the first
// letter however the focus came, a click included. Keys that only shift
// or compose the next letter (Shift, AltGr, a dead key) change neither.
class EditField final : public QLineEdit {
    Q_OBJECT
public:
    explicit EditField(QWidget *parent = nullptr);

    bool isCommittingTypedText() const { return m_committing; }
    // The next letter typed replaces the whole text, as after tabbing in.
    void replaceOnTyping() { m_replaceOnTyping = true; }
    // Tells whether the field shows a placeholder, which typing replaces.
    void setPlaceholderTest(std::function<bool()> showsPlaceholder)
    {
        m_showsPlaceholder = std::move(showsPlaceholder);
    }

signals:
    // Qt's list may have moved to the typed entry; show the model again.
    void typedTextCommitted();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Before a typed text goes in: replaces the whole text if it should.
    void replaceBeforeTyping();

    bool m_committing = false;
    bool m_replaceOnTyping = false;
    std::function<bool()> m_showsPlaceholder;
};

// A result field: it takes the focus, and its text can be selected and
// copied, but no key changes it. Alt with a letter is an access key.
// Copy with nothing or everything selected asks for the whole value with
// its unit, which the field alone does not know.
class ResultField final : public QLineEdit {
    Q_OBJECT
public:
    explicit ResultField(QWidget *parent = nullptr);

signals:
    void wholeCopyRequested();
    // A screen reader asked how the field relates to the others, as it
    // does when it reads the field out.
    void readByReader();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// A bare box that holds a group of options and names it for a screen
// reader. It paints nothing.
class OptionGroup final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// The reading note on the resistor's board: a label whose lines flow
// through the parts of the board that the drawing leaves free, given top
// to bottom as rectangles in the label's own coordinates. Each paragraph
// (a line of the text) starts on a line of its own. The note lies under
// the drawing, as low as it goes; the paragraphs that do not fit there,
// the last ones, go above the drawing. It takes no mouse press: the board
// under it answers, as it does while the note is hidden.
class NoteLabel final : public QLabel {
    Q_OBJECT
public:
    NoteLabel(QWidget *parent, std::vector<QRect> above, std::vector<QRect> below);

    // True when every line of this text finds a place, with the label's
    // font.
    bool fits(const QString &text) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<QRect> m_above;
    std::vector<QRect> m_below;
};

// Says a sentence to a screen reader without moving the focus: a
// notification that is shown anew for each sentence. It has no size and
// paints nothing.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    // Says the sentence now; one still waiting (below) goes first.
    void say(const QString &sentence);
    // Says the sentence once the reader has read the control that has just
    // taken the focus (sayWaiting), or after kFocusReadMs if it never does.
    // A reader working through a backlog of events drops a notification
    // that arrives among them; told after the focus, it comes last.
    void sayAfterFocusRead(const QString &sentence);
    // The reader has read the focus: the sentence waiting, if any, goes now.
    void sayWaiting();

    static constexpr int kFocusReadMs = 5000;

private:
    QString m_waiting;
    QTimer *m_focusReadTimer = nullptr;
};

} // namespace tintora::ui
