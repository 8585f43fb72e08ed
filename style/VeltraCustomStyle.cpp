/*
 * A widget style that draws its own scroll bars, image sliders and ImageButtons and passes
 * everything else to the application's style. Scroll bars have no arrow buttons: the handle's
 * start and length are the value and page step scaled by the bar's pixels per unit, and the same
 * arithmetic serves drawing, hit testing and sub-control rectangles. Sliders are drawn from
 * grooveImage, handleImage and an optional grooveMask only when both the groove and handle images
 * are set; otherwise the application style draws them.
 */
#include "VeltraCustomStyle.h"

#include "FocusMark.h"
#include "ImageButton.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOption>

#include <cmath>
#include <utility>

namespace Corvane {

namespace {

// PM_ScrollBarExtent answers with this, the bar's thickness in pixels.
constexpr int kScrollBarExtent = 12;
constexpr int kScrollBarSliderMin = 32;
constexpr int kPillInset = 3;
constexpr int kPillCap = 5;
constexpr int kFocusInsetTopLeft = 2;
constexpr int kFocusInsetBottomRight = 3;
// Grey levels of the gradient across the groove, start to end.
constexpr int kGrooveTop = 152;
constexpr int kGrooveBottom = 144;
// Grey levels of the gradient across the handle's pill.
constexpr int kPillTop = 192;
constexpr int kPillBottom = 208;
constexpr int kCheckedRadius = 4;
// Alpha values of the translucent white plate behind a checked ImageButton.
constexpr int kCheckedAlphaTop = 224;
constexpr int kCheckedAlphaBottom = 192;

QStyle *applicationStyle()
{
    return QApplication::style();
}

QColor grey(int value)
{
    return QColor(value, value, value);
}

// Half values go up: 2.5 gives 3 and -2.5 gives -2.
int roundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

const QStyleOptionSlider *sliderOption(const QStyleOption *option)
{
    return qstyleoption_cast<const QStyleOptionSlider *>(option);
}

// Pixels per unit of the scroll bar's range, page step included.
double scrollBarScale(const QStyleOptionSlider &option)
{
    const int length
        = option.orientation == Qt::Horizontal ? option.rect.width() : option.rect.height();
    const int units = option.maximum - option.minimum + option.pageStep;
    return units > 0 ? static_cast<double>(length) / units : 0.0;
}

// A rectangle from `from` to `to` along the bar, spanning the whole bar across it.
QRect alongBar(const QStyleOptionSlider &option, int from, int to)
{
    if (option.orientation == Qt::Horizontal)
        return QRect(QPoint(from, 0), QPoint(to, option.rect.height() - 1));
    return QRect(QPoint(0, from), QPoint(option.rect.width() - 1, to));
}

// The order in which drawScrollBar paints the parts; the slider comes last so it lies over the
// page areas. The groove is not listed: it is filled separately first.
const std::pair<QStyle::SubControl, QStyle::ControlElement> kScrollBarParts[] = {
    {QStyle::SC_ScrollBarSubLine, QStyle::CE_ScrollBarSubLine},
    {QStyle::SC_ScrollBarAddLine, QStyle::CE_ScrollBarAddLine},
    {QStyle::SC_ScrollBarSubPage, QStyle::CE_ScrollBarSubPage},
    {QStyle::SC_ScrollBarAddPage, QStyle::CE_ScrollBarAddPage},
    {QStyle::SC_ScrollBarFirst, QStyle::CE_ScrollBarFirst},
    {QStyle::SC_ScrollBarLast, QStyle::CE_ScrollBarLast},
    {QStyle::SC_ScrollBarSlider, QStyle::CE_ScrollBarSlider},
};

// Sub-controls whose rectangle scrollBarRect computes; any other goes to the application style.
bool isOwnScrollBarPart(QStyle::SubControl subControl)
{
    constexpr QStyle::SubControls own
        = {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarFirst,
           QStyle::SC_ScrollBarLast,    QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage,
           QStyle::SC_ScrollBarSlider,  QStyle::SC_ScrollBarGroove};
    return own.testFlag(subControl);
}

void drawPill(QPainter *painter, const QRect &rect, Qt::Orientation orientation)
{
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    QLinearGradient gradient;
    QRect first, second, body;
    // In a vertical bar the pill is inset from both sides and its gradient runs across the width;
    // in a horizontal bar it is inset from top and bottom and the gradient runs down.
    if (orientation == Qt::Vertical) {
        const int left = x1 + kPillInset;
        const int right = x2 - kPillInset;
        gradient = QLinearGradient(left, y1, right, y1);
        first = QRect(QPoint(left, y1), QPoint(left + kPillCap, y1 + kPillCap));
        second = QRect(QPoint(left, y2 - kPillCap - 1), QPoint(left + kPillCap, y2 - 1));
        body = QRect(QPoint(left, y1 + kPillInset), QPoint(right, y2 - kPillInset));
    } else {
        gradient = QLinearGradient(x1, y1 + kPillInset, x1, y2 - kPillInset);
        first
            = QRect(QPoint(x1, y1 + kPillInset), QPoint(x1 + kPillCap, y1 + kPillInset + kPillCap));
        second = QRect(QPoint(x2 - kPillCap - 1, y1 + kPillInset),
                       QPoint(x2 - 1, y1 + kPillInset + kPillCap));
        body = QRect(QPoint(x1 + kPillInset, y1 + kPillInset),
                     QPoint(x2 - kPillInset, y2 - kPillInset));
    }
    gradient.setColorAt(0, grey(kPillTop));
    gradient.setColorAt(1, grey(kPillBottom));
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Antialiasing is on only for the round caps, so the straight body keeps crisp edges.
    painter->drawEllipse(first);
    painter->drawEllipse(second);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawRect(body);
    painter->restore();
}

// The light-to-dark ramp, transparent wherever the mask is not red.
QImage maskedRamp(const QImage &mask, int width)
{
    const int height = mask.height();
    QImage ramp(width, height, QImage::Format_ARGB32);
    ramp.fill(Qt::transparent);
    {
        QPainter painter(&ramp);
        QLinearGradient gradient(0, 0, width, height);
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, Qt::black);
        painter.fillRect(ramp.rect(), gradient);
    }
    // The first height columns use the mask's columns directly and columns past width - height map
    // onto its right end; others use mask column height + 1, or stay untouched when the mask has
    // no such column. E.g. width 100, height 10, mask width 30: column 5 uses 5, column 95 uses
    // 25, column 50 uses 11.
    for (int column = 0; column < width; ++column) {
        int maskColumn = height + 1;
        if (column < height)
            maskColumn = column;
        else if (column > width - height)
            maskColumn = column - width + mask.width();
        if (maskColumn < 0 || maskColumn >= mask.width())
            continue;
        for (int row = 0; row < height; ++row) {
            // Only the red channel is tested: a pixel with no red becomes fully transparent.
            if (qRed(mask.pixel(maskColumn, row)) == 0)
                ramp.setPixel(column, row, qRgba(0, 0, 0, 0));
        }
    }
    return ramp;
}

} // namespace

