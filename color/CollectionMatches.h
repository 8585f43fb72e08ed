#pragma once

#include "NearestChips.h"

#include <QString>
#include <QUuid>
#include <QVector>

namespace Corvane {

// The same colour in every collection: the chips of each installed collection nearest to it.

// How near a match lies by its collection's "cie2000.delta.intervals": 0 within the first
// interval (a match), n beyond the last of n intervals (far), the place of the first interval
// it lies within in between.
int closenessRank(double deltaE, const QVector<double> &intervals);

// The nearest chips of one collection.
struct CollectionNearest
{
    QUuid collection;
    QString collectionName;
    QVector<double> intervals; // its "cie2000.delta.intervals", for closenessRank
    QVector<ChipMatch> matches; // nearest first; empty when none loads
    int status = 0; // 0, or the negative status of the read that failed
};

// The `count` chips nearest to `reference` in each selectable collection, in the order of the
// collection list, passing over `excluded` (none when null). A collection whose values or
// chips cannot be read is listed with its status and no matches.
QVector<CollectionNearest> nearestInEachCollection(const DB::LabEntry &reference, int count,
                                                   const QUuid &excluded = QUuid());

// A chip's name: the first name of its collection's row name display order, else its first
// name column.
QString chipDisplayName(const QUuid &collection, const DB::ColorEntry &chip);

} // namespace Corvane
