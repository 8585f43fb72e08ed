#pragma once

#include "AccessiblePaintedWidget.h"

namespace Corvane {

class CollectionMatchesPopup;

// "Matches in other collections": a list named by its caption, one list item per row named
// "<collection>: <chip>, ΔE 1.23, match" as the row reads. The current row (Up / Down, the
// pointer) is selected and has the focus; press goes to its chip as a click does. A row
// whose collection cannot be read is disabled and offers no action; a popup without rows
// says why in its description.
class CollectionMatchesPopupAccessible : public AccessiblePaintedWidget
{
public:
    explicit CollectionMatchesPopupAccessible(CollectionMatchesPopup *popup);

    int itemCount() const override;
    QRect itemRect(int index) const override;
    QString itemName(int index) const override;
    QAccessible::Role itemRole(int index) const override;
    QAccessible::State itemState(int index) const override;
    QStringList itemActionNames(int index) const override;
    void doItemAction(int index, const QString &action) override;
    int focusedItem() const override;
    QString text(QAccessible::Text t) const override;

private:
    CollectionMatchesPopup *popup() const;
};

} // namespace Corvane
