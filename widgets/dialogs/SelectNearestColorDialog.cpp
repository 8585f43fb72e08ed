#include "SelectNearestColorDialog.h"

#include "AccessiblePaintedWidget.h"
#include "ChipPainter.h"
#include "CollectionMatches.h"
#include "CollectionSettings.h"
#include "ColorMath.h"
#include "FocusMark.h"
#include "InterfaceFonts.h"
#include "PickerDialogChrome.h"
#include "ShownText.h"
#include "StateStore.h"
#include "TabPageHelpers.h"
#include "ThemeResources.h"
#include "WidgetShortcuts.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QToolTip>

#include <cmath>

namespace Corvane {

namespace {

// Without the lines under the swatches and the check box's band; wide enough for a name under
// each swatch.
constexpr QSize kDialogSize(440, 200);
constexpr int kFontStep = 2;
constexpr int kColumns = 3;
constexpr int kRows = 2;
constexpr int kSwatchLeft = 32;
constexpr int kSwatchTop = 16;
constexpr int kSwatchGap = 8;
constexpr int kHorizontalMargins = 80;
constexpr int kVerticalMargins = 48;
// The keyboard frame stands this far outside its swatch, inside the gap.
constexpr int kKeyboardFrame = 3;
constexpr int kLabelGap = 2; // rows between a swatch and its lines
constexpr int kLabelLines = 3;
constexpr int kBoxMargin = 4; // between the check box and the dialog's bottom
constexpr int kDifferenceDecimals = 2;
const QString kCaptionKey = QStringLiteral("colormatcher.dialog.caption");
const QString kHintKey = QStringLiteral("colormatcher.dialog.todo");
const QString kHintEnglish = QStringLiteral("Which of these colours do you mean?");
const QString kFramesKey = QStringLiteral("colormatcher.dialog.frames");
const QString kFramesEnglish = QStringLiteral("Frames");
const QString kDifferenceKey = QStringLiteral("colormatcher.dialog.difference");
const QString kDifferenceEnglish = QStringLiteral("\u0394E %1");
const QString kHintStyle = QStringLiteral("color:rgb(240,240,240);background-color:rgb(123,123,"
                                          "123);border-color:rgb(255,255,255);");

// Relative luminance of an sRGB colour, as contrast ratios are computed from it.
double luminance(const QColor &color)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF())
        + 0.0722 * linear(color.blueF());
}

// Black or white, whichever stands out more against `background`.
QColor readableOn(const QColor &background)
{
    const double light = luminance(background);
    return (1.05 / (light + 0.05)) > ((light + 0.05) / 0.05) ? QColor(Qt::white)
                                                             : QColor(Qt::black);
}

// The height the lines under a swatch take, with their gap.
int labelHeight(const QFont &font)
{
    return kLabelGap + kLabelLines * QFontMetrics(font).height();
}

} // namespace

