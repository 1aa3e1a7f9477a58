#pragma once

#include <QPlainTextEdit>
#include <QWidget>

namespace tintora::ui {

// The help's text box. A screen reader reads it line by line as speech
// should have it: spokenLine of each line.
class HelpText final : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

    // Where the caret is, as an offset into the spoken text.
    int spokenCursor() const;
    void setSpokenCursor(int offset);
    QString spokenText() const;
};

// "How To Use": the help text in an editable box. Edits live only as long
// as the window; it is deleted when closed.
class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    // The client area, in twips.
    static constexpr QSize kTwips{6030, 5910};

    explicit HelpWindow(QWidget *parent = nullptr);

    QPlainTextEdit *textBox() const { return m_text; }
    static QString helpText();
    // A line of the help as speech should say it: without the decoration
    // of stars, dashed arrows and ":-", colons and plus signs, in words.
    static QString spokenLine(const QString &line);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPlainTextEdit *m_text = nullptr;
};

} // namespace tintora::ui
