// The binding of the main window's widgets to its model: every property
// change shown at once, every user action turned into model events, and
// where the focus goes.

#include "mainwindow.h"

#include "accessibility.h"
#include "calculator.h"
#include "spokentext.h"
#include "theme.h"
#include "widgets.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWindow>

#include <memory>

namespace tintora::ui {
namespace {

using enum Control;

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return static_cast<int>(MouseButton::Left);
    case Qt::RightButton:
        return static_cast<int>(MouseButton::Right);
    case Qt::MiddleButton:
        return static_cast<int>(MouseButton::Middle);
    default:
        return 0;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QWidget(parent)
{
    //: %1 is the program's version.
    setWindowTitle(tr("Tintora V %1").arg(QStringLiteral(TINTORA_VERSION)));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(kTwips.width()), px(kTwips.height()));
    setFont(uiFont(FontRole::Regular));
    setAccessibleName(windowTitle());

    build();
    m_announcer = new Announcer(this);
    for (std::size_t i = 0; i < kControlCount; ++i)
        for (Property p : {Property::Items, Property::Text, Property::ListIndex, Property::Visible,
                           Property::Enabled, Property::Colour, Property::Height, Property::Value})
            mirror(static_cast<Control>(i), p);
    applyTabOrder();
    m_model.addObserver([this](Control c, Property p) { mirror(c, p); });
    bindInputs();
}

MainWindow::~MainWindow()
{
    // Deleting the widgets moves the focus and ends edits. Do it here, while
    // this is still a MainWindow with its model, not in ~QWidget.
    disconnect(m_focusConnection);
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

void MainWindow::bindInputs()
{
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto c = static_cast<Control>(i);
        QWidget *w = m_widgets[i];
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            auto *edit = static_cast<EditField *>(combo->lineEdit());
            edit->setPlaceholderTest([this, c] { return showsPlaceholder(m_model, c); });
            connect(combo, &QComboBox::activated, this, [this, c, edit](int index) {
                if (!edit->isCommittingTypedText())
                    deliver([&] { m_model.setListIndex(c, index); });
            });
            connect(edit, &QLineEdit::textEdited, this,
                    [this, c](const QString &text) { m_model.setText(c, text.toStdString()); });
            connect(edit, &EditField::typedTextCommitted, this, [this, c] {
                mirror(c, Property::ListIndex);
                mirror(c, Property::Text);
            });
        } else if (auto *option = qobject_cast<QRadioButton *>(w)) {
            option->installEventFilter(this);
            connect(option, &QRadioButton::clicked, this, [this, c] {
                deliver([&] {
                    m_model.setValue(c, true);
                    m_model.raise(c, Event::Click, EventArgs{.optionIndex = optionGroup(c)});
                });
                // Qt moved the marks before the model heard of the click;
                // whatever the handling did, the group shows the model now.
                for (std::size_t i = 0; i < kControlCount; ++i)
                    if (optionGroup(static_cast<Control>(i)) == optionGroup(c))
                        mirror(static_cast<Control>(i), Property::Value);
            });
        } else if (auto *field = qobject_cast<ResultField *>(w)) {
            connect(field, &ResultField::wholeCopyRequested, this, [this, c] {
                const QString whole = QString::fromStdString(shownResult(m_model, c));
                QGuiApplication::clipboard()->setText(whole);
                //: Told when a result has been copied whole; %1 is what was copied.
                announce(tr("Copied %1").arg(whole));
            });
            // A calculation gives the average value the focus; once a reader
            // has read it out, it has caught up with the keys before it,
            // even if the user has moved on since.
            if (c == Text3)
                connect(field, &ResultField::readByReader, m_announcer, &Announcer::sayWaiting);
        } else if (auto *button = qobject_cast<CommandButton *>(w)) {
            connect(button, &QPushButton::clicked, this, [this, c] { deliverClick(c); });
            if (c == Rescmd || c == res5)
                connect(button, &CommandButton::pressRefused, this, [this] { refuseResistance(); });
        }
    }
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this,
                                [this](QWidget *old, QWidget *now) { onFocusChanged(old, now); });

    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this] { openMenuFromKeyboard(); });
    }
    m_popup->installEventFilter(this);
    tellFocusOnReturn();
}

