/*
 * Fills in MyPaletteTableAccessible for the My Palette widget: cell geometry, contents and
 * selection come from the widget and its model, and the focused item from the widget's current
 * cell. A press selects the pressed cell alone.
 */
#include "MyPaletteAccessible.h"

#include "MyPaletteWidget.h"

namespace Corvane {

MyPaletteAccessible::MyPaletteAccessible(MyPaletteWidget *widget) : MyPaletteTableAccessible(widget)
{ }

MyPaletteWidget *MyPaletteAccessible::palette() const
{
    return static_cast<MyPaletteWidget *>(widget());
}

QRect MyPaletteAccessible::cellRect(const QPoint &cell) const
{
    return palette()->cellRect(cell);
}

DB::ItemIndex MyPaletteAccessible::cellItem(const QPoint &cell) const
{
    return palette()->model().itemAt(cell);
}

bool MyPaletteAccessible::isCellSelected(const QPoint &cell) const
{
    return palette()->model().isSelected(cell);
}

QStringList MyPaletteAccessible::itemActionNames(int) const
{
    return {QAccessibleActionInterface::pressAction()};
}

void MyPaletteAccessible::doItemAction(int index, const QString &action)
{
    // Any other action name is ignored.
    if (action == QAccessibleActionInterface::pressAction())
        palette()->selectCellAlone(PaletteModel::cellAt(index));
}

int MyPaletteAccessible::focusedItem() const
{
    // childIndex gives -1 when the current cell is not a cell of the model, so no item is then
    // focused.
    return childIndex(palette()->currentCell());
}

} // namespace Corvane
