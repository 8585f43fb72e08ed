#pragma once

#include "ChipLocator.h"
#include "ChipStrip.h"
#include "ColorVistralGroup.h"

#include <QColor>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVector>
#include <QWidget>

#include <utility>
#include <vector>

namespace Corvane {

// The content of the trend colours page: the collection's trend-colour groups, each a
// header with an open/closed icon and, when open, its colours as chips with their names,
// flowing left to right. Clicking the icon toggles the group and stores its open state.
class ColorVistralViewport : public QWidget, public ChipLocator
{
    Q_OBJECT

public:
    std::optional<ChipRef> chipRefAt(const QPoint &position) const override;
    std::optional<ChipRef> keyboardChipRef() const override;
    explicit ColorVistralViewport(QWidget *parent = nullptr);

    void reload(const QUuid &collection);
    void layoutContent();

    const QList<qint64> &groupOrder() const { return m_groupOrder; }
    bool isGroupOpen(qint64 groupId) const { return m_openStates.value(groupId); }
    // The header plus, when open, the chip rows of a group; null when not laid out.
    QRect groupRect(qint64 groupId) const;
    // The chips of an open group, in the order of its entries; none for a closed group.
    const ChipStrip &chips(qint64 groupId) const;
    QRect iconRect(qint64 groupId) const;

    // The chip the arrow keys went to, marked while the page has the focus: the first arrow
    // key goes to the first chip of the open groups. False when there is no chip to go to.
    bool moveKeyboardChip(int key);
    void setKeyboardMarkShown(bool shown);
    // The rectangle and entry of that chip; null and none before the first arrow key, or while
    // its group is closed.
    QRect keyboardChipRect() const;
    const DB::ColorVistralEntry *keyboardEntry() const;
    std::pair<qint64, qint64> keyboardChip() const { return m_keyboardChip; }

    const DB::ColorVistralGroup *group(qint64 groupId) const;
    const DB::ColorVistralEntry *entry(qint64 groupId, qint64 entryId) const;
    // Where the chip of a group's entry stands; null while its group is closed.
    QRect chipRect(qint64 groupId, qint64 entryId) const;
    // What assistive technology reads, in reading order: each group (entry id -1), followed by
    // the entries of its chips.
    std::vector<std::pair<qint64, qint64>> readingOrder() const;
    // What a click on a group's icon does: opens or closes the group and stores its state.
    void toggleGroup(qint64 groupId);

    // The lines a first name takes under its chip, `width` wide: one where it fits, else two,
    // the second beginning no later than the first word that differs from the group's
    // `otherNames`, so that what tells the colours apart stays in view; a line too long still
    // ends in "…".
    static QStringList nameLines(const QString &name, const QStringList &otherNames,
                                 const QFontMetrics &metrics, int width);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The first group whose rectangle holds `position`, or -1.
    qint64 groupAt(const QPoint &position) const;
    // The entry of the group's chip under `position`, or null.
    const DB::ColorVistralEntry *entryAt(qint64 groupId, const QPoint &position) const;
    QRect layoutGroup(qint64 groupId, int top);
    void paintGroup(QPainter &painter, qint64 groupId, const QRect &groupRect) const;
    void clearDragData();
    void showNamesToolTip(qint64 groupId, const QPoint &position);
    // Every chip laid out with its group and entry ids, group by group in reading order.
    std::vector<std::pair<QRect, std::pair<qint64, qint64>>> chipsInOrder() const;

    QHash<qint64, DB::ColorVistralGroup> m_groups;
    QList<qint64> m_groupOrder;
    QHash<qint64, bool> m_openStates;
    QImage m_openImage;
    QImage m_closedImage;
    std::vector<std::pair<QRect, qint64>> m_groupRects;
    // One strip per open group; its chips stand in the order of the group's entries.
    QHash<qint64, ChipStrip> m_strips;
    // Per open group, the lines of each entry's first name, in the order of its entries.
    QHash<qint64, QVector<QStringList>> m_nameLines;
    QColor m_dragColor = Qt::transparent;
    QString m_dragText;
    QString m_dragName1;
    QString m_dragName2;
    DragStart m_dragStart;
    bool m_layingOut = false;
    // Group and entry id of the chip the arrow keys went to; entry -1 before the first key.
    std::pair<qint64, qint64> m_keyboardChip {-1, -1};
    bool m_keyboardMarkShown = false;
    // The reading order as assistive technology was last told it.
    std::vector<std::pair<qint64, qint64>> m_spokenOrder;
};

} // namespace Corvane
