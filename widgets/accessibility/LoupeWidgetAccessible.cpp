/*
 * Names the screen-pick loupe for assistive technology from the texts it shows, so the pointer's
 * colour, the nearest chip and their difference are read as one line.
 */
#include "LoupeWidgetAccessible.h"

#include "LoupeWidget.h"
#include "ShownText.h"

namespace Corvane {

namespace {

const QString kNoColorKey = QStringLiteral("accessible.loupe.nocolor");
const QString kNoColorEnglish = QStringLiteral("No colour under the pointer");

} // namespace

LoupeWidgetAccessible::LoupeWidgetAccessible(LoupeWidget *loupe)
    : QAccessibleWidget(loupe, QAccessible::ToolTip)
{ }

LoupeWidget *LoupeWidgetAccessible::loupe() const
{
    return static_cast<LoupeWidget *>(widget());
}

QString LoupeWidgetAccessible::text(QAccessible::Text t) const
{
    // Only the name is built here, and only while the widget has no name set.
    if (t != QAccessible::Name || !loupe()->accessibleName().isEmpty())
        return QAccessibleWidget::text(t);
    QStringList parts;
    // Empty parts are dropped so no stray commas appear: with a colour but no chip or difference,
    // the name is just "#FF7A9A".
    for (const QString &part : {loupe()->colorText(), loupe()->chipText(), loupe()->deltaEText()}) {
        if (!part.isEmpty())
            parts << part;
    }
    // With all three parts empty, the translated no-colour text is read instead.
    return parts.isEmpty() ? shownText(kNoColorKey, kNoColorEnglish)
                           : parts.join(QStringLiteral(", "));
}

} // namespace Corvane
