#pragma once

#include <QImage>
#include <QPushButton>

class QPropertyAnimation;
class QSequentialAnimationGroup;

namespace Corvane {

// A push button drawn from images, with an optional pulsing attention animation.
class ImageButton : public QPushButton
{
    Q_OBJECT

public:
    ImageButton(const QImage &normalImage, const QImage &downImage, QWidget *parent = nullptr);

    QImage normalImage() const { return m_normalImage; }
    QImage downImage() const { return m_downImage; }
    QImage disabledImage() const { return m_disabledImage; }
    QImage hoverImage() const { return m_hoverImage; }
    // Draws the button from other images from now on, e.g. to show a toggle's state. The
    // disabled image becomes a faded normal image.
    void setImages(const QImage &normalImage, const QImage &downImage);
    // Images of their own for the pointer over the button and for the disabled button; a null
    // image keeps the normal one, or the faded one when disabled.
    void setStateImages(const QImage &hoverImage, const QImage &disabledImage);

    // Pulses between opacity 0.2 and 1.0 until stopped; only while visible.
    void startAttention();
    // Ends the pulse with one fade-in to full opacity.
    void stopAttention();
    bool isPulsing() const;

public Q_SLOTS:
    void setVisible(bool visible) override;

protected Q_SLOTS:
    void fadeInAnimationStopped();

private:
    QImage m_normalImage;
    QImage m_downImage;
    QImage m_disabledImage;
    QImage m_hoverImage;
    QPropertyAnimation *m_fadeIn;
    QPropertyAnimation *m_fadeOut;
    QSequentialAnimationGroup *m_pulse;
    QMetaObject::Connection m_fadeInFinished;
};

} // namespace Corvane
