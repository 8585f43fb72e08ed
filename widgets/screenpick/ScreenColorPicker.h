#pragma once

#include "NearestChips.h"
#include "ScreenGrab.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <functional>

class QWidget;

namespace Corvane {

class LoupeWidget;

// One pick session at a time: takes the pointer and the keyboard, shows the loupe next to the
// pointer and keeps it up to date from mouse moves and a timer (the pointer may be over other
// programs' windows, which send us nothing), and ends with a colour on a left click or with
// nothing on Escape or a right click.
class ScreenColorPicker : public QObject
{
    Q_OBJECT

public:
    // The pixels of an area of the screen (logical, global coordinates) with their device
    // pixel ratio; null when they cannot be read.
    using Grabber = std::function<QImage(const QRect &area)>;
    // The chip nearest to a colour; not loaded when there is none.
    using ChipFinder = std::function<ChipMatch(const QColor &color)>;

    // The loupe refreshes at least this often while picking.
    static constexpr int kPollInterval = 25; // ms

    // `owner` (a shown widget) takes the pointer and the keyboard while picking;
    // `nearestChip` names the loupe's chip.
    ScreenColorPicker(QWidget *owner, ChipFinder nearestChip);
    ~ScreenColorPicker() override;

    // Reads pixels through `grabber` instead of the screen: it stands for a readable screen.
    void setGrabber(Grabber grabber);
    // Whether a pick session can start, and if not, why.
    ScreenAccess access() const;
    bool isActive() const { return m_active; }
    LoupeWidget *loupe() const { return m_loupe; }

    // The square of screen pixels the loupe shows for the pointer at `pointer`, in logical
    // global coordinates, on a screen of device pixel ratio `ratio`.
    static QRect sampleArea(const QPoint &pointer, qreal ratio);

public slots:
    // Starts a session when the screen can be read and the owner is shown; else does nothing.
    void start();
    // Ends the session without a colour.
    void cancel();

signals:
    // The colour of the pixel clicked; the session has ended.
    void colorPicked(const QColor &color);
    void canceled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(const QPoint &pointer);
    void take(const QPoint &pointer);
    void finish();
    // The loupe's pixels around `pointer`, the pointer's pixel in the middle.
    QImage samplePixels(const QPoint &pointer) const;

    QWidget *m_owner = nullptr;
    ChipFinder m_nearestChip;
    Grabber m_grabber;
    bool m_grabberGiven = false;
    LoupeWidget *m_loupe = nullptr;
    QTimer m_poll;
    bool m_active = false;
    QColor m_lastColor;
    ChipMatch m_lastChip;
};

} // namespace Corvane
