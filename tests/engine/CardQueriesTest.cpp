/*
 * Exercises the card and chip queries over deck A, built from kCards in segments 2, 5 and 9, and
 * the empty deck B. The tests cover finding a segment or its first card under mood and exterior
 * filters with wrap-around, and stepping to the neighbouring card. They also cover loading cards
 * and chips by index, id, position, code or colour, the segment list and CIELAB values, a card
 * shared between collections, and the status each query returns once the file is gone. Every test
 * builds its own fixture, and cleanup resets engine state between runs.
 */
#include "CardQueriesTest.h"

#include "CardQueries.h"
#include "CollectionFixture.h"
#include "CollectionRegistry.h"
#include "Enums.h"
#include "TestDecks.h"
#include "TestMain.h"

#include <QSqlQuery>
#include <QTest>

#include <algorithm>

using namespace Corvane;
using namespace Corvane::DB;
using namespace Corvane::Test;

namespace {

// One card of deck A: its page index, its segment, and the MOOD and EXTERIOR values written to its
// page.
struct CardSpec
{
    int pageIndex;
    int segment;
    int mood;
    int exterior;
};

// Deck A: two cards in each of the segments 2, 5 and 9 with mixed moods and exterior flags.
constexpr CardSpec kCards[]
    = {{1, 2, MoodFresh, 1},   {2, 2, MoodOffwhite, 0}, {3, 5, MoodWarm, 0},
       {4, 5, MoodNeutral, 1}, {5, 9, MoodCalm, 1},     {6, 9, MoodFresh, 0}};

// Builds deck A (id 1) with the cards above, each holding one chip "C<page>-1"; card 1
// holds three chips stored out of order. Deck B (id 2) is empty.
void buildDeck(CollectionFixture &fixture)
{
    createDecks(fixture);
    for (const CardSpec &card : kCards) {
        const qint64 pageId = fixture.addPage(
            kDeckFile, 1, card.pageIndex, card.segment,
            {{QStringLiteral("MOOD"), card.mood}, {QStringLiteral("EXTERIOR"), card.exterior}});
        // Card 1 gets chips at positions 3, 1, 2 so that tests can see loaded chips come back
        // sorted by position.
        const QList<int> positions = card.pageIndex == 1 ? QList<int> {3, 1, 2} : QList<int> {1};
        for (const int position : positions) {
            // Red is ten times the page index and green is the position, so every chip has its own
            // colour; for example, chip 2 of card 1 is (10, 2, 0) and chip 1 of card 3 is (30, 1,
            // 0).
            fixture.addRow(kDeckFile, 1, pageId, position, QColor(10 * card.pageIndex, position, 0),
                           {{QStringLiteral("CODE"),
                             QStringLiteral("C%1-%2").arg(card.pageIndex).arg(position)}});
        }
    }
    fixture.activate();
}

// Lists the position of each loaded chip in the order the page holds them, to compare sort order.
QList<int> rowIndexes(const ColorPage &page)
{
    QList<int> indexes;
    for (const ColorEntry &entry : page.rows)
        indexes.append(entry.rowIndex);
    return indexes;
}

} // namespace

void CardQueriesTest::cleanup()
{
    resetEngineState();
}

