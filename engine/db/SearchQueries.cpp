/*
 * Finds chips and cards by text in a collection and lists words for completion. There are two
 * paths. One uses SearchWords, built in memory from the collection. The other uses a SEARCH_WORD
 * table in the file, queried by a statement assembled per phrase. searchMatches prefers words
 * already built, then the stored table, then building the words now. searchPhrase first tries a
 * whole-phrase lookup when the file has no table, then takes the best ranked match. The
 * ...ByStatement functions query the name columns directly, taking the columns from the
 * collection's search and display orders. Every phrase search resets its outputs to the not-found
 * values before any work.
 */
#include "SearchQueries.h"

#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "QueryHelpers.h"
#include "SearchWords.h"
#include "SearchWordsText.h"
#include "StatusCodes.h"
#include "UnicodeCase.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace Corvane::DB {

namespace {

// Only name columns 0 to 9 exist. Orders that name other numbers are skipped by perNameColumn and
// searchedSources.
constexpr qint64 kFirstNameColumn = 0;
constexpr qint64 kLastNameColumn = 9;
constexpr int kFirstMood = 1;
constexpr int kLastMood = 6;

// The LEFT JOIN is followed by a WHERE on CMAP.COLLECTION_ID, which is NULL for unmapped pages, so
// only pages of the collection remain, as with an inner join.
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

// %2 lists the searched card name columns and %3 every searched column. IS_PAGE is true when the
// phrase equals a card name, even if a chip column matches as well. LIMIT 1 keeps the first match
// in the order SQLite yields.
const QString kSearchWithPagesStatement = QStringLiteral(
    "SELECT     P.SEGMENT AS PAGE_SEGMENT,     P.PAGE_INDEX,     R.ROW_INDEX,     P.MOOD AS "
    "PAGE_MOOD,     P.EXTERIOR AS PAGE_EXTERIOR,     (:PHRASE COLLATE UNICODE_NOCASE IN (%2)) AS "
    "IS_PAGE FROM     \"ROW\" R     JOIN PAGE P ON R.PAGE_ID = P.ID     JOIN COLLECTION_PAGE_MAP "
    "CMAP ON P.ID = CMAP.PAGE_ID WHERE     CMAP.COLLECTION_ID = %1     AND :PHRASE COLLATE "
    "UNICODE_NOCASE IN (%3) LIMIT     1 ");
// Used when no card column is searched; IS_PAGE is fixed at 0, so every hit is a chip.
const QString kSearchRowsStatement = QStringLiteral(
    "SELECT     P.SEGMENT AS PAGE_SEGMENT,     P.PAGE_INDEX,     R.ROW_INDEX,     P.MOOD AS "
    "PAGE_MOOD,     P.EXTERIOR AS PAGE_EXTERIOR,     0 AS IS_PAGE FROM     \"ROW\" R     JOIN "
    "PAGE P ON R.PAGE_ID = P.ID     JOIN COLLECTION_PAGE_MAP CMAP ON P.ID = CMAP.PAGE_ID WHERE  "
    "   CMAP.COLLECTION_ID = %1     AND :PHRASE COLLATE UNICODE_NOCASE IN (%2) LIMIT     1 ");
const QString kPhraseParameter = QStringLiteral(":PHRASE");

// A missing column, NULL or non-numeric text reads as 0.
int intOrZero(const QSqlRecord &record, const QString &column)
{
    bool ok = false;
    const int number = record.value(column).toInt(&ok);
    return ok ? number : 0;
}

} // namespace

// Keeps the given order and repeats, and drops numbers outside 0..9: the order {2, 11, 0} with
// "R.NAME%1" gives "R.NAME2", "R.NAME0".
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
    // An empty word list counts as failure even when the words were built.
    out = words->completionWords();
    return out.isEmpty() ? StatusFailed : StatusOk;
}

