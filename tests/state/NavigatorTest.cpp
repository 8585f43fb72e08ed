/*
 * Drives Navigator over a deck file that initTestCase builds with two collections, Normal and
 * Duvalin, whose cards come from kCards and whose chip colours come from deckColor. Each case
 * takes its own StateStore from freshStore, seeds a Navigation into it, performs one Navigator
 * action, and compares the stored navigation and the order of the emitted signals with the row's
 * expectations. record snapshots the store at each signal, so verifyEmittedAfterWrites can show
 * that every signal followed the writes. Further cases cover preparing and switching collections,
 * scheme and tab choices, colour look-up with controlled CIELAB values, and which Qt translations
 * a collection's language loads.
 */
#include "NavigatorTest.h"

#include "CardQueries.h"
#include "CollectionSettings.h"
#include "ColorMath.h"
#include "Navigator.h"
#include "QtTranslations.h"
#include "StatusCodes.h"
#include "TestDecks.h"
#include "TestMain.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QTest>

using namespace Corvane;

namespace {

const QString kDeck = QStringLiteral("navigation.db");
// Collection 1 in the deck, as added in initTestCase; kDuvalin is collection 2.
const QUuid kNormal = QUuid::fromString(QStringLiteral("{11111111-0000-4000-8000-000000000001}"));
const QUuid kDuvalin = QUuid::fromString(QStringLiteral("{22222222-0000-4000-8000-000000000002}"));

// One card of the deck. collectionId 1 is Normal and 2 is Duvalin, pageIndex numbers the card
// within its collection, exterior is 0 or 1, and chipCount rows numbered from 1 are added to the
// card.
struct DeckCard
{
    qint64 collectionId;
    int pageIndex;
    int segment;
    int mood;
    int exterior;
    int chipCount;
};

// Normal: card 1 (segment 1, warm, exterior, 3 chips), cards 2 and 3 (segment 2, calm, 4 and
// 3 chips), card 4 (segment 3, off-white, 2 chips), card 5 (segment 3, calm, no chips);
// segment 4 has no card. Duvalin: card 1 (segment 1, 3 chips), card 2 (segment 2, 2 chips).
constexpr DeckCard kCards[] = {
    {1, 1, 1, MoodWarm, 1, 3},     {1, 2, 2, MoodCalm, 0, 4}, {1, 3, 2, MoodCalm, 0, 3},
    {1, 4, 3, MoodOffwhite, 0, 2}, {1, 5, 3, MoodCalm, 0, 0}, {2, 1, 1, MoodFresh, 0, 3},
    {2, 2, 2, MoodFresh, 0, 2},
};

// Chip colours depend only on card and row, so Duvalin's chips repeat Normal's colours for the
// same numbers. For example, card 2, row 3 gives (80, 150, 110), the chip N2-3.
QColor deckColor(int pageIndex, int rowIndex)
{
    return QColor(40 * pageIndex, 50 * rowIndex, 200 - 30 * rowIndex);
}

// Loads a chip from the deck by card and row. A missing chip means the deck itself was not built
// as expected, so the whole run stops with qFatal.
DB::ColorEntry chipAt(const QUuid &collection, int pageIndex, int rowIndex)
{
    DB::ColorEntry chip;
    if (DB::loadRowAt(collection, pageIndex, rowIndex, chip) != DB::StatusOk)
        qFatal("deck chip missing");
    return chip;
}

// The navigation state of a collection, compared as one value.
struct Navigation
{
    int segment;
    int page;
    int row;
    int mood;
    bool exterior;
    // Off unless given, so the five-value rows in the data tables leave made-to-order chips
    // hidden.
    bool mto = false;

