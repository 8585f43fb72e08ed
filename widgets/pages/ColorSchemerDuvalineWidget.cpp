/*
 * Shows three contrast proposals for the current chip in fixed columns, each under a captioned
 * box. layoutItems works out the caption and chip rectangles from the widget size and font height,
 * and runs at construction, on a collection change and on each resize. paintEvent reloads the
 * three entries through loadChips on every paint, so m_chips and m_entries are rebuilt in step,
 * column by column, before anything is drawn. A mouse press remembers the entry under the pointer
 * for a later drag. The arrow keys move m_keyboardChip, and the insert keys emit that column's
 * entry. Tool tips come from the caption boxes or from the chips.
 */
#include "ColorSchemerDuvalineWidget.h"

#include "AccessiblePaintedWidget.h"
#include "ChipDrag.h"
#include "ChipPainter.h"
#include "CollectionSettings.h"
#include "FocusMark.h"
#include "InterfaceFonts.h"
#include "PickerColors.h"
#include "RectCorners.h"
#include "RichToolTip.h"
#include "SchemeQueries.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "TabPageHelpers.h"
#include "ThemeResources.h"
#include "WidgetShortcuts.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace Corvane {

namespace {

constexpr int kFontStep = 2;
constexpr int kMargin = 12;
// Horizontal room between neighbouring columns: each column starts c + kColumnGap after the one
// before it.
constexpr int kColumnGap = 4;
const QString kWideContrastKey = QStringLiteral("harmonizer.palette.scheme.wide.contrast");
const QString kContrastKey = QStringLiteral("harmonizer.palette.scheme.contrast");
const QString kWideContrastTipKey
    = QStringLiteral("tiptext.harmonizer.palette.scheme.wide.contrast");
const QString kContrastTipKey = QStringLiteral("tiptext.harmonizer.palette.scheme.contrast");
const QString kDragHintKey = QStringLiteral("harmonizer.drag.drop.message");
// The column whose caption and tool tip are the plain contrast texts; columns 0 and 2 use the wide
// contrast texts.
constexpr int kMiddleColumn = 1;
// The keyboard's mark stands in the gap around its chip, outside the chip's frame.
constexpr int kKeyboardChipMargin = 4;

} // namespace

ColorSchemerDuvalineWidget::ColorSchemerDuvalineWidget(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    // The texts must come first, because layoutItems copies each caption text into m_sections next
    // to its rectangle.
    reloadTexts(StateStore().uuidOfLastUsedCollection());
    layoutItems(rect());
    setFont(normalFont(kFontStep));
}

void ColorSchemerDuvalineWidget::selectedCollectionChanged(const QUuid &collectionId)
{
    reloadTexts(collectionId);
    // The layout must run again because m_sections holds copies of the old caption texts.
    layoutItems(rect());
}

void ColorSchemerDuvalineWidget::reloadTexts(const QUuid &collection)
{
    const QString wide = DB::localeString(collection, kWideContrastKey);
    // Column order is wide contrast, contrast, wide contrast; the two wide captions are told apart
    // by the " 1" and " 2" appended to the same text.
    m_captionTexts = {QStringLiteral("%1 1").arg(wide), DB::localeString(collection, kContrastKey),
                      QStringLiteral("%1 2").arg(wide)};
}

void ColorSchemerDuvalineWidget::resizeEvent(QResizeEvent *)
{
    layoutItems(rect());
}

