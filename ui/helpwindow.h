#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace tintora::ui {

// "How To Use": the help text in an editable box. Edits live only as long
// as the window; it is deleted when closed.
class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    QPlainTextEdit *textBox() const { return m_text; }
    static QString helpText();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPlainTextEdit *m_text = nullptr;
};

} // namespace tintora::ui
