#include "MyPaletteFullWidget.h"

#include "CardQueries.h"
#include "ChipPainter.h"
#include "FocusMark.h"
#include "ImageButton.h"
#include "InterfaceFonts.h"
#include "PaletteModel.h"
#include "PickerColors.h"
#include "RectCorners.h"
#include "ShownText.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "ThemeResources.h"
#include "VeltraCustomStyle.h"
#include "WidgetShortcuts.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSlider>
#include <QUndoStack>

#include <array>
#include <optional>

namespace Corvane {

namespace {

constexpr int kFontStep = 3;
constexpr int kButtonPadding = 2;
constexpr int kSliderMaximum = 255;
constexpr int kSliderPageStep = 10;
constexpr int kDefaultBackground = 176;
constexpr int kSliderWidth = 256;
constexpr int kGridSideMargin = 64;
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

} // namespace

MyPaletteFullWidget::MyPaletteFullWidget(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    setFont(normalFont(kFontStep));

    m_barImage = DB::systemThemeImage(kBarImageKey, kBarPlaceholder);
    const QImage backImage
        = DB::systemThemeIcon(kBackImageKey, kButtonPlaceholder, devicePixelRatioF());
    m_backButton = new ImageButton(backImage, backImage, this);
    m_backButton->setFixedSize(DB::logicalSize(backImage) + QSize(kButtonPadding, kButtonPadding));

    m_backgroundSlider = new QSlider(Qt::Horizontal, this);
    m_backgroundSlider->setRange(0, kSliderMaximum);
    m_backgroundSlider->setInvertedAppearance(true);
    m_backgroundSlider->setPageStep(kSliderPageStep);
    int stored = StateStore().myPaletteFullBackgroundColor();
    if (stored < 0 || stored > kSliderMaximum)
        stored = kDefaultBackground;
    m_backgroundSlider->setValue(stored);
    nameControls();

    m_sliderStyle = new VeltraCustomStyle;
    m_sliderStyle->setParent(this);
    m_sliderStyle->grooveImage = DB::systemThemeImage(kGrooveKey, kSliderPlaceholder);
    m_sliderStyle->grooveMask = DB::systemThemeImage(kGrooveMaskKey, QSize());
    m_sliderStyle->handleImage = DB::systemThemeImage(kHandleKey, kSliderPlaceholder);
    m_backgroundSlider->setStyle(m_sliderStyle);

    createShortcuts();
    update();
    connect(m_backgroundSlider, &QSlider::valueChanged, this,
            &MyPaletteFullWidget::backgroundColorSliderValueChanged);
    connect(m_backButton, &QAbstractButton::clicked, this, &MyPaletteFullWidget::backClicked);
}

void MyPaletteFullWidget::createShortcuts()
{
    addWidgetShortcut(this, QKeySequence::Undo, [this] { stepPaletteHistory(true); });
    addWidgetShortcut(this, paletteRedoKeys(), [this] { stepPaletteHistory(false); });
}

void MyPaletteFullWidget::setUndoStack(QUndoStack *stack)
{
    m_undoStack = stack;
}

void MyPaletteFullWidget::stepPaletteHistory(bool undo)
{
    if (!m_undoStack)
        return;
    if (undo)
        m_undoStack->undo();
    else
        m_undoStack->redo();
    m_zoomColor = Qt::transparent;
    update();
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
    nameIconButton(m_backButton, StateStore().uuidOfLastUsedCollection(),
                   {"accessible.mypalette.back", "Back to My Palette", "tiptext.mypalette.back",
                    "Back to My Palette"});
    m_backgroundSlider->setAccessibleName(
        shownText(QStringLiteral("accessible.mypalette.background"),
                  QStringLiteral("Background brightness")));
}

void MyPaletteFullWidget::backClicked()
{
    m_zoomColor = Qt::transparent;
    emit backButtonClicked();
}

void MyPaletteFullWidget::backgroundColorSliderValueChanged(int value)
{
    StateStore().setMyPaletteFullBackgroundColor(value);
    update();
}

void MyPaletteFullWidget::resizeEvent(QResizeEvent *)
{
    const int w = width();
    const int h = height();
    const int barHeight = m_barImage.height();
    m_barRect = rectFromCorners(0, 0, w - 1, barHeight - 1);

    const int margin = (barHeight - m_backButton->height()) / 2;
    m_backButton->move(margin, margin);

    const int sliderHeight = m_backgroundSlider->minimumSizeHint().height();
    const int gap = (barHeight - sliderHeight) / 2;
    m_backgroundSlider->setGeometry(w - 1 - gap - (kSliderWidth - 1), gap, kSliderWidth,
                                    sliderHeight);

    m_cellWidth = (w - 2 * kGridSideMargin) / PaletteModel::columns;
    m_cellHeight = int(m_cellWidth / kCellAspect);
    const int top = barHeight - 1 + ((h - barHeight + 1) - PaletteModel::rows * m_cellHeight) / 2;
    m_gridRect = rectFromCorners(kGridSideMargin, top,
                                 kGridSideMargin + PaletteModel::columns * m_cellWidth - 1,
                                 top + PaletteModel::rows * m_cellHeight - 1);
}

bool MyPaletteFullWidget::storedCellColor(const QPoint &cell, QColor &color)
{
    const DB::ItemIndex item = StateStore().myPaletteEntry(cell);
    DB::ColorEntry entry;
    if (item.rowId <= 0 || DB::loadRowById(item.collection, item.rowId, entry) != DB::StatusOk)
        return false;
    color = QColor(entry.red, entry.green, entry.blue);
    return true;
}

void MyPaletteFullWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int gray = m_backgroundSlider->value();
    painter.fillRect(rect(), QColor(gray, gray, gray));