void ColorSchemerDuvalineWidget::layoutItems(const QRect &rect)
{
    const int fh = QFontMetrics(font()).height();
    // The bottom of the area leaves fh + kMargin free for the drag hint that drawNote paints under
    // the chips.
    const QRect area
        = rectFromCorners(rect.left() + kMargin, rect.top() + kMargin, rect.right() - kMargin,
                          rect.bottom() - kMargin - (fh + kMargin));
    // Column width from the area: a widget 412 wide gives an area from 12 to 399, so c = (387 - 7)
    // / 3 = 126 and the columns start at x = 12, 142 and 272.
    const int c = (area.right() - area.left() - 7) / kColumnCount;
    // Centres the block vertically: two text lines plus 12 rows for caption and gap, plus a chip
    // c/2 tall.
    const int top = area.top() + (area.height() - (2 * fh + 12) - c / 2) / 2;
    m_sections.clear();
    for (int i = 0; i < kColumnCount; ++i) {
        // x counts from kMargin, which matches area.left() because rect() starts at 0.
        const int x = kMargin + i * (c + kColumnGap);
        m_captionRects.at(size_t(i)) = rectFromCorners(x, top, x + c - 1, top + fh + 5);
        // The chip row starts fh + 6 rows below the caption box and is c/2 tall, for example 63
        // when c is 126.
        m_chipRects.at(size_t(i))
            = rectFromCorners(x, top + 2 * fh + 11, x + c - 1, top + 2 * fh + 10 + c / 2);
        m_sections.emplace_back(m_captionRects.at(size_t(i)), m_captionTexts.at(size_t(i)));
    }
}

void ColorSchemerDuvalineWidget::loadChips(const QUuid &collection)
{
    const StateStore store;
    std::vector<DB::ColorEntry> entries;
    m_chips.clear();
    m_entries.clear();
    // A status other than StatusOk, or a row count other than three, leaves both lists empty, and
    // drawNote then shows the empty-scheme text.
    if (DB::loadContrastSchemeRows(collection, store.pageIndex(collection),
                                   store.rowIndex(collection), entries)
            != DB::StatusOk
        || entries.size() != size_t(kColumnCount))
        return;
    // Both lists are filled in column order, so one index serves m_chips and m_entries alike in
    // insertChip and mousePressEvent.
    m_entries = entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        const DB::ColorEntry &entry = entries.at(i);
        m_chips.append(
            {m_chipRects.at(i), collection, entry.id, QColor(entry.red, entry.green, entry.blue)});
    }
    notifyChipsChanged(this, m_chips, m_spokenChips);
}

void ColorSchemerDuvalineWidget::paintEvent(QPaintEvent *)
{
    const QUuid collection = StateStore().uuidOfLastUsedCollection();
    // Because the chips are reloaded on every paint, they follow the store's current page and row
    // index without any signal.
    loadChips(collection);

    QPainter painter(this);
    painter.setRenderHints(QPainter::TextAntialiasing);
    for (const auto &[box, text] : m_sections) {
        painter.fillRect(box, kCaptionBox);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, text);
        painter.drawText(box, Qt::AlignCenter, text);
    }
    m_chips.paint(painter, SwatchEdge::None);
    for (const StripChip &chip : m_chips)
        paintChipFrame(painter, chip.rect.adjusted(-1, -1, 1, 1));
    // The bounds test is needed because m_keyboardChip keeps its value while a reload may have
    // left no chips.
    if (hasFocus() && m_keyboardChip >= 0 && m_keyboardChip < m_chips.size())
        paintKeyboardChip(painter, m_chips.at(m_keyboardChip).rect, kKeyboardChipMargin);

    drawNote(painter, collection);
    paintFocusMark(painter, *this);
}

// Under the chips, the hint to drag them; without chips, the word that the scheme has none
// for this chip, across the chips' row.
void ColorSchemerDuvalineWidget::drawNote(QPainter &painter, const QUuid &collection) const
{
    if (m_chips.isEmpty()) {
        // The chip rectangles come from the layout, not from the chips, so their union spans the
        // row even when no chips loaded.
        const QRect row = m_chipRects.front().united(m_chipRects.back());
        paintHint(painter, row, emptySchemeText(collection), font(), Qt::AlignCenter);
        return;
    }
    const int fh = QFontMetrics(font()).height();
    // The strip under the chips that layoutItems kept free, kMargin above the widget's bottom.
    const QRect hint = rectFromCorners(rect().left() + kMargin, rect().bottom() - kMargin - fh,
                                       rect().right() - kMargin, rect().bottom() - kMargin);
    paintHint(painter, hint, DB::localeString(collection, kDragHintKey), font(),
              Qt::AlignLeft | Qt::AlignVCenter);
}

