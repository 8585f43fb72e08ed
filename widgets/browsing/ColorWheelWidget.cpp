/*
 * Draws a fixed 122 by 122 dial split into equal angular segments and turns presses, drags,
 * mouse-wheel turns and arrow keys into segmentChangedInteractively reports. reload reads a
 * collection's segment count, first angle and orientation, then lays out one or two SegmentRange
 * entries for each segment that some card carries. Painting and hit testing (segmentAt, angleOf,
 * segmentAtAngle) both work in radians counter-clockwise from 3 o'clock around (60, 61). Each
 * reported segment first goes through confirmedSegment, which asks the card query under the stored
 * mood and exterior filters. The pointer is painted from the segment index kept in StateStore, not
 * from any local state.
 */
#include "ColorWheelWidget.h"

#include "CardQueries.h"
#include "CollectionSettings.h"
#include "FocusMark.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "ThemeResources.h"
#include "WidgetShortcuts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Corvane {

namespace {

// The widget's fixed size; the centre constants below put the hub at (60, 61), and the hit radius
// of 57 reaches to within 3 px of the left edge.
constexpr QSize kWheelSize(122, 122);
constexpr double kCenterX = 60.0;
constexpr double kCenterY = 61.0;
constexpr double kHubRadius = 6.0;
constexpr double kHitRadius = 57.0;
constexpr double kPointerRadius = 45.0;
constexpr double kArcRadius = 48.0;
constexpr double kTwoPi = 2.0 * M_PI;
// The arrow head spreads π/20, that is 9°, to each side of the pointer's angle.
constexpr double kHeadHalfAngle = M_PI / 20.0;
// Offsets subtracted from the pointer radius: the shaft stops 5 px short, the tip 1 px short and
// the head's base corners 9 px short, so with radius 45 the head runs from 36 to 44 px out and
// covers the shaft end at 40.
constexpr double kShaftShortening = 5.0;
constexpr double kTipShortening = 1.0;
constexpr double kHeadBaseShortening = 9.0;
constexpr qreal kShaftWidth = 3.0;
constexpr qreal kArcWidth = 2.0;
// QPainter::drawArc takes sixteenths of a degree; this turns radians into them, so a quarter turn
// of π/2 becomes 1440.
constexpr double kSixteenthsPerRadian = 16.0 * 180.0 / M_PI;

const QString kBackgroundKey = QStringLiteral("image.widget.color.wheel.background");

} // namespace

// Each bound is open or closed by its bit. appendRange always sets both, so an angle exactly on
// the border of two sectors lies in both ranges and segmentAtAngle takes whichever was listed
// first.
bool ColorWheelWidget::SegmentRange::contains(double angle) const
{
    const bool aboveFrom = (bounds & FromInclusive) ? angle >= from : angle > from;
    const bool belowTo = (bounds & ToInclusive) ? angle <= to : angle < to;
    return aboveFrom && belowTo;
}

ColorWheelWidget::ColorWheelWidget(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(kWheelSize);
    setMaximumSize(kWheelSize);
    setFixedSize(kWheelSize);
    // Strong focus lets the arrow keys reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    // Mouse tracking delivers moves with no button held; mouseMoveEvent ignores them unless a drag
    // is running.
    setAttribute(Qt::WA_MouseTracking);
    // The size is fixed before reload, so the background is fetched at 122 by 122.
    reload(StateStore().uuidOfLastUsedCollection());
    m_dragging = false;
}

QSize ColorWheelWidget::sizeHint() const
{
    return kWheelSize;
}

QSize ColorWheelWidget::minimumSizeHint() const
{
    return kWheelSize;
}

void ColorWheelWidget::selectedCollectionChanged(const QUuid &collectionId)
{
    reload(collectionId);
}

