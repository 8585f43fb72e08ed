/*
 * Shows a fixed grid of palette cells (PaletteModel::columns by PaletteModel::rows) between a bar
 * of tool buttons at the top and a one-line description edit at the bottom, and lets the user fill
 * it by drag and drop, paste, insertion and palette files. Mouse, keyboard and drop handlers
 * change the PaletteModel in m_model. Every change to its contents goes through changeUndoably,
 * which compares snapshots and pushes a PaletteChangeCommand onto the widget's own undo stack.
 * After a change the handlers call updateButtons, which also reports changed cells to assistive
 * technology, repaint, and emit myPaletteChanged. resizeEvent computes the band, button, edit and
 * cell rectangles that paintEvent, hit testing and repaint regions all read from m_cellRects and
 * m_gridBounds.
 */
#include "MyPaletteWidget.h"

#include "CardQueries.h"
#include "ChipDrag.h"
#include "ChipPainter.h"
#include "CollectionSettings.h"
#include "ColorMath.h"
#include "ColorText.h"
#include "DragPayload.h"
#include "FileDialogs.h"
#include "FocusMark.h"
#include "ImageButton.h"
#include "InterfaceFonts.h"
#include "MainBackground.h"
#include "MainWidget.h"
#include "MyPaletteTableAccessible.h"
#include "NearestChips.h"
#include "PaletteChangeCommand.h"
#include "PaletteDescription.h"
#include "PaletteFileDialogs.h"
#include "PickerColors.h"
#include "RectCorners.h"
#include "ShownText.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "TaskButton.h"
#include "ThemeResources.h"
#include "WidgetShortcuts.h"

#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QUndoStack>

#include <algorithm>