VeltraCustomStyle::VeltraCustomStyle() = default;

void VeltraCustomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                      QPainter *painter, const QWidget *widget) const
{
    applicationStyle()->drawPrimitive(element, option, painter, widget);
}

void VeltraCustomStyle::drawControl(ControlElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const
{
    // Only ImageButtons get the image drawing; any other push button is drawn by the application
    // style.
    if (element == CE_PushButton && qobject_cast<const ImageButton *>(widget)) {
        drawImageButton(option, painter, widget);
        return;
    }
    // These three elements are drawn here only with slider options; other scroll bar elements go
    // to the application style.
    const QStyleOptionSlider *slider = sliderOption(option);
    if (slider
        && (element == CE_ScrollBarAddPage || element == CE_ScrollBarSubPage
            || element == CE_ScrollBarSlider)) {
        drawScrollBarElement(element, *slider, painter);
        return;
    }
    applicationStyle()->drawControl(element, option, painter, widget);
}

QRect VeltraCustomStyle::subElementRect(SubElement element, const QStyleOption *option,
                                        const QWidget *widget) const
{
    // The layout item covers the whole button, so a layout places an ImageButton's images flush
    // with its edges.
    if (element == SE_PushButtonLayoutItem && qobject_cast<const ImageButton *>(widget))
        return option->rect;
    return applicationStyle()->subElementRect(element, option, widget);
}

void VeltraCustomStyle::drawComplexControl(ComplexControl control,
                                           const QStyleOptionComplex *option, QPainter *painter,
                                           const QWidget *widget) const
{
    const QStyleOptionSlider *slider = sliderOption(option);
    if (slider && control == CC_ScrollBar) {
        drawScrollBar(*slider, painter, widget);
        return;
    }
    if (slider && control == CC_Slider) {
        // Without both images the application style draws the slider, but the focus frame below is
        // painted in either case.
        if (hasSliderImages())
            drawSlider(*slider, painter);
        else
            applicationStyle()->drawComplexControl(control, option, painter, widget);
        if (slider->state & State_HasFocus)
            paintFocusFrame(*painter, slider->rect);
        return;
    }
    applicationStyle()->drawComplexControl(control, option, painter, widget);
}

QStyle::SubControl VeltraCustomStyle::hitTestComplexControl(ComplexControl control,
                                                            const QStyleOptionComplex *option,
                                                            const QPoint &point,
                                                            const QWidget *widget) const
{
    const QStyleOptionSlider *slider = sliderOption(option);
    // Every scroll bar hit is decided here; sliders only when their images are set.
    if (slider && control == CC_ScrollBar)
        return scrollBarHit(*slider, point);
    if (slider && control == CC_Slider && hasSliderImages())
        return sliderHit(*slider, point);
    return applicationStyle()->hitTestComplexControl(control, option, point, widget);
}

QRect VeltraCustomStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                        SubControl subControl, const QWidget *widget) const
{
    const QStyleOptionSlider *slider = sliderOption(option);
    if (slider && control == CC_ScrollBar && isOwnScrollBarPart(subControl))
        return scrollBarRect(*slider, subControl);
    if (slider && control == CC_Slider && hasSliderImages()
        && (subControl == SC_SliderGroove || subControl == SC_SliderHandle))
        return sliderRect(*slider, subControl);
    return applicationStyle()->subControlRect(control, option, subControl, widget);
}

int VeltraCustomStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                   const QWidget *widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return kScrollBarExtent;
    case PM_ScrollBarSliderMin:
        return kScrollBarSliderMin;
    case PM_SliderTickmarkOffset:
        return 0;
    case PM_SliderThickness:
    case PM_SliderControlThickness:
        // With a handle image the slider is exactly as thick as that image, and as long as its
        // width below; otherwise the application style's metric applies.
        if (!handleImage.isNull())
            return handleImage.height();
        break;
    case PM_SliderLength:
        if (!handleImage.isNull())
            return handleImage.width();
        break;
    default:
        break;
    }
    return applicationStyle()->pixelMetric(metric, option, widget);
}

QSize VeltraCustomStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                          const QSize &size, const QWidget *widget) const
{
    return applicationStyle()->sizeFromContents(type, option, size, widget);
}

int VeltraCustomStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                 QStyleHintReturn *returnData) const
{
    return applicationStyle()->styleHint(hint, option, widget, returnData);
}

QPixmap VeltraCustomStyle::standardPixmap(StandardPixmap standardPixmap, const QStyleOption *option,
                                          const QWidget *widget) const
{
    return applicationStyle()->standardPixmap(standardPixmap, option, widget);
}

QIcon VeltraCustomStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                      const QWidget *widget) const
{
    return applicationStyle()->standardIcon(standardIcon, option, widget);
}

QPixmap VeltraCustomStyle::generatedIconPixmap(QIcon::Mode iconMode, const QPixmap &pixmap,
                                               const QStyleOption *option) const
{
    return applicationStyle()->generatedIconPixmap(iconMode, pixmap, option);
}

int VeltraCustomStyle::layoutSpacing(QSizePolicy::ControlType control1,
                                     QSizePolicy::ControlType control2, Qt::Orientation orientation,
                                     const QStyleOption *option, const QWidget *widget) const
{
    return applicationStyle()->layoutSpacing(control1, control2, orientation, option, widget);
}

bool VeltraCustomStyle::hasSliderImages() const
{
    return !grooveImage.isNull() && !handleImage.isNull();
}

QRect VeltraCustomStyle::scrollBarRect(const QStyleOptionSlider &option,
                                       SubControl subControl) const
{
    const double scale = scrollBarScale(option);
    const int length
        = option.orientation == Qt::Horizontal ? option.rect.width() : option.rect.height();
    const int value = option.sliderValue;
    // Uses sliderValue; scrollBarHit uses sliderPosition instead.
    const int handleStart = roundHalfUp(scale * value);
    switch (subControl) {
    case SC_ScrollBarAddLine:
    case SC_ScrollBarSubLine:
    case SC_ScrollBarFirst:
    case SC_ScrollBarLast:
        // A zero-size rectangle: no arrow or first/last buttons, and drawScrollBar skips them as
        // invalid.
        return QRect(QPoint(0, 0), QPoint(-1, -1));
    case SC_ScrollBarSubPage:
        // At value 0 the page area before the handle is empty. With the 1.0 scale above and value
        // 50 it runs from 0 to 49, the handle from 50 to 149 and the page after it from 150 to
        // 199.
        return value == 0 ? QRect() : alongBar(option, 0, handleStart - 1);
    case SC_ScrollBarAddPage:
        // At the maximum the handle reaches the end, so no page area follows it.
        if (value >= option.maximum)
            return QRect();
        return alongBar(option, roundHalfUp(scale * (option.pageStep + value)), length - 1);
    case SC_ScrollBarSlider:
        return alongBar(option, handleStart,
                        handleStart + roundHalfUp(scale * option.pageStep) - 1);
    default: // the groove
        // The groove spans the whole bar from the origin.
        return QRect(QPoint(0, 0), option.rect.size());
    }
}

