#include "SearchWords.h"

#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "StatusCodes.h"
#include "UnicodeCase.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QPromise>
#include <QSet>
#include <QThreadPool>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace Corvane::DB {

namespace {

constexpr qint64 kFirstNameColumn = 0;
constexpr qint64 kLastNameColumn = 9;
constexpr int kFirstMood = 1;
constexpr int kLastMood = 6;

// The cards of the collection with the names completion offers; the chips joined to their
// cards as the phrase search joins them, so that the first chip with a word is the one the
// search statement would find.
const QString kPageNamesStatement = QStringLiteral(
    "SELECT %1 FROM PAGE P LEFT JOIN COLLECTION_PAGE_MAP CMAP ON P.ID = CMAP.PAGE_ID WHERE "
    "CMAP.COLLECTION_ID = ?1");
const QString kRowsStatement = QStringLiteral(
    "SELECT P.SEGMENT, P.PAGE_INDEX, R.ROW_INDEX, P.MOOD, P.EXTERIOR, R.CODE%1 FROM \"ROW\" R "
    "JOIN PAGE P ON R.PAGE_ID = P.ID JOIN COLLECTION_PAGE_MAP CMAP ON P.ID = CMAP.PAGE_ID "
    "WHERE CMAP.COLLECTION_ID = ?1");
enum RowColumn {
    SegmentColumn,
    PageIndexColumn,
    RowIndexColumn,
    MoodColumn,
    ExteriorColumn,
    CodeColumn,
    FirstNameColumn
};

// What a build needs, taken on the asking thread: the registry and the search orders are
// not for other threads.
struct BuildRequest
{
    QString key;
    QString fileName;
    qint64 collectionId = 0;
    QStringList pageColumns; // "P.NAMEn" in the page search order
    QStringList rowColumns; // "R.NAMEn" in the row search order
};

QStringList nameColumns(const QString &table, const QVector<qint64> &order)
{
    QStringList columns;
    for (const qint64 column : order) {
        if (column >= kFirstNameColumn && column <= kLastNameColumn)
            columns.append(QStringLiteral("%1.NAME%2").arg(table).arg(column));
    }
    return columns;
}

std::optional<BuildRequest> requestFor(const QUuid &collection, int &status)
{
    status = ensureConnection(collection);
    if (status < 0)
        return std::nullopt;
    status = StatusOk;
    BuildRequest request;
    request.fileName = collectionRegistry().value(collection).fileName;
    request.collectionId = collectionDbId(collection);
    request.pageColumns = nameColumns(QStringLiteral("P"), pageNameSearchOrder());
    request.rowColumns = nameColumns(QStringLiteral("R"), rowNameSearchOrder());
    request.key = collectionFileStamp(collection) + QLatin1Char('|')
        + request.pageColumns.join(QLatin1Char(',')) + QLatin1Char('|')
        + request.rowColumns.join(QLatin1Char(','));
    return request;
}

// A read-only connection of the build's own thread.
class ReadConnection
{
public:
    explicit ReadConnection(const QString &fileName)
    {
        if (sqlite3_open_v2(QFile::encodeName(fileName).constData(), &m_handle,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
            != SQLITE_OK) {
            sqlite3_close(m_handle);
            m_handle = nullptr;
        }
    }
    ~ReadConnection() { sqlite3_close(m_handle); }
    ReadConnection(const ReadConnection &) = delete;
    ReadConnection &operator=(const ReadConnection &) = delete;

    // A prepared statement with the collection's id bound as ?1, or null.
    sqlite3_stmt *prepare(const QString &statement, qint64 collectionId) const
    {
        sqlite3_stmt *prepared = nullptr;
        const QByteArray text = statement.toUtf8();
        if (!m_handle
            || sqlite3_prepare_v2(m_handle, text.constData(), int(text.size()), &prepared, nullptr)
                != SQLITE_OK) {
            sqlite3_finalize(prepared);
            return nullptr;
        }
        sqlite3_bind_int64(prepared, 1, collectionId);
        return prepared;
    }

private:
    sqlite3 *m_handle = nullptr;
};

std::optional<QString> textAt(sqlite3_stmt *statement, int column)
{
    if (sqlite3_column_type(statement, column) == SQLITE_NULL)
        return std::nullopt;
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

// Blank as the completion statement's LENGTH(TRIM(...)) sees it: nothing but spaces.
bool isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == QLatin1Char(' '); });
}

struct Kept
{
    QMutex mutex;
    QHash<QString, QFuture<std::shared_ptr<const SearchWords>>> byKey;
};

Kept &kept()
{
    static Kept words;
    return words;
}

} // namespace

// Builds the words of one request on one connection.
class SearchWordsBuilder
{
public:
    static std::shared_ptr<const SearchWords> build(const BuildRequest &request)
    {
        const ReadConnection connection(request.fileName);
        auto words = std::make_shared<SearchWords>();
        SearchWordsBuilder builder(*words);
        if ((!request.pageColumns.isEmpty() && !builder.addPageNames(connection, request))
            || !builder.addRows(connection, request))
            return nullptr;
        builder.finish();
        return words;
    }

private:
    explicit SearchWordsBuilder(SearchWords &words) : m_words(words) { }

    void addWord(const QString &word, const QString &form)
    {
        if (!isBlank(word) && !m_wordForms.contains(form)) {
            m_wordForms.insert(form);
            m_words.m_words.append(word);
        }
    }

