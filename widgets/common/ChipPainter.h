#pragma once

#include <QPixmap>
#include <Qt>

class QColor;
class QFont;
class QPainter;
class QRect;
class QString;

namespace Corvane {

// What the picker draws alike wherever chips stand: their frames, the swatches themselves, the
// marks of selection, drop target and keyboard, and the notes under them. Each function leaves
// the painter as it found it.

// How a swatch's edge is drawn.
enum class SwatchEdge {
    // The colour alone.
    None,
    // A faint, lighter line of the colour on its last pixels (the card roller's chips).
    Light,
    // The frame grey around it and the faint, lighter line just inside (the trend colours).
    Double,
    // The frame grey right of it and below it, where it meets its neighbours (the schemes).
    Divided,
};

// The frame of a chip, a card or a block of chips: two soft rounded shadow lines outside and
// the dark outline, which runs on the last pixels of `outer`.
void paintChipFrame(QPainter &painter, const QRect &outer);

// The frame around a chip of My Palette's full view: wider and lighter than a card's chip's,
// antialiased; its outline runs one pixel right of and below `grid`.
void paintGridFrame(QPainter &painter, const QRect &grid);

// Fills `rect` with `color`, lays `overlay` over it scaled to the rectangle when there is one,
// and draws the edge.
void paintSwatch(QPainter &painter, const QRect &rect, const QColor &color, SwatchEdge edge,
                 const QPixmap &overlay = QPixmap());

// The two-pixel antialiased line around a selected chip, and around the cell a drag would drop
// on, drawn on `rect`.
void paintSelection(QPainter &painter, const QRect &rect);
void paintDropTarget(QPainter &painter, const QRect &rect);

// The chip the arrow keys went to: the dotted focus line twice, around `chip` grown by `margin`
// and just inside that, so that the mark stands out on a chip as on the ground.
void paintKeyboardChip(QPainter &painter, const QRect &chip, int margin);

// A note by the chips (the drag hint, the word that a scheme is empty): `text` in the italic of
// `font` in the captions' grey, drawn twice, on one line, elided to `area`.
void paintHint(QPainter &painter, const QRect &area, const QString &text, const QFont &font,
               Qt::Alignment alignment);

} // namespace Corvane
