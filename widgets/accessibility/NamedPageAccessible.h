#pragma once

#include <QAccessibleWidget>

namespace Corvane {

// A page made of ordinary widgets, which speak for themselves: only its name, a text of the
// collection on show, is added.
class NamedPageAccessible : public QAccessibleWidget
{
public:
    NamedPageAccessible(QWidget *widget, const QString &key, const QString &english);

    QString text(QAccessible::Text t) const override;

private:
    QString m_key;
    QString m_english;
};

} // namespace Corvane
