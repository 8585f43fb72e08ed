/*
 * Presents the contrast proposals page as a list whose items are the widget's chips in their
 * order, each named after its chip and offering only the insert-into-palette action. The page's
 * name and its description while empty come from ColorSchemerAccessible::schemePageText, under the
 * same fallback as the scheme page.
 */
#include "ColorSchemerDuvalineAccessible.h"

#include "AccessibleActions.h"
#include "ColorSchemerAccessible.h"
#include "ColorSchemerDuvalineWidget.h"
#include "SpokenNames.h"

namespace Corvane {

ColorSchemerDuvalineAccessible::ColorSchemerDuvalineAccessible(ColorSchemerDuvalineWidget *widget)
    : AccessiblePaintedWidget(widget, QAccessible::List)
{ }

ColorSchemerDuvalineWidget *ColorSchemerDuvalineAccessible::schemer() const
{
    return static_cast<ColorSchemerDuvalineWidget *>(widget());
}

int ColorSchemerDuvalineAccessible::itemCount() const
{
    return schemer()->chips().size();
}

QRect ColorSchemerDuvalineAccessible::itemRect(int index) const
{
    // Relies on the index being in range, which child() and AccessibleItem check.
    return schemer()->chips().at(index).rect;
}

QString ColorSchemerDuvalineAccessible::itemName(int index) const
{
    const StripChip &chip = schemer()->chips().at(index);
    return spokenChipName(chip.collection, chip.rowId);
}

QAccessible::Role ColorSchemerDuvalineAccessible::itemRole(int) const
{
    return QAccessible::ListItem;
}

// A chip is only dragged with the mouse; Insert puts it into My Palette.
QStringList ColorSchemerDuvalineAccessible::itemActionNames(int) const
{
    // Every chip offers the same single action.
    return {addToPaletteAction()};
}

void ColorSchemerDuvalineAccessible::doItemAction(int index, const QString &action)
{
    // Other action names are ignored.
    if (action == addToPaletteAction())
        schemer()->insertChip(index);
}

int ColorSchemerDuvalineAccessible::focusedItem() const
{
    // Used as is; a negative value makes focusChild return nullptr through child()'s range check.
    return schemer()->keyboardChip();
}

QString ColorSchemerDuvalineAccessible::text(QAccessible::Text t) const
{
    const QString page = ColorSchemerAccessible::schemePageText(t, schemer()->chips().isEmpty());
    // A null page text, or an accessible name set on the widget, hands the text to the base
    // interface.
    return page.isNull() || !widget()->accessibleName().isEmpty() ? AccessiblePaintedWidget::text(t)
                                                                  : page;
}

} // namespace Corvane
