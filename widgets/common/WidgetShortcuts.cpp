#include "WidgetShortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace Corvane {

namespace {

// `widgets` in order, each followed by its descendants that the Tab key reaches, in the order
// the focus chain has them; widgets that the Tab key does not reach themselves are left out.
QList<QWidget *> withTabStopDescendants(const QList<QWidget *> &widgets)
{
    QList<QWidget *> stops;
    for (QWidget *widget : widgets) {
        if (widget->focusPolicy() & Qt::TabFocus)
            stops.append(widget);
        for (QWidget *next = widget->nextInFocusChain(); next != widget;
             next = next->nextInFocusChain()) {
            if (widget->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus))
                stops.append(next);
        }
    }
    return stops;
}

} // namespace

QAction *addWidgetShortcut(QWidget *widget, const QKeySequence &keys,
                           const std::function<void()> &slot)
{
    auto *action = new QAction(widget);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(action, &QAction::triggered, widget, slot);
    widget->addAction(action);
    return action;
}

Qt::KeyboardModifiers heldModifiers(const QKeyEvent &event)
{
    return event.modifiers() & ~Qt::KeypadModifier;
}

int arrowKeyStep(const QKeyEvent &event)
{
    if (heldModifiers(event) != Qt::NoModifier)
        return 0;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return -1;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return 1;
    default:
        return 0;
    }
}

QList<QKeySequence> paletteRedoKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
}

void setTabOrderAlong(const QList<QWidget *> &widgets)
{
    const QList<QWidget *> stops = withTabStopDescendants(widgets);
    for (int i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
}

} // namespace Corvane
