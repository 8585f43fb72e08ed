/*
 * Turns the user's navigation actions into writes to the per-collection state of the last-used
 * collection, and then into change signals. Each action opens a StateStore::WriteBatch first. It
 * writes through storeChanged, which compares with the stored value and records in a Changes
 * struct what actually moved, and emitChanges sends the signals only after the last write. Card
 * lookups (the first card of a segment, a neighbour, a search hit, a card by id) go through the DB
 * queries with the stored mood and exterior filters, and their results decide which segment and
 * page are stored. openAtStart and switchTo pick the collection and load its display orders and
 * settings before any navigation reads them.
 */
#include "Navigator.h"

#include "CardQueries.h"
#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "ColorPage.h"
#include "QtTranslations.h"
#include "SearchQueries.h"
#include "StatusCodes.h"

#include <QColor>

namespace Corvane {

Navigator::Navigator(const StateStore &store, QObject *parent) : QObject(parent), m_store(store) { }

QUuid Navigator::collection() const
{
    return m_store.uuidOfLastUsedCollection();
}

// Stores `value` with `write` unless `read` gives it already; true when it was stored.
template<typename Stored, typename Value>
bool Navigator::storeChanged(Stored (StateStore::*read)(const QUuid &) const,
                             void (StateStore::*write)(const QUuid &, Value) const,
                             Value value) const
{
    // The collection is read at each call, so the write goes to whichever collection is on show
    // when the action runs, for example the new one right after switchTo stored it.
    const QUuid current = collection();
    // The comparison uses the value as the store reads it back, after its defaults and range
    // checks. A stored out-of-range mood reads as MoodAll, so setting MoodAll over it writes
    // nothing and returns false.
    if ((m_store.*read)(current) == value)
        return false;
    (m_store.*write)(current, value);
    return true;
}

QUuid Navigator::openAtStart(qint64 hostProcess) const
{
    const QList<QUuid> offered = DB::orderedCollectionUuids();
    // With no collection offered, this returns before the batch opens, so the settings file is not
    // touched.
    if (offered.isEmpty())
        return QUuid();
    const StateStore::WriteBatch batch(m_store);
    // A hostProcess of 0 never counts as a new host. Example: a stored PID of 3300 and a
    // hostProcess of 4120 make a new host, and the first offered collection opens even while the
    // stored one is still offered.
    const bool newHost = hostProcess != 0 && m_store.hostApplicationPID() != hostProcess;
    QUuid collection = m_store.uuidOfLastUsedCollection();
    if (newHost || !offered.contains(collection))
        collection = offered.first();
    // Only what differs is written, and the PID only for a new host, so reopening under the same
    // host leaves both keys untouched.
    if (collection != m_store.uuidOfLastUsedCollection())
        m_store.setUuidOfLastUsedCollection(collection);
    if (newHost)
        m_store.setHostApplicationPID(hostProcess);
    // Display orders and the current collection of the settings are loaded for the chosen
    // collection every time, even when nothing was written.
    DB::loadDisplayOrders(collection);
    CollectionSettings::setCurrentCollection(collection);
    // Qt's own dialog texts speak the collection's language from the first dialog on.
    useQtTranslationsOf(collection);
    return collection;
}

bool Navigator::switchTo(const QUuid &collection)
{
    const StateStore::WriteBatch batch(m_store);
    // A collection already on show is refused, so nothing is reloaded, and false tells the caller
    // that no switch happened.
    if (!DB::orderedCollectionUuids().contains(collection) || collection == this->collection())
        return false;
    // The uuid is stored first, which also updates the store's cache, so collection() and every
    // later access of the action name the new collection.
    m_store.setUuidOfLastUsedCollection(collection);
    DB::loadDisplayOrders(collection);
    CollectionSettings::setCurrentCollection(collection);
    // switchTo emits none of the navigator's signals.
    prepareCollection(collection);
    return true;
}

void Navigator::prepareCollection(const QUuid &collection) const
{
    // There is no batch here: under switchTo these writes join switchTo's batch, and when called
    // alone each access opens the settings by itself.
    useQtTranslationsOf(collection);
    // The store reads any value outside the four real pages as NoPage, so a missing or invalid
    // entry is chosen afresh here.
    if (m_store.tabPageIndex(collection) == NoPage) {
        const int available = CollectionSettings::availableTabBarPages(collection);
        for (TabBarPage page : CollectionSettings::tabBarPages(collection)) {
            // A listed NoPage counts only when the collection offers no page at all. Any other
            // page needs all of its bits in `available`: with available 6, a page of 2 passes and
            // one of 8 does not. If no listed page passes, nothing is stored.
            const bool offered = page == NoPage ? available == 0 : (page & available) == page;
            if (offered) {
                m_store.setTabPageIndex(collection, page);
                break;
            }
        }
    }
    if (m_store.schemeKind(collection) == SchemeNone) {
        const QVector<SchemeKind> kinds = CollectionSettings::schemes(collection);
        // With no configured kind, SchemeNone is written, so the check runs again at the next
        // preparation.
        m_store.setSchemeKind(collection, kinds.isEmpty() ? SchemeNone : kinds.first());
    }
}

// The cards are drawn again also when no card of the segment passes the filters.
void Navigator::pointWheelAt(int segment)
{
    const StateStore::WriteBatch batch(m_store);
    // Pointing at the segment already stored does nothing: no query and no signal.
    if (!storeChanged(&StateStore::segmentIndex, &StateStore::setSegmentIndex, segment))
        return;
    const QUuid current = collection();
    int pageIndex = -1;
    // When the query fails, the stored page is kept as it was.
    if (DB::findFirstPageIndexInSegment(current, segment, m_store.moodFilter(current),
                                        m_store.exteriorColors(current), pageIndex)
        == DB::StatusOk)
        m_store.setPageIndex(current, pageIndex);
    // The braces follow the field order of Changes: segment and card.
    emitChanges({true, false, true, false});
}

void Navigator::selectPage(int pageIndex)
{
    const StateStore::WriteBatch batch(m_store);
    Changes changes;
    DB::ColorPage card;
    // A card that fails to load still has its page index stored below; only the wheel stays where
    // it is.
    if (DB::loadPageByIndex(collection(), pageIndex, card) == DB::StatusOk)
        changes.segment = turnWheelTo(card.segment);
    changes.card = storeChanged(&StateStore::pageIndex, &StateStore::setPageIndex, pageIndex);
    emitChanges(changes);
}

void Navigator::selectRow(int rowIndex)
{
    const StateStore::WriteBatch batch(m_store);
    if (storeChanged(&StateStore::rowIndex, &StateStore::setRowIndex, rowIndex))
        emit rowChanged();
}

bool Navigator::turnWheelTo(int segment) const
{
    // A segment of 0 or less means the card has none, so the wheel is left alone and false is
    // returned.
    return segment > 0
        && storeChanged(&StateStore::segmentIndex, &StateStore::setSegmentIndex, segment);
}

void Navigator::setMoodFilter(Mood mood)
{
    const StateStore::WriteBatch batch(m_store);
    // An unchanged filter returns without refiltering or signalling.
    if (!storeChanged(&StateStore::moodFilter, &StateStore::setMoodFilter, mood))
        return;
    Changes changes;
    // filtersChanged is sent even when refilterWrites keeps the current card.
    changes.filters = true;
    refilterWrites(changes);
    emitChanges(changes);
}

void Navigator::setExteriorFilter(bool exteriorOnly)
{
    const StateStore::WriteBatch batch(m_store);
    if (!storeChanged(&StateStore::exteriorColors, &StateStore::setExteriorColors, exteriorOnly))
        return;
    Changes changes;
    changes.filters = true;
    refilterWrites(changes);
    emitChanges(changes);
}

void Navigator::setShowMto(bool show)
{
    const StateStore::WriteBatch batch(m_store);
    if (!storeChanged(&StateStore::showMto, &StateStore::setShowMto, show))
        return;
    Changes changes;
    changes.filters = true;
    refilterWrites(changes);
    emitChanges(changes);
}

void Navigator::refilter()
{
    const StateStore::WriteBatch batch(m_store);
    // Starting empty, only what refilterWrites reports is emitted, so a refilter that keeps the
    // card, outside duvalin collections, emits nothing.
    Changes changes;
    refilterWrites(changes);
    emitChanges(changes);
}

void Navigator::refilterWrites(Changes &changes) const
{
    const QUuid current = collection();
    // For this card type the store is not touched, and filters is forced so that the overlays are
    // drawn again.
    if (CollectionSettings::cardType(current) == CardTypeDuvalin) {
        changes.filters = true;
        return;
    }
    DB::ColorPage card;
    // On failure nothing is stored or reported. The card found can lie in another segment than the
    // stored one, and then the wheel follows it.
    if (DB::loadFirstPageInSegment(current, m_store.segmentIndex(current),
                                   m_store.moodFilter(current), m_store.exteriorColors(current),
                                   card)
        != DB::StatusOk)
        return;
    if (card.segment != m_store.segmentIndex(current)) {
        m_store.setSegmentIndex(current, card.segment);
        changes.segment = true;
    }
    if (card.pageIndex != m_store.pageIndex(current)) {
        m_store.setPageIndex(current, card.pageIndex);
        changes.card = true;
    }
}

void Navigator::roll(Direction direction)
{
    const StateStore::WriteBatch batch(m_store);
    const QUuid current = collection();
    const int pageIndex = m_store.pageIndex(current);
    DB::ColorPage card;
    // Only DirectionBackward goes backward; any other direction goes forward.
    if (DB::loadNeighbourPage(current, pageIndex, direction == DirectionBackward,
                              m_store.moodFilter(current), m_store.exteriorColors(current), card)
            != DB::StatusOk
        || card.pageIndex == pageIndex)
        return;
    Changes changes;
    if (card.segment != m_store.segmentIndex(current)) {
        m_store.setSegmentIndex(current, card.segment);
        changes.segment = true;
    }
    // The page is known to differ here, so it is written and flagged without a compare.
    m_store.setPageIndex(current, card.pageIndex);
    changes.card = true;
    emitChanges(changes);
}

bool Navigator::search(const QString &phrase)
{
    const QUuid current = collection();
    // A page, row or segment left at -1 by the query is skipped by goToSearchHit, which stores
    // only positive values.
    int pageIndex = -1;
    int rowIndex = -1;
    int segment = -1;
    int mood = MoodNone;
    bool exterior = false;
    if (DB::searchPhrase(current, phrase, pageIndex, rowIndex, segment, mood, exterior)
        != DB::StatusOk)
        return false;
    // Aggregate initialization, so this order must match the declaration order of Hit's fields.
    goToSearchHit({pageIndex, rowIndex, segment, mood, exterior});
    return true;
}

void Navigator::goToSearchHit(const DB::SearchWords::Hit &hit)
{
    const StateStore::WriteBatch batch(m_store);
    const QUuid current = collection();
    const int pageIndex = hit.pageIndex;
    const int rowIndex = hit.rowIndex;
    const int mood = hit.mood;
    const bool exterior = hit.exterior;
    // The filters give way where they would hide the card.
    Changes changes;
    changes.segment = turnWheelTo(hit.segment);
    // A hit that is not exterior clears the exterior-only filter. An exterior hit leaves the
    // filter as it is and writes nothing.
    changes.filters = !exterior
        && storeChanged(&StateStore::exteriorColors, &StateStore::setExteriorColors, false);
    // Off-white and neutral hits set the filter to their own mood. Any other hit widens it to
    // MoodAll unless the filter equals its mood: a MoodFresh hit under a MoodNeutral filter sets
    // MoodAll, and under MoodFresh it writes nothing.
    if (mood == MoodOffwhite || mood == MoodNeutral)
        changes.filters
            |= storeChanged(&StateStore::moodFilter, &StateStore::setMoodFilter, Mood(mood));
    else if (m_store.moodFilter(current) != mood)
        changes.filters
            |= storeChanged(&StateStore::moodFilter, &StateStore::setMoodFilter, MoodAll);
    // Page and row are stored only when positive, so a hit without a row keeps the stored row.
    changes.card = pageIndex > 0
        && storeChanged(&StateStore::pageIndex, &StateStore::setPageIndex, pageIndex);
    changes.row
        = rowIndex > 0 && storeChanged(&StateStore::rowIndex, &StateStore::setRowIndex, rowIndex);
    emitChanges(changes);
}

void Navigator::selectSchemeKind(SchemeKind kind)
{
    const StateStore::WriteBatch batch(m_store);
    if (storeChanged(&StateStore::schemeKind, &StateStore::setSchemeKind, kind))
        emit schemeChanged();
}

// Compared with what the store keeps, so that an unknown sub-kind over a stored 7 is no change.
void Navigator::selectNeutralSubKind(SchemeKind kind)
{
    const StateStore::WriteBatch batch(m_store);
    // A value from TonalNeutral to NaturalNeutral passes, and any other becomes TonalNeutral
    // before the compare, as the store's setter would write it.
    const SchemeKind kept = kind >= TonalNeutral && kind <= NaturalNeutral ? kind : TonalNeutral;
    if (storeChanged(&StateStore::schemeNeutralSubKind, &StateStore::setSchemeNeutralSubKind, kept))
        emit schemeChanged();
}

void Navigator::selectTabPage(TabBarPage page)
{
    const StateStore::WriteBatch batch(m_store);
    if (storeChanged(&StateStore::tabPageIndex, &StateStore::setTabPageIndex, page))
        emit tabPageChanged(page);
}

bool Navigator::goToChip(const QUuid &collection, const DB::ColorEntry &chip)
{
    const StateStore::WriteBatch batch(m_store);
    DB::ColorPage card;
    // A chip of any other collection fails before the card query, with nothing written.
    if (collection != this->collection()
        || DB::loadPageById(collection, chip.pageId, false, card) != DB::StatusOk)
        return false;
    Changes changes;
    changes.segment = turnWheelTo(card.segment);
    changes.card = storeChanged(&StateStore::pageIndex, &StateStore::setPageIndex, card.pageIndex);
    // The chip's row is stored as given, without the positive check that goToSearchHit applies.
    changes.row = storeChanged(&StateStore::rowIndex, &StateStore::setRowIndex, chip.rowIndex);
    emitChanges(changes);
    return true;
}

bool Navigator::hasCard(const QUuid &collection, const DB::ColorEntry &chip)
{
    DB::ColorPage card;
    // It uses the same card query as goToChip, without touching any store.
    return DB::loadPageById(collection, chip.pageId, false, card) == DB::StatusOk;
}

ChipLookup Navigator::lookUp(const QColor &color, const LabValuesSource &labValues,
                             const QStringList &codes, ColorArrival::Reach reach) const
{
    // A fresh ColorArrival is built for each lookup, bound to the collection on show at the time
    // of the call.
    return ColorArrival(collection(), labValues).land(color, codes, reach);
}

// In the order the widgets follow: the wheel, the filters, the card, the row.
void Navigator::emitChanges(const Changes &changes)
{
    // Each kind goes out at most once, after all the action's writes. The caller's batch is still
    // open here, so writes made by connected slots join it.
    if (changes.segment)
        emit segmentChanged();
    if (changes.filters)
        emit filtersChanged();
    if (changes.card)
        emit cardChanged();
    if (changes.row)
        emit rowChanged();
}

} // namespace Corvane
