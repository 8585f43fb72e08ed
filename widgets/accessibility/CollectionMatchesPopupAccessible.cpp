/*
 * Presents the matches popup as a list with one item per row; rectangles come from layout().rows
 * and the texts from the popup's own row, difference and nearness functions. A row whose
 * collection was not found is disabled, neither focusable nor selectable, and has no action. The
 * current row is both the selected and the focused item. The list is named by the caption, and a
 * popup without rows is described by its empty text.
 */
#include "CollectionMatchesPopupAccessible.h"

#include "CollectionMatchesPopup.h"
#include "SpokenNames.h"

namespace Corvane {

CollectionMatchesPopupAccessible::CollectionMatchesPopupAccessible(CollectionMatchesPopup *popup)
    : AccessiblePaintedWidget(popup, QAccessible::List)
{ }

CollectionMatchesPopup *CollectionMatchesPopupAccessible::popup() const
{
    return static_cast<CollectionMatchesPopup *>(widget());
}

int CollectionMatchesPopupAccessible::itemCount() const
{
    return int(popup()->rows().size());
}

QRect CollectionMatchesPopupAccessible::itemRect(int index) const
{
    // The layout's rectangles are taken at the same index as rows().
    return popup()->layout().rows.at(index);
}

QString CollectionMatchesPopupAccessible::itemName(int index) const
{
    const CollectionMatchesPopup::Row &row = popup()->rows().at(index);
    // Every name starts with the collection name, readable or not.
    const QString head = row.collectionName + QStringLiteral(": ");
    if (!row.found)
        return head + CollectionMatchesPopup::unreadableText();
    // The chip name, difference and nearness texts are joined with ", " after the head.
    return head
        + QStringList {spokenChipName(row.collection, row.chip), popup()->differenceText(index),
                       popup()->nearnessText(index)}
              .join(QStringLiteral(", "));
}

QAccessible::Role CollectionMatchesPopupAccessible::itemRole(int) const
{
    return QAccessible::ListItem;
}

QAccessible::State CollectionMatchesPopupAccessible::itemState(int index) const
{
    QAccessible::State state = AccessiblePaintedWidget::itemState(index);
    const bool found = popup()->rows().at(index).found;
    // A row is disabled when the whole popup is, or when its collection was not found.
    state.disabled = state.disabled || !found;
    state.focusable = found;
    state.selectable = found;
    // Selection follows currentRow() even when the popup lacks keyboard focus.
    state.selected = index == popup()->currentRow();
    return state;
}

QStringList CollectionMatchesPopupAccessible::itemActionNames(int index) const
{
    if (!popup()->rows().at(index).found)
        return {};
    return {QAccessibleActionInterface::pressAction()};
}

void CollectionMatchesPopupAccessible::doItemAction(int index, const QString &action)
{
    if (action == QAccessibleActionInterface::pressAction())
        popup()->choose(index);
}

int CollectionMatchesPopupAccessible::focusedItem() const
{
    return popup()->currentRow();
}

// Named by its caption; without rows, the note that stands in their place describes it.
QString CollectionMatchesPopupAccessible::text(QAccessible::Text t) const
{
    // The caption is used only when no accessible name was set.
    if (t == QAccessible::Name && popup()->accessibleName().isEmpty())
        return popup()->captionText();
    // The empty text describes the popup only when it has neither rows nor a set description.
    if (t == QAccessible::Description && popup()->accessibleDescription().isEmpty()
        && popup()->rows().isEmpty())
        return popup()->emptyText();
    return AccessiblePaintedWidget::text(t);
}

} // namespace Corvane
