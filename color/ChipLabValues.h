#pragma once

#include "ColorMath.h"
#include "LabEntry.h"

#include <QUuid>
#include <QVector>

#include <memory>
#include <utility>
#include <vector>

namespace Corvane {

// The chips of a collection with their CIELAB values, grouped into cells of a CIELAB grid for
// the nearest-colour search: a search bounds the difference to each cell from the cell's
// extent, looks into the cells in widening rings of that bound, and stops once every cell
// left is bound to lie farther than the matches found.
class ChipLabValues
{
public:
    ChipLabValues() = default;
    explicit ChipLabValues(QVector<DB::LabEntry> entries);

    // The collection's values, read once per state of its file (its path, size and
    // modification time) and kept, so that coming back to a collection reads nothing.
    // Empty when the collection does not open or the read fails; `status`, when given, is
    // then the failure's negative status (of DB::ensureConnection or DB::loadLabEntries).
    static std::shared_ptr<const ChipLabValues> of(const QUuid &collection, int *status = nullptr);

    // Every chip in the order read.
    const QVector<DB::LabEntry> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

    // The `maxCount` chips nearest to `reference`: always what findNearestColorsPlain gives
    // over entries(), ties in the order read included.
    void findNearest(const DB::LabEntry &reference, int maxCount,
                     QVector<NearestMatch> &results) const;

private:
    // One candidate with its place in the order read.
    struct Member
    {
        DB::LabEntry lab;
        int index = 0;
        double chromaMax = 0.0; // the largest C' it can have
    };
    // The chips of one grid cell, members [begin, end), with their extent in L*, a* and b*.
    struct Cell
    {
        double low[3] = {0.0, 0.0, 0.0};
        double high[3] = {0.0, 0.0, 0.0};
        double chromaMax = 0.0; // the largest C' of its chips
        int begin = 0;
        int end = 0;
    };
    // A match found so far, with the place that breaks ties as the plain pass does.
    struct Kept
    {
        double deltaE = 0.0;
        int index = 0;
    };

    // The cell of the chips byCell[first, end), whose members it appends.
    Cell cellOf(const std::vector<std::pair<qint64, int>> &byCell, size_t first, size_t end);
    static void keep(QVector<Kept> &kept, const Kept &match, int maxCount);
    // A lower bound of the squared difference of any chip of `cell` to `reference`.
    // What a search knows of its reference.
    struct Reference
    {
        DB::LabEntry lab;
        double chroma = 0.0; // C*
        double chromaMax = 0.0; // the largest C' it can have
    };

    static double cellBoundSquared(const Cell &cell, const Reference &reference);
    // Looks at the chips of a cell, keeping those among the nearest; `limit` follows.
    void searchCell(const Cell &cell, const Reference &reference, int maxCount, QVector<Kept> &kept,
                    double &limit) const;

    QVector<DB::LabEntry> m_entries;
    QVector<Member> m_members;
    QVector<Cell> m_cells;
};

} // namespace Corvane
