#include "CollectionListDelegate.h"

#include <QApplication>
#include <QStyle>

namespace Corvane {

CollectionListDelegate::CollectionListDelegate(QObject *parent) : QStyledItemDelegate(parent) { }

// The item's background (and its selection) over the whole row, then only its name, in the
// selection's text colour where the item is selected, centred in the narrower span.
void CollectionListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QStyleOptionViewItem row(option);
    initStyleOption(&row, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, painter, widget);

    QStyleOptionViewItem name(option);
    name.rect.setRight(option.rect.right() - m_rightMargin);
    if (option.state & QStyle::State_Selected)
        name.palette.setColor(QPalette::Text, option.palette.color(QPalette::HighlightedText));
    name.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    QStyledItemDelegate::paint(painter, name, index);
}

} // namespace Corvane
