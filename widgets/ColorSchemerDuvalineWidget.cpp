/*
 * Shows a contrast scheme as a row of captioned columns: localised caption boxes on top and, below
 * them, chips from DB::loadContrastSchemeRows for the last-used collection's stored page and row.
 * Caption and chip rectangles are computed from the font height in layoutItems on resize and on a
 * collection change, while the chips themselves are reloaded on every paint. The chips count only
 * when exactly kColumnCount entries arrive; otherwise hit tests return -1 and a note fills the
 * row. Pressing a chip and moving past the drag distance starts a chip drag, hovering shows tool
 * tips, and arrow keys move a keyboard mark whose chip Insert sends through
 * insertChipInteractively.
 */
#include "ColorSchemerDuvalineWidget.h"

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

#include <QApplication>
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
// Used on every side of the widget, and again as the gap between the chip area and the hint line
// at the bottom.
constexpr int kMargin = 12;
constexpr int kColumnGap = 4;
const QString kWideContrastKey = QStringLiteral("harmonizer.palette.scheme.wide.contrast");
const QString kContrastKey = QStringLiteral("harmonizer.palette.scheme.contrast");
const QString kWideContrastTipKey
    = QStringLiteral("tiptext.harmonizer.palette.scheme.wide.contrast");
const QString kContrastTipKey = QStringLiteral("tiptext.harmonizer.palette.scheme.contrast");
const QString kDragHintKey = QStringLiteral("harmonizer.drag.drop.message");
// The caption column that shows the plain contrast text and tip; the other columns use the
// wide-contrast ones.
constexpr int kMiddleColumn = 1;
// The keyboard's mark stands in the gap around its chip, outside the chip's frame.
constexpr int kKeyboardChipMargin = 4;

} // namespace

ColorSchemerDuvalineWidget::ColorSchemerDuvalineWidget(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    // Texts are loaded before layoutItems because it pairs each caption rectangle with its text in
    // m_sections.
    reloadTexts(StateStore().uuidOfLastUsedCollection());
    layoutItems(rect());
    setFont(normalFont(kFontStep));
}

void ColorSchemerDuvalineWidget::selectedCollectionChanged(const QUuid &collectionId)
{
    // Only the texts and layout change here; the chips follow on the next paint, which reloads
    // them.
    reloadTexts(collectionId);
    layoutItems(rect());
}

void ColorSchemerDuvalineWidget::reloadTexts(const QUuid &collection)
{
    const QString wide = DB::localeString(collection, kWideContrastKey);
    // With a wide text "Wide", the captions read "Wide 1", the plain contrast text, and "Wide 2",
    // in column order.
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
    // The area leaves kMargin on each side and, below, room for one text line plus another margin
    // for the drag hint.
    const QRect area
        = rectFromCorners(rect.left() + kMargin, rect.top() + kMargin, rect.right() - kMargin,
                          rect.bottom() - kMargin - (fh + kMargin));
    // Column width. For a widget 300×200, a font height of 16 and kColumnCount 3: area runs
    // 12..287 by 12..159, so c = (287 − 12 − 7) / 3 = 89, and the columns start at x = 12, 105 and
    // 198.
    const int c = (area.right() - area.left() - 7) / kColumnCount;
    // Centres captions and chips vertically: in that example top = 12 + (148 − 44 − 44) / 2 = 42,
    // so captions span y 42..63 and chips y 85..128, half as high as they are wide.
    const int top = area.top() + (area.height() - (2 * fh + 12) - c / 2) / 2;
    m_sections.clear();
    for (int i = 0; i < kColumnCount; ++i) {
        const int x = kMargin + i * (c + kColumnGap);
        m_captionRects.at(size_t(i)) = rectFromCorners(x, top, x + c - 1, top + fh + 5);
        m_chipRects.at(size_t(i))
            = rectFromCorners(x, top + 2 * fh + 11, x + c - 1, top + 2 * fh + 10 + c / 2);
        // m_sections is rebuilt on each layout, so captions always follow the current rectangles.
        m_sections.emplace_back(m_captionRects.at(size_t(i)), m_captionTexts.at(size_t(i)));
    }
}

void ColorSchemerDuvalineWidget::loadChips(const QUuid &collection)
{
    const StateStore store;
    std::vector<DB::ColorEntry> entries;
    // Cleared first, so a failed query or a wrong count leaves no chips, which every other member
    // treats as "no scheme".
    m_chips.clear();
    if (DB::loadContrastSchemeRows(collection, store.pageIndex(collection),
                                   store.rowIndex(collection), entries)
            != DB::StatusOk
        || entries.size() != size_t(kColumnCount))
        return;
    for (size_t i = 0; i < entries.size(); ++i)
        m_chips.emplace_back(m_chipRects.at(i), entries.at(i));
}

void ColorSchemerDuvalineWidget::paintEvent(QPaintEvent *)
{
    // Reloaded on every paint, so a page or row chosen elsewhere shows up at the next repaint
    // without any signal reaching this widget.
    const QUuid collection = StateStore().uuidOfLastUsedCollection();
    loadChips(collection);

    QPainter painter(this);
    painter.setRenderHints(QPainter::TextAntialiasing);
    for (const auto &[box, text] : m_sections) {
        painter.fillRect(box, kCaptionBox);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, text);
        painter.drawText(box, Qt::AlignCenter, text);
    }
    for (const auto &[chipRect, entry] : m_chips) {
        paintSwatch(painter, chipRect, QColor(entry.red, entry.green, entry.blue),
                    SwatchEdge::None);
        // Widened by a pixel on each side so the frame's outline and shadows surround the swatch
        // instead of covering its edge pixels.
        paintChipFrame(painter, chipRect.adjusted(-1, -1, 1, 1));
    }
    // The index is bounds-checked because the mark can outlive the chips when a later load fails.
    if (hasFocus() && m_keyboardChip >= 0 && m_keyboardChip < int(m_chips.size()))
        paintKeyboardChip(painter, m_chipRects.at(size_t(m_keyboardChip)), kKeyboardChipMargin);

    drawNote(painter, collection);
    paintFocusMark(painter, *this);
}

