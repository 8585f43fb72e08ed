/*
 * Presents My Palette's grid as a Qt table. Child indexes 0 to cellCount - 1 are the cells in
 * reading order, and indexes from cellCount on are the widget's real child widgets, shifted past
 * the cells. child creates cell interfaces on first request, registers them with QAccessible and
 * keeps their ids by index, so each cell keeps one id until this interface is destroyed. Names,
 * rectangles and selection come from the subclass through cellRect, cellItem and isCellSelected.
 */
#include "MyPaletteTableAccessible.h"

#include "MyPaletteCellAccessible.h"
#include "PaletteModel.h"
#include "ShownText.h"
#include "SpokenNames.h"

#include <QWidget>

namespace Corvane {

namespace {

const QString kPaletteKey = QStringLiteral("accessible.mypalette");
const QString kCellKey = QStringLiteral("accessible.mypalette.cell");
const QString kEmptyKey = QStringLiteral("accessible.mypalette.cell.empty");

} // namespace

MyPaletteTableAccessible::MyPaletteTableAccessible(QWidget *widget)
    : AccessiblePaintedWidget(widget, QAccessible::Table)
{ }

// The cells are registered with the accessibility framework; they go with the widget.
MyPaletteTableAccessible::~MyPaletteTableAccessible()
{
    for (QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
}

bool MyPaletteTableAccessible::isCellSelected(const QPoint &) const
{
    // This default suits views that have no selection; My Palette overrides it.
    return false;
}

int MyPaletteTableAccessible::childIndex(const QPoint &cell)
{
    // Row-major numbering: column 1 of row 2 becomes 2 * columns + 1; a point that isCell rejects
    // gives -1.
    return PaletteModel::isCell(cell) ? cell.y() * PaletteModel::columns + cell.x() : -1;
}

int MyPaletteTableAccessible::itemCount() const
{
    return PaletteModel::cellCount;
}

QRect MyPaletteTableAccessible::itemRect(int index) const
{
    return cellRect(PaletteModel::cellAt(index));
}

// "My Palette, row 1 column 2, TC 120-5 Mid Harbour Blue, LRV 42", or "…, empty"; rows and
// columns counted from 1 as a sighted user counts them.
QString MyPaletteTableAccessible::itemName(int index) const
{
    const QPoint cell = PaletteModel::cellAt(index);
    const DB::ItemIndex item = cellItem(cell);
    // A row id of zero or less means the cell is empty; a chip whose spoken name comes back empty
    // is also read as empty.
    QString chip = item.rowId > 0 ? spokenChipName(item.collection, item.rowId) : QString();
    if (chip.isEmpty())
        chip = shownText(kEmptyKey, QStringLiteral("empty"));
    return shownText(kCellKey, QStringLiteral("%1, row %2 column %3, %4"))
        .arg(shownText(kPaletteKey, QStringLiteral("My Palette")))
        .arg(cell.y() + 1)
        .arg(cell.x() + 1)
        .arg(chip);
}

QString MyPaletteTableAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return shownText(kPaletteKey, QStringLiteral("My Palette"));
    return AccessiblePaintedWidget::text(t);
}

QAccessible::Role MyPaletteTableAccessible::itemRole(int) const
{
    return QAccessible::Cell;
}

QAccessible::State MyPaletteTableAccessible::itemState(int index) const
{
    QAccessible::State state = AccessiblePaintedWidget::itemState(index);
    // Selection comes from the subclass; the rest of the state comes from the painted-widget base.
    state.selected = isCellSelected(PaletteModel::cellAt(index));
    return state;
}

// The cells first, then the widget's own child widgets.
int MyPaletteTableAccessible::childCount() const
{
    return itemCount() + QAccessibleWidget::childCount();
}

QAccessibleInterface *MyPaletteTableAccessible::child(int index) const
{
    if (index < 0)
        return nullptr;
    // Indexes past the cells map back to the widget's own children: index cellCount is its first
    // child widget.
    if (index >= itemCount())
        return QAccessibleWidget::child(index - itemCount());
    // On the first request a cell's interface is created and registered; later requests reuse the
    // stored id, so assistive technology sees the same object each time. m_cells is mutable
    // because child is const.
    auto found = m_cells.constFind(index);
    if (found == m_cells.constEnd())
        found = m_cells.insert(
            index,
            QAccessible::registerAccessibleInterface(new MyPaletteCellAccessible(widget(), index)));
    return QAccessible::accessibleInterface(*found);
}

int MyPaletteTableAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Cell items are numbered by the base class; anything else is a child widget, shifted past the
    // cells, or -1 if the widget does not know it.
    if (dynamic_cast<const AccessibleItem *>(child))
        return AccessiblePaintedWidget::indexOfChild(child);
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? -1 : itemCount() + index;
}

QAccessibleInterface *MyPaletteTableAccessible::childAt(int x, int y) const
{
    // Cells are tried first; only a point on no cell falls through to the child widgets, checked
    // in order.
    if (QAccessibleInterface *cell = AccessiblePaintedWidget::childAt(x, y))
        return cell;
    for (int index = itemCount(); index < childCount(); ++index) {
        QAccessibleInterface *other = child(index);
        if (other && other->rect().contains(x, y))
            return other;
    }
    return nullptr;
}

void *MyPaletteTableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return AccessiblePaintedWidget::interface_cast(type);
}

QAccessibleInterface *MyPaletteTableAccessible::cellAt(int row, int column) const
{
    // The table asks by row first, while QPoint takes the column as x; a pair outside the grid
    // gives -1 and so no child.
    return child(childIndex(QPoint(column, row)));
}

int MyPaletteTableAccessible::selectedCellCount() const
{
    return int(selectedCells().size());
}

QList<QAccessibleInterface *> MyPaletteTableAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    // The selection is worked out again from the subclass on each call, creating cell interfaces
    // as they are needed.
    for (int index = 0; index < itemCount(); ++index) {
        if (isCellSelected(PaletteModel::cellAt(index)))
            cells.append(child(index));
    }
    return cells;
}

int MyPaletteTableAccessible::columnCount() const
{
    return PaletteModel::columns;
}

int MyPaletteTableAccessible::rowCount() const
{
    return PaletteModel::rows;
}

} // namespace Corvane
