#pragma once

#include "ColorEntry.h"
#include "ColorPage.h"
#include "Enums.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

class QKeyEvent;
class QScrollArea;
class QWidget;

namespace Corvane {

class ChipStrip;

// Small pieces the tab pages share.

// Chip number `rowIndex` (1-based, in row order) of `page`; false when there is none.
bool chipOfCard(const DB::ColorPage &page, int rowIndex, DB::ColorEntry &out);

// The chip the navigation points at: the card "PageIndex" of `collection` and its chip
// "RowIndex". False when the card does not load or has no such chip.
bool currentChip(const QUuid &collection, DB::ColorEntry &out);

// What a scheme page says in place of chips it has none of for the chip on show.
QString emptySchemeText(const QUuid &collection);

// Makes the main background behind `target` its window brush in all colour groups, for a
// page that continues that background.
void setBackgroundBehind(QWidget *target);

// Sets up a scrolling tab page: vertical scroll bar only, drawn by a custom style that the
// page owns, no frame, and `content` as the scrolled widget, which does not fill its
// background (the page does).
void setUpScrollingPage(QScrollArea *page, QWidget *content);

// The keys that put the current chip of a page into My Palette and where they put it: Insert
// or Ctrl+Return add it to the first empty cell, Shift+Insert puts it into the selected cells.
// None for any other key.
std::optional<ChipPlacement> chipInsertKey(const QKeyEvent &event);

// The chip an arrow key moves to among `chips` (rectangles in reading order, lines from top
// to bottom): Left and Right the one before and after, Up and Down the one of the line above
// or below nearest in x. The first arrow key (`current` -1) goes to the first chip; at an edge
// the chip stays. -1 when there are no chips or `key` is no arrow key.
int chipAfterArrowKey(const std::vector<QRect> &chips, int current, int key);

// True for a page that was hidden with hide(): the main widget hides the pages not on show
// and lays a page out again when it shows it, so a hidden page can skip that work.
bool hiddenByOwner(const QWidget *page);

// Tells assistive technology that the chips of `page` changed when their rows differ from
// `spoken`, the rows it was last told, which then become `chips`' rows. True when it told.
bool notifyChipsChanged(QWidget *page, const ChipStrip &chips, std::vector<qint64> &spoken);

} // namespace Corvane