    // Reads the six values back from the store in field order.
    static Navigation stored(const StateStore &store, const QUuid &collection)
    {
        return {store.segmentIndex(collection),   store.pageIndex(collection),
                store.rowIndex(collection),       store.moodFilter(collection),
                store.exteriorColors(collection), store.showMto(collection)};
    }
    // Writes all six values through the store before a Navigator is built on it; the store's
    // setters are callable on a const store.
    void store(const StateStore &store, const QUuid &collection) const
    {
        store.setSegmentIndex(collection, segment);
        store.setPageIndex(collection, page);
        store.setRowIndex(collection, row);
        store.setMoodFilter(collection, Mood(mood));
        store.setExteriorColors(collection, exterior);
        store.setShowMto(collection, mto);
    }
    bool operator==(const Navigation &other) const
    {
        return segment == other.segment && page == other.page && row == other.row
            && mood == other.mood && exterior == other.exterior && mto == other.mto;
    }
};

// QCOMPARE on two Navigation values calls this overload to print them on failure. QTest frees the
// returned string, so it must be allocated with qstrdup.
char *toString(const Navigation &navigation)
{
    return qstrdup(QStringLiteral("segment %1 page %2 row %3 mood %4 exterior %5 mto %6")
                       .arg(navigation.segment)
                       .arg(navigation.page)
                       .arg(navigation.row)
                       .arg(navigation.mood)
                       .arg(navigation.exterior)
                       .arg(navigation.mto)
                       .toUtf8()
                       .constData());
}

// The signals of one action in the order they came, with the state stored at each.
struct Emissions
{
    // names holds the signal names in emission order; seen holds, at the same index, the
    // navigation stored when that signal came.
    QStringList names;
    QList<Navigation> seen;
};

void record(const Navigator &navigator, Emissions &log)
{
    // The outer lambda makes one slot per signal name. name points at a string literal, and
    // navigator and log are captured by reference, so both must outlive any emission.
    const auto onSignal = [&navigator, &log](const char *name) {
        return [&navigator, &log, name] {
            log.names.append(QLatin1String(name));
            // The store is read at the moment of the signal, which lets a later comparison see
            // whether the write came first.
            log.seen.append(Navigation::stored(navigator.store(), navigator.collection()));
        };
    };
    QObject::connect(&navigator, &Navigator::segmentChanged, onSignal("segment"));
    QObject::connect(&navigator, &Navigator::filtersChanged, onSignal("filters"));
    QObject::connect(&navigator, &Navigator::cardChanged, onSignal("card"));
    QObject::connect(&navigator, &Navigator::rowChanged, onSignal("row"));
    QObject::connect(&navigator, &Navigator::schemeChanged, onSignal("scheme"));
    QObject::connect(&navigator, &Navigator::tabPageChanged, onSignal("tab page"));
}

// Every signal came after the last write of the action.
void verifyEmittedAfterWrites(const Emissions &log, const Navigation &after)
{
    // Each snapshot must equal the final state; a signal emitted before one of its action's writes
    // would show the older value.
    for (const Navigation &seen : log.seen)
        QCOMPARE(seen, after);
}

// The chips' CIELAB values a look-up gets: the deck's, those of its colours, or made up.
enum LabSource { DeckLabs, ExactForN1_1, OnlyN4_2, WithUnloadable, NoLabs };

} // namespace

// Lets Navigation serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Navigation)

void NavigatorTest::initTestCase()
{
    // Builds the shared deck once: both collections, Normal's schemes, tab page and page settings
    // (Duvalin gets none), a cancel text per language, and then a card with its chips for each
    // kCards entry.
    m_fixture.createFile(kDeck);
    m_fixture.addCollection(kDeck, 1, kNormal.toString(), QStringLiteral("N"),
                            QStringLiteral("Normal"), 1);
    m_fixture.addCollection(kDeck, 2, kDuvalin.toString(), QStringLiteral("D"),
                            QStringLiteral("Duvalin"), 2);
    m_fixture.addSetting(kDeck, 1, QStringLiteral("card.type"), QStringLiteral("normal"));
    m_fixture.addSetting(kDeck, 2, QStringLiteral("card.type"), QStringLiteral("duvalin"));
    // Normal offers contrast first and harmonic second; with no schemes listed for Duvalin,
    // preparing it yields SchemeNone.
    m_fixture.addSetting(kDeck, 1, QStringLiteral("schemes"), QStringLiteral("contrast"), 0);
    m_fixture.addSetting(kDeck, 1, QStringLiteral("schemes"), QStringLiteral("harmonic"), 1);
    m_fixture.addSetting(kDeck, 1, QStringLiteral("tab.bar.page"), QStringLiteral("PageOfProducts"),
                         0);
    m_fixture.addSetting(kDeck, 1, QStringLiteral("has.product.groups.page"), QStringLiteral("1"));
    m_fixture.addSetting(kDeck, 1, QStringLiteral("page.name.search.order"), 0);
    // Normal's texts are English, Duvalin's Norwegian Bokmål.
    for (const auto &[collectionId, language] :
         {std::pair {1, QStringLiteral("en")}, std::pair {2, QStringLiteral("nb")}})
        m_fixture.insert(kDeck, QStringLiteral("LOCALE"),
                         {{QStringLiteral("COLLECTION_ID"), collectionId},
                          {QStringLiteral("LOCALE"), language},
                          {QStringLiteral("KEY"), QStringLiteral("common.cancel.button")},
                          {QStringLiteral("STRING"), QStringLiteral("Cancel")}});
    for (const DeckCard &card : kCards) {
        const QString prefix = card.collectionId == 1 ? QStringLiteral("N") : QStringLiteral("D");
        // Each card gets a short name such as N3 and a long one such as "N card 3"; the search
        // cases find cards by the long one.
        const qint64 pageId
            = m_fixture.addPage(kDeck, card.collectionId, card.pageIndex, card.segment,
                                {{QStringLiteral("MOOD"), card.mood},
                                 {QStringLiteral("EXTERIOR"), card.exterior},
                                 {QStringLiteral("NAME"), prefix + QString::number(card.pageIndex)},
                                 {QStringLiteral("NAME0"),
                                  QStringLiteral("%1 card %2").arg(prefix).arg(card.pageIndex)}});
        // Rows run from 1, so card 5, with chipCount 0, has no chips. Each chip's code joins
        // prefix, card and row, as in N2-3, and the chip stores the CIELAB of its deckColor.
        for (int row = 1; row <= card.chipCount; ++row) {
            const QColor color = deckColor(card.pageIndex, row);
            const DB::LabEntry lab = labFromColor(color);
            m_fixture.addRow(kDeck, card.collectionId, pageId, row, color,
                             {{QStringLiteral("CODE"),
                               QStringLiteral("%1%2-%3").arg(prefix).arg(card.pageIndex).arg(row)},
                              {QStringLiteral("SEGMENT"), card.segment},
                              {QStringLiteral("L"), lab.l},
                              {QStringLiteral("A"), lab.a},
                              {QStringLiteral("B"), lab.b}});
        }
    }
    // The member folder that holds the state files of every case.
    QVERIFY(m_stateFolder.isValid());
}

