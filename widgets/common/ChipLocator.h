#pragma once

#include <QPoint>
#include <QRect>
#include <QUuid>

#include <optional>

namespace Corvane {

// A chip that a widget shows: its collection and row, and where it stands in the widget.
struct ChipRef
{
    QUuid collection;
    qint64 rowId = -1;
    QRect rect;
};

// What a widget that shows chips answers: which chip stands at a point. Helpers that act on
// any chip (the matches in other collections) ask through it instead of knowing each layout.
class ChipLocator
{
public:
    // The chip at `position` (in the widget's coordinates) that the user may act on, or none:
    // off the chips, on an empty cell or on a chip hidden behind the made-to-order overlay.
    virtual std::optional<ChipRef> chipRefAt(const QPoint &position) const = 0;
    // The chip the keyboard marks (what Insert would put into My Palette), for the
    // context-menu key; none where the keys mark no chip.
    virtual std::optional<ChipRef> keyboardChipRef() const { return std::nullopt; }

protected:
    ~ChipLocator() = default;
};

} // namespace Corvane
