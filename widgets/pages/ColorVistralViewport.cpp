/*
 * Lays out and paints a collection's trend-colour groups as collapsible sections, each a header of
 * icon and name and, when open, a wrapping grid of chips with their names underneath. reload fills
 * the groups, their open states from the state store and their display order; layoutContent then
 * computes the group rectangles, chip strips and name lines and resizes the widget to the
 * content's height. Painting, hit tests and keyboard moves only read what the last layout built. A
 * press on a chip stores its colour and names, and a move past the drag threshold starts a colour
 * drag; the arrow keys move a keyboard chip named by group and entry id. Assistive technology is
 * told when the reading order or the focus changes.
 */
#include "ColorVistralViewport.h"

#include "AccessiblePaintedWidget.h"
#include "ChipDrag.h"
#include "ChipPainter.h"
#include "CollectionSettings.h"
#include "InterfaceFonts.h"
#include "RectCorners.h"
#include "RichToolTip.h"
#include "StateStore.h"
#include "TabPageHelpers.h"
#include "ThemeResources.h"
#include "VistralQueries.h"

#include <QFontMetrics>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace Corvane {

namespace {

// Size step passed to italicFont and normalFont for the header and name fonts.
constexpr int kFontStep = 2;
constexpr int kHeaderGap = 9; // empty rows under a group header
constexpr int kNameGap = 5; // rows between a chip and its first name
// Pixels between one row of cells and the next.
constexpr int kRowGap = 10;
// Pixels between neighbouring cells in a row.
constexpr int kCellGap = 4;
// Room left free at the right of a chip's names, beside the gap between cells.
constexpr int kNameEndGap = 6;
// The keyboard's mark stands in the gap around its chip.
constexpr int kKeyboardChipMargin = 2;
// Pixels between the bottom of one group and the top of the next.
constexpr int kGroupGap = 10;
// Pixels between the header icon and the group name.
constexpr int kIconTextGap = 8;
// Size passed with the image keys when the open and closed header icons are fetched.
constexpr QSize kIconPlaceholder(16, 16);
const QString kOpenImageKey = QStringLiteral("image.color.vistral.group.open");
const QString kClosedImageKey = QStringLiteral("image.color.vistral.group.closed");

// Single-line size of `text` as the font's metrics measure it.
QSize textSize(const QFont &font, const QString &text)
{
    return QFontMetrics(font).size(Qt::TextSingleLine, text);
}

// A name's size under a chip `chipWidth` wide: no wider than the chip less a gap, so that the
// names of neighbouring chips stay apart; a longer name is elided.
QSize nameSize(const QFont &font, const QString &text, int chipWidth)
{
    const QSize size = textSize(font, text);
    // For example, a name 80 pixels wide under a 60-pixel chip is given 60 - 6 = 54 pixels.
    return QSize(std::min(size.width(), chipWidth - kNameEndGap), size.height());
}

// The size of a name's lines under a chip `chipWidth` wide.
QSize linesSize(const QFont &font, const QStringList &lines, int chipWidth)
{
    // The lines stack, so heights add while the width is that of the widest line; for example,
    // lines of 40x14 and 50x14 give 50x28.
    QSize size(0, 0);
    for (const QString &line : lines) {
        const QSize lineSize = nameSize(font, line, chipWidth);
        size = QSize(std::max(size.width(), lineSize.width()), size.height() + lineSize.height());
    }
    return size;
}

// How many leading words `words` shares with the name of `others` that begins most like it.
int sharedLeadingWords(const QStringList &words, const QStringList &others)
{
    // For example, "Deep Sea Blue" against "Deep Sea Green" and "Deep Red" gives 2, the best match
    // over all other names.
    int shared = 0;
    for (const QString &other : others) {
        const QStringList otherWords = other.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        int common = 0;
        while (common < words.size() && common < otherWords.size()
               && words.at(common) == otherWords.at(common))
            ++common;
        shared = std::max(shared, common);
    }
    return shared;
}

} // namespace