void NavigatorTest::cleanupTestCase()
{
    Corvane::Test::resetEngineState();
}

namespace {

// A store of its own for each case, `collection` last used, its orders and settings loaded.
StateStore freshStore(const Corvane::Test::CollectionFixture &fixture, const QTemporaryDir &folder,
                      const QUuid &collection)
{
    // A process-wide counter gives each call a new file (state-1.ini, state-2.ini and so on), so
    // no case reads values stored by another.
    static int count = 0;
    const StateStore store(folder.filePath(QStringLiteral("state-%1.ini").arg(++count)));
    // Fixture activation, the last-used collection, the display orders and the current collection
    // are all set before the caller builds a Navigator.
    fixture.activate();
    store.setUuidOfLastUsedCollection(collection);
    DB::loadDisplayOrders(collection);
    CollectionSettings::setCurrentCollection(collection);
    return store;
}

} // namespace

void NavigatorTest::prepareCollection_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<int>("tabPage");
    QTest::addColumn<int>("schemeKind");

    // The page order always starts with the colour schemes, which every collection offers.
    QTest::newRow("products listed first, schemes configured")
        << kNormal << int(PageOfColorSchemes) << int(Contrast);
    QTest::newRow("no pages or schemes configured")
        << kDuvalin << int(PageOfColorSchemes) << int(SchemeNone);
}

void NavigatorTest::prepareCollection()
{
    QFETCH(QUuid, collection);
    QFETCH(int, tabPage);
    QFETCH(int, schemeKind);

    const StateStore store = freshStore(m_fixture, m_stateFolder, collection);
    const Navigator navigator(store);
    navigator.prepareCollection(collection);
    QCOMPARE(int(store.tabPageIndex(collection)), tabPage);
    QCOMPARE(int(store.schemeKind(collection)), schemeKind);

    // Stored values are kept.
    store.setTabPageIndex(collection, PageOfProducts);
    store.setSchemeKind(collection, Dramatic);
    // This second call must keep both values just set, which differ from those the first call
    // picked.
    navigator.prepareCollection(collection);
    QCOMPARE(store.tabPageIndex(collection), PageOfProducts);
    QCOMPARE(store.schemeKind(collection), Dramatic);
}

void NavigatorTest::switchTo_data()
{
    QTest::addColumn<QUuid>("target");
    QTest::addColumn<bool>("switched");

    QTest::newRow("another collection") << kDuvalin << true;
    QTest::newRow("the collection on show") << kNormal << false;
    // A random uuid names no collection in the deck.
    QTest::newRow("no such collection") << QUuid::createUuid() << false;
}

// A switch stores the collection with its initial page and scheme; one that cannot happen
// leaves the store untouched.
void NavigatorTest::switchTo()
{
    QFETCH(QUuid, target);
    QFETCH(bool, switched);

    const StateStore store = freshStore(m_fixture, m_stateFolder, kNormal);
    Navigator navigator(store);
    Emissions log;
    record(navigator, log);
    QCOMPARE(navigator.switchTo(target), switched);
    QCOMPARE(navigator.collection(), switched ? target : kNormal);
    QCOMPARE(store.uuidOfLastUsedCollection(), switched ? target : kNormal);
    // The tab page is checked on the target: a switch sets it to the schemes page, and otherwise
    // it stays unset (NoPage). That also shows that refusing kNormal did not prepare it again.
    QCOMPARE(int(store.tabPageIndex(target)), switched ? int(PageOfColorSchemes) : int(NoPage));
    // A switch emits none of the recorded navigation signals.
    QCOMPARE(log.names, QStringList());
}

