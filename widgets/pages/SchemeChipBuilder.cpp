/*
 * Builds the rectangles and colours of the chips that a colour scheme shows for a key, laid out in
 * lines inside a given area. build first moves a key from another collection to the nearest chip
 * of the scheme collection. Then, by the collection's card mode, it loads scheme rows or scheme
 * pages and places them through placeEntries or placeCards, both of which cut the area with
 * chipLineRects. m_shownKey records what m_built holds, so a repeated call for the same chip, kind
 * or card returns the built chips without loading them again, and a change of area clears that
 * record.
 */
#include "SchemeChipBuilder.h"

#include "CardQueries.h"
#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "ColorMath.h"
#include "LogCategories.h"
#include "NearestChips.h"
#include "RectCorners.h"
#include "SchemeQueries.h"
#include "StatusCodes.h"

#include <QColor>

#include <algorithm>

namespace Corvane {

namespace {

// Whether two keys name the same kind for the same chip.
bool sameChip(const SchemeKey &first, const SchemeKey &second)
{
    // The neutral sub-kind is not compared.
    return first.collection == second.collection && first.kind == second.kind
        && first.pageIndex == second.pageIndex && first.rowIndex == second.rowIndex;
}

// The kind of the chips a key asks for: the neutral sub-kind for the neutral kind.
int shownKind(const SchemeKey &key)
{
    return key.kind == Neutral ? key.neutralSubKind : key.kind;
}

} // namespace

SchemeKey SchemeKey::none()
{
    SchemeKey key;
    key.collection = DB::systemWideCollectionUuid();
    return key;
}

SchemeChipBuilder::SchemeChipBuilder(const QUuid &schemeCollection, const StateStore &store)
    : m_schemeCollection(schemeCollection), m_store(store), m_shownKey(SchemeKey::none())
{ }

const SchemeChips &SchemeChipBuilder::build(const SchemeKey &asked, const QRect &area)
{
    // Chips laid out for another area are laid out again.
    if (area != m_area) {
        m_area = area;
        // From here the checks below compare against none rather than the last built key.
        m_shownKey = SchemeKey::none();
    }
    SchemeKey key = asked;
    // Only a key outside the scheme collection is located; when locating fails, the key keeps its
    // own collection and is built from there.
    if (key.collection != m_schemeCollection && !locateInSchemeCollection(key))
        qCDebug(lcSchemes) << "fake";

    // Card-to-card mode may replace this below with the sub-kind it actually shows.
    m_built.neutralSubKind = asked.neutralSubKind;
    switch (CollectionSettings::modeCard(key.collection)) {
    case ModeColorToColor:
        m_shownKey = buildColorToColor(key);
        break;
    case ModeColorToCard:
        // In colour-to-card mode, a key naming the chip already shown reuses the built chips.
        if (!sameChip(m_shownKey, key))
            m_shownKey = buildColorToCard(key);
        break;
    case ModeCardToCard:
        // Card-to-card mode rebuilds only when the collection, the shown kind or the page changes;
        // the row does not matter, since the whole card is shown.
        if (m_shownKey.collection != key.collection || shownKind(m_shownKey) != shownKind(key)
            || m_shownKey.pageIndex != key.pageIndex) {
            m_shownKey = buildCardToCard(key);
            m_built.neutralSubKind = m_shownKey.neutralSubKind;
        }
        break;
    default:
        break;
    }
    return m_built;
}

bool SchemeChipBuilder::locateInSchemeCollection(SchemeKey &key) const
{
    DB::ColorEntry chip;
    QVector<ChipMatch> matches;
    DB::ColorPage card;
    int status = DB::StatusOk;
    if (DB::loadRowAt(key.collection, key.pageIndex, key.rowIndex, chip) != DB::StatusOk)
        return false;
    const std::shared_ptr<const ChipLabValues> labValues
        = ChipLabValues::of(m_schemeCollection, &status);
    if (status != DB::StatusOk)
        return false;
    // The chip's RGB colour, turned into Lab, is matched against the scheme collection's Lab
    // values, and only the single nearest chip is asked for.
    if (nearestChips(m_schemeCollection, *labValues,
                     labFromColor(QColor(chip.red, chip.green, chip.blue)), 1, matches)
            != DB::StatusOk
        || matches.isEmpty())
        return false;
    const DB::ColorEntry &found = matches.first().chip;
    // The found chip's page gives the page index; the key is written only once every load has
    // succeeded, so any failure leaves it unchanged and returns false.
    if (DB::loadPageById(m_schemeCollection, found.pageId, true, card) != DB::StatusOk)
        return false;
    key.collection = m_schemeCollection;
    key.pageIndex = card.pageIndex;
    key.rowIndex = found.rowIndex;
    return true;
}

// The neutral kind shows the sub-kind stored for the scheme collection.
SchemeKey SchemeChipBuilder::buildColorToColor(const SchemeKey &key)
{
    // Output records the resolved kind, so a later call that resolves to the same kind for the
    // same chip returns early without clearing the chips.
    const int kind
        = key.kind == Neutral ? int(m_store.schemeNeutralSubKind(key.collection)) : key.kind;
    SchemeKey output = key;
    output.kind = kind;
    if (sameChip(m_shownKey, output))
        return m_shownKey;
    m_built.chips.clear();
    std::vector<DB::ColorEntry> entries;
    if (DB::loadSchemeRows(key.collection, kind, key.pageIndex, key.rowIndex, entries)
        == DB::StatusOk)
        placeEntries(key, entries, false);
    return output;
}

SchemeKey SchemeChipBuilder::buildColorToCard(const SchemeKey &key)
{
    m_built.chips.clear();
    std::vector<DB::ColorEntry> entries;
    if (DB::loadSchemePageRows(key.collection, key.kind, key.pageIndex, key.rowIndex, entries)
        == DB::StatusOk)
        placeEntries(key, entries, true);
    return key;
}

// A card without a complementary neutral scheme shows its tonal one instead.
SchemeKey SchemeChipBuilder::buildCardToCard(const SchemeKey &key)
{
    int kind = shownKind(key);
    m_built.chips.clear();
    m_built.complementaryAvailable
        = DB::hasComplementaryNeutralScheme(key.collection, key.pageIndex);
    SchemeKey output = key;
    // For example, asking for complementary neutral on a card without that scheme makes both the
    // kind and the output tonal, and build passes that sub-kind on.
    if (kind == ComplementaryNeutral && !m_built.complementaryAvailable) {
        kind = TonalNeutral;
        output.neutralSubKind = TonalNeutral;
    }
    QList<DB::ColorPage> cards;
    if (DB::loadSchemePages(key.collection, key.pageIndex, kind, cards) == DB::StatusOk)
        placeCards(key, cards);
    return output;
}

void SchemeChipBuilder::placeEntries(const SchemeKey &key,
                                     const std::vector<DB::ColorEntry> &entries, bool byPageOrder)
{
    const int columns = CollectionSettings::maxChipsOnAPage(key.collection);
    const int count = int(entries.size());
    // A count that is not a multiple of the column count places nothing and leaves the chips
    // cleared; 12 entries in 6 columns give 2 lines, which are used to centre them vertically.
    if (count <= 0 || columns <= 0 || count % columns != 0)
        return;
    std::vector<int> lineOfChip;
    int line = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const DB::ColorEntry &entry = entries.at(i);
        // A new line starts wherever the page order (card mode) or the segment (colour mode)
        // differs from the entry before.
        if (i > 0
            && (byPageOrder ? entry.pageOrder != entries.at(i - 1).pageOrder
                            : entry.segment != entries.at(i - 1).segment))
            ++line;
        lineOfChip.push_back(line);
    }
    const std::vector<QRect> rects = chipLineRects(m_area, count / columns, columns, lineOfChip);
    for (size_t i = 0; i < entries.size(); ++i)
        addChip(rects.at(i), key.collection, entries.at(i));
}