// The arrow keys go from chip to chip; Insert or Ctrl+Return puts the chip they went to into
// My Palette.
void ColorSchemerDuvalineWidget::keyPressEvent(QKeyEvent *event)
{
    if (const std::optional<ChipPlacement> placement = chipInsertKey(*event)) {
        insertChip(m_keyboardChip, *placement);
        return;
    }
    // A key that is not an arrow, or an arrow with no chip in its direction, gives -1.
    const int next = arrowKeyStep(*event) != 0
        ? chipAfterArrowKey(m_chips.rects(), m_keyboardChip, event->key())
        : -1;
    if (next < 0) {
        // Unhandled keys go to the base class, so they can still reach other handlers.
        QWidget::keyPressEvent(event);
        return;
    }
    m_keyboardChip = next;
    update();
    // The accessible item index is the column itself.
    AccessiblePaintedWidget::notifyFocus(this, next);
}

void ColorSchemerDuvalineWidget::insertChip(int column, ChipPlacement placement)
{
    // An index of -1, as before any arrow key, emits nothing.
    if (column >= 0 && column < m_chips.size())
        emit insertChipInteractively(m_chips.at(column).collection, m_entries.at(size_t(column)),
                                     placement);
}

void ColorSchemerDuvalineWidget::mousePressEvent(QMouseEvent *event)
{
    // The test needs exactly the left button, so a press while another button is held is ignored.
    if (event->buttons() != Qt::LeftButton)
        return;
    const int chip = m_chips.indexAt(event->position().toPoint());
    // A press beside the chips records no entry.
    m_press.press(event->globalPosition().toPoint(),
                  chip >= 0 ? std::optional(m_entries.at(size_t(chip))) : std::nullopt);
}

void ColorSchemerDuvalineWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_press.release();
}

void ColorSchemerDuvalineWidget::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(Qt::ArrowCursor);
    const QPoint position = event->position().toPoint();
    if (event->buttons() == Qt::LeftButton) {
        // A drag starts only when the press yields an entry for it; the drag carries that entry
        // and the last used collection.
        if (const auto chip = m_press.takeForDrag(event->globalPosition().toPoint()))
            startChipDrag(this, ColorSchemer, StateStore().uuidOfLastUsedCollection(), *chip);
        return;
    }
    // Tool tips show only while no button is held.
    if (event->buttons() == Qt::NoButton)
        showToolTip(position);
}

// Moving onto the page from its own tool tip gives no move: the tip hides, and what lies
// under the resting pointer shows its tip all the same.
void ColorSchemerDuvalineWidget::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        showToolTip(event->position().toPoint());
}

// A caption box explains its scheme; a chip shows its colour's tip. Anywhere else any tip
// hides.
void ColorSchemerDuvalineWidget::showToolTip(const QPoint &position)
{
    for (size_t i = 0; i < m_captionRects.size(); ++i) {
        const QRect &box = m_captionRects.at(i);
        if (!box.contains(position))
            continue;
        const QString key = i == kMiddleColumn ? kContrastTipKey : kWideContrastTipKey;
        // The tip is anchored at the caption box's top-right corner and text comes from the last
        // used collection's locale.
        QToolTip::showText(
            mapToGlobal(box.topRight()),
            richToolTip(DB::localeString(StateStore().uuidOfLastUsedCollection(), key)));
        return;
    }
    // Outside the caption boxes the chips decide: a chip's tip, or none.
    m_chips.showToolTipAt(this, position);
}

std::optional<ChipRef> ColorSchemerDuvalineWidget::chipRefAt(const QPoint &position) const
{
    const int index = m_chips.indexAt(position);
    if (index < 0)
        return std::nullopt;
    // Gives the chip's collection, row id and on-screen rectangle for ChipLocator.
    return ChipRef {m_chips.at(index).collection, m_chips.at(index).rowId, m_chips.at(index).rect};
}

std::optional<ChipRef> ColorSchemerDuvalineWidget::keyboardChipRef() const
{
    if (m_keyboardChip < 0 || m_keyboardChip >= m_chips.size())
        return std::nullopt;
    const StripChip &chip = m_chips.at(m_keyboardChip);
    return ChipRef {chip.collection, chip.rowId, chip.rect};
}

} // namespace Corvane