namespace {

// The chips of the collection whose words begin with each of the phrase's words (M1, M2, …:
// per chip whether some word is the phrase's word itself), those the whole phrase names
// (NAMED: by its own code or name, or by its card's name), ranked as SearchWords ranks them.
// Words come from the searched columns only: bit n of :MASK allows SOURCE n.
const QString kWordMatchesStatement = QStringLiteral(
    "M%1(ROW_ID, HOW) AS (SELECT W.ITEM_ID, W.WORD = :W%1 FROM SEARCH_WORD W WHERE W.WORD >= "
    ":W%1 AND W.WORD < :E%1 AND W.SOURCE < %2 AND (:MASK >> W.SOURCE) & 1 UNION ALL SELECT "
    "R.ID, W.WORD = :W%1 FROM SEARCH_WORD W JOIN \"ROW\" R ON R.PAGE_ID = W.ITEM_ID WHERE "
    "W.WORD >= :W%1 AND W.WORD < :E%1 AND W.SOURCE >= %2 AND W.SOURCE < %3 AND (:MASK >> "
    "W.SOURCE) & 1), N%1(ROW_ID, HOW) AS (SELECT ROW_ID, MAX(HOW) FROM M%1 GROUP BY ROW_ID)");
// %1 takes the per-word CTEs, %2 the display column, %3 to %5 the bounds of the whole-phrase
// sources, %6 the HOW expression and %7 the joins of N2 and later to N1. MATCH_RANK is 0 for a
// chip the phrase names whole, 1 when every word equals a stored word, and 2 for prefix-only
// matches. NAMES_CARD is 1 when the naming came from the card's name. P.ID separates cards of
// equal index.
const QString kMatchesStatement = QStringLiteral(
    "WITH %1, NAMED(ROW_ID, CARD) AS (SELECT W.ITEM_ID, 0 FROM SEARCH_WORD W WHERE W.WORD = "
    ":WHOLE AND W.SOURCE >= %3 AND W.SOURCE < %4 AND (:MASK >> (W.SOURCE - %3)) & 1 UNION ALL "
    "SELECT R.ID, 1 FROM SEARCH_WORD W JOIN \"ROW\" R ON R.PAGE_ID = W.ITEM_ID WHERE W.WORD = "
    ":WHOLE AND W.SOURCE >= %4 AND W.SOURCE < %5 AND (:MASK >> (W.SOURCE - %3)) & 1), "
    "NAMED_CHIP(ROW_ID, CARD) AS (SELECT ROW_ID, MAX(CARD) FROM NAMED GROUP BY ROW_ID) "
    "SELECT R.ID, P.PAGE_INDEX, R.ROW_INDEX, P.SEGMENT, P.MOOD, P.EXTERIOR, R.RED, R.GREEN, "
    "R.BLUE, R.CODE, %2 AS DISPLAY_NAME, CASE WHEN NAMED_CHIP.ROW_ID IS NOT NULL THEN 0 WHEN "
    "%6 = 1 THEN 1 ELSE 2 END AS MATCH_RANK, COALESCE(NAMED_CHIP.CARD, 0) AS NAMES_CARD FROM "
    "N1 %7 JOIN \"ROW\" R ON R.ID = N1.ROW_ID JOIN PAGE P ON P.ID = R.PAGE_ID JOIN "
    "COLLECTION_PAGE_MAP CMAP ON CMAP.PAGE_ID = P.ID AND CMAP.COLLECTION_ID = :COLLECTION LEFT "
    "JOIN NAMED_CHIP ON NAMED_CHIP.ROW_ID = R.ID ORDER BY MATCH_RANK, P.PAGE_INDEX, P.ID, "
    "R.ROW_INDEX");
const QString kIndexTableStatement
    = QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'SEARCH_WORD'");
// One past the ten card name sources, which follow kPageNameSource.
constexpr int kSourceEnd = kPageNameSource + 10;
// Above every character a word can hold: the end of the range of words a prefix begins.
const QString kLastCharacter = QString::fromUcs4(U"\U0010FFFF");
// Just after a word's last character: a range that holds the word alone.
const QString kFirstCharacter = QString(QChar(1));

// Bit n set for each SOURCE n the search orders allow: the code, the searched chip and card
// name columns.
qint64 searchedSources()
{
    // The code is always searched. With row order {0, 1} and card order {0}, the bits set are
    // kCodeSource, kRowNameSource, kRowNameSource + 1 and kPageNameSource.
    qint64 mask = qint64(1) << kCodeSource;
    for (const qint64 column : rowNameSearchOrder()) {
        if (column >= kFirstNameColumn && column <= kLastNameColumn)
            mask |= qint64(1) << (kRowNameSource + column);
    }
    for (const qint64 column : pageNameSearchOrder()) {
        if (column >= kFirstNameColumn && column <= kLastNameColumn)
            mask |= qint64(1) << (kPageNameSource + column);
    }
    return mask;
}

QString displayNameColumn()
{
    // The first column of the chip display order names each match. When there is none, an empty
    // SQL text literal takes its place, so the SELECT stays valid.
    const QStringList columns = perNameColumn(kRowColumn, rowNameDisplayOrder());
    return columns.isEmpty() ? QStringLiteral("''") : columns.first();
}

SearchWords::Match matchOf(const QSqlQuery &query)
{
    // Reads by position, so it relies on the column order of kMatchesStatement's SELECT, from ID
    // through NAMES_CARD.
    SearchWords::Match match;
    match.rowId = query.value(0).toLongLong();
    match.hit.pageIndex = query.value(1).toInt();
    match.hit.rowIndex = query.value(2).toInt();
    match.hit.segment = query.value(3).toInt();
    match.hit.mood = searchedMood(query.value(4).toInt());
    match.hit.exterior = query.value(5).toInt() != 0;
    match.rgb = qRgb(query.value(6).toInt(), query.value(7).toInt(), query.value(8).toInt());
    match.code = query.value(9).toString();
    match.name = query.value(10).toString();
    match.rank = query.value(11).toInt();
    match.namesCard = query.value(12).toInt() != 0;
    return match;
}

} // namespace

