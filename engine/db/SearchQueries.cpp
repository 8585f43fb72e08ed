#include "SearchQueries.h"

#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "QueryHelpers.h"
#include "SearchWords.h"
#include "StatusCodes.h"
#include "UnicodeCase.h"

#include <QSqlRecord>
#include <QVariant>

namespace Corvane::DB {

namespace {

constexpr qint64 kFirstNameColumn = 0;
constexpr qint64 kLastNameColumn = 9;
constexpr int kFirstMood = 1;
constexpr int kLastMood = 6;

const QString kPageWordsStatement = QStringLiteral(
    "SELECT DISTINCT P.NAME%2 AS ENTRY FROM PAGE P LEFT JOIN COLLECTION_PAGE_MAP CMAP ON P.ID = "
    "CMAP.PAGE_ID WHERE CMAP.COLLECTION_ID = %1");
const QString kRowWordsStatement = QStringLiteral(
    "SELECT DISTINCT R.NAME%2 AS ENTRY FROM ROW R LEFT JOIN PAGE P ON R.PAGE_ID = P.ID LEFT JOIN "
    "COLLECTION_PAGE_MAP CMAP ON P.ID = CMAP.PAGE_ID WHERE CMAP.COLLECTION_ID = %1");
const QString kCodeWordsStatement = QStringLiteral(
    "SELECT DISTINCT R.CODE AS ENTRY FROM ROW R LEFT JOIN PAGE P ON R.PAGE_ID = P.ID LEFT JOIN "
    "COLLECTION_PAGE_MAP CMAP ON P.ID = CMAP.PAGE_ID WHERE CMAP.COLLECTION_ID = %1");
// Words that differ in case only are one word, as the search finds the same for each.
const QString kWordsStatement = QStringLiteral("SELECT DISTINCT ENTRY COLLATE UNICODE_NOCASE AS "
                                               "ENTRY FROM (%1) WHERE LENGTH(TRIM(ENTRY)) > 0");
const QString kUnion = QStringLiteral(" UNION ");

// The phrase is compared with the columns ignoring case over all of Unicode, not through
// SQLite's UPPER, which leaves letters such as "ø" and "ü" as they are.
const QString kPageColumn = QStringLiteral("P.NAME%1");
const QString kRowColumn = QStringLiteral("R.NAME%1");
const QString kCodeColumn = QStringLiteral("R.CODE");
const QString kColumnSeparator = QStringLiteral(",");

const QString kSearchWithPagesStatement = QStringLiteral(
    "SELECT     P.SEGMENT AS PAGE_SEGMENT,     P.PAGE_INDEX,     R.ROW_INDEX,     P.MOOD AS "
    "PAGE_MOOD,     P.EXTERIOR AS PAGE_EXTERIOR,     (:PHRASE COLLATE UNICODE_NOCASE IN (%2)) AS "
    "IS_PAGE FROM     \"ROW\" R     JOIN PAGE P ON R.PAGE_ID = P.ID     JOIN COLLECTION_PAGE_MAP "
    "CMAP ON P.ID = CMAP.PAGE_ID WHERE     CMAP.COLLECTION_ID = %1     AND :PHRASE COLLATE "
    "UNICODE_NOCASE IN (%3) LIMIT     1 ");
const QString kSearchRowsStatement = QStringLiteral(
    "SELECT     P.SEGMENT AS PAGE_SEGMENT,     P.PAGE_INDEX,     R.ROW_INDEX,     P.MOOD AS "
    "PAGE_MOOD,     P.EXTERIOR AS PAGE_EXTERIOR,     0 AS IS_PAGE FROM     \"ROW\" R     JOIN "
    "PAGE P ON R.PAGE_ID = P.ID     JOIN COLLECTION_PAGE_MAP CMAP ON P.ID = CMAP.PAGE_ID WHERE  "
    "   CMAP.COLLECTION_ID = %1     AND :PHRASE COLLATE UNICODE_NOCASE IN (%2) LIMIT     1 ");
const QString kPhraseParameter = QStringLiteral(":PHRASE");

int intOrZero(const QSqlRecord &record, const QString &column)
{
    bool ok = false;
    const int number = record.value(column).toInt(&ok);
    return ok ? number : 0;
}

} // namespace

QStringList perNameColumn(const QString &pattern, const QVector<qint64> &order)
{
    QStringList texts;
    for (const qint64 column : order) {
        if (column >= kFirstNameColumn && column <= kLastNameColumn)
            texts.append(pattern.arg(column));
    }
    return texts;
}

int searchedMood(int mood)
{
    return mood >= kFirstMood && mood <= kLastMood ? mood : 0;
}

namespace {

// What a search gives when it finds nothing.
void clearSearchOutputs(int &pageIndex, int &rowIndex, int &segment, int &mood, bool &exterior)
{
    pageIndex = -1;
    rowIndex = -1;
    segment = -1;
    mood = 0;
    exterior = false;
}

} // namespace

int loadCompletionWords(const QUuid &collection, QStringList &out)
{
    out.clear();
    int status = StatusOk;
    const std::shared_ptr<const SearchWords> words = SearchWords::of(collection, &status);
    if (!words)
        return status;
    out = words->completionWords();
    return out.isEmpty() ? StatusFailed : StatusOk;
}

int searchPhrase(const QUuid &collection, const QString &phrase, int &pageIndex, int &rowIndex,
                 int &segment, int &mood, bool &exterior)
{
    clearSearchOutputs(pageIndex, rowIndex, segment, mood, exterior);
    int status = StatusOk;
    const std::shared_ptr<const SearchWords> words = SearchWords::of(collection, &status);
    if (!words)
        return status;
    const SearchWords::Hit *hit = words->find(phrase);
    if (!hit)
        return StatusNoCardPasses;
    pageIndex = hit->pageIndex;
    rowIndex = hit->rowIndex;
    segment = hit->segment;
    mood = hit->mood;
    exterior = hit->exterior;
    return StatusOk;
}

int loadCompletionWordsByStatement(const QUuid &collection, QStringList &out)
{
    out.clear();
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    const qint64 collectionId = collectionDbId(collection);
    // With the collection filled in, the patterns keep %2 open for the column.
    QStringList statements
        = perNameColumn(kPageWordsStatement.arg(collectionId), pageNameSearchOrder())
        + perNameColumn(kRowWordsStatement.arg(collectionId), rowNameSearchOrder());
    statements.append(kCodeWordsStatement.arg(collectionId));

    QSqlQuery query = collectionQuery(collection);
    if (query.exec(kWordsStatement.arg(statements.join(kUnion)))) {
        while (query.next())
            out.append(query.value(0).toString());
    }
    sortIgnoringCase(out);
    return out.isEmpty() ? StatusFailed : StatusOk;
}

int searchPhraseByStatement(const QUuid &collection, const QString &phrase, int &pageIndex,
                            int &rowIndex, int &segment, int &mood, bool &exterior)
{
    clearSearchOutputs(pageIndex, rowIndex, segment, mood, exterior);
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;

    const QStringList pageColumns = perNameColumn(kPageColumn, pageNameSearchOrder());
    const QStringList allColumns
        = pageColumns + perNameColumn(kRowColumn, rowNameSearchOrder()) + QStringList {kCodeColumn};
    const qint64 collectionId = collectionDbId(collection);
    const QString statement = pageColumns.isEmpty()
        ? kSearchRowsStatement.arg(collectionId).arg(allColumns.join(kColumnSeparator))
        : kSearchWithPagesStatement.arg(collectionId)
              .arg(pageColumns.join(kColumnSeparator), allColumns.join(kColumnSeparator));

    QSqlQuery query = collectionQuery(collection);
    query.prepare(statement);
    query.bindValue(kPhraseParameter, phrase);
    if (!query.exec())
        return StatusFailed;
    if (!query.next())
        return StatusNoCardPasses;
    const QSqlRecord record = query.record();
    pageIndex = intOrZero(record, QStringLiteral("PAGE_INDEX"));
    segment = intOrZero(record, QStringLiteral("PAGE_SEGMENT"));
    const int pageMood = intOrZero(record, QStringLiteral("PAGE_MOOD"));
    mood = searchedMood(pageMood);
    exterior = intOrZero(record, QStringLiteral("PAGE_EXTERIOR")) != 0;
    if (intOrZero(record, QStringLiteral("IS_PAGE")) == 0)
        rowIndex = intOrZero(record, QStringLiteral("ROW_INDEX"));
    return StatusOk;
}

} // namespace Corvane::DB
