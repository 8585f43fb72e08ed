/*
 * Draws the previous, current and next pages of the last used collection as three cards side by
 * side, each with its chips stacked in rows. Clicks, wheel, keys and drops become signals (roll,
 * row, page and collection changes, chip insertion, arriving colours) rather than direct changes
 * to state. Collection, page and row are read from StateStore at each use, and loadShownPages
 * reuses recently loaded page triples. paintEvent rebuilds m_chips, which hit tests, tooltips,
 * drags and the accessible chip refs then read, so these follow the last paint. Made-to-order
 * chips are covered by an overlay and refused by copy, drag, insert and keyboard moves while
 * mtoMasked() holds.
 */
#include "CardRollerWidget.h"

#include "CardQueries.h"
#include "ChipDrag.h"
#include "ChipPainter.h"
#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "ColorArrival.h"
#include "ColorText.h"
#include "DragPayload.h"
#include "FocusMark.h"
#include "InterfaceFonts.h"
#include "MainWidget.h"
#include "NearestChips.h"
#include "PickerColors.h"
#include "RectCorners.h"
#include "ShownText.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "TabPageHelpers.h"
#include "ThemeResources.h"
#include "WidgetShortcuts.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace Corvane {

namespace {

// How many sets of shown cards the roller keeps.
constexpr qsizetype kKeptCardSets = 6;

constexpr int kFontStep = 1;
constexpr int kOuterMargin = 2;
constexpr int kCardGap = 5;
constexpr int kSideCardDivisor = 4;
constexpr int kSideCardReserve = 14;
constexpr QSize kMtoPlaceholderSize(96, 50);
// The focus frame takes the place of the current card's outer shadow line, which keeps it
// inside the widget and clear of the side cards.
constexpr int kFocusMargin = 2;

const QString kMtoImageKey = QStringLiteral("image.mto");
const QString kMtoTipKey = QStringLiteral("tiptext.chip.made.to.order");
const QString kMtoTipEnglish
    = QStringLiteral("A made-to-order colour, hidden while \u201cHide made-to-order colours\u201d "
                     "is ticked: untick it to take this colour");
// Tall and deep glyphs, so that every title fits the measured line.
const QString kTitleSample = QStringLiteral("\u0102\u0081g");

// Chips come back from the schemers, My Palette and the trend colours; the roller's own
// chips are refused. Without the picker's payload, a "#RRGGBB" text is taken.
bool acceptedDrop(const QMimeData *mime)
{
    if (!hasChipPayload(mime)) {
        QColor color;
        return colorFromMimeText(mime, color);
    }
    const int source = payloadSource(mime);
    return source == ColorSchemer || source == MyPalette || source == ColorVistral;
}

bool isMasked(const DB::ColorEntry &entry, bool maskMto)
{
    return maskMto && entry.isMto;
}

} // namespace

CardRollerWidget::CardRollerWidget(QWidget *parent) : QWidget(parent), m_paintOrder {0, 1, 2}
{
    // Strong focus is needed for the arrow, copy and paste keys; mouse tracking lets
    // mouseMoveEvent show tooltips with no button held.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    setAcceptDrops(true);
    loadMtoPixmap(StateStore().uuidOfLastUsedCollection());
    setFont(boldFont(kFontStep));
}

void CardRollerWidget::selectedCollectionChanged(const QUuid &collectionId)
{
    // The made-to-order overlay is themed per collection, so it is reloaded on every switch.
    loadMtoPixmap(collectionId);
}

void CardRollerWidget::loadMtoPixmap(const QUuid &collection)
{
    m_mtoPixmap = QPixmap::fromImage(DB::themeImage(collection, kMtoImageKey, kMtoPlaceholderSize));
}

void CardRollerWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateGeometryRects();
}

