#pragma once

#include "ChipStrip.h"
#include "Enums.h"
#include "StateStore.h"

#include <QList>
#include <QRect>
#include <QUuid>

#include <vector>

namespace Corvane {

namespace DB {
class ColorEntry;
class ColorPage;
} // namespace DB

// The inputs of the chips the schemer holds.
struct SchemeKey
{
    QUuid collection;
    int kind = SchemeNone;
    int neutralSubKind = SchemeNone;
    int pageIndex = -1;
    int rowIndex = -1;

    static SchemeKey none();
};

// The chips of a scheme, as the schemer shows them.
struct SchemeChips
{
    ChipStrip chips;
    // Whether the card on show has a complementary neutral scheme (card-to-card schemes only).
    bool complementaryAvailable = false;
    // The neutral sub-kind the chips were built for: the one asked for, or tonal neutral where
    // the card has no complementary neutral scheme to show.
    int neutralSubKind = SchemeNone;
};

// The colour schemer's chips without a widget: for the chip or card on show, the chips of the
// scheme collection's scheme tables, picked by that collection's card mode and laid out in
// lines in the schemer's area. The chips are built again only when the chip, the kind or the
// area changed, since the schemer asks at every paint.
class SchemeChipBuilder
{
public:
    // The lines of chips the area has room for.
    static constexpr int reservedLines = 3;

    // The schemes come from `schemeCollection`; a chip of another collection is looked up there
    // by its nearest colour.
    explicit SchemeChipBuilder(const QUuid &schemeCollection = QUuid(),
                               const StateStore &store = StateStore());

    // The chips for `key`, the navigation state of the collection on show, in `area`.
    const SchemeChips &build(const SchemeKey &key, const QRect &area);
    // The chips the last build gave.
    const SchemeChips &chips() const { return m_built; }

    // The rectangles of chip lines in `area`: `lines` lines reserved, `columns` wide;
    // `lineOfChip` gives each chip's line (0-based, ascending); chips are left-aligned.
    static std::vector<QRect> chipLineRects(const QRect &area, int lines, int columns,
                                            const std::vector<int> &lineOfChip);

private:
    // Looks `key`'s chip up in the scheme collection by nearest colour and points `key` at the
    // chip found there; false when that fails.
    bool locateInSchemeCollection(SchemeKey &key) const;
    SchemeKey buildColorToColor(const SchemeKey &key);
    SchemeKey buildColorToCard(const SchemeKey &key);
    SchemeKey buildCardToCard(const SchemeKey &key);
    // Chip-to-chip entries: a line per segment, or per scheme card (`byPageOrder`), and only
    // when they fill whole lines of the collection's chips per line.
    void placeEntries(const SchemeKey &key, const std::vector<DB::ColorEntry> &entries,
                      bool byPageOrder);
    // Each scheme card is one line, its chips in their order on the card.
    void placeCards(const SchemeKey &key, const QList<DB::ColorPage> &cards);
    void addChip(const QRect &rect, const QUuid &collection, const DB::ColorEntry &entry);

    QUuid m_schemeCollection;
    StateStore m_store;
    QRect m_area;
    SchemeKey m_shownKey;
    SchemeChips m_built;
};

} // namespace Corvane