    bool addPageNames(const ReadConnection &connection, const BuildRequest &request)
    {
        sqlite3_stmt *statement = connection.prepare(
            kPageNamesStatement.arg(request.pageColumns.join(QLatin1Char(','))),
            request.collectionId);
        if (!statement)
            return false;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < request.pageColumns.size(); ++column) {
                if (const std::optional<QString> name = textAt(statement, column))
                    addWord(*name, caseFoldedForm(*name));
            }
        }
        return sqlite3_finalize(statement) == SQLITE_OK;
    }

    // Every code and name of every chip gives a word, and the first chip with a form is where
    // that form leads; on that chip it names the card when a card name of it has the form.
    bool addRows(const ReadConnection &connection, const BuildRequest &request)
    {
        const QStringList names = request.pageColumns + request.rowColumns;
        sqlite3_stmt *statement = connection.prepare(
            kRowsStatement.arg(names.isEmpty() ? QString()
                                               : QLatin1Char(',') + names.join(QLatin1Char(','))),
            request.collectionId);
        if (!statement)
            return false;
        const int pageNames = int(request.pageColumns.size());
        const int columns = FirstNameColumn + int(names.size());
        QVector<std::optional<QString>> texts(columns);
        QVector<QString> forms(columns);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = CodeColumn; column < columns; ++column) {
                texts[column] = textAt(statement, column);
                forms[column] = texts.at(column) ? caseFoldedForm(*texts.at(column)) : QString();
            }
            for (int column = CodeColumn; column < columns; ++column) {
                if (!texts.at(column))
                    continue;
                const QString &form = forms.at(column);
                addWord(*texts.at(column), form);
                if (m_words.m_hits.contains(form))
                    continue;
                bool namesCard = false;
                for (int page = FirstNameColumn; page < FirstNameColumn + pageNames; ++page)
                    namesCard = namesCard || (texts.at(page) && forms.at(page) == form);
                m_words.m_hits.insert(form, hitOf(statement, namesCard));
            }
        }
        return sqlite3_finalize(statement) == SQLITE_OK;
    }

    static SearchWords::Hit hitOf(sqlite3_stmt *statement, bool namesCard)
    {
        SearchWords::Hit hit;
        hit.segment = sqlite3_column_int(statement, SegmentColumn);
        hit.pageIndex = sqlite3_column_int(statement, PageIndexColumn);
        const int mood = sqlite3_column_int(statement, MoodColumn);
        hit.mood = mood >= kFirstMood && mood <= kLastMood ? mood : 0;
        hit.exterior = sqlite3_column_int(statement, ExteriorColumn) != 0;
        hit.rowIndex = namesCard ? -1 : sqlite3_column_int(statement, RowIndexColumn);
        return hit;
    }

    void finish() { sortIgnoringCase(m_words.m_words); }

    SearchWords &m_words;
    QSet<QString> m_wordForms;
};

namespace {

// A build under way or done for `request`, started by `start` when there is none; a failed
// build is forgotten, so that the next ask tries again.
QFuture<std::shared_ptr<const SearchWords>> keptOrStarted(
    const BuildRequest &request,
    const std::function<void(std::shared_ptr<QPromise<std::shared_ptr<const SearchWords>>>)> &start)
{
    Kept &words = kept();
    const QMutexLocker lock(&words.mutex);
    if (const auto found = words.byKey.constFind(request.key); found != words.byKey.constEnd())
        return found.value();
    auto promise = std::make_shared<QPromise<std::shared_ptr<const SearchWords>>>();
    QFuture<std::shared_ptr<const SearchWords>> future = promise->future();
    words.byKey.insert(request.key, future);
    promise->start();
    start(promise);
    return future;
}

void deliver(const BuildRequest &request,
             const std::shared_ptr<QPromise<std::shared_ptr<const SearchWords>>> &promise)
{
    const std::shared_ptr<const SearchWords> words = SearchWordsBuilder::build(request);
    if (!words) {
        const QMutexLocker lock(&kept().mutex);
        kept().byKey.remove(request.key);
    }
    promise->addResult(words);
    promise->finish();
}

} // namespace

std::shared_ptr<const SearchWords> SearchWords::of(const QUuid &collection, int *status)
{
    int ignored = StatusOk;
    int &result = status ? *status : ignored;
    const std::optional<BuildRequest> request = requestFor(collection, result);
    if (!request)
        return nullptr;
    // Built here when nobody else builds it: a thread of the pool might not be free.
    std::shared_ptr<QPromise<std::shared_ptr<const SearchWords>>> mine;
    QFuture<std::shared_ptr<const SearchWords>> future
        = keptOrStarted(*request, [&mine](auto promise) { mine = std::move(promise); });
    if (mine)
        deliver(*request, mine);
    future.waitForFinished();
    std::shared_ptr<const SearchWords> words = future.result();
    if (!words)
        result = StatusFailed;
    return words;
}

QFuture<std::shared_ptr<const SearchWords>> SearchWords::prepare(const QUuid &collection)
{
    int status = StatusOk;
    const std::optional<BuildRequest> request = requestFor(collection, status);
    if (!request) {
        QPromise<std::shared_ptr<const SearchWords>> none;
        none.start();
        none.addResult(nullptr);
        none.finish();
        return none.future();
    }
    return keptOrStarted(*request, [request = *request](auto promise) {
        QThreadPool::globalInstance()->start([request, promise] { deliver(request, promise); });
    });
}

const SearchWords::Hit *SearchWords::find(const QString &phrase) const
{
    // A null phrase is SQL's NULL, which equals nothing.
    if (phrase.isNull())
        return nullptr;
    const auto found = m_hits.constFind(caseFoldedForm(phrase));
    return found == m_hits.constEnd() ? nullptr : &found.value();
}

} // namespace Corvane::DB
