/*
 * Keeps My Palette's 24 cells, selection and description in memory and writes each change through
 * to the StateStore, so the store holds the record and the cells are a loaded view of it.
 * storedCell turns a stored key into what a cell shows by loading the row from its collection. A
 * key whose row does not load shows an empty cell, while the store keeps the key. Mutators change
 * store and memory together. load and fillEmptyCells place chips that the palette reader has
 * already resolved. The constructor leaves every cell empty until restoreFromStore reads the
 * store.
 */
#include "PaletteModel.h"

#include "CardQueries.h"
#include "CollectionSettings.h"
#include "PaletteDescription.h"
#include "PaletteReader.h"
#include "PaletteWriter.h"
#include "StatusCodes.h"

namespace Corvane {

PaletteModel::PaletteModel(const StateStore &store) : m_store(store) { }

bool PaletteModel::isCell(const QPoint &cell)
{
    // x is the column and y the row: (5,3) is the last cell, (6,0) is none.
    return cell.x() >= 0 && cell.x() < columns && cell.y() >= 0 && cell.y() < rows;
}

QPoint PaletteModel::cellAt(int index)
{
    // With 6 columns, index 7 gives (1,1); callers keep index within 0..cellCount-1.
    return QPoint(index % columns, index / columns);
}

DB::ItemIndex PaletteModel::itemAt(const QPoint &cell) const
{
    return isCell(cell) ? m_cells[indexOf(cell)].item : DB::ItemIndex();
}

QColor PaletteModel::colorAt(const QPoint &cell) const
{
    return isCell(cell) ? m_cells[indexOf(cell)].color : QColor(Qt::transparent);
}

QString PaletteModel::nameAt(const QPoint &cell) const
{
    return isCell(cell) ? m_cells[indexOf(cell)].label : QString();
}

qint64 PaletteModel::rowIdAt(const QPoint &cell) const
{
    return itemAt(cell).rowId;
}

// Tests the loaded chip, so a cell whose stored key does not load counts as having none.
bool PaletteModel::hasChip(const QPoint &cell) const
{
    return rowIdAt(cell) > 0;
}

// Reads memory, not the store: stored chips that fail to load still leave the palette empty.
bool PaletteModel::isEmpty() const
{
    for (const CellContents &cell : m_cells) {
        if (cell.item.rowId > 0)
            return false;
    }
    return true;
}

QString PaletteModel::labelCode(const QString &label)
{
    return DB::chipLabelCode(label);
}

QString PaletteModel::labelName(const QString &label)
{
    static const QString separator = QStringLiteral(" - ");
    const int at = label.indexOf(separator);
    // Takes the text after the first " - ": "A12 - Dusk" gives "Dusk", and a label with no
    // separator gives an empty string.
    return at < 0 ? QString() : label.mid(at + separator.size());
}

void PaletteModel::restoreFromStore()
{
    m_description = m_store.myPaletteDescription();
    m_selection.clear();
    // The selection is rebuilt from each cell's stored flag, in reading order.
    for (int index = 0; index < cellCount; ++index) {
        loadCell(index);
        if (m_store.myPaletteSelected(cellAt(index)))
            m_selection.append(cellAt(index));
    }
}

PaletteModel::CellContents PaletteModel::storedCell(const StateStore &store, const QPoint &cell)
{
    CellContents contents;
    const DB::ItemIndex item = store.myPaletteEntry(cell);
    DB::ColorEntry entry;
    // Needs both a positive row id and a successful load; otherwise the default contents show an
    // empty cell while the key stays in the store.
    if (item.rowId > 0 && DB::loadRowById(item.collection, item.rowId, entry) == DB::StatusOk) {
        contents.item = item;
        contents.color = QColor(entry.red, entry.green, entry.blue);
        contents.label = DB::chipLabel(item.collection, entry);
    }
    return contents;
}

void PaletteModel::loadCell(int index)
{
    m_cells[index] = storedCell(m_store, cellAt(index));
}

PaletteModel::Contents PaletteModel::contents() const
{
    Contents contents;
    // Entries come from the store, not m_cells, so chips that do not load now survive an undo.
    for (int index = 0; index < cellCount; ++index)
        contents.entries[index] = m_store.myPaletteEntry(cellAt(index));
    contents.description = m_description;
    return contents;
}

void PaletteModel::restore(const Contents &contents, bool withDescription)
{
    for (int index = 0; index < cellCount; ++index) {
        const QPoint cell = cellAt(index);
        // Only changed entries are written; every cell is then reloaded so memory matches the
        // store.
        if (m_store.myPaletteEntry(cell) != contents.entries[index])
            m_store.setMyPaletteEntry(cell, contents.entries[index]);
        loadCell(index);
    }
    if (withDescription)
        setDescription(contents.description);
}

void PaletteModel::setCell(const QPoint &cell, const QUuid &collection, const DB::ColorEntry &entry)
{
    // Positions outside the grid are ignored; otherwise memory and store change together.
    if (!isCell(cell))
        return;
    CellContents &target = m_cells[indexOf(cell)];
    target.item = DB::ItemIndex(collection, entry);
    target.color = QColor(entry.red, entry.green, entry.blue);
    target.label = DB::chipLabel(collection, entry);
    m_store.setMyPaletteEntry(cell, target.item);
}

void PaletteModel::emptyCell(const QPoint &cell)
{
    // No position check here: clearCell checks first, and clearPalette passes only indices below
    // cellCount.
    m_cells[indexOf(cell)] = CellContents();
    m_store.setMyPaletteEntry(cell, DB::ItemIndex());
}

void PaletteModel::clearCell(const QPoint &cell)
{
    if (isCell(cell))
        emptyCell(cell);
}

void PaletteModel::clearPalette(bool chips, bool description)
{
    if (chips) {
        for (int index = 0; index < cellCount; ++index)
            emptyCell(cellAt(index));
    }
    if (description)
        setDescription(QString());
}

void PaletteModel::dropChip(const QPoint &cell, const QUuid &collection,
                            const DB::ColorEntry &entry)
{
    // An unselected target gets the chip alone and the selection stays; a selected one spreads the
    // chip to all selected cells.
    if (!isSelected(cell)) {
        setCell(cell, collection, entry);
        return;
    }
    for (const QPoint &selected : std::as_const(m_selection))
        setCell(selected, collection, entry);
}

bool PaletteModel::insertChip(const QUuid &collection, const DB::ColorEntry &entry,
                              ChipPlacement placement)
{
    if (placement == ReplaceSelectedCells && !m_selection.isEmpty()) {
        for (const QPoint &selected : std::as_const(m_selection))
            setCell(selected, collection, entry);
        return true;
    }
    const QPoint cell = firstEmptyCell();
    // A full palette gives (-1,-1): nothing changes and false is returned.
    if (!isCell(cell))
        return false;
    setCell(cell, collection, entry);
    return true;
}

// A chip whose collection is not installed shows an empty cell but keeps its key for when the
// collection returns: Insert takes such a cell only when no other is free.
QPoint PaletteModel::firstEmptyCell() const
{
    QPoint hidden(-1, -1);
    for (int index = 0; index < cellCount; ++index) {
        const QPoint cell = cellAt(index);
        if (hasChip(cell))
            continue;
        // A cell storing no key wins at once; one with an unloaded key is only the fallback. E.g.
        // if cell 2 holds an unloaded key and cell 5 nothing, cell 5 is returned.
        if (m_store.myPaletteEntry(cell).rowId <= 0)
            return cell;
        if (!isCell(hidden))
            hidden = cell;
    }
    return hidden;
}

bool PaletteModel::moveChip(const QPoint &from, const QPoint &to)
{
    // hasChip tests the loaded chip, so a cell that shows empty cannot be the source even when it
    // stores a key.
    if (!isCell(from) || !isCell(to) || from == to || !hasChip(from))
        return false;
    // The stored entries swap, so that a chip that does not load now moves along unharmed.
    const DB::ItemIndex moved = m_store.myPaletteEntry(from);
    const DB::ItemIndex displaced = m_store.myPaletteEntry(to);
    m_store.setMyPaletteEntry(to, moved);
    m_store.setMyPaletteEntry(from, displaced);
    loadCell(indexOf(from));
    loadCell(indexOf(to));
    return true;
}

void PaletteModel::eraseSelected()
{
    for (const QPoint &selected : std::as_const(m_selection))
        clearCell(selected);
}

void PaletteModel::setDescription(const QString &description)
{
    m_description = description;
    m_store.setMyPaletteDescription(description);
}

bool PaletteModel::isSelected(const QPoint &cell) const
{
    return m_selection.contains(cell);
}

bool PaletteModel::selectionHoldsChip() const
{
    for (const QPoint &selected : m_selection) {
        if (hasChip(selected))
            return true;
    }
    return false;
}

void PaletteModel::setSelected(const QPoint &cell, bool selected)
{
    // The early return on no change keeps each cell in the list at most once and writes the store
    // only on a change.
    if (selected == isSelected(cell))
        return;
    if (selected)
        m_selection.append(cell);
    else
        m_selection.removeOne(cell);
    m_store.setMyPaletteSelected(cell, selected);
}

void PaletteModel::selectOnly(const QPoint &cell)
{
    if (!isCell(cell))
        return;
    // Deselects through setSelected so each cell's stored flag is cleared too.
    while (!m_selection.isEmpty())
        setSelected(m_selection.constFirst(), false);
    setSelected(cell, true);
}

void PaletteModel::toggleSelected(const QPoint &cell)
{
    if (isCell(cell))
        setSelected(cell, !isSelected(cell));
}

bool PaletteModel::gridVisible() const
{
    return m_store.myPaletteGridVisible();
}

void PaletteModel::setGridVisible(bool visible)
{
    m_store.setMyPaletteGridVisible(visible);
}

bool PaletteModel::saveTo(PaletteFileFormat format, const QString &path, QString *error) const
{
    return writePaletteFile(paletteFileText(*this, format), path, error);
}

PaletteModel::LoadResult PaletteModel::loadFrom(const QString &path, QString *error)
{
    PaletteFileContents contents;
    // Every readPaletteFile outcome other than Read becomes FileNotOpened, with the palette
    // untouched.
    if (readPaletteFile(path, contents, error) != PaletteFileRead::Read)
        return FileNotOpened;
    return load(contents, error);
}

PaletteModel::LoadResult PaletteModel::load(const PaletteFileContents &contents, QString *error)
{
    // This check comes before clearPalette, so a file that is no palette wipes nothing.
    if (!contents.isPalette) {
        if (error)
            *error = contents.error;
        return NotAPalette;
    }
    // Cells the file does not fill end empty; a later chip at the same cell overwrites an earlier
    // one.
    clearPalette(true, true);
    setDescription(boundedPaletteDescription(contents.description));
    for (const PaletteFileChip &chip : contents.chips) {
        if (chip.accepted)
            setCell(QPoint(chip.column, chip.row), chip.collection, chip.entry);
    }
    return Loaded;
}

int PaletteModel::fillEmptyCells(const PaletteFileContents &contents)
{
    int placed = 0;
    int index = 0;
    for (const PaletteFileChip &chip : contents.chips) {
        if (!chip.accepted)
            continue;
        // index only moves forward, and cells with an unloaded key count as free. E.g. with cells
        // 0 and 2 filled, three chips land in cells 1, 3 and 4.
        while (index < cellCount && hasChip(cellAt(index)))
            ++index;
        // Once the grid is full, the remaining chips are neither placed nor counted.
        if (index == cellCount)
            break;
        setCell(cellAt(index), chip.collection, chip.entry);
        ++placed;
    }
    return placed;
}

} // namespace Corvane
