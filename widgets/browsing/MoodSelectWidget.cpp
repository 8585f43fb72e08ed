/*
 * Draws the mood filter panel and turns presses, Space and arrow keys into
 * moodFilterChangedInteractively, exteriorFilterChangedInteractively and
 * showMtoChangedInteractively reports, while every setting itself stays in StateStore. Its content
 * follows the collection's card type: a normal collection gets six mood image buttons, an
 * all-moods switch and, when the collection has that filter, an exterior-colours switch; a Duvalin
 * collection gets a single made-to-order switch; any other type collapses to zero size. loadImages
 * must run before runLayout, which measures the images and texts, stores every rectangle and fixes
 * the widget's size. Painting, hit testing, cursors and tool tips all read those stored
 * rectangles.
 */
#include "MoodSelectWidget.h"

#include "CollectionSettings.h"
#include "FocusMark.h"
#include "InterfaceFonts.h"
#include "PickerColors.h"
#include "RectCorners.h"
#include "RichToolTip.h"
#include "StateStore.h"
#include "ThemeResources.h"
#include "WidgetShortcuts.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace Corvane {

namespace {

constexpr int kFontStep = 2;
constexpr QSize kMoodPlaceholder(23, 21);
constexpr QSize kTickPlaceholder(12, 11);
constexpr QSize kDisabledPlaceholder(11, 11);
constexpr int kMargin = 4;
constexpr int kButtonGap = 4;
// Total width of the three gaps in the top row: each button starts kButtonGap past the previous
// inclusive QRect::right(), which leaves 3 free pixels per gap.
constexpr int kRowGaps = 9;
constexpr int kLabelExtra = 5;
constexpr int kTickGap = 3;
constexpr int kLabelRowGap = 6;
constexpr int kColumnGap = 10;
constexpr int kPanelExtraWidth = 13;
constexpr int kExteriorGap = 6;
constexpr int kExteriorPanelExtra = 10;
// The made-to-order switch sits 3 px in from the top-left, and layoutDuvalin leaves 3 px on the
// right and bottom as well.
constexpr int kMtoMargin = 3;
constexpr qreal kFrameRadius = 7.0;
// Factor for QColor::lighter: 140 makes the outer frame 40 % lighter than kChipFrame.
constexpr int kFrameLighter = 140;

const QString kAllMoodsKey = QStringLiteral("mood.filter.all.moods");
const QString kExteriorKey = QStringLiteral("mood.filter.exterior.colors");
const QString kMtoKey = QStringLiteral("do.not.show.mto");
const QString kTickKey = QStringLiteral("image.tick.normal");
const QString kDisabledKey = QStringLiteral("image.mood.disabled");
// Filled with a mood name and a state, normal or selected.
const QString kMoodImageKey = QStringLiteral("image.mood.%1.%2");
const QString kMoodTipKey = QStringLiteral("tiptext.mood.%1.button");

// The six mood buttons in the order of their values (MoodFresh = 1 first).
const char *const kMoodNames[] = {"fresh", "warm", "calm", "rich", "offwhite", "neutral"};
// The top row from left to right; Offwhite and Neutral form a column to its right, so this order
// differs from the value order.
constexpr Mood kMoodRow[] = {MoodFresh, MoodCalm, MoodWarm, MoodRich};
// The order in which the arrow keys visit the choices: all moods, then the buttons as they
// stand, row first.
constexpr Mood kMoodKeyOrder[]
    = {MoodAll, MoodFresh, MoodCalm, MoodWarm, MoodRich, MoodOffwhite, MoodNeutral};
// The count of mood buttons that loadImages fills images for.
constexpr int kMoodButtons = 6;

constexpr int moodSlot(Mood mood)
{
    // Maps a mood button to its slot in kMoodNames, m_moodImages and m_moodRects, MoodFresh giving
    // 0; it only means anything for values isMoodButton accepts.
    return int(mood) - int(MoodFresh);
}

bool isMoodButton(int mood)
{
    // Only values from MoodFresh to MoodNeutral inclusive have a button, a slot and images.
    return mood >= MoodFresh && mood <= MoodNeutral;
}

} // namespace

MoodSelectWidget::MoodSelectWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
    // The font is set and the images loaded before the layout, since runLayout measures the labels
    // with fontMetrics and sizes everything from the images' logical sizes.
    setFont(normalFont(kFontStep));
    loadImages();
    runLayout();
}