void SchemeChipBuilder::placeCards(const SchemeKey &key, const QList<DB::ColorPage> &cards)
{
    size_t columns = 0;
    // The widest card sets the column count; shorter cards leave the right end of their line
    // empty.
    for (const DB::ColorPage &card : cards)
        columns = std::max(columns, card.rows.size());
    if (cards.isEmpty() || columns == 0)
        return;
    std::vector<int> lineOfChip;
    for (int line = 0; line < cards.size(); ++line)
        lineOfChip.insert(lineOfChip.end(), cards.at(line).rows.size(), line);
    const std::vector<QRect> rects
        = chipLineRects(m_area, int(cards.size()), int(columns), lineOfChip);
    size_t next = 0;
    for (const DB::ColorPage &card : cards) {
        for (const DB::ColorEntry &entry : card.rows)
            addChip(rects.at(next++), key.collection, entry);
    }
}

void SchemeChipBuilder::addChip(const QRect &rect, const QUuid &collection,
                                const DB::ColorEntry &entry)
{
    m_built.chips.append({rect, collection, entry.id, QColor(entry.red, entry.green, entry.blue)});
}

std::vector<QRect> SchemeChipBuilder::chipLineRects(const QRect &area, int lines, int columns,
                                                    const std::vector<int> &lineOfChip)
{
    std::vector<QRect> rects;
    if (columns <= 0)
        return rects;
    // The area's height, less 3, is shared among reservedLines lines, whatever the number of lines
    // actually shown.
    const int chipHeight = (area.bottom() - area.top() - 3) / reservedLines;
    int chipWidth = (area.right() - area.left()) / columns;
    // Each chip and its 1-pixel gap, plus a leading pixel, must fit the width: with left 0, right
    // 99 and 7 columns, 99/7 gives 14, and 7·15+1 = 106 exceeds 100, so the width drops to 13
    // (7·14+1 = 99).
    while (columns * (chipWidth + 1) + 1 > area.width())
        --chipWidth;
    // Lines are centred among the reserved ones: with a chip height of 30 and 2 lines unused, the
    // first line starts (2·31)/2+1 = 32 pixels below the top.
    const int firstTop = area.top() + ((reservedLines - lines) * (chipHeight + 1)) / 2 + 1;
    int x = area.left() + 1;
    for (size_t i = 0; i < lineOfChip.size(); ++i) {
        // x goes back to the left edge on each new line and y follows the chip's line index, so
        // lines are left-aligned and one pixel apart.
        if (i > 0 && lineOfChip.at(i) != lineOfChip.at(i - 1))
            x = area.left() + 1;
        const int y = firstTop + lineOfChip.at(i) * (chipHeight + 1);
        rects.push_back(rectFromCorners(x, y, x + chipWidth - 1, y + chipHeight - 1));
        x += chipWidth + 1;
    }
    return rects;
}

} // namespace Corvane
