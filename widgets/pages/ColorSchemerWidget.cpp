#include "ColorSchemerWidget.h"

#include "AccessiblePaintedWidget.h"
#include "CardQueries.h"
#include "ChipDrag.h"
#include "ChipPainter.h"
#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "FocusMark.h"
#include "InterfaceFonts.h"
#include "PickerColors.h"
#include "RectCorners.h"
#include "RichToolTip.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "TabPageHelpers.h"
#include "ThemeResources.h"
#include "WidgetShortcuts.h"

#include <QAction>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace Corvane {

namespace {

constexpr int kFontStep = 2;
constexpr int kButtonTop = 8;
constexpr int kButtonGap = 40;
constexpr int kHitInset = 6;
constexpr int kCaptionGap = 1; // rows between the button's bottom and the caption
constexpr int kCaptionPadding = 4;
constexpr int kMarkerGap = 4;
// The least room between the captions of neighbouring buttons, and between the captions and
// the widget's sides.
constexpr int kCaptionSpacing = 8;
constexpr int kCaptionMargin = 4;
constexpr int kAreaSideMargin = 24;
constexpr int kAreaBottomMargin = 32;
constexpr int kAreaTopGap = 16;
constexpr int kMaxAreaHeight = 100;
constexpr QSize kButtonPlaceholder(44, 44);
constexpr QSize kMarkerPlaceholder(9, 9);
// The keyboard's mark runs over the dividing lines around its chip.
constexpr int kKeyboardChipMargin = 1;

const QString kMarkerKey = QStringLiteral("image.complementary.neutral.marker.normal");
const QString kMarkerSelectedKey = QStringLiteral("image.complementary.neutral.marker.selected");
const QString kDragHintKey = QStringLiteral("harmonizer.drag.drop.message");
const QString kNormalSuffix = QStringLiteral(".normal");
const QString kSelectedSuffix = QStringLiteral(".selected");

// The button image of a kind (without ".normal"/".selected").
QString imageKey(int kind)
{
    switch (kind) {
    case Harmonic:
        return QStringLiteral("image.scheme.harmonising");
    case Contrast:
        return QStringLiteral("image.scheme.contrasting");
    case WideContrast:
        return QStringLiteral("image.scheme.wide.contrast");
    case Dynamic:
        return QStringLiteral("image.scheme.dynamic");
    case Dramatic:
        return QStringLiteral("image.scheme.dramatic");
    default:
        return QStringLiteral("image.scheme.tonal.neutral");
    }
}

QString captionKey(int kind)
{
    switch (kind) {
    case Harmonic:
        return QStringLiteral("harmonizer.palette.scheme.harmonic");
    case Contrast:
        return QStringLiteral("harmonizer.palette.scheme.contrast");
    case WideContrast:
        return QStringLiteral("harmonizer.palette.scheme.wide.contrast");
    case Dynamic:
        return QStringLiteral("harmonizer.palette.scheme.dynamic");
    case Dramatic:
        return QStringLiteral("harmonizer.palette.scheme.dramatic");
    case ComplementaryNeutral:
        return QStringLiteral("harmonizer.palette.scheme.complementary.neutral");
    case NaturalNeutral:
        return QStringLiteral("harmonizer.palette.scheme.natural.neutral");
    default:
        return QStringLiteral("harmonizer.palette.scheme.tonal.neutral");
    }
}

QString toolTipKey(int kind)
{
    return QStringLiteral("tiptext.") + captionKey(kind);
}

bool isNeutralFamily(int kind)
{
    return kind >= Neutral && kind <= NaturalNeutral;
}

// The caption rectangle of a text of `textSize` centred under a button at `centreX`.
QRect captionRectAt(int centreX, int top, const QSize &textSize)
{
    const int width = textSize.width() + kCaptionPadding;
    const int height = textSize.height() + 2;
    return rectFromCorners(centreX - width / 2, top, centreX + width / 2 - 1, top + height - 1);
}

int otherNeutralSubKind(int stored)
{
    return stored == TonalNeutral ? ComplementaryNeutral : TonalNeutral;
}

} // namespace

