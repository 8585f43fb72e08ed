/*
 * Presents the textures viewport's painted tiles as a list, one item per entry in tileRects().
 * Each entry pairs a tile rect with its texture entry, which supplies the name and id. When a
 * texture is chosen, only its item keeps a rect (the enlarged one) and is marked selected; items
 * are never focusable.
 */
#include "TexturesAccessible.h"

#include "ShownText.h"
#include "TexturesViewport.h"

namespace Corvane {

TexturesAccessible::TexturesAccessible(TexturesViewport *widget)
    : AccessiblePaintedWidget(widget, QAccessible::List)
{ }

TexturesViewport *TexturesAccessible::viewport() const
{
    return static_cast<TexturesViewport *>(widget());
}

int TexturesAccessible::itemCount() const
{
    return int(viewport()->tileRects().size());
}

// While a chosen texture fills the page, it alone is on show.
QRect TexturesAccessible::itemRect(int index) const
{
    // Each tileRects() element is a tile rect paired with its texture entry.
    const auto &[tile, entry] = viewport()->tileRects().at(size_t(index));
    if (viewport()->chosenRect().isNull())
        return tile;
    // A null chosenRect() means no texture fills the page; otherwise every other tile gets an
    // empty rect so it reads as not on show.
    return entry.textureId == viewport()->chosenTexture() ? viewport()->chosenRect() : QRect();
}

QString TexturesAccessible::itemName(int index) const
{
    return viewport()->tileRects().at(size_t(index)).second.name;
}

QAccessible::Role TexturesAccessible::itemRole(int) const
{
    return QAccessible::ListItem;
}

QAccessible::State TexturesAccessible::itemState(int index) const
{
    QAccessible::State state = AccessiblePaintedWidget::itemState(index);
    // Tiles cannot take keyboard focus, so the base's focusable flag is cleared.
    state.focusable = false;
    state.selected
        = viewport()->tileRects().at(size_t(index)).second.textureId == viewport()->chosenTexture();
    return state;
}

QString TexturesAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return shownText(QStringLiteral("accessible.textures"), QStringLiteral("Textures"));
    return AccessiblePaintedWidget::text(t);
}

} // namespace Corvane