namespace Corvane {

namespace {

// One font step for the widget and both fonts of the description edit, so switching between italic
// and normal keeps the size.
constexpr int kFontStep = 3;
// Space kept around the cell grid and at both sides of the description edit.
constexpr int kMargin = 12;
// Horizontal gap between neighbouring buttons as layoutButtons places them from right to left.
constexpr int kButtonGap = 4;
// Added to an icon's logical size in createButton; a 16 by 16 icon gives an 18 by 18 button.
constexpr int kButtonPadding = 2;
// updateCellArea grows a cell's rect by this on every side, so outlines drawn around a cell, which
// reach past its rect, are repainted as well.
constexpr int kDropRepaintMargin = 3;
// The current cell's mark lies inside the cell, clear of the selection outline.
constexpr int kCurrentCellInset = 3;
// Id of the main widget's save task button, which updateButtons enables only while the palette
// holds a chip.
constexpr quint16 kSaveTaskButtonId = 1;
// Sizes handed to the theme image lookups; kQuestionIconSize is the box the question icon is
// scaled into, keeping its aspect ratio.
constexpr QSize kBarPlaceholder(30, 30);
constexpr QSize kButtonPlaceholder(16, 16);
constexpr QSize kQuestionIconPlaceholder(128, 128);
constexpr QSize kQuestionIconSize(48, 48);
// QUndoStack drops its oldest commands once more than this many are pushed.
constexpr int kUndoLimit = 100;
// Lies outside every cell, so PaletteModel::isCell is false for it; it marks no drop cell, no
// pressed cell and no running drag, and cellAt returns it for points off the cells.
const QPoint kNoCell(-1, -1);

// Keys looked up in the theme for images and in the collection's locale strings for texts.
const QString kBarImageKey = QStringLiteral("image.widget.bar.background");
const QString kZoomImageKey = QStringLiteral("image.mypalette.zoom");
const QString kEraseImageKey = QStringLiteral("image.mypalette.eraser");
const QString kClearImageKey = QStringLiteral("image.mypalette.trash");
const QString kGridImageKey = QStringLiteral("image.mypalette.grid.off");
const QString kGridOnImageKey = QStringLiteral("image.mypalette.grid.on");
const QString kQuestionIconKey = QStringLiteral("image.mypalette.clear.question.icon");
const QString kInstructionsKey = QStringLiteral("mypalette.note.instructions");
const QString kQuestionCaptionKey = QStringLiteral("common.confirmation.dialog.caption");
const QString kQuestionTextKey = QStringLiteral("mypalette.clearpalettebutton.question");
const QString kSaveCaptionKey = QStringLiteral("common.filedialog.palettefile.savedialogcaption");
const QString kOpenCaptionKey = QStringLiteral("common.filedialog.palettefile.opendialogcaption");
// The buttons of the clear question, with an English fallback for collections made before
// the texts.
const QString kYesKey = QStringLiteral("common.yes.button");
const QString kYesEnglish = QStringLiteral("Yes");
const QString kNoKey = QStringLiteral("common.no.button");
const QString kNoEnglish = QStringLiteral("No");
const QString kFullNoteKey = QStringLiteral("mypalette.full.note");
const QString kFullNoteEnglish
    = QStringLiteral("My Palette is full: erase a colour first, or replace one by dropping onto it "
                     "or with Shift+Insert.");
// Long enough to read the note; it goes earlier when the pointer leaves the cells.
constexpr int kFullNoteMilliseconds = 6000;

// The step of an arrow key without modifiers, as a move between cells; null for other keys.
QPoint arrowCellStep(const QKeyEvent &event)
{
    // Any held modifier cancels the step, so Shift+Left gives a null point and keyPressEvent hands
    // the key to QWidget.
    if (heldModifiers(event) != Qt::NoModifier)
        return QPoint();
    switch (event.key()) {
    case Qt::Key_Left:
        return QPoint(-1, 0);
    case Qt::Key_Right:
        return QPoint(1, 0);
    case Qt::Key_Up:
        return QPoint(0, -1);
    case Qt::Key_Down:
        return QPoint(0, 1);
    default:
        return QPoint();
    }
}

} // namespace

// The edit and the buttons must exist before restoreFromSettings, which names them, fills the edit
// and sets the grid button from the model.
MyPaletteWidget::MyPaletteWidget(QWidget *parent) : QWidget(parent)
{
    // Strong focus lets both Tab and a click give the widget the keyboard; mouse tracking delivers
    // moves without a button held, which mouseMoveEvent turns into chip tool tips.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    setAcceptDrops(true);
    setFont(normalFont(kFontStep));

    m_barImage = DB::systemThemeImage(kBarImageKey, kBarPlaceholder);
    // The tool icons in their double size on a HiDPI screen.
    const qreal ratio = devicePixelRatioF();
    m_gridOffImage = DB::systemThemeIcon(kGridImageKey, kButtonPlaceholder, ratio);
    // A theme without the image of the grid on shows the one image in both states.
    m_gridOnImage = DB::systemThemeIcon(kGridOnImageKey, QSize(), ratio);
    if (m_gridOnImage.isNull())
        m_gridOnImage = m_gridOffImage;
    m_zoomButton = createButton(DB::systemThemeIcon(kZoomImageKey, kButtonPlaceholder, ratio));
    m_eraseButton = createButton(DB::systemThemeIcon(kEraseImageKey, kButtonPlaceholder, ratio));
    m_clearButton = createButton(DB::systemThemeIcon(kClearImageKey, kButtonPlaceholder, ratio));
    m_gridButton = createButton(m_gridOffImage);
    // All four buttons get the height of the tallest, so layoutButtons centres them on one line in
    // the band.
    const std::array<ImageButton *, 4> buttons {m_zoomButton, m_eraseButton, m_clearButton,
                                                m_gridButton};
    int buttonHeight = 0;
    for (ImageButton *button : buttons)
        buttonHeight = std::max(buttonHeight, button->height());
    for (ImageButton *button : buttons)
        button->resize(button->width(), buttonHeight);
    // toggled is connected before setChecked(true), so even this first check already swaps in the
    // image of the grid on.
    m_gridButton->setCheckable(true);
    connect(m_gridButton, &QAbstractButton::toggled, this, &MyPaletteWidget::showGridState);
    m_gridButton->setChecked(true);

    m_descriptionEdit = new QLineEdit(this);
    m_descriptionEdit->setFrame(false);
    m_descriptionEdit->setTextMargins(0, 0, 0, 0);
    // Limits what is typed; showDescription raises the limit for a longer stored description.
    m_descriptionEdit->setMaxLength(maxPaletteDescriptionLength);
    QPalette editPalette = m_descriptionEdit->palette();
    editPalette.setBrush(QPalette::All, QPalette::PlaceholderText, QBrush(kPlaceholderWhite));
    m_descriptionEdit->setPalette(editPalette);
    // eventFilter switches the edit between italic and normal fonts as it gains and loses focus.
    m_descriptionEdit->installEventFilter(this);
    // The edit starts in the unfocused (italic) font.
    QCoreApplication::postEvent(m_descriptionEdit,
                                new QFocusEvent(QEvent::FocusOut, Qt::OtherFocusReason));

    // Owned by the widget; each command holds the model snapshots from before and after one
    // change.
    m_undoStack = new QUndoStack(this);
    m_undoStack->setUndoLimit(kUndoLimit);
    createShortcuts();

    // Reads chips, selection, description and grid state from the store for the collection open
    // now.
    restoreFromSettings(currentCollection());
    updateButtons();

    // Button signals are connected only after the restore above; setChecked emits toggled, not
    // clicked, so gridClicked does not run for it.
    connect(m_zoomButton, &QAbstractButton::clicked, this, &MyPaletteWidget::zoomClicked);
    connect(m_eraseButton, &QAbstractButton::clicked, this, &MyPaletteWidget::eraseClicked);
    connect(m_clearButton, &QAbstractButton::clicked, this, &MyPaletteWidget::clearClicked);
    connect(m_gridButton, &QAbstractButton::clicked, this, &MyPaletteWidget::gridClicked);
    connect(m_descriptionEdit, &QLineEdit::editingFinished, this,
            &MyPaletteWidget::paletteDescriptionEditFinished);
}

// Destroying the description edit takes its focus, which finishes its editing; by then this
// is no palette widget any more.
MyPaletteWidget::~MyPaletteWidget()
{
    disconnect(m_descriptionEdit, nullptr, this, nullptr);
}

// The buttons show only images, the edit only a placeholder; a tool tip and assistive
// technology say what they are for.
void MyPaletteWidget::nameButtons(const QUuid &collection)
{
    // Each button gets a per-collection accessible name and tool tip, each from a locale key with
    // an English fallback.
    nameIconButton(m_zoomButton, collection,
                   {"accessible.mypalette.zoom", "Show My Palette large", "tiptext.mypalette.zoom",
                    "Show My Palette large"});
    nameIconButton(m_eraseButton, collection,
                   {"accessible.mypalette.erase", "Erase the selected colours",
                    "tiptext.mypalette.erase", "Erase the selected colours (Delete)"});
    nameIconButton(m_clearButton, collection,
                   {"accessible.mypalette.clear", "Remove every colour from My Palette",
                    "tiptext.mypalette.clear", "Remove every colour from My Palette"});
    nameIconButton(m_gridButton, collection,
                   {"accessible.mypalette.grid", "Show the grid", "tiptext.mypalette.grid",
                    "Show or hide the grid"});
    // Reads the placeholder, so restoreFromSettings sets the placeholder text before it calls
    // this.
    m_descriptionEdit->setAccessibleName(m_descriptionEdit->placeholderText());
}

ImageButton *MyPaletteWidget::createButton(const QImage &image)
{
    // One image for both states of the button; the checkable grid button gets its two looks from
    // showGridState instead.
    auto *button = new ImageButton(image, image, this);
    button->resize(DB::logicalSize(image) + QSize(kButtonPadding, kButtonPadding));
    return button;
}

// The shortcuts work while the palette or its description edit has the focus, undo and redo
// wherever the undo scope has it; a text field keeps its own undo, copy and Delete keys.
void MyPaletteWidget::createShortcuts()
{
    // Undo and redo start as actions of this widget; setUndoScope can move them to another widget.
    m_undoScope = this;
    m_undoAction = addWidgetShortcut(this, QKeySequence::Undo, [this] { m_undoStack->undo(); });
    // Created with an empty sequence and then given a list, because redo is bound to several keys
    // at once.
    m_redoAction = addWidgetShortcut(this, QKeySequence(), [this] { m_undoStack->redo(); });
    m_redoAction->setShortcuts(paletteRedoKeys());
    // Erases exactly when the erase button would.
    addWidgetShortcut(this, QKeySequence::Delete, [this] { m_eraseButton->click(); });
    // Copy and paste act on the selection and on the current cell respectively.
    addWidgetShortcut(this, QKeySequence::Copy, [this] { copySelection(); });
    addWidgetShortcut(this, QKeySequence::Paste, [this] { pasteChip(); });
}

// A null or unchanged scope leaves the actions where they are; moving removes them from the old
// scope first, so each key press still reaches one action only.
void MyPaletteWidget::setUndoScope(QWidget *scope)
{
    if (!scope || scope == m_undoScope)
        return;
    for (QAction *action : {m_undoAction, m_redoAction}) {
        m_undoScope->removeAction(action);
        scope->addAction(action);
    }
    m_undoScope = scope;
}

// Snapshots the model around the change, so a change that leaves the contents equal, such as
// erasing a selection without chips, pushes nothing. QUndoStack::push runs the command's redo at
// once, while the model already holds the after state. withDescription goes to the command and
// comes back to paletteRestored on each undo and redo.
void MyPaletteWidget::changeUndoably(bool withDescription, const std::function<void()> &change)
{
    const PaletteModel::Contents before = m_model.contents();
    change();
    const PaletteModel::Contents after = m_model.contents();
    if (after == before)
        return;
    m_undoStack->push(new PaletteChangeCommand(
        m_model, before, after, withDescription,
        [this](bool restoredDescription) { paletteRestored(restoredDescription); }));
}

// Called back by a PaletteChangeCommand after an undo or redo; the edit is refreshed only when the
// command also covers the description, as a file load does.
void MyPaletteWidget::paletteRestored(bool withDescription)
{
    if (withDescription)
        showDescription();
    update();
    updateButtons();
    emit myPaletteChanged();
}

// Walks cells in index order and skips selected cells without a chip; three selected cells of
// which one is empty give two lines joined by one newline.
QString MyPaletteWidget::selectionText() const
{
    QStringList lines;
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        const QPoint cell = PaletteModel::cellAt(index);
        if (m_model.isSelected(cell) && m_model.hasChip(cell))
            lines.append(labelledColorText(m_model.colorAt(cell), m_model.nameAt(cell)));
    }
    return lines.join(QLatin1Char('\n'));
}