// Splits a first name onto at most two lines no wider than `width`, eliding any line that still
// does not fit.
QStringList ColorVistralViewport::nameLines(const QString &name, const QStringList &otherNames,
                                            const QFontMetrics &metrics, int width)
{
    // Measured as the layout measures the names.
    const auto fits = [&metrics, width](const QString &text) {
        return metrics.size(Qt::TextSingleLine, text).width() <= width;
    };
    const auto line = [&](const QString &text) {
        return fits(text) ? text : metrics.elidedText(text, Qt::ElideRight, width);
    };
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A name that fits, or a single word, stays on one line.
    if (fits(name) || words.size() < 2)
        return {line(name)};
    // The second line begins at the latest with the first word that differs from the other
    // names, earlier where more of the name then fits on it.
    const int differing
        = std::clamp(sharedLeadingWords(words, otherNames), 1, int(words.size()) - 1);
    // For example, "Deep Sea Blue" with 2 shared words: if "Sea Blue" fits, the lines are "Deep" /
    // "Sea Blue", otherwise "Deep Sea" / "Blue".
    int split = differing;
    for (int start = 1; start < differing; ++start) {
        if (fits(words.mid(start).join(QLatin1Char(' ')))) {
            split = start;
            break;
        }
    }
    return {line(words.mid(0, split).join(QLatin1Char(' '))),
            line(words.mid(split).join(QLatin1Char(' ')))};
}

ColorVistralViewport::ColorVistralViewport(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ColorVistralViewport"));
    // Mouse tracking lets moves with no button pressed update the cursor and the names tool tip.
    setAttribute(Qt::WA_MouseTracking);
}

// Drops every group, strip and rectangle of the previous collection; nothing is painted again
// until layoutContent runs.
void ColorVistralViewport::reload(const QUuid &collection)
{
    m_groups.clear();
    m_groupOrder.clear();
    m_openStates.clear();
    m_groupRects.clear();
    m_strips.clear();
    m_nameLines.clear();
    DB::loadVistralGroups(collection, m_groups);

    const StateStore store;
    // The QMap sorts the group ids by their order field, so values() gives the display order.
    QMap<int, qint64> byOrder;
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it) {
        m_openStates.insert(
            it.key(), store.colorVistralGroupOpenState(collection, it.key(), it->defaultOpen));
        byOrder.insert(it->order, it.key());
    }
    m_groupOrder = byOrder.values();
    m_openImage = DB::systemThemeImage(kOpenImageKey, kIconPlaceholder);
    m_closedImage = DB::systemThemeImage(kClosedImageKey, kIconPlaceholder);
}

// Returns a pointer into m_groups, or nullptr for an id not loaded; it stays valid until the next
// reload.
const DB::ColorVistralGroup *ColorVistralViewport::group(qint64 groupId) const
{
    const auto it = m_groups.constFind(groupId);
    return it == m_groups.cend() ? nullptr : &*it;
}

const DB::ColorVistralEntry *ColorVistralViewport::entry(qint64 groupId, qint64 entryId) const
{
    const DB::ColorVistralGroup *g = group(groupId);
    if (!g)
        return nullptr;
    for (const DB::ColorVistralEntry &e : g->entries) {
        if (e.id == entryId)
            return &e;
    }
    return nullptr;
}

// Closed or unknown groups have no strip and get the shared empty one.
const ChipStrip &ColorVistralViewport::chips(qint64 groupId) const
{
    static const ChipStrip none;
    const auto it = m_strips.constFind(groupId);
    return it == m_strips.cend() ? none : *it;
}

// Linear search of the last layout; an empty QRect for a group not laid out.
QRect ColorVistralViewport::groupRect(qint64 groupId) const
{
    for (const auto &[rect, id] : m_groupRects) {
        if (id == groupId)
            return rect;
    }
    return QRect();
}

// A square at the group's top-left corner, its side the height of the open icon.
QRect ColorVistralViewport::iconRect(qint64 groupId) const
{
    const QRect rect = groupRect(groupId);
    const int side = m_openImage.height();
    return QRect(rect.topLeft(), QSize(side, side));
}

void ColorVistralViewport::resizeEvent(QResizeEvent *)
{
    // layoutContent resizes the widget, which sends this event again; the flag stops that nested
    // layout.
    if (!m_layingOut)
        layoutContent();
}

