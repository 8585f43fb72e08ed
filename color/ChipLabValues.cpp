/*
 * Indexes one collection's CIELAB values for a nearest-chip search by CIEDE2000. The constructor
 * sorts chips into a coarse grid of cells. For each cell it records the actual L*, a* and b* range
 * and the largest primed chroma. findNearest bounds every cell from below, then visits cells in
 * widening rings of that bound. As results fill, it tightens a limit, so whole cells and single
 * chips are skipped without computing the full difference. The `of` factory goes through a static
 * KeptPerFile holder keyed by collection, which supplies the loader used when values must be
 * loaded.
 */
#include "ChipLabValues.h"

#include "CardQueries.h"
#include "CollectionRegistry.h"
#include "KeptPerFile.h"
#include "NearestBounds.h"
#include "StatusCodes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Corvane {

namespace {

// Beyond this many results most cells are looked into anyway; the plain pass serves.
constexpr int kIndexedMaxCount = 64;
// The edge of a grid cell in L*, a* and b*.
constexpr double kCellEdge = 5.0;
// The bound of the first ring of cells looked into; each next ring doubles it.
constexpr double kFirstRing = 2.0;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Chips whose values are not all finite (or absurdly large) share a cell that every search
// looks into.
constexpr qint64 kUnboundedCell = -1;
constexpr double kLargestValue = 1e6;

// Each axis is floored to a multiple of the cell edge and offset by 2^19, so negative values stay
// positive in 20 bits. For example, L* 52.3 falls in cell 10, stored as 524298, and a* -3 falls in
// cell -1, stored as 524287. A NaN fails the comparison and sends the chip to the unbounded cell.
qint64 cellKey(const DB::LabEntry &lab)
{
    const double values[3] = {lab.l, lab.a, lab.b};
    for (const double value : values) {
        if (!(std::fabs(value) <= kLargestValue))
            return kUnboundedCell;
    }
    // 20 bits for each axis hold every cell of values up to 1e6 either side of 0.
    const auto axis = [](double value) {
        return (qint64(std::floor(value / kCellEdge)) + (1 << 19)) & 0xFFFFF;
    };
    return (axis(lab.l) << 40) | (axis(lab.a) << 20) | axis(lab.b);
}

// SL at its largest for a reference lightness and candidates between `low` and `high`.
double lightnessWeightMax(double reference, double low, double high)
{
    // The weight is the larger of the values at the two ends of the lightness range.
    return std::max(NearestBounds::lightnessWeightMax(reference, low),
                    NearestBounds::lightnessWeightMax(reference, high));
}

} // namespace

ChipLabValues::ChipLabValues(QVector<DB::LabEntry> entries) : m_entries(std::move(entries))
{
    // The chips ordered by cell, then each run of one cell made a cell.
    std::vector<std::pair<qint64, int>> byCell;
    byCell.reserve(size_t(m_entries.size()));
    for (int i = 0; i < m_entries.size(); ++i)
        byCell.emplace_back(cellKey(m_entries.at(i)), i);
    // Sorting the pairs puts each cell's chips together in entry order, with the unbounded cell's
    // key of -1 first.
    std::sort(byCell.begin(), byCell.end());
    m_members.reserve(m_entries.size());
    // Each run of equal keys becomes one cell, whose members are contiguous in m_members from
    // begin up to end.
    for (size_t first = 0; first < byCell.size();) {
        size_t end = first;
        while (end < byCell.size() && byCell[end].first == byCell[first].first)
            ++end;
        m_cells.append(cellOf(byCell, first, end));
        first = end;
    }
}

ChipLabValues::Cell ChipLabValues::cellOf(const std::vector<std::pair<qint64, int>> &byCell,
                                          size_t first, size_t end)
{
    const bool unbounded = byCell[first].first == kUnboundedCell;
    Cell cell;
    cell.begin = int(m_members.size());
    for (int axis = 0; axis < 3; ++axis) {
        // Starting low at +infinity and high at -infinity lets the first member set both. The
        // unbounded cell keeps an infinite range on every axis and an infinite chroma, so its gap
        // is always zero.
        cell.low[axis] = unbounded ? -kInfinity : kInfinity;
        cell.high[axis] = unbounded ? kInfinity : -kInfinity;
    }
    cell.chromaMax = unbounded ? kInfinity : 0.0;
    for (size_t i = first; i < end; ++i) {
        const DB::LabEntry &lab = m_entries.at(byCell[i].second);
        // The range is the members' actual extent, which is tighter than the grid cell's edges.
        const Member member {lab, byCell[i].second, NearestBounds::primedChromaMax(lab)};
        const double values[3] = {lab.l, lab.a, lab.b};
        for (int axis = 0; axis < 3 && !unbounded; ++axis) {
            cell.low[axis] = std::min(cell.low[axis], values[axis]);
            cell.high[axis] = std::max(cell.high[axis], values[axis]);
        }
        cell.chromaMax = std::max(cell.chromaMax, member.chromaMax);
        m_members.append(member);
    }
    cell.end = int(m_members.size());
    return cell;
}

std::shared_ptr<const ChipLabValues> ChipLabValues::of(const QUuid &collection, int *status)
{
    int ignored = DB::StatusOk;
    // A null status is written into a local, so callers may omit it.
    int &result = status ? *status : ignored;
    result = DB::ensureConnection(collection);
    // A collection that does not connect gets a fresh empty instance, built without going through
    // `kept`.
    if (result < 0)
        return std::make_shared<const ChipLabValues>();
    static DB::KeptPerFile<std::shared_ptr<const ChipLabValues>> kept;
    // The loader's status is written to `result` only when `kept` runs the loader; otherwise
    // `result` keeps the connection's status.
    return kept.value(collection, QStringLiteral("CIELAB values"), [&collection, &result] {
        QVector<DB::LabEntry> entries;
        result = DB::loadLabEntries(collection, entries);
        return std::make_shared<const ChipLabValues>(std::move(entries));
    });
}

