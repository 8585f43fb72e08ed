/*
 * A frameless popup lists, for one chip, the nearest chip of each collection that
 * nearestInEachCollection returns, with its colour difference and a nearness word. The constructor
 * turns those results into Rows with rowsOf and computes every rectangle once with layoutFor;
 * paintEvent and the hit test rowAt both read that Layout, so the row count and the size are fixed
 * after construction. Hovering and the Up and Down keys move m_currentRow; a click or Return on a
 * found row emits chipChosen and closes, and dragging a row starts a chip drag instead. The popup
 * is deleted once it closes.
 */
#include "CollectionMatchesPopup.h"

#include "AccessiblePaintedWidget.h"
#include "ChipDrag.h"
#include "ChipPainter.h"
#include "CollectionMatches.h"
#include "CollectionSettings.h"
#include "ColorMath.h"
#include "InterfaceFonts.h"
#include "PickerColors.h"
#include "ShownText.h"
#include "StateStore.h"
#include "ThemeResources.h"
#include "WidgetShortcuts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include <utility>

namespace Corvane {

namespace {

// The popup's fixed width; rows span it less one pixel on each side, which the frame takes.
constexpr int kWidth = 340;
constexpr int kMargin = 8;
constexpr int kRowPadding = 4;
constexpr int kTextGap = 10;
// Width of the right-hand column holding the difference and the nearness word.
constexpr int kDifferenceWidth = 76;
constexpr int kFontStep = 2;
constexpr int kDifferenceDecimals = 2;

constexpr QColor kGround(42, 45, 50);
constexpr QColor kText(236, 240, 244);
constexpr QColor kCurrentRow(255, 255, 255, 30);
// A match, a chip between the first and the last interval, and one beyond the last.
constexpr QColor kMatchGreen(120, 205, 120);
constexpr QColor kBetweenAmber(232, 184, 72);
constexpr QColor kFarRed(240, 118, 96);

const QString kCaptionKey = QStringLiteral("matches.popup.caption");
const QString kCaptionEnglish = QStringLiteral("Matches in other collections");
const QString kNoneKey = QStringLiteral("matches.popup.none");
const QString kNoneEnglish = QStringLiteral("No other collection is installed");
const QString kUnreadableKey = QStringLiteral("matches.popup.unreadable");
const QString kUnreadableEnglish = QStringLiteral("Its colours cannot be read");
const QString kDifferenceKey = QStringLiteral("colormatcher.dialog.difference");
const QString kDifferenceEnglish = QStringLiteral("\u0394E %1");
const QString kMatchKey = QStringLiteral("matches.popup.match");
const QString kMatchEnglish = QStringLiteral("match");
const QString kCloseKey = QStringLiteral("matches.popup.close");
const QString kCloseEnglish = QStringLiteral("close");
const QString kFarKey = QStringLiteral("matches.popup.far");
const QString kFarEnglish = QStringLiteral("far");

int rowHeight(const QFontMetrics &metrics)
{
    // Two text lines, padding above and below, and two pixels more: a font height of 16 gives 2 ×
    // 16 + 8 + 2 = 42 pixels.
    return 2 * metrics.height() + 2 * kRowPadding + 2;
}

} // namespace

CollectionMatchesPopup::CollectionMatchesPopup(const QUuid &collection, const DB::ColorEntry &chip,
                                               QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    // With this attribute the popup deletes itself after closing, so a pointer to it must not be
    // used past close().
    setAttribute(Qt::WA_DeleteOnClose);
    // Move events arrive without a pressed button too, which the hover row and the tool tips need.
    setMouseTracking(true);
    setFont(normalFont(kFontStep));
    setWindowTitle(captionText());
    // With a count of 1 each collection yields at most its nearest chip, which rowsOf takes as the
    // first match.
    m_rows = rowsOf(nearestInEachCollection(chip.lab(), 1, collection));
    m_emptyText = shownText(kNoneKey, kNoneEnglish);
    // The layout depends only on the row count and the font, so it is computed once and the widget
    // fixed to its size.
    m_layout = layoutFor(int(m_rows.size()), font());
    setFixedSize(m_layout.size);
}

QVector<CollectionMatchesPopup::Row>
CollectionMatchesPopup::rowsOf(const QVector<CollectionNearest> &nearest)
{
    QVector<Row> rows;
    for (const CollectionNearest &each : nearest) {
        Row row;
        row.collection = each.collection;
        row.collectionName = each.collectionName;
        // nearnessText and nearnessColor read rank 0 as a match, a rank at or above ranks as far,
        // and any rank between as close.
        row.ranks = int(each.intervals.size());
        // A collection without a match still gets a row; it shows the unreadable note and rowAt
        // never returns it, so it cannot be hovered or chosen.
        row.found = !each.matches.isEmpty();
        if (row.found) {
            row.chip = each.matches.first().chip;
            row.chipName = chipDisplayName(each.collection, row.chip);
            row.deltaE = each.matches.first().deltaE;
            row.rank = closenessRank(row.deltaE, each.intervals);
        }
        rows.append(row);
    }
    return rows;
}

// The caption over the rows; each row a swatch, two lines of text and the difference on the
// right. Without rows, one row's height holds the note that there are none.
CollectionMatchesPopup::Layout CollectionMatchesPopup::layoutFor(int rowCount, const QFont &font)
{
    const QFontMetrics metrics(font);
    const int height = rowHeight(metrics);
    Layout layout;
    // Example with a font height of 16: the caption starts 4 pixels down, is 24 tall, and ends at
    // y 27, so the first row starts at 28.
    layout.caption = QRect(kMargin, kMargin / 2, kWidth - 2 * kMargin, metrics.height() + kMargin);
    int top = layout.caption.bottom() + 1;
    for (int i = 0; i < rowCount; ++i) {
        const QRect row(1, top, kWidth - 2, height);
        // The swatch is a square as tall as the row less its padding: 42 − 8 = 34 pixels.
        const int side = height - 2 * kRowPadding;
        const QRect swatch(kMargin, top + kRowPadding, side, side);
        // The column ends 8 pixels inside the row: the row's right edge is 338, so the column
        // spans x 255 to 330.
        const QRect difference(row.right() - kMargin - kDifferenceWidth + 1, swatch.top(),
                               kDifferenceWidth, side);
        layout.rows.append(row);
        layout.swatches.append(swatch);
        // Inclusive corners keep a 10-pixel gap on each side: with a 34-pixel swatch at x 8 to 41
        // the names run from x 52 to 245.
        layout.names.append(QRect(QPoint(swatch.right() + 1 + kTextGap, swatch.top()),
                                  QPoint(difference.left() - kTextGap, swatch.bottom())));
        layout.differences.append(difference);
        top += height;
    }
    // Without rows one row height is reserved for the note. Example: three 42-pixel rows from y 28
    // end at 154, and the bottom margin of 4 gives a height of 158.
    layout.size = QSize(kWidth, top + (rowCount == 0 ? height : 0) + kMargin / 2);
    return layout;
}

QString CollectionMatchesPopup::captionText() const
{
    return shownText(kCaptionKey, kCaptionEnglish);
}

QString CollectionMatchesPopup::differenceText(int row) const
{
    const Row &match = m_rows.at(row);
    // Empty for a row without a chip; otherwise two decimals, so 0.456 shows as 0.46.
    return match.found ? shownText(kDifferenceKey, kDifferenceEnglish)
                             .arg(match.deltaE, 0, 'f', kDifferenceDecimals)
                       : QString();
}

QString CollectionMatchesPopup::nearnessText(int row) const
{
    const Row &match = m_rows.at(row);
    if (!match.found)
        return QString();
    if (match.rank == 0)
        return shownText(kMatchKey, kMatchEnglish);
    // Example with three intervals: rank 0 is a match, ranks 1 and 2 are close, and rank 3 or more
    // is far.
    return match.rank >= match.ranks ? shownText(kFarKey, kFarEnglish)
                                     : shownText(kCloseKey, kCloseEnglish);
}

QColor CollectionMatchesPopup::nearnessColor(int rank, int ranks)
{
    if (rank == 0)
        return kMatchGreen;
    // The same scheme as nearnessText in colour: green, amber, red.
    return rank >= ranks ? kFarRed : kBetweenAmber;
}

void CollectionMatchesPopup::popUp(const QPoint &global)
{
    // A point on no screen leaves the popup at that point, unclamped.
    const QScreen *screen = QGuiApplication::screenAt(global);
    QRect area(global, size());
    if (screen) {
        const QRect available = screen->availableGeometry();
        // Right and bottom are pulled in first, then left and top, so on a screen smaller than the
        // popup the top-left edge stays visible. Example: 340 wide at x 1800 on a screen ending at
        // 1919 moves left to 1580.
        area.moveRight(std::min(area.right(), available.right()));
        area.moveBottom(std::min(area.bottom(), available.bottom()));
        area.moveLeft(std::max(area.left(), available.left()));
        area.moveTop(std::max(area.top(), available.top()));
    }
    move(area.topLeft());
    show();
    // The focus lets keyPressEvent receive the arrow keys, Return and Escape.
    setFocus(Qt::PopupFocusReason);
}

void CollectionMatchesPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kGround);
    painter.setPen(kDividerGrey);
    // The frame is inset by one pixel, so its right and bottom lines fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(kCaptionGrey);
    painter.drawText(m_layout.caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     captionText());
    painter.setFont(font());
    if (m_rows.isEmpty()) {
        // The note takes the row height layoutFor reserved below the caption when there are no
        // rows.
        const QRect body(m_layout.caption.left(), m_layout.caption.bottom() + 1,
                         m_layout.caption.width(), rowHeight(fontMetrics()));
        painter.drawText(body, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_emptyText);
        return;
    }
    for (int row = 0; row < m_rows.size(); ++row)
        paintRow(painter, row);
}

