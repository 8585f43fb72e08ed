#pragma once

#include <QAccessibleWidget>

namespace Corvane {

class LoupeWidget;

// The loupe of the screen pick: a tool tip named by what it reads, "#FF7A9A, TC 001-3 Soft
// Rosewood Velvet, ΔE2000 0.00" (the pointer's colour, the nearest chip, its difference);
// the loupe tells when that changes.
class LoupeWidgetAccessible : public QAccessibleWidget
{
public:
    explicit LoupeWidgetAccessible(LoupeWidget *loupe);

    QString text(QAccessible::Text t) const override;

private:
    LoupeWidget *loupe() const;
};

} // namespace Corvane
