#pragma once

#include "AccessiblePaintedWidget.h"

namespace Corvane {

class ColorSchemerDuvalineWidget;

// The contrast proposals page: its three chips as list items, which Insert's action puts into
// My Palette. Without chips, the page's description says why.
class ColorSchemerDuvalineAccessible : public AccessiblePaintedWidget
{
public:
    explicit ColorSchemerDuvalineAccessible(ColorSchemerDuvalineWidget *widget);

    int itemCount() const override;
    QRect itemRect(int index) const override;
    QString itemName(int index) const override;
    QAccessible::Role itemRole(int index) const override;
    QStringList itemActionNames(int index) const override;
    void doItemAction(int index, const QString &action) override;
    int focusedItem() const override;
    QString text(QAccessible::Text t) const override;

private:
    ColorSchemerDuvalineWidget *schemer() const;
};

} // namespace Corvane
