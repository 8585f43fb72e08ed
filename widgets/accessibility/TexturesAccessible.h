#pragma once

#include "AccessiblePaintedWidget.h"

namespace Corvane {

class TexturesViewport;

// The textures page's content: its tiles as list items named by their textures; selected is
// the texture chosen with a click, which then fills the page.
class TexturesAccessible : public AccessiblePaintedWidget
{
public:
    explicit TexturesAccessible(TexturesViewport *widget);

    int itemCount() const override;
    QRect itemRect(int index) const override;
    QString itemName(int index) const override;
    QAccessible::Role itemRole(int index) const override;
    QAccessible::State itemState(int index) const override;
    QString text(QAccessible::Text t) const override;

private:
    TexturesViewport *viewport() const;
};

} // namespace Corvane
