#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace tintora::ui {

// The borderless notice shown when the user leaves the main window. A click
// anywhere on it but in its text box asks for the end; so does closing it
// any other way.
class DisclaimerWindow final : public QWidget {
    Q_OBJECT
public:
    // Its size, in twips.
    static constexpr QSize kTwips{5565, 3825};

    explicit DisclaimerWindow(QWidget *parent = nullptr);

    QLabel *heading() const { return m_heading; }
    QLabel *downloadLine() const { return m_download; }
    QPlainTextEdit *textBox() const { return m_text; }
    static QString disclaimerText();

    // Closing from here on is the program's own doing, not a request.
    void setEnding() { m_ending = true; }

signals:
    void endRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_heading = nullptr;
    QLabel *m_download = nullptr;
    QPlainTextEdit *m_text = nullptr;
    bool m_ending = false;
};

} // namespace tintora::ui
