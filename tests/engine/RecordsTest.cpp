/*
 * Checks how record classes fill their fields from a QSqlRecord, and how ItemIndex converts to and
 * from text. Statements such as SELECT 7 AS ID run on a private in-memory SQLite connection opened
 * in initTestCase, so each test controls exactly which columns exist, which are NULL and what
 * types they carry. Most tests are data-driven: the _data slot lists statements and expected
 * values, and the test slot builds the record and compares. The expected results separate a
 * missing column, which keeps a default such as -1, from a NULL column, which reads as 0 or empty.
 */
#include "RecordsTest.h"

#include "Collection.h"
#include "ColorEntry.h"
#include "ColorPage.h"
#include "ColorVistralEntry.h"
#include "ImageBytes.h"
#include "ItemIndex.h"
#include "TestMain.h"
#include "Texture.h"

#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace Corvane::DB;

namespace {

// Name of the in-memory connection shared by initTestCase, recordOf and textureImage.
const QString kConnection = QStringLiteral("records-test");

// The first row of a statement run on an in-memory database.
QSqlRecord recordOf(const QString &statement)
{
    QSqlQuery query(QSqlDatabase::database(kConnection));
    // A failed or empty query aborts the whole run through qFatal, since no comparison can go on
    // without a record.
    if (!query.exec(statement) || !query.next())
        qFatal("statement failed: %s", qPrintable(statement));
    return query.record();
}

// Maps a field name from the data rows to the entry's value, so one test slot can check any field.
// Composite fields become one string: rgb and lab join three numbers with commas, and flags
// concatenate three booleans as 1 or 0, so IS_MTO 2, NEUTRAL 0, WHITE -1 gives 101.
QVariant colorEntryField(const ColorEntry &entry, const QString &field)
{
    const QHash<QString, QVariant> fields = {
        {"id", entry.id},
        {"collectionId", entry.collectionId},
        {"pageId", entry.pageId},
        {"rowIndex", entry.rowIndex},
        {"pageOrder", entry.pageOrder},
        {"code", entry.code()},
        {"segment", entry.segment},
        {"rgb", QStringLiteral("%1,%2,%3").arg(entry.red).arg(entry.green).arg(entry.blue)},
        {"lab", QStringLiteral("%1,%2,%3").arg(entry.l).arg(entry.a).arg(entry.b)},
        {"flags", QStringLiteral("%1%2%3").arg(entry.isMto).arg(entry.neutral).arg(entry.white)},
        {"mood", entry.mood},
        {"schemePos", entry.schemePos},
        {"nschemePos", entry.nschemePos},
        {"nameCount", entry.names.size()},
        {"extraCount", entry.extras.size()},
        {"name3", entry.name(3)},
        {"extra9", entry.extra(9)},
        {"colorValid", entry.color().isValid()},
    };
    // An unknown field name is a mistake in the data table, so the run aborts instead of returning
    // an empty QVariant that could match an expected empty value.
    if (!fields.contains(field))
        qFatal("unknown field %s", qPrintable(field));
    return fields.value(field);
}

} // namespace

void RecordsTest::initTestCase()
{
    // Opened once for the whole test case; every statement in this file runs on this connection.
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    database.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(database.open());
    // Records read without their collection id say so in "tessary.records", off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("tessary.records.debug=true"));
}

void RecordsTest::cleanupTestCase()
{
    // Clears the logging rules set in initTestCase so later tests in the same process see no extra
    // debug output.
    QLoggingCategory::setFilterRules(QString());
}

