/*
 * Exposes the colour wheel to assistive technology as a grouping whose items are the wheel's
 * pointable segments, in the order pointableSegments lists them. An item index is a position in
 * that list, and segmentOf turns it back into the segment number that the wheel's bounds and
 * choosing use. The checked item comes from the state store's segment of the last used collection,
 * not from the widget itself.
 */
#include "ColorWheelAccessible.h"

#include "ColorWheelWidget.h"
#include "ShownText.h"
#include "StateStore.h"

namespace Corvane {

ColorWheelAccessible::ColorWheelAccessible(ColorWheelWidget *wheel)
    : AccessiblePaintedWidget(wheel, QAccessible::Grouping)
{ }

QString ColorWheelAccessible::text(QAccessible::Text t) const
{
    // A name set on the widget wins; only without one does the translated default apply.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return shownText(QStringLiteral("accessible.wheel"), QStringLiteral("Colour wheel"));
    return AccessiblePaintedWidget::text(t);
}

ColorWheelWidget *ColorWheelAccessible::wheel() const
{
    return static_cast<ColorWheelWidget *>(widget());
}

QAccessibleInterface *ColorWheelAccessible::childAt(int x, int y) const
{
    // segmentAt gives 0 where no segment lies; a hit is turned back into its position in
    // pointableSegments, so the child numbering matches itemCount.
    const int segment = wheel()->segmentAt(wheel()->mapFromGlobal(QPoint(x, y)));
    return segment == 0 ? nullptr : child(int(wheel()->pointableSegments().indexOf(segment)));
}

int ColorWheelAccessible::segmentOf(int index) const
{
    // value() gives 0 for an index outside the list, the same number segmentAt uses for no
    // segment.
    return wheel()->pointableSegments().value(index);
}

int ColorWheelAccessible::itemCount() const
{
    return int(wheel()->pointableSegments().size());
}

QRect ColorWheelAccessible::itemRect(int index) const
{
    return wheel()->segmentBounds(segmentOf(index));
}

QString ColorWheelAccessible::itemName(int index) const
{
    return shownText(QStringLiteral("accessible.wheel.segment"), QStringLiteral("Segment %1 of %2"))
        .arg(segmentOf(index))
        .arg(wheel()->segmentCount());
}

QAccessible::Role ColorWheelAccessible::itemRole(int) const
{
    return QAccessible::RadioButton;
}

QAccessible::State ColorWheelAccessible::itemState(int index) const
{
    QAccessible::State state = AccessiblePaintedWidget::itemState(index);
    state.checkable = true;
    // At most one item is checked, the one focusedItem finds; when the stored segment is not
    // pointable, focusedItem is -1 and none is.
    state.checked = index == focusedItem();
    return state;
}

QStringList ColorWheelAccessible::itemActionNames(int) const
{
    return {QAccessibleActionInterface::pressAction()};
}

void ColorWheelAccessible::doItemAction(int index, const QString &)
{
    wheel()->chooseSegment(segmentOf(index));
}

// The segment the pointer stands on.
int ColorWheelAccessible::focusedItem() const
{
    const int segment = StateStore().segmentIndex(StateStore().uuidOfLastUsedCollection());
    return int(wheel()->pointableSegments().indexOf(segment));
}

} // namespace Corvane
