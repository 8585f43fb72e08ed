#pragma once

#include "AccessibleItem.h"

namespace Corvane {

// A cell of My Palette's table: the item, with its row and column for assistive technology,
// which announces "row 1 column 2" from them.
class MyPaletteCellAccessible : public AccessibleItem, public QAccessibleTableCellInterface
{
public:
    using AccessibleItem::AccessibleItem;

    void *interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }
};

} // namespace Corvane
