#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

class QFont;

namespace Corvane {

// The ids of the task buttons the main widget knows; buttons added later get ids from 1000
// on. The help and about buttons are round.
enum TaskButtonId : quint16 {
    SaveButtonId = 1,
    LoadButtonId = 2,
    HelpButtonId = 3,
    AboutButtonId = 4,
    FirstAddedButtonId = 1000
};

// Where the main widget places its children; rectangles with inclusive corners.
struct MainWidgetLayout
{
    static constexpr int kBannerHeight = 70;

    QRect banner;
    QRect collectionSelector;
    QRect colorWheel;
    QRect moodSelector; // null when the collection hides it
    QRect searchWidget;
    QRect cardRoller;
    QRect readout; // null without a readout
    QRect tabBar;
    QRect tabPage;
    QRect myPalette;
    QRect motto;
    QRect copyright;
};

// The children's places for a main widget of `size`; `labelFont` measures the link labels.
// The mood selector, of `moodSelectorSize`, sits under the wheel and the card roller under
// it; an invalid size leaves it out and the roller under the wheel. The readout of the chip
// on show, `readoutHeight` high, sits between the card roller and the search strip, taking
// its room from the roller; 0 leaves it out.
MainWidgetLayout mainWidgetLayout(const QSize &size, const QFont &labelFont,
                                  const QString &mottoText, const QString &copyrightText,
                                  int colorWheelHeight, const QSize &moodSelectorSize = QSize(),
                                  int readoutHeight = 0);

// The task buttons' rectangles, in the order of `order`, between `paletteRect`'s sides and
// level with `searchRect`.
QVector<QRect> taskButtonRects(const QList<quint16> &order, const QRect &paletteRect,
                               const QRect &searchRect);

} // namespace Corvane