void CardRollerWidget::updateGeometryRects()
{
    const int w = width();
    const int h = height();
    // With width 414, side = (414 - 14) / 4 = 100: the left card spans x 2..101, the middle card
    // 106..307 and the right card 312..411.
    const int side = (w - kSideCardReserve) / kSideCardDivisor;
    // The cards start below a title line as tall as the sample glyphs measure in the widget's bold
    // font.
    const int titleHeight = QFontMetrics(font()).size(Qt::TextSingleLine, kTitleSample).height();
    const int top = titleHeight + kOuterMargin;
    const int bottom = h - 1 - kOuterMargin;
    m_cardRects[LeftCard] = rectFromCorners(kOuterMargin, top, side + 1, bottom);
    m_cardRects[MiddleCard]
        = rectFromCorners(side + 1 + kCardGap, top, w - side - 2 - kCardGap, bottom);
    m_cardRects[RightCard]
        = rectFromCorners(w - side - kOuterMargin, top, w - 1 - kOuterMargin, bottom);
    for (int card = 0; card < kCardCount; ++card)
        m_titleRects[card] = rectFromCorners(m_cardRects[card].left(), 0, m_cardRects[card].right(),
                                             titleHeight + 1);
    // The drop area covers all three cards; dragMoveEvent accepts only inside it.
    m_dropArea = rectFromCorners(kOuterMargin, top, w - 1 - kOuterMargin, bottom);
    // The focus frame is the middle card grown by kFocusMargin on every side.
    m_focusRect = m_cardRects[MiddleCard].adjusted(-kFocusMargin, -kFocusMargin, kFocusMargin,
                                                   kFocusMargin);
}

// Splits the card's inner area into rowCount rows with a one-pixel separator between them, and the
// last row takes the remainder; fewer than one row gives no rects.
QVector<QRect> CardRollerWidget::chipLayout(const QRect &cardRect, int rowCount)
{
    QVector<QRect> chips;
    if (rowCount < 1)
        return chips;
    const QRect area = cardRect.adjusted(1, 1, -1, -1);
    const int x1 = area.left();
    const int x2 = area.right();
    const int y1 = area.top();
    const int y2 = area.bottom();
    // E.g. inner rows y 0..99 and 4 chips: height (99 - 0 - 4 + 2) / 4 = 24, giving rows 0..23,
    // 25..48, 50..73 and a last row 75..99.
    const int chipHeight = (y2 - y1 - rowCount + 2) / rowCount;
    int top = y1;
    for (int row = 0; row < rowCount; ++row) {
        const int bottom = row == rowCount - 1 ? y2 : top + chipHeight - 1;
        chips.append(rectFromCorners(x1, top, x2, bottom));
        top += chipHeight + 1;
    }
    return chips;
}

bool CardRollerWidget::mtoMasked() const
{
    // Masking applies only to collections of card type CardTypeDuvalin while their made-to-order
    // colours are set to hidden.
    const QUuid collection = StateStore().uuidOfLastUsedCollection();
    return CollectionSettings::cardType(collection) == CardTypeDuvalin
        && !StateStore().showMto(collection);
}

bool CardRollerWidget::loadShownPages(const QUuid &collection)
{
    const StateStore store;
    const int mood = store.moodFilter(collection);
    const bool exterior = store.exteriorColors(collection);
    const int pageIndex = store.pageIndex(collection);
    // The cache key changes with the collection file, page, mood filter or exterior flag, so a
    // changed file or filter forces a fresh load.
    const QString key = QStringLiteral("%1|%2|%3|%4")
                            .arg(DB::collectionFileStamp(collection))
                            .arg(pageIndex)
                            .arg(mood)
                            .arg(exterior);
    for (qsizetype i = 0; i < m_keptPages.size(); ++i) {
        if (m_keptPages.at(i).first == key) {
            // A hit moves to the front, so the back of the list is always the least recently used
            // set.
            m_keptPages.move(i, 0);
            m_shownPages = m_keptPages.constFirst().second;
            return true;
        }
    }
    DB::ColorPage &middle = m_shownPages[MiddleCard];
    // The middle page loads first because both neighbours are found from its pageIndex under the
    // current mood and exterior filters; the right card takes the neighbour with false, the left
    // with true. On any failure nothing is cached.
    const bool loaded = DB::loadPageByIndex(collection, pageIndex, middle) == DB::StatusOk
        && DB::loadNeighbourPage(collection, middle.pageIndex, false, mood, exterior,
                                 m_shownPages[RightCard])
            == DB::StatusOk
        && DB::loadNeighbourPage(collection, middle.pageIndex, true, mood, exterior,
                                 m_shownPages[LeftCard])
            == DB::StatusOk;
    if (loaded) {
        m_keptPages.prepend({key, m_shownPages});
        // At most kKeptCardSets triples are kept; the oldest is dropped.
        if (m_keptPages.size() > kKeptCardSets)
            m_keptPages.removeLast();
    }
    return loaded;
}

void CardRollerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paintFrames(painter);
    // Frames and focus are painted before loading, so they show even when the pages fail to load.
    if (hasFocus())
        paintFocusFrame(painter, m_focusRect);

    const QUuid collection = StateStore().uuidOfLastUsedCollection();
    const bool maskMto = mtoMasked();
    const int currentRow = StateStore().rowIndex(collection);
    if (!loadShownPages(collection)) {
        // Clearing the strips leaves nothing to hit-test, drag or speak after a failed load.
        for (ChipStrip &chips : m_chips)
            chips.clear();
        m_spoken.painted(this, QString());
        return;
    }
    // m_chips is rebuilt on every paint from the current card rects and page rows.
    for (int card = 0; card < kCardCount; ++card)
        m_chips[card] = cardChips(card, collection);
    QRect selection;
    for (int card : std::as_const(m_paintOrder))
        paintCard(painter, card, maskMto, currentRow, selection);
    if (!selection.isNull())
        paintSelection(painter, selection.adjusted(-1, -1, 1, 1));
    // The chips of the current card, and whether the overlay hides some of them.
    m_spoken.painted(this,
                     QStringLiteral("%1|%2|%3|%4")
                         .arg(collection.toString())
                         .arg(m_shownPages.at(MiddleCard).pageIndex)
                         .arg(m_chips.at(MiddleCard).size())
                         .arg(maskMto));
}

void CardRollerWidget::paintFrames(QPainter &painter) const
{
    for (const QRect &card : m_cardRects)
        paintChipFrame(painter, card);
}

QString CardRollerWidget::cardTitle(int card) const
{
    const DB::ColorPage &page = m_shownPages.at(card);
    // The title comes from the page name listed first in the display order (-1 when the order is
    // empty), and falls back to the page number when that name is empty.
    const QVector<qint64> &order = DB::pageNameDisplayOrder();
    const QString title = page.name(order.isEmpty() ? -1 : int(order.first()));
    return title.isEmpty() ? QString::number(page.pageIndex) : title;
}

ChipStrip CardRollerWidget::cardChips(int card, const QUuid &collection) const
{
    const std::vector<DB::ColorEntry> &rows = m_shownPages.at(card).rows;
    // One layout rect per row, paired in order with the page's rows.
    const QVector<QRect> rects = chipLayout(m_cardRects.at(card), int(rows.size()));
    ChipStrip chips;
    for (int row = 0; row < rects.size(); ++row) {
        const DB::ColorEntry &entry = rows.at(size_t(row));
        chips.append(
            {rects.at(row), collection, entry.id, QColor(entry.red, entry.green, entry.blue)});
    }
    return chips;
}

QVector<QRect> CardRollerWidget::chipRects(int card) const
{
    const std::vector<QRect> rects = m_chips.at(card).rects();
    return QVector<QRect>(rects.cbegin(), rects.cend());
}

void CardRollerWidget::paintCard(QPainter &painter, int card, bool maskMto, int currentRow,
                                 QRect &selection) const
{
    const DB::ColorPage &page = m_shownPages.at(card);
    const QRect titleRect = m_titleRects.at(card);
    painter.setPen(Qt::white);
    painter.drawText(
        titleRect, Qt::AlignCenter | Qt::TextSingleLine,
        painter.fontMetrics().elidedText(cardTitle(card), Qt::ElideRight, titleRect.width()));

    const ChipStrip &chips = m_chips.at(card);
    for (int row = 0; row < chips.size(); ++row) {
        const DB::ColorEntry &entry = page.rows.at(size_t(row));
        const QRect chip = chips.at(row).rect;
        paintSwatch(painter, chip, chips.at(row).color, SwatchEdge::Light,
                    isMasked(entry, maskMto) ? scaledMtoPixmap(chip.size()) : QPixmap());
        // The line between a chip and the next.
        if (row < chips.size() - 1) {
            painter.setPen(kChipFrame);
            painter.drawLine(chip.left(), chip.bottom() + 1, chip.right(), chip.bottom() + 1);
        }
        // Only the middle card can hold the selection: the chip whose rowIndex equals the store's
        // current row.
        if (card == MiddleCard && entry.rowIndex == currentRow)
            selection = chip;
    }
}

