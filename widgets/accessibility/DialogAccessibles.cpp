/*
 * Registers one Qt accessibility factory that builds the interfaces for the nearest-colour dialog,
 * the collection matches popup, the loupe and the capture swatch. Qt calls the factory for objects
 * that lack an interface; returning nullptr leaves the object to other factories and to Qt's
 * defaults.
 */
#include "AccessibleFactories.h"
#include "CapsureSwatchAccessible.h"
#include "CollectionMatchesPopup.h"
#include "CollectionMatchesPopupAccessible.h"
#include "LoupeWidget.h"
#include "LoupeWidgetAccessible.h"
#include "SelectNearestColorDialog.h"
#include "SelectNearestColorDialogAccessible.h"

namespace Corvane {

namespace {

// The interfaces of the dialogs and popups, and of the loupe of the screen pick.
QAccessibleInterface *dialogAccessible(const QString &, QObject *object)
{
    if (auto *dialog = qobject_cast<SelectNearestColorDialog *>(object))
        return new SelectNearestColorDialogAccessible(dialog);
    if (auto *popup = qobject_cast<CollectionMatchesPopup *>(object))
        return new CollectionMatchesPopupAccessible(popup);
    if (auto *loupe = qobject_cast<LoupeWidget *>(object))
        return new LoupeWidgetAccessible(loupe);
    // swatchOf decides from the object whether it is a swatch, giving its widget or null.
    if (QWidget *swatch = CapsureSwatchAccessible::swatchOf(object))
        return new CapsureSwatchAccessible(swatch);
    return nullptr;
}

} // namespace

void installDialogAccessibles()
{
    // Interfaces Qt already created before this call stay as they were.
    QAccessible::installFactory(dialogAccessible);
}

} // namespace Corvane
