/*
 * Checks the capture lookups against the two decks that buildCaptureDecks writes. The tests cover
 * which collections take part and in what order, how a single name finds chips without regard to
 * case, how matches for several names are grouped and repeats dropped, and what every call returns
 * when no collection file exists. Each test builds its own fixture, and cleanup resets engine
 * state so no connection or registry entry reaches the next test or data row.
 */
#include "CaptureQueriesTest.h"

#include "CaptureDecks.h"
#include "CaptureQueries.h"
#include "CollectionFixture.h"
#include "CollectionRegistry.h"
#include "ModuleValues.h"
#include "StatusCodes.h"
#include "TestDecks.h"
#include "TestMain.h"

#include <QTest>

using namespace Corvane;
using namespace Corvane::DB;
using namespace Corvane::Test;

void CaptureQueriesTest::cleanup()
{
    // QtTest calls this after every test function and every data row, so one row's collections and
    // connections never affect the next.
    resetEngineState();
}

void CaptureQueriesTest::captureCollectionsByPriority()
{
    CollectionFixture fixture;
    buildCaptureDecks(fixture);
    // The list starts with a stale 99, so the result shows the call replaces the content instead
    // of appending to it.
    QVector<qint64> ids {99};
    QCOMPARE(loadCaptureCollectionIds(ids), int(StatusOk));
    // Deck 2 comes before deck 1: the order follows the capture priority, not the id.
    QCOMPARE(ids, (QVector<qint64> {2, 1}));
}

void CaptureQueriesTest::matches_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("code in another case") << "A-100" << QStringList {"a-100@1"};
    QTest::newRow("lower-case name") << "b-300" << QStringList {"B-300@2"};
    QTest::newRow("name in two collections, lower priority value first")
        << "misty blue" << QStringList {"B-300@2", "a-100@1"};
    QTest::newRow("second searched name column") << "o'hara" << QStringList {"B-400@2"};
    QTest::newRow("collections without a priority or with capture off are left out")
        << "Sand" << QStringList {"A-200@1"};
    QTest::newRow("name outside ASCII in upper case") << "RØD FJORD" << QStringList {"B-700@2"};
    QTest::newRow("name outside ASCII in lower case") << "rød fjord" << QStringList {"B-700@2"};
    QTest::newRow("name column not searched") << "Hidden Name" << QStringList();
    QTest::newRow("quote that would end the literal") << "x' OR '1'='1" << QStringList();
    QTest::newRow("statement text") << "') OR 1=1 --" << QStringList();
    // The empty name must not match rows whose name columns are themselves empty.
    QTest::newRow("empty name, although name columns are empty") << "" << QStringList();
    QTest::newRow("blank name") << "  " << QStringList();
}

// Names are compared as values: quotes and SQL in a capture file find nothing and break
// nothing.
void CaptureQueriesTest::matches()
{
    QFETCH(QString, name);
    QFETCH(QStringList, found);

    CollectionFixture fixture;
    buildCaptureDecks(fixture);
    // Starts with one default entry so the comparison also proves the call clears its output
    // first.
    QVector<ColorEntry> entries(1);
    QCOMPARE(findCaptureMatches(name, entries), int(StatusOk));
    QCOMPARE(captureCodes(entries), found);
}

// A card of A also mapped to B: its chip is found through each collection, and each find
// names the collection it came through, not the chip's own.
void CaptureQueriesTest::pageSharedByTwoCaptureCollections()
{
    CollectionFixture fixture;
    buildCaptureDecks(fixture);
    const qint64 shared = fixture.addPage(kDeckFile, 1, 7, 1);
    fixture.addRow(kDeckFile, 1, shared, 1, QColor(1, 2, 3),
                   {{QStringLiteral("CODE"), QStringLiteral("S-1")}});
    fixture.mapPage(kDeckFile, 2, shared);

    QVector<ColorEntry> entries;
    QCOMPARE(findCaptureMatches(QStringLiteral("s-1"), entries), int(StatusOk));
    QCOMPARE(captureCodes(entries), (QStringList {"S-1@2", "S-1@1"}));
    // Both finds carry the same chip id; only the collection they report differs.
    QCOMPARE(entries.at(0).id, entries.at(1).id);
}

void CaptureQueriesTest::collectGroupsByPriorityAndDropsRepeats()
{
    CollectionFixture fixture;
    buildCaptureDecks(fixture);
    QVector<ColorEntry> entries;
    // MISTY BLUE and misty blue find the same chips, which appear only once in the result; names
    // without a match add nothing and cause no error.
    const QStringList names {"A-200", "MISTY BLUE", "misty blue", "nothing", "it's", "Harbour"};
    QCOMPARE(collectCaptureMatches(names, entries), int(StatusOk));
    // B (priority 1) first, then A, each in the order found.
    QCOMPARE(captureCodes(entries), (QStringList {"B-300@2", "B-400@2", "A-200@1", "a-100@1"}));
}

void CaptureQueriesTest::withoutCollectionFile()
{
    // A folder that does not exist plus an empty registry means no collection can be opened.
    setDatabaseFolder(QStringLiteral("/nonexistent/tessary"));
    collectionRegistry().clear();
    // Each output starts non-empty to show that a failing call still empties it.
    QVector<qint64> ids {1};
    QVERIFY(loadCaptureCollectionIds(ids) < 0);
    QVERIFY(ids.isEmpty());
    QVector<ColorEntry> entries(1);
    QVERIFY(findCaptureMatches(QStringLiteral("A-100"), entries) < 0);
    QVERIFY(entries.isEmpty());
    QVERIFY(collectCaptureMatches({QStringLiteral("A-100")}, entries) < 0);
    QVERIFY(entries.isEmpty());
}

TESSARY_REGISTER_TEST(CaptureQueriesTest);