void ColorWheelWidget::reload(const QUuid &collection)
{
    m_background = DB::systemThemeImage(kBackgroundKey, size());
    // The old ranges are cleared and the present segments loaded before any layout runs, because
    // appendRange drops each segment missing from m_presentSegments.
    m_segmentRanges.clear();
    DB::loadSegments(collection, m_presentSegments);

    m_centerX = kCenterX;
    m_centerY = kCenterY;
    m_hubRadius = kHubRadius;
    m_hitRadius = kHitRadius;
    m_pointerRadius = kPointerRadius;
    m_arcRadius = kArcRadius;
    // Stored in degrees and kept in radians; for example 90 becomes π/2.
    m_firstAngle = CollectionSettings::firstSegmentAngle(collection) * M_PI / 180.0;
    m_segmentCount = CollectionSettings::numOfSegments(collection);
    m_orientation = CollectionSettings::segmentIncrementOrientation(collection);
    // With no segments the span stays 0 and no ranges exist, so hit testing yields 0 everywhere
    // and paintEvent draws no pointer.
    if (m_segmentCount < 1) {
        m_segmentSpan = 0.0;
        return;
    }
    // For example 4 segments give a span of π/2, with a half-width of π/4 on each side of a
    // segment's centre.
    m_segmentSpan = kTwoPi / m_segmentCount;
    const double half = m_segmentSpan * 0.5;
    // Any orientation value other than counter-clockwise gets the clockwise layout, matching
    // segmentAngle.
    if (m_orientation == SegmentsCounterClockwise)
        layoutCounterClockwise(half);
    else
        layoutClockwise(half);
}

// Segment i is centred on firstAngle + (i - 1) * span; a sector that crosses 2π is split.
void ColorWheelWidget::layoutCounterClockwise(double half)
{
    // Worked example: first angle π/2 and 4 segments give [π/4, 3π/4], [3π/4, 5π/4] and [5π/4,
    // 7π/4]; segment 4 would reach 9π/4, so it is stored as [0, π/4] plus [7π/4, 2π].
    double from = m_firstAngle - half;
    for (int segment = 1; segment <= m_segmentCount; ++segment) {
        const double to = from + m_segmentSpan;
        if (to <= kTwoPi) {
            appendRange(from, to, segment);
            from = to;
            continue;
        }
        const double wrapped = to - kTwoPi;
        appendRange(0.0, wrapped, segment);
        // Skipped when the sector starts exactly at 2π, which would leave an empty range.
        if (from < kTwoPi)
            appendRange(from, kTwoPi, segment);
        // The next sector starts where the wrapped part ended, back below 2π.
        from = wrapped;
    }
}

// Segment i is centred on firstAngle - (i - 1) * span; a sector that crosses 0 is split.
void ColorWheelWidget::layoutClockwise(double half)
{
    // Worked example: first angle π/2 and 4 segments give segment 1 [π/4, 3π/4]; segment 2 would
    // start at −π/4, so it is stored as [7π/4, 2π] plus [0, π/4]; segments 3 and 4 follow at
    // [5π/4, 7π/4] and [3π/4, 5π/4].
    double to = m_firstAngle + half;
    for (int segment = 1; segment <= m_segmentCount; ++segment) {
        const double from = to - m_segmentSpan;
        if (from >= 0.0) {
            appendRange(from, to, segment);
            to = from;
            continue;
        }
        const double wrapped = from + kTwoPi;
        appendRange(wrapped, kTwoPi, segment);
        // Skipped when the sector ends exactly at 0.
        if (to > 0.0)
            appendRange(0.0, to, segment);
        to = wrapped;
    }
}

// Segments that no card carries get no range and cannot be pointed at.
void ColorWheelWidget::appendRange(double from, double to, int segment)
{
    if (m_presentSegments.contains(segment))
        m_segmentRanges.append(
            {from, to, SegmentRange::ToInclusive | SegmentRange::FromInclusive, segment});
}

// A collection whose orientation is neither "CW" nor "CCW" is laid out clockwise, so the
// pointer turns clockwise too and always stands on the sector that hit testing uses.
double ColorWheelWidget::segmentAngle(int segment) const
{
    // Example: with first angle π/2 and span π/2, segment 3 stands at 3π/2 counter-clockwise and
    // at −π/2 clockwise, which cos and sin in pointAt treat as the same direction.
    const double direction = m_orientation == SegmentsCounterClockwise ? 1.0 : -1.0;
    return m_firstAngle + (segment - 1) * m_segmentSpan * direction;
}

QPointF ColorWheelWidget::pointAt(double radius, double angle) const
{
    // Screen y grows downward, so the sine is subtracted to keep angles counter-clockwise on
    // screen.
    return {m_centerX + radius * std::cos(angle), m_centerY - radius * std::sin(angle)};
}

