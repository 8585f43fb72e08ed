/*
 * Builds SQL text for a collection's cards (PAGE rows reached through COLLECTION_PAGE_MAP) and
 * chips (ROW rows), runs it on that collection's connection, and fills ColorPage and ColorEntry
 * values. Every public function first calls ensureConnection and passes on its negative code. Card
 * navigation assembles a statement with two placeholders left open, then firstRecordWith fills
 * them with a comparison and a number; a second, opposite comparison gives the wrap-around. Chips
 * of a card are loaded by loadRows and sorted in C++; chip lookups take the first row, and the
 * enabled-collection lookups run on the system-wide collection's file instead.
 */
#include "CardQueries.h"

#include "CollectionRegistry.h"
#include "Enums.h"
#include "KeptPerFile.h"
#include "LabRowSink.h"
#include "QueryHelpers.h"
#include "RecordReader.h"
#include "SqliteStatement.h"
#include "StatusCodes.h"
#include "UnicodeCase.h"

#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace Corvane::DB {

namespace {

// The chips' CIELAB values are read in two steps instead of one join that seeks each card's
// chips: the collection's cards, then one pass over every chip of the file (LabRowSink),
// keeping the chips of those cards.
const QString kLabPagesStatement = QStringLiteral(
    "SELECT P.ID FROM PAGE P JOIN COLLECTION_PAGE_MAP CMAP ON P.ID = CMAP.PAGE_ID WHERE "
    "CMAP.COLLECTION_ID = %1");

// Pieces of the filtered page statements; each is filled before they are joined.
const QString kSegmentSelect = QStringLiteral(" SELECT %1 ");
// The text ends in AND, so kSegmentComparison must follow it directly. The WHERE test on CMAP
// drops pages without a map row, so the LEFT JOIN keeps only pages of this collection.
const QString kSegmentFrom
    = QStringLiteral(" FROM PAGE P       LEFT JOIN COLLECTION_PAGE_MAP CMAP ON P.ID = "
                     "CMAP.PAGE_ID  WHERE CMAP.COLLECTION_ID = %1 AND ");
const QString kSegmentComparison = QStringLiteral(" P.SEGMENT %1 %2 ");
// LIMIT 1 keeps only the earliest page in (segment, page index) order, which is the row
// firstRecord returns.
const QString kSegmentOrder = QStringLiteral(" ORDER BY P.SEGMENT ASC, P.PAGE_INDEX ASC LIMIT 1 ");
const QString kPageFrom
    = QStringLiteral(" FROM PAGE P       LEFT JOIN COLLECTION_PAGE_MAP CMAP ON P.ID = "
                     "CMAP.PAGE_ID  WHERE CMAP.COLLECTION_ID = %1 ");
// Starts with AND because kPageFrom, unlike kSegmentFrom, ends in a complete WHERE.
const QString kPageComparison = QStringLiteral(" AND P.PAGE_INDEX %1 %2 ");
// Descending order makes LIMIT 1 pick the page nearest below the index; the ascending form picks
// the nearest above.
const QString kPageOrderBackward = QStringLiteral(" ORDER BY P.PAGE_INDEX DESC LIMIT 1 ");
const QString kPageOrderForward = QStringLiteral(" ORDER BY P.PAGE_INDEX ASC LIMIT 1 ");
// Used for MoodAll: both excluded moods are filled in by moodClause.
const QString kAllMoodsClause = QStringLiteral(" AND P.MOOD != %1 AND P.MOOD != %2 ");
const QString kMoodClause = QStringLiteral(" AND P.MOOD = %1 ");
const QString kExteriorClause = QStringLiteral(" AND P.EXTERIOR = 1 ");

// Plain ROW columns only; no COLLECTION_ID column is added here.
const QString kRowsOfPageStatement
    = QStringLiteral("SELECT * FROM \"ROW\" R  WHERE        R.PAGE_ID = %1 ");
// Adds the collection's database id as a further column named COLLECTION_ID after every ROW
// column.
const QString kNeighbourRowsStatement = QStringLiteral(
    "SELECT     R.*,     %1 AS COLLECTION_ID FROM     \"ROW\" R WHERE        R.PAGE_ID = %2 ");
const QString kPageByIndexStatement = QStringLiteral(
    "SELECT * FROM     PAGE P     LEFT JOIN COLLECTION_PAGE_MAP CMAP ON P.ID = CMAP.PAGE_ID "
    "WHERE     CMAP.COLLECTION_ID = %1 AND P.PAGE_INDEX = %2 ");
// Same text as kNeighbourRowsStatement; the page id comes from the page just read.
const QString kPageByIndexRowsStatement = QStringLiteral(
    "SELECT     R.*,     %1 AS COLLECTION_ID FROM     \"ROW\" R WHERE     R.PAGE_ID = %2 ");
const QString kPageByIdStatement
    = QStringLiteral(" SELECT *  FROM PAGE P       JOIN COLLECTION_PAGE_MAP CMAP ON P.ID = "
                     "CMAP.PAGE_ID  WHERE CMAP.COLLECTION_ID = %1        AND P.ID = %2 ");
// The joins check again that the page belongs to the collection.
const QString kPageByIdRowsStatement = QStringLiteral(
    "SELECT * FROM \"ROW\" R  JOIN PAGE P ON R.PAGE_ID = P.ID  JOIN COLLECTION_PAGE_MAP CMAP ON "
    "P.ID = CMAP.PAGE_ID  WHERE CMAP.COLLECTION_ID = %1 AND        R.PAGE_ID = %2 ");

// The chip is found by id alone; the collection supplies only the extra COLLECTION_ID value.
const QString kRowByIdStatement = QStringLiteral(
    "SELECT    R.*,    %1 AS COLLECTION_ID FROM    \"ROW\" R WHERE     R.ID = %2 ");
// The ranges repeat the ABS terms in a form IDX_ROW_RGB can answer, instead of a pass over
// every chip of the collection.
const QString kRowNearRgbStatement = QStringLiteral(
    "SELECT * FROM \"ROW\" R      JOIN PAGE P ON R.PAGE_ID = P.ID      JOIN COLLECTION_PAGE_MAP "
    "CMAP ON P.ID = CMAP.PAGE_ID  WHERE CMAP.COLLECTION_ID = %1 AND R.RED BETWEEN %2 - 2 AND %2 "
    "+ 2 AND R.GREEN BETWEEN %3 - 2 AND %3 + 2 AND R.BLUE BETWEEN %4 - 2 AND %4 + 2 AND        "
    "ABS(RED - %2) <= 2 AND        ABS(GREEN - %3) <= 2 AND        ABS(BLUE - %4) <= 2 ");
// The chips of one collection, followed by a condition and kCollectionRowOrder.
const QString kCollectionRowsStatement = QStringLiteral(
    "SELECT * FROM \"ROW\" R      JOIN PAGE P ON R.PAGE_ID = P.ID      JOIN COLLECTION_PAGE_MAP "
    "CMAP ON P.ID = CMAP.PAGE_ID  WHERE CMAP.COLLECTION_ID = %1 ");
// Gives the lookups a fixed order, so "the first chip" means the lowest card, then the lowest row.
const QString kCollectionRowOrder = QStringLiteral(" ORDER BY P.PAGE_INDEX ASC, R.ROW_INDEX ASC");
const QString kRowAtStatement = QStringLiteral(
    "SELECT *  FROM \"ROW\" R       JOIN PAGE P ON R.PAGE_ID = P.ID       JOIN "
    "COLLECTION_PAGE_MAP CMAP ON P.ID = CMAP.PAGE_ID  WHERE CMAP.COLLECTION_ID = %1 AND        "
    "P.PAGE_INDEX = %2 AND        R.ROW_INDEX = %3 ");

// Always yields one row, the count, which is 0 when no page matches.
const QString kExteriorMoodCountStatement = QStringLiteral(
    " SELECT COUNT(*)  FROM PAGE P       JOIN COLLECTION_PAGE_MAP CMAP ON P.ID = CMAP.PAGE_ID  "
    "WHERE CMAP.COLLECTION_ID = %1 AND        P.EXTERIOR = 1 AND        P.MOOD = %2 ");
// DISTINCT leaves the segments unordered; loadSegments sorts them.
const QString kSegmentsStatement = QStringLiteral(
    "SELECT DISTINCT     P.SEGMENT FROM     PAGE P     LEFT JOIN COLLECTION_PAGE_MAP CMAP ON "
    "P.ID = CMAP.PAGE_ID WHERE     CMAP.COLLECTION_ID = %1 ");

// A collection is enabled when its 'collection.enabled' setting is nonzero; the name is compared
// ignoring ASCII case. The condition of each lookup is appended after the closing parenthesis.
const QString kEnabledRowsStatement = QStringLiteral(
    "SELECT * FROM \"ROW\" R      JOIN PAGE P ON R.PAGE_ID = P.ID      JOIN COLLECTION_PAGE_MAP "
    "CMAP ON P.ID = CMAP.PAGE_ID  WHERE CMAP.COLLECTION_ID IN (SELECT     C.ID FROM     "
    "COLLECTION C     JOIN SETTING S ON S.COLLECTION_ID = C.ID WHERE     S.NAME = "
    "'collection.enabled' COLLATE NOCASE AND     S.VALUE != 0 ORDER BY     C.\"ORDER\" ASC)");
// Unqualified names; only ROW has RED, GREEN and BLUE in these joins. Exact equality, unlike
// kRowNearRgbStatement.
const QString kByRgbCondition
    = QStringLiteral("    AND RED = %1     AND GREEN = %2     AND BLUE = %3 ");
// The code is bound, never written into the statement: codes may hold quotes. An ASCII code
// is compared with SQLite's NOCASE, which the code index is built with; any other code with
// the Unicode collation, over every chip.
const QString kByCodeCondition = QStringLiteral("    AND R.CODE = :CODE COLLATE NOCASE");
// Compared without an index, so this form is used only when isAscii rejects the code.
const QString kByUnicodeCodeCondition
    = QStringLiteral("    AND R.CODE = :CODE COLLATE UNICODE_NOCASE");
const QString kCodeParameter = QStringLiteral(":CODE");

// Paired with kLess in firstPageFromSegment, so together the two cover every segment.
const QString kGreaterOrEqual = QStringLiteral(">=");
const QString kLess = QStringLiteral("<");
const QString kGreater = QStringLiteral(">");

// The mood becomes a literal number: 3 gives " AND P.MOOD = 3 ".
QString moodClause(int mood)
{
    if (mood == MoodAll)
        return kAllMoodsClause.arg(int(MoodOffwhite)).arg(int(MoodNeutral));
    return kMoodClause.arg(mood);
}

// An empty clause lets interior and exterior pages both pass.
QString exteriorClause(bool exterior)
{
    return exterior ? kExteriorClause : QString();
}

// The first row of a fixed statement, or nothing when it fails or yields no row.
std::optional<QSqlRecord> firstRecord(const QUuid &collection, const QString &statement)
{
    // Failures are not reported here; a failed statement and an empty result both give nullopt.
    QSqlQuery query = collectionQuery(collection);
    if (!query.exec(statement) || !query.next())
        return std::nullopt;
    return query.record();
}

// The first row of a page statement whose two open placeholders take `comparison` and
// `number`.
std::optional<QSqlRecord> firstRecordWith(const QUuid &collection, const QString &statement,
                                          const QString &comparison, int number)
{
    // The two-argument form of arg fills %1 and %2 in one pass, so the operator text is not
    // scanned again for placeholders.
    return firstRecord(collection, statement.arg(comparison, QString::number(number)));
}

// Every row of `statement` as a chip, sorted by position on the card.
std::vector<ColorEntry> loadRows(const QUuid &collection, const QString &statement)
{
    // A failed statement leaves the vector empty rather than reporting an error.
    std::vector<ColorEntry> rows;
    QSqlQuery query = collectionQuery(collection);
    if (query.exec(statement)) {
        while (query.next())
            rows.emplace_back(query.record());
    }
    // The row statements have no ORDER BY, so card order comes only from rowIndexLess.
    std::sort(rows.begin(), rows.end(), rowIndexLess);
    return rows;
}

// The first page at or after `segment` in (segment, page index) order, else the first one.
std::optional<QSqlRecord> firstPageFromSegment(const QUuid &collection, const QString &selectList,
                                               int segment, int mood, bool exterior)
{
    // Built once and filled twice with different comparisons.
    const QString statement = segmentQueryText(collection, selectList, mood, exterior);
    std::optional<QSqlRecord> record
        = firstRecordWith(collection, statement, kGreaterOrEqual, segment);
    // Nothing at or after `segment`: the pages below it, ascending, give the first passing page of
    // the collection. With segments 1, 2 and 5, asking for 6 finds none at 6 or above and returns
    // the first page of segment 1.
    if (!record)
        record = firstRecordWith(collection, statement, kLess, segment);
    return record;
}

// Loads the first row of `statement` into `out`: 0, or -1 without a row.
int loadFirstRow(const QUuid &collection, const QString &statement, ColorEntry &out)
{
    const std::optional<QSqlRecord> record = firstRecord(collection, statement);
    // Also -1 when the statement fails, since firstRecord does not tell the two apart.
    if (!record)
        return StatusFailed;
    out.load(*record);
    return StatusOk;
}

// The first row of a lookup across the enabled collections of the system-wide file.
int loadEnabledRow(const QString &condition, const std::optional<QString> &code, ColorEntry &out)
{
    // Cleared first, so every failure leaves an empty chip.
    out.clear();
    const QUuid systemWide = systemWideCollectionUuid();
    // The lookups run on the system-wide collection's file, which may not be open yet.
    if (ensureConnection(systemWide) < 0)
        return StatusFailed;
    QSqlQuery query = collectionQuery(systemWide);
    query.prepare(kEnabledRowsStatement + condition);
    // Only the code lookup has a :CODE parameter; the RGB condition carries its numbers in the
    // text.
    if (code)
        query.bindValue(kCodeParameter, *code);
    if (!query.exec() || !query.next())
        return StatusFailed;
    out.load(query.record());
    return StatusOk;
}

} // namespace

