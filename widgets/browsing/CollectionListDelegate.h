#pragma once

#include <QStyledItemDelegate>

namespace Corvane {

// Draws the collection selector's list items across the list's whole width but centres each
// name over a narrower span, the one the bar centres its name in: a margin on the right stands
// for the bar's buttons.
class CollectionListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CollectionListDelegate(QObject *parent = nullptr);

    int rightMargin() const { return m_rightMargin; }
    void setRightMargin(int margin) { m_rightMargin = margin; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    int m_rightMargin = 0;
};

} // namespace Corvane
