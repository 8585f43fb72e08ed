/*
 * Shows a scrollable list of search matches, each row a swatch, a bold code and a name, with a
 * note row below when more matches exist than were passed in. setMatches and fitHeight decide what
 * and how much shows, and both resize the widget to sizeHint. setCurrentRow, step and the wheel
 * move the current row or the first row in view (m_first). Painting and hit testing both go
 * through rowRect, so they agree on where a row is. A clicked row is only reported through
 * rowChosen; the owner decides what choosing means.
 */
#include "SearchWidgetDropDown.h"

#include "ChipPainter.h"
#include "InterfaceFonts.h"
#include "PickerColors.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace Corvane {

namespace {

constexpr int kListWidth = 300;
constexpr int kRowHeight = 24;
constexpr int kMostRowsShown = 8;
constexpr int kBorder = 1;
constexpr int kPadding = 6;
constexpr QSize kSwatchSize(30, 16);
constexpr int kCodeWidth = 78;
constexpr int kFontStep = 2;
// One wheel notch in angleDelta units; each whole notch scrolls kRowsPerWheelStep rows.
constexpr int kWheelStep = 120;
constexpr int kRowsPerWheelStep = 3;

} // namespace

SearchWidgetDropDown::SearchWidgetDropDown(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // paintEvent fills the whole rectangle before drawing, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Up to eight rows until fitHeight limits it.
    m_rowsShown = kMostRowsShown;
    hide();
}

void SearchWidgetDropDown::setMatches(const QVector<DB::SearchWords::Match> &matches, int total)
{
    m_matches = matches;
    // The total is at least the number of matches given, so cutShort stays false unless the caller
    // reports more than it passed; total 50 with 20 matches leaves a note for 30.
    m_total = std::max(total, int(matches.size()));
    m_current = -1;
    m_first = 0;
    // rowsShown depends on the new count, so the size is recomputed here.
    resize(sizeHint());
    update();
}

void SearchWidgetDropDown::setMoreText(const QString &text)
{
    m_moreText = text;
}

void SearchWidgetDropDown::fitHeight(int height)
{
    // The note takes one row's height when the list is cut short: height 200 gives (200 - 2) / 24
    // = 8 rows, or 7 with the note.
    const int rows = (height - 2 * kBorder) / kRowHeight - (cutShort() ? 1 : 0);
    m_rowsShown = std::clamp(rows, 1, kMostRowsShown);
    // Re-applies the current row so that it scrolls into the new, possibly smaller, window.
    setCurrentRow(m_current);
    resize(sizeHint());
}

int SearchWidgetDropDown::rowsShown() const
{
    return std::min(m_rowsShown, int(m_matches.size()));
}

void SearchWidgetDropDown::setCurrentRow(int row)
{
    // Rows past either end clamp to -1 or the last match, and with no matches to -1. m_first then
    // moves only as far as needed to bring the row in at the top or the bottom: with 8 shown and
    // m_first 0, row 10 sets m_first to 3.
    m_current = std::clamp(row, -1, int(m_matches.size()) - 1);
    if (m_current >= 0) {
        if (m_current < m_first)
            m_first = m_current;
        else if (m_current >= m_first + rowsShown())
            m_first = m_current - rowsShown() + 1;
    }
    update();
}

void SearchWidgetDropDown::step(int rows)
{
    if (m_matches.isEmpty())
        return;
    const int from = m_current;
    int to = from + rows;
    // From no row, down reaches the first; up from the first row leaves the list.
    if (from < 0 && rows > 0)
        to = rows - 1;
    // From no row, rows 3 gives row 2; from row 0, rows -1 gives -1 and no row is current.
    setCurrentRow(std::clamp(to, -1, int(m_matches.size()) - 1));
}

QRect SearchWidgetDropDown::rowRect(int row) const
{
    if (row < m_first || row >= m_first + rowsShown())
        return QRect();
    // Rows lie inside the one-pixel border, stacked from the first row in view.
    return QRect(kBorder, kBorder + (row - m_first) * kRowHeight, width() - 2 * kBorder,
                 kRowHeight);
}

int SearchWidgetDropDown::rowAt(const QPoint &point) const
{
    for (int row = m_first; row < m_first + rowsShown(); ++row) {
        if (rowRect(row).contains(point))
            return row;
    }
    return -1;
}

QRect SearchWidgetDropDown::moreRect() const
{
    if (!cutShort())
        return QRect();
    // The note takes the row just below the last visible row.
    return QRect(kBorder, kBorder + rowsShown() * kRowHeight, width() - 2 * kBorder, kRowHeight);
}

QSize SearchWidgetDropDown::sizeHint() const
{
    const int rows = rowsShown() + (cutShort() ? 1 : 0);
    return QSize(kListWidth, rows * kRowHeight + 2 * kBorder);
}

void SearchWidgetDropDown::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kSearchListGround);
    painter.setPen(kSearchListFrame);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QFont codeFont = boldFont(kFontStep);
    const QFont nameFont = normalFont(kFontStep);
    for (int row = m_first; row < m_first + rowsShown(); ++row) {
        const QRect line = rowRect(row);
        const DB::SearchWords::Match &match = m_matches.at(row);
        if (row == m_current)
            painter.fillRect(line, kSearchListCurrent);
        // Centred vertically: (24 - 16) / 2 = 4 pixels below the row's top.
        const QRect swatch(
            QPoint(line.left() + kPadding, line.top() + (line.height() - kSwatchSize.height()) / 2),
            kSwatchSize);
        paintSwatch(painter, swatch, QColor(match.rgb), SwatchEdge::Light);
        paintChipFrame(painter, swatch);
        const QRect codeRect(swatch.right() + 1 + kPadding, line.top(), kCodeWidth, line.height());
        painter.setPen(kSearchListText);
        painter.setFont(codeFont);
        painter.drawText(
            codeRect, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(codeFont).elidedText(match.code, Qt::ElideRight, codeRect.width()));
        // The columns follow the swatch with kPadding gaps: at width 300 the code spans x 43 to
        // 120 and the name 166 pixels from x 127.
        const QRect nameRect(codeRect.right() + 1 + kPadding, line.top(),
                             line.right() - codeRect.right() - 2 * kPadding, line.height());
        painter.setPen(kSearchListName);
        painter.setFont(nameFont);
        painter.drawText(
            nameRect, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(nameFont).elidedText(match.name, Qt::ElideRight, nameRect.width()));
    }
    if (cutShort()) {
        const QRect note = moreRect().adjusted(kPadding, 0, -kPadding, 0);
        // "%1" gets the number of matches not passed to setMatches, not the number of rows
        // scrolled out of view.
        const QString text = m_moreText.arg(m_total - m_matches.size());
        paintHint(painter, note, text, nameFont, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void SearchWidgetDropDown::mousePressEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint());
    // Other buttons, and presses off the rows (including on the note), go to the base class.
    if (event->button() != Qt::LeftButton || row < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    setCurrentRow(row);
    emit rowChosen(row);
}

void SearchWidgetDropDown::wheelEvent(QWheelEvent *event)
{
    // A positive delta scrolls toward the first row: one notch of 120 moves m_first by -3. The
    // current row is not moved and may leave the view.
    const int steps = -event->angleDelta().y() / kWheelStep * kRowsPerWheelStep;
    // The highest first row that still fills the window: with 20 matches and 8 shown it is 12.
    const int last = std::max(0, int(m_matches.size()) - rowsShown());
    m_first = std::clamp(m_first + steps, 0, last);
    update();
    event->accept();
}

} // namespace Corvane