void RecordsTest::colorEntryFields_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");

    // Only ID and the three colour columns: every other numeric field keeps -1, code stays empty,
    // and the name and extra lists still hold ten entries each.
    const QString rgbOnly = QStringLiteral("SELECT 7 AS ID, 10 AS RED, 20 AS GREEN, 30 AS BLUE");
    QTest::newRow("rgb only: id") << rgbOnly << "id" << QVariant(qint64(7));
    QTest::newRow("rgb only: colour") << rgbOnly << "rgb" << QVariant("10,20,30");
    QTest::newRow("rgb only: collection id") << rgbOnly << "collectionId" << QVariant(qint64(-1));
    QTest::newRow("rgb only: page id") << rgbOnly << "pageId" << QVariant(qint64(-1));
    QTest::newRow("rgb only: row index") << rgbOnly << "rowIndex" << QVariant(-1);
    QTest::newRow("rgb only: page order") << rgbOnly << "pageOrder" << QVariant(-1);
    QTest::newRow("rgb only: segment") << rgbOnly << "segment" << QVariant(-1);
    QTest::newRow("rgb only: scheme pos") << rgbOnly << "schemePos" << QVariant(-1);
    QTest::newRow("rgb only: neutral scheme pos") << rgbOnly << "nschemePos" << QVariant(-1);
    QTest::newRow("rgb only: code") << rgbOnly << "code" << QVariant(QString());
    QTest::newRow("rgb only: ten names") << rgbOnly << "nameCount" << QVariant(10);
    QTest::newRow("rgb only: ten extras") << rgbOnly << "extraCount" << QVariant(10);
    QTest::newRow("rgb only: empty name") << rgbOnly << "name3" << QVariant(QString());

    // Without RED, GREEN and BLUE, color() is not a valid QColor.
    QTest::newRow("no colour columns: invalid colour") << "SELECT 1 AS ID"
                                                       << "colorValid" << QVariant(false);
    // Every column at once; only code is checked, and since COLLECTION_ID is present, no debug
    // message is expected for this row.
    QTest::newRow("all columns")
        << "SELECT 1 AS ID, 2 AS COLLECTION_ID, 3 AS PAGE_ID, 4 AS ROW_INDEX, 5 AS PAGE_ORDER, "
           "'A-1' AS CODE, 6 AS SEGMENT, 1 AS IS_MTO, 0 AS NEUTRAL, 1 AS WHITE, "
           "'Drei' AS NAME3, 'Neun' AS EXTRA9, 9 AS SCHEME_POS"
        << "code" << QVariant("A-1");
    QTest::newRow("name column") << "SELECT 'Drei' AS NAME3"
                                 << "name3" << QVariant("Drei");
    QTest::newRow("extra column") << "SELECT 'Neun' AS EXTRA9"
                                  << "extra9" << QVariant("Neun");
    // Fractional L and A keep their decimals: 50.5, -12.25 and 7 print back unchanged.
    QTest::newRow("lab values") << "SELECT 50.5 AS L, -12.25 AS A, 7 AS B"
                                << "lab" << QVariant("50.5,-12.25,7");
    QTest::newRow("flags: non-zero is true") << "SELECT 2 AS IS_MTO, 0 AS NEUTRAL, -1 AS WHITE"
                                             << "flags" << QVariant("101");
    // Mood keeps 3, but 7 and -1 fall outside the accepted values and both read as 0.
    QTest::newRow("mood in range") << "SELECT 3 AS MOOD"
                                   << "mood" << QVariant(3);
    QTest::newRow("mood 7 reads as none") << "SELECT 7 AS MOOD"
                                          << "mood" << QVariant(0);
    QTest::newRow("mood -1 reads as none") << "SELECT -1 AS MOOD"
                                           << "mood" << QVariant(0);
    // A present but NULL column reads as 0 or empty, unlike a missing column, which keeps -1 as in
    // the rgb-only rows.
    QTest::newRow("NULL number reads as 0") << "SELECT NULL AS PAGE_ID"
                                            << "pageId" << QVariant(qint64(0));
    QTest::newRow("NULL text reads as empty") << "SELECT NULL AS CODE"
                                              << "code" << QVariant(QString());
    // Text columns are converted by value: 'abc' gives 0 and '12' gives 12.
    QTest::newRow("text that is no number reads as 0") << "SELECT 'abc' AS SEGMENT"
                                                       << "segment" << QVariant(0);
    QTest::newRow("numeric text reads as its number") << "SELECT '12' AS ROW_INDEX"
                                                      << "rowIndex" << QVariant(12);
    QTest::newRow("NULL collection id reads as 0") << "SELECT NULL AS COLLECTION_ID"
                                                   << "collectionId" << QVariant(qint64(0));
    // 9007199254740993 is 2 to the 53rd plus 1, which a double cannot hold exactly, so this row
    // shows the id is read as a full 64-bit integer.
    QTest::newRow("64-bit id") << "SELECT 9007199254740993 AS ID"
                               << "id" << QVariant(qint64(9007199254740993LL));
    QTest::newRow("page order from scheme statements") << "SELECT 4 AS PAGE_ORDER"
                                                       << "pageOrder" << QVariant(4);
}