void NavigatorTest::wheelSegment_data()
{
    QTest::addColumn<Navigation>("before");
    QTest::addColumn<int>("segment");
    QTest::addColumn<Navigation>("after");
    QTest::addColumn<QStringList>("emitted");

    const QStringList wheelAndCards {"segment", "card"};
    // Segment 3 holds cards 4 and 5. Off-white card 4 fails "all moods", so the wheel lands on
    // card 5 and keeps row 2, although that card has no chips.
    QTest::newRow("first card of the segment")
        << Navigation {1, 1, 2, MoodAll, false} << 3 << Navigation {3, 5, 2, MoodAll, false}
        << wheelAndCards;
    // The cards are drawn again all the same.
    QTest::newRow("no card passes: segment only")
        << Navigation {1, 1, 2, MoodRich, false} << 2 << Navigation {2, 1, 2, MoodRich, false}
        << wheelAndCards;
    QTest::newRow("same segment") << Navigation {2, 1, 2, MoodAll, false} << 2
                                  << Navigation {2, 1, 2, MoodAll, false} << QStringList();
}

void NavigatorTest::wheelSegment()
{
    QFETCH(Navigation, before);
    QFETCH(int, segment);
    QFETCH(Navigation, after);
    QFETCH(QStringList, emitted);

    const StateStore store = freshStore(m_fixture, m_stateFolder, kNormal);
    // The seeded state is in the store before the Navigator is built on it, so the action starts
    // from exactly that state.
    before.store(store, kNormal);
    Navigator navigator(store);
    Emissions log;
    record(navigator, log);
    navigator.pointWheelAt(segment);
    QCOMPARE(Navigation::stored(store, kNormal), after);
    QCOMPARE(log.names, emitted);
    verifyEmittedAfterWrites(log, after);
}

void NavigatorTest::rollCards_data()
{
    QTest::addColumn<Navigation>("before");
    QTest::addColumn<int>("direction");
    QTest::addColumn<Navigation>("after");
    QTest::addColumn<QStringList>("emitted");

    // Forward from card 1 reaches card 2, the first card of segment 2, so both segment and card
    // change.
    QTest::newRow("forward, to the next segment")
        << Navigation {1, 1, 2, MoodAll, false} << int(DirectionForward)
        << Navigation {2, 2, 2, MoodAll, false} << QStringList {"segment", "card"};
    QTest::newRow("forward within the segment")
        << Navigation {2, 2, 2, MoodAll, false} << int(DirectionForward)
        << Navigation {2, 3, 2, MoodAll, false} << QStringList {"card"};
    // Off-white card 4 does not pass "all moods": backward from 1 wraps to card 5.
    QTest::newRow("backward wraps to the last passing card")
        << Navigation {1, 1, 2, MoodAll, false} << int(DirectionBackward)
        << Navigation {3, 5, 2, MoodAll, false} << QStringList {"segment", "card"};
    // Forward from card 3, off-white card 4 is skipped and card 5 opens segment 3.
    QTest::newRow("forward skips a filtered card")
        << Navigation {2, 3, 2, MoodAll, false} << int(DirectionForward)
        << Navigation {3, 5, 2, MoodAll, false} << QStringList {"segment", "card"};
    // Under the warm filter only card 1 passes, so rolling finds it again and nothing is emitted.
    QTest::newRow("the only passing card stays")
        << Navigation {1, 1, 2, MoodWarm, false} << int(DirectionForward)
        << Navigation {1, 1, 2, MoodWarm, false} << QStringList();
}

void NavigatorTest::rollCards()
{
    QFETCH(Navigation, before);
    QFETCH(int, direction);
    QFETCH(Navigation, after);
    QFETCH(QStringList, emitted);

    const StateStore store = freshStore(m_fixture, m_stateFolder, kNormal);
    before.store(store, kNormal);
    Navigator navigator(store);
    Emissions log;
    record(navigator, log);
    navigator.roll(Direction(direction));
    QCOMPARE(Navigation::stored(store, kNormal), after);
    QCOMPARE(log.names, emitted);
    verifyEmittedAfterWrites(log, after);
}