void CollectionMatchesPopup::paintRow(QPainter &painter, int row) const
{
    const Row &match = m_rows.at(row);
    if (row == m_currentRow)
        painter.fillRect(m_layout.rows.at(row), kCurrentRow);
    const QRect &swatch = m_layout.swatches.at(row);
    const QFontMetrics metrics(font());
    const QRect &names = m_layout.names.at(row);
    // The collection name goes on the upper line and the chip on the lower, at the top and bottom
    // of the names rectangle.
    const QRect upper(names.left(), names.top(), names.width(), metrics.height());
    const QRect lower(names.left(), names.bottom() + 1 - metrics.height(), names.width(),
                      metrics.height());
    painter.setPen(kCaptionGrey);
    painter.drawText(upper, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     metrics.elidedText(match.collectionName, Qt::ElideRight, upper.width()));
    // A row without a match gets an empty framed swatch and the unreadable note, and no difference
    // column.
    if (!match.found) {
        painter.setPen(kChipFrame);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        painter.setPen(kCaptionGrey);
        painter.drawText(lower, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(unreadableText(), Qt::ElideRight, lower.width()));
        return;
    }
    paintSwatch(painter, swatch, match.chip.color(), SwatchEdge::Double);
    // The code alone when the chip has no display name; otherwise code, two spaces and name.
    const QString label = match.chipName.isEmpty()
        ? match.chip.code()
        : match.chip.code() + QStringLiteral("  ") + match.chipName;
    painter.setPen(kText);
    painter.drawText(lower, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     metrics.elidedText(label, Qt::ElideRight, lower.width()));
    const QRect &difference = m_layout.differences.at(row);
    // Both the difference and the nearness word take the nearness colour, right-aligned on the
    // same lines as the two name lines.
    painter.setPen(nearnessColor(match.rank, match.ranks));
    painter.drawText(QRect(difference.left(), upper.top(), difference.width(), upper.height()),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, differenceText(row));
    painter.drawText(QRect(difference.left(), lower.top(), difference.width(), lower.height()),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, nearnessText(row));
}