void MainWindow::deliverClick(Control c)
{
    deliver([&] {
        m_model.raise(c, Event::Click);
        // A new type or a clean slate starts at its first band, wherever
        // the focus was.
        if (c == mnu5b || c == mnurec || c == clrcmd || c == clr5 || c == mnuclear)
            m_refocus = true;
    });
}

void MainWindow::resultsShown()
{
    m_focusResults = true;
    if (m_delivering == 0)
        deliver([] {});
}

std::optional<Control> MainWindow::controlOf(const QWidget *w) const
{
    for (; w; w = w->parentWidget()) {
        for (std::size_t i = 0; i < kControlCount; ++i)
            if (m_widgets[i] == w)
                return static_cast<Control>(i);
        if (w == this)
            break;
    }
    return std::nullopt;
}

void MainWindow::onFocusChanged(QWidget *old, QWidget *now)
{
    // An arrow key moves to the next unit and selects it, in either group:
    // Qt selects it only when the one left was selected.
    if (auto *option = qobject_cast<QRadioButton *>(now);
        option && old && old == std::exchange(m_arrowFrom, nullptr) && !option->isChecked() &&
        optionGroup(*controlOf(old)) == optionGroup(*controlOf(now)))
        QMetaObject::invokeMethod(option, &QRadioButton::click, Qt::QueuedConnection);
    m_arrowFrom = nullptr;
    // Focus that leaves for a list's drop-down, the menu or another window
    // and comes back is no move between controls: only a new control counts.
    const std::optional<Control> to = controlOf(now);
    if (!to || to == m_focus)
        return;
    const std::optional<Control> from = std::exchange(m_focus, to);
    const bool lostAlready = from && from == m_lostEarly;
    m_lostEarly.reset();
    deliver([&] {
        if (from && !lostAlready)
            m_model.raise(*from, Event::LostFocus);
        m_model.raise(*to, Event::GotFocus);
    });
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // Tab first lets the control being left finish its own focus handling,
    // so that the focus can land on a button that handling enables (the
    // fifth band's Resistance). Qt's own calls, for a control that was
    // hidden or disabled, are left alone.
    const QWidget *focused = QApplication::focusWidget();
    const bool byUser = focused && focused->isVisible() && focused->isEnabled();
    if (byUser && m_focus && !m_lostEarly) {
        m_lostEarly = m_focus;
        deliver([&] { m_model.raise(*m_focus, Event::LostFocus); });
    }
    const bool moved = QWidget::focusNextPrevChild(next);
    if (m_lostEarly) {
        // The focus stayed: the control has it again.
        m_lostEarly.reset();
        if (m_focus)
            deliver([&] { m_model.raise(*m_focus, Event::GotFocus); });
    }
    return moved;
}

void MainWindow::deliver(const std::function<void()> &event)
{
    // Whether the average value had the focus before the action: a reader
    // is told of the focus only when it moves there.
    const bool resultFocusedBefore = widget(Text3)->hasFocus();
    ++m_delivering;
    event();
    if (--m_delivering != 0)
        return;
    if (std::exchange(m_refocus, false))
        focusFirstBandList();
    if (std::exchange(m_focusResults, false) && isVisible()) {
        // The focus goes to the average value, heard by its phrase; the
        // whole calculation is told once, after it: once a reader has read
        // the new focus, or at once where the focus was there already.
        widget(Text3)->setFocus(Qt::OtherFocusReason);
        const QString summary = QString::fromStdString(calculationSummary(m_model));
        const QString preface = std::exchange(m_resultsPreface, QString());
        const QString sentence = preface.isEmpty() ? summary : preface + QLatin1Char(' ') + summary;
        if (!resultFocusedBefore)
            announceAfterFocusRead(sentence);
        else
            announce(sentence);
    }
}

void MainWindow::releaseFocusFrom(QWidget *w)
{
    // The window's own focus widget: while the pop-up menu is open the
    // window is not active, yet that is where the focus returns.
    QWidget *focused = focusWidget();
    if (focused && (focused == w || w->isAncestorOf(focused))) {
        // Left to Qt, the focus would hop through the controls in between,
        // some about to be hidden too; it goes to the first band list of
        // the type on show once the handling is over.
        focused->clearFocus();
        m_refocus = true;
    }
}

