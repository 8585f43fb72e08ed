#pragma once

#include "ItemIndex.h"

#include <QString>

namespace Corvane {

// The name a picked chip is handed to the host under: its label, followed by " - " and the
// chip's product codes joined with ", " when the chip's own collection asks for them
// ("export.color.name.append.product.code"). Row ids belong to each collection's file, so
// the setting and the codes come from the chip's collection, whatever collection is on show.
QString hostColorName(const DB::ItemIndex &chip, const QString &label);

} // namespace Corvane