void CardQueriesTest::firstPageInSegment_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("mood");
    QTest::addColumn<bool>("exterior");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("foundSegment");
    QTest::addColumn<int>("foundPage");

    QTest::newRow("segment with cards") << 2 << int(MoodAll) << false << 0 << 2 << 1;
    QTest::newRow("gap goes to the next segment") << 6 << int(MoodAll) << false << 0 << 9 << 5;
    // Segment 10 lies past 9, the last, so the search wraps to segment 2 and its first card, 1.
    QTest::newRow("past the last segment wraps") << 10 << int(MoodAll) << false << 0 << 2 << 1;
    // In segment 2 only card 1 is exterior; card 2 is offwhite, which MoodAll leaves out anyway.
    QTest::newRow("all moods skip offwhite") << 2 << int(MoodAll) << true << 0 << 2 << 1;
    // From segment 3 with exterior on, segment 5 has inside card 3 and exterior but neutral card
    // 4, which MoodAll skips here, so the search reaches segment 9 and card 5.
    QTest::newRow("all moods skip neutral") << 3 << int(MoodAll) << true << 0 << 9 << 5;
    QTest::newRow("single mood") << 3 << int(MoodNeutral) << false << 0 << 5 << 4;
    QTest::newRow("single mood wraps") << 6 << int(MoodNeutral) << false << 0 << 5 << 4;
    // Offwhite is found only when asked for by itself: segment 1 is empty, so the search moves on
    // to segment 2 and card 2.
    QTest::newRow("offwhite is found by itself") << 1 << int(MoodOffwhite) << false << 0 << 2 << 2;
    // Deck A has no MoodRich card, so with -6 the segment stays at the one asked for and the page
    // index becomes -1.
    QTest::newRow("no card of the mood") << 6 << int(MoodRich) << false << -6 << 6 << -1;
    // Card 3 is the only warm card and it is inside, so the exterior filter leaves none.
    QTest::newRow("no exterior card of the mood") << 6 << int(MoodWarm) << true << -6 << 6 << -1;
}

void CardQueriesTest::firstPageInSegment()
{
    QFETCH(int, segment);
    QFETCH(int, mood);
    QFETCH(bool, exterior);
    QFETCH(int, status);
    QFETCH(int, foundSegment);
    QFETCH(int, foundPage);

    CollectionFixture fixture;
    buildDeck(fixture);

    int outSegment = 0;
    // The segment search, the index search and the full page load take the same filters and must
    // agree on the status of each row.
    QCOMPARE(findSegmentWithPages(kDeckA, segment, mood, exterior, outSegment), status);
    QCOMPARE(outSegment, foundSegment);

    int outPageIndex = 0;
    QCOMPARE(findFirstPageIndexInSegment(kDeckA, segment, mood, exterior, outPageIndex), status);
    QCOMPARE(outPageIndex, foundPage);

    ColorPage page;
    page.pageIndex = 99;
    QCOMPARE(loadFirstPageInSegment(kDeckA, segment, mood, exterior, page), status);
    // On -6 the caller's page stays as it was.
    QCOMPARE(page.pageIndex, status == 0 ? foundPage : 99);
    if (status == 0) {
        QCOMPARE(page.segment, foundSegment);
        QVERIFY(!page.rows.empty());
        // Chip 1 of the found card comes first, which shows the chips are loaded with the page and
        // carry collection 1.
        QCOMPARE(page.rows.front().code(), QStringLiteral("C%1-1").arg(foundPage));
        QCOMPARE(page.rows.front().collectionId, qint64(1));
    }
}

void CardQueriesTest::neighbourPage_data()
{
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("mood");
    QTest::addColumn<bool>("exterior");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("foundPage");

    // Card 2 is offwhite, so MoodAll steps over it from 1 to 3.
    QTest::newRow("forward skips offwhite") << 1 << false << int(MoodAll) << false << 0 << 3;
    QTest::newRow("backward skips offwhite") << 3 << true << int(MoodAll) << false << 0 << 1;
    QTest::newRow("forward from the last wraps") << 6 << false << int(MoodAll) << false << 0 << 1;
    QTest::newRow("backward from the first wraps") << 1 << true << int(MoodAll) << false << 0 << 6;
    // Cards 2 and 3 are inside and card 4 is exterior but neutral, so with exterior on the next
    // card from 1 is 5.
    QTest::newRow("exterior skips neutral and inside cards")
        << 1 << false << int(MoodAll) << true << 0 << 5;
    QTest::newRow("exterior wraps forward") << 5 << false << int(MoodAll) << true << 0 << 1;
    QTest::newRow("exterior wraps backward") << 1 << true << int(MoodAll) << true << 0 << 5;
    // Cards 1 and 6 are the fresh ones: backward from 4 the nearest is 1, and backward from 1 the
    // search wraps to 6.
    QTest::newRow("one mood backward") << 4 << true << int(MoodFresh) << false << 0 << 1;
    QTest::newRow("one mood wraps backward") << 1 << true << int(MoodFresh) << false << 0 << 6;
    // The current card never counts as its own neighbour: card 3 is the only warm card, so
    // stepping from it finds nothing.
    QTest::newRow("only the current card passes")
        << 3 << false << int(MoodWarm) << false << -6 << -1;
    QTest::newRow("only the current offwhite card")
        << 2 << true << int(MoodOffwhite) << false << -6 << -1;
    QTest::newRow("no card passes") << 1 << false << int(MoodRich) << false << -6 << -1;
}