void NavigatorTest::filters_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<Navigation>("before");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("value");
    QTest::addColumn<Navigation>("after");
    QTest::addColumn<QStringList>("emitted");

    // Card 1 is warm and fails the calm filter; the first calm card is card 2 of segment 2. The
    // signals come in the order segment, filters, card.
    QTest::newRow("mood moves to the first passing card")
        << kNormal << Navigation {1, 1, 2, MoodAll, false} << "mood" << int(MoodCalm)
        << Navigation {2, 2, 2, MoodCalm, false} << QStringList {"segment", "filters", "card"};
    // Card 1 is the deck's exterior card, so it passes the filter and stays.
    QTest::newRow("exterior keeps a passing card")
        << kNormal << Navigation {1, 1, 2, MoodAll, false} << "exterior" << 1
        << Navigation {1, 1, 2, MoodAll, true} << QStringList {"filters"};
    QTest::newRow("no card passes: only the filter")
        << kNormal << Navigation {2, 2, 2, MoodAll, false} << "mood" << int(MoodRich)
        << Navigation {2, 2, 2, MoodRich, false} << QStringList {"filters"};
    // Showing made-to-order chips moves from card 3 back to card 2, the first card of segment 2.
    QTest::newRow("made-to-order chips shown")
        << kNormal << Navigation {2, 3, 2, MoodAll, false} << "mto" << 1
        << Navigation {2, 2, 2, MoodAll, false, true} << QStringList {"filters", "card"};
    QTest::newRow("same mood") << kNormal << Navigation {2, 3, 2, MoodCalm, false} << "mood"
                               << int(MoodCalm) << Navigation {2, 3, 2, MoodCalm, false}
                               << QStringList();
    // Duvalin's cards are fresh, so none of them is calm, yet card 2 stays stored and only the
    // filter signal goes out.
    QTest::newRow("duvalin cards never change the card")
        << kDuvalin << Navigation {1, 2, 1, MoodAll, false} << "mood" << int(MoodCalm)
        << Navigation {1, 2, 1, MoodCalm, false} << QStringList {"filters"};
    QTest::newRow("duvalin exterior filter")
        << kDuvalin << Navigation {1, 2, 1, MoodAll, false} << "exterior" << 1
        << Navigation {1, 2, 1, MoodAll, true} << QStringList {"filters"};
    QTest::newRow("duvalin made-to-order chips shown")
        << kDuvalin << Navigation {1, 2, 1, MoodAll, false} << "mto" << 1
        << Navigation {1, 2, 1, MoodAll, false, true} << QStringList {"filters"};
    // Refiltering alone draws the duvalin cards again; on normal cards it finds the first
    // passing card of the segment.
    QTest::newRow("duvalin refilter")
        << kDuvalin << Navigation {1, 2, 1, MoodAll, false} << "refilter" << 0
        << Navigation {1, 2, 1, MoodAll, false} << QStringList {"filters"};
    // Refiltering on segment 3 with card 2 stored moves to card 5, the first card of that segment
    // that passes all moods.
    QTest::newRow("normal refilter")
        << kNormal << Navigation {3, 2, 1, MoodAll, false} << "refilter" << 0
        << Navigation {3, 5, 1, MoodAll, false} << QStringList {"card"};
}

void NavigatorTest::filters()
{
    QFETCH(QUuid, collection);
    QFETCH(Navigation, before);
    QFETCH(QString, filter);
    QFETCH(int, value);
    QFETCH(Navigation, after);
    QFETCH(QStringList, emitted);

    const StateStore store = freshStore(m_fixture, m_stateFolder, collection);
    before.store(store, collection);
    Navigator navigator(store);
    Emissions log;
    record(navigator, log);
    // Any filter name other than the three listed runs refilter.
    if (filter == QLatin1String("mood"))
        navigator.setMoodFilter(Mood(value));
    else if (filter == QLatin1String("exterior"))
        navigator.setExteriorFilter(value != 0);
    else if (filter == QLatin1String("mto"))
        navigator.setShowMto(value != 0);
    else
        navigator.refilter();
    QCOMPARE(Navigation::stored(store, collection), after);
    QCOMPARE(log.names, emitted);
    verifyEmittedAfterWrites(log, after);
}

void NavigatorTest::search_data()
{
    QTest::addColumn<Navigation>("before");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<Navigation>("after");
    QTest::addColumn<QStringList>("emitted");

    // Matching ignores case: "n2-3" finds N2-3, and since card 2 is not exterior, the exterior
    // filter is cleared.
    QTest::newRow("exterior filter switched off for an interior card")
        << Navigation {1, 1, 1, MoodAll, true} << "n2-3" << Navigation {2, 2, 3, MoodAll, false}
        << QStringList {"segment", "filters", "card", "row"};
    QTest::newRow("warm card under the calm filter: all moods")
        << Navigation {2, 2, 1, MoodCalm, false} << "N1-2" << Navigation {1, 1, 2, MoodAll, false}
        << QStringList {"segment", "filters", "card", "row"};
    // Card 4 is off-white, so the mood filter becomes off-white. The row, already 1, does not
    // change, and no row signal is sent.
    QTest::newRow("off-white card sets its mood")
        << Navigation {1, 1, 1, MoodAll, false} << "N4-1"
        << Navigation {3, 4, 1, MoodOffwhite, false} << QStringList {"segment", "filters", "card"};
    // A chip of the card on show changes only the row: the card stays laid out.
    QTest::newRow("another chip of the card on show")
        << Navigation {2, 2, 1, MoodAll, false} << "N2-4" << Navigation {2, 2, 4, MoodAll, false}
        << QStringList {"row"};
    // "n card 3" matches card 3's long name; the stored row 3 is kept because a card, not a chip,
    // was found.
    QTest::newRow("a card by its name keeps the row")
        << Navigation {1, 1, 3, MoodAll, false} << "n card 3"
        << Navigation {2, 3, 3, MoodAll, false} << QStringList {"segment", "card"};
    QTest::newRow("the chip on show") << Navigation {2, 2, 3, MoodAll, false} << "N2-3"
                                      << Navigation {2, 2, 3, MoodAll, false} << QStringList();
    QTest::newRow("no hit changes nothing")
        << Navigation {1, 1, 1, MoodCalm, true} << "nothing" << Navigation {1, 1, 1, MoodCalm, true}
        << QStringList();
}

