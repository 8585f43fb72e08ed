#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

namespace Corvane {

// The accessible side of a widget that paints its items itself (chips, cells, tabs, moods):
// the widget's interface, with one child interface per item. A subclass tells, from the
// widget's own geometry functions, how many items there are and what each one is; the
// children, their lookup by point and their actions come from here.
class AccessiblePaintedWidget : public QAccessibleWidget
{
public:
    AccessiblePaintedWidget(QWidget *widget, QAccessible::Role role, const QString &name = {});
    ~AccessiblePaintedWidget() override;

    // The items, in the widget's reading order.
    virtual int itemCount() const = 0;
    // Where item `index` stands, in the widget's coordinates.
    virtual QRect itemRect(int index) const = 0;
    virtual QString itemName(int index) const = 0;
    virtual QString itemDescription(int index) const;
    virtual QAccessible::Role itemRole(int index) const = 0;
    // Selected, focused, checked, disabled… of item `index`; the item is focusable and
    // selectable by default, and invisible when its rectangle lies outside the widget.
    virtual QAccessible::State itemState(int index) const;
    // The names of the actions a click on the item does (QAccessibleActionInterface's
    // pressAction(), toggleAction()…), and doing one.
    virtual QStringList itemActionNames(int index) const;
    virtual void doItemAction(int index, const QString &action);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text t) const override;

    // The item the keyboard is on, for focusChild; -1 when none.
    virtual int focusedItem() const;

    // Tells assistive technology that the keyboard's item of `widget` is now `index`, that
    // the item's name or state changed, or that the items were laid out anew.
    static void notifyFocus(QWidget *widget, int index);
    static void notifyItemChanged(QWidget *widget, int index);
    static void notifyItemsChanged(QWidget *widget);

private:
    QString m_name;
    mutable QHash<int, QAccessible::Id> m_children;
};

} // namespace Corvane