QSize MoodSelectWidget::sizeHint() const
{
    // Both hints give the size the last layout fixed, 0 by 0 for an unknown card type.
    return m_laidOutGeometry.size();
}

QSize MoodSelectWidget::minimumSizeHint() const
{
    return m_laidOutGeometry.size();
}

QVector<Mood> MoodSelectWidget::moodOrder()
{
    // A copy of kMoodKeyOrder, all moods first.
    return QVector<Mood>(std::begin(kMoodKeyOrder), std::end(kMoodKeyOrder));
}

QString MoodSelectWidget::moodToolTip(const QUuid &collection, Mood mood)
{
    // All moods and any other non-button value get an empty tip.
    if (!isMoodButton(mood))
        return QString();
    return DB::localeString(collection, kMoodTipKey.arg(QLatin1String(kMoodNames[moodSlot(mood)])));
}

QString MoodSelectWidget::moodName(const QUuid &collection, Mood mood)
{
    if (mood == MoodAll)
        return DB::localeString(collection, kAllMoodsKey);
    // The tip's first line serves as the name; a tip without a newline is used whole.
    return moodToolTip(collection, mood).section(QLatin1Char('\n'), 0, 0);
}

QString MoodSelectWidget::exteriorLabel(const QUuid &collection)
{
    return DB::localeString(collection, kExteriorKey);
}

QString MoodSelectWidget::mtoLabel(const QUuid &collection)
{
    return DB::localeString(collection, kMtoKey);
}

QRect MoodSelectWidget::moodRect(Mood mood) const
{
    // A null rectangle for anything without a button.
    return isMoodButton(mood) ? m_moodRects.at(moodSlot(mood)) : QRect();
}

void MoodSelectWidget::selectedCollectionChanged(const QUuid &)
{
    // Clearing the recorded geometry makes runLayout lay out again even though the widget has not
    // moved or resized; the images are reloaded first so the new layout measures them.
    m_laidOutGeometry = QRect();
    loadImages();
    runLayout();
}

// In their double size on a HiDPI screen; the layout takes their logical sizes.
void MoodSelectWidget::loadImages()
{
    const qreal ratio = devicePixelRatioF();
    for (int slot = 0; slot < kMoodButtons; ++slot) {
        const QString name = QLatin1String(kMoodNames[slot]);
        m_moodImages[slot].normal = DB::systemThemeIcon(
            kMoodImageKey.arg(name, QStringLiteral("normal")), kMoodPlaceholder, ratio);
        m_moodImages[slot].selected = DB::systemThemeIcon(
            kMoodImageKey.arg(name, QStringLiteral("selected")), kMoodPlaceholder, ratio);
    }
    m_tickImage = DB::systemThemeIcon(kTickKey, kTickPlaceholder, ratio);
    m_disabledImage = DB::systemThemeIcon(kDisabledKey, kDisabledPlaceholder, ratio);
}

void MoodSelectWidget::runLayout()
{
    // Skips the work when the geometry equals the one recorded after the last layout, so resize
    // and show events that changed nothing redo nothing.
    if (geometry() == m_laidOutGeometry)
        return;
    const QUuid collection = currentCollection();
    QSize wanted(-1, -1);
    // Each layout fills only the rectangles its card type uses; the others keep whatever an
    // earlier layout stored.
    switch (CollectionSettings::cardType(collection)) {
    case CardTypeNormal:
        wanted = layoutNormal(CollectionSettings::hasExteriorFilter(collection));
        break;
    case CardTypeDuvalin:
        wanted = layoutDuvalin();
        break;
    default:
        break;
    }
    // An unknown card type asks for -1 x -1: the panel collapses to nothing.
    const QSize fixed = wanted.expandedTo(QSize(0, 0));
    setMinimumSize(fixed);
    setMaximumSize(fixed);
    setFixedSize(fixed);
    // Recorded after the size is fixed, so the check above compares against the fixed geometry.
    m_laidOutGeometry = geometry();
}