ColorSchemerWidget::ColorSchemerWidget(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    setFont(normalFont(kFontStep));
    decodeAllKindImages();
    reload(StateStore().uuidOfLastUsedCollection());

    using Slot = void (ColorSchemerWidget::*)();
    const Slot switchSlots[] = {
        &ColorSchemerWidget::switchToScheme1, &ColorSchemerWidget::switchToScheme2,
        &ColorSchemerWidget::switchToScheme3, &ColorSchemerWidget::switchToScheme4,
        &ColorSchemerWidget::switchToScheme5, &ColorSchemerWidget::switchToScheme6,
        &ColorSchemerWidget::switchToScheme7, &ColorSchemerWidget::switchToScheme8,
        &ColorSchemerWidget::switchToScheme9,
    };
    for (int digit = 1; digit <= 9; ++digit) {
        auto *action = new QAction(this);
        action->setShortcut(
            QKeySequence(Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key(Qt::Key_0 + digit)));
        connect(action, &QAction::triggered, this, switchSlots[digit - 1]);
        addAction(action);
    }
}

void ColorSchemerWidget::selectedCollectionChanged(const QUuid &collectionId)
{
    reload(collectionId);
}

void ColorSchemerWidget::reload(const QUuid &collection)
{
    m_schemeCollection = collection;
    if (!CollectionSettings::hasColorSchemesPage(collection)) {
        m_schemeCollection = DB::systemWideCollectionUuid();
        for (const QUuid &candidate : DB::orderedCollectionUuids()) {
            if (CollectionSettings::hasColorSchemesPage(candidate)) {
                m_schemeCollection = candidate;
                break;
            }
        }
    }
    m_builder = SchemeChipBuilder(m_schemeCollection);
    m_normalImages.clear();
    m_selectedImages.clear();
    m_captions.clear();

    m_schemeKinds.clear();
    for (SchemeKind kind : CollectionSettings::schemes(collection))
        m_schemeKinds.append(int(kind));
    m_markerImage = DB::systemThemeImage(kMarkerKey, kMarkerPlaceholder);
    m_markerSelectedImage = DB::systemThemeImage(kMarkerSelectedKey, kMarkerPlaceholder);
    for (int kind : std::as_const(m_schemeKinds))
        loadKindResources(collection, kind);

    m_maxImageWidth = 0;
    m_maxImageHeight = 0;
    for (const QHash<int, QImage> *images : {&m_normalImages, &m_selectedImages}) {
        for (const QImage &image : *images) {
            m_maxImageWidth = std::max(m_maxImageWidth, image.width());
            m_maxImageHeight = std::max(m_maxImageHeight, image.height());
        }
    }
    layoutItems(rect());
}

// The kind buttons' images are the system-wide collection's, the same for every collection:
// decoded, and kept decoded, when the page is made, so that a switch to a collection with other
// kinds does not decode them.
void ColorSchemerWidget::decodeAllKindImages()
{
    for (int kind = Harmonic; kind <= NaturalNeutral; ++kind) {
        for (const QString &suffix : {kNormalSuffix, kSelectedSuffix})
            DB::systemThemeImage(imageKey(kind) + suffix, QSize());
    }
}

void ColorSchemerWidget::loadKindResources(const QUuid &collection, int kind)
{
    if (kind < Harmonic || kind > NaturalNeutral)
        return;
    const QString key = imageKey(kind);
    m_normalImages.insert(kind, DB::systemThemeImage(key + kNormalSuffix, kButtonPlaceholder));
    m_selectedImages.insert(kind, DB::systemThemeImage(key + kSelectedSuffix, kButtonPlaceholder));
    if (!isNeutralFamily(kind)) {
        m_captions.insert(kind, DB::localeString(collection, captionKey(kind)));
        return;
    }
    for (int neutral = Neutral; neutral <= NaturalNeutral; ++neutral)
        m_captions.insert(neutral, DB::localeString(collection, captionKey(neutral)));
}

void ColorSchemerWidget::resizeEvent(QResizeEvent *)
{
    layoutItems(rect());
}

