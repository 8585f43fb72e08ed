/*
 * Presents the colour-schemes page as one flat list of children: the first kindCount() indices are
 * the scheme-kind buttons, and the rest map to chips() by subtracting kindCount(). Kinds are
 * checkable radio buttons chosen by press; chips are list items whose one action inserts them into
 * the palette. schemePageText gives the page's name and, while there are no chips, its
 * description; the contrast page uses it too.
 */
#include "ColorSchemerAccessible.h"

#include "AccessibleActions.h"
#include "ColorSchemerWidget.h"
#include "ShownText.h"
#include "SpokenNames.h"
#include "StateStore.h"
#include "TabPageHelpers.h"

namespace Corvane {

ColorSchemerAccessible::ColorSchemerAccessible(ColorSchemerWidget *widget)
    : AccessiblePaintedWidget(widget, QAccessible::Pane)
{ }

ColorSchemerWidget *ColorSchemerAccessible::schemer() const
{
    return static_cast<ColorSchemerWidget *>(widget());
}

int ColorSchemerAccessible::kindCount() const
{
    return schemer()->schemeKinds().size();
}

int ColorSchemerAccessible::itemCount() const
{
    // With 4 kinds and 3 chips there are 7 items, and index 5 is chip 1.
    return kindCount() + schemer()->chips().size();
}

QRect ColorSchemerAccessible::itemRect(int index) const
{
    if (index < kindCount())
        return schemer()->buttonRect(schemer()->schemeKinds().at(index));
    return schemer()->chips().at(index - kindCount()).rect;
}

QString ColorSchemerAccessible::itemName(int index) const
{
    if (index < kindCount())
        return schemer()->kindCaption(schemer()->schemeKinds().at(index));
    const StripChip &chip = schemer()->chips().at(index - kindCount());
    return spokenChipName(chip.collection, chip.rowId);
}

QAccessible::Role ColorSchemerAccessible::itemRole(int index) const
{
    return index < kindCount() ? QAccessible::RadioButton : QAccessible::ListItem;
}

QAccessible::State ColorSchemerAccessible::itemState(int index) const
{
    QAccessible::State state = AccessiblePaintedWidget::itemState(index);
    if (index < kindCount()) {
        // A kind is checked rather than selected: checked only for the current kind.
        state.selectable = false;
        state.checkable = true;
        state.checked = schemer()->schemeKinds().at(index) == schemer()->currentKind();
    }
    return state;
}

// A click chooses a kind; a chip is only dragged with the mouse, and Insert puts it into
// My Palette.
QStringList ColorSchemerAccessible::itemActionNames(int index) const
{
    if (index < kindCount())
        return {QAccessibleActionInterface::pressAction()};
    return {addToPaletteAction()};
}

void ColorSchemerAccessible::doItemAction(int index, const QString &action)
{
    // Both the index range and the action name must fit; a press on a chip or an insert on a kind
    // does nothing.
    if (index < kindCount() && action == QAccessibleActionInterface::pressAction())
        schemer()->chooseKind(schemer()->schemeKinds().at(index));
    else if (index >= kindCount() && action == addToPaletteAction())
        schemer()->insertChip(index - kindCount());
}

int ColorSchemerAccessible::focusedItem() const
{
    const int chip = schemer()->keyboardChip();
    // The keyboard chip is shifted past the kinds: with 4 kinds, chip 2 is item 6; no chip gives
    // -1.
    return chip < 0 ? -1 : kindCount() + chip;
}

QString ColorSchemerAccessible::schemePageText(QAccessible::Text t, bool noChips)
{
    if (t == QAccessible::Name)
        return shownText(QStringLiteral("accessible.schemes"), QStringLiteral("Colour schemes"));
    // The description is given only while the page has no chips.
    if (t == QAccessible::Description && noChips)
        return emptySchemeText(StateStore().uuidOfLastUsedCollection());
    // Null, not just empty, tells callers to fall back to the widget's own text.
    return QString();
}

QString ColorSchemerAccessible::text(QAccessible::Text t) const
{
    const QString page = schemePageText(t, schemer()->chips().isEmpty());
    // An accessible name set on the widget makes every text kind, Description included, come from
    // the base interface.
    return page.isNull() || !widget()->accessibleName().isEmpty() ? AccessiblePaintedWidget::text(t)
                                                                  : page;
}

} // namespace Corvane