void NavigatorTest::search()
{
    QFETCH(Navigation, before);
    QFETCH(QString, phrase);
    QFETCH(Navigation, after);
    QFETCH(QStringList, emitted);

    const StateStore store = freshStore(m_fixture, m_stateFolder, kNormal);
    before.store(store, kNormal);
    Navigator navigator(store);
    Emissions log;
    record(navigator, log);
    // search returns whether it found anything: true for every phrase here except "nothing".
    QCOMPARE(navigator.search(phrase), phrase != QLatin1String("nothing"));
    QCOMPARE(Navigation::stored(store, kNormal), after);
    QCOMPARE(log.names, emitted);
    verifyEmittedAfterWrites(log, after);
}

void NavigatorTest::arrival_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<Navigation>("before");
    QTest::addColumn<QStringList>("emitted");

    // N2-3 lies on card 2, of segment 2.
    for (const char *way : {"search", "chip", "card and row"}) {
        // addRow formats the row name, giving two rows for each of the three ways, six in all.
        QTest::addRow("%s from another card", way) << way << Navigation {1, 1, 1, MoodAll, false}
                                                   << QStringList {"segment", "card", "row"};
        // Card 2 is already stored but the wheel is on segment 3, so no card signal is expected.
        QTest::addRow("%s on the card on show, the wheel turned away", way)
            << way << Navigation {3, 2, 1, MoodAll, false} << QStringList {"segment", "row"};
    }
}

// Every way of arriving at a chip ends on its card, with the wheel on the card's segment,
// and on its row.
void NavigatorTest::arrival()
{
    QFETCH(QString, way);
    QFETCH(Navigation, before);
    QFETCH(QStringList, emitted);

    const StateStore store = freshStore(m_fixture, m_stateFolder, kNormal);
    before.store(store, kNormal);
    Navigator navigator(store);
    // The target chip, N2-3: card 2, row 3.
    const DB::ColorEntry chip = chipAt(kNormal, 2, 3);
    Emissions log;
    record(navigator, log);
    if (way == QLatin1String("search")) {
        QVERIFY(navigator.search(chip.code()));
    } else if (way == QLatin1String("chip")) {
        QVERIFY(navigator.goToChip(kNormal, chip));
    } else {
        // The card roller's two steps: each is an action of its own.
        navigator.selectPage(2);
        navigator.selectRow(chip.rowIndex);
    }
    // Whatever the start, every way ends on segment 2, card 2, row 3, with the filters untouched.
    const Navigation after {2, 2, 3, MoodAll, false};
    QCOMPARE(Navigation::stored(store, kNormal), after);
    QCOMPARE(log.names, emitted);
    // selectPage emits before selectRow writes the row, so the snapshots of that way differ from
    // the final state and this check is left out.
    if (way != QLatin1String("card and row"))
        verifyEmittedAfterWrites(log, after);
}

// A chip of another collection, or one whose card does not load, leads nowhere.
void NavigatorTest::goToChipElsewhere()
{
    const StateStore store = freshStore(m_fixture, m_stateFolder, kNormal);
    const Navigation before {1, 1, 1, MoodAll, false};
    before.store(store, kNormal);
    Navigator navigator(store);
    Emissions log;
    record(navigator, log);

    // Duvalin chip D2-2 has a card in its own collection, yet goToChip refuses it from a navigator
    // on Normal.
    const DB::ColorEntry duvalinChip = chipAt(kDuvalin, 2, 2);
    QVERIFY(Navigator::hasCard(kDuvalin, duvalinChip));
    QVERIFY(!navigator.goToChip(kDuvalin, duvalinChip));
    DB::ColorEntry lost = chipAt(kNormal, 2, 3);
    // A Normal chip pointed at page id 9999, for which hasCard finds no card.
    lost.pageId = 9999;
    QVERIFY(!Navigator::hasCard(kNormal, lost));
    QVERIFY(!navigator.goToChip(kNormal, lost));
    // Both refusals leave the store and the signals untouched.
    QCOMPARE(Navigation::stored(store, kNormal), before);
    QCOMPARE(log.names, QStringList());
}