void MainWindow::focusFirstBandList()
{
    if (!isVisible())
        return;
    // The first band of the type on show, wherever it sits in the tab order.
    auto *combo = static_cast<QComboBox *>(widget(bandListsOnShow(m_model).front()));
    combo->setFocus(Qt::TabFocusReason);
    static_cast<EditField *>(combo->lineEdit())->replaceOnTyping();
}

void MainWindow::mirror(Control c, Property p)
{
    const ControlState &s = m_model.control(c);
    if (QAction *action = m_actions[WindowModel::index(c)]) {
        if (p == Property::Visible)
            action->setVisible(s.visible);
        else if (p == Property::Enabled)
            action->setEnabled(s.enabled);
        else if (p == Property::Value && action->isCheckable())
            action->setChecked(s.value);
        return;
    }
    QWidget *w = m_widgets[WindowModel::index(c)];
    if (!w)
        return;
    const QSignalBlocker blocker(w);
    const QString text = QString::fromStdString(s.text);
    switch (p) {
    case Property::Items:
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            combo->clear();
            const SelectorBand band = selectorBand(c);
            for (const std::string &item : s.items) {
                // Each colour with a swatch of its stripe, for the person
                // matching a real resistor; the placeholder without one.
                const auto entry =
                    lookup(band.kind, band.palette, combo->count(), Lists::AllTolerances);
                const bool colour = entry && entry->value;
                combo->addItem(colour ? swatchOf(*entry, combo->iconSize()) : QIcon(),
                               QString::fromStdString(item));
            }
            combo->setCurrentIndex(s.listIndex);
            combo->setEditText(text);
        }
        break;
    case Property::ListIndex:
        if (auto *combo = qobject_cast<QComboBox *>(w);
            combo && combo->currentIndex() != s.listIndex) {
            combo->setCurrentIndex(s.listIndex);
            // Only when it differs: each rewrite is a burst of events that
            // a screen reader works through before it hears the next key.
            if (combo->currentText() != text)
                combo->setEditText(text);
        }
        break;
    case Property::Text:
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (combo->currentText() != text)
                combo->setEditText(text);
        } else if (auto *field = qobject_cast<QLineEdit *>(w)) {
            if (field->text() != text)
                field->setText(text);
            updateResultNames();
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            l->setText(text);
            if (c == Label8 || c == Label11 || c == Label16)
                updateResultNames();
        } else if (auto *frame = qobject_cast<QGroupBox *>(w)) {
            frame->setTitle(text);
        }
        break;
    case Property::Visible:
        if (!s.visible)
            releaseFocusFrom(w);
        w->setVisible(s.visible);
        if (isSelector(c))
            updateCaptionBuddies();
        if (optionGroup(c) == 1) {
            m_metalUnits->setVisible(s.visible);
            // The metal film options cover their carbon film twins, which
            // then can be neither reached nor heard.
            QWidget *twin = widget(static_cast<Control>(WindowModel::index(c) - 3));
            twin->setFocusPolicy(s.visible ? Qt::NoFocus : Qt::StrongFocus);
            setLeftOutOfAccessibility(twin, s.visible);
        }
        break;
    case Property::Enabled:
        // A calculation disables its own button: the focus goes on to the
        // result, not to Clear, where the next Enter would wipe the bands.
        if (!s.enabled && (c == Rescmd || c == res5) && w->hasFocus())
            widget(Text3)->setFocus(Qt::OtherFocusReason);
        w->setEnabled(s.enabled);
        break;
    case Property::Colour:
        // The body keeps its own colour; only the stripes are painted.
        if (auto *box = qobject_cast<ColourBox *>(w); box && c != Picture1) {
            box->setColour(toQColor(s.colour));
            updateStripeName(c);
        }
        break;
    case Property::Height:
        if (s.height > 0)
            w->resize(w->width(), px(s.height));
        break;
    case Property::Value:
        if (auto *option = qobject_cast<QRadioButton *>(w);
            option && option->isChecked() != s.value) {
            // An exclusive group will not clear its checked button by itself.
            QButtonGroup *group = option->group();
            group->setExclusive(s.value);
            option->setChecked(s.value);
            group->setExclusive(true);
        }
        break;
    case Property::TabOrder:
        applyTabOrder();
        break;
    }
}

