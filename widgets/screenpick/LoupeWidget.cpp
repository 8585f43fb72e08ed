/*
 * Lays out and paints the loupe window: layoutParts fixes every rectangle once from the font and
 * the sample constants, setSample stores a sample and the texts derived from it, and paintEvent
 * draws only from those stored fields. The size is pinned at construction and never changes;
 * placement is static and reads no state.
 */
#include "LoupeWidget.h"

#include "CollectionSettings.h"
#include "InterfaceFonts.h"
#include "PickerColors.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

namespace Corvane {

namespace {

constexpr int kMargin = 6;
constexpr int kGap = 10;
constexpr int kSwatchSide = 14;
constexpr int kSwatchGap = 6;
constexpr int kTextWidth = 190;
constexpr int kLineGap = 8;
constexpr int kFontStep = 2;
constexpr int kDeltaEDecimals = 2;

// A rectangle's outline on its outermost pixels.
void drawOutline(QPainter &painter, const QRect &rect, const QColor &color)
{
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen's rectangle covers one pixel more to the right and below, hence the shrink.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void drawSwatch(QPainter &painter, const QRect &rect, const QColor &color)
{
    // An invalid colour (no readable pixel, no chip) leaves a framed empty square in the ground
    // colour.
    painter.fillRect(rect, color.isValid() ? color : kLoupeGround);
    drawOutline(painter, rect, kLoupeFrame);
}

} // namespace

LoupeWidget::LoupeWidget(QWidget *parent)
    : QWidget(parent,
              Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                  | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("LoupeWidget"));
    // Shown without activation, taking no focus and letting mouse events through, the loupe never
    // takes input from the session.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The font must be set before layoutParts, whose line height comes from its metrics;
    // setFixedSize then pins the size computed there.
    setFont(normalFont(kFontStep));
    layoutParts();
    setFixedSize(m_size);
}

QSize LoupeWidget::sizeHint() const
{
    return m_size;
}

// The magnifier at the left, framed; right of it three lines: the pixel's colour, the
// nearest chip and its difference.
void LoupeWidget::layoutParts()
{
    const int side = kSamplePixels * kZoom;
    // Inset by one pixel for the frame drawn just outside it: 11 pixels at zoom 8 give a side of
    // 88, spanning 7 to 94.
    m_magnifier = QRect(kMargin + 1, kMargin + 1, side, side);
    const int lineHeight = std::max(fontMetrics().height(), kSwatchSide);
    // Past the frame pixel and the gap: 94 + 2 + 10 = 106; text then starts at 106 + 14 + 6 = 126
    // and is 170 wide.
    const int column = m_magnifier.right() + 2 + kGap;
    const int textLeft = column + kSwatchSide + kSwatchGap;
    const int textWidth = kTextWidth - kSwatchSide - kSwatchGap;
    const int top = m_magnifier.top() + (side - 3 * lineHeight - 2 * kLineGap) / 2;
    const auto line = [&](int index) { return top + index * (lineHeight + kLineGap); };
    const int swatchInset = (lineHeight - kSwatchSide) / 2;
    m_colorSwatch = QRect(column, line(0) + swatchInset, kSwatchSide, kSwatchSide);
    m_colorTextRect = QRect(textLeft, line(0), textWidth, lineHeight);
    m_chipSwatch = QRect(column, line(1) + swatchInset, kSwatchSide, kSwatchSide);
    m_chipTextRect = QRect(textLeft, line(1), textWidth, lineHeight);
    m_deltaETextRect = QRect(textLeft, line(2), textWidth, lineHeight);
    // Width 106 + 190 + 6 = 302; height is the magnifier's bottom 94 plus its frame pixel and the
    // margin, 102.
    m_size = QSize(column + kTextWidth + kMargin, m_magnifier.bottom() + 2 + kMargin);
}

QRect LoupeWidget::cellRect(int column, int row) const
{
    // For the centre cell (5, 5) this is the 8 × 8 square at (47, 47).
    return QRect(m_magnifier.x() + column * kZoom, m_magnifier.y() + row * kZoom, kZoom, kZoom);
}

void LoupeWidget::setSample(const QImage &pixels, const ChipMatch &nearest)
{
    m_pixels = pixels;
    const QStringList before {m_colorText, m_chipText, m_deltaEText};
    // A pixel that could not be read (transparent) names no colour.
    const QColor middle = pixels.isNull() ? QColor() : pixels.pixelColor(kCentre, kCentre);
    // Alpha below 255 marks a pixel outside the grab; only opaque pixels give a colour and hex
    // text.
    m_color = middle.alpha() == 255 ? middle : QColor();
    m_colorText = m_color.isValid() ? m_color.name(QColor::HexRgb).toUpper() : QString();
    if (nearest.loaded) {
        m_chipColor = nearest.chip.color();
        m_chipText = DB::chipLabel(nearest.chip);
        m_deltaEText = QStringLiteral("ΔE2000 %1")
                           .arg(QString::number(nearest.deltaE, 'f', kDeltaEDecimals));
    } else {
        m_chipColor = QColor();
        m_chipText.clear();
        m_deltaEText.clear();
    }
    // Assistive technology hears the loupe's texts as its name.
    if (QAccessible::isActive() && before != QStringList {m_colorText, m_chipText, m_deltaEText}) {
        // Raised only when some text changed, not for every sample that repeats them.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

QPoint LoupeWidget::placement(const QPoint &pointer, const QSize &size, const QRect &bounds)
{
    // Each axis alone: after the pointer where the loupe fits, else before it.
    const auto place = [](int at, int extent, int boundsEnd) {
        const int after = at + kPointerOffset;
        // Example: pointer x 1900, width 302, screen ending at 1920: 1924 + 302 passes 1920, so
        // the loupe goes to 1900 − 24 − 302 = 1574.
        return after + extent <= boundsEnd ? after : at - kPointerOffset - extent;
    };
    return QPoint(place(pointer.x(), size.width(), bounds.x() + bounds.width()),
                  place(pointer.y(), size.height(), bounds.y() + bounds.height()));
}

void LoupeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kLoupeGround);
    drawOutline(painter, rect(), kLoupeFrame);

    // Each screen pixel a sharp square: no smoothing when scaling up.
    painter.fillRect(m_magnifier, Qt::black);
    // Where there are no pixels, or they are transparent, the black ground shows through.
    if (!m_pixels.isNull())
        painter.drawImage(m_magnifier, m_pixels);
    drawOutline(painter, m_magnifier.adjusted(-1, -1, 1, 1), kLoupeFrame);
    // The pointer's pixel: a black frame around it and a white one on its edge, seen on any colour.
    const QRect centre = cellRect(kCentre, kCentre);
    drawOutline(painter, centre.adjusted(-1, -1, 1, 1), Qt::black);
    drawOutline(painter, centre, Qt::white);

    drawSwatch(painter, m_colorSwatch, m_color);
    drawSwatch(painter, m_chipSwatch, m_chipColor);
    painter.setPen(kLoupeText);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter.drawText(m_colorTextRect, flags, m_colorText);
    // Only the chip label is elided to the text width; the other two texts are drawn whole.
    painter.drawText(m_chipTextRect, flags,
                     fontMetrics().elidedText(m_chipText, Qt::ElideRight, m_chipTextRect.width()));
    painter.drawText(m_deltaETextRect, flags, m_deltaEText);
}

} // namespace Corvane