// The captions drawn under a kind's button: its own, and under the neutral button those of
// the neutral sub-kinds it shows (the natural neutral one only when it has no button).
QVector<int> ColorSchemerWidget::captionKindsUnder(int kind) const
{
    if (kind != Neutral)
        return {kind};
    QVector<int> kinds {Neutral, TonalNeutral, ComplementaryNeutral};
    if (!m_schemeKinds.contains(NaturalNeutral))
        kinds.append(NaturalNeutral);
    return kinds;
}

// How far each button's captions, as shown, reach left and right of its centre when no
// caption text is wider than `textCap`; the neutral captions have the marker's room on their
// right.
std::vector<CaptionReach> ColorSchemerWidget::captionReaches(const QFontMetrics &metrics,
                                                             int textCap) const
{
    std::vector<CaptionReach> reaches;
    for (int kind : m_schemeKinds) {
        CaptionReach reach;
        for (int shown : captionKindsUnder(kind)) {
            const int width
                = std::min(metrics.size(0, m_shownCaptions.value(shown)).width(), textCap)
                + kCaptionPadding;
            reach.left = std::max(reach.left, width / 2);
            reach.right = std::max(reach.right, width / 2 - 1);
        }
        if (kind == Neutral)
            reach.right += m_markerImage.width() + kMarkerGap;
        reaches.push_back(reach);
    }
    return reaches;
}

// The button centres, from 0 for the first: the buttons stand kButtonGap apart, or further
// where their captions would come closer than kCaptionSpacing.
std::vector<int> ColorSchemerWidget::buttonCentres(const std::vector<CaptionReach> &reaches) const
{
    std::vector<int> centres;
    int centre = 0;
    for (size_t i = 0; i < reaches.size(); ++i) {
        if (i > 0)
            centre += std::max(m_maxImageWidth + kButtonGap,
                               reaches.at(i - 1).right + 1 + kCaptionSpacing + reaches.at(i).left);
        centres.push_back(centre);
    }
    return centres;
}

// The leftmost and rightmost pixel of the buttons and their captions, from the first button's
// centre; (0, -1) without buttons.
std::pair<int, int> ColorSchemerWidget::buttonRowExtent(const std::vector<CaptionReach> &reaches,
                                                        const std::vector<int> &centres) const
{
    if (centres.empty())
        return {0, -1};
    const int half = m_maxImageWidth / 2;
    return {std::min(-half, -reaches.front().left),
            std::max(centres.back() - half + m_maxImageWidth - 1,
                     centres.back() + reaches.back().right)};
}

int ColorSchemerWidget::buttonRowWidth(const std::vector<CaptionReach> &reaches) const
{
    const auto [left, right] = buttonRowExtent(reaches, buttonCentres(reaches));
    return right - left + 1;
}