void ColorVistralViewport::layoutContent()
{
    m_layingOut = true;
    m_groupRects.clear();
    m_strips.clear();
    m_nameLines.clear();
    int y = 0;
    for (qint64 id : std::as_const(m_groupOrder)) {
        const QRect rect = layoutGroup(id, y);
        m_groupRects.emplace_back(rect, id);
        // The next group starts kGroupGap rows below this one's bottom.
        y = rect.bottom() + kGroupGap;
    }
    // Removes the last group's trailing gap: a single group spanning rows 0 to 20 gives y = 30 and
    // a height of 30 - 10 + 1 = 21.
    resize(width(), y - kGroupGap + 1);
    m_layingOut = false;
    const auto order = readingOrder();
    // Assistive technology is only told when the sequence of headers and chips differs from the
    // last one told.
    if (order != m_spokenOrder) {
        m_spokenOrder = order;
        AccessiblePaintedWidget::notifyItemsChanged(this);
    }
}

// Lays out one group from row `top`; returns its rectangle.
QRect ColorVistralViewport::layoutGroup(qint64 groupId, int top)
{
    // Dereferenced without a check: `groupId` must be one of the loaded groups.
    const DB::ColorVistralGroup &g = *group(groupId);
    const int w = width();
    const QUuid collection = currentCollection();
    const QSize chipSize = CollectionSettings::colorVistralChipSize(collection);
    const QFont nameFont = italicFont(kFontStep);
    const int headerHeight
        = std::max(m_openImage.height(), textSize(normalFont(kFontStep), g.name).height());
    QRect rect = rectFromCorners(0, top, w - 1, top + headerHeight - 1);
    // A closed group takes only its header row and builds no strip or name lines.
    if (!m_openStates.value(groupId))
        return rect;

    // The first row of chips starts kHeaderGap rows below the header.
    int row = top + headerHeight + kHeaderGap;
    int x = 0;
    int lineHeight = chipSize.height();
    ChipStrip &strip = m_strips[groupId];
    QVector<QStringList> &groupLines = m_nameLines[groupId];
    const QFontMetrics nameMetrics(nameFont);
    for (int i = 0; i < g.entries.size(); ++i) {
        const DB::ColorVistralEntry &e = g.entries.at(i);
        QStringList otherNames;
        // The other entries' first names decide where this name's second line begins.
        for (int other = 0; other < g.entries.size(); ++other) {
            if (other != i)
                otherNames.append(g.entries.at(other).name1);
        }
        groupLines.append(
            nameLines(e.name1, otherNames, nameMetrics, chipSize.width() - kNameEndGap));
        const QSize name1 = linesSize(nameFont, groupLines.constLast(), chipSize.width());
        const QSize name2 = nameSize(nameFont, e.name2, chipSize.width());
        QRect chip(QPoint(x, row), chipSize);
        // The first name's lines start kNameGap rows under the chip, and the second name sits
        // right below them.
        const QRect first = rectFromCorners(x, chip.bottom() + kNameGap, x + name1.width() - 1,
                                            chip.bottom() + name1.height() + kNameGap - 1);
        const QRect second
            = rectFromCorners(x, chip.bottom() + name1.height() + kNameGap, x + name2.width() - 1,
                              chip.bottom() + name1.height() + name2.height() + kNameGap - 1);
        QRect cell = chip.united(first).united(second);
        // A cell reaching past the right edge moves to the start of a new row. For example, with w
        // = 200 and 60-wide cells 4 apart, cells go at x = 0, 64 and 128; the next, at 192, would
        // end at 251 and wraps.
        if (cell.right() >= w) {
            // The new row starts below the tallest cell of the row just finished.
            row += lineHeight + kRowGap;
            lineHeight = chipSize.height();
            const QPoint shift(-x, row - chip.top());
            chip.translate(shift);
            cell.translate(shift);
            x = 0;
        }
        // The strip holds only the chip rectangle; the names are painted from m_nameLines.
        strip.append({chip, collection, e.rowId, e.color});
        lineHeight = std::max(lineHeight, cell.height());
        x += cell.width() + kCellGap;
    }
    // The group reaches down to the last row of cells.
    rect.setBottom(row + lineHeight);
    return rect;
}