int CollectionMatchesPopup::rowAt(const QPoint &position) const
{
    for (int row = 0; row < m_layout.rows.size(); ++row) {
        // Only rows with a match can be hit; elsewhere, and over rows without one, the result is
        // -1.
        if (m_layout.rows.at(row).contains(position) && m_rows.at(row).found)
            return row;
    }
    return -1;
}

void CollectionMatchesPopup::setCurrentRow(int row)
{
    // An unchanged row skips the accessibility notice and the repaint, so repeated moves within
    // one row cost nothing.
    if (row == m_currentRow)
        return;
    m_currentRow = row;
    AccessiblePaintedWidget::notifyFocus(this, row);
    update();
}

QString CollectionMatchesPopup::unreadableText()
{
    return shownText(kUnreadableKey, kUnreadableEnglish);
}

void CollectionMatchesPopup::choose(int row)
{
    // Guards against -1, out-of-range indices and rows without a match, whether from keys or from
    // clicks.
    if (row < 0 || row >= m_rows.size() || !m_rows.at(row).found)
        return;
    const Row &match = m_rows.at(row);
    // Closing first hides the popup before receivers react; deletion under WA_DeleteOnClose is
    // deferred, so `match` still refers to live data while the signal goes out.
    close();
    emit chipChosen(match.collection, match.chip);
}

