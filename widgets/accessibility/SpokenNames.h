#pragma once

#include <QString>
#include <QUuid>

namespace Corvane {

namespace DB {
class ColorEntry;
}

// The words assistive technology speaks for what the picker shows.

// A chip as a sighted user reads it: its code and name (its #RRGGBB where the collection
// gives it no name), then its extra texts in the collection's order, e.g.
// "TC 120-5 Mid Harbour Blue, LRV 42".
QString spokenChipName(const QUuid &collection, const DB::ColorEntry &chip);
// The same for a row id; empty when the chip does not load.
QString spokenChipName(const QUuid &collection, qint64 rowId);

} // namespace Corvane