QString segmentQueryText(const QUuid &collection, const QString &selectList, int mood,
                         bool exterior)
{
    // The mood and exterior clauses hold no placeholders, so the only open ones are those of
    // kSegmentComparison.
    return kSegmentSelect.arg(selectList) + kSegmentFrom.arg(collectionDbId(collection))
        + kSegmentComparison + moodClause(mood) + exteriorClause(exterior) + kSegmentOrder;
}

QString pageQueryText(const QUuid &collection, const QString &selectList, bool backward, int mood,
                      bool exterior)
{
    return kSegmentSelect.arg(selectList) + kPageFrom.arg(collectionDbId(collection))
        + kPageComparison + moodClause(mood) + exteriorClause(exterior)
        + (backward ? kPageOrderBackward : kPageOrderForward);
}

int findSegmentWithPages(const QUuid &collection, int segment, int mood, bool exterior,
                         int &outSegment)
{
    // Set before anything can fail, so every error return leaves the segment asked for.
    outSegment = segment;
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    const std::optional<QSqlRecord> record
        = firstPageFromSegment(collection, QStringLiteral("SEGMENT"), segment, mood, exterior);
    if (!record)
        return StatusNoCardPasses;
    // The select list was SEGMENT, so column 0 is the segment.
    outSegment = static_cast<int>(int64OrZero(record->value(0)));
    return StatusOk;
}

