/*
 * Decides from the GUI platform whether screen pixels can be read, and reads them: grabScreenArea
 * grabs the root window of the screen holding an area's centre, padding any part beyond that
 * screen with transparency, and screenPixel reads one pixel through it. Each grab checks
 * screenAccess first, so an unreadable platform gives a null image or an invalid colour.
 */
#include "ScreenGrab.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <cmath>

namespace Corvane {

ScreenAccess screenAccess()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return ScreenAccess::NoDisplay;
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return ScreenAccess::Wayland;
    if (platform == QLatin1String("xcb"))
        return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? ScreenAccess::Readable
                                                              : ScreenAccess::Wayland;
    if (platform == QLatin1String("windows") || platform == QLatin1String("cocoa"))
        return ScreenAccess::Readable;
    return ScreenAccess::NoDisplay;
}

QImage grabScreenArea(const QRect &area)
{
    if (screenAccess() != ScreenAccess::Readable)
        return QImage();
    QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        return QImage();
    // The root window's coordinates are the screen's own.
    const QRect screenRect = screen->geometry();
    const QRect inside = area & screenRect;
    QImage pixels = screen
                        ->grabWindow(0, inside.x() - screenRect.x(), inside.y() - screenRect.y(),
                                     inside.width(), inside.height())
                        .toImage();
    if (inside == area || pixels.isNull())
        return pixels;
    const qreal ratio = pixels.devicePixelRatio();
    // Example: area (−3, 10, 11, 11) on a screen at the origin with ratio 2: inside is (0, 10, 8,
    // 11), whole is 22 × 22, and the grab lands at logical (3, 0), device (6, 0).
    QImage whole(int(std::ceil(area.width() * ratio)), int(std::ceil(area.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(ratio);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    painter.drawImage(inside.topLeft() - area.topLeft(), pixels);
    return whole;
}

QColor screenPixel(const QPoint &point)
{
    const QImage pixels = grabScreenArea(QRect(point, QSize(1, 1)));
    // Above ratio 1 the grab holds several device pixels; this takes its top-left one.
    return pixels.isNull() ? QColor() : pixels.pixelColor(0, 0);
}

} // namespace Corvane
