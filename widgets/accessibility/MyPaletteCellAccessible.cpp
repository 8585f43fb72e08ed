/*
 * Gives a My Palette item the table-cell interface, taking its row and column from the model's
 * mapping of its child index.
 */
#include "MyPaletteCellAccessible.h"

#include "PaletteModel.h"

#include <QWidget>

namespace Corvane {

void *MyPaletteCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Without this branch, assistive technology would not find the cell interface and could not
    // announce the row and column.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    return AccessibleItem::interface_cast(type);
}

bool MyPaletteCellAccessible::isSelected() const
{
    // An item that is no longer valid reports itself as unselected.
    return isValid() && state().selected;
}

int MyPaletteCellAccessible::columnIndex() const
{
    // cellAt maps the index back to x = column and y = row, the inverse of childIndex.
    return PaletteModel::cellAt(index()).x();
}

int MyPaletteCellAccessible::rowIndex() const
{
    return PaletteModel::cellAt(index()).y();
}

} // namespace Corvane