SelectNearestColorDialog::SelectNearestColorDialog(const QColor &referenceColor,
                                                   const QVector<DB::ColorEntry> &chips,
                                                   QWidget *parent)
    : QDialog(parent), m_referenceColor(referenceColor), m_chips(chips)
{
    const QUuid collection = StateStore().uuidOfLastUsedCollection();
    setMouseTracking(true);
    setWindowTitle(DB::localeString(collection, kCaptionKey));
    showOnlyCloseButton(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(normalFont(kFontStep));

    m_hintLabel
        = createHintLabel(this, DB::localeString(collection, kHintKey, kHintEnglish), kHintStyle);
    m_textColor = readableOn(m_referenceColor);

    // The dialog itself takes the focus first, so that the arrow keys reach the swatches; Tab
    // goes on to the check box.
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
    m_framedChipsBox
        = new QCheckBox(DB::localeString(collection, kFramesKey, kFramesEnglish), this);
    m_framedChipsBox->setChecked(true);
    QPalette boxPalette = m_framedChipsBox->palette();
    boxPalette.setColor(QPalette::WindowText, m_textColor);
    m_framedChipsBox->setPalette(boxPalette);
    connect(m_framedChipsBox, &QCheckBox::toggled, this,
            &SelectNearestColorDialog::framedChipsStateChanged);

    // The lines under the two rows of swatches and the check box's band come on top of the
    // dialog's height; the swatches keep their size.
    setFixedSize(kDialogSize.width(),
                 kDialogSize.height() + kRows * labelHeight(font())
                     + m_framedChipsBox->minimumSizeHint().height());
    QResizeEvent resize(size(), size());
    resizeEvent(&resize);
}

void SelectNearestColorDialog::framedChipsStateChanged(bool)
{
    update();
}

// The question along the top, then three columns and two rows of swatches, each with its
// lines under it, and the check box at the bottom; a position without a chip stays empty.
void SelectNearestColorDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int w = width();
    const int fontHeight = QFontMetrics(font()).height();
    const QRect question = questionRect();
    const QSize boxSize = m_framedChipsBox->minimumSizeHint();
    const int labels = labelHeight(font());
    const int swatchWidth = (w - kHorizontalMargins) / kColumns;
    const int swatchHeight
        = (height() - kRows * labels - boxSize.height() - fontHeight - kVerticalMargins) / kRows;
    const int swatchTop = question.bottom() + 1 + kSwatchTop;
    const QUuid collection = StateStore().uuidOfLastUsedCollection();
    m_swatches.clear();
    m_labelRects.clear();
    for (int i = 0; i < m_chips.size() && i < kColumns * kRows; ++i) {
        const int column = i % kColumns;
        const int row = i / kColumns;
        const QRect swatch(kSwatchLeft + column * (swatchWidth + kSwatchGap),
                           swatchTop + row * (swatchHeight + labels + kSwatchGap), swatchWidth,
                           swatchHeight);
        const DB::ColorEntry &chip = m_chips.at(i);
        m_swatches.append({swatch, collection, chip.id, QColor(chip.red, chip.green, chip.blue)});
        m_labelRects.append(
            QRect(swatch.left(), swatch.bottom() + 1 + kLabelGap, swatchWidth, labels - kLabelGap));
    }
    m_framedChipsBox->setGeometry(0, height() - boxSize.height() - kBoxMargin, boxSize.width(),
                                  boxSize.height());
    m_hintLabel->setGeometry(question);
}

// One line of the dialog's font and its padding, one pixel beyond the dialog on the left,
// right and top, so that only the bottom line of its frame shows.
QRect SelectNearestColorDialog::questionRect() const
{
    return QRect(QPoint(-1, -1), QPoint(width(), height() - hintLabelTop(this) - 1));
}

QVector<QRect> SelectNearestColorDialog::swatchRects() const
{
    const std::vector<QRect> rects = m_swatches.rects();
    return QVector<QRect>(rects.cbegin(), rects.cend());
}

QStringList SelectNearestColorDialog::swatchLabel(int index) const
{
    const DB::ColorEntry &chip = m_chips.at(index);
    const double difference = deltaE2000(labFromColor(m_referenceColor), chip.lab());
    const QString format = shownText(kDifferenceKey, kDifferenceEnglish);
    return {chip.code(), chipDisplayName(StateStore().uuidOfLastUsedCollection(), chip),
            format.arg(difference, 0, 'f', kDifferenceDecimals)};
}

void SelectNearestColorDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect(), m_referenceColor);
    m_swatches.paint(painter, SwatchEdge::None);
    if (m_framedChipsBox->isChecked()) {
        for (const StripChip &swatch : m_swatches)
            paintChipFrame(painter, swatch.rect);
    }
    painter.setPen(m_textColor);
    const QFontMetrics metrics(font());
    for (int i = 0; i < m_labelRects.size(); ++i) {
        const QRect &area = m_labelRects.at(i);
        const QStringList lines = swatchLabel(i);
        for (int line = 0; line < lines.size(); ++line) {
            const QRect lineRect(area.left(), area.top() + line * metrics.height(), area.width(),
                                 metrics.height());
            painter.drawText(lineRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                             metrics.elidedText(lines.at(line), Qt::ElideRight, area.width()));
        }
    }
    if (m_keyboardSwatch >= 0 && hasFocus())
        paintFocusFrame(
            painter,
            m_swatches.at(m_keyboardSwatch)
                .rect.adjusted(-kKeyboardFrame, -kKeyboardFrame, kKeyboardFrame, kKeyboardFrame));
}

void SelectNearestColorDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    const int index = m_swatches.indexAt(event->position().toPoint());
    if (index >= 0)
        choose(index);
}

void SelectNearestColorDialog::choose(int index)
{
    if (index < 0 || index >= m_swatches.size())
        return;
    m_chosenChip = m_chips.at(index);
    accept();
}

// The dialog stays open: the chip goes into My Palette, the choice is still to make.
void SelectNearestColorDialog::insertIntoPalette(int index, ChipPlacement placement)
{
    if (index >= 0 && index < m_swatches.size())
        emit insertChipInteractively(StateStore().uuidOfLastUsedCollection(), m_chips.at(index),
                                     placement);
}

void SelectNearestColorDialog::keyPressEvent(QKeyEvent *event)
{
    const bool plain = heldModifiers(*event) == Qt::NoModifier;
    const int key = event->key();
    const bool arrow
        = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const bool confirm = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (const std::optional<ChipPlacement> placement = chipInsertKey(*event)) {
        insertIntoPalette(m_keyboardSwatch, *placement);
        return;
    }
    if (plain && arrow && !m_swatches.isEmpty())
        moveKeyboardSwatch(key);
    else if (plain && confirm && m_keyboardSwatch >= 0)
        choose(m_keyboardSwatch);
    else
        QDialog::keyPressEvent(event);
}

// The first arrow key frames the first swatch; later ones move along the rows and columns
// and stop at the edges of the grid.
void SelectNearestColorDialog::moveKeyboardSwatch(int key)
{
    const int count = m_swatches.size();
    int next = m_keyboardSwatch;
    if (next < 0)
        next = 0;
    else if (key == Qt::Key_Left && next % kColumns > 0)
        next -= 1;
    else if (key == Qt::Key_Right && next % kColumns < kColumns - 1 && next + 1 < count)
        next += 1;
    else if (key == Qt::Key_Up && next >= kColumns)
        next -= kColumns;
    else if (key == Qt::Key_Down && next + kColumns < count)
        next += kColumns;
    if (next != m_keyboardSwatch) {
        m_keyboardSwatch = next;
        AccessiblePaintedWidget::notifyFocus(this, next);
    }
    update();
}

void SelectNearestColorDialog::mouseMoveEvent(QMouseEvent *event)
{
    const int index = m_swatches.indexAt(event->position().toPoint());
    const QString text = index < 0
        ? QString()
        : DB::colorTooltipText(m_swatches.at(index).collection, m_swatches.at(index).rowId, true);
    if (text.isEmpty()) {
        setCursor(index < 0 ? Qt::ArrowCursor : Qt::PointingHandCursor);
        QToolTip::hideText();
        return;
    }
    setCursor(Qt::PointingHandCursor);
    const QRect &swatch = m_swatches.at(index).rect;
    const QPoint anchor(swatch.right(), swatch.top() + swatch.height() / 2);
    QToolTip::showText(mapToGlobal(anchor), text, this);
}

std::optional<ChipRef> SelectNearestColorDialog::chipRefAt(const QPoint &position) const
{
    const int index = m_swatches.indexAt(position);
    if (index < 0)
        return std::nullopt;
    const StripChip &swatch = m_swatches.at(index);
    return ChipRef {swatch.collection, swatch.rowId, swatch.rect};
}

std::optional<ChipRef> SelectNearestColorDialog::keyboardChipRef() const
{
    if (m_keyboardSwatch < 0)
        return std::nullopt;
    return chipRefAt(m_swatches.at(m_keyboardSwatch).rect.center());
}

} // namespace Corvane