int findFirstPageIndexInSegment(const QUuid &collection, int segment, int mood, bool exterior,
                                int &outPageIndex)
{
    // -1 marks that no page index was found.
    outPageIndex = -1;
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    const std::optional<QSqlRecord> record
        = firstPageFromSegment(collection, QStringLiteral("PAGE_INDEX"), segment, mood, exterior);
    if (!record)
        return StatusNoCardPasses;
    outPageIndex = static_cast<int>(int64OrZero(record->value(0)));
    return StatusOk;
}

int loadFirstPageInSegment(const QUuid &collection, int segment, int mood, bool exterior,
                           ColorPage &out)
{
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    const std::optional<QSqlRecord> record
        = firstPageFromSegment(collection, QStringLiteral("*"), segment, mood, exterior);
    if (!record)
        return StatusNoCardPasses;
    // Built in a local and assigned only on success, so a failed call leaves `out` as it was.
    ColorPage page(*record);
    // The chips keep the COLLECTION_ID of their own ROW table column.
    page.rows = loadRows(collection, kRowsOfPageStatement.arg(page.id));
    out = page;
    return StatusOk;
}

int loadNeighbourPage(const QUuid &collection, int pageIndex, bool backward, int mood,
                      bool exterior, ColorPage &out)
{
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    const QString statement
        = pageQueryText(collection, QStringLiteral("*"), backward, mood, exterior);
    // Strict comparisons exclude the current card; when only that card passes, both attempts find
    // nothing and the result is -6.
    std::optional<QSqlRecord> record
        = firstRecordWith(collection, statement, backward ? kLess : kGreater, pageIndex);
    // Wrap: backward from the first card gives the last, forward from the last the first.
    if (!record)
        record = firstRecordWith(collection, statement, backward ? kGreater : kLess, pageIndex);
    if (!record)
        return StatusNoCardPasses;
    ColorPage page(*record);
    page.rows = loadRows(collection,
                         kNeighbourRowsStatement.arg(collectionDbId(collection)).arg(page.id));
    out = page;
    return StatusOk;
}