// The captions as shown: in full where the row fits the widget, else each cut to the widest
// text that lets it fit, with an ellipsis.
void ColorSchemerWidget::fitCaptions(const QFontMetrics &metrics, int room)
{
    m_shownCaptions = m_captions;
    int widest = 0;
    for (const QString &caption : std::as_const(m_captions))
        widest = std::max(widest, metrics.size(0, caption).width());
    if (buttonRowWidth(captionReaches(metrics, widest)) <= room)
        return;
    int low = 0;
    int high = widest;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (buttonRowWidth(captionReaches(metrics, middle)) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    for (auto it = m_shownCaptions.begin(); it != m_shownCaptions.end(); ++it) {
        if (metrics.size(0, it.value()).width() > low)
            it.value() = metrics.elidedText(it.value(), Qt::ElideRight, low);
    }
}

// Buttons and captions: the buttons are centred with kButtonGap between them, as far as their
// captions allow; a row whose captions reach past the widget's margins is centred by its
// captions instead.
void ColorSchemerWidget::layoutItems(const QRect &rect)
{
    m_buttonRects.clear();
    m_hitAreas.clear();
    m_captionRects.clear();
    m_captionTextRects.clear();
    const QFontMetrics metrics(font());
    // The layout's own letters: c is the widest button image, h the tallest, and d (below) the
    // left edge of the button being placed.
    const int c = m_maxImageWidth;
    const int h = m_maxImageHeight;
    const int captionTop = h + kButtonTop + kCaptionGap;
    fitCaptions(metrics, rect.width() - 2 * kCaptionMargin);
    const std::vector<CaptionReach> reaches = captionReaches(metrics, QWIDGETSIZE_MAX);
    const std::vector<int> centres = buttonCentres(reaches);
    int offset = 0;
    if (!centres.empty()) {
        offset = (rect.width() - (centres.back() + c)) / 2 + c / 2;
        const auto [left, right] = buttonRowExtent(reaches, centres);
        if (offset + left < kCaptionMargin || offset + right > rect.width() - 1 - kCaptionMargin)
            offset = (rect.width() - 1 - right - left) / 2;
    }
    int tallest = 0;
    for (int i = 0; i < m_schemeKinds.size(); ++i) {
        const int kind = m_schemeKinds.at(i);
        const int centreX = offset + centres.at(size_t(i));
        const int d = centreX - c / 2;
        m_buttonRects.insert(kind, rectFromCorners(d, kButtonTop, d + c - 1, h + kButtonTop - 1));
        QPainterPath hitArea;
        hitArea.addEllipse(
            QRectF(rectFromCorners(d + kHitInset, kButtonTop + kHitInset, d + c - 1 - kHitInset,
                                   h + kButtonTop - 1 - kHitInset)));
        m_hitAreas.insert(kind, hitArea);
        for (int shown : captionKindsUnder(kind)) {
            const QRect text
                = captionRectAt(centreX, captionTop, metrics.size(0, m_shownCaptions.value(shown)));
            m_captionTextRects.insert(shown, text);
            tallest = std::max(tallest, text.height());
        }
        QRect caption = m_captionTextRects.value(kind);
        if (kind == Neutral) {
            // The sub-kinds' captions share one place, with the marker's room on the right.
            const int markerRoom = m_markerImage.width() + kMarkerGap;
            caption.setRight(caption.right() + markerRoom);
            const QRect tonal = m_captionTextRects.value(TonalNeutral);
            const QRect complementary = m_captionTextRects.value(ComplementaryNeutral);
            QRect shared = captionRectAt(
                centreX, captionTop,
                QSize(std::max(tonal.width(), complementary.width()) - kCaptionPadding,
                      std::max(tonal.height(), complementary.height()) - 2));
            shared.setRight(shared.right() + markerRoom);
            m_captionRects.insert(TonalNeutral, shared);
            m_captionRects.insert(ComplementaryNeutral, shared);
        }
        m_captionRects.insert(kind, caption);
    }
    for (QRect &caption : m_captionRects)
        caption.setHeight(tallest);
    for (QRect &caption : m_captionTextRects)
        caption.setHeight(tallest);

    m_schemeArea = rect.adjusted(kAreaSideMargin, 0, -kAreaSideMargin, -kAreaBottomMargin);
    if (m_schemeKinds.isEmpty()) {
        m_schemeArea.setTop(rect.top() + kAreaTopGap);
        m_schemeArea.setRight(rect.right());
    } else {
        m_schemeArea.setTop(rect.top() + captionTop + tallest - 1 + kAreaTopGap);
    }
    // The area's height becomes one more than a multiple of 3, at most 100.
    while (m_schemeArea.height() > 0
           && m_schemeArea.height() % SchemeChipBuilder::reservedLines != 0)
        m_schemeArea.setBottom(m_schemeArea.bottom() - 1);
    m_schemeArea.setBottom(m_schemeArea.bottom() + 1);
    bool topFirst = true;
    while (m_schemeArea.height() > kMaxAreaHeight) {
        m_schemeArea.adjust(0, topFirst ? 1 : 2, 0, topFirst ? -2 : -1);
        topFirst = !topFirst;
    }
}

// Brings the chips up to date for the navigation state; a neutral sub-kind the card cannot
// show is stored as the one shown. Returns the neutral sub-kind to draw with.
int ColorSchemerWidget::updateChips(const QUuid &current, int kind, int neutralSubKind)
{
    const StateStore store;
    SchemeKey key;
    key.collection = current;
    key.kind = kind;
    key.neutralSubKind = neutralSubKind;
    key.pageIndex = store.pageIndex(current);
    key.rowIndex = store.rowIndex(current);
    const int built = m_builder.build(key, m_schemeArea).neutralSubKind;
    if (built != neutralSubKind)
        store.setSchemeNeutralSubKind(current, SchemeKind(built));
    return built;
}

void ColorSchemerWidget::paintEvent(QPaintEvent *)
{
    const StateStore store;
    const QUuid current = store.uuidOfLastUsedCollection();
    const int kind = store.schemeKind(current);
    const int neutralSubKind = updateChips(current, kind, store.schemeNeutralSubKind(current));

    // The chips may have changed under the keyboard's mark; it stays on the last one.
    m_keyboardChip = std::min(m_keyboardChip, chips().size() - 1);

    QPainter painter(this);
    painter.setRenderHints(QPainter::TextAntialiasing);
    drawButtons(painter, kind, neutralSubKind);
    drawChips(painter);
    drawNote(painter, current);
    if (hasFocus() && m_keyboardChip >= 0)
        paintKeyboardChip(painter, chips().at(m_keyboardChip).rect, kKeyboardChipMargin);
    paintFocusMark(painter, *this);
    notifyChipsChanged(kind, neutralSubKind);
}

void ColorSchemerWidget::notifyChipsChanged(int kind, int neutralSubKind)
{
    const bool kindChanged = std::pair(kind, neutralSubKind) != m_spokenKind;
    m_spokenKind = {kind, neutralSubKind};
    if (!Corvane::notifyChipsChanged(this, chips(), m_spokenChips) && kindChanged)
        AccessiblePaintedWidget::notifyItemsChanged(this);
}

// The arrow keys go from chip to chip; Insert or Ctrl+Return puts the chip they went to into
// My Palette.
void ColorSchemerWidget::keyPressEvent(QKeyEvent *event)
{
    if (const std::optional<ChipPlacement> placement = chipInsertKey(*event)) {
        insertChip(m_keyboardChip, *placement);
        return;
    }
    const int next = arrowKeyStep(*event) != 0
        ? chipAfterArrowKey(chips().rects(), m_keyboardChip, event->key())
        : -1;
    if (next < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    m_keyboardChip = next;
    update();
    // The kinds' buttons come before the chips among the accessible items.
    AccessiblePaintedWidget::notifyFocus(this, int(m_schemeKinds.size()) + next);
}

void ColorSchemerWidget::insertChip(int index, ChipPlacement placement)
{
    if (index < 0 || index >= chips().size())
        return;
    const StripChip &chip = chips().at(index);
    DB::ColorEntry entry;
    if (DB::loadRowById(chip.collection, chip.rowId, entry) == DB::StatusOk)
        emit insertChipInteractively(chip.collection, entry, placement);
}

void ColorSchemerWidget::drawButtons(QPainter &painter, int selectedKind, int neutralSubKind) const
{
    static const QPoint kOuterGlow[]
        = {{-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}, {-2, 2}, {-1, 2}, {0, 2}, {1, 2}, {2, 2}};
    static const QPoint kInnerGlow[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const int flags = Qt::AlignHCenter | Qt::AlignTop;
    for (int kind : m_schemeKinds) {
        const int shown = kind == Neutral ? neutralSubKind : kind;
        const QRect caption = m_captionTextRects.value(shown);
        const QString text = m_shownCaptions.value(shown);
        const bool selected = kind == selectedKind;
        painter.drawImage(m_buttonRects.value(kind),
                          (selected ? m_selectedImages : m_normalImages).value(kind));
        if (selected) {
            painter.setPen(kCaptionGlowOuter);
            for (const QPoint &offset : kOuterGlow)
                painter.drawText(caption.translated(offset), flags, text);
            painter.setPen(kCaptionGlowInner);
            for (const QPoint &offset : kInnerGlow)
                painter.drawText(caption.translated(offset), flags, text);
            painter.setPen(Qt::white);
        } else {
            painter.setPen(kCaptionGrey);
        }
        painter.drawText(caption, flags, text);
        painter.drawText(caption, flags, text);
        if (kind == Neutral && complementaryAvailable())
            painter.drawImage(markerRect(shown, selected),
                              selected ? m_markerSelectedImage : m_markerImage);
    }
}

void ColorSchemerWidget::drawChips(QPainter &painter) const
{
    if (chips().isEmpty())
        return;
    chips().paint(painter, SwatchEdge::Divided);
    paintChipFrame(painter, chips().bounds().adjusted(-1, -1, 1, 1));
}

// Under the chips, the hint to drag them; without chips, the word that the scheme has none
// for this chip, in their place.
void ColorSchemerWidget::drawNote(QPainter &painter, const QUuid &current) const
{
    if (chips().isEmpty()) {
        paintHint(painter, m_schemeArea, emptySchemeText(current), font(), Qt::AlignCenter);
        return;
    }
    const QRect hint(QPoint(m_schemeArea.left(), m_schemeArea.bottom()),
                     QPoint(m_schemeArea.right(), rect().bottom()));
    paintHint(painter, hint, DB::localeString(current, kDragHintKey), font(),
              Qt::AlignLeft | Qt::AlignVCenter);
}

// The marker follows the caption's text at the marker gap, centred on the caption's line.
QRect ColorSchemerWidget::markerRect(int shownKind, bool selected) const
{
    const QRect caption = m_captionTextRects.value(shownKind);
    const QSize size = (selected ? m_markerSelectedImage : m_markerImage).size();
    return QRect(QPoint(caption.right() - kCaptionPadding / 2 + 1 + kMarkerGap,
                        caption.top() + (caption.height() - size.height()) / 2),
                 size);
}

// The first kind whose button ellipse or caption holds `position`, or 0.
int ColorSchemerWidget::hitKind(const QPoint &position) const
{
    for (int kind : m_schemeKinds) {
        if (m_hitAreas.value(kind).contains(QPointF(position))
            || m_captionRects.value(kind).contains(position))
            return kind;
    }
    return SchemeNone;
}

// A chip that no longer loads starts no drag.
void ColorSchemerWidget::startDragOf(const StripChip &chip)
{
    DB::ColorEntry entry;
    if (DB::loadRowById(chip.collection, chip.rowId, entry) == DB::StatusOk)
        startChipDrag(this, ColorSchemer, chip.collection, entry);
}

void ColorSchemerWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    const QPoint position = event->position().toPoint();
    const int kind = hitKind(position);
    if (kind == SchemeNone) {
        const int chip = chips().indexAt(position);
        m_press.press(event->globalPosition().toPoint(),
                      chip >= 0 ? std::optional(chips().at(chip)) : std::nullopt);
        return;
    }
    m_press.release();
    chooseKind(kind);
}

void ColorSchemerWidget::chooseKind(int kind)
{
    const StateStore store;
    const QUuid current = store.uuidOfLastUsedCollection();
    if (store.schemeKind(current) != kind)
        emit schemeKindChangedInteractively(SchemeKind(kind));
    else if (kind == Neutral && complementaryAvailable())
        emit schemeNeutralSubKindChangedInteractively(
            SchemeKind(otherNeutralSubKind(store.schemeNeutralSubKind(current))));
}

int ColorSchemerWidget::currentKind() const
{
    const StateStore store;
    return store.schemeKind(store.uuidOfLastUsedCollection());
}

QString ColorSchemerWidget::kindCaption(int kind) const
{
    if (kind != Neutral)
        return m_captions.value(kind);
    const StateStore store;
    return m_captions.value(store.schemeNeutralSubKind(store.uuidOfLastUsedCollection()));
}

void ColorSchemerWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_press.release();
}

void ColorSchemerWidget::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(Qt::ArrowCursor);
    const QPoint position = event->position().toPoint();
    if (event->buttons() == Qt::LeftButton) {
        if (const auto chip = m_press.takeForDrag(event->globalPosition().toPoint()))
            startDragOf(*chip);
        return;
    }
    if (event->buttons() == Qt::NoButton)
        showHoverToolTip(position);
}

