#pragma once

#include "AccessiblePaintedWidget.h"

namespace Corvane {

class ColorSchemerWidget;

// The colour-schemes page: the scheme kinds as radio buttons (checked: the kind chosen; press
// chooses it as a click does), then the scheme's chips as list items, which Insert's action
// puts into My Palette. Without chips, the page's description says why.
class ColorSchemerAccessible : public AccessiblePaintedWidget
{
public:
    explicit ColorSchemerAccessible(ColorSchemerWidget *widget);

    int itemCount() const override;
    QRect itemRect(int index) const override;
    QString itemName(int index) const override;
    QAccessible::Role itemRole(int index) const override;
    QAccessible::State itemState(int index) const override;
    QStringList itemActionNames(int index) const override;
    void doItemAction(int index, const QString &action) override;
    int focusedItem() const override;
    QString text(QAccessible::Text t) const override;

    // The name of a scheme page and, while it has no chips, its description: why; null for
    // other texts, which the widget's interface gives.
    static QString schemePageText(QAccessible::Text t, bool noChips);

private:
    ColorSchemerWidget *schemer() const;
    int kindCount() const;
};

} // namespace Corvane
