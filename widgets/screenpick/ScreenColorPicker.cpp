#include "ScreenColorPicker.h"

#include "LoupeWidget.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace Corvane {

namespace {

constexpr int kSide = LoupeWidget::kSamplePixels;
constexpr int kHalf = LoupeWidget::kCentre;

// The kSide × kSide device pixels around `pointer` cut from `grab`, the pixels of `area`;
// what lies outside the grab stays transparent.
QImage cutSample(const QImage &grab, const QRect &area, const QPoint &pointer)
{
    QImage sample(kSide, kSide, QImage::Format_ARGB32);
    sample.fill(Qt::transparent);
    if (grab.isNull())
        return sample;
    const qreal ratio = grab.devicePixelRatio();
    const QPoint offset = pointer - area.topLeft();
    const QPoint centre(int(std::floor(offset.x() * ratio)), int(std::floor(offset.y() * ratio)));
    QImage devicePixels = grab;
    devicePixels.setDevicePixelRatio(1.0);
    QPainter painter(&sample);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(kHalf, kHalf) - centre, devicePixels);
    return sample;
}

QRect screenBounds(const QPoint &pointer)
{
    QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

} // namespace

ScreenColorPicker::ScreenColorPicker(QWidget *owner, ChipFinder nearestChip)
    : QObject(owner), m_owner(owner), m_nearestChip(std::move(nearestChip)),
      m_grabber(grabScreenArea), m_loupe(new LoupeWidget(owner))
{
    m_loupe->hide();
    m_poll.setInterval(kPollInterval);
    connect(&m_poll, &QTimer::timeout, this, [this] { follow(QCursor::pos()); });
}

ScreenColorPicker::~ScreenColorPicker()
{
    if (m_active)
        finish();
}

void ScreenColorPicker::setGrabber(Grabber grabber)
{
    m_grabber = std::move(grabber);
    m_grabberGiven = true;
}

ScreenAccess ScreenColorPicker::access() const
{
    return m_grabberGiven ? ScreenAccess::Readable : screenAccess();
}

QRect ScreenColorPicker::sampleArea(const QPoint &pointer, qreal ratio)
{
    // Enough logical pixels on each side for kHalf device pixels, also below ratio 1.
    const int half = int(std::ceil(kHalf / std::min<qreal>(ratio, 1.0)));
    return QRect(pointer - QPoint(half, half), QSize(2 * half + 1, 2 * half + 1));
}

QImage ScreenColorPicker::samplePixels(const QPoint &pointer) const
{
    QScreen *screen = QGuiApplication::screenAt(pointer);
    const QRect area = sampleArea(pointer, screen ? screen->devicePixelRatio() : 1.0);
    return cutSample(m_grabber(area), area, pointer);
}

void ScreenColorPicker::start()
{
    if (m_active || access() != ScreenAccess::Readable || !m_owner->isVisible())
        return;
    m_active = true;
    m_lastColor = QColor();
    qApp->installEventFilter(this);
    m_owner->grabMouse(Qt::CrossCursor);
    m_owner->grabKeyboard();
    follow(QCursor::pos());
    m_loupe->show();
    m_loupe->raise();
    m_poll.start();
}

void ScreenColorPicker::cancel()
{
    if (!m_active)
        return;
    finish();
    emit canceled();
}

// The loupe shows the pixels around the pointer and stands next to it, clear of them.
void ScreenColorPicker::follow(const QPoint &pointer)
{
    const QImage pixels = samplePixels(pointer);
    const QColor color = pixels.pixelColor(kHalf, kHalf);
    if (color != m_lastColor) {
        m_lastColor = color;
        m_lastChip = color.alpha() == 255 ? m_nearestChip(color) : ChipMatch();
    }
    m_loupe->setSample(pixels, m_lastChip);
    m_loupe->move(LoupeWidget::placement(pointer, m_loupe->size(), screenBounds(pointer)));
}

// The colour under the pointer now, not the one last shown; a pixel that cannot be read
// ends the session without a colour.
void ScreenColorPicker::take(const QPoint &pointer)
{
    const QColor color = samplePixels(pointer).pixelColor(kHalf, kHalf);
    finish();
    if (color.alpha() == 255)
        emit colorPicked(color);
    else
        emit canceled();
}

void ScreenColorPicker::finish()
{
    m_active = false;
    m_poll.stop();
    qApp->removeEventFilter(this);
    m_owner->releaseKeyboard();
    m_owner->releaseMouse();
    m_loupe->hide();
}

// While picking, every input goes to the session: shortcuts do not fire, the picker's widgets
// see no key or click. An input event is taken where it first arrives (the window, before its
// widget), so it counts once. A button acts on its release, so that no widget gets a lone
// release.
bool ScreenColorPicker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken as a key press instead of a shortcut.
        event->accept();
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            cancel();
        return true;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    case QEvent::MouseMove:
        follow(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            take(mouse->globalPosition().toPoint());
        else if (mouse->button() == Qt::RightButton)
            cancel();
        return true;
    }
    case QEvent::Hide:
        if (watched == m_owner)
            cancel();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Corvane