void NavigatorTest::schemeKinds_data()
{
    QTest::addColumn<bool>("subKind"); // the neutral sub-kind instead of the kind
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("after");

    // For the kind, the chosen value is stored as it is; the signal comes only when it differs
    // from the stored one.
    QTest::newRow("another kind") << false << int(Contrast) << int(Dramatic) << int(Dramatic);
    QTest::newRow("same kind") << false << int(Contrast) << int(Contrast) << int(Contrast);
    QTest::newRow("another sub-kind")
        << true << int(TonalNeutral) << int(NaturalNeutral) << int(NaturalNeutral);
    // The store keeps 7 to 9 and turns any other sub-kind into 7.
    QTest::newRow("no sub-kind over the tonal one")
        << true << int(TonalNeutral) << int(Harmonic) << int(TonalNeutral);
    // From NaturalNeutral the same choice ends on TonalNeutral, which is a change, so one signal
    // is expected.
    QTest::newRow("no sub-kind over another one")
        << true << int(NaturalNeutral) << int(Harmonic) << int(TonalNeutral);
}

void NavigatorTest::schemeKinds()
{
    QFETCH(bool, subKind);
    QFETCH(int, stored);
    QFETCH(int, chosen);
    QFETCH(int, after);

    const StateStore store = freshStore(m_fixture, m_stateFolder, kNormal);
    Navigator navigator(store);
    // read picks whichever of the two values the row is about.
    const auto read = [&store, subKind] {
        return int(subKind ? store.schemeNeutralSubKind(kNormal) : store.schemeKind(kNormal));
    };
    if (subKind)
        store.setSchemeNeutralSubKind(kNormal, SchemeKind(stored));
    else
        store.setSchemeKind(kNormal, SchemeKind(stored));
    QSignalSpy changed(&navigator, &Navigator::schemeChanged);
    int seen = -1;
    // The slot reads the store at emission, so seen shows whether the value was written before the
    // signal.
    connect(&navigator, &Navigator::schemeChanged, this, [&seen, &read] { seen = read(); });
    if (subKind)
        navigator.selectNeutralSubKind(SchemeKind(chosen));
    else
        navigator.selectSchemeKind(SchemeKind(chosen));
    QCOMPARE(read(), after);
    // Exactly one signal when the value read afterwards differs from the one stored before.
    QCOMPARE(changed.count(), after != stored ? 1 : 0);
    if (after != stored)
        QCOMPARE(seen, after);
}

void NavigatorTest::tabPage()
{
    const StateStore store = freshStore(m_fixture, m_stateFolder, kNormal);
    Navigator navigator(store);
    store.setTabPageIndex(kNormal, PageOfColorSchemes);
    QSignalSpy changed(&navigator, &Navigator::tabPageChanged);
    // Choosing the page already stored emits nothing.
    navigator.selectTabPage(PageOfColorSchemes);
    QCOMPARE(changed.count(), 0);

    navigator.selectTabPage(PageOfProducts);
    QCOMPARE(store.tabPageIndex(kNormal), PageOfProducts);
    QCOMPARE(changed.count(), 1);
    // The first argument of the first emission, converted to TabBarPage.
    QCOMPARE(changed.first().first().value<TabBarPage>(), PageOfProducts);
}

void NavigatorTest::lookUp_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("labs");
    QTest::addColumn<QString>("found"); // the chip found outright; empty for none
    QTest::addColumn<QStringList>("candidates"); // to choose among; the first ones only
    QTest::addColumn<int>("candidateCount");
    QTest::addColumn<bool>("labsRead");

    // deckColor(2, 3) is (80, 150, 110), the chip N2-3. faraway matches no chip's RGB, so only the
    // supplied CIELAB values decide its rows.
    const QColor chip = deckColor(2, 3);
    const QColor faraway(1, 2, 3);
    // (82, 148, 110) is found from RGB alone, and the CIELAB values are never asked for.
    QTest::newRow("within 2 of a chip") << QColor(chip.red() + 2, chip.green() - 2, chip.blue())
                                        << int(DeckLabs) << "N2-3" << QStringList() << 0 << false;
    // (83, 150, 110) finds nothing outright; the six nearest chips are offered with N2-3 first,
    // and the CIELAB values are read.
    QTest::newRow("3 away: the user chooses among the 6 nearest")
        << QColor(chip.red() + 3, chip.green(), chip.blue()) << int(DeckLabs) << QString()
        << QStringList {"N2-3"} << 6 << true;
    // The entry carries faraway's own CIELAB under N1-1's row id, so the distance is 0 and N1-1 is
    // found directly.
    QTest::newRow("below 0.01 by CIEDE2000")
        << faraway << int(ExactForN1_1) << "N1-1" << QStringList() << 0 << true;
    QTest::newRow("the only candidate")
        << faraway << int(OnlyN4_2) << "N4-2" << QStringList() << 0 << true;
    // The entry under row id 9999 loads no chip and is dropped. Unlike in the OnlyN4_2 row, the
    // one candidate left is still offered as a choice.
    QTest::newRow("a candidate that does not load is left out")
        << faraway << int(WithUnloadable) << QString() << QStringList {"N4-2"} << 1 << true;
    QTest::newRow("no chips") << faraway << int(NoLabs) << QString() << QStringList() << 0 << true;
    // A transparent colour finds nothing and never reads the CIELAB values.
    QTest::newRow("transparent") << QColor(Qt::transparent) << int(DeckLabs) << QString()
                                 << QStringList() << 0 << false;
}

