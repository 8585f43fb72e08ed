#pragma once

#include "ChipPainter.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QUuid>

#include <optional>
#include <utility>
#include <vector>

class QPainter;
class QWidget;

namespace Corvane {

// One chip as a widget lays it out: where it stands, and the collection, row and colour it
// shows.
struct StripChip
{
    QRect rect;
    QUuid collection;
    qint64 rowId = -1;
    QColor color;
};

// The chips a widget shows, in their order: the one place their rectangles are kept, for the
// painting, the hit test, the tool tips and the arrow keys' steps alike.
class ChipStrip
{
public:
    using const_iterator = std::vector<StripChip>::const_iterator;

    void clear() { m_chips.clear(); }
    void append(const StripChip &chip) { m_chips.push_back(chip); }
    int size() const { return int(m_chips.size()); }
    bool isEmpty() const { return m_chips.empty(); }
    const StripChip &at(int index) const { return m_chips.at(size_t(index)); }
    const_iterator begin() const { return m_chips.cbegin(); }
    const_iterator end() const { return m_chips.cend(); }

    // The union of the chips' rectangles; null without chips.
    QRect bounds() const;
    // The chips' rectangles in order.
    std::vector<QRect> rects() const;
    // The index of the first chip whose rectangle holds `point`, or -1.
    int indexAt(const QPoint &point) const;

    // Each chip as a swatch with `edge`, in order.
    void paint(QPainter &painter, SwatchEdge edge) const;
    // The colour tool tip of the chip under `point` (in `widget`'s coordinates) at the chip's
    // top-right corner; off the chips any tip hides. Returns the chip's index, or -1.
    int showToolTipAt(QWidget *widget, const QPoint &point) const;

private:
    std::vector<StripChip> m_chips;
};

// Where a drag may begin: the press, and whether the pointer has gone far enough from it.
class DragStart
{
public:
    void press(const QPoint &global) { m_press = global; }
    bool reached(const QPoint &global) const;

private:
    QPoint m_press;
};

// A press held for a drag: the drag carries the chip pressed, wherever the pointer went
// before the drag began, and begins once the pointer has gone far enough from the press.
template<typename Chip> class ChipPress
{
public:
    // A press at `global` (screen coordinates) on `chip`, or on no chip.
    void press(const QPoint &global, std::optional<Chip> chip)
    {
        m_start.press(global);
        m_chip = std::move(chip);
    }
    void release() { m_chip.reset(); }
    // The chip pressed, once the pointer at `global` has gone far enough from the press. The
    // drag that follows swallows the button's release, so the press ends here.
    std::optional<Chip> takeForDrag(const QPoint &global)
    {
        if (!m_chip || !m_start.reached(global))
            return std::nullopt;
        return std::exchange(m_chip, std::nullopt);
    }

private:
    DragStart m_start;
    std::optional<Chip> m_chip;
};

} // namespace Corvane
