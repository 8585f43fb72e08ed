#include "AccessibleFactories.h"

#include "CardRollerAccessible.h"
#include "CardRollerWidget.h"
#include "ColorWheelAccessible.h"
#include "ColorWheelWidget.h"
#include "MoodSelectAccessible.h"
#include "MoodSelectWidget.h"
#include "TabBarAccessible.h"
#include "TabBarWidget.h"

namespace Corvane {

namespace {

// The browsing widgets that paint their items; the collection bar's parts are real widgets
// and named where the bar is built.
QAccessibleInterface *browsingAccessible(const QString &, QObject *object)
{
    if (auto *roller = qobject_cast<CardRollerWidget *>(object))
        return new CardRollerAccessible(roller);
    if (auto *wheel = qobject_cast<ColorWheelWidget *>(object))
        return new ColorWheelAccessible(wheel);
    if (auto *panel = qobject_cast<MoodSelectWidget *>(object))
        return new MoodSelectAccessible(panel);
    if (auto *tabBar = qobject_cast<TabBarWidget *>(object))
        return new TabBarAccessible(tabBar);
    return nullptr;
}

} // namespace

void installBrowsingAccessibles()
{
    QAccessible::installFactory(browsingAccessible);
}

} // namespace Corvane