namespace {

// Empties the outputs of a search for matches and opens the collection's connection; the
// status of ensureConnection.
int beginMatches(const QUuid &collection, QVector<SearchWords::Match> &out, int *total)
{
    out.clear();
    // total is optional; a null pointer means no count is wanted.
    if (total)
        *total = 0;
    return ensureConnection(collection);
}

} // namespace

bool hasSearchWordIndex(const QUuid &collection)
{
    if (ensureConnection(collection) < 0)
        return false;
    QSqlQuery query = collectionQuery(collection);
    // True only when the file has a SEARCH_WORD table; a failed statement reads as no table.
    return query.exec(kIndexTableStatement) && query.next();
}

int searchMatchesByIndex(const QUuid &collection, const QString &phrase, int limit,
                         QVector<SearchWords::Match> &out, int *total)
{
    const int status = beginMatches(collection, out, total);
    if (status < 0)
        return status;
    // Without the table this path cannot run, so the result is StatusFailed, not a missing match.
    if (!hasSearchWordIndex(collection))
        return StatusFailed;
    // searchForm and searchTokens turn the phrase into the form of the stored words; a phrase
    // without words finds nothing.
    const QStringList words = searchTokens(searchForm(phrase));
    if (words.isEmpty())
        return StatusNoCardPasses;

    QStringList perWord;
    QStringList joins;
    QStringList hows;
    for (int i = 1; i <= words.size(); ++i) {
        // Each word gets its own M/N pair. Sources below kPageNameSource hold ITEM_ID as a chip
        // id. Card name sources, up to kSourceEnd, hold a card id that spreads to every chip of
        // the card. N keeps per chip whether any word matched exactly.
        perWord.append(kWordMatchesStatement.arg(i).arg(kPageNameSource).arg(kSourceEnd));
        hows.append(QStringLiteral("N%1.HOW").arg(i));
        if (i > 1)
            joins.append(QStringLiteral("JOIN N%1 ON N%1.ROW_ID = N1.ROW_ID").arg(i));
    }
    // With one word HOW is N1.HOW. With more it is SQLite's scalar MIN over all of them, which is
    // 1 only when every word has an exact match.
    const QString how = hows.size() == 1
        ? hows.first()
        : QStringLiteral("MIN(%1)").arg(hows.join(kColumnSeparator));
    // Each arg after the first call fills the lowest placeholder still open: %3, %4 and %5 in
    // turn, then %6 and %7 together.
    const QString statement
        = kMatchesStatement.arg(perWord.join(kColumnSeparator), displayNameColumn())
              .arg(kWholeSource)
              .arg(kWholeSource + kPageNameSource)
              .arg(kWholeSource + kSourceEnd)
              .arg(how, joins.join(QLatin1Char(' ')));
    // The best chip alone is among those whose words are the phrase's words in full, when there
    // are any: a look-up of each word, before the ranges of all words each word begins.
    for (const bool wholeWordsOnly : {true, false}) {
        // The exact pass runs only when one best chip is wanted and no total, because a total must
        // count prefix matches too. With limit 1 and no total, the exact pass runs and then the
        // prefix pass if it found nothing; with limit 5, only the prefix pass runs.
        if (wholeWordsOnly && (limit != 1 || total))
            continue;
        QSqlQuery query = collectionQuery(collection);
        query.setForwardOnly(true);
        if (!query.prepare(statement))
            return StatusFailed;
        for (int i = 1; i <= words.size(); ++i) {
            query.bindValue(QStringLiteral(":W%1").arg(i), words.at(i - 1));
            // The end bound closes the range [word, end). word + U+0001 bounds a range that holds
            // just the word, and word + U+10FFFF one that holds every word beginning with it.
            query.bindValue(QStringLiteral(":E%1").arg(i),
                            words.at(i - 1) + (wholeWordsOnly ? kFirstCharacter : kLastCharacter));
        }
        // The whole phrase is the words joined by single spaces and is compared exactly with the
        // whole-phrase sources.
        query.bindValue(QStringLiteral(":WHOLE"), words.join(QLatin1Char(' ')));
        // The mask is built from the current search orders on each pass.
        query.bindValue(QStringLiteral(":MASK"), searchedSources());
        query.bindValue(QStringLiteral(":COLLECTION"), collectionDbId(collection));
        if (!query.exec())
            return StatusFailed;
        int count = 0;
        while (query.next()) {
            ++count;
            // A negative limit keeps every match. Past the limit, rows are still counted when a
            // total is wanted; otherwise reading stops.
            if (limit < 0 || out.size() < limit)
                out.append(matchOf(query));
            else if (!total)
                break;
        }
        if (total)
            *total = count;
        // An exact pass with no rows falls through to the prefix pass, which returns either way.
        if (count > 0 || !wholeWordsOnly)
            return count > 0 ? StatusOk : StatusNoCardPasses;
    }
    return StatusNoCardPasses;
}