void ColorVistralViewport::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::TextAntialiasing);
    painter.setBrush(Qt::NoBrush);
    // Paints only what the last layout placed; groups not laid out are not drawn.
    for (const auto &[rect, id] : m_groupRects)
        paintGroup(painter, id, rect);
}

void ColorVistralViewport::paintGroup(QPainter &painter, qint64 groupId,
                                      const QRect &groupRect) const
{
    const DB::ColorVistralGroup *g = group(groupId);
    if (!g)
        return;
    const bool open = m_openStates.value(groupId);
    QRect header = rectFromCorners(groupRect.left(), groupRect.top(), groupRect.right(),
                                   groupRect.top() + m_openImage.height() - 1);
    // The icon shows whether the group is open.
    painter.drawImage(groupRect.topLeft(), open ? m_openImage : m_closedImage);
    header.setLeft(header.left() + m_openImage.width() + kIconTextGap);
    painter.setFont(normalFont(kFontStep));
    painter.setPen(Qt::white);
    const int headerFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // Drawn twice, like the names, for heavier text.
    painter.drawText(header, headerFlags, g->name);
    painter.drawText(header, headerFlags, g->name);
    if (!open)
        return;

    const ChipStrip &strip = chips(groupId);
    strip.paint(painter, SwatchEdge::Double);
    const QFont nameFont = italicFont(kFontStep);
    const QVector<QStringList> lines = m_nameLines.value(groupId);
    // Chip i, entry i and name lines i belong together; the loop stops at the shortest of the
    // three.
    for (int i = 0; i < strip.size() && i < g->entries.size() && i < lines.size(); ++i) {
        const QRect chip = strip.at(i).rect;
        const DB::ColorVistralEntry *e = &g->entries.at(i);
        painter.setFont(nameFont);
        painter.setPen(Qt::white);
        const QFontMetrics metrics(nameFont);
        // The first name on its one or two lines, each drawn twice: heavier text.
        int lineTop = chip.bottom() + kNameGap;
        int lineHeight = 0;
        for (const QString &line : lines.at(i)) {
            const QSize size = nameSize(nameFont, line, chip.width());
            const QRect area = rectFromCorners(chip.left(), lineTop, chip.left() + size.width() - 1,
                                               lineTop + size.height() - 1);
            // Each line is elided again to its area, which nameSize caps at the chip's width less
            // kNameEndGap.
            const QString text = metrics.elidedText(line, Qt::ElideRight, area.width());
            painter.drawText(QRectF(area), text, QTextOption());
            painter.drawText(QRectF(area), text, QTextOption());
            lineTop += size.height();
            lineHeight = size.height();
        }
        const QSize name2 = nameSize(nameFont, e->name2, chip.width());
        const int firstBottom = lineTop - 1;
        // The second name takes the height of the last first-name line.
        const QRect second
            = rectFromCorners(chip.left(), firstBottom + 2, chip.left() + name2.width() - 1,
                              firstBottom + lineHeight + 1);
        const QString text2 = metrics.elidedText(e->name2, Qt::ElideRight, second.width());
        painter.drawText(QRectF(second), text2, QTextOption());
        painter.drawText(QRectF(second), text2, QTextOption());
    }
    // The mark needs to be shown, a keyboard entry to be chosen, and that entry to lie in this
    // group.
    if (m_keyboardMarkShown && m_keyboardChip.second >= 0 && groupId == m_keyboardChip.first) {
        const QRect chip = keyboardChipRect();
        if (!chip.isNull())
            paintKeyboardChip(painter, chip, kKeyboardChipMargin);
    }
}

// Group rectangles include the header, so a press on a header finds its group; -1 when no group
// contains the point.
qint64 ColorVistralViewport::groupAt(const QPoint &position) const
{
    for (const auto &[rect, id] : m_groupRects) {
        if (rect.contains(position))
            return id;
    }
    return -1;
}

