#include "ChipPainter.h"

#include "FocusMark.h"
#include "PickerColors.h"

#include <QCache>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTransform>

namespace Corvane {

namespace {

constexpr qreal kOuterShadowRadius = 3.0;
constexpr qreal kInnerShadowRadius = 2.0;
constexpr int kChipLightFactor = 150;
constexpr int kChipLightAlpha = 32;
constexpr qreal kSelectionWidth = 2.0;

// The faint line of a swatch's own colour, lighter, that keeps pale chips apart.
QColor swatchLight(const QColor &color)
{
    QColor light = color.lighter(kChipLightFactor);
    light.setAlpha(kChipLightAlpha);
    return light;
}

void paintEdge(QPainter &painter, const QRect &rect, const QColor &color, SwatchEdge edge)
{
    switch (edge) {
    case SwatchEdge::Light:
        painter.setPen(swatchLight(color));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        break;
    case SwatchEdge::Double:
        painter.setPen(kChipFrame);
        painter.drawRect(rect);
        painter.setPen(swatchLight(color));
        painter.drawRect(rect.adjusted(1, 1, -1, -1));
        break;
    case SwatchEdge::Divided:
        painter.setPen(kChipFrame);
        painter.drawLine(rect.right() + 1, rect.top(), rect.right() + 1, rect.bottom() + 1);
        painter.drawLine(rect.left(), rect.bottom() + 1, rect.right() + 1, rect.bottom() + 1);
        break;
    case SwatchEdge::None:
        break;
    }
}

// How far a chip frame's outer shadow reaches beyond the chip on each side.
const QPoint kFrameMargin(2, 2);
constexpr int kFrameImagesKept = 64;

void drawChipFrame(QPainter &painter, const QRect &outer)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(kChipShadowOuter);
    painter.drawRoundedRect(outer.adjusted(-2, -2, 1, 1), kOuterShadowRadius, kOuterShadowRadius);
    painter.setPen(kChipShadowInner);
    painter.drawRoundedRect(outer.adjusted(-1, -1, 0, 0), kInnerShadowRadius, kInnerShadowRadius);
    painter.setPen(kChipFrame);
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    painter.restore();
}

// Whether `painter` maps `topLeft` onto a whole device pixel, one device pixel per pixel,
// plainly blending: an image of the frame drawn there then gives exactly what drawing the frame
// there gives. (Scaled, the rings meet on a few pixels and blend in another order.)
bool blitsExactly(const QPainter &painter, const QPoint &topLeft)
{
    const QTransform transform = painter.deviceTransform();
    return transform.type() <= QTransform::TxTranslate
        && transform.map(QPointF(topLeft)) == QPointF(transform.map(topLeft))
        && painter.opacity() == 1.0
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// A chip frame drawn once per chip size into an image reaching kFrameMargin beyond the chip.
// Drawn straight, the toolkit spreads each translucent ring of a tall chip over its thread pool
// and waits for it, which costs far more than blending the image.
const QImage &chipFrameImage(const QSize &chip)
{
    static QCache<QString, QImage> images(kFrameImagesKept);
    const QString key = QStringLiteral("%1x%2").arg(chip.width()).arg(chip.height());
    if (const QImage *image = images.object(key))
        return *image;
    auto *image = new QImage(chip + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
    image->fill(Qt::transparent);
    QPainter painter(image);
    drawChipFrame(painter, QRect(kFrameMargin, chip));
    painter.end();
    images.insert(key, image);
    return *image;
}

void paintMark(QPainter &painter, const QRect &rect, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, kSelectionWidth));
    painter.drawRect(rect);
    painter.restore();
}

} // namespace

void paintChipFrame(QPainter &painter, const QRect &outer)
{
    const QPoint topLeft = outer.topLeft() - kFrameMargin;
    if (blitsExactly(painter, topLeft))
        painter.drawImage(topLeft, chipFrameImage(outer.size()));
    else
        drawChipFrame(painter, outer);
}

void paintGridFrame(QPainter &painter, const QRect &grid)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(kGridShadowOuter);
    painter.drawRoundedRect(QRectF(grid.adjusted(-2, -2, 3, 3)), kOuterShadowRadius,
                            kOuterShadowRadius);
    painter.setPen(kGridShadowInner);
    painter.drawRoundedRect(QRectF(grid.adjusted(-1, -1, 2, 2)), kInnerShadowRadius,
                            kInnerShadowRadius);
    painter.setPen(kGridFrameLine);
    painter.drawRect(grid.adjusted(0, 0, 1, 1));
    painter.restore();
}

void paintSwatch(QPainter &painter, const QRect &rect, const QColor &color, SwatchEdge edge,
                 const QPixmap &overlay)
{
    painter.fillRect(rect, color);
    if (!overlay.isNull())
        painter.drawPixmap(rect, overlay);
    if (edge == SwatchEdge::None)
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    paintEdge(painter, rect, color, edge);
    painter.restore();
}

void paintSelection(QPainter &painter, const QRect &rect)
{
    paintMark(painter, rect, kSelectionWhite);
}

void paintDropTarget(QPainter &painter, const QRect &rect)
{
    paintMark(painter, rect, kDropBlue);
}

void paintKeyboardChip(QPainter &painter, const QRect &chip, int margin)
{
    for (int line = margin; line >= margin - 1; --line)
        paintFocusFrame(painter, chip.adjusted(-line, -line, line, line));
}

void paintHint(QPainter &painter, const QRect &area, const QString &text, const QFont &font,
               Qt::Alignment alignment)
{
    QFont hintFont = font;
    hintFont.setItalic(true);
    painter.save();
    painter.setFont(hintFont);
    painter.setPen(kCaptionGrey);
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, area.width());
    const int flags = int(alignment) | Qt::TextSingleLine;
    painter.drawText(area, flags, shown);
    painter.drawText(area, flags, shown);
    painter.restore();
}

} // namespace Corvane
