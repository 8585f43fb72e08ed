#pragma once

#include "AccessiblePaintedWidget.h"

namespace Corvane {

class ColorVistralViewport;

// The trend colours page's content: each group as a button that opens or closes it (as a
// click on its icon does), followed by its trend colours as list items, named by the chip
// they stand for or by their own names and #RRGGBB; Insert's action puts that chip into
// My Palette.
class ColorVistralAccessible : public AccessiblePaintedWidget
{
public:
    explicit ColorVistralAccessible(ColorVistralViewport *widget);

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
    ColorVistralViewport *viewport() const;
    // The group and entry (-1 for the group itself) of item `index`.
    std::pair<qint64, qint64> item(int index) const;
};

} // namespace Corvane
