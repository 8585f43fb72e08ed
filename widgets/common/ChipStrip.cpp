/*
 * Answers geometry questions about the strip by scanning the chips in order, paints them, shows a
 * chip's tool tip on demand and measures a drag's distance. indexAt returns the first hit, so
 * where rectangles overlap the earlier chip wins.
 */
#include "ChipStrip.h"

#include "CollectionSettings.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

namespace Corvane {

QRect ChipStrip::bounds() const
{
    // A null QRect united with a rectangle gives that rectangle, so the union starts from the
    // first chip.
    QRect united;
    for (const StripChip &chip : m_chips)
        united = united.united(chip.rect);
    return united;
}

std::vector<QRect> ChipStrip::rects() const
{
    std::vector<QRect> rects;
    rects.reserve(m_chips.size());
    for (const StripChip &chip : m_chips)
        rects.push_back(chip.rect);
    return rects;
}

int ChipStrip::indexAt(const QPoint &point) const
{
    for (size_t i = 0; i < m_chips.size(); ++i) {
        if (m_chips.at(i).rect.contains(point))
            return int(i);
    }
    return -1;
}

void ChipStrip::paint(QPainter &painter, SwatchEdge edge) const
{
    for (const StripChip &chip : m_chips)
        paintSwatch(painter, chip.rect, chip.color, edge);
}

// The text is read when the pointer rests on a chip: a page shows dozens of chips and builds
// them at every paint.
int ChipStrip::showToolTipAt(QWidget *widget, const QPoint &point) const
{
    const int index = indexAt(point);
    if (index < 0) {
        QToolTip::hideText();
        return -1;
    }
    const StripChip &chip = at(index);
    QToolTip::showText(widget->mapToGlobal(chip.rect.topRight()),
                       DB::colorTooltipText(chip.collection, chip.rowId, true), widget);
    return index;
}

bool DragStart::reached(const QPoint &global) const
{
    // The Manhattan distance (dx + dy) must exceed the platform's drag distance: with 10, a move
    // of 6 right and 5 down starts a drag, but 5 and 5 does not.
    return (global - m_press).manhattanLength() > QApplication::startDragDistance();
}

} // namespace Corvane
