/*
 * Shapes the tree that assistive technology reads and steers the events that report changes in it.
 * installAccessibility hooks factory and passOnUpdate into Qt; Qt then asks factory for an
 * interface when an object is queried. The interfaces work out children, names and states afresh
 * from the live widgets and actions at each call, so nothing here needs refreshing when those
 * change. Leaving a widget out is a flag on the widget itself, which FilteredWidget reads while
 * listing children and setLeftOutOfAccessibility writes before it sends the event. Focus and
 * visibility events sent from here take the same way through passOnUpdate as Qt's own.
 */
#include "accessibility.h"

#include "disclaimerwindow.h"
#include "helpwindow.h"
#include "widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMenu>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace tintora::ui {
namespace {

constexpr char kLeftOut[] = "tintoraLeftOutOfAccessibility";

// A widget that never had the property yields an invalid QVariant, which reads as false, so
// widgets are in the tree until told otherwise.
bool isLeftOut(const QWidget *w)
{
    return w->property(kLeftOut).toBool();
}

// A widget whose accessible children skip what was left out.
class FilteredWidget : public QAccessibleWidget {
public:
    FilteredWidget(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    // The count, child() and indexOfChild() all rest on children(), so their indexes agree;
    // counting any other way would let a reader ask for a child that is not there.
    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> kids = children();
        if (index < 0 || index >= kids.size())
            return nullptr;
        // Qt keeps the interface in its own cache and owns it; the caller must not delete it.
        return QAccessible::queryAccessibleInterface(kids.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // An interface whose object is no widget casts to null, which the list never holds, so the
        // answer is -1, as it is for a widget left out.
        return static_cast<int>(children().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    // Built anew at each call, in the order of the QObject children. With a label, a left-out
    // picture and a button as children, the label is 0 and the button 1.
    QList<QWidget *> children() const
    {
        QList<QWidget *> kids;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            // Child windows are skipped because ApplicationAccessible lists them as top levels;
            // counted here too, they would stand in the tree twice.
            if (w && !w->isWindow() && !qobject_cast<QMenu *>(w) && !isLeftOut(w))
                kids.append(w);
        }
        return kids;
    }
};

// The disclaimer: a dialog whose one action is the click that ends the
// program.
class DisclaimerAccessible final : public FilteredWidget {
public:
    explicit DisclaimerAccessible(DisclaimerWindow *w) : FilteredWidget(w, QAccessible::Dialog) {}

    // Replaces the base class's list instead of adding to it, so this one action is all that is
    // offered.
    QStringList actionNames() const override { return {pressAction()}; }

    QString localizedActionDescription(const QString &name) const override
    {
        if (name == pressAction())
            return QCoreApplication::translate("tintora::ui::DisclaimerWindow",
                                               "Accept the terms and end the program");
        return FilteredWidget::localizedActionDescription(name);
    }

    void doAction(const QString &name) override
    {
        // Only the signal is sent; what ends the program is whatever is connected to it. Other
        // action names are ignored.
        if (name == pressAction())
            emit static_cast<DisclaimerWindow *>(widget())->endRequested();
    }
};

// A result field is heard as one phrase, its heading, value and unit
// ("Maximum value of resistance 4.935 KOhm"): a static text that takes the
// focus. Offering the field's editable text as well makes readers speak
// the number again, cut, and lose the focus to its caret events.
class ResultFieldAccessible final : public QAccessibleWidget {
public:
    explicit ResultFieldAccessible(ResultField *w) : QAccessibleWidget(w, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return {}; // the tooltip would only repeat the heading
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        // Starts from the widget's own state, so that focusable and focused stay true to the
        // field; only the read-only flag is added.
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    // A reader asks for the relations when it reads the field out; the
    // window hears of it once the answer is on its way.
    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto *field = static_cast<ResultField *>(widget());
        // Queued, so that the relations are returned before the signal goes out. The field is the
        // context object: if it is destroyed first, the call is dropped. Each query queues one
        // signal, whichever relations it asks for.
        QMetaObject::invokeMethod(
            field, [field] { emit field->readByReader(); }, Qt::QueuedConnection);
        return QAccessibleWidget::relations(match);
    }
};

// The help's text, read as speech should have it, line by line (see
// HelpWindow::spokenLine); the caret is where the user's caret is, on the
// same line.
class HelpTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpTextAccessible(HelpText *w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    // Qt finds the text interface only through this cast. The static_cast is needed because the
    // second base class lies at another address than the object's start, and a void pointer would
    // lose that difference.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.multiLine = true;
        s.editable = true;
        return s;
    }

    // Offsets count in the spoken text and end is exclusive: 10 to 14 gives the four characters 10
    // to 13. An end past the text is cut to what is there.
    QString text(int start, int end) const override
    {
        return help()->spokenText().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(help()->spokenText().size()); }
    // Caret positions are offsets in the spoken text too, the same measure as text() and
    // characterCount(); a position in the widget's own text would point at the wrong character.
    int cursorPosition() const override { return help()->spokenCursor(); }
    void setCursorPosition(int position) override { help()->setSpokenCursor(position); }
    // No selection is offered: the count is 0, both ends are 0 and requests to change it do
    // nothing.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // No geometry is offered either: an empty rectangle and -1 stand for no answer.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is one run without attributes. For 120 characters the run is 0 to 120, so a
    // reader looking for the next change of format reaches the end in one step.
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    HelpText *help() const { return static_cast<HelpText *>(widget()); }
};

// Every accessibility event passes here on its way to Qt, which tells the
// readers; the help's caret moves are told at the caret's place in the
// text the reader reads.
void passOnUpdate(QAccessibleEvent *event);

// While a handler is installed, updateAccessibility hands the event to it and does no more. The
// handler is lifted for this call so that the event reaches the platform; otherwise passOnUpdate
// would call itself without end.
void tellQt(QAccessibleEvent *event)
{
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOnUpdate);
}

void passOnUpdate(QAccessibleEvent *event)
{
    auto *help = qobject_cast<HelpText *>(event->object());
    if (help && event->type() == QAccessible::TextCaretMoved) {
        // The original event carries the caret's place in the widget's own text, so a new one is
        // made with the spoken offset and sent in its stead, not in addition. It may live on the
        // stack because it is delivered within the call.
        QAccessibleTextCursorEvent moved(help, help->spokenCursor());
        tellQt(&moved);
        return;
    }
    tellQt(event);
}

// The application as a reader sees it: its windows, the open pop-up menu
// among them. Qt leaves pop-ups out, so a reader takes an open menu for a
// dead object and never says that a menu opened.
class ApplicationAccessible final : public QAccessibleInterface {
public:
    bool isValid() const override { return qApp != nullptr; }
    QObject *object() const override { return qApp; }
    QWindow *window() const override { return nullptr; }
    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override
    {
        QWidget *focused = QApplication::focusWidget();
        return focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return nullptr; }
    // Like childCount() and indexOfChild(), this goes by topLevels(), whose length changes as
    // pop-ups open and close; an index holds only for the moment.
    QAccessibleInterface *child(int index) const override
    {
        const QList<QObject *> windows = topLevels();
        if (index < 0 || index >= windows.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(windows.at(index));
    }
    int childCount() const override { return static_cast<int>(topLevels().size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? static_cast<int>(topLevels().indexOf(child->object())) : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QGuiApplication::applicationDisplayName();
        if (t == QAccessible::Description)
            return QGuiApplication::applicationFilePath();
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }

private:
    // Walks the native windows but lists the objects behind their accessible roots, since those
    // are what child() queries and indexOfChild() compares.
    static QList<QObject *> topLevels()
    {
        QList<QObject *> list;
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (w->type() == Qt::Desktop || w->type() == Qt::ToolTip)
                continue;
            // A closed pop-up may keep its window, so it counts only while visible. Other windows
            // are listed even when hidden.
            if (w->type() == Qt::Popup && !w->isVisible())
                continue;
            // A window without an accessible root, or whose root has no object, could not be
            // queried and would leave a hole in the numbering.
            if (QAccessibleInterface *root = w->accessibleRoot(); root && root->object())
                list.append(root->object());
        }
        return list;
    }
};

// The pop-up menu and its entries. Qt reports every entry as a plain menu
// entry, so readers say "checked" of a checked one and nothing at all of
// one that is not; here an entry with a check is a check box, heard with
// its state either way. Qt's own menu would not count such a child among
// its entries, so the menu is told here too.
QMenu *menuOf(const QAction *action)
{
    // An action can belong to several menus or to none. The first menu found counts; null means
    // that the action is not a menu entry, which factory and isValid() rely on.
    for (QObject *o : action->associatedObjects())
        if (auto *m = qobject_cast<QMenu *>(o))
            return m;
    return nullptr;
}

class MenuEntryAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuEntryAccessible(QAction *action) : m_action(action) {}

