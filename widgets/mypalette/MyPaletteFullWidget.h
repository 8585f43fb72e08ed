#pragma once

#include "ChipLocator.h"
#include "PaletteModel.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QUuid>
#include <QWidget>

#include <array>

class QSlider;
class QUndoStack;

namespace Corvane {

class ImageButton;
class VeltraCustomStyle;

// The enlarged view of My Palette: the 24 cells as large chips, each with its code and name
// under it and its tool tip, below the palette's description, on a grey ground whose lightness
// the slider sets. A click on a chip fills the grid area with its colour; the next click
// returns to the grid. The cells and the description are read from the state store at every
// paint, so the view always shows what My Palette stored last.
//
// While it shows, the view keeps the keyboard to itself: Tab and Shift+Tab go round the view,
// its back button and its slider, no key reaches the picker underneath (its shortcuts, its
// buttons, the dialog's Return and Escape), and Escape closes the view. Only the picker's undo
// and redo keys pass, which step through My Palette's history here too.
class MyPaletteFullWidget : public QWidget, public ChipLocator
{
    Q_OBJECT

public:
    std::optional<ChipRef> chipRefAt(const QPoint &position) const override;
    explicit MyPaletteFullWidget(QWidget *parent = nullptr);

    // Geometry, set on resize; painting, clicks, tool tips and assistive technology read it.
    QRect barRect() const { return m_barRect; }
    // The palette's description, above the cells.
    QRect descriptionRect() const { return m_descriptionRect; }
    // The 24 cells with their labels.
    QRect gridRect() const { return m_gridRect; }
    // The size of a cell's chip.
    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }
    // The chip of the cell (x = column, y = row) as painted, outline included; the code and
    // name lines under it. Null rectangles outside the palette.
    QRect cellRect(const QPoint &cell) const;
    QRect codeRect(const QPoint &cell) const;
    QRect nameRect(const QPoint &cell) const;
    // The cell whose chip or labels hold `point`, or (-1,-1).
    QPoint cellAt(const QPoint &point) const;
    QColor zoomColor() const { return m_zoomColor; }
    QSlider *backgroundSlider() const { return m_backgroundSlider; }
    ImageButton *backButton() const { return m_backButton; }
    // The history of My Palette: the view shows each step of it at once.
    void setUndoStack(QUndoStack *stack);

signals:
    void backButtonClicked();

public slots:
    void selectedCollectionChanged(const QUuid &collectionId);

private slots:
    void backClicked();
    void backgroundColorSliderValueChanged(int value);

protected:
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The 24 chips with their labels.
    void paintCells(QPainter &painter) const;
    void paintDescription(QPainter &painter) const;
    // Dark text on a light ground, light text on a dark one.
    QColor textColor() const;
    void layoutCells();
    void nameControls();
    void showChipTooltip(const QPoint &point, const QPoint &globalPoint);
    // The key passes to the picker: undo and redo only.
    static bool passesToPicker(const QKeyEvent &event);
    // The widgets Tab visits, in order.
    QList<QWidget *> tabStops() const;

    QImage m_barImage;
    QRect m_barRect;
    QRect m_descriptionRect;
    ImageButton *m_backButton = nullptr;
    QSlider *m_backgroundSlider = nullptr;
    VeltraCustomStyle *m_sliderStyle = nullptr;
    QColor m_zoomColor = Qt::transparent;
    QRect m_gridRect;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    std::array<QRect, PaletteModel::cellCount> m_cellRects;
    std::array<QRect, PaletteModel::cellCount> m_codeRects;
    std::array<QRect, PaletteModel::cellCount> m_nameRects;
    QPointer<QUndoStack> m_undoStack;
    // Where the focus was before the view showed; it goes back there when the view hides.
    QPointer<QWidget> m_returnFocus;
};

} // namespace Corvane
