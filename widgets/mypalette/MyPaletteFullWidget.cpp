/*
 * Shows the enlarged view of My Palette. The constructor builds the bar, the back button and the
 * background slider, and resizeEvent places them and lays out every cell rectangle. Each paint
 * reads the cells and the description from StateStore. m_zoomColor is shared state: a click on a
 * chip sets it, and a click, Escape, leaving the view or an undo step clears it. While it is set,
 * paintEvent fills the grid area with that colour. Keys, Tab order and focus are kept inside the
 * view while it shows, and the focus is handed back when it hides.
 */
#include "MyPaletteFullWidget.h"

#include "ChipPainter.h"
#include "CollectionSettings.h"
#include "FocusMark.h"
#include "ImageButton.h"
#include "InterfaceFonts.h"
#include "PickerColors.h"
#include "RectCorners.h"
#include "ShownText.h"
#include "StateStore.h"
#include "ThemeResources.h"
#include "VeltraCustomStyle.h"
#include "WidgetShortcuts.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSlider>
#include <QTextLayout>
#include <QToolTip>
#include <QUndoStack>

#include <algorithm>

namespace Corvane {

namespace {

constexpr int kFontStep = 3;
constexpr int kLabelFontStep = 2;
constexpr int kDescriptionFontStep = 3;
constexpr int kButtonPadding = 2;
constexpr int kSliderMaximum = 255;
constexpr int kSliderPageStep = 10;
constexpr int kDefaultBackground = 176;
constexpr int kSliderWidth = 256;
// The least room left and right of the cells.
constexpr int kGridSideMargin = 64;
constexpr int kColumnGap = 8;
constexpr int kRowGap = 12;
// Between a chip and its code line.
constexpr int kLabelGap = 3;
constexpr int kDescriptionLines = 2;
constexpr int kDescriptionGap = 16;
// A description longer than this is not laid out: two lines never show more.
constexpr int kDescriptionLayoutLength = 2000;
// Width over height; a chip 180 wide is 100 high.
constexpr double kCellAspect = 1.8;
// How far the outline of an empty cell lies from the ground's grey.
constexpr int kEmptyOutlineShade = 64;
constexpr QSize kBarPlaceholder(30, 30);
constexpr QSize kButtonPlaceholder(16, 16);
constexpr QSize kSliderPlaceholder(21, 7);

const QString kBarImageKey = QStringLiteral("image.widget.bar.background");
const QString kBackImageKey = QStringLiteral("image.mypalettefull.back");
const QString kGrooveKey = QStringLiteral("image.mypalettefull.slider.background");
const QString kGrooveMaskKey = QStringLiteral("image.mypalettefull.slider.background.mask");
const QString kHandleKey = QStringLiteral("image.mypalettefull.slider.thumb");

// `text` on at most `lineCount` lines of `width`, the last one elided when text is left over.
QStringList wrappedLines(const QString &text, const QFont &font, int width, int lineCount)
{
    // Only the first 2000 characters are laid out, and runs of whitespace collapse to single
    // spaces. Empty text or a width of 0 or less gives no lines.
    const QString flat = text.left(kDescriptionLayoutLength).simplified();
    QStringList lines;
    if (flat.isEmpty() || width <= 0)
        return lines;
    QTextLayout layout(flat, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The last allowed line takes all the remaining text and elides it to the width, so
        // leftover text ends in an ellipsis instead of spilling onto another line.
        if (lines.size() == lineCount - 1) {
            const QString rest = flat.mid(line.textStart());
            lines.append(QFontMetrics(font).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        // Trimmed so the space at a wrap point does not stay at the line's end.
        lines.append(flat.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

MyPaletteFullWidget::MyPaletteFullWidget(QWidget *parent) : QWidget(parent)
{
    // The view takes focus by Tab or by click, and receives move events even when no button is
    // held.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    setFont(normalFont(kFontStep));

    m_barImage = DB::systemThemeImage(kBarImageKey, kBarPlaceholder);
    const QImage backImage
        = DB::systemThemeIcon(kBackImageKey, kButtonPlaceholder, devicePixelRatioF());
    m_backButton = new ImageButton(backImage, backImage, this);
    // The button is its image's logical size plus 2 pixels each way.
    m_backButton->setFixedSize(DB::logicalSize(backImage) + QSize(kButtonPadding, kButtonPadding));

    m_backgroundSlider = new QSlider(Qt::Horizontal, this);
    m_backgroundSlider->setRange(0, kSliderMaximum);
    // Inverted, the slider's value falls from left to right.
    m_backgroundSlider->setInvertedAppearance(true);
    m_backgroundSlider->setPageStep(kSliderPageStep);
    int stored = StateStore().myPaletteFullBackgroundColor();
    // A stored value outside 0 to 255 falls back to the default grey, 176.
    if (stored < 0 || stored > kSliderMaximum)
        stored = kDefaultBackground;
    m_backgroundSlider->setValue(stored);
    nameControls();

    m_sliderStyle = new VeltraCustomStyle;
    // QWidget::setStyle does not take ownership of the style, so the view parents it to free it
    // along with itself.
    m_sliderStyle->setParent(this);
    m_sliderStyle->grooveImage = DB::systemThemeImage(kGrooveKey, kSliderPlaceholder);
    m_sliderStyle->grooveMask = DB::systemThemeImage(kGrooveMaskKey, QSize());
    m_sliderStyle->handleImage = DB::systemThemeImage(kHandleKey, kSliderPlaceholder);
    m_backgroundSlider->setStyle(m_sliderStyle);

    update();
    // Connected after the initial setValue, so loading the stored value does not write it straight
    // back.
    connect(m_backgroundSlider, &QSlider::valueChanged, this,
            &MyPaletteFullWidget::backgroundColorSliderValueChanged);
    connect(m_backButton, &QAbstractButton::clicked, this, &MyPaletteFullWidget::backClicked);
}

// Undo and redo reach the view through the picker's keys; each step shows at once, on the grid.
void MyPaletteFullWidget::setUndoStack(QUndoStack *stack)
{
    // Drops every connection from the previous stack to this view. Being a QPointer, m_undoStack
    // is null if that stack was deleted.
    if (m_undoStack)
        disconnect(m_undoStack, nullptr, this, nullptr);
    m_undoStack = stack;
    if (!stack)
        return;
    // Any step through the history clears the zoomed colour, so the changed grid shows at once.
    connect(stack, &QUndoStack::indexChanged, this, [this] {
        m_zoomColor = Qt::transparent;
        update();
    });
}

void MyPaletteFullWidget::selectedCollectionChanged(const QUuid &)
{
    nameControls();
    update();
}

// The back button shows only an arrow and the slider no words; a tool tip and assistive
// technology say what they do.
void MyPaletteFullWidget::nameControls()
{
    // The texts are looked up against the last used collection, which is why a collection change
    // calls this again.
    nameIconButton(m_backButton, StateStore().uuidOfLastUsedCollection(),
                   {"accessible.mypalette.back", "Back to My Palette", "tiptext.mypalette.back",
                    "Back to My Palette"});
    m_backgroundSlider->setAccessibleName(
        shownText(QStringLiteral("accessible.mypalette.background"),
                  QStringLiteral("Background brightness")));
}

void MyPaletteFullWidget::backClicked()
{
    // Leaving clears the zoom, so the next showing starts on the grid.
    m_zoomColor = Qt::transparent;
    emit backButtonClicked();
}

void MyPaletteFullWidget::backgroundColorSliderValueChanged(int value)
{
    // Every value change is saved at once.
    StateStore().setMyPaletteFullBackgroundColor(value);
    update();
}

bool MyPaletteFullWidget::passesToPicker(const QKeyEvent &event)
{
    // Undo is recognised by the standard key sequence. Redo is recognised by comparing the held
    // modifiers plus the key against the palette's redo keys.
    const QKeySequence pressed(QKeyCombination(heldModifiers(event), Qt::Key(event.key())));
    return event.matches(QKeySequence::Undo) || paletteRedoKeys().contains(pressed);
}

bool MyPaletteFullWidget::event(QEvent *event)
{
    // Accepting ShortcutOverride makes Qt deliver the key to keyPressEvent in place of any
    // shortcut. Undo and redo skip this branch, so the picker's shortcuts for them still fire.
    if (event->type() == QEvent::ShortcutOverride && isVisible()
        && !passesToPicker(*static_cast<QKeyEvent *>(event))) {
        // Taken as a key press here, so that no shortcut of the picker underneath fires.
        event->accept();
        return true;
    }
    // Tool tips are handled here for every position; returning true keeps the widget's own tool
    // tip from showing.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        showChipTooltip(help->pos(), help->globalPos());
        return true;
    }
    return QWidget::event(event);
}

// Escape closes the innermost thing first: the single colour, then the view. No key goes on to
// the picker underneath, where Escape would cancel the pick and Return press a button.
void MyPaletteFullWidget::keyPressEvent(QKeyEvent *event)
{
    // Only Escape without modifiers acts; all other keys are just accepted.
    if (event->key() == Qt::Key_Escape && heldModifiers(*event) == Qt::NoModifier) {
        if (m_zoomColor != QColor(Qt::transparent)) {
            m_zoomColor = Qt::transparent;
            update();
        } else {
            backClicked();
        }
    }
    // Accepting keeps the key from propagating to the parent.
    event->accept();
}

QList<QWidget *> MyPaletteFullWidget::tabStops() const
{
    QList<QWidget *> stops;
    // Tab visits the back button, then the slider, then the view itself. const_cast is needed
    // because this method is const.
    for (QWidget *widget :
         {static_cast<QWidget *>(m_backButton), static_cast<QWidget *>(m_backgroundSlider),
          const_cast<QWidget *>(static_cast<const QWidget *>(this))}) {
        if (widget->isEnabled() && widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus))
            stops.append(widget);
    }
    return stops;
}

// While the view shows, Tab goes round its own controls and never into the picker underneath.
bool MyPaletteFullWidget::focusNextPrevChild(bool next)
{
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    const QList<QWidget *> stops = tabStops();
    // Returning true even with no stops keeps Tab from moving into the picker.
    if (stops.isEmpty())
        return true;
    const int current = int(stops.indexOf(window()->focusWidget()));
    const int count = int(stops.size());
    // When the focus is outside the list, Tab goes to the first stop and Shift+Tab to the last.
    // Otherwise the index wraps: with 3 stops, going back from 0 gives (0 + 2) % 3 = 2.
    const int target
        = current < 0 ? (next ? 0 : count - 1) : (current + (next ? 1 : count - 1)) % count;
    stops.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// The view takes the focus when it shows and gives it back to where it was when it hides.
void MyPaletteFullWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QWidget *focus = window()->focusWidget();
    // The previous focus is remembered only when it lies outside the view, so showing the view
    // again keeps the earlier target.
    if (focus && focus != this && !isAncestorOf(focus))
        m_returnFocus = focus;
    setFocus(Qt::OtherFocusReason);
}

void MyPaletteFullWidget::hideEvent(QHideEvent *event)
{
    QWidget *focus = window()->focusWidget();
    const bool focusHere = focus && (focus == this || isAncestorOf(focus));
    // The focus is handed back only if it is still inside the view and the old target is visible
    // and enabled.
    if (focusHere && m_returnFocus && m_returnFocus->isVisible() && m_returnFocus->isEnabled())
        m_returnFocus->setFocus(Qt::OtherFocusReason);
    QWidget::hideEvent(event);
}

void MyPaletteFullWidget::resizeEvent(QResizeEvent *)
{
    const int w = width();
    const int barHeight = m_barImage.height();
    m_barRect = rectFromCorners(0, 0, w - 1, barHeight - 1);

    // The back button is centred vertically in the bar and given the same margin from the left
    // edge.
    const int margin = (barHeight - m_backButton->height()) / 2;
    m_backButton->move(margin, margin);

    const int sliderHeight = m_backgroundSlider->minimumSizeHint().height();
    const int gap = (barHeight - sliderHeight) / 2;
    // The slider is right-aligned with a margin equal to its vertical gap. Example: w = 800, a
    // 30-row bar and a slider 20 high give gap = 5, so the slider covers columns 539 to 794.
    m_backgroundSlider->setGeometry(w - 1 - gap - (kSliderWidth - 1), gap, kSliderWidth,
                                    sliderHeight);
    layoutCells();
}

// The description, then the 4 × 6 chips with a code and a name line under each, centred in the
// room below the bar; the chips are 1.8 times as wide as high.
void MyPaletteFullWidget::layoutCells()
{
    constexpr int columns = PaletteModel::columns;
    constexpr int rows = PaletteModel::rows;
    const int codeHeight = QFontMetrics(boldFont(kLabelFontStep)).height();
    const int nameHeight = QFontMetrics(normalFont(kLabelFontStep)).height();
    const int descriptionHeight
        = kDescriptionLines * QFontMetrics(italicFont(kDescriptionFontStep)).height();

    // The chip width is what remains after the two 64-pixel side margins and the column gaps,
    // split evenly and never below 0. With 4 columns and width 900: (900 - 128 - 24) / 4 = 187,
    // and the chip height is int(187 / 1.8) = 103.
    m_cellWidth
        = std::max(0, (width() - 2 * kGridSideMargin - (columns - 1) * kColumnGap) / columns);
    m_cellHeight = int(m_cellWidth / kCellAspect);
    // One row holds a chip, a 3-pixel gap, a bold code line and a name line.
    const int rowHeight = m_cellHeight + kLabelGap + codeHeight + nameHeight;
    const int gridWidth = columns * m_cellWidth + (columns - 1) * kColumnGap;
    const int gridHeight = rows * rowHeight + (rows - 1) * kRowGap;
    const int barHeight = m_barImage.height();
    const int blockHeight = descriptionHeight + kDescriptionGap + gridHeight;
    const int left = (width() - gridWidth) / 2;
    // The description and grid are centred as one block in the room below the bar. If the block is
    // taller than that room, it starts right under the bar and runs past the bottom.
    const int top = barHeight + std::max(0, (height() - barHeight - blockHeight) / 2);

    m_descriptionRect = QRect(left, top, gridWidth, descriptionHeight);
    m_gridRect = QRect(left, top + descriptionHeight + kDescriptionGap, gridWidth, gridHeight);
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        const QPoint cell = PaletteModel::cellAt(index);
        const int x = left + cell.x() * (m_cellWidth + kColumnGap);
        const int y = m_gridRect.top() + cell.y() * (rowHeight + kRowGap);
        m_cellRects[index] = QRect(x, y, m_cellWidth, m_cellHeight);
        m_codeRects[index] = QRect(x, y + m_cellHeight + kLabelGap, m_cellWidth, codeHeight);
        m_nameRects[index] = QRect(x, m_codeRects[index].bottom() + 1, m_cellWidth, nameHeight);
    }
}

QColor MyPaletteFullWidget::textColor() const
{
    // Grey values above 127 count as a light ground.
    return m_backgroundSlider->value() > kSliderMaximum / 2 ? kFullViewTextOnLight
                                                            : kFullViewTextOnDark;
}

void MyPaletteFullWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int gray = m_backgroundSlider->value();
    painter.fillRect(rect(), QColor(gray, gray, gray));

    const QRect area = event->region().isEmpty() ? rect() : *event->region().begin();
    // Tiles the bar image across the width. The width check prevents an endless loop when the
    // image is empty.
    if (area.intersects(m_barRect) && m_barImage.width() > 0) {
        for (int x = 0; x < width(); x += m_barImage.width())
            painter.drawImage(x, 0, m_barImage);
    }
    // While zoomed, the grid area shows only the chosen colour, and the description and cells are
    // not drawn.
    if (m_zoomColor != QColor(Qt::transparent)) {
        painter.fillRect(m_gridRect, m_zoomColor);
    } else {
        paintDescription(painter);
        paintCells(painter);
    }
    // Painted last, so the focus mark lies over everything else.
    paintFocusMark(painter, *this);
}

void MyPaletteFullWidget::paintDescription(QPainter &painter) const
{
    const QFont font = italicFont(kDescriptionFontStep);
    const QStringList lines = wrappedLines(StateStore().myPaletteDescription(), font,
                                           m_descriptionRect.width(), kDescriptionLines);
    painter.save();
    painter.setFont(font);
    painter.setPen(textColor());
    const int lineHeight = QFontMetrics(font).height();
    // The lines stand on the description's bottom, next to the chips.
    int y = m_descriptionRect.bottom() + 1 - int(lines.size()) * lineHeight;
    for (const QString &line : lines) {
        painter.drawText(QRect(m_descriptionRect.left(), y, m_descriptionRect.width(), lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
    }
    painter.restore();
}

// A cell without a chip is an outline on the ground, as in My Palette, so that it does not
// pass for a white chip; its outline is a shade off the ground, whatever the ground's
// lightness. A chip has the view's frame, its code under it in bold and its name below.
void MyPaletteFullWidget::paintCells(QPainter &painter) const
{
    const StateStore store;
    const int gray = m_backgroundSlider->value();
    // The outline is 64 grey levels darker on a light ground and 64 lighter on a dark one: 176
    // gives 112, and 100 gives 164.
    const int outline
        = gray > kSliderMaximum / 2 ? gray - kEmptyOutlineShade : gray + kEmptyOutlineShade;
    const QFont codeFont = boldFont(kLabelFontStep);
    const QFont nameFont = normalFont(kLabelFontStep);
    const QColor text = textColor();
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        const PaletteModel::CellContents cell
            = PaletteModel::storedCell(store, PaletteModel::cellAt(index));
        const QRect chip = m_cellRects.at(index);
        // Antialiasing is turned off for every cell, whatever an earlier cell left set.
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (!cell.hasChip()) {
            painter.setPen(QPen(QColor(outline, outline, outline), 0));
            painter.setBrush(Qt::NoBrush);
            // An aliased drawRect covers one pixel more than the rect on the right and bottom, so
            // shrinking by one keeps the outline inside the chip.
            painter.drawRect(chip.adjusted(0, 0, -1, -1));
            continue;
        }
        painter.fillRect(chip, cell.color);
        paintGridFrame(painter, chip.adjusted(0, 0, -1, -1));
        painter.setPen(text);
        const QRect code = m_codeRects.at(index);
        const QRect name = m_nameRects.at(index);
        painter.setFont(codeFont);
        // The code and the name are each elided to the chip's width.
        painter.drawText(code, Qt::AlignHCenter | Qt::AlignVCenter,
                         QFontMetrics(codeFont).elidedText(PaletteModel::labelCode(cell.label),
                                                           Qt::ElideRight, code.width()));
        painter.setFont(nameFont);
        painter.drawText(name, Qt::AlignHCenter | Qt::AlignVCenter,
                         QFontMetrics(nameFont).elidedText(PaletteModel::labelName(cell.label),
                                                           Qt::ElideRight, name.width()));
    }
}

QRect MyPaletteFullWidget::cellRect(const QPoint &cell) const
{
    // Cells are indexed row by row; a point outside the palette gives a null rect.
    return PaletteModel::isCell(cell) ? m_cellRects.at(cell.y() * PaletteModel::columns + cell.x())
                                      : QRect();
}

QRect MyPaletteFullWidget::codeRect(const QPoint &cell) const
{
    return PaletteModel::isCell(cell) ? m_codeRects.at(cell.y() * PaletteModel::columns + cell.x())
                                      : QRect();
}

QRect MyPaletteFullWidget::nameRect(const QPoint &cell) const
{
    return PaletteModel::isCell(cell) ? m_nameRects.at(cell.y() * PaletteModel::columns + cell.x())
                                      : QRect();
}

QPoint MyPaletteFullWidget::cellAt(const QPoint &point) const
{
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        // A hit on the chip or on either label line counts, and the first matching cell wins.
        if (m_cellRects.at(index).contains(point) || m_codeRects.at(index).contains(point)
            || m_nameRects.at(index).contains(point))
            return PaletteModel::cellAt(index);
    }
    // Gaps between cells and everything outside the grid give (-1,-1).
    return QPoint(-1, -1);
}

// The chip's tool tip as the collection composes it, or its label where that says nothing.
void MyPaletteFullWidget::showChipTooltip(const QPoint &point, const QPoint &globalPoint)
{
    const QPoint cell = cellAt(point);
    const PaletteModel::CellContents contents = PaletteModel::isCell(cell)
        ? PaletteModel::storedCell(StateStore(), cell)
        : PaletteModel::CellContents();
    // While zoomed, or over an empty cell or no cell, any tool tip already showing is hidden.
    if (m_zoomColor != QColor(Qt::transparent) || !contents.hasChip()) {
        QToolTip::hideText();
        return;
    }
    QString text = DB::colorTooltipText(contents.item.collection, contents.item.rowId, true);
    if (text.isEmpty())
        text = contents.label;
    // The tip stays up only while the pointer is over the chip or its labels.
    const QRect area = cellRect(cell) | codeRect(cell) | nameRect(cell);
    QToolTip::showText(globalPoint, text, this, area);
}

void MyPaletteFullWidget::mousePressEvent(QMouseEvent *event)
{
    // While zoomed, any click anywhere returns to the grid and selects nothing.
    if (m_zoomColor != QColor(Qt::transparent)) {
        m_zoomColor = Qt::transparent;
        update();
        return;
    }
    const QPoint cell = cellAt(event->position().toPoint());
    if (!PaletteModel::isCell(cell))
        return;
    const PaletteModel::CellContents contents = PaletteModel::storedCell(StateStore(), cell);
    if (!contents.hasChip())
        return;
    // Only a cell that holds a chip zooms; a click on an empty cell or a gap does nothing.
    m_zoomColor = contents.color;
    update();
}

// Swallowed, so that the main widget underneath does not see them.
void MyPaletteFullWidget::mouseReleaseEvent(QMouseEvent *) { }

void MyPaletteFullWidget::mouseMoveEvent(QMouseEvent *) { }

std::optional<ChipRef> MyPaletteFullWidget::chipRefAt(const QPoint &position) const
{
    const QPoint cell = cellAt(position);
    if (!PaletteModel::isCell(cell))
        return std::nullopt;
    const DB::ItemIndex item = StateStore().myPaletteEntry(cell);
    // The entry is read from the store; a row id of 0 or less means the cell has no chip. The rect
    // returned covers the chip only, not its labels.
    if (item.rowId <= 0)
        return std::nullopt;
    return ChipRef {item.collection, item.rowId, cellRect(cell)};
}

} // namespace Corvane
