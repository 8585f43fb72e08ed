#pragma once

#include "AccessiblePaintedWidget.h"

namespace Corvane {

class CardRollerWidget;

// The card roller as a list of the chips of the current (middle) card, named after the card
// and its chip count; the current chip is selected. A chip offers what a click and Insert do;
// one behind the made-to-order overlay is only said to be made to order.
class CardRollerAccessible : public AccessiblePaintedWidget
{
public:
    explicit CardRollerAccessible(CardRollerWidget *roller);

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
    CardRollerWidget *roller() const;
};

} // namespace Corvane
