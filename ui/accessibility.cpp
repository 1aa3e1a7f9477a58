#include "accessibility.h"

#include "disclaimerwindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>
#include <QVariant>
#include <QWidget>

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

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (className == QLatin1String("tintora::ui::MainWindow") ||
        className == QLatin1String("tintora::ui::HelpWindow"))
        return new FilteredWidget(w, QAccessible::Window);
    if (className == QLatin1String("tintora::ui::DisclaimerWindow"))
        return new DisclaimerAccessible(static_cast<DisclaimerWindow *>(w));
    if (className == QLatin1String("tintora::ui::ColourBox"))
        return new QAccessibleWidget(w, QAccessible::Graphic);
    if (className == QLatin1String("QGroupBox"))
        return new FilteredWidget(w, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(factory);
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

} // namespace tintora::ui