// The overlay fitted to a chip, scaled at device pixels so that it stays sharp on HiDPI screens.
QPixmap CardRollerWidget::scaledMtoPixmap(const QSize &chipSize) const
{
    const qreal ratio = devicePixelRatioF();
    QPixmap scaled
        = m_mtoPixmap.scaled(chipSize * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

CardRollerWidget::ChipHit CardRollerWidget::chipAt(const QPoint &position) const
{
    // Cards are tested in paint order; a point outside every card or chip gives the default hit,
    // which callers treat as card < 0.
    for (int card : m_paintOrder) {
        const int row
            = m_cardRects.at(card).contains(position) ? m_chips.at(card).indexAt(position) : -1;
        if (row >= 0)
            return {card, row};
    }
    return {};
}

bool CardRollerWidget::isMaskedChip(const ChipHit &hit, bool maskMto) const
{
    const std::vector<DB::ColorEntry> &rows = m_shownPages.at(hit.card).rows;
    // The row is checked against the page's rows before indexing.
    return hit.row < int(rows.size()) && isMasked(rows.at(hit.row), maskMto);
}

bool CardRollerWidget::chipHidden(int card, int row) const
{
    // Range checks on card and row guard calls that come from outside the widget.
    return card >= 0 && card < kCardCount && row >= 0 && isMaskedChip({card, row}, mtoMasked());
}

void CardRollerWidget::mousePressEvent(QMouseEvent *event)
{
    QToolTip::hideText();
    // Only a press with the left button alone is handled.
    if (event->buttons() != Qt::LeftButton)
        return;
    const ChipHit hit = chipAt(event->position().toPoint());
    // The draggable chip is recorded at the press, so the drag carries the chip that was pressed.
    m_press.press(event->globalPosition().toPoint(), draggableChip(hit));
    if (hit.card >= 0)
        pressChip(hit.card, hit.row);
}

void CardRollerWidget::pressChip(int card, int row)
{
    // Masking is judged on the card as clicked, before the roll signal.
    const bool hidden = chipHidden(card, row);
    if (card == LeftCard)
        emit roll(DirectionBackward);
    else if (card == RightCard)
        emit roll(DirectionForward);
    // The row is compared after the roll, on the card that is now current.
    const int rowIndex = row + 1;
    const int currentRow = StateStore().rowIndex(StateStore().uuidOfLastUsedCollection());
    if (rowIndex != currentRow && !hidden)
        emit rowChangedInteractively(rowIndex);
}

bool CardRollerWidget::insertShownChip(int row, ChipPlacement placement)
{
    const std::vector<DB::ColorEntry> &rows = m_shownPages.at(MiddleCard).rows;
    // Refuses out-of-range rows and chips behind the overlay, returning false without a signal.
    if (row < 0 || row >= int(rows.size()) || chipHidden(MiddleCard, row))
        return false;
    emit insertChipInteractively(StateStore().uuidOfLastUsedCollection(), rows.at(size_t(row)),
                                 placement);
    return true;
}

void CardRollerWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_press.release();
}

void CardRollerWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::LeftButton) {
        // When m_press hands back the chip recorded at the press, a drag starts from it with
        // CardRoller as its source.
        if (const auto chip = m_press.takeForDrag(event->globalPosition().toPoint()))
            startChipDrag(this, CardRoller, StateStore().uuidOfLastUsedCollection(), *chip);
        return;
    }
    // No tooltip is shown while another button combination is held.
    if (event->buttons() != Qt::NoButton)
        return;
    // A chip behind the made-to-order overlay shows nothing of itself, only why it cannot be
    // taken.
    const QPoint position = event->position().toPoint();
    const ChipHit hit = chipAt(position);
    if (hit.card < 0)
        QToolTip::hideText();
    else if (isMaskedChip(hit, mtoMasked()))
        QToolTip::showText(mapToGlobal(m_chips.at(hit.card).at(hit.row).rect.topRight()),
                           madeToOrderToolTip(), this);
    else
        m_chips.at(hit.card).showToolTipAt(this, position);
}

QString CardRollerWidget::madeToOrderToolTip()
{
    return shownText(kMtoTipKey, kMtoTipEnglish);
}

void CardRollerWidget::wheelEvent(QWheelEvent *event)
{
    // Scrolling up, or a zero vertical delta, rolls backward; scrolling down rolls forward.
    emit roll(event->angleDelta().y() >= 0 ? DirectionBackward : DirectionForward);
}