// Moving onto the schemer from its own tool tip gives no move: a tip that lay over a chip
// hides, and the chip under the resting pointer shows its tip all the same.
void ColorSchemerWidget::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        showHoverToolTip(event->position().toPoint());
}

// A scheme button or caption explains its scheme (a caption cut short is named in full
// first); a chip shows its colour's tip. Anywhere else any tip hides.
void ColorSchemerWidget::showHoverToolTip(const QPoint &position)
{
    const int kind = hitKind(position);
    if (kind == SchemeNone) {
        chips().showToolTipAt(this, position);
        return;
    }
    setCursor(Qt::PointingHandCursor);
    const StateStore store;
    const QUuid current = store.uuidOfLastUsedCollection();
    const int shown = kind == Neutral ? int(store.schemeNeutralSubKind(m_schemeCollection)) : kind;
    QString tip = DB::localeString(current, toolTipKey(shown));
    if (tip.isEmpty())
        tip = DB::localeString(m_schemeCollection, toolTipKey(shown));
    const QString caption = m_captions.value(shown);
    if (m_shownCaptions.value(shown) != caption && !tip.startsWith(caption))
        tip = tip.isEmpty() ? caption : caption + QLatin1Char('\n') + tip;
    QToolTip::showText(mapToGlobal(m_buttonRects.value(kind).bottomRight()), richToolTip(tip));
}