// A selection without chips leaves the clipboard as it is.
void MyPaletteWidget::copySelection()
{
    const QString text = selectionText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

// Text that is not a colour, or that no collection can place, leaves the palette as it is;
// otherwise the chip goes to the current cell as one undoable step.
void MyPaletteWidget::pasteChip()
{
    QUuid collection;
    DB::ColorEntry entry;
    if (!pastedChip(QGuiApplication::clipboard()->text(), collection, entry))
        return;
    changeUndoably(false, [&] { m_model.dropChip(m_currentCell, collection, entry); });
    updateButtons();
    update();
    emit myPaletteChanged();
}

// Succeeds only when the text reads as a colour with codes and the main widget exists and lands
// that colour in some collection, filling collection and entry.
bool MyPaletteWidget::pastedChip(const QString &text, QUuid &collection,
                                 DB::ColorEntry &entry) const
{
    QColor color;
    QStringList codes;
    return ColorArrival::readColorText(text, color, codes) && currentMainWidget
        && currentMainWidget->landColor(color, codes, ColorArrival::AnyCollectionByCode, collection,
                                        entry);
}

// The target is clamped to the grid, so Left in column 0 returns at once without a repaint;
// otherwise both the old and the new cell areas repaint so the mark moves.
void MyPaletteWidget::moveCurrentCell(const QPoint &step)
{
    const QPoint target(std::clamp(m_currentCell.x() + step.x(), 0, PaletteModel::columns - 1),
                        std::clamp(m_currentCell.y() + step.y(), 0, PaletteModel::rows - 1));
    if (target == m_currentCell)
        return;
    updateCellArea(m_currentCell);
    setCurrentCell(target);
    updateCellArea(m_currentCell);
}

// Tells assistive technology which child cell now has the focus, and only when the current cell
// really changes.
void MyPaletteWidget::setCurrentCell(const QPoint &cell)
{
    if (cell == m_currentCell)
        return;
    m_currentCell = cell;
    AccessiblePaintedWidget::notifyFocus(this, MyPaletteTableAccessible::childIndex(cell));
}

// Points off the grid are ignored; a valid cell becomes current and the only selected cell.
void MyPaletteWidget::selectCellAlone(const QPoint &cell)
{
    if (!PaletteModel::isCell(cell))
        return;
    setCurrentCell(cell);
    m_model.selectOnly(cell);
    selectionChangedByUser();
}

// Ctrl toggles the current cell in the selection; without it the current cell becomes the whole
// selection.
void MyPaletteWidget::selectCurrentCell(bool toggle)
{
    if (toggle)
        m_model.toggleSelected(m_currentCell);
    else
        m_model.selectOnly(m_currentCell);
    selectionChangedByUser();
}

// Selection changes touch no chips, so they go neither through changeUndoably nor through
// myPaletteChanged.
void MyPaletteWidget::selectionChangedByUser()
{
    update();
    updateButtons();
    emit myPaletteSelectionChanged();
}

// Space selects and Ctrl+Space toggles the current cell; Space with other modifiers, and every
// non-arrow key, goes to QWidget. Arrow keys only move the current cell, leaving the selection as
// it is.
void MyPaletteWidget::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = heldModifiers(*event);
    if (event->key() == Qt::Key_Space
        && (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier)) {
        selectCurrentCell(modifiers == Qt::ControlModifier);
        return;
    }
    const QPoint step = arrowCellStep(*event);
    if (step.isNull()) {
        QWidget::keyPressEvent(event);
        return;
    }
    moveCurrentCell(step);
}

