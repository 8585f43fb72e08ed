#pragma once

#include "MyPaletteTableAccessible.h"

namespace Corvane {

class MyPaletteFullWidget;

// The full view of My Palette: the cells as My Palette stored them, a table to read.
class MyPaletteFullAccessible : public MyPaletteTableAccessible
{
public:
    explicit MyPaletteFullAccessible(MyPaletteFullWidget *widget);

    QRect cellRect(const QPoint &cell) const override;
    DB::ItemIndex cellItem(const QPoint &cell) const override;
    QAccessible::State itemState(int index) const override;
};

} // namespace Corvane
