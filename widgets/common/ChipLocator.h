#pragma once

#include <QPoint>
#include <QUuid>

#include <optional>

namespace Corvane {

// A chip that a widget shows: its collection and row.
struct ChipRef
{
    QUuid collection;
    qint64 rowId = -1;
};

// What a widget that shows chips answers: which chip stands at a point. Helpers that act on
// any chip (the matches in other collections) ask through it instead of knowing each layout.
class ChipLocator
{
public:
    // The chip at `position` (in the widget's coordinates) that the user may act on, or none:
    // off the chips, on an empty cell or on a chip hidden behind the made-to-order overlay.
    virtual std::optional<ChipRef> chipRefAt(const QPoint &position) const = 0;

protected:
    ~ChipLocator() = default;
};

} // namespace Corvane