    const QRect area = event->region().isEmpty() ? rect() : *event->region().begin();
    if (area.intersects(m_barRect) && m_barImage.width() > 0) {
        for (int x = 0; x < width(); x += m_barImage.width())
            painter.drawImage(x, 0, m_barImage);
    }
    if (m_zoomColor != QColor(Qt::transparent))
        painter.fillRect(m_gridRect, m_zoomColor);
    else
        paintCells(painter);
    paintFocusMark(painter, *this);
}

// A cell without a chip is an outline on the ground, as in My Palette, so that it does not
// pass for a white chip; its outline is a shade off the ground, whatever the ground's
// lightness. The chips come last, so that their outlines win on shared edges.
void MyPaletteFullWidget::paintCells(QPainter &painter) const
{
    paintGridFrame(painter, m_gridRect);

    painter.setRenderHint(QPainter::Antialiasing, false);
    std::array<std::optional<QColor>, PaletteModel::cellCount> colors;
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        QColor color;
        if (storedCellColor(PaletteModel::cellAt(index), color))
            colors[index] = color;
    }
    const int gray = m_backgroundSlider->value();
    const int outline
        = gray > kSliderMaximum / 2 ? gray - kEmptyOutlineShade : gray + kEmptyOutlineShade;
    painter.setPen(QPen(QColor(outline, outline, outline), 0));
    painter.setBrush(Qt::NoBrush);
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        if (!colors[index])
            painter.drawRect(cellRect(PaletteModel::cellAt(index)));
    }
    painter.setPen(QPen(kGridFrame, 0));
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        if (colors[index]) {
            painter.setBrush(*colors[index]);
            painter.drawRect(cellRect(PaletteModel::cellAt(index)));
        }
    }
}

QRect MyPaletteFullWidget::cellRect(const QPoint &cell) const
{
    return QRect(m_gridRect.left() + cell.x() * m_cellWidth,
                 m_gridRect.top() + cell.y() * m_cellHeight, m_cellWidth, m_cellHeight);
}

QPoint MyPaletteFullWidget::cellAt(const QPoint &point) const
{
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        const QPoint cell = PaletteModel::cellAt(index);
        if (cellRect(cell).contains(point))
            return cell;
    }
    return QPoint(-1, -1);
}

void MyPaletteFullWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_zoomColor != QColor(Qt::transparent)) {
        m_zoomColor = Qt::transparent;
        update();
        return;
    }
    const QPoint cell = cellAt(event->position().toPoint());
    QColor color;
    if (!PaletteModel::isCell(cell) || !storedCellColor(cell, color))
        return;
    m_zoomColor = color;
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
    if (item.rowId <= 0)
        return std::nullopt;
    return ChipRef {item.collection, item.rowId, cellRect(cell)};
}

} // namespace Corvane
