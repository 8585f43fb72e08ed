/*
 * Creates the five tab pages as hidden children and switches among them. show() hides every page
 * and then shows at most one, picked by the tab and, for schemes, by the card type. refresh()
 * forwards a chip or card change only to the page on show.
 */
#include "TabPageSet.h"

#include "ColorSchemerDuvalineWidget.h"
#include "ColorSchemerWidget.h"
#include "ColorVistralWidget.h"
#include "ProductsWidget.h"
#include "TexturesWidget.h"

namespace Corvane {

TabPageSet TabPageSet::create(QWidget *parent)
{
    TabPageSet set;
    set.schemer = new ColorSchemerWidget(parent);
    set.duvalinSchemer = new ColorSchemerDuvalineWidget(parent);
    set.trendColors = new ColorVistralWidget(parent);
    set.textures = new TexturesWidget(parent);
    set.products = new ProductsWidget(parent);
    // All pages start hidden, so none shows until show() picks one.
    for (QWidget *page : set.pages())
        page->hide();
    return set;
}

std::array<QWidget *, 5> TabPageSet::pages() const
{
    return {schemer, duvalinSchemer, trendColors, textures, products};
}

void TabPageSet::setGeometry(const QRect &rect) const
{
    for (QWidget *page : pages())
        page->setGeometry(rect);
}

void TabPageSet::show(TabBarPage page, CardType cardType) const
{
    for (QWidget *tabPage : pages())
        tabPage->hide();
    switch (page) {
    case PageOfColorSchemes:
        if (cardType == CardTypeNormal)
            schemer->show();
        else if (cardType == CardTypeDuvalin)
            duvalinSchemer->show();
        break;
    case PageOfProducts:
        products->show();
        break;
    case PageOfColorVistral:
        trendColors->show();
        // updateLayout runs after show(), because TexturesWidget skips its layout while the page
        // is hidden by its owner and only marks it stale.
        trendColors->updateLayout();
        break;
    case PageOfTextures:
        textures->show();
        textures->updateLayout();
        break;
    default:
        break;
    }
}

void TabPageSet::refresh(bool cardChanged) const
{
    if (schemer->isVisible())
        schemer->update();
    if (duvalinSchemer->isVisible())
        duvalinSchemer->update();
    if (products->isVisible())
        products->refresh();
    if (!textures->isVisible())
        return;
    // A new card can offer other textures, so the tiles are laid out again; a new row only changes
    // the tint, so a repaint is enough.
    if (cardChanged)
        textures->selectedPageChanged();
    else
        textures->selectedRowChanged();
}

} // namespace Corvane
