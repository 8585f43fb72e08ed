/*
 * Exposes the roller's middle card as a list whose items are that card's chips: rectangles and
 * collections come from chips(MiddleCard), chip data from the rows of shownPage(MiddleCard) at the
 * same index. The list's name combines the card title and chip count. The selected item is the
 * chip whose row matches the row StateStore keeps for the last used collection. Hidden chips stay
 * in the list but are named as made to order and offer no actions.
 */
#include "CardRollerAccessible.h"

#include "AccessibleActions.h"
#include "CardRollerWidget.h"
#include "ShownText.h"
#include "SpokenNames.h"
#include "StateStore.h"

namespace Corvane {

CardRollerAccessible::CardRollerAccessible(CardRollerWidget *roller)
    : AccessiblePaintedWidget(roller, QAccessible::List)
{ }

CardRollerWidget *CardRollerAccessible::roller() const
{
    return static_cast<CardRollerWidget *>(widget());
}

// "Card Rosewood Velvet, 7 colours", the title as the roller shows it over the card.
QString CardRollerAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
        return AccessiblePaintedWidget::text(t);
    const DB::ColorPage &card = roller()->shownPage(CardRollerWidget::MiddleCard);
    // A negative page index means no card is shown, so the list gets a generic name.
    if (card.pageIndex < 0)
        return shownText(QStringLiteral("accessible.cards"), QStringLiteral("Colour cards"));
    const QString title = roller()->cardTitle(CardRollerWidget::MiddleCard);
    const int count = itemCount();
    // The count picks the wording: 1 gives "Card <title>, 1 colour", 7 gives "Card <title>, 7
    // colours".
    if (count == 1)
        return shownText(QStringLiteral("accessible.card.one"), QStringLiteral("Card %1, 1 colour"))
            .arg(title);
    return shownText(QStringLiteral("accessible.card.many"), QStringLiteral("Card %1, %2 colours"))
        .arg(title)
        .arg(count);
}

int CardRollerAccessible::itemCount() const
{
    return roller()->chips(CardRollerWidget::MiddleCard).size();
}

QRect CardRollerAccessible::itemRect(int index) const
{
    // Relies on the index being in range, which child() and AccessibleItem check before asking.
    return roller()->chips(CardRollerWidget::MiddleCard).at(index).rect;
}

QString CardRollerAccessible::itemName(int index) const
{
    if (roller()->chipHidden(CardRollerWidget::MiddleCard, index))
        return shownText(QStringLiteral("accessible.chip.made.to.order"),
                         QStringLiteral("Made to order"));
    const DB::ColorPage &card = roller()->shownPage(CardRollerWidget::MiddleCard);
    // The chip and its row are taken at the same index of chips() and rows.
    return spokenChipName(roller()->chips(CardRollerWidget::MiddleCard).at(index).collection,
                          card.rows.at(size_t(index)));
}

QAccessible::Role CardRollerAccessible::itemRole(int) const
{
    return QAccessible::ListItem;
}

QAccessible::State CardRollerAccessible::itemState(int index) const
{
    QAccessible::State state = AccessiblePaintedWidget::itemState(index);
    // Selection follows the current chip even without keyboard focus; the base state only marks it
    // focused while the roller has focus.
    state.selected = index == focusedItem();
    return state;
}

QStringList CardRollerAccessible::itemActionNames(int index) const
{
    if (roller()->chipHidden(CardRollerWidget::MiddleCard, index))
        return {};
    // A visible chip offers both a press, as a click does, and insertion into the palette.
    return {QAccessibleActionInterface::pressAction(), addToPaletteAction()};
}

void CardRollerAccessible::doItemAction(int index, const QString &action)
{
    // Names other than these two are ignored.
    if (action == QAccessibleActionInterface::pressAction())
        roller()->pressChip(CardRollerWidget::MiddleCard, index);
    else if (action == addToPaletteAction())
        roller()->insertShownChip(index);
}

// The chip of the current row on the current card.
int CardRollerAccessible::focusedItem() const
{
    const std::vector<DB::ColorEntry> &rows
        = roller()->shownPage(CardRollerWidget::MiddleCard).rows;
    // The current row is the one StateStore holds for the last used collection.
    const int current = StateStore().rowIndex(StateStore().uuidOfLastUsedCollection());
    // Only indices present in both chips and rows are scanned: 7 chips and 5 rows scan 5.
    const int count = std::min(itemCount(), int(rows.size()));
    for (int index = 0; index < count; ++index) {
        // Compares each row's rowIndex field, not its position in the card.
        if (rows.at(size_t(index)).rowIndex == current)
            return index;
    }
    return -1;
}

} // namespace Corvane
