/*
 * Presents the trend-colour viewport as a list whose items follow viewport()->readingOrder(), a
 * sequence of (group id, entry id) pairs in which a negative entry id stands for a group's header
 * icon. Headers are expandable buttons toggled by press; entries are list items named as a
 * collection chip when they carry a positive rowId, otherwise by their names and colour text.
 * Inserting into the palette goes through the nearest ColorVistralWidget ancestor, and the focused
 * item is the keyboard chip's position in the reading order.
 */
#include "ColorVistralAccessible.h"

#include "AccessibleActions.h"
#include "ColorText.h"
#include "ColorVistralGroup.h"
#include "ColorVistralViewport.h"
#include "ColorVistralWidget.h"
#include "ShownText.h"
#include "SpokenNames.h"
#include "StateStore.h"

#include <QApplication>

#include <algorithm>

namespace Corvane {

ColorVistralAccessible::ColorVistralAccessible(ColorVistralViewport *widget)
    : AccessiblePaintedWidget(widget, QAccessible::List)
{ }

ColorVistralViewport *ColorVistralAccessible::viewport() const
{
    return static_cast<ColorVistralViewport *>(widget());
}

std::pair<qint64, qint64> ColorVistralAccessible::item(int index) const
{
    // The reading order is fetched anew on every call; an index outside it gives (-1, -1), whose
    // negative entry id reads as a header.
    const auto order = viewport()->readingOrder();
    return index >= 0 && size_t(index) < order.size() ? order.at(size_t(index))
                                                      : std::make_pair(qint64(-1), qint64(-1));
}

int ColorVistralAccessible::itemCount() const
{
    return int(viewport()->readingOrder().size());
}

QRect ColorVistralAccessible::itemRect(int index) const
{
    const auto [groupId, entryId] = item(index);
    // Headers use the group's icon rectangle, entries their chip rectangle.
    return entryId < 0 ? viewport()->iconRect(groupId) : viewport()->chipRect(groupId, entryId);
}

// A trend colour that stands for a chip of the collection is named as that chip; any other by
// its names and its #RRGGBB.
QString ColorVistralAccessible::itemName(int index) const
{
    const auto [groupId, entryId] = item(index);
    if (entryId < 0) {
        const DB::ColorVistralGroup *group = viewport()->group(groupId);
        // A group no longer found gives an empty name.
        return group ? group->name : QString();
    }
    const DB::ColorVistralEntry *entry = viewport()->entry(groupId, entryId);
    if (!entry)
        return QString();
    // An entry tied to a chip row is named as that chip in the last used collection; an empty
    // result falls back to the entry's own names.
    if (entry->rowId > 0) {
        const QString chip = spokenChipName(StateStore().uuidOfLastUsedCollection(), entry->rowId);
        if (!chip.isEmpty())
            return chip;
    }
    QStringList parts;
    // Empty names are skipped, so an entry with only its first name reads as that name followed by
    // its colour text.
    for (const QString &name : {entry->name1, entry->name2}) {
        if (!name.isEmpty())
            parts << name;
    }
    parts << colorText(entry->color);
    return parts.join(QStringLiteral(", "));
}

QAccessible::Role ColorVistralAccessible::itemRole(int index) const
{
    return item(index).second < 0 ? QAccessible::Button : QAccessible::ListItem;
}

// The keyboard is on the page around this content.
QAccessible::State ColorVistralAccessible::itemState(int index) const
{
    QAccessible::State state = AccessiblePaintedWidget::itemState(index);
    const auto [groupId, entryId] = item(index);
    if (entryId < 0) {
        // A header is not selectable; its expanded and collapsed flags mirror whether the group is
        // open.
        state.selectable = false;
        state.expandable = true;
        state.expanded = viewport()->isGroupOpen(groupId);
        state.collapsed = !state.expanded;
    }
    const QWidget *focus = QApplication::focusWidget();
    // Replaces the base's focus test: the item counts as focused when the application's focus
    // widget is the viewport or one of its ancestors, such as the page around it.
    state.focused
        = index == focusedItem() && focus && (focus == widget() || focus->isAncestorOf(widget()));
    return state;
}

QStringList ColorVistralAccessible::itemActionNames(int index) const
{
    const auto [groupId, entryId] = item(index);
    if (entryId < 0)
        return {QAccessibleActionInterface::pressAction()};
    const DB::ColorVistralEntry *entry = viewport()->entry(groupId, entryId);
    // An entry without a chip row has nothing to insert and offers no action.
    return entry && entry->rowId > 0 ? QStringList {addToPaletteAction()} : QStringList();
}

void ColorVistralAccessible::doItemAction(int index, const QString &action)
{
    const auto [groupId, entryId] = item(index);
    // Pressing a header toggles its group and ends there.
    if (entryId < 0 && action == QAccessibleActionInterface::pressAction()) {
        viewport()->toggleGroup(groupId);
        return;
    }
    if (action != addToPaletteAction())
        return;
    // Walks up the parents to the first ColorVistralWidget; without one the action does nothing.
    for (QWidget *page = widget()->parentWidget(); page; page = page->parentWidget()) {
        if (auto *vistral = qobject_cast<ColorVistralWidget *>(page)) {
            vistral->insertChipOf(viewport()->entry(groupId, entryId));
            return;
        }
    }
}

int ColorVistralAccessible::focusedItem() const
{
    // A null keyboard-chip rectangle means no chip has the keyboard.
    if (viewport()->keyboardChipRect().isNull())
        return -1;
    const auto order = viewport()->readingOrder();
    // The focused item is the position of the keyboard chip's pair in the reading order, or -1
    // when it is not there.
    const auto found = std::find(order.cbegin(), order.cend(), viewport()->keyboardChip());
    return found == order.cend() ? -1 : int(found - order.cbegin());
}

QString ColorVistralAccessible::text(QAccessible::Text t) const
{
    // A fixed name is used only when the widget has no accessible name of its own.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return shownText(QStringLiteral("accessible.trends"), QStringLiteral("Trend colours"));
    return AccessiblePaintedWidget::text(t);
}

} // namespace Corvane
