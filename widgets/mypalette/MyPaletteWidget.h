#pragma once

#include "ChipLocator.h"
#include "ChipStrip.h"
#include "Enums.h"
#include "PaletteModel.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QUuid>
#include <QWidget>

#include <array>
#include <functional>
#include <tuple>

class QAction;
class QLineEdit;
class QMimeData;
class QMessageBox;
class QUndoStack;

namespace Corvane {

class ImageButton;

// My Palette: 4 × 6 cells into which chips are dropped from the card roller and the
// schemers. Cells are selected by clicks (Control adds and removes); a chip dropped on a
// selected cell fills the whole selection. Every change goes through the palette model,
// which writes it to the state store at once. A chip dragged from one cell to another moves
// there (onto a chip, the two swap). Drops, moves, inserts, pastes, erases, clears and loads
// can be undone (Ctrl+Z) and redone (Ctrl+Shift+Z, Ctrl+Y) wherever the undo scope has the
// focus; Delete erases the selected cells and Ctrl+C copies them as text. From the keyboard,
// the arrow keys move the current cell, Space selects it (Ctrl+Space adds or removes it) and
// Ctrl+V pastes a copied colour into it as a chip.
class MyPaletteWidget : public QWidget, public ChipLocator
{
    Q_OBJECT

public:
    std::optional<ChipRef> chipRefAt(const QPoint &position) const override;
    std::optional<ChipRef> keyboardChipRef() const override;
    explicit MyPaletteWidget(QWidget *parent = nullptr);
    ~MyPaletteWidget() override;

    const PaletteModel &model() const { return m_model; }

    static int rowCount() { return PaletteModel::rows; }
    static int columnCount() { return PaletteModel::columns; }
    QColor colorAt(const QPoint &cell) const { return m_model.colorAt(cell); }
    QString nameAt(const QPoint &cell) const { return m_model.nameAt(cell); }
    qint64 rowIdAt(const QPoint &cell) const { return m_model.rowIdAt(cell); }
    bool isEmpty() const { return m_model.isEmpty(); }

    // Geometry, set on resize.
    QRect cellRect(const QPoint &cell) const;
    QRect gridBounds() const { return m_gridBounds; }
    QRect bandRect() const { return m_bandRect; }
    // The cell under `point`, or (-1,-1).
    QPoint cellAt(const QPoint &point) const;
    QPoint dropCell() const { return m_dropCell; }
    // The keyboard's cell: the arrow keys move it, Space selects it, Ctrl+V fills it.
    QPoint currentCell() const { return m_currentCell; }
    // Where the current cell's mark is drawn while the palette has the focus.
    QRect currentCellMarkRect() const;

