/*
 * Registers the factory that gives each tab page, My Palette and its full view their accessibility
 * interface. Qt tries the factory for objects without an interface. The checks use qobject_cast,
 * so each one also matches subclasses of its widget type, and the first match wins. An object of
 * no listed type gets nullptr, which leaves it to other factories and to Qt's own interfaces.
 */
#include "AccessibleFactories.h"

#include "ColorSchemerAccessible.h"
#include "ColorSchemerDuvalineAccessible.h"
#include "ColorSchemerDuvalineWidget.h"
#include "ColorSchemerWidget.h"
#include "ColorVistralAccessible.h"
#include "ColorVistralViewport.h"
#include "MyPaletteAccessible.h"
#include "MyPaletteFullAccessible.h"
#include "MyPaletteFullWidget.h"
#include "MyPaletteWidget.h"
#include "NamedPageAccessible.h"
#include "ProductsWidget.h"
#include "TexturesAccessible.h"
#include "TexturesViewport.h"

namespace Corvane {

namespace {

// The interfaces of the tab pages, My Palette and its full view.
QAccessibleInterface *pageAccessible(const QString &, QObject *object)
{
    if (auto *schemer = qobject_cast<ColorSchemerWidget *>(object))
        return new ColorSchemerAccessible(schemer);
    if (auto *duvaline = qobject_cast<ColorSchemerDuvalineWidget *>(object))
        return new ColorSchemerDuvalineAccessible(duvaline);
    if (auto *vistral = qobject_cast<ColorVistralViewport *>(object))
        return new ColorVistralAccessible(vistral);
    if (auto *textures = qobject_cast<TexturesViewport *>(object))
        return new TexturesAccessible(textures);
    // The products page is made of ordinary widgets, so it only gets a translated name.
    if (auto *products = qobject_cast<ProductsWidget *>(object))
        return new NamedPageAccessible(products, QStringLiteral("accessible.products"),
                                       QStringLiteral("Products"));
    // My Palette and its full view are separate widget types and get separate interfaces; the full
    // view's cells are neither selectable nor focusable.
    if (auto *palette = qobject_cast<MyPaletteWidget *>(object))
        return new MyPaletteAccessible(palette);
    if (auto *full = qobject_cast<MyPaletteFullWidget *>(object))
        return new MyPaletteFullAccessible(full);
    return nullptr;
}

} // namespace

void installPageAccessibles()
{
    // Interfaces Qt already created before this call stay as they were.
    QAccessible::installFactory(pageAccessible);
}

} // namespace Corvane