int loadPageByIndex(const QUuid &collection, int pageIndex, ColorPage &out)
{
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    QSqlQuery query = collectionQuery(collection);
    // A failed statement is reported; a missing card returns -1 without a report.
    if (!query.exec(kPageByIndexStatement.arg(collectionDbId(collection)).arg(pageIndex))) {
        reportSqlError(query);
        return StatusFailed;
    }
    if (!query.next())
        return StatusFailed;
    ColorPage page(query.record());
    page.rows = loadRows(collection,
                         kPageByIndexRowsStatement.arg(collectionDbId(collection)).arg(page.id));
    out = page;
    return StatusOk;
}

int loadPageById(const QUuid &collection, qint64 pageId, bool pageOnly, ColorPage &out)
{
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    // Kept in a local because the page and chip statements both need it.
    const qint64 collectionId = collectionDbId(collection);
    const std::optional<QSqlRecord> record
        = firstRecord(collection, kPageByIdStatement.arg(collectionId).arg(pageId));
    if (!record)
        return StatusFailed;
    ColorPage page(*record);
    // With pageOnly the chips are not loaded at all.
    if (!pageOnly)
        page.rows = loadRows(collection, kPageByIdRowsStatement.arg(collectionId).arg(page.id));
    out = page;
    return StatusOk;
}

