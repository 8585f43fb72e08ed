#pragma once

#include "ColorEntry.h"
#include "Enums.h"
#include "ItemIndex.h"
#include "StateStore.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>

#include <array>

namespace Corvane {

struct PaletteFileContents;

// The contents of My Palette: 4 × 6 cells of chip references, their selection and the
// description, written through to the state store on every change. Shared by My Palette's
// widget, its full view and the command line; it holds no widget code. A cell position is
// (x = column 0..5, y = row 0..3); any other position is no cell.
class PaletteModel
{
public:
    static constexpr int rows = 4;
    static constexpr int columns = 6;
    static constexpr int cellCount = rows * columns;

    // How loadFrom ended.
    enum LoadResult {
        FileNotOpened, // missing or not writable: nothing changed, nothing to report
        NotAPalette, // opened but not a palette of a known version and system: nothing changed
        Loaded // the palette was replaced by the file's contents
    };

    // What an undoable change of the palette replaces: the stored chip of every cell (also
    // one that does not load now) and the description.
    struct Contents
    {
        std::array<DB::ItemIndex, cellCount> entries;
        QString description;

        bool operator==(const Contents &other) const
        {
            return entries == other.entries && description == other.description;
        }
        bool operator!=(const Contents &other) const { return !(*this == other); }
    };

    // What one cell shows: its chip, with colour and label, or nothing (row id -1).
    struct CellContents
    {
        DB::ItemIndex item;
        QColor color = Qt::transparent;
        QString label;

        bool hasChip() const { return item.rowId > 0; }
    };

    // The cell as `store` holds it now: its stored chip when that loads, else an empty cell.
    // The one reading rule for the model and for views that read the store at every paint.
    static CellContents storedCell(const StateStore &store, const QPoint &cell);

    // A model on the user's store, or on the given one.
    explicit PaletteModel(const StateStore &store = StateStore());

    const StateStore &store() const { return m_store; }

    static int rowCount() { return rows; }
    static int columnCount() { return columns; }
    static bool isCell(const QPoint &cell);
    // The position of cell `index` in reading order (row by row).
    static QPoint cellAt(int index);

    DB::ItemIndex itemAt(const QPoint &cell) const;
    // Transparent, empty and -1 for empty cells and for positions outside the palette.
    QColor colorAt(const QPoint &cell) const;
    QString nameAt(const QPoint &cell) const;
    qint64 rowIdAt(const QPoint &cell) const;
    bool hasChip(const QPoint &cell) const;
    bool isEmpty() const;
    // The code at the start of a cell's name (DB::chipLabelCode), and the chip's name after it
    // (empty when the label is the code alone).
    static QString labelCode(const QString &label);
    static QString labelName(const QString &label);

    // Reads the cells, the selection and the description from the store. A cell whose stored
    // chip does not parse or no longer loads is empty in memory; its key stays for when it
    // loads again.
    void restoreFromStore();

    Contents contents() const;
    // Stores the chips of `contents` (and its description when `withDescription`) and reads
    // the cells back from the store. The selection stays.
    void restore(const Contents &contents, bool withDescription);

    // Puts the chip into the cell and stores it.
    void setCell(const QPoint &cell, const QUuid &collection, const DB::ColorEntry &entry);
    // Empties the cell and removes its stored chip.
    void clearCell(const QPoint &cell);
    // Empties every cell and/or the description; the selection stays.
    void clearPalette(bool chips, bool description);
    // A dropped chip fills every selected cell when `cell` is selected, else `cell` alone.
    void dropChip(const QPoint &cell, const QUuid &collection, const DB::ColorEntry &entry);
    // Puts a chip in without a target cell (Insert, Ctrl+Return, Shift+Insert).
    // AddToFirstEmptyCell fills the first empty cell in reading order, whatever is selected,
    // and replaces nothing: false when the palette is full. ReplaceSelectedCells fills every
    // selected cell, replacing their chips; without a selection it adds as Insert does.
    bool insertChip(const QUuid &collection, const DB::ColorEntry &entry,
                    ChipPlacement placement = AddToFirstEmptyCell);
    // The cell Insert fills: the first cell in reading order that stores no chip; failing
    // that, the first whose stored chip does not load (it shows empty); (-1,-1) when full.
    QPoint firstEmptyCell() const;
    bool isFull() const { return !isCell(firstEmptyCell()); }
    // Moves the chip of `from` to `to`; a chip stored in `to` goes to `from` (the two swap).
    // The selection stays with its cells. False when nothing moved: `from` shows no chip,
    // the cells are the same, or one is outside the palette.
    bool moveChip(const QPoint &from, const QPoint &to);
    // Empties every selected cell; the selection stays.
    void eraseSelected();

    QString description() const { return m_description; }
    // Takes and stores the description.
    void setDescription(const QString &description);

    const QList<QPoint> &selection() const { return m_selection; }
    bool isSelected(const QPoint &cell) const;
    // Whether some selected cell holds a chip.
    bool selectionHoldsChip() const;
    // Makes `cell` the only selected cell.
    void selectOnly(const QPoint &cell);
    // Adds `cell` to the selection or takes it out.
    void toggleSelected(const QPoint &cell);

    bool gridVisible() const;
    void setGridVisible(bool visible);

    // Writes the palette to `path`; false when nothing was written (no chip loads for a text
    // export, or the file cannot be written). An existing file is replaced only as a whole.
    bool saveTo(PaletteFileFormat format, const QString &path, QString *error = nullptr) const;

    // Replaces the palette with the contents of a palette file. The selection stays.
    LoadResult loadFrom(const QString &path, QString *error = nullptr);
    // The same for contents already read: the description and the accepted chips, in file
    // order, replace cells and description when the contents are a palette.
    LoadResult load(const PaletteFileContents &contents, QString *error = nullptr);

    // Puts the accepted chips of `contents`, in file order, into the cells without a chip, in
    // reading order, until none is left; the chips placed. Description and selection stay.
    int fillEmptyCells(const PaletteFileContents &contents);

private:
    static int indexOf(const QPoint &cell) { return cell.y() * columns + cell.x(); }
    // Reads cell `index` from the store; empty when its chip does not load.
    void loadCell(int index);
    void emptyCell(const QPoint &cell);
    void setSelected(const QPoint &cell, bool selected);

    StateStore m_store;
    std::array<CellContents, cellCount> m_cells;
    QList<QPoint> m_selection;
    QString m_description;
};

} // namespace Corvane