QSize MoodSelectWidget::layoutNormal(bool exteriorFilter)
{
    const QUuid collection = currentCollection();
    const QFontMetrics metrics = fontMetrics();
    const QSize tick = DB::logicalSize(m_tickImage);
    const QSize allText = metrics.size(Qt::TextSingleLine, moodName(collection, MoodAll));
    const QSize extText = metrics.size(Qt::TextSingleLine, exteriorLabel(collection));
    // Each switch is its text plus the tick plus 5 px, of which paintTickLabel puts kTickGap, 3
    // px, between tick and text; its height is the taller of the two.
    const int allW = allText.width() + tick.width() + kLabelExtra;
    const int allH = std::max(allText.height(), tick.height());
    const int extW = extText.width() + tick.width() + kLabelExtra;
    const int extH = std::max(extText.height(), tick.height());

    // Starting from the three gaps, the row width adds each button's width; with 23 px placeholder
    // images it comes to 9 + 4 × 23 = 101.
    int rowW = kRowGaps;
    int rowH = 0;
    for (Mood mood : kMoodRow) {
        const QSize image = DB::logicalSize(m_moodImages.at(moodSlot(mood)).normal);
        rowW += image.width();
        rowH = std::max(rowH, image.height());
    }
    const QSize offwhite = DB::logicalSize(m_moodImages.at(moodSlot(MoodOffwhite)).normal);
    const QSize neutral = DB::logicalSize(m_moodImages.at(moodSlot(MoodNeutral)).normal);
    const int colW = std::max(offwhite.width(), neutral.width());
    // The column's two images are stacked with no gap.
    const int colH = offwhite.height() + neutral.height();

    const int w1 = std::max(rowW, allW);
    const int h1 = rowH + allH + kLabelRowGap;
    // y2 is the bottom of the upper block, the taller of row plus label and column, plus the
    // margin. For example rowH 21, allH 14 and a 42 px column give h1 41 and y2 45, putting the
    // all-moods label on rows 31 to 44.
    const int y2 = std::max(h1, colH - 1) + kMargin;

    // The row is centred within w1 when the all-moods label is wider than the row.
    int left = (w1 - rowW) / 2 + kMargin;
    for (Mood mood : kMoodRow) {
        QRect &rect = m_moodRects[moodSlot(mood)];
        rect
            = QRect(QPoint(left, kMargin), DB::logicalSize(m_moodImages.at(moodSlot(mood)).normal));
        left = rect.right() + kButtonGap;
    }
    const int allLeft = kMargin + (w1 - allW) / 2;
    m_allMoodsRect = rectFromCorners(allLeft, y2 - allH, allLeft + allW - 1, y2 - 1);

    QRect &offwhiteRect = m_moodRects[moodSlot(MoodOffwhite)];
    offwhiteRect = QRect(QPoint(w1 + kColumnGap, kMargin), offwhite);
    QRect &neutralRect = m_moodRects[moodSlot(MoodNeutral)];
    // Neutral starts on the pixel row just below Offwhite's inclusive bottom.
    neutralRect = QRect(QPoint(offwhiteRect.left(), offwhiteRect.bottom() + 1), neutral);

    const QRect &fresh = m_moodRects.at(moodSlot(MoodFresh));
    const QRect &rich = m_moodRects.at(moodSlot(MoodRich));
    // The divider runs 4 px below the row from Fresh's left to Rich's right, which relies on
    // kMoodRow putting Fresh first and Rich last.
    m_rowLine
        = QLine(fresh.left(), fresh.bottom() + kMargin, rich.right(), fresh.bottom() + kMargin);
    // A vertical divider one pixel left of the column, stopping 3 px above Neutral's bottom.
    m_columnLine = QLine(offwhiteRect.left() - 1, offwhiteRect.top(), offwhiteRect.left() - 1,
                         neutralRect.bottom() - 3);

    const int width = w1 + colW + kPanelExtraWidth;
    // Without the exterior switch the panel ends 4 px below y2.
    if (!exteriorFilter)
        return QSize(width, y2 + kMargin);
    // The switch is centred across the block widths, and a horizontal divider goes 4 px above it
    // from Fresh's left to Neutral's right.
    const int extLeft = (w1 + colW + kExteriorGap - extW) / 2 + kMargin;
    m_exteriorRect = rectFromCorners(extLeft, y2 + kExteriorGap, extLeft + extW - 1,
                                     y2 + extH + kExteriorGap - 1);
    m_exteriorLine = QLine(fresh.left(), m_exteriorRect.top() - kMargin, neutralRect.right(),
                           m_exteriorRect.top() - kMargin);
    // The switch's bottom row is y2 + extH + 5, so this height leaves 4 px below it.
    return QSize(width, y2 + extH + kExteriorPanelExtra);
}

