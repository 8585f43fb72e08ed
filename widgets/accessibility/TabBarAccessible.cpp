/*
 * Presents the custom-painted tab bar as a page tab list over its visible pages only. Item index i
 * maps through visiblePages() to a page, and that page's tab supplies the rect and caption.
 * Selection and focus both follow the current page, and pressing an item calls the bar's own
 * pressTab.
 */
#include "TabBarAccessible.h"

#include "ShownText.h"
#include "TabBarWidget.h"

namespace Corvane {

TabBarAccessible::TabBarAccessible(TabBarWidget *tabBar)
    : AccessiblePaintedWidget(tabBar, QAccessible::PageTabList)
{ }

TabBarWidget *TabBarAccessible::tabBar() const
{
    return static_cast<TabBarWidget *>(widget());
}

QString TabBarAccessible::text(QAccessible::Text t) const
{
    // The built-in "Pages" name applies only when no accessible name was set on the widget.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return shownText(QStringLiteral("accessible.tab.bar"), QStringLiteral("Pages"));
    return AccessiblePaintedWidget::text(t);
}

int TabBarAccessible::itemCount() const
{
    return int(tabBar()->visiblePages().size());
}

QRect TabBarAccessible::itemRect(int index) const
{
    // Item indices count visible pages, not all tabs: the index is turned into a page first, then
    // into that page's tab.
    return tabBar()->tab(tabBar()->visiblePages().at(index)).rect;
}

QString TabBarAccessible::itemName(int index) const
{
    return tabBar()->tab(tabBar()->visiblePages().at(index)).caption;
}

QAccessible::Role TabBarAccessible::itemRole(int) const
{
    return QAccessible::PageTab;
}

QAccessible::State TabBarAccessible::itemState(int index) const
{
    QAccessible::State state = AccessiblePaintedWidget::itemState(index);
    // Selected marks only the current page's tab, so at most one item is selected.
    state.selected = index == focusedItem();
    return state;
}

QStringList TabBarAccessible::itemActionNames(int) const
{
    return {QAccessibleActionInterface::pressAction()};
}

// The action name is not checked: press is the only action offered.
void TabBarAccessible::doItemAction(int index, const QString &)
{
    tabBar()->pressTab(tabBar()->visiblePages().at(index));
}

// The current page's tab: the arrow keys move from it.
int TabBarAccessible::focusedItem() const
{
    // Yields -1 when the current page is not among the visible pages, so no tab is focused or
    // selected.
    return int(tabBar()->visiblePages().indexOf(TabBarWidget::currentPage()));
}

} // namespace Corvane
