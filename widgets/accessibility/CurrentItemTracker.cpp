#include "CurrentItemTracker.h"

#include "AccessiblePaintedWidget.h"

#include <QWidget>

namespace Corvane {

// The new current item is announced as changed (its selected or checked state), and as
// focused while the widget has the keyboard; a change made from elsewhere (the search box)
// selects it without pulling the screen reader's focus away.
void CurrentItemTracker::painted(QWidget *widget, const QString &items, const QString &states)
{
    if (!QAccessible::isActive())
        return;
    const auto *accessible
        = dynamic_cast<AccessiblePaintedWidget *>(QAccessible::queryAccessibleInterface(widget));
    if (!accessible)
        return;
    const int current = accessible->focusedItem();
    const bool relaid = items != m_items;
    const bool restated = states != m_states;
    if (!relaid && !restated && current == m_current)
        return;
    const int previous = m_current;
    m_items = items;
    m_states = states;
    m_current = current;
    if (relaid) {
        AccessiblePaintedWidget::notifyItemsChanged(widget);
    } else if (restated) {
        for (int index = 0; index < accessible->itemCount(); ++index)
            AccessiblePaintedWidget::notifyItemChanged(widget, index);
    } else {
        AccessiblePaintedWidget::notifyItemChanged(widget, previous);
        AccessiblePaintedWidget::notifyItemChanged(widget, current);
    }
    if (current < 0 || (!relaid && current == previous))
        return;
    if (widget->hasFocus()) {
        AccessiblePaintedWidget::notifyFocus(widget, current);
        return;
    }
    QAccessibleEvent selection(widget, QAccessible::Selection);
    selection.setChild(current);
    QAccessible::updateAccessibility(&selection);
}

} // namespace Corvane
