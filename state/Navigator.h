#pragma once

#include "ColorArrival.h"
#include "ColorEntry.h"
#include "Enums.h"
#include "LabEntry.h"
#include "NearestChips.h"
#include "SearchWords.h"
#include "StateStore.h"

#include <QObject>
#include <QUuid>
#include <QVector>

class QColor;

namespace Corvane {

namespace DB {
class ColorPage;
}

// The navigation of the collection on show: the card, row, segment, filters, tab page and
// scheme kind the user chose, kept in the state store for the last-used collection. Each
// action compares with what is stored and writes only what changes; a value equal to the
// stored one changes nothing.
//
// The rule of the signals: an action emits only after every write of the action, once per
// kind of change. The pages read the store as soon as they are told (the products and
// textures pages refresh at once), so an early signal would show them stale values. An
// action and what its signals set off write the settings file once (StateStore::WriteBatch).
class Navigator : public QObject
{
    Q_OBJECT

public:
    // The chips of the collection on show with their CIELAB values, read when first needed.
    using LabValuesSource = Corvane::LabValuesSource;

    explicit Navigator(const StateStore &store = StateStore(), QObject *parent = nullptr);

    const StateStore &store() const { return m_store; }
    // The last-used collection: the one on show.
    QUuid collection() const;

    // The collection a picker opens on, made the last-used one with its display orders and
    // settings: with the id of the host process, the first offered collection once per host
    // process; the stored one while it is offered (a settings file may name none, or one
    // that is gone), else the first. Null, changing nothing, when no collection is offered.
    // A process that is no host passes 0.
    QUuid openAtStart(qint64 hostProcess = 0) const;
    // The store part of a collection switch: the collection becomes the last-used one, with
    // its display orders and settings, then prepareCollection. False, changing nothing, for a
    // collection that is not offered or that is on show already.
    bool switchTo(const QUuid &collection);
    // Qt's own texts in the collection's language; without a stored tab page, the
    // collection's first offered page; without a stored scheme kind, its first configured kind.
    void prepareCollection(const QUuid &collection) const;

    // The wheel turned to `segment`: the first card of the segment that passes the filters.
    void pointWheelAt(int segment);
    // Arriving at a card, the wheel turns to the card's segment; so it does when the card was
    // on show already but the wheel had been turned elsewhere.
    void selectPage(int pageIndex);
    void selectRow(int rowIndex);
    void setMoodFilter(Mood mood);
    void setExteriorFilter(bool exteriorOnly);
    void setShowMto(bool show);
    // The next or previous card that passes the filters, with the wheel on its segment.
    void roll(Direction direction);
    // Goes to the card or chip whose code or name is `phrase`, loosening the filters that
    // would hide it; false when nothing has that code or name.
    bool search(const QString &phrase);
    // Goes to a card or chip the search found, loosening the filters as search does.
    void goToSearchHit(const DB::SearchWords::Hit &hit);
    void selectSchemeKind(SchemeKind kind);
    // The store keeps 7 to 9 and turns any other sub-kind into 7.
    void selectNeutralSubKind(SchemeKind kind);
    void selectTabPage(TabBarPage page);
    // Goes to `chip` of `collection` when that is the collection on show: its card, with the
    // wheel on the card's segment, and its row. False when it is not or the card does not load.
    bool goToChip(const QUuid &collection, const DB::ColorEntry &chip);
    // After a filter change: the first card of the segment that passes the filters. "duvalin"
    // cards do not filter by card: only the chips' overlays change.
    void refilter();

    // The chip `color` lands on in the collection on show, by ColorArrival's rule; `codes`
    // are the codes of a label that came with it.
    ChipLookup lookUp(const QColor &color, const LabValuesSource &labValues,
                      const QStringList &codes = QStringList(),
                      ColorArrival::Reach reach = ColorArrival::CollectionOnShow) const;
    // Whether the card of `chip` loads from `collection`.
    static bool hasCard(const QUuid &collection, const DB::ColorEntry &chip);

signals:
    void segmentChanged();
    // The filters changed, or what they let the cards show must be drawn again.
    void filtersChanged();
    void cardChanged();
    void rowChanged();
    void schemeChanged();
    void tabPageChanged(Corvane::TabBarPage page);

private:
    // What an action wrote, emitted once it is done.
    struct Changes
    {
        bool segment = false;
        bool filters = false;
        bool card = false;
        bool row = false;
    };

    template<typename Stored, typename Value>
    bool storeChanged(Stored (StateStore::*read)(const QUuid &) const,
                      void (StateStore::*write)(const QUuid &, Value) const, Value value) const;
    // Stores the segment of a card, when it has one.
    bool turnWheelTo(int segment) const;
    // Stores the first card of the stored segment that passes the filters.
    void refilterWrites(Changes &changes) const;
    void emitChanges(const Changes &changes);

    StateStore m_store;
};

} // namespace Corvane