void RecordsTest::colorEntryFields()
{
    QFETCH(QString, statement);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);

    // A chip read without its collection id says so on the debug output.
    if (!statement.contains(QLatin1String("COLLECTION_ID")))
        QTest::ignoreMessage(QtDebugMsg, "Oops.");
    // ignoreMessage must be set before the record is built because the message comes out while the
    // record is read; QTest also fails the test if an expected message never arrives.
    const ColorEntry entry(recordOf(statement));
    QCOMPARE(colorEntryField(entry, field), expected);
}

void RecordsTest::colorEntryNamesAndCopies()
{
    const ColorEntry entry(recordOf(QStringLiteral(
        "SELECT 1 AS ID, 1 AS COLLECTION_ID, 'Null' AS NAME0, 'Drei' AS NAME3, 'X' AS EXTRA2")));
    QCOMPARE(entry.name(3), QStringLiteral("Drei"));
    // Valid indices run from 0 to 9, matching the ten-entry lists; 10 and -1 give an empty string.
    QCOMPARE(entry.name(10), QString());
    QCOMPARE(entry.name(-1), QString());
    QCOMPARE(entry.extra(2), QStringLiteral("X"));
    QCOMPARE(entry.extra(10), QString());

    // Copy construction and assignment must both carry the name and extra lists over.
    ColorEntry copy = entry;
    QCOMPARE(copy.names, entry.names);
    QCOMPARE(copy.extras, entry.extras);
    ColorEntry assigned;
    assigned = entry;
    QCOMPARE(assigned.name(0), QStringLiteral("Null"));

    // The reload below has no COLLECTION_ID, so the debug message is expected again.
    QTest::ignoreMessage(QtDebugMsg, "Oops.");
    // Loading again starts from the defaults instead of appending to the old lists.
    assigned.load(recordOf(QStringLiteral("SELECT 2 AS ID")));
    // After the reload, names are back to ten empty entries and collectionId is back to -1 rather
    // than the earlier 1.
    QCOMPARE(assigned.names.size(), 10);
    QCOMPARE(assigned.name(0), QString());
    QCOMPARE(assigned.collectionId, qint64(-1));
}

// A page is valid only when PAGE_INDEX and SEGMENT are both nonzero, and missing columns also
// leave it invalid; EXTERIOR 2 reads as true, mood 6 is kept, and 7 reads as 0.
void RecordsTest::pageFields_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("exterior");
    QTest::addColumn<int>("mood");

    QTest::newRow("valid page") << "SELECT 1 AS ID, 3 AS PAGE_INDEX, 2 AS SEGMENT" << true << false
                                << 0;
    QTest::newRow("page index 0") << "SELECT 0 AS PAGE_INDEX, 2 AS SEGMENT" << false << false << 0;
    QTest::newRow("segment 0") << "SELECT 4 AS PAGE_INDEX, 0 AS SEGMENT" << false << false << 0;
    QTest::newRow("no columns") << "SELECT 1 AS ID" << false << false << 0;
    QTest::newRow("exterior 2 reads as exterior")
        << "SELECT 1 AS PAGE_INDEX, 1 AS SEGMENT, 2 AS EXTERIOR" << true << true << 0;
    QTest::newRow("mood 6") << "SELECT 1 AS PAGE_INDEX, 1 AS SEGMENT, 6 AS MOOD" << true << false
                            << 6;
    QTest::newRow("mood 7") << "SELECT 1 AS PAGE_INDEX, 1 AS SEGMENT, 7 AS MOOD" << true << false
                            << 0;
}