// The button shows the same image whether pressed or not; only the checked state picks between the
// two.
void MyPaletteWidget::showGridState(bool visible)
{
    const QImage &image = visible ? m_gridOnImage : m_gridOffImage;
    m_gridButton->setImages(image, image);
}

// The box is window-modal, open returns at once, and the box deletes itself when closed.
void MyPaletteWidget::showFileProblem(const QString &caption, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, caption, text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

// The model is written only when the text differs, so an unchanged description never counts as a
// change.
void MyPaletteWidget::takeDescriptionFromEdit()
{
    if (m_descriptionEdit->text() != m_model.description())
        m_model.setDescription(m_descriptionEdit->text());
}

// A description typed but not finished yet is kept through the switch.
void MyPaletteWidget::selectedCollectionChanged(const QUuid &collectionId)
{
    takeDescriptionFromEdit();
    restoreFromSettings(collectionId);
}

// The store holds the chips, the selection and the description; the collection gives the
// placeholder text and, through its name order, the labels.
void MyPaletteWidget::restoreFromSettings(const QUuid &collection)
{
    // The placeholder and the button names depend on the collection; the drop cell is cleared
    // because the cells it pointed at are replaced.
    m_descriptionEdit->setPlaceholderText(DB::localeString(collection, kInstructionsKey));
    nameButtons(collection);
    m_dropCell = kNoCell;
    m_model.restoreFromStore();
    showDescription();
    updateButtons();
    m_gridButton->setChecked(m_model.gridVisible());
    update();
}

// Zoom and clear need some chip, erase needs a selected cell with a chip, and the grid button
// always works.
void MyPaletteWidget::updateButtons()
{
    const bool empty = m_model.isEmpty();
    m_zoomButton->setEnabled(!empty);
    m_clearButton->setEnabled(!empty);
    m_gridButton->setEnabled(true);
    m_eraseButton->setEnabled(m_model.selectionHoldsChip());
    // Every change of the cells or of the selection ends here.
    notifyChangedCells();
    if (currentMainWidget)
        currentMainWidget->taskButton(kSaveTaskButtonId)->setEnabled(!empty);
}

// m_spokenCells keeps, per cell, the collection, row id and selection last reported; only cells
// whose triple differs are announced, and the cache then takes the new triple.
void MyPaletteWidget::notifyChangedCells()
{
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        const QPoint cell = PaletteModel::cellAt(index);
        const DB::ItemIndex item = m_model.itemAt(cell);
        const auto now = std::make_tuple(item.collection, item.rowId, m_model.isSelected(cell));
        if (now == m_spokenCells.at(size_t(index)))
            continue;
        m_spokenCells.at(size_t(index)) = now;
        AccessiblePaintedWidget::notifyItemChanged(this, index);
    }
}

