#include "MyPaletteFullAccessible.h"

#include "MyPaletteFullWidget.h"
#include "StateStore.h"

namespace Corvane {

MyPaletteFullAccessible::MyPaletteFullAccessible(MyPaletteFullWidget *widget)
    : MyPaletteTableAccessible(widget)
{ }

QRect MyPaletteFullAccessible::cellRect(const QPoint &cell) const
{
    return static_cast<MyPaletteFullWidget *>(widget())->cellRect(cell);
}

// The view paints what the state store holds, so it is read from there too.
DB::ItemIndex MyPaletteFullAccessible::cellItem(const QPoint &cell) const
{
    return StateStore().myPaletteEntry(cell);
}

// Nothing is selected here.
QAccessible::State MyPaletteFullAccessible::itemState(int index) const
{
    QAccessible::State state = MyPaletteTableAccessible::itemState(index);
    state.selectable = false;
    state.focusable = false;
    return state;
}

} // namespace Corvane