int searchMatches(const QUuid &collection, const QString &phrase, int limit,
                  QVector<SearchWords::Match> &out, int *total)
{
    const int status = beginMatches(collection, out, total);
    if (status < 0)
        return status;
    // Words built already (the picker builds them ahead) answer at once; else the file's index.
    std::shared_ptr<const SearchWords> words = SearchWords::ifBuilt(collection);
    if (!words && hasSearchWordIndex(collection))
        return searchMatchesByIndex(collection, phrase, limit, out, total);
    int wordsStatus = StatusOk;
    if (!words)
        words = SearchWords::of(collection, &wordsStatus);
    if (!words)
        return wordsStatus;
    // On this path the total comes from SearchWords::matches rather than from counting rows.
    out = words->matches(phrase, limit, total);
    return out.isEmpty() ? StatusNoCardPasses : StatusOk;
}

namespace {

void setSearchOutputs(const SearchWords::Hit &hit, int &pageIndex, int &rowIndex, int &segment,
                      int &mood, bool &exterior)
{
    pageIndex = hit.pageIndex;
    rowIndex = hit.rowIndex;
    segment = hit.segment;
    mood = hit.mood;
    exterior = hit.exterior;
}

} // namespace

int findWholePhrase(const QUuid &collection, const QString &phrase, int &pageIndex, int &rowIndex,
                    int &segment, int &mood, bool &exterior)
{
    clearSearchOutputs(pageIndex, rowIndex, segment, mood, exterior);
    int status = StatusOk;
    const std::shared_ptr<const SearchWords> words = SearchWords::of(collection, &status);
    if (!words)
        return status;
    // A lookup of the phrase as a whole code or name, with no ranking.
    const SearchWords::Hit *hit = words->find(phrase);
    if (!hit)
        return StatusNoCardPasses;
    setSearchOutputs(*hit, pageIndex, rowIndex, segment, mood, exterior);
    return StatusOk;
}