// Cells are stored row by row, so cell (2, 1) is at index columns + 2; a point off the grid gives
// a null rect.
QRect MyPaletteWidget::cellRect(const QPoint &cell) const
{
    if (!PaletteModel::isCell(cell))
        return QRect();
    return m_cellRects.at(cell.y() * PaletteModel::columns + cell.x());
}

// Linear search over the cell rects; points in the margins, the band or the edit give kNoCell.
QPoint MyPaletteWidget::cellAt(const QPoint &point) const
{
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        if (m_cellRects.at(index).contains(point))
            return PaletteModel::cellAt(index);
    }
    return kNoCell;
}

// The mark is inset 3 pixels on each side, so a 20 by 20 cell gives a 14 by 14 mark.
QRect MyPaletteWidget::currentCellMarkRect() const
{
    return cellRect(m_currentCell)
        .adjusted(kCurrentCellInset, kCurrentCellInset, -kCurrentCellInset, -kCurrentCellInset);
}

// One pixel larger at the right and bottom, covering the pixels that the grid frame's one-pixel
// drawRect reaches past the rect.
QRect MyPaletteWidget::cellHighlightRect(const QPoint &cell) const
{
    return cellRect(cell).adjusted(0, 0, 1, 1);
}

// Cells off the grid are ignored, so callers can pass kNoCell unchecked.
void MyPaletteWidget::updateCellArea(const QPoint &cell)
{
    if (PaletteModel::isCell(cell))
        update(cellRect(cell).adjusted(-kDropRepaintMargin, -kDropRepaintMargin, kDropRepaintMargin,
                                       kDropRepaintMargin));
}

// The edit is laid out before the cells because layoutCells reads the edit's height.
void MyPaletteWidget::resizeEvent(QResizeEvent *)
{
    m_bandRect = rectFromCorners(0, 0, width() - 1, m_barImage.height() - 1);
    layoutButtons();
    layoutDescriptionEdit();
    layoutCells();
}

// The grid button sits one band height in from the right edge; the others follow leftwards. With
// width 300, band 30 and 18-pixel buttons, grid is at 252 and clear at 230.
void MyPaletteWidget::layoutButtons()
{
    const int bandHeight = m_barImage.height();
    const int y = (bandHeight - m_gridButton->height()) / 2;
    int x = width() - m_gridButton->width() - bandHeight;
    m_gridButton->move(x, y);
    for (ImageButton *button : {m_clearButton, m_eraseButton, m_zoomButton}) {
        x -= kButtonGap + button->width();
        button->move(x, y);
    }
}

// The edit shows the main widget's background under it, so that it looks transparent.
void MyPaletteWidget::layoutDescriptionEdit()
{
    // One font line tall at the bottom; without a main widget the edit keeps its default colours.
    const int lineHeight = fontMetrics().height();
    m_descriptionEdit->setGeometry(kMargin, height() - lineHeight, width() - 2 * kMargin,
                                   lineHeight);
    if (!currentMainWidget)
        return;
    QPalette palette = m_descriptionEdit->palette();
    palette.setBrush(QPalette::All, QPalette::Base, mainBackgroundBrushBehind(m_descriptionEdit));
    palette.setColor(QPalette::All, QPalette::Text, Qt::white);
    m_descriptionEdit->setPalette(palette);
}

// Cell sizes come from integer division and the leftover pixels are split on both sides to centre
// the grid; for instance, 203 pixels over ten columns give 20-pixel cells, and the grid shifts
// right by 1.
void MyPaletteWidget::layoutCells()
{
    int left = kMargin;
    const int right = width() - 1 - kMargin;
    int top = m_barImage.height() + kMargin;
    const int bottom = height() - 1 - m_descriptionEdit->height() - kMargin;
    const int cellWidth = (right - left + 1) / PaletteModel::columns;
    const int cellHeight = (bottom - top + 1) / PaletteModel::rows;
    left += ((right - left + 1) - PaletteModel::columns * cellWidth) / 2;
    top += ((bottom - top + 1) - PaletteModel::rows * cellHeight) / 2;
    m_gridBounds = QRect();
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        const QPoint cell = PaletteModel::cellAt(index);
        m_cellRects[index] = QRect(left + cell.x() * cellWidth, top + cell.y() * cellHeight,
                                   cellWidth, cellHeight);
        m_gridBounds |= m_cellRects[index];
    }
    // Grows by one pixel at the right and bottom to take in the last frame lines, so presses and
    // drops there still count as on the grid.
    m_gridBounds.adjust(0, 0, 1, 1);
}

