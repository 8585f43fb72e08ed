#pragma once

#include "MyPaletteTableAccessible.h"

namespace Corvane {

class MyPaletteWidget;

// My Palette: its cells as a table; selected are the cells the clicks selected, focused is
// the keyboard's current cell, and press selects the cell alone, as a click does.
class MyPaletteAccessible : public MyPaletteTableAccessible
{
public:
    explicit MyPaletteAccessible(MyPaletteWidget *widget);

    QRect cellRect(const QPoint &cell) const override;
    DB::ItemIndex cellItem(const QPoint &cell) const override;
    bool isCellSelected(const QPoint &cell) const override;

    QStringList itemActionNames(int index) const override;
    void doItemAction(int index, const QString &action) override;
    int focusedItem() const override;

private:
    MyPaletteWidget *palette() const;
};

} // namespace Corvane
