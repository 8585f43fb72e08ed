/*
 * Shared helpers for the tab pages. They read the navigation's current chip through the state
 * store and a loaded card, map keys to chip insertion and to arrow moves over chip rectangles, set
 * up a scrolling page and its background, and tell assistive technology when painted chips change.
 * The functions keep no state of their own. The caller holds the row ids last announced and passes
 * them back to notifyChipsChanged on each call.
 */
#include "TabPageHelpers.h"

#include "AccessiblePaintedWidget.h"
#include "CardQueries.h"
#include "ChipStrip.h"
#include "MainBackground.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "ThemeResources.h"
#include "VeltraCustomStyle.h"
#include "WidgetShortcuts.h"

#include <QKeyEvent>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <cstdlib>
#include <limits>

namespace Corvane {

namespace {

const QString kEmptySchemeKey = QStringLiteral("harmonizer.scheme.no.colors.message");
const QString kEmptySchemeEnglish = QStringLiteral("This scheme has no colours for this chip");

// The chip of the nearest line above (`step` -1) or below (+1) whose centre is nearest in x.
int chipOnNeighbourLine(const std::vector<QRect> &chips, int current, int step)
{
    const QRect &from = chips.at(size_t(current));
    // First pass finds the top of the nearest line in the step's direction: the largest top above
    // `from` for Up, or the smallest top below it for Down. -1 means there is no such line.
    int lineTop = -1;
    for (const QRect &chip : chips) {
        const bool beyond = step < 0 ? chip.top() < from.top() : chip.top() > from.top();
        if (beyond && (lineTop < 0 || (step < 0 ? chip.top() > lineTop : chip.top() < lineTop)))
            lineTop = chip.top();
    }
    // Second pass takes the chip on that line whose centre x is closest, and strict < keeps the
    // earlier chip on a tie. Example: centres 20, 60 and 100 above a chip centred at 75 give
    // distances 55, 15 and 25, so the chip at 60 wins. With no line found, `best` stays `current`,
    // which is why the chip stays put at the top or bottom edge.
    int best = current;
    int bestDistance = std::numeric_limits<int>::max();
    for (size_t i = 0; i < chips.size(); ++i) {
        const int distance = std::abs(chips.at(i).center().x() - from.center().x());
        if (lineTop >= 0 && chips.at(i).top() == lineTop && distance < bestDistance) {
            best = int(i);
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

bool chipOfCard(const DB::ColorPage &page, int rowIndex, DB::ColorEntry &out)
{
    // A rowIndex of 0 or below, or one past the row count, gives false and leaves `out` untouched.
    // A rowIndex equal to the row count gives the last row.
    if (rowIndex <= 0 || size_t(rowIndex) > page.rows.size())
        return false;
    out = page.rows.at(size_t(rowIndex - 1));
    return true;
}

bool currentChip(const QUuid &collection, DB::ColorEntry &out)
{
    const StateStore store;
    DB::ColorPage page;
    // The checks run in order, so a failed load, an invalid card or a missing row each give false,
    // and `out` is written only when all three pass.
    return DB::loadPageByIndex(collection, store.pageIndex(collection), page) == DB::StatusOk
        && page.isValid() && chipOfCard(page, store.rowIndex(collection), out);
}

QString emptySchemeText(const QUuid &collection)
{
    return DB::localeString(collection, kEmptySchemeKey, kEmptySchemeEnglish);
}

void setBackgroundBehind(QWidget *target)
{
    QPalette palette = target->palette();
    palette.setBrush(QPalette::All, QPalette::Window, mainBackgroundBrushBehind(target));
    target->setPalette(palette);
}

std::optional<ChipPlacement> chipInsertKey(const QKeyEvent &event)
{
    // Modifiers must match exactly, so Ctrl+Shift+Insert or Alt+Insert give none.
    const Qt::KeyboardModifiers held = heldModifiers(event);
    if (event.key() == Qt::Key_Insert && held == Qt::NoModifier)
        return AddToFirstEmptyCell;
    if (event.key() == Qt::Key_Insert && held == Qt::ShiftModifier)
        return ReplaceSelectedCells;
    if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        && held == Qt::ControlModifier)
        return AddToFirstEmptyCell;
    return std::nullopt;
}

int chipAfterArrowKey(const std::vector<QRect> &chips, int current, int key)
{
    const int count = int(chips.size());
    const bool arrow
        = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (count == 0 || !arrow)
        return -1;
    // An out-of-range `current`, including -1 before the first arrow key, goes to chip 0 for any
    // arrow.
    if (current < 0 || current >= count)
        return 0;
    switch (key) {
    case Qt::Key_Left:
        // Left and Right step in vector order and clamp only at the ends, so they cross line ends:
        // Right from a line's last chip goes to the next line's first.
        return std::max(current - 1, 0);
    case Qt::Key_Right:
        return std::min(current + 1, count - 1);
    case Qt::Key_Up:
        return chipOnNeighbourLine(chips, current, -1);
    default:
        return chipOnNeighbourLine(chips, current, 1);
    }
}

bool hiddenByOwner(const QWidget *page)
{
    // isHidden() alone is also true for a child that was never explicitly shown or hidden; the
    // attribute is set only by an explicit show() or hide(), which is what TabPageSet uses.
    return page->isHidden() && page->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

void setUpScrollingPage(QScrollArea *page, QWidget *content)
{
    page->setFocusPolicy(Qt::StrongFocus);
    page->setAttribute(Qt::WA_MouseTracking);
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page->setFrameStyle(0);
    page->setWidget(content);
    content->setAutoFillBackground(false);
    page->setAutoFillBackground(true);
    auto *scrollBarStyle = new VeltraCustomStyle;
    // setStyle does not take ownership, so parenting the style to the page deletes it with the
    // page.
    scrollBarStyle->setParent(page);
    page->verticalScrollBar()->setStyle(scrollBarStyle);
}

bool notifyChipsChanged(QWidget *page, const ChipStrip &chips, std::vector<qint64> &spoken)
{
    std::vector<qint64> shown;
    for (const StripChip &chip : chips)
        shown.push_back(chip.rowId);
    // Row ids are compared in order, so the same rows reordered count as a change.
    if (shown == spoken)
        return false;
    spoken = shown;
    AccessiblePaintedWidget::notifyItemsChanged(page);
    return true;
}

} // namespace Corvane