const DB::ColorVistralEntry *ColorVistralViewport::entryAt(qint64 groupId,
                                                           const QPoint &position) const
{
    const DB::ColorVistralGroup *g = group(groupId);
    // Strip indices follow entry indices, since layoutGroup appended one chip per entry in order.
    const int index = chips(groupId).indexAt(position);
    return g && index >= 0 && index < g->entries.size() ? &g->entries.at(index) : nullptr;
}

void ColorVistralViewport::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    // Records where the press began, so a later move can tell whether it has gone far enough to
    // drag.
    m_dragStart.press(event->globalPosition().toPoint());
    // A press away from the chips drags nothing, whatever an earlier press held.
    clearDragData();
    const QPoint position = event->position().toPoint();
    const qint64 groupId = groupAt(position);
    if (groupId < 0)
        return;
    // A press on the icon only toggles the group and stores nothing to drag.
    if (iconRect(groupId).contains(position)) {
        toggleGroup(groupId);
        return;
    }
    const DB::ColorVistralEntry *e = entryAt(groupId, position);
    if (!e)
        return;
    m_dragColor = e->color;
    m_dragName1 = e->name1;
    m_dragName2 = e->name2;
    // The drag text is the group name followed by each non-empty name on its own line; for
    // example, group "Spring" with names "Coral" and "" gives "Spring\nCoral".
    m_dragText = group(groupId)->name;
    for (const QString &name : {e->name1, e->name2}) {
        if (!name.isEmpty())
            m_dragText += QLatin1Char('\n') + name;
    }
}

void ColorVistralViewport::clearDragData()
{
    m_dragColor = Qt::transparent;
    m_dragText.clear();
    m_dragName1.clear();
    m_dragName2.clear();
}

void ColorVistralViewport::mouseReleaseEvent(QMouseEvent *)
{
    clearDragData();
}

void ColorVistralViewport::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    const qint64 groupId = groupAt(position);
    const bool overTarget
        = groupId >= 0 && (iconRect(groupId).contains(position) || entryAt(groupId, position));
    // A drag needs the left button alone, a chip under the press (a transparent colour means none)
    // and a move past the drag threshold.
    if (event->buttons() == Qt::LeftButton && m_dragColor != QColor(Qt::transparent)
        && m_dragStart.reached(event->globalPosition().toPoint())) {
        // Copied before clearDragData empties the members.
        const QColor color = m_dragColor;
        const QString text = m_dragText;
        const QString name1 = m_dragName1;
        const QString name2 = m_dragName2;
        // The drag swallows the button's release.
        clearDragData();
        startColorDrag(this, ColorVistral, color, text, name1, name2);
        return;
    }
    setCursor(overTarget ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The names tool tip only appears while hovering with no button held.
    if (event->buttons() == Qt::NoButton)
        showNamesToolTip(groupId, position);
}

// A chip's names in full, since under the chip they may be cut short.
void ColorVistralViewport::showNamesToolTip(qint64 groupId, const QPoint &position)
{
    const DB::ColorVistralEntry *e = entryAt(groupId, position);
    if (!e) {
        QToolTip::hideText();
        return;
    }
    QStringList names;
    for (const QString &name : {e->name1, e->name2}) {
        if (!name.isEmpty())
            names.append(name.toHtmlEscaped());
    }
    // indexAt finds a chip here, since entryAt above found an entry at the same position.
    const QRect chip = chips(groupId).at(chips(groupId).indexAt(position)).rect;
    showRichToolTip(mapToGlobal(chip.topRight()), names.join(QLatin1Char('\n')), this);
}

// Pairs each laid-out chip rectangle with its group and entry ids, group by group in display
// order; closed groups give none.
std::vector<std::pair<QRect, std::pair<qint64, qint64>>> ColorVistralViewport::chipsInOrder() const
{
    std::vector<std::pair<QRect, std::pair<qint64, qint64>>> ordered;
    for (const auto &[groupRect, groupId] : m_groupRects) {
        const DB::ColorVistralGroup *g = group(groupId);
        const ChipStrip &strip = chips(groupId);
        for (int i = 0; g && i < strip.size() && i < g->entries.size(); ++i)
            ordered.emplace_back(strip.at(i).rect, std::make_pair(groupId, g->entries.at(i).id));
    }
    return ordered;
}