QIcon MainWindow::swatchOf(const BandEntry &entry, QSize size)
{
    // The lists share their colours: each swatch is painted once.
    const bool none = entry.text == "No Color";
    const QColor colour = toQColor(entry.colour);
    const auto key =
        std::make_tuple(colour.rgba(), none, size.width(), size.height(), devicePixelRatioF());
    auto found = m_swatches.find(key);
    if (found == m_swatches.end())
        found = m_swatches.emplace(key, swatch(colour, none, size, devicePixelRatioF())).first;
    return found->second;
}

void MainWindow::applyTabOrder()
{
    QWidget *previous = nullptr;
    for (Control c : m_model.tabOrder()) {
        QWidget *w = widget(c);
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void MainWindow::returnFocusFromHelp()
{
    auto *help = static_cast<CommandButton *>(widget(exitcmd));
    QWidget *before = help->focusBeforeAccessKey();
    if (focusWidget() == help && before && before->isVisible() && before->isEnabled() &&
        isAncestorOf(before))
        before->setFocus(Qt::OtherFocusReason);
}

void MainWindow::focusFirstControl()
{
    for (Control c : m_model.tabOrder()) {
        QWidget *w = widget(c);
        if (w && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            // As tabbing in does, so that typing replaces the placeholder.
            if (auto *combo = qobject_cast<QComboBox *>(w))
                static_cast<EditField *>(combo->lineEdit())->replaceOnTyping();
            return;
        }
    }
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    // Presses that a label, frame or stripe ignored arrive here too; only
    // the bare background (lines and board included) counts.
    if (childAt(event->position().toPoint()) != nullptr) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_popupAt = event->globalPosition().toPoint();
    const QPoint at = event->position().toPoint();
    deliver([&] {
        m_model.raise(Form1m, Event::MouseDown,
                      EventArgs{.button = buttonCode(event->button()),
                                .shift = shiftState(event->modifiers()),
                                .x = static_cast<double>(layoutTwips(at.x())),
                                .y = static_cast<double>(layoutTwips(at.y()))});
    });
}

void MainWindow::openMenuFromKeyboard()
{
    // The keyboard's way to the same menu: as a right press, at the control
    // that holds the focus.
    QWidget *focused = focusWidget();
    const QPoint local = focused ? focused->mapTo(this, focused->rect().center()) : rect().center();
    m_popupAt = mapToGlobal(local);
    m_menuByKeyboard = true;
    deliver([&] {
        m_model.raise(Form1m, Event::MouseDown,
                      EventArgs{.button = static_cast<int>(MouseButton::Right),
                                .x = static_cast<double>(layoutTwips(local.x())),
                                .y = static_cast<double>(layoutTwips(local.y()))});
    });
    m_menuByKeyboard = false;
}

void MainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu key reaches the focused control as a context menu request
    // on some desktops; whatever control has the focus, it opens the type
    // menu. Mouse requests come through mousePressEvent instead.
    if (event->reason() != QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    if (!m_popup->isVisible())
        openMenuFromKeyboard();
    event->accept();
}

void MainWindow::showPopupMenu()
{
    m_popup->popup(m_popupAt);
    if (std::exchange(m_menuByKeyboard, false)) {
        // From the keyboard the first entry is active at once, so that a
        // reader hears it and one Return runs it. It is made active once
        // the menu holds the keyboard: before that, the reader would hear
        // the main window come back over it.
        QMenu *menu = m_popup;
        const auto activateFirst = [menu] {
            for (QAction *entry : menu->actions()) {
                if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator()) {
                    menu->setActiveAction(entry);
                    return;
                }
            }
        };
        if (QGuiApplication::focusWindow() == menu->windowHandle()) {
            activateFirst();
        } else {
            auto connection = std::make_shared<QMetaObject::Connection>();
            *connection = connect(qApp, &QGuiApplication::focusWindowChanged, menu,
                                  [menu, activateFirst, connection](QWindow *now) {
                                      if (now != menu->windowHandle() || !menu->isVisible())
                                          return;
                                      disconnect(*connection);
                                      activateFirst();
                                  });
            connect(
                menu, &QMenu::aboutToHide, menu, [connection] { disconnect(*connection); },
                Qt::SingleShotConnection);
        }
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    emit closeRequested();
    event->accept();
}

} // namespace tintora::ui
