#pragma once

#include <QBrush>
#include <QImage>
#include <QRect>

class QWidget;

namespace Corvane {

// The main background behind `area` of `child`: from the main widget when `child` is
// inside it, else the theme image laid under `child`'s window, for a page shown on its
// own as if its window were the main widget.
QImage mainBackgroundBehind(const QWidget *child, const QRect &area);
// The same behind the whole of `child`, as a brush.
QBrush mainBackgroundBrushBehind(const QWidget *child);

} // namespace Corvane