QSize MoodSelectWidget::layoutDuvalin()
{
    const QSize text = fontMetrics().size(Qt::TextSingleLine, mtoLabel(currentCollection()));
    const QSize tick = DB::logicalSize(m_tickImage);
    const int height = std::max(text.height(), tick.height());
    // Worked example: text of 80 × 14 and a 12 × 11 tick give the rectangle (3, 3) to (99, 16) in
    // a 103 × 20 widget, 3 px clear on every side.
    m_mtoRect
        = rectFromCorners(kMtoMargin, kMtoMargin, text.width() + tick.width() + 7, height + 2);
    return QSize(text.width() + tick.width() + 11, height + 6);
}

void MoodSelectWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Each resize and show re-enters runLayout, whose geometry check stops repeat work.
    runLayout();
}

void MoodSelectWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    runLayout();
}

void MoodSelectWidget::paintEvent(QPaintEvent *)
{
    const QUuid collection = currentCollection();
    QPainter painter(this);
    switch (CollectionSettings::cardType(collection)) {
    case CardTypeNormal:
        paintNormal(painter, collection);
        break;
    case CardTypeDuvalin:
        paintDuvalin(painter, collection);
        break;
    default:
        break;
    }
    paintFocusMark(painter, *this);
    // The choices follow the card type and the exterior switch's presence; their states the
    // switches.
    const StateStore store;
    m_spoken.painted(this,
                     QStringLiteral("%1|%2|%3")
                         .arg(collection.toString())
                         .arg(CollectionSettings::cardType(collection))
                         .arg(CollectionSettings::hasExteriorFilter(collection)),
                     QStringLiteral("%1|%2")
                         .arg(store.exteriorColors(collection))
                         .arg(store.showMto(collection)));
}

void MoodSelectWidget::paintNormal(QPainter &painter, const QUuid &collection)
{
    const StateStore store;
    const Mood selected = store.moodFilter(collection);
    const bool exteriorOnly = store.exteriorColors(collection);

    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The lighter frame is one pixel smaller and drawn aliased first; the darker antialiased frame
    // over the full rect is then drawn over it.
    painter.setPen(kChipFrame.lighter(kFrameLighter));
    painter.drawRoundedRect(rectFromCorners(0, 0, width() - 2, height() - 2), kFrameRadius,
                            kFrameRadius);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setPen(kChipFrame);
    painter.drawRoundedRect(rect(), kFrameRadius, kFrameRadius);

    for (int mood = MoodFresh; mood <= MoodNeutral; ++mood)
        paintMoodButton(painter, collection, Mood(mood), exteriorOnly, selected);
    // The all-moods switch is ticked only while MoodAll is the stored filter.
    paintTickLabel(painter, m_allMoodsRect, moodName(collection, MoodAll), selected == MoodAll);

    painter.setRenderHint(QPainter::Antialiasing, false);
    // The exterior switch and its divider appear only when the collection has that filter, like
    // the layout that placed them.
    if (CollectionSettings::hasExteriorFilter(collection)) {
        paintTickLabel(painter, m_exteriorRect, exteriorLabel(collection), exteriorOnly);
        painter.setPen(kCaptionGrey);
        painter.drawLine(m_exteriorLine);
    }
    painter.setPen(QPen(kDividerGrey, 0));
    painter.drawLine(m_rowLine);
    painter.drawLine(m_columnLine);
}

// With the exterior switch on, a mood without exterior cards shows its normal image under
// the disabled overlay, also when it is the selected mood.
void MoodSelectWidget::paintMoodButton(QPainter &painter, const QUuid &collection, Mood mood,
                                       bool exteriorOnly, Mood selected)
{
    const QRect &rect = m_moodRects.at(moodSlot(mood));
    const MoodImages &images = m_moodImages.at(moodSlot(mood));
    if (exteriorOnly && !CollectionSettings::hasPageWithExteriorMood(collection, mood)) {
        painter.drawImage(rect, images.normal);
        const QSize disabled = DB::logicalSize(m_disabledImage);
        // The overlay sits in the button's bottom-right corner; starting from the inclusive
        // right() and bottom() minus its size, it ends one pixel inside.
        painter.drawImage(rect.right() - disabled.width(), rect.bottom() - disabled.height(),
                          m_disabledImage);
        return;
    }
    painter.drawImage(rect, mood == selected ? images.selected : images.normal);
}

