#pragma once

#include "AccessiblePaintedWidget.h"

namespace Corvane {

class SelectNearestColorDialog;

// The nearest-colour dialog: a dialog whose description is its question; its swatches are
// list items named by their chip and their difference to the colour, as the lines under
// them read, followed by the dialog's own widgets (the check box, the hint line). The
// swatch the arrow keys framed has the focus; press chooses a swatch as a click does, and
// addToPaletteAction() puts its chip into My Palette as Insert does.
class SelectNearestColorDialogAccessible : public AccessiblePaintedWidget
{
public:
    explicit SelectNearestColorDialogAccessible(SelectNearestColorDialog *dialog);

    int itemCount() const override;
    QRect itemRect(int index) const override;
    QString itemName(int index) const override;
    QAccessible::Role itemRole(int index) const override;
    QStringList itemActionNames(int index) const override;
    void doItemAction(int index, const QString &action) override;
    int focusedItem() const override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text t) const override;

private:
    SelectNearestColorDialog *dialog() const;
};

} // namespace Corvane
