/*
 * Presents one painted item as a leaf accessibility interface that holds no item data of its own:
 * every query looks up the widget's accessible interface and asks it about this item's index. The
 * widget is held through a QPointer, so once it is destroyed owner() returns nullptr and each
 * query falls back to an empty, null or invalid answer. Actions are reached through interface_cast
 * and are forwarded only while the widget still lists them for the item.
 */
#include "AccessibleItem.h"

#include "AccessiblePaintedWidget.h"

#include <QWidget>
#include <QWindow>

namespace Corvane {

AccessibleItem::AccessibleItem(QWidget *widget, int index) : m_widget(widget), m_index(index) { }

AccessiblePaintedWidget *AccessibleItem::owner() const
{
    // The widget's interface is looked up again on each call; the dynamic_cast gives nullptr when
    // that interface is not an AccessiblePaintedWidget.
    return m_widget ? dynamic_cast<AccessiblePaintedWidget *>(
               QAccessible::queryAccessibleInterface(m_widget.data()))
                    : nullptr;
}

// Valid while the widget lives and still has an item of this index.
bool AccessibleItem::isValid() const
{
    const AccessiblePaintedWidget *widget = owner();
    // Checked against the current count because the items can be laid out anew after this item was
    // made: index 5 with an itemCount of 3 is invalid.
    return widget && m_index < widget->itemCount();
}

// None: the registry would take an object for the widget's own interface. Qt's table cells
// do the same.
QObject *AccessibleItem::object() const
{
    return nullptr;
}

QWindow *AccessibleItem::window() const
{
    return m_widget ? m_widget->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleItem::parent() const
{
    return owner();
}

QString AccessibleItem::text(QAccessible::Text t) const
{
    const AccessiblePaintedWidget *widget = owner();
    // Only Name and Description are answered; every other text kind is empty.
    if (!widget || !isValid())
        return QString();
    if (t == QAccessible::Name)
        return widget->itemName(m_index);
    if (t == QAccessible::Description)
        return widget->itemDescription(m_index);
    return QString();
}

// In screen coordinates, as assistive technology asks.
QRect AccessibleItem::rect() const
{
    const AccessiblePaintedWidget *widget = owner();
    if (!widget || !isValid())
        return QRect();
    const QRect local = widget->itemRect(m_index);
    // Only the top-left corner is mapped and the size is kept: a local (10, 20, 30×15) in a widget
    // whose origin is at global (100, 200) gives (110, 220, 30×15).
    return QRect(m_widget->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role AccessibleItem::role() const
{
    const AccessiblePaintedWidget *widget = owner();
    return widget && isValid() ? widget->itemRole(m_index) : QAccessible::NoRole;
}

QAccessible::State AccessibleItem::state() const
{
    const AccessiblePaintedWidget *widget = owner();
    if (!widget || !isValid()) {
        // A stale item reports only the invalid flag, with every other flag cleared.
        QAccessible::State gone;
        gone.invalid = true;
        return gone;
    }
    return widget->itemState(m_index);
}

void *AccessibleItem::interface_cast(QAccessible::InterfaceType type)
{
    // The action interface is the only extra interface; any other type gives nullptr.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                : nullptr;
}

QStringList AccessibleItem::actionNames() const
{
    const AccessiblePaintedWidget *widget = owner();
    return widget && isValid() ? widget->itemActionNames(m_index) : QStringList();
}

void AccessibleItem::doAction(const QString &actionName)
{
    AccessiblePaintedWidget *widget = owner();
    // The name is checked against the item's current actions, so one the item no longer offers is
    // ignored.
    if (widget && isValid() && widget->itemActionNames(m_index).contains(actionName))
        widget->doItemAction(m_index, actionName);
}

} // namespace Corvane