void RecordsTest::pageFields()
{
    QFETCH(QString, statement);
    QFETCH(bool, valid);
    QFETCH(bool, exterior);
    QFETCH(int, mood);

    const ColorPage page(recordOf(statement));
    QCOMPARE(page.isValid(), valid);
    QCOMPARE(page.exterior, exterior);
    QCOMPARE(page.mood, mood);
    // Names and extras hold ten entries in every row, whatever columns the statement supplies.
    QCOMPARE(page.names.size(), 10);
    QCOMPARE(page.extras.size(), 10);
}

void RecordsTest::collectionWithoutColumns()
{
    // A record with no known columns still gives a valid Collection, with id -1 and a null uuid.
    const Collection empty(recordOf(QStringLiteral("SELECT 1 AS UNRELATED")));
    QVERIFY(empty.isValid());
    QCOMPARE(empty.id, qint64(-1));
    QVERIFY(empty.uuid.isNull());

    // ORDER is quoted because it is an SQL keyword.
    const Collection full(recordOf(QStringLiteral(
        "SELECT 3 AS ID, 'DEMO' AS SYSTEMID, 2 AS VERSION, "
        "'{6f1c2a3b-0000-4000-8000-00000000abcd}' AS UUID, 'Demo' AS NAME, 5 AS \"ORDER\"")));
    QCOMPARE(full.id, qint64(3));
    QCOMPARE(full.systemId, QStringLiteral("DEMO"));
    QCOMPARE(full.version, qint64(2));
    QCOMPARE(full.uuid, QUuid(QStringLiteral("{6f1c2a3b-0000-4000-8000-00000000abcd}")));
    QCOMPARE(full.name(), QStringLiteral("Demo"));
    QCOMPARE(full.order, 5);

    // Text that is not a uuid leaves uuid null rather than making the record fail.
    const Collection badUuid(recordOf(QStringLiteral("SELECT 'not a uuid' AS UUID")));
    QVERIFY(badUuid.uuid.isNull());
}

void RecordsTest::textureImage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("decoded");

    // PNG bytes for a 4 by 3 image decode; plain text and empty bytes leave the image null.
    QTest::newRow("png") << Corvane::Test::pngBytes(QSize(4, 3)) << true;
    QTest::newRow("not an image") << QByteArray("plain text") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void RecordsTest::textureImage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, decoded);

    QSqlQuery query(QSqlDatabase::database(kConnection));
    // The image bytes go in through a bound placeholder so they reach the record as a blob value,
    // not as SQL text.
    query.prepare(QStringLiteral("SELECT 4 AS ID, 0 AS COLLECTION_ID, 'Linen' AS NAME, "
                                 "0.5 AS BASE_ALPHA, ? AS IMAGE"));
    query.addBindValue(bytes);
    QVERIFY(query.exec() && query.next());
    const Texture texture(query.record());
    // The texture is valid even when the image fails to decode; only image differs between the
    // rows.
    QVERIFY(texture.isValid());
    QCOMPARE(texture.collectionId, qint64(0));
    QCOMPARE(texture.name(), QStringLiteral("Linen"));
    QCOMPARE(texture.baseAlpha, 0.5);
    QCOMPARE(!texture.image.isNull(), decoded);
    if (decoded)
        QCOMPARE(texture.image.size(), QSize(4, 3));
}

