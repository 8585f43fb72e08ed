#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

namespace Corvane {

// Reading pixels off the screen, for screen colour picking and `halvorn nearest --screen`.

// Whether this process can read the screen's pixels, and if not, why.
enum class ScreenAccess {
    Readable,
    NoDisplay, // no GUI application, or a platform without a real screen (offscreen, minimal)
    Wayland, // the compositor keeps other programs' windows from us
};

// The platform test: X11, Windows and macOS let a program read the screen; Wayland (also
// through XWayland, where the root window shows only X11 clients) and the display-less
// platforms do not.
ScreenAccess screenAccess();

// The pixels of `area` (logical, global coordinates) at the screen's own resolution, with its
// device pixel ratio; parts off the screen are transparent. Null when no screen holds the
// area's centre or the screen cannot be read.
QImage grabScreenArea(const QRect &area);

// The colour of the screen pixel at `point` (logical, global coordinates); invalid when no
// screen holds it or the screen cannot be read.
QColor screenPixel(const QPoint &point);

} // namespace Corvane