void CollectionMatchesPopup::mousePressEvent(QMouseEvent *event)
{
    // A press outside closes the popup, as any popup does.
    if (!rect().contains(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Only a left-button press on a found row arms a click or a drag; any other press records -1.
    const int row = event->button() == Qt::LeftButton ? rowAt(event->position().toPoint()) : -1;
    m_pressedRow = row;
    // m_press keeps the press point and the row, if any, for takeForDrag in mouseMoveEvent.
    m_press.press(event->globalPosition().toPoint(), row >= 0 ? std::optional(row) : std::nullopt);
}

void CollectionMatchesPopup::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    // While only the left button is held, moves neither hover nor show tips; they can only start a
    // drag.
    if (event->buttons() == Qt::LeftButton) {
        if (const auto row = m_press.takeForDrag(event->globalPosition().toPoint())) {
            // Clearing the pressed row keeps the later release from also choosing it.
            m_pressedRow = -1;
            const Row &match = m_rows.at(*row);
            startChipDrag(this, ColorSchemer, match.collection, match.chip);
        }
        return;
    }
    const int row = rowAt(position);
    setCurrentRow(row);
    setCursor(row < 0 ? Qt::ArrowCursor : Qt::PointingHandCursor);
    const QString tip = row < 0
        ? QString()
        : DB::colorTooltipText(m_rows.at(row).collection, m_rows.at(row).chip.id, true);
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), tip, this, m_layout.rows.at(row));
}

// A click chooses the row pressed; a drag ended elsewhere and swallowed the release.
void CollectionMatchesPopup::mouseReleaseEvent(QMouseEvent *event)
{
    // The pressed row is read and reset in one step, so each press can choose at most once.
    const int pressed = std::exchange(m_pressedRow, -1);
    m_press.release();
    // A click chooses only if released over the row pressed: a press on row 1 and a release on row
    // 2 choose nothing.
    if (pressed >= 0 && rowAt(event->position().toPoint()) == pressed)
        choose(pressed);
}

// Up and Down go from row to row, Return chooses, Escape closes.
void CollectionMatchesPopup::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        close();
        return;
    }
    // Return without a current row falls through to the base class.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_currentRow >= 0) {
        choose(m_currentRow);
        return;
    }
    if (key != Qt::Key_Up && key != Qt::Key_Down) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int step = key == Qt::Key_Down ? 1 : -1;
    // The search skips rows without a match and keeps the current row at either end. Down from -1
    // starts at row 0; Up from -1 finds nothing.
    for (int row = m_currentRow + step; row >= 0 && row < m_rows.size(); row += step) {
        if (m_rows.at(row).found) {
            setCurrentRow(row);
            return;
        }
    }
}

} // namespace Corvane