QRect MoodSelectWidget::tickRect(const QRect &labelRect) const
{
    const QSize tick = DB::logicalSize(m_tickImage);
    // The tick sits at the label's left, centred vertically with integer rounding: a 14 px label
    // and an 11 px tick put it 1 px below the top.
    return QRect(
        QPoint(labelRect.left(), labelRect.top() + (labelRect.height() - tick.height()) / 2), tick);
}

QRect MoodSelectWidget::offBoxRect(const QRect &labelRect) const
{
    const QRect tick = tickRect(labelRect);
    // A square of the tick's shorter side centred on the tick; a 12 × 11 tick gives an 11 × 11
    // box.
    const int side = std::min(tick.width(), tick.height());
    QRect box(0, 0, side, side);
    box.moveCenter(tick.center());
    return box;
}

// Off, a switch shows an empty box where its tick goes, so that it reads as a switch.
void MoodSelectWidget::paintTickLabel(QPainter &painter, const QRect &rect, const QString &text,
                                      bool ticked) const
{
    painter.setPen(kCaptionGrey);
    // The text is centred in the part of the label right of the tick width and kTickGap, whether
    // or not the tick is drawn.
    const QRect textRect
        = rectFromCorners(rect.left() + DB::logicalSize(m_tickImage).width() + kTickGap, rect.top(),
                          rect.right(), rect.bottom());
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text);
    if (ticked) {
        painter.drawImage(tickRect(rect).topLeft(), m_tickImage);
        return;
    }
    // The caller's antialias setting is saved here and restored after the box.
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kCaptionGrey, 0));
    // An aliased drawRect with a one-pixel pen covers one pixel more than the rectangle to the
    // right and below, so shrinking by 1 keeps the outline inside the box.
    painter.drawRect(offBoxRect(rect).adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

// The tick means that made-to-order chips are hidden.
void MoodSelectWidget::paintDuvalin(QPainter &painter, const QUuid &collection)
{
    paintTickLabel(painter, m_mtoRect, mtoLabel(collection), !StateStore().showMto(collection));
}

Mood MoodSelectWidget::moodAt(const QPoint &position) const
{
    for (int mood = MoodFresh; mood <= MoodNeutral; ++mood) {
        // The first rectangle containing the point wins; MoodNone when none does.
        if (m_moodRects.at(moodSlot(Mood(mood))).contains(position))
            return Mood(mood);
    }
    return MoodNone;
}

void MoodSelectWidget::mousePressEvent(QMouseEvent *event)
{
    // A press of any mouse button counts.
    pressAt(event->position().toPoint());
}

// Left and Right (or Up and Down) choose the previous or next mood that can be chosen;
// Space presses the switch.
void MoodSelectWidget::keyPressEvent(QKeyEvent *event)
{
    const int step = arrowKeyStep(*event);
    // Space counts only with no modifiers held.
    const bool space = event->key() == Qt::Key_Space && heldModifiers(*event) == Qt::NoModifier;
    const bool normal = CollectionSettings::cardType(currentCollection()) == CardTypeNormal;
    if (space)
        pressAt((normal ? m_exteriorRect : m_mtoRect).center());
    else if (step != 0 && normal)
        stepMood(step);
    else
        QWidget::keyPressEvent(event);
}

void MoodSelectWidget::stepMood(int step)
{
    const QUuid collection = currentCollection();
    const StateStore store;
    const bool exterior = store.exteriorColors(collection);
    const int count = int(std::size(kMoodKeyOrder));
    const auto stored = std::find(std::begin(kMoodKeyOrder), std::end(kMoodKeyOrder),
                                  store.moodFilter(collection));
    // A stored mood missing from the key order counts as all moods, index 0.
    int index = stored == std::end(kMoodKeyOrder) ? 0 : int(stored - std::begin(kMoodKeyOrder));
    // Stepping stops at either end instead of wrapping. Example: from Calm, index 2, step +1 tries
    // Warm, Rich, Offwhite and Neutral in turn and reports the first selectable one; if none is,
    // nothing is reported.
    for (index += step; index >= 0 && index < count; index += step) {
        const Mood mood = kMoodKeyOrder[index];
        // All moods can always be chosen.
        if (mood == MoodAll || moodSelectable(collection, mood, exterior)) {
            emit moodFilterChangedInteractively(mood);
            return;
        }
    }
}

bool MoodSelectWidget::moodSelectable(const QUuid &collection, Mood mood, bool exterior)
{
    // With the exterior switch off, every mood can be chosen.
    return !exterior || CollectionSettings::hasPageWithExteriorMood(collection, mood);
}

void MoodSelectWidget::pressAt(const QPoint &position)
{
    const QUuid collection = currentCollection();
    switch (CollectionSettings::cardType(collection)) {
    case CardTypeNormal:
        pressNormal(position, collection);
        break;
    case CardTypeDuvalin:
        if (m_mtoRect.contains(position))
            emit showMtoChangedInteractively(!StateStore().showMto(collection));
        break;
    default:
        break;
    }
}

// A mood without exterior cards cannot be chosen while the exterior switch is on; switching
// it on with such a mood selected falls back to all moods first.
void MoodSelectWidget::pressNormal(const QPoint &position, const QUuid &collection)
{
    const StateStore store;
    const Mood storedMood = store.moodFilter(collection);
    const bool storedExterior = store.exteriorColors(collection);
    Mood mood = storedMood;
    bool exterior = storedExterior;

    const Mood pressed = moodAt(position);
    // The pressed mood is checked against the exterior state as stored, before any toggle below.
    if (pressed != MoodNone && moodSelectable(collection, pressed, exterior))
        mood = pressed;
    // The all-moods and exterior rectangles are tested after the mood buttons, so they win where a
    // point lies in both.
    if (m_allMoodsRect.contains(position)) {
        mood = MoodAll;
    } else if (CollectionSettings::hasExteriorFilter(collection)
               && m_exteriorRect.contains(position)) {
        exterior = !exterior;
        if (mood != MoodAll && !moodSelectable(collection, mood, exterior))
            mood = MoodAll;
    }

    // Only changed values are reported, mood before exterior. Example: Rich stored, exterior off,
    // and a press on the switch while Rich has no exterior page emits MoodAll, then true.
    if (mood != storedMood)
        emit moodFilterChangedInteractively(mood);
    if (exterior != storedExterior)
        emit exteriorFilterChangedInteractively(exterior);
}

bool MoodSelectWidget::overPressable(const QPoint &position, CardType cardType,
                                     bool exteriorFilter) const
{
    if (cardType == CardTypeDuvalin)
        return m_mtoRect.contains(position);
    if (cardType != CardTypeNormal)
        return false;
    // The exterior switch counts only when the collection has it, as in pressNormal.
    return moodAt(position) != MoodNone || m_allMoodsRect.contains(position)
        || (exteriorFilter && m_exteriorRect.contains(position));
}

void MoodSelectWidget::updateCursor(const QPoint &position)
{
    const QUuid collection = currentCollection();
    const bool pressable = overPressable(position, CollectionSettings::cardType(collection),
                                         CollectionSettings::hasExteriorFilter(collection));
    setCursor(pressable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MoodSelectWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking brings moves with no button held, so the cursor follows hovering.
    updateCursor(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

// Mood buttons explain themselves in a tool tip anchored at their top-right corner.
bool MoodSelectWidget::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // Qt delivers every ToolTip event as a QHelpEvent.
    const auto *help = static_cast<QHelpEvent *>(event);
    const QPoint position = mapFromGlobal(help->globalPos());
    const QUuid collection = currentCollection();
    QString text;
    QPoint anchor;
    if (CollectionSettings::cardType(collection) == CardTypeNormal) {
        const Mood mood = moodAt(position);
        if (mood != MoodNone) {
            text = moodToolTip(collection, mood);
            // Anchored at the button's top-right corner, in global coordinates.
            anchor = mapToGlobal(m_moodRects.at(moodSlot(mood)).topRight());
        }
        // The cursor is refreshed from the same position.
        updateCursor(position);
    }
    // Away from a mood button the text is empty. When showRichToolTip returns false the event is
    // ignored, yet true is returned, so QWidget::event never handles a tool-tip event here.
    if (!showRichToolTip(anchor, text, this))
        event->ignore();
    return true;
}

} // namespace Corvane