int ColorSchemerDuvalineWidget::chipAt(const QPoint &position) const
{
    // With no full set of chips, nothing is hit, so clicks, drags and tool tips over an empty row
    // do nothing.
    if (m_chips.size() != size_t(kColumnCount))
        return -1;
    for (size_t i = 0; i < m_chipRects.size(); ++i) {
        if (m_chipRects.at(i).contains(position))
            return int(i);
    }
    return -1;
}

// Under the chips, the hint to drag them; without chips, the word that the scheme has none
// for this chip, across the chips' row.
void ColorSchemerDuvalineWidget::drawNote(QPainter &painter, const QUuid &collection) const
{
    if (m_chips.size() != size_t(kColumnCount)) {
        // The chip rectangles are laid out even without chips, so their union spans the whole row
        // for the note.
        const QRect row = m_chipRects.front().united(m_chipRects.back());
        paintHint(painter, row, emptySchemeText(collection), font(), Qt::AlignCenter);
        return;
    }
    const int fh = QFontMetrics(font()).height();
    const QRect hint = rectFromCorners(rect().left() + kMargin, rect().bottom() - kMargin - fh,
                                       rect().right() - kMargin, rect().bottom() - kMargin);
    paintHint(painter, hint, DB::localeString(collection, kDragHintKey), font(),
              Qt::AlignLeft | Qt::AlignVCenter);
}

// The arrow keys go from chip to chip; Insert or Ctrl+Return puts the chip they went to into
// My Palette.
void ColorSchemerDuvalineWidget::keyPressEvent(QKeyEvent *event)
{
    const bool chipsShown = m_chips.size() == size_t(kColumnCount);
    // The insert key is consumed even when nothing is inserted, so it never reaches the parent
    // widget.
    if (isInsertChipKey(*event)) {
        if (chipsShown && m_keyboardChip >= 0)
            emit insertChipInteractively(StateStore().uuidOfLastUsedCollection(),
                                         m_chips.at(size_t(m_keyboardChip)).second);
        return;
    }
    const std::vector<QRect> rects(m_chipRects.cbegin(), m_chipRects.cend());
    // Non-arrow keys, or any key while no chips are shown, give -1 and go to QWidget, so the
    // parent still gets them.
    const int next = chipsShown && arrowKeyStep(*event) != 0
        ? chipAfterArrowKey(rects, m_keyboardChip, event->key())
        : -1;
    if (next < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    m_keyboardChip = next;
    update();
}

void ColorSchemerDuvalineWidget::mousePressEvent(QMouseEvent *event)
{
    // Only a press with the left button alone starts tracking; presses with other buttons held are
    // ignored.
    if (event->buttons() != Qt::LeftButton)
        return;
    // Stored in screen coordinates, matching the global position that mouseMoveEvent measures the
    // drag distance against.
    m_pressPos = event->globalPosition().toPoint();
    m_pressedChip.reset();
    const int chip = chipAt(event->position().toPoint());
    if (chip >= 0)
        m_pressedChip = m_chips.at(size_t(chip)).second;
}

void ColorSchemerDuvalineWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_pressPos = QPoint(0, 0);
    m_pressedChip.reset();
}

void ColorSchemerDuvalineWidget::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(Qt::ArrowCursor);
    const QPoint position = event->position().toPoint();
    if (event->buttons() == Qt::LeftButton) {
        // The drag carries the chip pressed, wherever the pointer went before it began.
        if (m_pressedChip
            && (event->globalPosition().toPoint() - m_pressPos).manhattanLength()
                > QApplication::startDragDistance()) {
            // Copied first, because resetting the optional destroys the value it holds.
            const DB::ColorEntry chip = *m_pressedChip;
            // The drag swallows the button's release.
            m_pressedChip.reset();
            startChipDrag(this, ColorSchemer, StateStore().uuidOfLastUsedCollection(), chip);
        }
        return;
    }
    // Tool tips appear only while no button is held, so dragging never shows one.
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

void ColorSchemerDuvalineWidget::showToolTip(const QPoint &position)
{
    QString text;
    QPoint anchor(0, 0);
    // Captions are checked before chips; a caption hit shows its tip at the caption's top-right
    // corner and returns.
    for (size_t i = 0; i < m_captionRects.size(); ++i) {
        const QRect &box = m_captionRects.at(i);
        if (!box.contains(position))
            continue;
        const QString key = i == kMiddleColumn ? kContrastTipKey : kWideContrastTipKey;
        text = richToolTip(DB::localeString(StateStore().uuidOfLastUsedCollection(), key));
        anchor = mapToGlobal(box.topRight());
        QToolTip::showText(anchor, text);
        return;
    }
    const int chip = chipAt(position);
    if (chip >= 0) {
        // The chip's own tip, anchored at its top-right corner.
        text = DB::colorTooltipText(StateStore().uuidOfLastUsedCollection(),
                                    m_chips.at(size_t(chip)).second.id, true);
        anchor = mapToGlobal(m_chipRects.at(size_t(chip)).topRight());
    }
    // When nothing lies under the pointer, the text stays empty, and QToolTip::showText with an
    // empty text hides any tip shown.
    QToolTip::showText(anchor, text);
}

} // namespace Corvane