void RecordsTest::vistralEntryColor_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QColor>("color");

    // With no colour columns the colour is invalid; any colour column makes it valid with missing
    // channels read as 0, so green only gives 0, 200, 0.
    QTest::newRow("no colour columns") << "SELECT 1 AS ID, 'Sky' AS NAME_1" << QColor();
    QTest::newRow("all three") << "SELECT 10 AS RED, 20 AS GREEN, 30 AS BLUE" << QColor(10, 20, 30);
    QTest::newRow("green only") << "SELECT 200 AS GREEN" << QColor(0, 200, 0);
}

void RecordsTest::vistralEntryColor()
{
    QFETCH(QString, statement);
    QFETCH(QColor, color);

    const ColorVistralEntry entry(recordOf(statement));
    QCOMPARE(entry.color, color);
    // None of the statements supply a row id, so rowId is -1, while a default-constructed entry
    // has id 0 and an invalid colour.
    QCOMPARE(entry.rowId, qint64(-1));

    const ColorVistralEntry empty;
    QCOMPARE(empty.id, qint64(0));
    QVERIFY(!empty.color.isValid());
}

void RecordsTest::itemIndexRoundTrip_data()
{
    QTest::addColumn<qint64>("pageId");
    QTest::addColumn<qint64>("rowId");

    // Negative ids and ids beyond 32 bits must survive the text form unchanged.
    QTest::newRow("positive ids") << qint64(12) << qint64(345);
    QTest::newRow("negative ids") << qint64(-1) << qint64(-7);
    QTest::newRow("large ids") << qint64(4294967296LL) << qint64(9007199254740993LL);
}

void RecordsTest::itemIndexRoundTrip()
{
    QFETCH(qint64, pageId);
    QFETCH(qint64, rowId);

    const QUuid uuid = QUuid::createUuid();
    const ItemIndex index(uuid, pageId, rowId);
    const QString text = index.toText();
    // The text form is the ItemIndex prefix with the braced uuid, page id and row id in
    // parentheses, joined by commas; page 12 and row 345 end in ,12,345).
    QCOMPARE(text,
             QStringLiteral("ItemIndex(%1,%2,%3)").arg(uuid.toString()).arg(pageId).arg(rowId));
    // fromText must rebuild an equal index, so the two conversions are inverses.
    QCOMPARE(ItemIndex::fromText(text), index);
}

void RecordsTest::itemIndexMalformed_data()
{
    QTest::addColumn<QString>("text");

    // Each row breaks one rule of the text form: exact-case prefix, closing parenthesis, exactly
    // three comma-separated parts with none empty, and no leading whitespace. An empty part is
    // dropped, so a text with ,, has only two parts and fails.
    const QString uuid = QStringLiteral("{6f1c2a3b-0000-4000-8000-00000000abcd}");
    QTest::newRow("empty") << QString();
    QTest::newRow("lower-case prefix") << QStringLiteral("itemindex(%1,1,2)").arg(uuid);
    QTest::newRow("no closing parenthesis") << QStringLiteral("ItemIndex(%1,1,2").arg(uuid);
    QTest::newRow("two parts") << QStringLiteral("ItemIndex(%1,1)").arg(uuid);
    QTest::newRow("empty part dropped") << QStringLiteral("ItemIndex(%1,,2)").arg(uuid);
    QTest::newRow("four parts") << QStringLiteral("ItemIndex(%1,1,2,3)").arg(uuid);
    QTest::newRow("prefix only") << QStringLiteral("ItemIndex()");
    QTest::newRow("leading space") << QStringLiteral(" ItemIndex(%1,1,2)").arg(uuid);
}

void RecordsTest::itemIndexMalformed()
{
    QFETCH(QString, text);

    // Any malformed text gives a null collection and -1 for both ids rather than a partly parsed
    // index.
    const ItemIndex index = ItemIndex::fromText(text);
    QVERIFY(index.collection.isNull());
    QCOMPARE(index.pageId, qint64(-1));
    QCOMPARE(index.rowId, qint64(-1));
}

TESSARY_REGISTER_TEST(RecordsTest);
