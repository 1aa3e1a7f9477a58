#include "accessibility.h"

#include "disclaimerwindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMenu>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace tintora::ui {
namespace {

constexpr char kLeftOut[] = "tintoraLeftOutOfAccessibility";

bool isLeftOut(const QWidget *w)
{
    return w->property(kLeftOut).toBool();
}

// A widget whose accessible children skip what was left out.
class FilteredWidget : public QAccessibleWidget {
public:
    FilteredWidget(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> kids = children();
        if (index < 0 || index >= kids.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(kids.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(children().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> kids;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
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

    QStringList actionNames() const override { return {pressAction()}; }

    QString localizedActionDescription(const QString &name) const override
    {
        if (name == pressAction())
            return QStringLiteral("Accept the terms and end the program");
        return FilteredWidget::localizedActionDescription(name);
    }

    void doAction(const QString &name) override
    {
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
    explicit ResultFieldAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return {}; // the tooltip would only repeat the heading
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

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
    static QList<QObject *> topLevels()
    {
        QList<QObject *> list;
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (w->type() == Qt::Desktop || w->type() == Qt::ToolTip)
                continue;
            if (w->type() == Qt::Popup && !w->isVisible())
                continue;
            if (QAccessibleInterface *root = w->accessibleRoot(); root && root->object())
                list.append(root->object());
        }
        return list;
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (object == qApp && className == QLatin1String("QApplication"))
        return new ApplicationAccessible;
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (className == QLatin1String("tintora::ui::MainWindow") ||
        className == QLatin1String("tintora::ui::HelpWindow"))
        return new FilteredWidget(w, QAccessible::Window);
    if (className == QLatin1String("tintora::ui::DisclaimerWindow"))
        return new DisclaimerAccessible(static_cast<DisclaimerWindow *>(w));
    if (className == QLatin1String("tintora::ui::ResultField"))
        return new ResultFieldAccessible(w);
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

void installAccessibility()
{
    QAccessible::installFactory(factory);
    // The result fields' edits still report their text changes, which the
    // bridge drops with a warning since they offer no text to read.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.atspi.warning=false"));
}

void setLeftOutOfAccessibility(QWidget *widget, bool leftOut)
{
    if (isLeftOut(widget) == leftOut)
        return;
    widget->setProperty(kLeftOut, leftOut);
    // Tell the reader that its parent's children changed.
    QAccessibleEvent event(widget, leftOut ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void tellFocus(QWidget *focused)
{
    if (!focused || !focused->isVisible())
        return;
    QAccessibleEvent event(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace tintora::ui
