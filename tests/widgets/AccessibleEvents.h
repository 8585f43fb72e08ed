#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace Corvane::Test {

// One event the widgets sent to assistive technology.
struct SentEvent
{
    QObject *object;
    QAccessible::Event type;
    int child;
};

// The events sent while recording, oldest first.
inline QList<SentEvent> &sentEvents()
{
    static QList<SentEvent> events;
    return events;
}

// Qt sends accessibility events only while an assistive technology listens, and offscreen none
// does: recording switches the platform's accessibility on, as a screen reader does when it
// starts, and keeps every event sent; switching it off stops both. The list is emptied either
// way.
inline void recordAccessibleEvents(bool on)
{
    sentEvents().clear();
    QAccessible::installUpdateHandler(
        on ? [](QAccessibleEvent *
                    event) { sentEvents().append({event->object(), event->type(), event->child()}); }
           : QAccessible::UpdateHandler(nullptr));
    if (QPlatformAccessibility *platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(on);
}

} // namespace Corvane::Test
