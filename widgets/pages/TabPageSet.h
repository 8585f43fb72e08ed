#pragma once

#include "Enums.h"

#include <array>

class QRect;
class QWidget;

namespace Corvane {

class ColorSchemerDuvalineWidget;
class ColorSchemerWidget;
class ColorVistralWidget;
class ProductsWidget;
class TexturesWidget;

// The five pages under the tab bar seen as one: they share one place, at most one of them
// shows, and the one on show follows the current chip. The main widget owns the pages; this
// only points at them.
struct TabPageSet
{
    ColorSchemerWidget *schemer = nullptr;
    ColorSchemerDuvalineWidget *duvalinSchemer = nullptr;
    ColorVistralWidget *trendColors = nullptr;
    TexturesWidget *textures = nullptr;
    ProductsWidget *products = nullptr;

    // The five pages, made hidden as children of `parent`.
    static TabPageSet create(QWidget *parent);

    std::array<QWidget *, 5> pages() const;
    void setGeometry(const QRect &rect) const;
    // Shows the page of `page`, for the scheme page the one of `cardType` (none for an
    // unrecognised type), and hides the others; any other page leaves all of them hidden.
    void show(TabBarPage page, CardType cardType) const;
    // The visible page follows the current chip; the textures page lays its tiles out again
    // only when the card changed.
    void refresh(bool cardChanged) const;
};

} // namespace Corvane