int loadRowById(const QUuid &collection, qint64 rowId, ColorEntry &out)
{
    // Cleared before the connection check, so even a connection failure leaves an empty chip.
    out.clear();
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    return loadFirstRow(collection, kRowByIdStatement.arg(collectionDbId(collection)).arg(rowId),
                        out);
}

int loadRowNearRgb(const QUuid &collection, const QColor &color, ColorEntry &out)
{
    out.clear();
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    // No ORDER BY: when several chips lie within range, the first one SQLite returns is taken. For
    // (100, 50, 200), red may be 98 to 102, green 48 to 52 and blue 198 to 202.
    return loadFirstRow(collection,
                        kRowNearRgbStatement.arg(collectionDbId(collection))
                            .arg(color.red())
                            .arg(color.green())
                            .arg(color.blue()),
                        out);
}

int loadRowByRgb(const QUuid &collection, const QColor &color, ColorEntry &out)
{
    out.clear();
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    // With kCollectionRowOrder, several chips of the same colour yield the one on the lowest card
    // and row.
    return loadFirstRow(collection,
                        kCollectionRowsStatement.arg(collectionDbId(collection))
                            + kByRgbCondition.arg(color.red()).arg(color.green()).arg(color.blue())
                            + kCollectionRowOrder,
                        out);
}

