#pragma once

#include "ChipLocator.h"
#include "ChipStrip.h"
#include "ColorEntry.h"
#include "Enums.h"

#include <QColor>
#include <QDialog>
#include <QRect>
#include <QStringList>
#include <QUuid>
#include <QVector>

class QCheckBox;
class QLabel;

namespace Corvane {

// Lets the user choose among chips about equally near a colour: the question stands along the
// top, the colour fills the dialog, up to six chips stand on it as swatches in reading order,
// each with its code, its name and its CIEDE2000 difference to the colour under it, and a
// click on one accepts the dialog with that chip. From the keyboard, the arrow keys frame a swatch
// and Return or Space chooses it; Insert or Ctrl+Return puts it into My Palette.
class SelectNearestColorDialog : public QDialog, public ChipLocator
{
    Q_OBJECT

public:
    std::optional<ChipRef> chipRefAt(const QPoint &position) const override;
    std::optional<ChipRef> keyboardChipRef() const override;
    SelectNearestColorDialog(const QColor &referenceColor, const QVector<DB::ColorEntry> &chips,
                             QWidget *parent = nullptr);

    // The chip clicked; valid after exec() returned QDialog::Accepted.
    DB::ColorEntry chosenChip() const { return m_chosenChip; }
    // The candidates in the order given, nearest first.
    const QVector<DB::ColorEntry> &chips() const { return m_chips; }
    // The swatches in chip order; one per chip, at most six.
    const ChipStrip &swatches() const { return m_swatches; }
    QVector<QRect> swatchRects() const;
    // Under each swatch, the three lines of its code, its name and its difference to the
    // colour.
    QVector<QRect> labelRects() const { return m_labelRects; }
    // Those lines for the chip of `index`.
    QStringList swatchLabel(int index) const;
    QCheckBox *framedChipsBox() const { return m_framedChipsBox; }
    // The swatch the arrow keys framed, or -1 before the first arrow key.
    int keyboardSwatch() const { return m_keyboardSwatch; }
    QLabel *hintLabel() const { return m_hintLabel; }
    // Where the question stands: the band along the top.
    QRect questionRect() const;

    // What a click on swatch `index` does: accepts the dialog with its chip.
    void choose(int index);
    // What Insert does on swatch `index`: its chip is to go into My Palette.
    void insertIntoPalette(int index, ChipPlacement placement = AddToFirstEmptyCell);

signals:
    // Insert or Ctrl+Return (add), Shift+Insert (onto the selected cells) on the framed
    // swatch: its chip is to go into My Palette.
    void insertChipInteractively(const QUuid &collection, const DB::ColorEntry &chip,
                                 Corvane::ChipPlacement placement);

private slots:
    void framedChipsStateChanged(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Moves the keyboard frame by the arrow `key`, within the swatches' grid.
    void moveKeyboardSwatch(int key);
    QColor m_referenceColor;
    QVector<DB::ColorEntry> m_chips;
    ChipStrip m_swatches; // in chip order, so that each swatch finds its chip
    QVector<QRect> m_labelRects;
    QColor m_textColor; // readable on the reference colour
    DB::ColorEntry m_chosenChip;
    int m_keyboardSwatch = -1;
    QLabel *m_hintLabel = nullptr;
    QCheckBox *m_framedChipsBox = nullptr;
};

} // namespace Corvane
