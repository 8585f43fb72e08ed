/*
 * Computes where the main widget's children go, from the widget's size, the label font and the
 * sizes of a few children, and lays out the row of task buttons. mainWidgetLayout fills the fields
 * roughly top down: the banner, then the collection selector, colour wheel and optional mood
 * selector down the left side. The search strip is placed above the bottom labels, and the card
 * roller is stretched between the upper items and the strip. The tab bar, tab page and My Palette
 * fill the right side. taskButtonRects takes the palette and search rectangles that this layout
 * produced.
 */
#include "MainWidgetLayout.h"

#include "RectCorners.h"

#include <QFont>
#include <QFontMetrics>

namespace Corvane {

namespace {

// The banner covers rows 0 to kBannerHeight - 1, which is 69, so row 70 stays free above the
// content.
constexpr int kContentTop = 71;
constexpr int kLabelSideMargin = 12;
constexpr int kCopyrightRightMargin = 13;
constexpr int kLabelBottomMargin = 8;
constexpr int kContentBottomMargin = 12;
constexpr int kChildGap = 10;
constexpr int kSearchLeftMargin = 12;
constexpr int kCardRollerTopGap = 6;
constexpr int kCardRollerBottomGap = 7;
constexpr int kReadoutGap = 4;
constexpr int kTabPageHeight = 226;
constexpr int kTaskRowSideMargin = 12;
constexpr int kTaskButtonGap = 4;
constexpr int kMaxTaskBandHeight = 23;
// The collection selector and the search strip keep these sizes.
constexpr QSize kCollectionSelectorSize(234, 30);
constexpr QSize kSearchWidgetSize(210, 26);

} // namespace

MainWidgetLayout mainWidgetLayout(const QSize &size, const QFont &labelFont,
                                  const QString &mottoText, const QString &copyrightText,
                                  int colorWheelHeight, const QSize &moodSelectorSize,
                                  int readoutHeight)
{
    const int w = size.width();
    const int h = size.height();
    MainWidgetLayout layout;
    // Spans the full width; with w = 800 its corners are (0,0) and (799,69).
    layout.banner = rectFromCorners(0, 0, w - 1, MainWidgetLayout::kBannerHeight - 1);

    const QFontMetrics metrics(labelFont);
    const QSize motto = metrics.size(Qt::TextSingleLine, mottoText);
    const QSize copyright = metrics.size(Qt::TextSingleLine, copyrightText);
    // Placed at the bottom left. With h = 600 and a text height of 16, y = 599 - 16 - 8 = 575; the
    // rect is 18 high, so its bottom is 592. The extra pixel of width and 2 of height give the
    // text some room past its measured size.
    layout.motto = QRect(kLabelSideMargin, (h - 1) - motto.height() - kLabelBottomMargin,
                         motto.width() + 1, motto.height() + 2);
    // Right-aligned. With w = 800 and a text 120 wide, x = 799 - 120 - 13 = 666, so the rect's
    // right edge is 786.
    layout.copyright = QRect((w - 1) - copyright.width() - kCopyrightRightMargin,
                             (h - 1) - copyright.height() - kLabelBottomMargin,
                             copyright.width() + 1, copyright.height() + 2);
    // Leaves room for one line of label text plus a margin. With h = 600 and a font height of 16:
    // 599 - 12 - 16 = 571.
    const int contentBottom = (h - 1) - kContentBottomMargin - metrics.height();

    layout.collectionSelector = QRect(QPoint(0, kContentTop), kCollectionSelectorSize);
    const QRect &selector = layout.collectionSelector;
    // The wheel is square. It is centred under the selector and 10 pixels below it: the selector
    // spans rows 71 to 100, so a wheel 200 wide has left = (234 - 200) / 2 = 17 and top = 110.
    const int wheelWidth = colorWheelHeight;
    layout.colorWheel = QRect(selector.left() + (selector.width() - wheelWidth) / 2,
                              selector.bottom() + kChildGap, wheelWidth, colorWheelHeight);

    layout.searchWidget
        = QRect(kSearchLeftMargin, 0, kSearchWidgetSize.width(), kSearchWidgetSize.height());
    // Ends one row above contentBottom; with 571, the strip covers rows 545 to 570.
    layout.searchWidget.moveBottom(contentBottom - 1);
    // Tracks the lowest item above the card roller: the wheel, or the mood selector when there is
    // one.
    int above = layout.colorWheel.bottom();
    // A default QSize() is invalid, so leaving out the size leaves moodSelector null.
    if (moodSelectorSize.isValid()) {
        layout.moodSelector
            = QRect(QPoint(selector.left() + (selector.width() - moodSelectorSize.width()) / 2,
                           layout.colorWheel.bottom() + kChildGap),
                    moodSelectorSize);
        above = layout.moodSelector.bottom();
    }
    // The roller is as wide as the search strip. It starts 6 rows under `above` and ends 7 rows
    // over the strip.
    layout.cardRoller = rectFromCorners(layout.searchWidget.left(), above + kCardRollerTopGap,
                                        layout.searchWidget.right(),
                                        layout.searchWidget.top() - kCardRollerBottomGap);
    // My Palette keeps the height it has beside a roller without a readout.
    const int paletteBottom = layout.cardRoller.bottom();
    // The readout takes the roller's last readoutHeight rows, and the roller keeps a 4-row gap
    // above it. With a roller bottom of 538 and readoutHeight 40, the readout covers rows 499 to
    // 538 and the roller ends at 495.
    if (readoutHeight > 0) {
        layout.readout
            = rectFromCorners(layout.cardRoller.left(), paletteBottom - readoutHeight + 1,
                              layout.cardRoller.right(), paletteBottom);
        layout.cardRoller.setBottom(layout.readout.top() - kReadoutGap);
    }

    // Runs from just right of the selector to column selector.left() + w - 1, on the same rows as
    // the selector.
    layout.tabBar = rectFromCorners(selector.right() + 1, selector.top(), selector.left() + w - 1,
                                    selector.bottom());
    // Lies directly under the tab bar and is inset by one column on the left.
    layout.tabPage = QRect(layout.tabBar.left() + 1, layout.tabBar.top() + layout.tabBar.height(),
                           layout.tabBar.width() - 1, kTabPageHeight);
    // Fills the space from under the tab page down to the roller's bottom as it was before any
    // readout, so a readout never changes My Palette's height.
    layout.myPalette = rectFromCorners(layout.tabPage.left(), layout.tabPage.bottom() + 1,
                                       layout.tabPage.right(), paletteBottom);
    return layout;
}

QVector<QRect> taskButtonRects(const QList<quint16> &order, const QRect &paletteRect,
                               const QRect &searchRect)
{
    QVector<QRect> rects;
    // An empty order gives no rectangles.
    if (order.isEmpty())
        return rects;
    const int spanLeft = paletteRect.left() + kTaskRowSideMargin;
    const int spanRight = paletteRect.right() - kTaskRowSideMargin;
    int bandTop = searchRect.top();
    int bandBottom = searchRect.bottom();
    // Trims one row from the top and one from the bottom per step until the band is at most 23
    // high. A 26-row strip goes to 24 and then to 22, so roundSide becomes 20.
    while (bandBottom - bandTop + 1 > kMaxTaskBandHeight) {
        ++bandTop;
        --bandBottom;
    }
    const int bandHeight = bandBottom - bandTop + 1;
    const int roundSide = bandHeight - 2;

    int wideCount = int(order.size());
    // The free width is the span minus the gaps between all buttons, then minus one side length
    // for each round button present. Example: palette columns 300 to 799 give a span of 312 to
    // 787, which is 476 wide. With order {1,2,3,4}: 476 - 12 = 464, then 464 - 40 = 424, so the
    // two wide buttons get 212 each.
    int free = (spanRight - spanLeft + 1) - kTaskButtonGap * (wideCount - 1);
    for (quint16 id : {HelpButtonId, AboutButtonId}) {
        if (order.contains(id)) {
            --wideCount;
            free -= roundSide;
        }
    }
    // If every button is round, no width is shared out.
    const double wideWidth = wideCount > 0 ? double(free) / wideCount : 0.0;
    // x is kept as a double so that fractional widths add up across the row; only each rectangle's
    // own edges are truncated.
    double x = spanLeft;
    for (quint16 id : order) {
        if (id == HelpButtonId || id == AboutButtonId) {
            // A round button is square and starts one row below the band top, which centres it
            // vertically: a 22-row band holds a 20-pixel side with one row above and one below.
            rects.append(QRect(int(x), bandTop + 1, roundSide, roundSide));
            x += roundSide + kTaskButtonGap;
            continue;
        }
        const int left = int(x);
        // A wide button fills the band's full height.
        rects.append(rectFromCorners(left, bandTop, left + int(wideWidth) - 1, bandBottom));
        x += wideWidth + kTaskButtonGap;
    }
    return rects;
}

} // namespace Corvane
