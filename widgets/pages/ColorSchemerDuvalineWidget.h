#pragma once

#include "ChipLocator.h"
#include "ChipStrip.h"
#include "ColorEntry.h"
#include "Enums.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QWidget>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace Corvane {

// The colour-schemes tab page for "duvalin" cards: for the current chip, three contrast
// proposals side by side under grey caption boxes (wide contrast 1, contrast, wide contrast
// 2), or none. No choice of scheme; the chips can be dragged away, or put into My Palette
// from the keyboard.
class ColorSchemerDuvalineWidget : public QWidget, public ChipLocator
{
    Q_OBJECT

public:
    std::optional<ChipRef> chipRefAt(const QPoint &position) const override;
    std::optional<ChipRef> keyboardChipRef() const override;
    static constexpr int kColumnCount = 3;

    explicit ColorSchemerDuvalineWidget(QWidget *parent = nullptr);

    QRect captionRect(int column) const { return m_captionRects.at(size_t(column)); }
    QRect chipRect(int column) const { return m_chipRects.at(size_t(column)); }
    const std::vector<std::pair<QRect, QString>> &sections() const { return m_sections; }
    // The chips as the last paint found them: three or none.
    const ChipStrip &chips() const { return m_chips; }
    // The column of the chip the arrow keys went to; -1 before the first arrow key.
    int keyboardChip() const { return m_keyboardChip; }
    // What Insert does for the chip of `column`: asks for it in My Palette.
    void insertChip(int column, ChipPlacement placement = AddToFirstEmptyCell);

signals:
    // Insert or Ctrl+Return (add), Shift+Insert (onto the selected cells): the chip the arrow
    // keys went to is to go into My Palette.
    void insertChipInteractively(const QUuid &collection, const DB::ColorEntry &chip,
                                 Corvane::ChipPlacement placement);

public slots:
    void selectedCollectionChanged(const QUuid &collectionId);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void reloadTexts(const QUuid &collection);
    void layoutItems(const QRect &rect);
    void loadChips(const QUuid &collection);
    void showToolTip(const QPoint &position);
    void drawNote(QPainter &painter, const QUuid &collection) const;

    std::array<QString, kColumnCount> m_captionTexts;
    std::array<QRect, kColumnCount> m_captionRects;
    std::array<QRect, kColumnCount> m_chipRects;
    std::vector<std::pair<QRect, QString>> m_sections;
    ChipStrip m_chips;
    // The proposals the chips show, in column order, as a drag or My Palette takes them.
    std::vector<DB::ColorEntry> m_entries;
    // The chip under the last press, which a drag carries.
    ChipPress<DB::ColorEntry> m_press;
    int m_keyboardChip = -1;
    // The chips' rows as assistive technology was last told them.
    std::vector<qint64> m_spokenChips;
};

} // namespace Corvane