// Copy and paste reach the roller before any window shortcut on the same keys.
bool CardRollerWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)) {
            // Accepting the override makes Qt deliver these keys to keyPressEvent.
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void CardRollerWidget::keyPressEvent(QKeyEvent *event)
{
    // Before the paste keys, which take Shift+Insert too on some desktops.
    if (const std::optional<ChipPlacement> placement = chipInsertKey(*event)) {
        DB::ColorEntry chip;
        if (currentUnmaskedChip(chip))
            emit insertChipInteractively(StateStore().uuidOfLastUsedCollection(), chip, *placement);
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copyCurrentChip();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteColor();
        return;
    }
    // Keys with modifiers that are not handled above go to the base class, so they reach the
    // parent.
    if (heldModifiers(*event) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        emit roll(DirectionBackward);
        break;
    case Qt::Key_Right:
        emit roll(DirectionForward);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        moveRowByKey(event->key());
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool CardRollerWidget::loadCurrentCard(DB::ColorPage &page) const
{
    const QUuid collection = StateStore().uuidOfLastUsedCollection();
    // Loads the current page straight from the database, so keyboard actions do not depend on the
    // last paint.
    return DB::loadPageByIndex(collection, StateStore().pageIndex(collection), page)
        == DB::StatusOk;
}

void CardRollerWidget::moveRowByKey(int key)
{
    DB::ColorPage page;
    if (!loadCurrentCard(page))
        return;
    const bool maskMto = mtoMasked();
    QVector<int> rows;
    // The rows are collected in page order, leaving out masked chips, so the keys skip them.
    for (const DB::ColorEntry &entry : page.rows) {
        if (!isMasked(entry, maskMto))
            rows.append(entry.rowIndex);
    }
    if (rows.isEmpty())
        return;
    const int current = StateStore().rowIndex(StateStore().uuidOfLastUsedCollection());
    int target = current;
    if (key == Qt::Key_Home) {
        target = rows.first();
    } else if (key == Qt::Key_End) {
        target = rows.last();
    } else if (key == Qt::Key_Up) {
        const auto above = std::find_if(rows.crbegin(), rows.crend(),
                                        [current](int row) { return row < current; });
        if (above != rows.crend())
            target = *above;
    } else {
        const auto below = std::find_if(rows.cbegin(), rows.cend(),
                                        [current](int row) { return row > current; });
        if (below != rows.cend())
            target = *below;
    }
    // No signal is sent when there is nowhere to move, e.g. Up on the first row.
    if (target != current)
        emit rowChangedInteractively(target);
}

// A chip behind the overlay is not given away.
bool CardRollerWidget::currentUnmaskedChip(DB::ColorEntry &chip) const
{
    DB::ColorPage page;
    if (!loadCurrentCard(page))
        return false;
    const int current = StateStore().rowIndex(StateStore().uuidOfLastUsedCollection());
    const bool maskMto = mtoMasked();
    for (const DB::ColorEntry &entry : page.rows) {
        // The current row is found by its rowIndex; a masked current chip gives nothing.
        if (entry.rowIndex == current && !isMasked(entry, maskMto)) {
            chip = entry;
            return true;
        }
    }
    return false;
}

// The current chip as "#RRGGBB", a tab and its label.
void CardRollerWidget::copyCurrentChip() const
{
    DB::ColorEntry chip;
    if (currentUnmaskedChip(chip))
        QGuiApplication::clipboard()->setText(chipText(chip));
}

void CardRollerWidget::pasteColor()
{
    QColor color;
    QStringList codes;
    // The signal is sent only when the clipboard text reads as a colour, along with any codes
    // found in it.
    if (ColorArrival::readColorText(QGuiApplication::clipboard()->text(), color, codes))
        emit colorArrivedInteractively(color, codes);
}

// Only chips of the current card can be dragged away, and none behind the made-to-order
// overlay. The chip is taken at the press: the pointer may have crossed into a neighbouring
// chip before the drag begins.
std::optional<DB::ColorEntry> CardRollerWidget::draggableChip(const ChipHit &hit) const
{
    const std::vector<DB::ColorEntry> &rows = m_shownPages.at(MiddleCard).rows;
    if (hit.card == MiddleCard && hit.row < int(rows.size()) && !chipHidden(hit.card, hit.row))
        return rows.at(hit.row);
    return std::nullopt;
}

void CardRollerWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptedDrop(event->mimeData()))
        event->acceptProposedAction();
}

void CardRollerWidget::dragMoveEvent(QDragMoveEvent *event)
{
    // Each move starts refused, so leaving the drop area refuses the drop.
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
    if (acceptedDrop(event->mimeData()) && m_dropArea.contains(event->position().toPoint()))
        event->acceptProposedAction();
}

// A dropped chip or colour brings its card and row into view. A colour's text arrives as a
// paste does, once the drop has ended: where it lands may take a question.
void CardRollerWidget::dropEvent(QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (!hasChipPayload(mime)) {
        QColor color;
        QStringList codes;
        // A missing mime, missing text or text that is not a colour refuses the drop.
        if (!mime || !mime->hasText() || !ColorArrival::readColorText(mime->text(), color, codes)) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        QMetaObject::invokeMethod(
            this, [this, color, codes] { emit colorArrivedInteractively(color, codes); },
            Qt::QueuedConnection);
        return;
    }
    // A chip payload is always accepted, even if no target is found for it.
    event->acceptProposedAction();
    QUuid collection;
    DB::ColorEntry row;
    if (dropTarget(mime, collection, row))
        goToChip(collection, row);
}

void CardRollerWidget::goToChip(const QUuid &collection, const DB::ColorEntry &row)
{
    DB::ColorPage page;
    if (DB::loadPageById(collection, row.pageId, true, page) != DB::StatusOk)
        return;
    const StateStore store;
    // Another collection is requested first; the store is asked again afterwards and the move
    // stops unless the switch has taken effect.
    if (collection != store.uuidOfLastUsedCollection())
        emit collectionSelectedInteractively(collection);
    if (collection != store.uuidOfLastUsedCollection())
        return;
    // Arriving at the card also brings the wheel to its segment.
    if (page.pageIndex != store.pageIndex(collection)
        || (page.segment > 0 && page.segment != store.segmentIndex(collection)))
        emit pageChangedInteractively(page.pageIndex);
    if (row.rowIndex != store.rowIndex(collection))
        emit rowChangedInteractively(row.rowIndex);
}

bool CardRollerWidget::dropTarget(const QMimeData *mime, QUuid &collection,
                                  DB::ColorEntry &row) const
{
    DB::ColorPage page;
    // An exact chip counts only when its page also loads; otherwise a payload colour is matched to
    // a chip by colour and its two names.
    if (decodeChip(mime, collection, row) == DB::StatusOk
        && DB::loadPageById(collection, row.pageId, true, page) == DB::StatusOk)
        return true;
    if (!hasPayloadColor(mime))
        return false;
    QColor color;
    QString name1;
    QString name2;
    decodeColor(mime, color);
    decodeNames(mime, name1, name2);
    return colorTarget(color, {name1, name2}, collection, row);
}

bool CardRollerWidget::colorTarget(const QColor &color, const QStringList &codes, QUuid &collection,
                                   DB::ColorEntry &row) const
{
    LabValuesSource labValues;
    // Lab values are provided only while a main widget exists; the lambda reads that widget's
    // values when it is called.
    if (currentMainWidget)
        labValues = []() -> const ChipLabValues & { return currentMainWidget->labValues(); };
    return chipForColor(color, codes, StateStore().uuidOfLastUsedCollection(), labValues,
                        collection, row);
}

// Any chip of the cards on show, except one behind the made-to-order overlay.
std::optional<ChipRef> CardRollerWidget::chipRefAt(const QPoint &position) const
{
    const ChipHit hit = chipAt(position);
    // Points outside the chips, or on a masked chip, give no ref.
    if (hit.card < 0 || isMaskedChip(hit, mtoMasked()))
        return std::nullopt;
    const StripChip &chip = m_chips.at(hit.card).at(hit.row);
    return ChipRef {chip.collection, chip.rowId, chip.rect};
}

// The current row of the middle card, as laid out by the last paint.
std::optional<ChipRef> CardRollerWidget::keyboardChipRef() const
{
    const ChipHit hit {MiddleCard,
                       StateStore().rowIndex(StateStore().uuidOfLastUsedCollection()) - 1};
    const ChipStrip &chips = m_chips.at(MiddleCard);
    // Out of range covers the case where the strip is empty because the last paint failed.
    if (hit.row < 0 || hit.row >= chips.size() || isMaskedChip(hit, mtoMasked()))
        return std::nullopt;
    const StripChip &chip = chips.at(hit.row);
    return ChipRef {chip.collection, chip.rowId, chip.rect};
}

} // namespace Corvane