    // An entry taken out of its menu is no longer valid, even if the action lives on.
    bool isValid() const override { return m_action && menuOf(m_action); }
    QObject *object() const override { return m_action; }
    QWindow *window() const override
    {
        QMenu *m = menu();
        return m ? m->windowHandle() : nullptr;
    }
    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(menu());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!m_action)
            return {};
        // The mark for the access key is not to be read out: "&Help" is heard as "Help".
        if (t == QAccessible::Name) {
            QString name = m_action->text();
            return name.remove(QLatin1Char('&'));
        }
        if (t == QAccessible::Accelerator)
            return m_action->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        QMenu *m = menu();
        if (!m)
            return {};
        // The geometry is relative to the menu, while readers expect screen coordinates. An entry
        // at (4, 26) in a menu at (300, 200) is reported at (304, 226), its size unchanged.
        const QRect local = m->actionGeometry(m_action);
        return {m->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override
    {
        if (m_action && m_action->isSeparator())
            return QAccessible::Separator;
        return m_action && m_action->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QMenu *m = menu();
        // menu() is also null when the action is gone, so this one check guards each use of
        // m_action below.
        if (!m)
            return s;
        s.invisible = !m_action->isVisible() || !m->isVisible();
        s.disabled = !m_action->isEnabled();
        s.focusable = !m_action->isSeparator();
        // The keyboard focus never rests on an action; the highlighted entry stands in for it.
        s.focused = s.active = m->activeAction() == m_action;
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // Separators and disabled entries offer nothing. doAction() checks against this list, so a
    // request for them, or for a name not offered, has no effect.
    QStringList actionNames() const override
    {
        if (!m_action || m_action->isSeparator() || !m_action->isEnabled())
            return {};
        return {m_action->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (m_action && actionNames().contains(name))
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Looked up each time instead of stored, so an action that is moved or a menu that is deleted
    // leaves no stale pointer.
    QMenu *menu() const { return m_action ? menuOf(m_action) : nullptr; }

    // Clears itself when the action is deleted, which may happen while a reader still holds this
    // interface.
    QPointer<QAction> m_action;
};

class MenuAccessible final : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu *menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    // Entries are actions, not child widgets. Separators and hidden entries count too, keeping
    // indexes in step with actions(): three commands and a separator make four children.
    int childCount() const override { return static_cast<int>(menu()->actions().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> entries = menu()->actions();
        if (index < 0 || index >= entries.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(entries.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(
            menu()->actions().indexOf(qobject_cast<QAction *>(child->object())));
    }
    QAccessibleInterface *focusChild() const override
    {
        QAction *active = menu()->activeAction();
        return active ? QAccessible::queryAccessibleInterface(active) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point comes in screen coordinates and actionAt() wants the menu's own.
        QAction *at = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return at ? QAccessible::queryAccessibleInterface(at) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        // A name set on purpose wins; without one the window title is used.
        if (t == QAccessible::Name)
            return menu()->accessibleName().isEmpty() ? menu()->windowTitle()
                                                      : menu()->accessibleName();
        return QAccessibleWidget::text(t);
    }

private:
    QMenu *menu() const { return static_cast<QMenu *>(widget()); }
};

// Qt tries an object's own class name first and then those of its base classes until a factory
// answers. Null leaves the choice to Qt's defaults. Qt takes ownership of what is returned here.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // The running application may be of a derived class; the answer then comes when Qt has worked
    // its way up to this base name.
    if (object == qApp && className == QLatin1String("QApplication"))
        return new ApplicationAccessible;
    // Actions are no widgets, so they must be dealt with before the cast below turns them away.
    // One that is in no menu ends there with null.
    if (auto *action = qobject_cast<QAction *>(object); action && menuOf(action))
        return new MenuEntryAccessible(action);
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    // These strings must match the classes' full names, namespace included. After a renaming the
    // comparison would fail without an error and the window would fall back to Qt's default,
    // left-out widgets included.
    if (className == QLatin1String("tintora::ui::MainWindow") ||
        className == QLatin1String("tintora::ui::HelpWindow"))
        return new FilteredWidget(w, QAccessible::Window);
    if (className == QLatin1String("tintora::ui::DisclaimerWindow"))
        return new DisclaimerAccessible(static_cast<DisclaimerWindow *>(w));
    if (auto *menu = qobject_cast<QMenu *>(w))
        return new MenuAccessible(menu);
    if (className == QLatin1String("tintora::ui::HelpText"))
        return new HelpTextAccessible(static_cast<HelpText *>(w));
    if (className == QLatin1String("tintora::ui::ResultField"))
        return new ResultFieldAccessible(static_cast<ResultField *>(w));
    if (className == QLatin1String("tintora::ui::Announcer"))
        return new QAccessibleWidget(w, QAccessible::Notification);
    if (className == QLatin1String("tintora::ui::ColourBox"))
        return new QAccessibleWidget(w, QAccessible::Graphic);
    if (className == QLatin1String("QGroupBox") ||
        className == QLatin1String("tintora::ui::OptionGroup"))
        return new FilteredWidget(w, QAccessible::Grouping);
    return nullptr;
}

} // namespace

// Interfaces are cached per object, so one queried before this call keeps Qt's default.
// setFilterRules replaces the rules of an earlier call; further rules belong in the same string.
void installAccessibility()
{
    QAccessible::installFactory(factory);
    QAccessible::installUpdateHandler(passOnUpdate);
    // The result fields' edits still report their text changes, which the
    // bridge drops with a warning since they offer no text to read.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.atspi.warning=false"));
}

void setLeftOutOfAccessibility(QWidget *widget, bool leftOut)
{
    // A repeated call must not send an event, as readers would work through a change that did not
    // happen.
    if (isLeftOut(widget) == leftOut)
        return;
    // Set before the event goes out, so that a reader asking for the children in response already
    // gets the new list. The widget's visibility on screen is not touched.
    widget->setProperty(kLeftOut, leftOut);
    // Tell the reader that its parent's children changed.
    QAccessibleEvent event(widget, leftOut ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

QDBusConnection readerBus()
{
    // This constructor only attaches to a connection already open under that name. If there is
    // none, the result is simply not connected, which readerListens() tests.
    return QDBusConnection(QStringLiteral("a11y"));
}

// Application::notify asks this for each key from the window system; while it is false and no key
// is waiting, keys take Qt's normal way without a bus call.
bool readerListens()
{
    return QAccessible::isActive() && readerBus().isConnected();
}

void tellFocus(QWidget *focused)
{
    // Callers may pass focusWidget() as it is, which is null when nothing has the focus. A hidden
    // widget is not reported either.
    if (!focused || !focused->isVisible())
        return;
    QAccessibleEvent event(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace tintora::ui