// The chip a colour leads to; the chips' CIELAB values are read only when the colour's RGB
// values find no chip.
void NavigatorTest::lookUp()
{
    QFETCH(QColor, color);
    QFETCH(int, labs);
    QFETCH(QString, found);
    QFETCH(QStringList, candidates);
    QFETCH(int, candidateCount);
    QFETCH(bool, labsRead);

    const StateStore store = freshStore(m_fixture, m_stateFolder, kNormal);
    const Navigator navigator(store);
    // The CIELAB of a deck chip's colour, tagged with that chip's row id.
    const auto labOf = [](int pageIndex, int rowIndex) {
        DB::LabEntry lab = labFromColor(deckColor(pageIndex, rowIndex));
        lab.rowId = chipAt(kNormal, pageIndex, rowIndex).id;
        return lab;
    };
    QVector<DB::LabEntry> entries;
    // NoLabs falls to the default case and leaves entries empty; DeckLabs loads every chip of
    // Normal.
    switch (labs) {
    case DeckLabs:
        DB::loadLabEntries(kNormal, entries);
        break;
    case ExactForN1_1: {
        DB::LabEntry exact = labFromColor(color);
        exact.rowId = chipAt(kNormal, 1, 1).id;
        entries = {labOf(4, 2), exact};
        break;
    }
    case OnlyN4_2:
        entries = {labOf(4, 2)};
        break;
    case WithUnloadable: {
        DB::LabEntry lost = labOf(1, 1);
        lost.rowId = 9999;
        entries = {lost, labOf(4, 2)};
        break;
    }
    default:
        break;
    }
    // lookUp receives a callable rather than the values, and read records whether that callable
    // was invoked.
    bool read = false;
    const ChipLabValues values(entries);
    const ChipLookup result = navigator.lookUp(
        color, [&values, &read ]() -> const auto & {
            read = true;
            return values;
        });
    // Only the leading candidate codes are checked one by one; candidateCount gives the full
    // number.
    QCOMPARE(result.found, !found.isEmpty());
    if (result.found)
        QCOMPARE(result.chip.code(), found);
    QCOMPARE(result.needsChoice, candidateCount > 0);
    QCOMPARE(int(result.candidates.size()), candidateCount);
    for (int i = 0; i < candidates.size(); ++i)
        QCOMPARE(result.candidates.at(i).code(), candidates.at(i));
    QCOMPARE(read, labsRead);
}

void NavigatorTest::qtTranslationLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("tried");
    QTest::newRow("English") << "en" << QStringList {"en"};
    // "de-DE" is tried as de_DE, then as the bare language.
    QTest::newRow("German with its region") << "de-DE" << QStringList {"de_DE", "de"};
    // Qt has no Bokmål translation of its own; Nynorsk is the nearest it has.
    QTest::newRow("Norwegian Bokmål") << "nb" << QStringList {"nb", "no", "nn"};
    // Bokmål and the broader Norwegian code are each tried first, then each other, then Nynorsk.
    QTest::newRow("Norwegian") << "no" << QStringList {"no", "nb", "nn"};
    // A blank language yields nothing to try.
    QTest::newRow("none") << " " << QStringList {};
}

void NavigatorTest::qtTranslationLanguages()
{
    QFETCH(QString, language);
    QFETCH(QStringList, tried);
    QCOMPARE(Corvane::qtTranslationLanguages(language), tried);
}

// Qt's own texts (the dialogs' buttons) follow the language of the collection on show, from
// preparing the first collection to switching back and forth.
void NavigatorTest::qtTranslationsFollowTheCollection()
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The checks need Qt's Nynorsk file, the one the Bokmål collection falls back to; without it
    // the case is skipped rather than failed.
    if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_nn.qm")))
        QSKIP(qPrintable(QStringLiteral("Qt's Norwegian translation %1/qtbase_nn.qm is not "
                                        "installed (Debian: qt6-translations-l10n)")
                             .arg(folder)));
    // Reads Qt's Cancel text in the QPlatformTheme context, as currently translated.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };

    const StateStore store = freshStore(m_fixture, m_stateFolder, kDuvalin);
    Navigator navigator(store);
    // Preparing Duvalin, whose texts are in Bokmål, already loads Qt's translation.
    navigator.prepareCollection(kDuvalin);
    QCOMPARE(cancel(), QStringLiteral("Avbryt"));
    QVERIFY(navigator.switchTo(kNormal));
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
    QVERIFY(navigator.switchTo(kDuvalin));
    QCOMPARE(cancel(), QStringLiteral("Avbryt"));
    // A collection whose texts name no language leaves Qt's texts in English.
    QVERIFY(!useQtTranslations(QString()));
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
}

TESSARY_REGISTER_TEST(NavigatorTest);
