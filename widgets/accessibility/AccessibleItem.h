#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace Corvane {

class AccessiblePaintedWidget;

// One painted item of a widget (a chip, a cell, a tab, a mood) as assistive technology sees
// it: everything is asked of the widget's interface by the item's index.
class AccessibleItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AccessibleItem(QWidget *widget, int index);

    int index() const { return m_index; }
    QWidget *widget() const { return m_widget.data(); }

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    AccessiblePaintedWidget *owner() const;

    QPointer<QWidget> m_widget;
    int m_index = -1;
};

} // namespace Corvane