QRect ColorVistralViewport::keyboardChipRect() const
{
    // An empty QRect when the keyboard chip is not currently laid out.
    return chipRect(m_keyboardChip.first, m_keyboardChip.second);
}

QRect ColorVistralViewport::chipRect(qint64 groupId, qint64 entryId) const
{
    for (const auto &[rect, ids] : chipsInOrder()) {
        if (ids == std::make_pair(groupId, entryId))
            return rect;
    }
    return QRect();
}

// Each group gives a header item (group id, -1) followed by its chips; accessible indices count
// this sequence.
std::vector<std::pair<qint64, qint64>> ColorVistralViewport::readingOrder() const
{
    const auto chips = chipsInOrder();
    auto chip = chips.cbegin();
    std::vector<std::pair<qint64, qint64>> order;
    for (const auto &[groupRect, groupId] : m_groupRects) {
        order.emplace_back(groupId, -1);
        // Works because chipsInOrder lists chips in the same group order as m_groupRects.
        for (; chip != chips.cend() && chip->second.first == groupId; ++chip)
            order.push_back(chip->second);
    }
    return order;
}

void ColorVistralViewport::toggleGroup(qint64 groupId)
{
    // The new state is stored per collection and group, then the layout is rebuilt.
    const bool open = !m_openStates.value(groupId);
    m_openStates.insert(groupId, open);
    StateStore().setColorVistralGroupOpenState(currentCollection(), groupId, open);
    layoutContent();
    // The content keeps its size while all groups fit; repaint all the same.
    update();
}

const DB::ColorVistralEntry *ColorVistralViewport::keyboardEntry() const
{
    // nullptr when the keyboard chip has no rectangle, for example after its group was closed.
    return keyboardChipRect().isNull() ? nullptr
                                       : entry(m_keyboardChip.first, m_keyboardChip.second);
}

bool ColorVistralViewport::moveKeyboardChip(int key)
{
    const auto chips = chipsInOrder();
    std::vector<QRect> rects;
    // -1 when the keyboard chip is not among the laid-out chips; chipAfterArrowKey then chooses
    // the starting chip.
    int current = -1;
    for (const auto &[rect, ids] : chips) {
        if (ids == m_keyboardChip)
            current = int(rects.size());
        rects.push_back(rect);
    }
    const int next = chipAfterArrowKey(rects, current, key);
    // Returns false when the key moves to no chip, leaving the keyboard chip unchanged.
    if (next < 0)
        return false;
    m_keyboardChip = chips.at(size_t(next)).second;
    update();
    const auto order = readingOrder();
    AccessiblePaintedWidget::notifyFocus(
        this, int(std::find(order.cbegin(), order.cend(), m_keyboardChip) - order.cbegin()));
    return true;
}

void ColorVistralViewport::setKeyboardMarkShown(bool shown)
{
    // Repaints only when the mark's visibility actually changes.
    if (shown == m_keyboardMarkShown)
        return;
    m_keyboardMarkShown = shown;
    update();
}

// A trend colour gives the chip it stands for; one without such a chip gives none.
std::optional<ChipRef> ColorVistralViewport::chipRefAt(const QPoint &position) const
{
    const qint64 groupId = groupAt(position);
    const DB::ColorVistralEntry *entry = entryAt(groupId, position);
    // A non-positive rowId marks a trend colour that has no chip.
    if (!entry || entry->rowId <= 0)
        return std::nullopt;
    const ChipStrip &strip = chips(groupId);
    return ChipRef {StateStore().uuidOfLastUsedCollection(), entry->rowId,
                    strip.at(strip.indexAt(position)).rect};
}

std::optional<ChipRef> ColorVistralViewport::keyboardChipRef() const
{
    const DB::ColorVistralEntry *entry = keyboardEntry();
    if (!entry || entry->rowId <= 0)
        return std::nullopt;
    return ChipRef {StateStore().uuidOfLastUsedCollection(), entry->rowId, keyboardChipRect()};
}

} // namespace Corvane