// Later drawings lie on top: the tiled bar, then chip fills and grid frames, then selection
// outlines, the drop target, the focus frame and the focus mark. Cells outside the dirty area are
// skipped.
void MyPaletteWidget::paintEvent(QPaintEvent *event)
{
    const QRect area = event->rect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A zero-width bar image would never advance x, so it is not tiled at all.
    if (area.intersects(m_bandRect) && m_barImage.width() > 0) {
        for (int x = 0; x < width(); x += m_barImage.width())
            painter.drawImage(x, 0, m_barImage);
    }
    const bool grid = m_gridButton->isChecked();
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        const QRect rect = m_cellRects.at(index);
        if (!rect.intersects(area))
            continue;
        const QPoint cell = PaletteModel::cellAt(index);
        if (m_model.hasChip(cell))
            painter.fillRect(rect, m_model.colorAt(cell));
        if (grid) {
            painter.setPen(QPen(kChipFrame, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
        }
    }
    for (const QPoint &cell : m_model.selection())
        paintSelection(painter, cellHighlightRect(cell));
    if (PaletteModel::isCell(m_dropCell))
        paintDropTarget(painter, cellHighlightRect(m_dropCell));
    if (hasFocus())
        paintFocusFrame(painter, currentCellMarkRect());
    paintFocusMark(painter, *this);
}

// The press point is recorded before any test so a drag can start from anywhere; only a lone left
// button on a cell changes the current cell, and modifiers other than Ctrl move it without
// changing the selection.
void MyPaletteWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    m_dragStart.press(event->globalPosition().toPoint());
    m_pressedCell = cellAt(point);
    if (!m_gridBounds.contains(point))
        return;
    const QPoint cell = m_pressedCell;
    if (event->buttons() != Qt::LeftButton || !PaletteModel::isCell(cell))
        return;
    setCurrentCell(cell);
    if (event->modifiers() == Qt::NoModifier)
        m_model.selectOnly(cell);
    else if (event->modifiers() == Qt::ControlModifier)
        m_model.toggleSelected(cell);
    selectionChangedByUser();
}

void MyPaletteWidget::mouseReleaseEvent(QMouseEvent *)
{
    // After a release no cell is pressed, so a later drag has no chip to carry.
    m_pressedCell = kNoCell;
}

// While only the left button is held, moves start a drag once past the threshold and show no tool
// tip; without buttons a tool tip follows the pointer.
void MyPaletteWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (event->buttons() == Qt::LeftButton) {
        // The drag carries the chip pressed, wherever the pointer went before it began.
        if (m_dragStart.reached(event->globalPosition().toPoint()))
            startDragFrom(m_pressedCell);
        return;
    }
    if (event->buttons() == Qt::NoButton)
        showChipTooltip(point);
    else
        QToolTip::hideText();
}

// The drag carries a reference to the chip; dropped elsewhere, the chip stays in its cell,
// dropped on another cell of this palette it moves there.
void MyPaletteWidget::startDragFrom(const QPoint &cell)
{
    // An empty cell, or a chip whose row no longer loads, starts no drag.
    if (!m_model.hasChip(cell))
        return;
    const DB::ItemIndex item = m_model.itemAt(cell);
    DB::ColorEntry entry;
    if (DB::loadRowById(item.collection, item.rowId, entry) != DB::StatusOk)
        return;
    // startChipDrag runs the drag to its end before returning, and dropEvent reads the origin
    // during that time.
    m_dragOrigin = cell;
    startChipDrag(this, MyPalette, item.collection, entry);
    m_dragOrigin = kNoCell;
}

// A chip of My Palette is taken only from this palette's own drag, which is running while the
// drag origin is set.
bool MyPaletteWidget::acceptsDrag(const QMimeData *mime) const
{
    // Chips come from the card roller, the colour schemer, or this palette's own running drag.
    if (!hasChipPayload(mime))
        return false;
    const int source = payloadSource(mime);
    return source == CardRoller || source == ColorSchemer
        || (source == MyPalette && PaletteModel::isCell(m_dragOrigin));
}

// The tip appears at the cell's top-right corner; off a chip it is hidden.
void MyPaletteWidget::showChipTooltip(const QPoint &point)
{
    const QPoint cell = cellAt(point);
    if (!m_model.hasChip(cell)) {
        QToolTip::hideText();
        return;
    }
    const DB::ItemIndex item = m_model.itemAt(cell);
    QToolTip::showText(mapToGlobal(cellRect(cell).topRight()),
                       DB::colorTooltipText(item.collection, item.rowId, true), this);
}

void MyPaletteWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsDrag(event->mimeData()))
        event->acceptProposedAction();
}

// Each move starts ignored and is accepted only over the grid bounds, so the drag shows no drop
// outside the cells; the two cell areas repaint only when the drop cell changes.
void MyPaletteWidget::dragMoveEvent(QDragMoveEvent *event)
{
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
    if (!acceptsDrag(event->mimeData()))
        return;
    const QPoint oldCell = m_dropCell;
    m_dropCell = kNoCell;
    const QPoint point = event->position().toPoint();
    if (m_gridBounds.contains(point)) {
        event->acceptProposedAction();
        m_dropCell = cellAt(point);
    }
    if (m_dropCell != oldCell) {
        updateCellArea(oldCell);
        updateCellArea(m_dropCell);
    }
}