void CardQueriesTest::neighbourPage()
{
    QFETCH(int, pageIndex);
    QFETCH(bool, backward);
    QFETCH(int, mood);
    QFETCH(bool, exterior);
    QFETCH(int, status);
    QFETCH(int, foundPage);

    CollectionFixture fixture;
    buildDeck(fixture);

    ColorPage page;
    QCOMPARE(loadNeighbourPage(kDeckA, pageIndex, backward, mood, exterior, page), status);
    QCOMPARE(page.pageIndex, foundPage);
    if (status == 0) {
        QCOMPARE(page.rows.front().code(), QStringLiteral("C%1-1").arg(foundPage));
        QCOMPARE(page.rows.front().collectionId, qint64(1));
    }
}

// Card 1 stores its chips as 3, 1, 2; each load path must return them as 1, 2, 3.
void CardQueriesTest::pagesSortTheirChips()
{
    CollectionFixture fixture;
    buildDeck(fixture);
    const QList<int> sorted {1, 2, 3};

    ColorPage byIndex;
    QCOMPARE(loadPageByIndex(kDeckA, 1, byIndex), 0);
    QCOMPARE(rowIndexes(byIndex), sorted);
    // The page carries the card's MOOD and EXTERIOR columns: card 1 is fresh and exterior.
    QCOMPARE(byIndex.mood, int(MoodFresh));
    QVERIFY(byIndex.exterior);

    ColorPage first;
    // Segment 1 has no cards, so this lands on card 1 in segment 2.
    QCOMPARE(loadFirstPageInSegment(kDeckA, 1, MoodAll, false, first), 0);
    QCOMPARE(rowIndexes(first), sorted);

    ColorPage neighbour;
    // Forward from the last card, 6, wraps to card 1.
    QCOMPARE(loadNeighbourPage(kDeckA, 6, false, MoodAll, false, neighbour), 0);
    QCOMPARE(rowIndexes(neighbour), sorted);

    ColorPage missing;
    // An index with no card gives -1 and sets pageIndex to -1.
    QCOMPARE(loadPageByIndex(kDeckA, 42, missing), -1);
    QCOMPARE(missing.pageIndex, -1);
}

void CardQueriesTest::pageById()
{
    CollectionFixture fixture;
    buildDeck(fixture);
    ColorPage byIndex;
    QCOMPARE(loadPageByIndex(kDeckA, 1, byIndex), 0);

    ColorPage withRows;
    // With the flag false the chips load as well; with true, as in the next load, the rows stay
    // empty.
    QCOMPARE(loadPageById(kDeckA, byIndex.id, false, withRows), 0);
    QCOMPARE(withRows.pageIndex, 1);
    QCOMPARE(withRows.segment, 2);
    QCOMPARE(rowIndexes(withRows), QList<int>({1, 2, 3}));
    QCOMPARE(withRows.rows.front().segment, 1); // the chip's own SEGMENT, not the card's

    ColorPage pageOnly;
    QCOMPARE(loadPageById(kDeckA, byIndex.id, true, pageOnly), 0);
    QCOMPARE(pageOnly.pageIndex, 1);
    QVERIFY(pageOnly.rows.empty());

    // A card of another collection is not found through this one.
    ColorPage other;
    QCOMPARE(loadPageById(kDeckB, byIndex.id, false, other), -1);
    // An id that matches no card gives -1 too.
    QCOMPARE(loadPageById(kDeckA, 4242, false, other), -1);
}