QStyle::SubControl VeltraCustomStyle::scrollBarHit(const QStyleOptionSlider &option,
                                                   const QPoint &point) const
{
    const double scale = scrollBarScale(option);
    const int position = option.orientation == Qt::Horizontal ? point.x() : point.y();
    const int value = option.sliderPosition;
    // A point before the handle's first pixel pages back, one past its end pages forward, and any
    // other point, an end pixel included, is on the handle.
    if (roundHalfUp(scale * value) > position)
        return SC_ScrollBarSubPage;
    if (roundHalfUp(scale * (option.pageStep + value)) < position)
        return SC_ScrollBarAddPage;
    return SC_ScrollBarSlider;
}

void VeltraCustomStyle::drawScrollBar(const QStyleOptionSlider &option, QPainter *painter,
                                      const QWidget *widget) const
{
    QStyleOptionSlider part = option;
    // A bar with nothing to scroll is drawn as disabled.
    if (part.minimum == part.maximum)
        part.state &= ~State_Enabled;
    // The page and handle rectangles are rounded one by one and may leave a pixel between
    // them; the groove's fill underneath keeps that pixel from showing the background.
    part.rect = scrollBarRect(option, SC_ScrollBarGroove);
    // The AddPage element only paints the groove gradient, which suits this full-groove fill.
    drawScrollBarElement(CE_ScrollBarAddPage, part, painter);
    const State saved = part.state;
    for (const auto &[subControl, element] : kScrollBarParts) {
        if (!(option.subControls & subControl))
            continue;
        // Each part starts from the disabled-or-enabled state, so one part's cleared flags do not
        // carry into the next.
        part.state = saved;
        part.rect = scrollBarRect(option, subControl);
        if (!part.rect.isValid())
            continue;
        // Only the active part keeps its pressed and hover look.
        if (!(option.activeSubControls & subControl))
            part.state &= ~(State_Sunken | State_MouseOver);
        drawControl(element, &part, painter, widget);
    }
    if (option.state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        // The focus rectangle lies inside the handle, 2 pixels in at the top left and 3 at the
        // bottom right.
        focus.rect = scrollBarRect(option, SC_ScrollBarSlider)
                         .adjusted(kFocusInsetTopLeft, kFocusInsetTopLeft, -kFocusInsetBottomRight,
                                   -kFocusInsetBottomRight);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

void VeltraCustomStyle::drawScrollBarElement(ControlElement element,
                                             const QStyleOptionSlider &option,
                                             QPainter *painter) const
{
    const QRect rect = option.rect;
    QLinearGradient gradient = option.orientation == Qt::Vertical
        ? QLinearGradient(rect.left(), rect.top(), rect.right(), rect.top())
        : QLinearGradient(rect.left(), rect.top(), rect.left(), rect.bottom());
    gradient.setColorAt(0, grey(kGrooveTop));
    gradient.setColorAt(1, grey(kGrooveBottom));
    painter->fillRect(rect, gradient);
    if (element == CE_ScrollBarSlider)
        drawPill(painter, rect, option.orientation);
}

QRect VeltraCustomStyle::sliderRect(const QStyleOptionSlider &option, SubControl subControl) const
{
    const QRect rect = option.rect;
    const int handleWidth = handleImage.width();
    const int handleHeight = handleImage.height();
    if (subControl == SC_SliderGroove) {
        const int grooveHeight = grooveImage.height();
        // The groove starts half a handle in from the left and is one handle width shorter than
        // the slider, so the handle's centre can reach both ends.
        const int left = rect.left() + handleWidth / 2;
        return QRect(QPoint(left, rect.top() + (rect.height() - grooveHeight) / 2),
                     QSize(rect.right() - rect.left() - handleWidth + 1, grooveHeight));
    }
    const int range = option.maximum - option.minimum;
    int position = option.sliderPosition - option.minimum;
    // An upside-down slider counts from the other end.
    if (option.upsideDown)
        position = range - position;
    // An empty range keeps the handle at the start instead of dividing by zero.
    const double fraction = range > 0 ? static_cast<double>(position) / range : 0.0;
    // E.g. left 0, width 200, handle 20, range 100, position 25: the centre is 10 + 180 × 0.25 =
    // 55, so the handle's left edge is 45.
    const int centre
        = static_cast<int>(rect.left() + handleWidth / 2 + (rect.width() - handleWidth) * fraction);
    return QRect(QPoint(centre - handleWidth / 2, rect.top() + (rect.height() - handleHeight) / 2),
                 QSize(handleWidth, handleHeight));
}

QStyle::SubControl VeltraCustomStyle::sliderHit(const QStyleOptionSlider &option,
                                                const QPoint &point) const
{
    const QRect handle = sliderRect(option, SC_SliderHandle);
    // The handle is tested before the groove, so a press on the handle never counts as a groove
    // press.
    if (handle.isValid() && handle.contains(point))
        return SC_SliderHandle;
    const QRect groove = sliderRect(option, SC_SliderGroove);
    if (groove.isValid() && groove.contains(point))
        return SC_SliderGroove;
    return SC_None;
}

void VeltraCustomStyle::drawSlider(const QStyleOptionSlider &option, QPainter *painter) const
{
    // Only horizontal sliders are drawn; a vertical one gets no groove or handle.
    if (option.orientation != Qt::Horizontal)
        return;
    const QRect rect = option.rect;
    const int handleWidth = handleImage.width();
    const int left = rect.left() + handleWidth / 2;
    const int right = rect.right() - handleWidth / 2;
    const int cap = grooveImage.height();
    const int top = rect.top() + (rect.bottom() - rect.top() - cap + 1) / 2;

    // Three slices of the groove image, each as wide as the image is high: the left end, the
    // middle slice stretched between the ends, and the right end.
    painter->drawImage(QPoint(left, top), grooveImage, QRect(0, 0, cap, cap));
    painter->drawImage(QRect(QPoint(left + cap, top), QPoint(right - cap - 1, top + cap - 1)),
                       grooveImage, QRect(cap, 0, cap, cap));
    painter->drawImage(QPoint(right - cap, top), grooveImage,
                       QRect(grooveImage.width() - cap, 0, cap, cap));
    // The masked ramp is laid over the groove, only when there is a mask and the groove has a
    // width.
    if (!grooveMask.isNull() && right > left)
        painter->drawImage(QPoint(left, top), maskedRamp(grooveMask, right - left));
    const QRect handle = sliderRect(option, SC_SliderHandle);
    if (handle.isValid())
        painter->drawImage(handle, handleImage);
}

void VeltraCustomStyle::drawImageButton(const QStyleOption *option, QPainter *painter,
                                        const QWidget *widget) const
{
    const auto *button = static_cast<const ImageButton *>(widget);
    const bool pressed = option->state & State_Sunken;
    const bool hovered = (option->state & State_MouseOver) && !button->hoverImage().isNull();
    // Disabled takes precedence over pressed, pressed over hover, and hover over normal.
    const QImage image = !button->isEnabled() ? button->disabledImage()
        : pressed                             ? button->downImage()
        : hovered                             ? button->hoverImage()
                                              : button->normalImage();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // A checked, checkable button gets a translucent white rounded plate under its image, two
    // pixels short of its right and bottom edges.
    if (button->isCheckable() && button->isChecked()) {
        QLinearGradient gradient(QPointF(0, 0), QPointF(button->width(), button->height()));
        gradient.setColorAt(0, QColor(255, 255, 255, kCheckedAlphaTop));
        gradient.setColorAt(1, QColor(255, 255, 255, kCheckedAlphaBottom));
        painter->setPen(Qt::NoPen);
        painter->setBrush(gradient);
        painter->drawRoundedRect(
            QRectF(QPointF(0, 0), QPointF(button->width() - 2, button->height() - 2)),
            kCheckedRadius, kCheckedRadius);
    }
    if (!image.isNull()) {
        // A double-size image for a HiDPI screen covers its logical size.
        const QSize size = image.deviceIndependentSize().toSize();
        QPoint topLeft((button->width() - size.width()) / 2,
                       (button->height() - size.height()) / 2);
        // A pressed image shifts one pixel right and down, so the press is visible even when the
        // down image matches the normal one.
        if (pressed)
            topLeft += QPoint(1, 1);
        painter->drawImage(topLeft, image);
    }
    if (option->state & State_HasFocus)
        paintFocusFrame(*painter, option->rect);
    painter->restore();
}

} // namespace Corvane
