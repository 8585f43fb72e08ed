#pragma once

#include "AccessiblePaintedWidget.h"

namespace Corvane {

class ColorWheelWidget;

// The colour wheel as a group of radio buttons, one for each segment that a card carries
// ("Segment 3 of 12"); the segment the pointer stands on is checked, and pressing one does
// what a click on its sector does.
class ColorWheelAccessible : public AccessiblePaintedWidget
{
public:
    explicit ColorWheelAccessible(ColorWheelWidget *wheel);

    QString text(QAccessible::Text t) const override;
    // The sectors' rectangles overlap: a point is found as a click finds it.
    QAccessibleInterface *childAt(int x, int y) const override;

    int itemCount() const override;
    QRect itemRect(int index) const override;
    QString itemName(int index) const override;
    QAccessible::Role itemRole(int index) const override;
    QAccessible::State itemState(int index) const override;
    QStringList itemActionNames(int index) const override;
    void doItemAction(int index, const QString &action) override;
    int focusedItem() const override;

private:
    ColorWheelWidget *wheel() const;
    int segmentOf(int index) const;
};

} // namespace Corvane
