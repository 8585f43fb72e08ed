#pragma once

#include "AccessiblePaintedWidget.h"
#include "ItemIndex.h"

#include <QHash>
#include <QPoint>

namespace Corvane {

// My Palette's 4 × 6 cells as a table, for My Palette and its full view: one cell child per
// cell in reading order, named "My Palette, row 1 column 2, <chip or empty>", followed by the
// widget's own child widgets (buttons, edit, slider). A subclass tells where a cell stands,
// what it holds and whether it is selected.
class MyPaletteTableAccessible : public AccessiblePaintedWidget, public QAccessibleTableInterface
{
public:
    explicit MyPaletteTableAccessible(QWidget *widget);
    ~MyPaletteTableAccessible() override;

    // The cell (x = column, y = row) as painted, and the chip it holds (row id <= 0: none).
    virtual QRect cellRect(const QPoint &cell) const = 0;
    virtual DB::ItemIndex cellItem(const QPoint &cell) const = 0;
    virtual bool isCellSelected(const QPoint &cell) const;

    int itemCount() const override;
    QRect itemRect(int index) const override;
    QString itemName(int index) const override;
    QAccessible::Role itemRole(int index) const override;
    QAccessible::State itemState(int index) const override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int) const override { return QString(); }
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Rows and columns are not selected as wholes, as the mouse cannot either.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

    // The child index of `cell`; -1 for no cell.
    static int childIndex(const QPoint &cell);

private:
    mutable QHash<int, QAccessible::Id> m_cells;
};

} // namespace Corvane