void CardQueriesTest::rowLookups()
{
    CollectionFixture fixture;
    buildDeck(fixture);

    ColorEntry entry;
    // Position 2 of card 1 holds chip C1-2, stored with colour (10, 2, 0).
    QCOMPARE(loadRowAt(kDeckA, 1, 2, entry), 0);
    QCOMPARE(entry.code(), QStringLiteral("C1-2"));
    QCOMPARE(entry.rowIndex, 2);
    const qint64 rowId = entry.id;

    ColorEntry byId;
    QCOMPARE(loadRowById(kDeckA, rowId, byId), 0);
    QCOMPARE(byId.code(), QStringLiteral("C1-2"));
    QCOMPARE(byId.collectionId, qint64(1));
    QCOMPARE(byId.color(), QColor(10, 2, 0));

    // A missing position and a missing card both give -1, and the entry's id is reset to -1.
    QCOMPARE(loadRowAt(kDeckA, 1, 9, entry), -1);
    QCOMPARE(entry.id, qint64(-1));
    QCOMPARE(loadRowAt(kDeckA, 99, 1, entry), -1);
    QCOMPARE(loadRowById(kDeckA, 4242, byId), -1);
    QVERIFY(byId.code().isEmpty());
}

void CardQueriesTest::rowNearRgb_data()
{
    QTest::addColumn<QColor>("stored");
    QTest::addColumn<int>("status");

    // The target is (100, 100, 100): a stored chip matches when each component differs by at most
    // two, so 102 and 98 pass while 103 and 97 do not.
    QTest::newRow("exact") << QColor(100, 100, 100) << 0;
    QTest::newRow("within two in each component") << QColor(102, 98, 100) << 0;
    QTest::newRow("two below in blue") << QColor(100, 100, 98) << 0;
    QTest::newRow("three above in red") << QColor(103, 100, 100) << -1;
    QTest::newRow("three below in green") << QColor(100, 97, 100) << -1;
}

void CardQueriesTest::rowNearRgb()
{
    QFETCH(QColor, stored);
    QFETCH(int, status);

    CollectionFixture fixture;
    createDecks(fixture);
    // One card with one chip leaves the nearest-colour search nothing else to find.
    const qint64 pageId = fixture.addPage(kDeckFile, 1, 1, 1);
    fixture.addRow(kDeckFile, 1, pageId, 1, stored,
                   {{QStringLiteral("CODE"), QStringLiteral("N")}});
    fixture.activate();

    ColorEntry entry;
    QCOMPARE(loadRowNearRgb(kDeckA, QColor(100, 100, 100), entry), status);
    QCOMPARE(entry.code(), status == 0 ? QStringLiteral("N") : QString());
}

void CardQueriesTest::segmentsAndExteriorMoods()
{
    CollectionFixture fixture;
    buildDeck(fixture);

    QVector<int> segments;
    QCOMPARE(loadSegments(kDeckA, segments), 0);
    // The six cards share three segments, and each segment appears once.
    QCOMPARE(segments, QVector<int>({2, 5, 9}));
    // Deck B has no cards, so the list is emptied and the call returns -1.
    QCOMPARE(loadSegments(kDeckB, segments), -1);
    QVERIFY(segments.isEmpty());

    QVERIFY(hasExteriorPageWithMood(kDeckA, MoodFresh));
    // Card 4 is an exterior neutral card; card 3, the only warm card, is inside, so the warm check
    // is false.
    QVERIFY(hasExteriorPageWithMood(kDeckA, MoodNeutral));
    QVERIFY(!hasExteriorPageWithMood(kDeckA, MoodWarm));
    QVERIFY(!hasExteriorPageWithMood(kDeckB, MoodFresh));
}

void CardQueriesTest::collectionWithoutChips()
{
    CollectionFixture fixture;
    buildDeck(fixture);

    // Starts with one entry, so the empty result shows the list is cleared.
    QVector<LabEntry> entries {LabEntry()};
    QCOMPARE(loadLabEntries(kDeckB, entries), 0);
    QVERIFY(entries.isEmpty());

    QCOMPARE(loadLabEntries(kDeckA, entries), 0);
    // Card 1 has three chips and cards 2 to 6 have one each: 3 + 5 = 8 entries.
    QCOMPARE(entries.size(), 8);
    QVERIFY(std::all_of(entries.cbegin(), entries.cend(),
                        [](const LabEntry &entry) { return entry.rowId > 0 && entry.l == 50.0; }));
}

