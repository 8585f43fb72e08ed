#pragma once

#include "AccessiblePaintedWidget.h"

namespace Corvane {

class TabBarWidget;

// The tab bar as a page tab list: the tabs the collection offers, with their captions; the
// current one is selected, and pressing one does what a click on it does.
class TabBarAccessible : public AccessiblePaintedWidget
{
public:
    explicit TabBarAccessible(TabBarWidget *tabBar);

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
    TabBarWidget *tabBar() const;
};

} // namespace Corvane
