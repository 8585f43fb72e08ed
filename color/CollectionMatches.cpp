/*
 * Finds, for one reference colour, the nearest chips in every listed collection except one, and
 * ranks a difference against a collection's intervals. nearestInEachCollection walks the ordered
 * collection list and calls nearestIn for each entry. nearestIn fills the collection's name and
 * intervals before reading, so a failed read still reports them. It then runs nearestChips over
 * the cached Lab values and drops the chips that did not load.
 */
#include "CollectionMatches.h"

#include "ChipLabValues.h"
#include "Collection.h"
#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "StatusCodes.h"

#include <algorithm>

namespace Corvane {

namespace {

QString nameOf(const QUuid &uuid)
{
    QSharedPointer<DB::Collection> collection;
    // A collection that does not load gets an empty name rather than failing the search.
    return DB::loadCollection(uuid, collection) == DB::StatusOk ? collection->name() : QString();
}

// The nearest chips of one collection; those that do not load are left out.
CollectionNearest nearestIn(const QUuid &collection, const DB::LabEntry &reference, int count)
{
    CollectionNearest result;
    result.collection = collection;
    result.collectionName = nameOf(collection);
    result.intervals = CollectionSettings::cie2000DeltaIntervals(collection);
    const std::shared_ptr<const ChipLabValues> values
        = ChipLabValues::of(collection, &result.status);
    // On a failed read the result keeps its status, name and intervals, with no matches.
    if (result.status != DB::StatusOk)
        return result;
    // More places than chips change nothing but the cost.
    const int places = int(std::min<qint64>(count, values->entries().size()));
    result.status = nearestChips(collection, *values, reference, places, result.matches);
    // Rows that failed to load are removed, so fewer than `places` matches can remain even with
    // status 0.
    result.matches.erase(std::remove_if(result.matches.begin(), result.matches.end(),
                                        [](const ChipMatch &match) { return !match.loaded; }),
                         result.matches.end());
    return result;
}

} // namespace

int closenessRank(double deltaE, const QVector<double> &intervals)
{
    // With intervals {1, 2, 5}: 0.8 gives 0, 2 gives 1 because the bound is inclusive, and 7 gives
    // 3. Empty intervals always give 0.
    const auto within = std::find_if(intervals.cbegin(), intervals.cend(),
                                     [deltaE](double interval) { return deltaE <= interval; });
    return int(within - intervals.cbegin());
}

QVector<CollectionNearest> nearestInEachCollection(const DB::LabEntry &reference, int count,
                                                   const QUuid &excluded)
{
    QVector<CollectionNearest> result;
    for (const QUuid &collection : DB::orderedCollectionUuids()) {
        if (collection != excluded)
            result.append(nearestIn(collection, reference, count));
    }
    return result;
}

QString chipDisplayName(const QUuid &collection, const DB::ColorEntry &chip)
{
    const QVector<qint64> order = DB::rowNameDisplayOrder(collection);
    // If that first name is empty for this chip, name column 0 is used instead.
    const QString name = order.isEmpty() ? QString() : chip.name(int(order.first()));
    return name.isEmpty() ? chip.name(0) : name;
}

} // namespace Corvane