void CardQueriesTest::pageMappedToTwoCollections()
{
    CollectionFixture fixture;
    buildDeck(fixture);
    // Card 7 belongs to deck A and is shown in deck B as well.
    const qint64 pageId = fixture.addPage(kDeckFile, 1, 7, 4);
    fixture.mapPage(kDeckFile, 2, pageId);
    fixture.addRow(kDeckFile, 1, pageId, 1, QColor(7, 7, 7),
                   {{QStringLiteral("CODE"), QStringLiteral("SHARED")}});

    // Each lookup path must reach card 7 through either collection.
    for (const QUuid &collection : {kDeckA, kDeckB}) {
        ColorPage page;
        QCOMPARE(loadPageByIndex(collection, 7, page), 0);
        QCOMPARE(page.id, pageId);
        QCOMPARE(page.rows.size(), std::size_t(1));
        // The chip keeps the collection of its ROW table column.
        QCOMPARE(page.rows.front().collectionId, qint64(1));
        QCOMPARE(loadPageById(collection, pageId, false, page), 0);
        ColorEntry entry;
        QCOMPARE(loadRowAt(collection, 7, 1, entry), 0);
        QCOMPARE(entry.code(), QStringLiteral("SHARED"));
    }
    QVector<int> segments;
    QCOMPARE(loadSegments(kDeckB, segments), 0);
    // Card 7 is deck B's only card, so segment 4 is its only segment.
    QCOMPARE(segments, QVector<int>({4}));
    // Deck B's CIELAB values are those of the chip on the card it shares, and no other.
    QVector<LabEntry> entries;
    QCOMPARE(loadLabEntries(kDeckB, entries), 0);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(loadLabEntries(kDeckA, entries), 0);
    // Deck A counts the shared chip too: 8 + 1 = 9.
    QCOMPARE(entries.size(), 9);
}

void CardQueriesTest::labValueFunctionIsOursAlone()
{
    CollectionFixture fixture;
    buildDeck(fixture);
    // A collection file's own SQL that calls the function which gathers the CIELAB values.
    fixture.exec(kDeckFile,
                 QStringLiteral("CREATE VIEW LAB_CALL AS SELECT tessary_lab_row(1, 1, 1, 50.0, "
                                "0.0, 0.0)"));
    // Opens deck A's connection so the raw queries below run on the connection the engine itself
    // uses.
    QCOMPARE(ensureConnection(kDeckA), 0);
    QSqlQuery query(connectionFor(kDeckA));
    // Given a number where the sink belongs, it keeps nothing anywhere.
    QVERIFY(query.exec(QStringLiteral("SELECT tessary_lab_row(1, 1, 1, 50.0, 0.0, 0.0)")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 0);
    // The file's SQL may not call it at all.
    QVERIFY(!query.exec(QStringLiteral("SELECT * FROM LAB_CALL")));
    QVector<LabEntry> entries;
    // After both calls, a real load still finds deck A's eight entries, so neither call added
    // values.
    QCOMPARE(loadLabEntries(kDeckA, entries), 0);
    QCOMPARE(entries.size(), 8);
}

void CardQueriesTest::rowByCodeInEnabledCollections_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("enabled");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("foundCode");

    QTest::newRow("plain code") << "SW 6258" << 1 << 0 << "SW 6258";
    QTest::newRow("case is ignored") << "sw 6258" << 1 << 0 << "SW 6258";
    QTest::newRow("code with a quote") << "O'Neil Red" << 1 << 0 << "O'Neil Red";
    QTest::newRow("code with a double quote") << "6\" Blue" << 1 << 0 << "6\" Blue";
    QTest::newRow("code outside ASCII in another case") << "ÆRØ 12" << 1 << 0 << "Ærø 12";
    // Quote characters are matched as text, so the crafted value finds no row.
    QTest::newRow("crafted code changes nothing") << "x' OR '1'='1" << 1 << -1 << "";
    QTest::newRow("unknown code") << "NOPE" << 1 << -1 << "";
    // With the collection's enabled flag at 0, even a stored code is not found.
    QTest::newRow("disabled collection") << "SW 6258" << 0 << -1 << "";
}

