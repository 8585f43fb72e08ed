/*
 * Exposes the nearest-colour dialog to assistive technology as one tree of children. The painted
 * swatches come first as list items and the dialog's real child widgets follow, all in a single
 * index range. Each item method reads the dialog's swatches, chips and swatch labels at the same
 * index, and item actions are passed on to the dialog's own choose and insert calls. Each child
 * lookup asks the painted-item base first and then Qt's widget children, shifting widget indices
 * by itemCount().
 */
#include "SelectNearestColorDialogAccessible.h"

#include "AccessibleActions.h"
#include "SelectNearestColorDialog.h"
#include "SpokenNames.h"

#include <QLabel>

namespace Corvane {

SelectNearestColorDialogAccessible::SelectNearestColorDialogAccessible(
    SelectNearestColorDialog *dialog)
    : AccessiblePaintedWidget(dialog, QAccessible::Dialog)
{ }

SelectNearestColorDialog *SelectNearestColorDialogAccessible::dialog() const
{
    // The cast holds because the constructor only accepts a SelectNearestColorDialog.
    return static_cast<SelectNearestColorDialog *>(widget());
}

int SelectNearestColorDialogAccessible::itemCount() const
{
    return int(dialog()->swatches().size());
}

QRect SelectNearestColorDialogAccessible::itemRect(int index) const
{
    return dialog()->swatches().at(index).rect;
}

// "TC 120-5 Mid Harbour Blue, LRV 42, ΔE 4.75": the chip, then the difference as the line
// under the swatch shows it.
QString SelectNearestColorDialogAccessible::itemName(int index) const
{
    const StripChip &swatch = dialog()->swatches().at(index);
    // swatches() and chips() are read at the same index, so the two lists are taken to run in
    // parallel; the difference is the last line of that swatch's label.
    return spokenChipName(swatch.collection, dialog()->chips().at(index)) + QStringLiteral(", ")
        + dialog()->swatchLabel(index).constLast();
}

QAccessible::Role SelectNearestColorDialogAccessible::itemRole(int) const
{
    return QAccessible::ListItem;
}

QStringList SelectNearestColorDialogAccessible::itemActionNames(int) const
{
    return {QAccessibleActionInterface::pressAction(), addToPaletteAction()};
}

void SelectNearestColorDialogAccessible::doItemAction(int index, const QString &action)
{
    // Any other action name does nothing.
    if (action == QAccessibleActionInterface::pressAction())
        dialog()->choose(index);
    else if (action == addToPaletteAction())
        dialog()->insertIntoPalette(index);
}

int SelectNearestColorDialogAccessible::focusedItem() const
{
    return dialog()->keyboardSwatch();
}

// The swatches first, then the dialog's child widgets as Qt gives them.
int SelectNearestColorDialogAccessible::childCount() const
{
    return itemCount() + QAccessibleWidget::childCount();
}

QAccessibleInterface *SelectNearestColorDialogAccessible::child(int index) const
{
    const int items = itemCount();
    // Indices below the swatch count are swatches; the rest map to widget children, e.g. with 3
    // swatches, index 4 is widget child 1.
    return index < items ? AccessiblePaintedWidget::child(index)
                         : QAccessibleWidget::child(index - items);
}

int SelectNearestColorDialogAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const int item = AccessiblePaintedWidget::indexOfChild(child);
    if (item >= 0)
        return item;
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    // A widget child is offset past the swatches; -1 when neither base recognises the child.
    return widgetIndex < 0 ? -1 : itemCount() + widgetIndex;
}

QAccessibleInterface *SelectNearestColorDialogAccessible::childAt(int x, int y) const
{
    if (QAccessibleInterface *swatch = AccessiblePaintedWidget::childAt(x, y))
        return swatch;
    return QAccessibleWidget::childAt(x, y);
}

// The framed swatch while the dialog itself has the keyboard, else the child widget that has it.
QAccessibleInterface *SelectNearestColorDialogAccessible::focusChild() const
{
    if (dialog()->hasFocus())
        return AccessiblePaintedWidget::focusChild();
    return QAccessibleWidget::focusChild();
}

QString SelectNearestColorDialogAccessible::text(QAccessible::Text t) const
{
    // Only an empty accessible description falls back to the hint line's text; a description set
    // on the dialog wins.
    if (t == QAccessible::Description && dialog()->accessibleDescription().isEmpty())
        return dialog()->hintLabel()->text();
    return AccessiblePaintedWidget::text(t);
}

} // namespace Corvane