void ChipLabValues::keep(QVector<Kept> &kept, const Kept &match, int maxCount)
{
    // `kept` stays ordered by difference, then by entry index, so in a tie the earlier entry ranks
    // first. For example, with maxCount 1 holding (2.0, index 5), the entry (2.0, index 3) goes in
    // front and index 5 is dropped.
    const auto position = std::upper_bound(
        kept.begin(), kept.end(), match, [](const Kept &value, const Kept &other) {
            return value.deltaE < other.deltaE
                || (value.deltaE == other.deltaE && value.index < other.index);
        });
    // An insertion point at or past maxCount cannot enter the list.
    if (position - kept.begin() >= maxCount)
        return;
    kept.insert(position, match);
    if (kept.size() > maxCount)
        kept.removeLast();
}

double ChipLabValues::cellBoundSquared(const Cell &cell, const Reference &reference)
{
    const double values[3] = {reference.lab.l, reference.lab.a, reference.lab.b};
    double gap[3];
    for (int axis = 0; axis < 3; ++axis)
        gap[axis] = std::max({0.0, cell.low[axis] - values[axis], values[axis] - cell.high[axis]});
    const double meanChromaMax = (reference.chromaMax + cell.chromaMax) / 2.0;
    return NearestBounds::extentBoundSquared(
        gap[0], gap[1], gap[2], lightnessWeightMax(reference.lab.l, cell.low[0], cell.high[0]),
        meanChromaMax, NearestBounds::chromaShare(meanChromaMax));
}

void ChipLabValues::searchCell(const Cell &cell, const Reference &reference, int maxCount,
                               QVector<Kept> &kept, double &limit) const
{
    // The share left by the rotation term is smallest for the cell's most vivid chip.
    const double share = NearestBounds::chromaShare((reference.chromaMax + cell.chromaMax) / 2.0);
    for (int m = cell.begin; m < cell.end; ++m) {
        const Member &candidate = m_members.at(m);
        const double deltaL = candidate.lab.l - reference.lab.l;
        const double coarse = NearestBounds::extentBoundSquared(
            deltaL, candidate.lab.a - reference.lab.a, candidate.lab.b - reference.lab.b,
            NearestBounds::lightnessWeightMax(reference.lab.l, candidate.lab.l),
            (reference.chromaMax + candidate.chromaMax) / 2.0, share);
        // Two cheaper tests against the current limit come before the full CIEDE2000; a chip that
        // fails either is skipped.
        if (coarse > limit * limit
            || NearestBounds::differenceExceeds(reference.lab, reference.chroma, candidate.lab,
                                                limit))
            continue;
        keep(kept, {deltaE2000(reference.lab, candidate.lab), candidate.index}, maxCount);
        // Once the list is full, its worst difference sets the limit, so later chips and cells
        // must do better.
        if (kept.size() == maxCount)
            limit = NearestBounds::limitAbove(kept.last().deltaE);
    }
}

void ChipLabValues::findNearest(const DB::LabEntry &reference, int maxCount,
                                QVector<NearestMatch> &results) const
{
    // Larger counts go to findNearestColorsPlain over all entries.
    if (maxCount > kIndexedMaxCount) {
        findNearestColorsPlain(reference, m_entries, results, maxCount);
        return;
    }
    results.clear();
    if (maxCount <= 0)
        return;
    const Reference known {reference, NearestBounds::chromaOf(reference),
                           NearestBounds::primedChromaMax(reference)};
    QVector<double> bounds(m_cells.size());
    for (int i = 0; i < m_cells.size(); ++i)
        bounds[i] = cellBoundSquared(m_cells.at(i), known);

    QVector<Kept> kept;
    kept.reserve(maxCount + 1);
    double limit = kInfinity;
    // Rings of cells by their bound, (ring, nextRing]: each cell is looked into once, the
    // nearest cells of a ring first, so that the limit tightens early.
    QVector<std::pair<double, int>> ringCells;
    double ring = -1.0;
    double nextRing = kFirstRing;
    bool cellsLeft = true;
    // Rings are bounds in difference units, compared squared: the first takes bounds up to 4 (2
    // squared), then up to 16, 64 and so on. The loop stops when no cell lies beyond the current
    // ring, or when the limit no longer exceeds the ring just passed, since every cell left is at
    // least that far.
    while (cellsLeft && limit > ring) {
        // A value of -1 admits bounds of 0 into the first ring.
        const double ringSquared = ring < 0.0 ? -1.0 : ring * ring;
        const double nextSquared = nextRing * nextRing;
        ringCells.clear();
        cellsLeft = false;
        for (int i = 0; i < m_cells.size(); ++i) {
            const double bound = bounds.at(i);
            if (bound > nextSquared)
                cellsLeft = true;
            else if (bound > ringSquared)
                ringCells.append({bound, i});
        }
        std::sort(ringCells.begin(), ringCells.end());
        for (const auto &[bound, i] : std::as_const(ringCells)) {
            // Cells are sorted by bound, so the first one beyond the limit ends the ring.
            if (bound > limit * limit)
                break;
            searchCell(m_cells.at(i), known, maxCount, kept, limit);
        }
        ring = nextRing;
        nextRing *= 2.0;
    }

    results.reserve(kept.size());
    for (const Kept &match : std::as_const(kept))
        results.append({match.deltaE, m_entries.at(match.index).rowId});
}

} // namespace Corvane