// Clears the highlight when the drag leaves without dropping.
void MyPaletteWidget::dragLeaveEvent(QDragLeaveEvent *)
{
    if (!PaletteModel::isCell(m_dropCell))
        return;
    updateCellArea(m_dropCell);
    m_dropCell = kNoCell;
}

// A drop outside the cells is not accepted. A chip from this palette moves between cells; any
// other chip is decoded and placed, each as one undoable step.
void MyPaletteWidget::dropEvent(QDropEvent *event)
{
    if (!PaletteModel::isCell(m_dropCell))
        return;
    // Both checks are needed: the origin is set only while this widget's own drag runs.
    if (PaletteModel::isCell(m_dragOrigin) && payloadSource(event->mimeData()) == MyPalette) {
        event->acceptProposedAction();
        bool moved = false;
        changeUndoably(false, [&] { moved = m_model.moveChip(m_dragOrigin, m_dropCell); });
        if (moved)
            emit myPaletteChanged();
    } else if (hasChipPayload(event->mimeData())) {
        event->acceptProposedAction();
        QUuid collection;
        DB::ColorEntry entry;
        if (decodeChip(event->mimeData(), collection, entry) == DB::StatusOk) {
            changeUndoably(false, [&] { m_model.dropChip(m_dropCell, collection, entry); });
            emit myPaletteChanged();
        }
    }
    // Clearing the drop cell before the final update removes its highlight.
    m_dropCell = kNoCell;
    updateButtons();
    update();
}

// When there is no room the model stays unchanged, so nothing is pushed, and the full note appears
// instead of a change report.
void MyPaletteWidget::insertChip(const QUuid &collection, const DB::ColorEntry &entry,
                                 ChipPlacement placement)
{
    bool inserted = false;
    changeUndoably(false, [&] { inserted = m_model.insertChip(collection, entry, placement); });
    if (!inserted) {
        showFullNote();
        return;
    }
    updateButtons();
    update();
    emit myPaletteChanged();
}

void MyPaletteWidget::fillEmptyCells(const PaletteFileContents &contents)
{
    // Only empty cells take colours from the file contents, as one undoable step.
    changeUndoably(false, [&] { m_model.fillEmptyCells(contents); });
    updateButtons();
    update();
    emit myPaletteChanged();
}

QString MyPaletteWidget::fullNote() const
{
    return shownText(kFullNoteKey, kFullNoteEnglish);
}

// A tool tip over the cells: it asks for nothing and goes by itself.
void MyPaletteWidget::showFullNote()
{
    // Centred on the grid; the rect hides the tip when the pointer leaves the cells, otherwise it
    // goes after 6000 ms.
    QToolTip::showText(mapToGlobal(m_gridBounds.center()), fullNote(), this, m_gridBounds,
                       kFullNoteMilliseconds);
}

void MyPaletteWidget::zoomClicked()
{
    emit zoomMyPaletteClicked();
}

// Reached by the button and by the Delete shortcut; an empty selection changes nothing undoable.
void MyPaletteWidget::eraseClicked()
{
    changeUndoably(false, [this] { m_model.eraseSelected(); });
    update();
    updateButtons();
    emit myPaletteChanged();
}

// Grid visibility is kept in the model for restoreFromStore and is not undoable.
void MyPaletteWidget::gridClicked(bool checked)
{
    m_model.setGridVisible(checked);
    update();
}

