/*
 * Gives a page built from ordinary widgets a default name, read through shownText with the key and
 * English text passed to the constructor.
 */
#include "NamedPageAccessible.h"

#include "ShownText.h"

#include <QWidget>

namespace Corvane {

NamedPageAccessible::NamedPageAccessible(QWidget *widget, const QString &key,
                                         const QString &english)
    : QAccessibleWidget(widget, QAccessible::Pane), m_key(key), m_english(english)
{ }

QString NamedPageAccessible::text(QAccessible::Text t) const
{
    // A name set on the widget itself takes precedence over the default.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return shownText(m_key, m_english);
    return QAccessibleWidget::text(t);
}

} // namespace Corvane
