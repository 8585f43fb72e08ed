/*
 * Names the capture dialog's swatch after the chip selected in the dialog's chip list. swatchOf
 * recognises a swatch by checking that the object's parent is a CapsureSelectDialog whose swatch()
 * is that same object; text then reaches the dialog through the swatch's parent widget.
 */
#include "CapsureSwatchAccessible.h"

#include "CapsureSelectDialog.h"
#include "CollectionRegistry.h"
#include "ShownText.h"
#include "SpokenNames.h"

#include <QComboBox>

namespace Corvane {

namespace {

const QString kNoChipKey = QStringLiteral("accessible.capture.nochip");
const QString kNoChipEnglish = QStringLiteral("No chip selected");

} // namespace

CapsureSwatchAccessible::CapsureSwatchAccessible(QWidget *swatch)
    : QAccessibleWidget(swatch, QAccessible::Graphic)
{ }

QWidget *CapsureSwatchAccessible::swatchOf(QObject *object)
{
    // A null object or one not parented by the dialog gives nullptr.
    auto *dialog = object ? qobject_cast<CapsureSelectDialog *>(object->parent()) : nullptr;
    return dialog && dialog->swatch() == object ? dialog->swatch() : nullptr;
}

CapsureSelectDialog *CapsureSwatchAccessible::dialog() const
{
    return static_cast<CapsureSelectDialog *>(widget()->parentWidget());
}

QString CapsureSwatchAccessible::text(QAccessible::Text t) const
{
    // An accessible name set on the swatch wins, and only the Name text is computed here.
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
        return QAccessibleWidget::text(t);
    // A combo index of -1 means the list has no selection.
    if (dialog()->chipList()->currentIndex() < 0)
        return shownText(kNoChipKey, kNoChipEnglish);
    const DB::ColorEntry chip = dialog()->chosenChip();
    // The chip's database collection id is turned into a collection uuid for the spoken name.
    return spokenChipName(DB::collectionUuidForDbId(chip.collectionId), chip);
}

} // namespace Corvane
