#pragma once

#include "ChipLabValues.h"
#include "ColorEntry.h"
#include "LabEntry.h"

#include <QStringList>
#include <QUuid>
#include <QVector>

#include <functional>

class QColor;

namespace Corvane {

// Finding the chips of a collection for a colour.

// One chip of a nearest-colour search with its CIEDE2000 difference to the colour sought.
struct ChipMatch
{
    DB::ColorEntry chip; // empty when it did not load
    double deltaE = 0.0;
    bool loaded = false;
};

// The chips of a collection with their CIELAB values, asked for only when needed: most
// colours are found without them.
using LabValuesSource = std::function<const ChipLabValues &()>;

// The `count` chips of `collection` nearest to `reference` by CIEDE2000 among `labValues`
// (that collection's CIELAB values), nearest first, each loaded by its row id. 0 when every
// one loads; else the negative status of the first that does not, whose match stays in `out`
// with `loaded` false. `out` is emptied first.
int nearestChips(const QUuid &collection, const ChipLabValues &labValues,
                 const DB::LabEntry &reference, int count, QVector<ChipMatch> &out);

// The chip a pasted or dropped colour names, with its collection: a chip whose code is one of
// `codes` in an enabled collection, else a chip of exactly the colour in an enabled
// collection, else the nearest chip of `shownCollection` (the collection on show, whose
// CIELAB values `labValues` gives) when it differs by less than the first of that
// collection's "cie2000.delta.intervals". Empty codes are passed over; without `labValues`
// the nearest chip is not sought. False when no chip is found.
bool chipForColor(const QColor &color, const QStringList &codes, const QUuid &shownCollection,
                  const LabValuesSource &labValues, QUuid &collection, DB::ColorEntry &chip);

} // namespace Corvane
