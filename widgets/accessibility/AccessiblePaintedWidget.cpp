/*
 * Base accessible interface for widgets that paint their own items. Subclasses describe the items
 * by index; this class turns them into child interfaces that child() creates on first request,
 * registers with QAccessible and caches by index in m_children until the destructor releases them.
 * indexOfChild, childAt and focusChild map item interfaces, screen points and the subclass's
 * focusedItem() back to those children. The static notify functions send focus, name, state and
 * model-reset events for a widget, and only while accessibility is active.
 */
#include "AccessiblePaintedWidget.h"

#include "AccessibleItem.h"

#include <QWidget>

namespace Corvane {

AccessiblePaintedWidget::AccessiblePaintedWidget(QWidget *widget, QAccessible::Role role,
                                                 const QString &name)
    : QAccessibleWidget(widget, role), m_name(name)
{ }

// The children are registered with the accessibility framework; they go with the widget.
AccessiblePaintedWidget::~AccessiblePaintedWidget()
{
    // Each child is released by its registry id.
    for (QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
}

QString AccessiblePaintedWidget::itemDescription(int) const
{
    return QString();
}

QAccessible::State AccessiblePaintedWidget::itemState(int index) const
{
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    // An item outside the widget's rectangle is hidden: with a 200×100 widget, an item at (250,
    // 10) sized 40×20 does not intersect it, so it is invisible and offscreen.
    state.invisible = !widget()->rect().intersects(itemRect(index));
    state.offscreen = state.invisible;
    state.disabled = !widget()->isEnabled();
    // Focused needs both keyboard focus on the widget and the subclass naming this item; the
    // default focusedItem() of -1 matches no index.
    state.focused = widget()->hasFocus() && index == focusedItem();
    return state;
}

QStringList AccessiblePaintedWidget::itemActionNames(int) const
{
    return {};
}

void AccessiblePaintedWidget::doItemAction(int, const QString &) { }

int AccessiblePaintedWidget::focusedItem() const
{
    return -1;
}

int AccessiblePaintedWidget::childCount() const
{
    return itemCount();
}

QAccessibleInterface *AccessiblePaintedWidget::child(int index) const
{
    // Out-of-range indices, including the -1 from focusedItem(), give nullptr.
    if (index < 0 || index >= itemCount())
        return nullptr;
    // A child made once is kept for that index for the widget's life, even after the items change;
    // the item checks its own validity against itemCount().
    auto found = m_children.constFind(index);
    if (found == m_children.constEnd())
        found = m_children.insert(
            index, QAccessible::registerAccessibleInterface(new AccessibleItem(widget(), index)));
    return QAccessible::accessibleInterface(*found);
}

int AccessiblePaintedWidget::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *item = dynamic_cast<const AccessibleItem *>(child);
    // Rejects interfaces of other classes, of another widget, or whose index is past the current
    // count.
    if (!item || item->widget() != widget() || item->index() >= itemCount())
        return -1;
    return item->index();
}

// `x` and `y` are screen coordinates; the first item that holds the point.
QAccessibleInterface *AccessiblePaintedWidget::childAt(int x, int y) const
{
    const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
    // Items are tried in index order, so where rectangles overlap the lowest index wins.
    for (int index = 0; index < itemCount(); ++index) {
        if (itemRect(index).contains(point))
            return child(index);
    }
    return nullptr;
}

QAccessibleInterface *AccessiblePaintedWidget::focusChild() const
{
    return child(focusedItem());
}

QString AccessiblePaintedWidget::text(QAccessible::Text t) const
{
    // The constructor's name is used only when the widget has no accessible name of its own and
    // that name is not empty.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && !m_name.isEmpty())
        return m_name;
    return QAccessibleWidget::text(t);
}

void AccessiblePaintedWidget::notifyFocus(QWidget *widget, int index)
{
    // Nothing is sent without an active accessibility client or for a negative index.
    if (!QAccessible::isActive() || index < 0)
        return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

void AccessiblePaintedWidget::notifyItemChanged(QWidget *widget, int index)
{
    if (!QAccessible::isActive() || index < 0)
        return;
    QAccessibleEvent name(widget, QAccessible::NameChanged);
    name.setChild(index);
    QAccessible::updateAccessibility(&name);
    // The event carries no changed flags; it only tells that the item's state is to be read again.
    QAccessibleStateChangeEvent state(widget, QAccessible::State());
    state.setChild(index);
    QAccessible::updateAccessibility(&state);
}

void AccessiblePaintedWidget::notifyItemsChanged(QWidget *widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    // A model reset tells clients to fetch the children again.
    QAccessibleTableModelChangeEvent reset(widget, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
}

} // namespace Corvane