// The shortcuts Ctrl+S, Ctrl+digit choose the digit's kind, or toggle the neutral sub-kind
// when the neutral kind is already chosen. They compare with the values the main widget
// stores, those of the collection on show.
void ColorSchemerWidget::switchToScheme(int number)
{
    if (!isVisible() || number < 1 || number > m_schemeKinds.size())
        return;
    const int kind = m_schemeKinds.at(number - 1);
    const StateStore store;
    const QUuid current = store.uuidOfLastUsedCollection();
    const int stored = store.schemeKind(current);
    if (kind != Neutral) {
        if (kind != stored)
            emit schemeKindChangedInteractively(SchemeKind(kind));
        return;
    }
    if (stored != Neutral)
        emit schemeKindChangedInteractively(Neutral);
    else if (complementaryAvailable())
        emit schemeNeutralSubKindChangedInteractively(
            SchemeKind(otherNeutralSubKind(store.schemeNeutralSubKind(current))));
    else
        emit schemeNeutralSubKindChangedInteractively(TonalNeutral);
}

void ColorSchemerWidget::switchToScheme1()
{
    switchToScheme(1);
}

void ColorSchemerWidget::switchToScheme2()
{
    switchToScheme(2);
}

void ColorSchemerWidget::switchToScheme3()
{
    switchToScheme(3);
}

void ColorSchemerWidget::switchToScheme4()
{
    switchToScheme(4);
}

void ColorSchemerWidget::switchToScheme5()
{
    switchToScheme(5);
}

void ColorSchemerWidget::switchToScheme6()
{
    switchToScheme(6);
}

void ColorSchemerWidget::switchToScheme7()
{
    switchToScheme(7);
}

void ColorSchemerWidget::switchToScheme8()
{
    switchToScheme(8);
}

void ColorSchemerWidget::switchToScheme9()
{
    switchToScheme(9);
}

std::optional<ChipRef> ColorSchemerWidget::chipRefAt(const QPoint &position) const
{
    const int index = chips().indexAt(position);
    if (index < 0)
        return std::nullopt;
    return ChipRef {chips().at(index).collection, chips().at(index).rowId, chips().at(index).rect};
}

std::optional<ChipRef> ColorSchemerWidget::keyboardChipRef() const
{
    if (m_keyboardChip < 0 || m_keyboardChip >= chips().size())
        return std::nullopt;
    const StripChip &chip = chips().at(m_keyboardChip);
    return ChipRef {chip.collection, chip.rowId, chip.rect};
}

} // namespace Corvane