    ImageButton *zoomButton() const { return m_zoomButton; }
    ImageButton *eraseButton() const { return m_eraseButton; }
    ImageButton *clearButton() const { return m_clearButton; }
    ImageButton *gridButton() const { return m_gridButton; }
    QLineEdit *descriptionEdit() const { return m_descriptionEdit; }
    // The clear question, once the clear button was pressed.
    QMessageBox *clearQuestion() const { return m_clearQuestion; }
    // The undo steps of the palette's changes; the full view undoes through it too.
    QUndoStack *undoStack() const { return m_undoStack; }
    // Where the undo and redo keys work: while `scope` or one of its children has the focus.
    // My Palette itself until the main widget makes it the whole picker.
    void setUndoScope(QWidget *scope);
    // The short note that says My Palette is full, as a chip that found no cell shows it.
    QString fullNote() const;
    // The selected cells that hold a chip, in reading order, one "#RRGGBB<TAB>label" a line.
    QString selectionText() const;
    // What a click on `cell` without modifiers does: it becomes the current cell, selected alone.
    void selectCellAlone(const QPoint &cell);

signals:
    void zoomMyPaletteClicked();
    void myPaletteChanged();
    void myPaletteSelectionChanged();

public slots:
    void selectedCollectionChanged(const QUuid &collectionId);
    void savePaletteTo(Corvane::PaletteFileFormat fileFormat, const QString &path);
    void loadPaletteFrom(Corvane::PaletteFileFormat expectedFileFormat, const QString &path);
    // A chip put in from the keyboard (PaletteModel::insertChip): Insert adds it to the first
    // empty cell, Shift+Insert replaces the selected cells; one undo step, like a drop. A full
    // palette takes nothing and says so in a note over the cells.
    void insertChip(const QUuid &collection, const DB::ColorEntry &entry,
                    Corvane::ChipPlacement placement = Corvane::AddToFirstEmptyCell);
    // The accepted chips of `contents` go into the empty cells in reading order until the
    // palette is full; one undo step.
    void fillEmptyCells(const Corvane::PaletteFileContents &contents);

private slots:
    void zoomClicked();
    void eraseClicked();
    void clearClicked();
    void gridClicked(bool checked);
    void clearPaletteQuestionFinished(int button);
    void paletteDescriptionEditFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ImageButton *createButton(const QImage &image);
    void nameButtons(const QUuid &collection);
    void createShortcuts();
    // Runs `change` and makes it one undo step when it changed the stored contents.
    void changeUndoably(bool withDescription, const std::function<void()> &change);
    // Shows the palette again after an undo or redo and reports the change.
    void paletteRestored(bool withDescription);
    void copySelection();
    // Ctrl+V: the chip a copied colour text names goes into the current cell, or into the
    // selection when the current cell is part of it.
    void pasteChip();
    // The chip for a pasted "#RRGGBB" (with its label), by the rule every arriving colour
    // follows (MainWidget::landColor); the label's code may name a chip of any collection.
    bool pastedChip(const QString &text, QUuid &collection, DB::ColorEntry &entry) const;
    void moveCurrentCell(const QPoint &step);
    // Space selects the current cell alone, Ctrl+Space adds or removes it.
    void selectCurrentCell(bool toggle);
    // The grid button shows the image of its state.
    void showGridState(bool visible);
    // The clear question in the language of the collection on show.
    void labelClearQuestion();
    // A file problem, in a message over the palette that does not block.
    void showFileProblem(const QString &caption, const QString &text);
    // The model takes the description as the edit shows it, also before the edit finished.
    void takeDescriptionFromEdit();
    // The edit shows the model's description.
    void showDescription();
    void restoreFromSettings(const QUuid &collection);
    void updateButtons();
    void layoutButtons();
    void layoutDescriptionEdit();
    void layoutCells();
    // Drags the chip of `cell`, when it holds one; a drop on another cell moves it there.
    void startDragFrom(const QPoint &cell);
    // Chips come from the card roller and the schemers, and from this palette's own drag.
    bool acceptsDrag(const QMimeData *mime) const;
    void showFullNote();
    void showChipTooltip(const QPoint &point);
    // The highlight around a selected or drop cell.
    QRect cellHighlightRect(const QPoint &cell) const;
    void updateCellArea(const QPoint &cell);
    void selectionChangedByUser();
    // The keyboard's cell is now `cell`; assistive technology follows it.
    void setCurrentCell(const QPoint &cell);
    // Tells assistive technology of each cell whose chip or selection changed since it was
    // last told.
    void notifyChangedCells();

    PaletteModel m_model;
    std::array<QRect, PaletteModel::cellCount> m_cellRects;
    QPoint m_dropCell {-1, -1};
    QPoint m_currentCell {0, 0};
    DragStart m_dragStart;
    // The cell under the last press, which a drag carries.
    QPoint m_pressedCell {-1, -1};
    QRect m_gridBounds;
    QRect m_bandRect;
    QImage m_barImage;
    QImage m_gridOnImage;
    QImage m_gridOffImage;
    ImageButton *m_zoomButton = nullptr;
    ImageButton *m_eraseButton = nullptr;
    ImageButton *m_clearButton = nullptr;
    ImageButton *m_gridButton = nullptr;
    QLineEdit *m_descriptionEdit = nullptr;
    QMessageBox *m_clearQuestion = nullptr;
    QUndoStack *m_undoStack = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    QWidget *m_undoScope = nullptr;
    // The cell whose chip this palette is dragging, (-1,-1) when none.
    QPoint m_dragOrigin {-1, -1};
    // Each cell's chip and selection as assistive technology was last told them.
    std::array<std::tuple<QUuid, qint64, bool>, PaletteModel::cellCount> m_spokenCells {};
};

} // namespace Corvane