double ColorWheelWidget::angleOf(const QPointF &point) const
{
    const double dx = point.x() - m_centerX;
    // Negated so that a positive dy means above the centre.
    const double dy = -(point.y() - m_centerY);
    const double radius = std::hypot(dx, dy);
    // asin of |dy|/r gives the angle to the horizontal in [0, π/2], and the branches below move it
    // into its quadrant; r is zero at the centre. Example: (50, 61) has dx −10 and dy 0, so theta
    // is 0 and the result π; (60, 71) has dy −10, so theta is π/2 and the result 3π/2.
    const double theta = std::asin(std::abs(dy) / radius);
    if (dx < 0.0 && dy >= 0.0)
        return M_PI - theta;
    if (dx < 0.0)
        return M_PI + theta;
    if (dy < 0.0)
        return kTwoPi - theta;
    return theta;
}

int ColorWheelWidget::segmentAtAngle(double angle) const
{
    // Linear search in list order; 0 means no card-carrying segment covers the angle.
    for (const SegmentRange &range : m_segmentRanges) {
        if (range.contains(angle))
            return range.segment;
    }
    return 0;
}

void ColorWheelWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_background);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The white hub is 2r + 1 = 13 px across for radius 6, placed from the centre minus the
    // radius.
    const double hubSide = 2.0 * m_hubRadius + 1.0;
    painter.drawEllipse(QRectF(m_centerX - m_hubRadius, m_centerY - m_hubRadius, hubSide, hubSide));

    // Without segments, or before any segment was stored, there is nothing to point at.
    const int segment = StateStore().segmentIndex(StateStore().uuidOfLastUsedCollection());
    if (m_segmentCount >= 1 && segment >= 1)
        paintPointer(painter, segmentAngle(segment));
    paintFocusMark(painter, *this);
    QStringList segments;
    for (int pointable : pointableSegments())
        segments << QString::number(pointable);
    // m_spoken gets one string of the last-used collection's id, the segment count and the sorted
    // pointable segments, joined like id|4|1,3.
    m_spoken.painted(this,
                     QStringLiteral("%1|%2|%3")
                         .arg(StateStore().uuidOfLastUsedCollection().toString())
                         .arg(m_segmentCount)
                         .arg(segments.join(QLatin1Char(','))));
}

// The pointer's shaft and head, and the arc over the segment's sector, at `angle`.
void ColorWheelWidget::paintPointer(QPainter &painter, double angle) const
{
    painter.setPen(QPen(Qt::white, kShaftWidth));
    painter.drawLine(QLineF(center(), pointAt(m_pointerRadius - kShaftShortening, angle)));

    painter.setPen(QPen(Qt::white, 0));
    const QPolygonF head {pointAt(m_pointerRadius - kTipShortening, angle),
                          pointAt(m_pointerRadius - kHeadBaseShortening, angle + kHeadHalfAngle),
                          pointAt(m_pointerRadius - kHeadBaseShortening, angle - kHeadHalfAngle)};
    // Pen width 0 gives a cosmetic one-pixel outline; the fill is still the white brush set for
    // the hub.
    painter.drawPolygon(head, Qt::OddEvenFill);

    painter.setPen(QPen(Qt::white, kArcWidth));
    painter.setBrush(Qt::NoBrush);
    const QRectF arcSquare(m_centerX - m_arcRadius, m_centerY - m_arcRadius, 2.0 * m_arcRadius,
                           2.0 * m_arcRadius);
    // The arc starts half a span before the pointer angle and sweeps one span counter-clockwise,
    // so it is centred on the pointer; the int casts truncate toward zero.
    painter.drawArc(arcSquare, int((angle - m_segmentSpan * 0.5) * kSixteenthsPerRadian),
                    int(m_segmentSpan * kSixteenthsPerRadian));
}

void ColorWheelWidget::mousePressEvent(QMouseEvent *event)
{
    // Only a left press starts a drag, and a second press while one runs is ignored.
    if (event->button() != Qt::LeftButton || m_dragging)
        return;
    const QPointF offset = event->position() - center();
    // Presses beyond the hit radius start nothing, but a running drag keeps following the cursor
    // outside it, where segmentAt yields 0 and nothing is reported.
    if (std::hypot(offset.x(), offset.y()) > m_hitRadius)
        return;
    m_dragging = true;
    pointAtSegment(event->position());
}

void ColorWheelWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        pointAtSegment(event->position());
}

