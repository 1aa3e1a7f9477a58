#pragma once

// The application object. While a screen reader listens, each key goes to
// the reader first and then to the program, one key at a time and in the
// order typed, wherever the focus is when its turn comes.
//
// Qt's own accessibility bridge asks the reader about each key too, but its
// shortcuts (access keys, the menu key, Ctrl+L) act the moment the key
// arrives, ahead of keys still waiting for the reader's answer, and it
// gives up on an answer after 100 ms. A fast "Down, Space, Alt+R" then
// computes before the Space has chosen the unit. Here the shortcut is
// tried when the key's turn comes, as it is for a key sent by the program.

#include <QApplication>
#include <QPointer>

#include <deque>
#include <memory>

class QKeyEvent;
class QWindow;

namespace tintora::ui {

class Application final : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    ~Application() override;

    bool notify(QObject *receiver, QEvent *event) override;

signals:
    // The reader took Enter for itself: Orca's "where am I", on the keypad
    // or with its own modifier key. The program hears no key.
    void readerToldWhereFocusIs();

private:
    struct WaitingKey;

    void askReader(QWindow *window, const QKeyEvent &key);
    void deliverAnswered();

    std::deque<std::shared_ptr<WaitingKey>> m_keys;
};

} // namespace tintora::ui
