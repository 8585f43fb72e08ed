#pragma once

#include <QString>

namespace Corvane {

// A text of the collection on show by `key`, in English (`english`) where the collection lacks
// it: what the picker's newer texts fall back to.
QString shownText(const QString &key, const QString &english);

} // namespace Corvane
