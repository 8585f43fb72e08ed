#pragma once

#include "AccessiblePaintedWidget.h"
#include "Enums.h"

#include <QVector>

namespace Corvane {

class MoodSelectWidget;

// The mood panel: for "normal" cards the moods as radio buttons named as their tool tips name
// them ("Fresh", "All moods"), the current mood checked, and the exterior switch as a check
// box; for "duvalin" cards the made-to-order switch as a check box. Pressing or toggling one
// does what a click on it does; a mood that cannot be chosen is disabled.
class MoodSelectAccessible : public AccessiblePaintedWidget
{
public:
    explicit MoodSelectAccessible(MoodSelectWidget *panel);

    QString text(QAccessible::Text t) const override;

    int itemCount() const override;
    QRect itemRect(int index) const override;
    QString itemName(int index) const override;
    QAccessible::Role itemRole(int index) const override;
    QAccessible::State itemState(int index) const override;
    QStringList itemActionNames(int index) const override;
    void doItemAction(int index, const QString &action) override;
    int focusedItem() const override;

private:
    // A mood, or one of the switches.
    enum Choice { ExteriorSwitch = -1, MtoSwitch = -2 };

    MoodSelectWidget *panel() const;
    // The choices the panel shows, in the order of the arrow keys.
    QVector<int> choices() const;
    int choiceOf(int index) const;
};

} // namespace Corvane
