/*
 * Wraps localised tool-tip texts as rich text and shows them through QToolTip; showRichToolTip
 * passes the text through richToolTip first and hides any tip for an empty one.
 */
#include "RichToolTip.h"

#include <QToolTip>

namespace Corvane {

namespace {

const QString kToolTipSpan = QStringLiteral("<span style=\"font-size: 12px;\">%1</span>");

} // namespace

QString richToolTip(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString html = text;
    // Line feeds become HTML breaks before the wrapping, since rich text would otherwise fold them
    // into spaces.
    html.replace(QLatin1String("\n"), QLatin1String("<br/>"));
    return kToolTipSpan.arg(html);
}

bool showRichToolTip(const QPoint &globalAnchor, const QString &text, QWidget *widget)
{
    if (text.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(globalAnchor, richToolTip(text), widget);
    return true;
}

} // namespace Corvane