int loadRowByCode(const QUuid &collection, const QString &code, ColorEntry &out)
{
    out.clear();
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    QSqlQuery query = collectionQuery(collection);
    // "A-12" takes the NOCASE condition; a code with any non-ASCII character, such as "Ä1", takes
    // the Unicode one.
    query.prepare(kCollectionRowsStatement.arg(collectionDbId(collection))
                  + (isAscii(code) ? kByCodeCondition : kByUnicodeCodeCondition)
                  + kCollectionRowOrder);
    query.bindValue(kCodeParameter, code);
    // A statement failure is reported; no matching chip returns -1 silently.
    if (!execPreparedReported(query) || !query.next())
        return StatusFailed;
    out.load(query.record());
    return StatusOk;
}

int loadRowAt(const QUuid &collection, int pageIndex, int rowIndex, ColorEntry &out)
{
    out.clear();
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    return loadFirstRow(
        collection, kRowAtStatement.arg(collectionDbId(collection)).arg(pageIndex).arg(rowIndex),
        out);
}

int loadLabEntries(const QUuid &collection, QVector<LabEntry> &out)
{
    out.clear();
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    QVector<qint64> cards;
    // Collects the ids of the collection's cards, which are sorted before LabRowSink receives
    // them.
    SqliteStatement cardQuery(collection, kLabPagesStatement.arg(collectionDbId(collection)));
    while (cardQuery.next())
        cards.append(cardQuery.int64At(0));
    std::sort(cards.begin(), cards.end());
    LabRowSink sink(cards, out);
    SqliteStatement query(collection, QString::fromLatin1(LabRowSink::kStatement));
    // The sink is bound as pointer parameter 1 under its type name, and, as the note on
    // kLabPagesStatement says, it keeps the chips of the listed cards.
    query.bindPointer(1, &sink, LabRowSink::kPointerType);
    query.next();
    // The statement's outcome is not checked, so the result is 0 even when it yields nothing.
    return StatusOk;
}

bool hasExteriorPageWithMood(const QUuid &collection, int mood)
{
    // A collection that does not open reports true, not false.
    if (ensureConnection(collection) < 0)
        return true;
    const std::optional<QSqlRecord> record = firstRecord(
        collection, kExteriorMoodCountStatement.arg(collectionDbId(collection)).arg(mood));
    // A failed count reads as no such card.
    return record && int64OrZero(record->value(0)) != 0;
}

int loadSegments(const QUuid &collection, QVector<int> &out)
{
    out.clear();
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    // The segments are asked for at every switch; a file's segments stay as they are.
    static KeptPerFile<QVector<int>> kept;
    // Kept per file under the key "segments"; the lambda queries only when no value is kept yet.
    out = kept.value(collection, QStringLiteral("segments"), [&collection] {
        QVector<int> segments;
        QSqlQuery query = collectionQuery(collection);
        if (query.exec(kSegmentsStatement.arg(collectionDbId(collection)))) {
            while (query.next())
                segments.append(static_cast<int>(int64OrZero(query.value(0))));
        }
        std::sort(segments.begin(), segments.end());
        return segments;
    });
    // An empty list, whether the statement failed or the collection has no pages, gives -1.
    return out.isEmpty() ? StatusFailed : StatusOk;
}

int findRowByRgbInEnabledCollections(const QColor &color, ColorEntry &out)
{
    // No code to bind, so nullopt.
    return loadEnabledRow(kByRgbCondition.arg(color.red()).arg(color.green()).arg(color.blue()),
                          std::nullopt, out);
}

int findRowByCodeInEnabledCollections(const QString &code, ColorEntry &out)
{
    // Same collation choice as loadRowByCode, with the code bound rather than written into the
    // statement.
    return loadEnabledRow(isAscii(code) ? kByCodeCondition : kByUnicodeCodeCondition, code, out);
}

} // namespace Corvane::DB