void CardQueriesTest::rowByCodeInEnabledCollections()
{
    QFETCH(QString, code);
    QFETCH(int, enabled);
    QFETCH(int, status);
    QFETCH(QString, foundCode);

    CollectionFixture fixture;
    fixture.createFile(kDeckFile);
    // The last argument is the enabled flag from the data row.
    fixture.addCollection(kDeckFile, 1, kDeckA.toString(), QStringLiteral("A"), QStringLiteral("A"),
                          1, enabled);
    const qint64 pageId = fixture.addPage(kDeckFile, 1, 1, 1);
    int position = 1;
    // Codes with a single quote, a double quote and letters outside ASCII check that matching
    // works on values and ignores case beyond ASCII.
    for (const QString &stored : {QStringLiteral("SW 6258"), QStringLiteral("O'Neil Red"),
                                  QStringLiteral("6\" Blue"), QString::fromUtf8("Ærø 12")}) {
        fixture.addRow(kDeckFile, 1, pageId, position++, QColor(1, 2, 3),
                       {{QStringLiteral("CODE"), stored}});
    }
    fixture.activate();

    ColorEntry entry;
    QCOMPARE(findRowByCodeInEnabledCollections(code, entry), status);
    QCOMPARE(entry.code(), foundCode);
    // The collection id is 1 on success and reset to -1 on failure.
    QCOMPARE(entry.collectionId, status == 0 ? qint64(1) : qint64(-1));
}

void CardQueriesTest::rowByRgbInEnabledCollections()
{
    CollectionFixture fixture;
    buildDeck(fixture);
    // Collection 3 is added with its enabled flag at 0, so its chip HIDDEN must not be found by
    // colour.
    fixture.addCollection(kDeckFile, 3, kUnknownDeck.toString(), QStringLiteral("OFF"),
                          QStringLiteral("Off"), 3, 0);
    const qint64 pageId = fixture.addPage(kDeckFile, 3, 1, 1);
    fixture.addRow(kDeckFile, 3, pageId, 1, QColor(200, 201, 202),
                   {{QStringLiteral("CODE"), QStringLiteral("HIDDEN")}});

    ColorEntry entry;
    // (30, 1, 0) is chip 1 of card 3; the entry's collection id maps back to kDeckA.
    QCOMPARE(findRowByRgbInEnabledCollections(QColor(30, 1, 0), entry), 0);
    QCOMPARE(entry.code(), QStringLiteral("C3-1"));
    QCOMPARE(collectionUuidForDbId(entry.collectionId), kDeckA);
    // One step off in red finds nothing, so unlike loadRowNearRgb, which allows two per component,
    // this search needs the exact colour.
    QCOMPARE(findRowByRgbInEnabledCollections(QColor(31, 1, 0), entry), -1);
    QCOMPARE(entry.id, qint64(-1));
    QCOMPARE(findRowByRgbInEnabledCollections(QColor(200, 201, 202), entry), -1);
}

void CardQueriesTest::connectionErrors()
{
    CollectionFixture fixture;
    createDecks(fixture);
    // The engine finds the deck file, which is then removed, so the collections stay known but
    // cannot be opened.
    QVERIFY(discoverThenRemoveDeckFile(fixture));

    ColorEntry entry;
    entry.red = 5;
    // Each failure has its own status: a null id, an id the registry does not know, and a known
    // collection whose file is gone.
    QCOMPARE(loadRowById(QUuid(), 1, entry), -2);
    QCOMPARE(entry.red, -1); // emptied before the failure
    QCOMPARE(loadRowAt(kUnknownDeck, 1, 1, entry), -4);
    QCOMPARE(loadRowNearRgb(kDeckA, QColor(1, 2, 3), entry), -5);
    int segment = 0;
    QCOMPARE(findSegmentWithPages(kDeckA, 3, MoodAll, false, segment), -5);
    // On failure the segment keeps the value that was asked for.
    QCOMPARE(segment, 3);
    ColorPage page;
    QCOMPARE(loadNeighbourPage(kDeckA, 1, false, MoodAll, false, page), -5);
    QVector<int> segments {1};
    QCOMPARE(loadSegments(kDeckA, segments), -5);
    QVERIFY(segments.isEmpty());
    // Without an answer the exterior filter stays available.
    QVERIFY(hasExteriorPageWithMood(kDeckA, MoodFresh));
}

TESSARY_REGISTER_TEST(CardQueriesTest);
