/*
 * A push button painted from images by its own style object, which picks the normal, pressed,
 * hover or disabled image. An attention pulse runs two opacity animations in an endless sequence
 * on a graphics opacity effect that is installed when the pulse starts; stopping plays one last
 * fade-in alone, and only when that finishes is the effect removed. Hiding the button runs this
 * stop first and jumps the closing fade to its end.
 */
#include "ImageButton.h"

#include "VeltraCustomStyle.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

namespace Corvane {

namespace {

// Milliseconds for each half of the pulse, so one full dim-and-back cycle takes 1.6 seconds.
constexpr int kFadeDuration = 800;
constexpr qreal kDimOpacity = 0.2;
constexpr qreal kFullOpacity = 1.0;
constexpr qreal kDisabledOpacity = 0.5;

// The animation has no target yet; startAttention points it at the opacity effect it creates.
QPropertyAnimation *makeFade(QObject *parent, qreal from, qreal to)
{
    auto *fade = new QPropertyAnimation(parent);
    fade->setPropertyName("opacity");
    fade->setStartValue(from);
    fade->setEndValue(to);
    fade->setDuration(kFadeDuration);
    fade->setEasingCurve(QEasingCurve::OutQuart);
    return fade;
}

QImage halfTransparent(const QImage &image)
{
    // Keeps the device pixel ratio, so the faded copy is drawn at the same logical size as the
    // image it comes from.
    QImage faded(image.size(), QImage::Format_ARGB32_Premultiplied);
    faded.setDevicePixelRatio(image.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(kDisabledOpacity);
    painter.drawImage(0, 0, image);
    return faded;
}

} // namespace

ImageButton::ImageButton(const QImage &normalImage, const QImage &downImage, QWidget *parent)
    : QPushButton(parent), m_fadeIn(makeFade(this, kDimOpacity, kFullOpacity)),
      m_fadeOut(makeFade(this, kFullOpacity, kDimOpacity)),
      m_pulse(new QSequentialAnimationGroup(this))
{
    setCursor(Qt::PointingHandCursor);
    // Parented to the button, so the style is deleted with it.
    auto *style = new VeltraCustomStyle;
    style->setParent(this);
    setStyle(style);
    setImages(normalImage, downImage);
    m_pulse->addAnimation(m_fadeIn);
    m_pulse->addAnimation(m_fadeOut);
    // A loop count of -1 repeats fade-in then fade-out until the group is stopped.
    m_pulse->setLoopCount(-1);
}

void ImageButton::setImages(const QImage &normalImage, const QImage &downImage)
{
    // A null normal image keeps the previous one; the down image is always replaced, even by a
    // null one.
    if (!normalImage.isNull())
        m_normalImage = normalImage;
    m_downImage = downImage;
    // Recomputed on every call, so this replaces any disabled image given earlier through
    // setStateImages.
    m_disabledImage = halfTransparent(m_normalImage);
    update();
}

void ImageButton::setStateImages(const QImage &hoverImage, const QImage &disabledImage)
{
    m_hoverImage = hoverImage;
    // Hover events are enabled only when there is a hover image to paint, so without one the
    // pointer's moves cause no repaints.
    setAttribute(Qt::WA_Hover, !hoverImage.isNull());
    if (!disabledImage.isNull())
        m_disabledImage = disabledImage;
    update();
}

void ImageButton::startAttention()
{
    if (!isVisible() || m_pulse->state() == QAbstractAnimation::Running)
        return;
    // A fresh effect for each pulse; installing it makes the widget delete whatever effect it held
    // before.
    auto *effect = new QGraphicsOpacityEffect(this);
    m_fadeIn->setTargetObject(effect);
    m_fadeOut->setTargetObject(effect);
    effect->setEnabled(false);
    setGraphicsEffect(effect);
    effect->setEnabled(true);
    m_pulse->start();
}

void ImageButton::stopAttention()
{
    if (!isVisible() || m_pulse->state() == QAbstractAnimation::Stopped)
        return;
    m_pulse->stop();
    // The pulse's own fade-in also emits finished on every loop, so the connection is made only
    // for this last fade, and fadeInAnimationStopped removes it again.
    m_fadeInFinished = connect(m_fadeIn, &QAbstractAnimation::finished, this,
                               &ImageButton::fadeInAnimationStopped);
    // Starts from the animation's start value, 0.2, whatever opacity the pulse had reached when it
    // stopped.
    m_fadeIn->start();
}

bool ImageButton::isPulsing() const
{
    return m_pulse->state() == QAbstractAnimation::Running;
}

void ImageButton::setVisible(bool visible)
{
    if (!visible) {
        // Must run before the base class hides the widget, because stopAttention does nothing for
        // an invisible button.
        stopAttention();
        // Nobody sees the closing fade of a hidden button: finish it at once.
        if (m_fadeIn->state() == QAbstractAnimation::Running)
            m_fadeIn->setCurrentTime(m_fadeIn->duration());
    }
    QPushButton::setVisible(visible);
}

void ImageButton::fadeInAnimationStopped()
{
    disconnect(m_fadeInFinished);
    // Setting no effect deletes the opacity effect, so the button is painted at full opacity
    // without it.
    setGraphicsEffect(nullptr);
    update();
}

} // namespace Corvane
