/*
 * Gives child widgets the part of the main background that lies behind them, taken from the main
 * widget when the child is inside it and otherwise cropped from the theme image sized to the
 * child's window. mainBackgroundBrushBehind wraps the part behind the whole child as a pixmap
 * brush.
 */
#include "MainBackground.h"

#include "MainWidget.h"
#include "ThemeResources.h"

#include <QPixmap>
#include <QWidget>

namespace Corvane {

namespace {

const QString kBackgroundKey = QStringLiteral("image.widget.main.background");

} // namespace

QImage mainBackgroundBehind(const QWidget *child, const QRect &area)
{
    // currentMainWidget is null while no main widget exists, and the theme image is used then.
    if (currentMainWidget && currentMainWidget->isAncestorOf(child))
        return currentMainWidget->backgroundBehind(child, area);
    const QWidget *window = child->window();
    // A child at (100, 50) in its window with area (0, 0, 20, 10) gets the crop (100, 50, 20, 10).
    return DB::systemThemeImage(kBackgroundKey, window->size())
        .copy(QRect(child->mapTo(window, area.topLeft()), area.size()));
}

QBrush mainBackgroundBrushBehind(const QWidget *child)
{
    return QBrush(QPixmap::fromImage(mainBackgroundBehind(child, child->rect())));
}

} // namespace Corvane