void ColorWheelWidget::mouseReleaseEvent(QMouseEvent *)
{
    // A release of any button ends the drag.
    m_dragging = false;
}

int ColorWheelWidget::segmentAt(const QPointF &position) const
{
    const QPointF offset = position - center();
    const double radius = std::hypot(offset.x(), offset.y());
    // The radius-0 check keeps angleOf away from the centre, where its division by the radius has
    // no answer.
    if (radius <= 0.0 || radius > m_hitRadius)
        return 0;
    return segmentAtAngle(angleOf(position));
}

void ColorWheelWidget::pointAtSegment(const QPointF &position)
{
    const int segment = segmentAt(position);
    // Positions without a pointable segment report nothing.
    if (segment != 0)
        chooseSegment(segment);
}

void ColorWheelWidget::chooseSegment(int segment)
{
    // Emits whatever the query answers, which can be -1 when the query fails or a segment other
    // than the one pressed.
    emit segmentChangedInteractively(
        confirmedSegment(StateStore().uuidOfLastUsedCollection(), segment));
}

QVector<int> ColorWheelWidget::pointableSegments() const
{
    QVector<int> segments;
    for (const SegmentRange &range : m_segmentRanges) {
        // A split sector contributes two ranges, so duplicates are dropped before sorting.
        if (!segments.contains(range.segment))
            segments.append(range.segment);
    }
    std::sort(segments.begin(), segments.end());
    return segments;
}

// The centre and the points of the sector's arc, a degree apart, of each range of the segment.
QRect ColorWheelWidget::segmentBounds(int segment) const
{
    constexpr double kStep = M_PI / 180.0;
    // Stays null when the segment has no range, and toAlignedRect then gives a null QRect.
    QRectF bounds;
    for (const SegmentRange &range : m_segmentRanges) {
        if (range.segment != segment)
            continue;
        QPolygonF sector {center()};
        // Points go one degree apart; the end point is added after the loop so the last partial
        // step is covered too.
        for (double angle = range.from; angle < range.to; angle += kStep)
            sector << pointAt(m_hitRadius, angle);
        sector << pointAt(m_hitRadius, range.to);
        // The union takes in both ranges of a split sector.
        bounds |= sector.boundingRect();
    }
    return bounds.toAlignedRect();
}

int ColorWheelWidget::confirmedSegment(const QUuid &collection, int segment) const
{
    const StateStore store;
    // Returned as -1 for any status other than StatusOk.
    int answer = -1;
    if (DB::findSegmentWithPages(collection, segment, store.moodFilter(collection),
                                 store.exteriorColors(collection), answer)
        != DB::StatusOk)
        return -1;
    return answer;
}

void ColorWheelWidget::wheelEvent(QWheelEvent *event)
{
    // A turn with negative y steps forward by one; any other value, zero included, steps back.
    stepSegment(event->angleDelta().y() < 0 ? 1 : -1);
}

// Left and Up turn the wheel like the mouse wheel turned up; Right and Down like turned down.
void ColorWheelWidget::keyPressEvent(QKeyEvent *event)
{
    const int step = arrowKeyStep(*event);
    // Non-arrow keys go to the base class, keeping their usual handling.
    if (step == 0)
        QWidget::keyPressEvent(event);
    else
        stepSegment(step);
}

// Steps to the neighbouring segment that has a card passing the filters. At most one full
// turn is tried: when no segment has such a card, nothing is reported.
void ColorWheelWidget::stepSegment(int step)
{
    if (m_segmentCount < 1)
        return;
    const QUuid collection = StateStore().uuidOfLastUsedCollection();
    int segment = StateStore().segmentIndex(collection);
    for (int tries = 0; tries < m_segmentCount; ++tries) {
        // Wraps within 1 to the count: with 4 segments, +1 from 4 gives 1 and −1 from 1 gives 4,
        // and a stored index of 0 stepped −1 also lands on 4.
        segment += step;
        if (segment < 1)
            segment = m_segmentCount;
        else if (segment > m_segmentCount)
            segment = 1;
        // Only a segment the query confirms as itself is reported; one it answers with another
        // segment or -1 is passed over.
        if (confirmedSegment(collection, segment) == segment) {
            emit segmentChangedInteractively(segment);
            return;
        }
    }
}

} // namespace Corvane