int searchPhrase(const QUuid &collection, const QString &phrase, int &pageIndex, int &rowIndex,
                 int &segment, int &mood, bool &exterior)
{
    clearSearchOutputs(pageIndex, rowIndex, segment, mood, exterior);
    // Without a stored index the words are at hand: a whole code or name is a lookup, and
    // only a phrase that is none is ranked over every chip.
    if (!phrase.trimmed().isEmpty() && ensureConnection(collection) >= 0
        && !hasSearchWordIndex(collection)
        && findWholePhrase(collection, phrase, pageIndex, rowIndex, segment, mood, exterior)
            == StatusOk)
        return StatusOk;
    QVector<SearchWords::Match> found;
    // Limit 1 with no total lets searchMatchesByIndex try whole words first.
    const int status = searchMatches(collection, phrase, 1, found);
    if (status != StatusOk)
        return status;
    const SearchWords::Hit &hit = found.first().hit;
    pageIndex = hit.pageIndex;
    // A chip found through its card's name reports the card alone: rowIndex -1, the same value as
    // not found.
    rowIndex = found.first().namesCard ? -1 : hit.rowIndex;
    segment = hit.segment;
    mood = hit.mood;
    exterior = hit.exterior;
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
    // UNION drops exact duplicates across columns. The outer DISTINCT under UNICODE_NOCASE then
    // folds words that differ only in case into one, and blank words are dropped. A failed
    // statement is not reported and leaves the list empty.
    if (query.exec(kWordsStatement.arg(statements.join(kUnion)))) {
        while (query.next())
            out.append(query.value(0).toString());
    }
    sortIgnoringCase(out);
    // An empty list gives StatusFailed, whether the statement failed or the collection has no
    // words.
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
    // The code column is always searched, so allColumns is never empty even when both orders name
    // no valid column.
    const QStringList allColumns
        = pageColumns + perNameColumn(kRowColumn, rowNameSearchOrder()) + QStringList {kCodeColumn};
    const qint64 collectionId = collectionDbId(collection);
    const QString statement = pageColumns.isEmpty()
        ? kSearchRowsStatement.arg(collectionId).arg(allColumns.join(kColumnSeparator))
        : kSearchWithPagesStatement.arg(collectionId)
              .arg(pageColumns.join(kColumnSeparator), allColumns.join(kColumnSeparator));

    QSqlQuery query = collectionQuery(collection);
    // A failed prepare surfaces as the failed exec below and gives StatusFailed.
    query.prepare(statement);
    query.bindValue(kPhraseParameter, phrase);
    if (!query.exec())
        return StatusFailed;
    if (!query.next())
        return StatusNoCardPasses;
    const QSqlRecord record = query.record();
    pageIndex = intOrZero(record, QStringLiteral("PAGE_INDEX"));
    segment = intOrZero(record, QStringLiteral("PAGE_SEGMENT"));
    // Mood, segment and exterior come from the card, not the chip.
    const int pageMood = intOrZero(record, QStringLiteral("PAGE_MOOD"));
    mood = searchedMood(pageMood);
    exterior = intOrZero(record, QStringLiteral("PAGE_EXTERIOR")) != 0;
    // rowIndex stays -1 for a card-name hit; only chip hits set it.
    if (intOrZero(record, QStringLiteral("IS_PAGE")) == 0)
        rowIndex = intOrZero(record, QStringLiteral("ROW_INDEX"));
    return StatusOk;
}

} // namespace Corvane::DB