// One question box for the widget's life, opened window-modal; nothing changes until it
// is answered.
void MyPaletteWidget::clearClicked()
{
    // Sheet flag and window modality keep the question with its window; open returns at once and
    // the answer arrives in clearPaletteQuestionFinished.
    if (!m_clearQuestion) {
        m_clearQuestion = new QMessageBox(QMessageBox::Question, QString(), QString(),
                                          QMessageBox::Yes | QMessageBox::No, this, Qt::Sheet);
        m_clearQuestion->setInformativeText(QString());
        m_clearQuestion->setIconPixmap(QPixmap::fromImage(
            DB::systemThemeImage(kQuestionIconKey, kQuestionIconPlaceholder)
                .scaled(kQuestionIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        m_clearQuestion->setWindowModality(Qt::WindowModal);
        // Removing every colour is not what Return should do by mistake.
        m_clearQuestion->setDefaultButton(QMessageBox::No);
        m_clearQuestion->setEscapeButton(QMessageBox::No);
        connect(m_clearQuestion, &QDialog::finished, this,
                &MyPaletteWidget::clearPaletteQuestionFinished);
    }
    labelClearQuestion();
    m_clearQuestion->open();
}

// Labelled at every showing: the collection may have changed since the last.
void MyPaletteWidget::labelClearQuestion()
{
    const QUuid collection = currentCollection();
    m_clearQuestion->setWindowTitle(DB::localeString(collection, kQuestionCaptionKey));
    m_clearQuestion->setText(DB::localeString(collection, kQuestionTextKey));
    m_clearQuestion->button(QMessageBox::Yes)
        ->setText(DB::localeString(collection, kYesKey, kYesEnglish));
    m_clearQuestion->button(QMessageBox::No)
        ->setText(DB::localeString(collection, kNoKey, kNoEnglish));
}

// The box's result is the standard button code; No, Escape or closing leaves the palette as it is.
void MyPaletteWidget::clearPaletteQuestionFinished(int button)
{
    if (button != QMessageBox::Yes)
        return;
    changeUndoably(false, [this] { m_model.clearPalette(true, false); });
    update();
    updateButtons();
    emit myPaletteChanged();
    emit myPaletteSelectionChanged();
}

void MyPaletteWidget::paletteDescriptionEditFinished()
{
    // Keeps the model in step when Return is pressed or the edit loses focus.
    takeDescriptionFromEdit();
}

// A description that arrives while the edit is unfocused shows in the normal font, the
// placeholder of an empty one in italics.
void MyPaletteWidget::showDescription()
{
    // The edit shows a stored description whole, however long, so that it never writes back a
    // cut one; only what is typed is held to the limit.
    const int length = int(m_model.description().size());
    // A stored description of 140 characters with a limit of 100 raises the limit to 140; setting
    // text only when it differs keeps the cursor in place otherwise.
    m_descriptionEdit->setMaxLength(std::max(maxPaletteDescriptionLength, length));
    if (m_descriptionEdit->text() != m_model.description())
        m_descriptionEdit->setText(m_model.description());
    const bool placeholder = m_descriptionEdit->text().isEmpty() && !m_descriptionEdit->hasFocus();
    m_descriptionEdit->setFont(placeholder ? italicFont(kFontStep) : normalFont(kFontStep));
}

// The placeholder shows in italics while the edit is empty and unfocused.
bool MyPaletteWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Focus in always shows the normal font; focus out turns italic only when empty, so the
    // placeholder shows in italics.
    if (watched == m_descriptionEdit) {
        if (event->type() == QEvent::FocusIn)
            m_descriptionEdit->setFont(normalFont(kFontStep));
        else if (event->type() == QEvent::FocusOut && m_descriptionEdit->text().isEmpty())
            m_descriptionEdit->setFont(italicFont(kFontStep));
    }
    // Always passes the event on, so the edit still handles its focus itself.
    return QWidget::eventFilter(watched, event);
}

void MyPaletteWidget::savePaletteTo(PaletteFileFormat fileFormat, const QString &path)
{
    // The file gets the description as it reads now, even before the edit finished.
    takeDescriptionFromEdit();
    // A successful save returns without a message; a failure names the path in a window-modal
    // warning.
    if (m_model.saveTo(fileFormat, path))
        return;
    const QUuid collection = currentCollection();
    showFileProblem(DB::localeString(collection, kSaveCaptionKey),
                    paletteFileProblemText(collection, PaletteFileProblem::NotSaved, path));
}

// Whatever the file holds, the palette is shown again and its change reported, unless the
// file could not be opened at all. A file that does not load is named in a message, and so are
// the chips of a loaded file that did not load.
void MyPaletteWidget::loadPaletteFrom(PaletteFileFormat, const QString &path)
{
    // Undo brings back the description as the edit showed it.
    takeDescriptionFromEdit();
    // Stays FileNotOpened unless the file is read, so an unreadable file changes nothing and
    // pushes no undo step.
    PaletteModel::LoadResult result = PaletteModel::FileNotOpened;
    PaletteFileContents contents;
    if (readPaletteFile(path, contents) == PaletteFileRead::Read)
        changeUndoably(true, [&] { result = m_model.load(contents); });
    if (result != PaletteModel::Loaded) {
        const QUuid collection = currentCollection();
        // Any result other than Loaded or FileNotOpened is reported as not a palette, yet the
        // palette is still shown again below.
        const PaletteFileProblem problem = result == PaletteModel::FileNotOpened
            ? PaletteFileProblem::NotOpened
            : PaletteFileProblem::NotAPalette;
        showFileProblem(DB::localeString(collection, kOpenCaptionKey),
                        paletteFileProblemText(collection, problem, path));
    }
    if (result == PaletteModel::FileNotOpened)
        return;
    showDescription();
    update();
    updateButtons();
    emit myPaletteChanged();
    // Read after the load, so it names only chips of this file that did not land.
    if (const QString note = skippedChipsNote(currentCollection(), contents); !note.isEmpty())
        FileDialogs::information(this, DB::localeString(currentCollection(), kOpenCaptionKey),
                                 note);
}

// Off the grid or on an empty cell gives nothing; otherwise the chip's collection, row id and cell
// rect.
std::optional<ChipRef> MyPaletteWidget::chipRefAt(const QPoint &position) const
{
    const QPoint cell = cellAt(position);
    if (!PaletteModel::isCell(cell) || !m_model.hasChip(cell))
        return std::nullopt;
    const DB::ItemIndex item = m_model.itemAt(cell);
    return ChipRef {item.collection, item.rowId, cellRect(cell)};
}

std::optional<ChipRef> MyPaletteWidget::keyboardChipRef() const
{
    // Looks the chip up at the centre of the current cell, so keyboard and mouse share one lookup.
    return chipRefAt(cellRect(m_currentCell).center());
}

} // namespace Corvane
