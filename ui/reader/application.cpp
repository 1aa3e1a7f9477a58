#include "application.h"

#include "accessibility.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QKeyEvent>
#include <QWindow>

#include <array>

namespace tintora::ui {
namespace {

constexpr char kRegistry[] = "org.a11y.atspi.Registry";
constexpr char kController[] = "/org/a11y/atspi/registry/deviceeventcontroller";
constexpr char kControllerInterface[] = "org.a11y.atspi.DeviceEventController";
// How long a key waits for the reader. Long enough for a reader busy
// speaking; a key it takes for itself (where am I) must not reach the
// window as well because its answer came late.
constexpr int kAnswerMs = 1000;

// A key as the reader is told of it.
struct DeviceEvent {
    quint32 type = 0; // 0 pressed, 1 released
    qint32 keySym = 0;
    qint32 keyCode = 0;
    qint32 modifiers = 0;
    qint32 time = 0;
    QString text;
    bool isText = false;
};

QDBusArgument &operator<<(QDBusArgument &out, const DeviceEvent &e)
{
    out.beginStructure();
    out << e.type << e.keySym << e.keyCode << e.modifiers << e.time << e.text << e.isText;
    out.endStructure();
    return out;
}

const QDBusArgument &operator>>(const QDBusArgument &in, DeviceEvent &e)
{
    in.beginStructure();
    in >> e.type >> e.keySym >> e.keyCode >> e.modifiers >> e.time >> e.text >> e.isText;
    in.endStructure();
    return in;
}

} // namespace
} // namespace tintora::ui

Q_DECLARE_METATYPE(tintora::ui::DeviceEvent)

namespace tintora::ui {
namespace {

// The names a reader knows the keys by that type no text.
QString keyName(const QKeyEvent &key)
{
    struct Name {
        int key;
        const char *name;
        const char *onKeypad;
    };
    static constexpr std::array<Name, 20> kNames{{
        {Qt::Key_Tab, "Tab", nullptr},
        {Qt::Key_Backtab, "Backtab", nullptr},
        {Qt::Key_Control, "Control_L", nullptr},
        {Qt::Key_Left, "Left", "KP_Left"},
        {Qt::Key_Right, "Right", "KP_Right"},
        {Qt::Key_Up, "Up", "KP_Up"},
        {Qt::Key_Down, "Down", "KP_Down"},
        {Qt::Key_Return, "Return", nullptr},
        {Qt::Key_Enter, "Return", nullptr},
        {Qt::Key_Backspace, "BackSpace", nullptr},
        {Qt::Key_Delete, "Delete", nullptr},
        {Qt::Key_PageUp, "Page_Up", "KP_Page_Up"},
        {Qt::Key_PageDown, "Page_Down", "KP_Page_Down"},
        {Qt::Key_Home, "Home", "KP_Home"},
        {Qt::Key_End, "End", "KP_End"},
        {Qt::Key_Escape, "Escape", nullptr},
        {Qt::Key_Space, "space", nullptr},
        {Qt::Key_CapsLock, "Caps_Lock", nullptr},
        {Qt::Key_NumLock, "Num_Lock", nullptr},
        {Qt::Key_Insert, "Insert", nullptr},
    }};
    const bool keypad = key.modifiers() & Qt::KeypadModifier;
    for (const Name &n : kNames)
        if (n.key == key.key())
            return QString::fromLatin1(keypad && n.onKeypad ? n.onKeypad : n.name);
    if (key.key() == Qt::Key_Clear && keypad)
        return QStringLiteral("KP_Begin");
    return key.text();
}

DeviceEvent deviceEvent(const QKeyEvent &key)
{
    DeviceEvent e;
    e.type = key.type() == QEvent::KeyPress ? 0 : 1;
    e.keySym = static_cast<qint32>(key.nativeVirtualKey());
    e.keyCode = static_cast<qint32>(key.nativeScanCode());
    e.time = static_cast<qint32>(key.timestamp());
    e.text = keyName(key);
    e.isText = !e.text.isEmpty();
    // The reader's modifier bits: Shift 0, Caps Lock 1, Control 2, Alt 3,
    // Meta 4; a modifier key is not its own modifier.
    const struct {
        Qt::KeyboardModifier modifier;
        int key;
        int bit;
    } modifiers[] = {{Qt::ShiftModifier, Qt::Key_Shift, 0},
                     {Qt::ControlModifier, Qt::Key_Control, 2},
                     {Qt::AltModifier, Qt::Key_Alt, 3},
                     {Qt::MetaModifier, Qt::Key_Meta, 4}};
    for (const auto &m : modifiers)
        if ((key.modifiers() & m.modifier) && key.key() != m.key)
            e.modifiers |= 1 << m.bit;
    constexpr quint32 kX11LockMask = 2;
    if (key.nativeModifiers() & kX11LockMask)
        e.modifiers |= 1 << 1;
    return e;
}

} // namespace

struct Application::WaitingKey {
    enum class Answer { Waiting, Pass, Consumed };
    QPointer<QWindow> window;
    std::unique_ptr<QKeyEvent> key;
    Answer answer = Answer::Waiting;
};

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    qDBusRegisterMetaType<DeviceEvent>();
}

Application::~Application() = default;

bool Application::notify(QObject *receiver, QEvent *event)
{
    if (event->spontaneous() && receiver->isWindowType()) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            if (!readerListens())
                break;
            // Taken as a plain key now: its shortcut is tried in its turn,
            // when Qt asks about the key sent to the window.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (!readerListens() && m_keys.empty())
                break;
            askReader(static_cast<QWindow *>(receiver), *static_cast<QKeyEvent *>(event));
            return true;
        default:
            break;
        }
    }
    return QApplication::notify(receiver, event);
}

void Application::askReader(QWindow *window, const QKeyEvent &key)
{
    auto waiting = std::make_shared<WaitingKey>();
    waiting->window = window;
    waiting->key.reset(static_cast<QKeyEvent *>(key.clone()));
    m_keys.push_back(waiting);

    QDBusConnection bus = readerBus();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kRegistry), QLatin1String(kController), QLatin1String(kControllerInterface),
        QStringLiteral("NotifyListenersSync"));
    call << QVariant::fromValue(deviceEvent(key));
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, waiting](QDBusPendingCallWatcher *answered) {
                // No answer in time, or none at all, lets the key through.
                const QDBusPendingReply<bool> reply = *answered;
                waiting->answer = reply.isValid() && reply.value() ? WaitingKey::Answer::Consumed
                                                                   : WaitingKey::Answer::Pass;
                answered->deleteLater();
                deliverAnswered();
            });
}

void Application::deliverAnswered()
{
    // A key may open a dialog whose own loop delivers the keys after it;
    // each key leaves the queue before it is delivered.
    while (!m_keys.empty() && m_keys.front()->answer != WaitingKey::Answer::Waiting) {
        const std::shared_ptr<WaitingKey> next = m_keys.front();
        m_keys.pop_front();
        if (next->answer == WaitingKey::Answer::Consumed) {
            const int key = next->key->key();
            if (next->key->type() == QEvent::KeyPress &&
                (key == Qt::Key_Enter || key == Qt::Key_Return))
                emit readerToldWhereFocusIs();
            continue;
        }
        // Where the focus is now: an earlier key may have opened a menu or
        // another window.
        QWindow *target = focusWindow();
        if (!target)
            target = next->window;
        if (!target)
            continue;
        sendEvent(target, next->key.get());
    }
}

} // namespace tintora::ui
