#include "SearchWords.h"

#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "SearchQueries.h"
#include "SearchWordsText.h"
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
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

namespace Corvane::DB {

namespace {

const QString kPageNameColumn = QStringLiteral("P.NAME%1");
const QString kRowNameColumn = QStringLiteral("R.NAME%1");
// Room for the codes and names of a large collection from the start.
constexpr size_t kExpectedItems = 1 << 18;
constexpr size_t kExpectedCharacters = 1 << 22;

// The cards of the collection with the names completion offers; the chips joined to their
// cards as the phrase search joins them, so that the first chip with a word is the one the
// search statement would find.
const QString kPageNamesStatement = QStringLiteral(
    "SELECT %1 FROM PAGE P LEFT JOIN COLLECTION_PAGE_MAP CMAP ON P.ID = CMAP.PAGE_ID WHERE "
    "CMAP.COLLECTION_ID = ?1");
const QString kRowsStatement = QStringLiteral(
    "SELECT P.SEGMENT, P.PAGE_INDEX, R.ROW_INDEX, P.MOOD, P.EXTERIOR, P.ID, R.ID, %3, %1, "
    "R.CODE%2 FROM \"ROW\" R "
    "JOIN PAGE P ON R.PAGE_ID = P.ID JOIN COLLECTION_PAGE_MAP CMAP ON P.ID = CMAP.PAGE_ID "
    "WHERE CMAP.COLLECTION_ID = ?1");
const QString kColorColumns = QStringLiteral("R.RED, R.GREEN, R.BLUE");
const QString kNoColorColumns = QStringLiteral("0, 0, 0");
const QString kNoDisplayName = QStringLiteral("''");
enum RowColumn {
    SegmentColumn,
    PageIndexColumn,
    RowIndexColumn,
    MoodColumn,
    ExteriorColumn,
    PageIdColumn,
    RowIdColumn,
    RedColumn,
    GreenColumn,
    BlueColumn,
    DisplayNameColumn,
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
    QString displayColumn; // "R.NAMEn" first in the row display order, or an empty text
};

// A request with the search orders loaded for the collection on show, or with
// `collection`'s own.
std::optional<BuildRequest> requestFor(const QUuid &collection, int &status, bool ownOrders = false)
{
    status = ensureConnection(collection);
    if (status < 0)
        return std::nullopt;
    status = StatusOk;
    BuildRequest request;
    request.fileName = collectionRegistry().value(collection).fileName;
    request.collectionId = collectionDbId(collection);
    request.pageColumns = perNameColumn(
        kPageNameColumn, ownOrders ? pageNameSearchOrder(collection) : pageNameSearchOrder());
    request.rowColumns = perNameColumn(
        kRowNameColumn, ownOrders ? rowNameSearchOrder(collection) : rowNameSearchOrder());
    const QStringList display = perNameColumn(
        kRowNameColumn, ownOrders ? rowNameDisplayOrder(collection) : rowNameDisplayOrder());
    request.displayColumn = display.isEmpty() ? kNoDisplayName : display.first();
    request.key = collectionFileStamp(collection) + QLatin1Char('|')
        + request.pageColumns.join(QLatin1Char(',')) + QLatin1Char('|')
        + request.rowColumns.join(QLatin1Char(',')) + QLatin1Char('|') + request.displayColumn;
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

// The builds run on a pool of their own: the toolkit spreads large fills of a paint over the
// threads of its global pool and waits for them, so a build there would hold up painting
// until it is done. Made after the kept words, so that it waits for its builds at exit while
// they still exist.
QThreadPool &buildPool()
{
    kept();
    static QThreadPool pool;
    return pool;
}

} // namespace

// Builds the words of one request on one connection. Every code and name read becomes an
// item with its form; sorting the items by form, and within a form by the order read, puts
// each form's first occurrence first: the word completion lists and the chip a search finds.
// A sort of small items with the forms' first characters inline costs far less than a hash
// table of strings.
class SearchWordsBuilder
{
public:
    static std::shared_ptr<const SearchWords> build(const BuildRequest &request)
    {
        const ReadConnection connection(request.fileName);
        SearchWordsBuilder builder;
        builder.reserve();
        if ((!request.pageColumns.isEmpty() && !builder.addPageNames(connection, request))
            || !builder.addRows(connection, request))
            return nullptr;
        return builder.finish();
    }

private:
    // A word (by number) of a chip (its place in reading order) or of a card (its page id).
    struct WordOwner
    {
        quint32 word = 0;
        bool card = false;
        quint64 owner = 0;
    };
    // Where a chip lies, for the hit of a form first found on it.
    struct Place
    {
        int pageIndex = 0;
        int rowIndex = 0;
        int segment = 0;
        int mood = 0;
        bool exterior = false;
    };
    struct Item
    {
        quint64 key[2] = {0, 0}; // the form's first eight UTF-16 units, in order
        quint32 formStart = 0;
        quint32 formLength = 0;
        quint32 textStart = 0;
        quint32 textLength = 0;
        quint32 order = 0;
        qint32 place = -1; // -1 for a card name read without a chip
        bool namesCard = false;
        bool blank = false;
        bool ascii = false;
    };

    void reserve()
    {
        m_forms.reserve(kExpectedCharacters);
        m_texts.reserve(qsizetype(kExpectedCharacters));
        m_items.reserve(kExpectedItems);
    }

    std::u16string_view formOf(const Item &item) const
    {
        return std::u16string_view(m_forms).substr(item.formStart, item.formLength);
    }

    // Appends the column's text and its form; ASCII, most codes and names, is folded in place.
    Item read(sqlite3_stmt *statement, int column)
    {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        const int size = sqlite3_column_bytes(statement, column);
        Item item;
        item.order = quint32(m_items.size());
        item.textStart = quint32(m_texts.size());
        item.textLength = quint32(size);
        m_texts.append(bytes, size);
        item.formStart = quint32(m_forms.size());
        item.blank = std::all_of(bytes, bytes + size, [](char byte) { return byte == ' '; });
        item.ascii = isAsciiBytes(QByteArrayView(bytes, size));
        if (item.ascii) {
            m_forms.resize(m_forms.size() + size_t(size));
            char16_t *folded = m_forms.data() + item.formStart;
            for (int i = 0; i < size; ++i)
                folded[i] = asciiLower(char16_t(bytes[i]));
        } else {
            const QString form = caseFoldedForm(QString::fromUtf8(bytes, size));
            m_forms.append(reinterpret_cast<const char16_t *>(form.utf16()), size_t(form.size()));
        }
        item.formLength = quint32(m_forms.size()) - item.formStart;
        const std::u16string_view form = formOf(item);
        for (size_t i = 0; i < 8 && i < form.size(); ++i)
            item.key[i / 4] |= quint64(form[i]) << (48 - 16 * (i % 4));
        return item;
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
                if (sqlite3_column_type(statement, column) != SQLITE_NULL)
                    m_items.push_back(read(statement, column));
            }
        }
        return sqlite3_finalize(statement) == SQLITE_OK;
    }

    // Every code and name of every chip; on a chip a form names the card when a card name of
    // the chip has it.
    bool addRows(const ReadConnection &connection, const BuildRequest &request)
    {
        const QStringList names = request.pageColumns + request.rowColumns;
        const QString searched
            = names.isEmpty() ? QString() : QLatin1Char(',') + names.join(QLatin1Char(','));
        sqlite3_stmt *statement
            = connection.prepare(kRowsStatement.arg(request.displayColumn, searched, kColorColumns),
                                 request.collectionId);
        // A file whose chips lack the colour or the shown name still searches, with black
        // swatches and no names in the list.
        if (!statement)
            statement
                = connection.prepare(kRowsStatement.arg(kNoDisplayName, searched, kNoColorColumns),
                                     request.collectionId);
        if (!statement)
            return false;
        const int firstRowName = FirstNameColumn + int(request.pageColumns.size());
        const int columns = FirstNameColumn + int(names.size());
        qint64 lastCard = -1;
        size_t cardNames = 0;
        size_t cardNamesEnd = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const qint32 place = qint32(m_places.size());
            m_places.push_back(placeOf(statement));
            addSearchChip(statement, firstRowName, columns);
            // A card's chips come one after another: its names are read with its first chip,
            // and are no first occurrence on the others.
            const qint64 card = sqlite3_column_int64(statement, PageIdColumn);
            const bool sameCard = card == lastCard;
            lastCard = card;
            const size_t first = m_items.size();
            for (int column = CodeColumn; column < columns; ++column) {
                const bool cardName = column >= FirstNameColumn && column < firstRowName;
                if (!(sameCard && cardName)
                    && sqlite3_column_type(statement, column) != SQLITE_NULL) {
                    Item item = read(statement, column);
                    item.place = place;
                    m_items.push_back(item);
                }
                if (!sameCard && column == CodeColumn)
                    cardNames = m_items.size();
                if (!sameCard && column < firstRowName)
                    cardNamesEnd = m_items.size();
            }
            for (size_t i = first; i < m_items.size(); ++i) {
                for (size_t name = cardNames; name < cardNamesEnd && !m_items[i].namesCard; ++name)
                    m_items[i].namesCard = formOf(m_items[name]) == formOf(m_items[i]);
            }
        }
        return sqlite3_finalize(statement) == SQLITE_OK;
    }

    static QString textOf(sqlite3_stmt *statement, int column)
    {
        return QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
            sqlite3_column_bytes(statement, column));
    }

    // The chip as the search box lists it, with the words of its code and searched names, and
    // those of its card's searched names with its card's first chip read.
    void addSearchChip(sqlite3_stmt *statement, int firstRowName, int columns)
    {
        SearchChip chip;
        chip.read = quint32(m_searchChips.size());
        chip.match.rowId = sqlite3_column_int64(statement, RowIdColumn);
        chip.pageId = sqlite3_column_int64(statement, PageIdColumn);
        chip.match.rgb = qRgb(sqlite3_column_int(statement, RedColumn),
                              sqlite3_column_int(statement, GreenColumn),
                              sqlite3_column_int(statement, BlueColumn));
        chip.match.code = textOf(statement, CodeColumn);
        chip.match.name = textOf(statement, DisplayNameColumn);
        const Place &place = m_places.back();
        chip.match.hit.pageIndex = place.pageIndex;
        chip.match.hit.rowIndex = place.rowIndex;
        chip.match.hit.segment = place.segment;
        chip.match.hit.mood = place.mood;
        chip.match.hit.exterior = place.exterior;
        addTextWords(chip.match.code, true, chip.read, false);
        for (int column = firstRowName; column < columns; ++column)
            addTextWords(textOf(statement, column), false, chip.read, false);
        if (!m_cardsRead.contains(chip.pageId)) {
            m_cardsRead.insert(chip.pageId);
            for (int column = FirstNameColumn; column < firstRowName; ++column)
                addTextWords(textOf(statement, column), false, quint64(chip.pageId), true);
        }
        m_searchChips.push_back(chip);
    }

    // `owner` is the chip's place in reading order, or for a card name its page id.
    void addTextWords(const QString &text, bool isCode, quint64 owner, bool card)
    {
        if (text.isEmpty())
            return;
        for (const QString &word : searchWordsOf(text, isCode))
            m_wordOwners.push_back({idOf(m_wordIds, word), card, owner});
        for (const QString &whole : wholeSearchFormsOf(text, isCode))
            m_wholeOwners.push_back({idOf(m_wholeIds, whole), card, owner});
    }

    // Each distinct word is kept once; its owners refer to it by number.
    static quint32 idOf(QHash<QString, quint32> &ids, const QString &text)
    {
        if (const auto found = ids.constFind(text); found != ids.constEnd())
            return found.value();
        const quint32 id = quint32(ids.size());
        ids.insert(text, id);
        return id;
    }

    // The runs of chips of each word, by the word's number.
    std::vector<QVector<SearchWords::Run>>
    runsOf(const std::vector<WordOwner> &owners, size_t words,
           const std::vector<quint32> &ordinalOfRead,
           const QHash<qint64, SearchWords::Run> &cards) const
    {
        std::vector<QVector<SearchWords::Run>> runs(words);
        for (const WordOwner &owner : owners) {
            const SearchWords::Run run = owner.card
                ? cards.value(qint64(owner.owner))
                : SearchWords::Run {ordinalOfRead[owner.owner], ordinalOfRead[owner.owner] + 1,
                                    false};
            if (run.end != 0)
                runs[owner.word].append(run);
        }
        return runs;
    }

    // The chips in card order; each word and whole form with its runs of chips.
    void finishSearch(SearchWords &words)
    {
        std::vector<quint32> order(m_searchChips.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = quint32(i);
        std::stable_sort(order.begin(), order.end(), [this](quint32 left, quint32 right) {
            const SearchChip &l = m_searchChips[left];
            const SearchChip &r = m_searchChips[right];
            return std::tie(l.match.hit.pageIndex, l.pageId, l.match.hit.rowIndex)
                < std::tie(r.match.hit.pageIndex, r.pageId, r.match.hit.rowIndex);
        });
        std::vector<quint32> ordinalOfRead(order.size());
        QHash<qint64, SearchWords::Run> cards;
        words.m_chips.reserve(qsizetype(order.size()));
        for (quint32 ordinal = 0; ordinal < order.size(); ++ordinal) {
            const SearchChip &chip = m_searchChips[order[ordinal]];
            ordinalOfRead[order[ordinal]] = ordinal;
            words.m_chips.append(chip.match);
            SearchWords::Run &card = cards[chip.pageId];
            if (card.end == 0)
                card = {ordinal, ordinal + 1, true};
            else
                card.end = ordinal + 1;
        }
        std::vector<QVector<SearchWords::Run>> runs
            = runsOf(m_wordOwners, size_t(m_wordIds.size()), ordinalOfRead, cards);
        std::vector<std::pair<QString, quint32>> sorted;
        sorted.reserve(size_t(m_wordIds.size()));
        for (auto word = m_wordIds.cbegin(); word != m_wordIds.cend(); ++word) {
            if (!runs[word.value()].isEmpty())
                sorted.emplace_back(word.key(), word.value());
        }
        std::sort(sorted.begin(), sorted.end());
        words.m_searchWords.reserve(qsizetype(sorted.size()));
        words.m_wordRuns.reserve(qsizetype(sorted.size()));
        for (const auto &[word, id] : sorted) {
            words.m_searchWords.append(word);
            words.m_wordRuns.append(std::move(runs[id]));
        }
        std::vector<QVector<SearchWords::Run>> wholeRuns
            = runsOf(m_wholeOwners, size_t(m_wholeIds.size()), ordinalOfRead, cards);
        words.m_wholeRuns.reserve(m_wholeIds.size());
        for (auto whole = m_wholeIds.cbegin(); whole != m_wholeIds.cend(); ++whole) {
            if (!wholeRuns[whole.value()].isEmpty())
                words.m_wholeRuns.insert(whole.key(), std::move(wholeRuns[whole.value()]));
        }
    }

    static Place placeOf(sqlite3_stmt *statement)
    {
        Place place;
        place.segment = sqlite3_column_int(statement, SegmentColumn);
        place.pageIndex = sqlite3_column_int(statement, PageIndexColumn);
        place.rowIndex = sqlite3_column_int(statement, RowIndexColumn);
        const int mood = sqlite3_column_int(statement, MoodColumn);
        place.mood = searchedMood(mood);
        place.exterior = sqlite3_column_int(statement, ExteriorColumn) != 0;
        return place;
    }

    SearchWords::Hit hitOf(const Item &item) const
    {
        const Place &place = m_places.at(size_t(item.place));
        SearchWords::Hit hit;
        hit.pageIndex = place.pageIndex;
        hit.rowIndex = item.namesCard ? -1 : place.rowIndex;
        hit.segment = place.segment;
        hit.mood = place.mood;
        hit.exterior = place.exterior;
        return hit;
    }

    // The forms in order, each with its first non-blank text and its first chip.
    std::shared_ptr<const SearchWords> finish()
    {
        const auto before = [this](const Item &left, const Item &right) {
            if (left.key[0] != right.key[0])
                return left.key[0] < right.key[0];
            if (left.key[1] != right.key[1])
                return left.key[1] < right.key[1];
            const int order = formOf(left).compare(formOf(right));
            return order != 0 ? order < 0 : left.order < right.order;
        };
        // Two halves sorted at once, then merged: the build has a core of its own and the
        // user-interface thread little to do.
        const auto middle = m_items.begin() + std::ptrdiff_t(m_items.size() / 2);
        std::thread other([&] { std::sort(m_items.begin(), middle, before); });
        std::sort(middle, m_items.end(), before);
        other.join();
        std::inplace_merge(m_items.begin(), middle, m_items.end(), before);
        auto words = std::make_shared<SearchWords>();
        words->m_words.reserve(qsizetype(m_items.size()));
        words->m_forms.reserve(qsizetype(m_forms.size()));
        words->m_formStarts.reserve(qsizetype(m_items.size()) + 1);
        words->m_hits.reserve(qsizetype(m_items.size()));
        words->m_hasHit.reserve(qsizetype(m_items.size()));
        for (size_t first = 0; first < m_items.size();) {
            size_t end = first + 1;
            while (end < m_items.size() && formOf(m_items[end]) == formOf(m_items[first]))
                ++end;
            addForm(*words, first, end);
            first = end;
        }
        words->m_formStarts.append(int(words->m_forms.size()));
        finishSearch(*words);
        return words;
    }

    void addForm(SearchWords &words, size_t first, size_t end) const
    {
        const Item *word = nullptr;
        const Item *found = nullptr;
        for (size_t i = first; i < end; ++i) {
            if (!word && !m_items[i].blank)
                word = &m_items[i];
            if (!found && m_items[i].place >= 0)
                found = &m_items[i];
        }
        if (word) {
            const char *text = m_texts.constData() + word->textStart;
            const qsizetype size = qsizetype(word->textLength);
            words.m_words.append(word->ascii ? QString::fromLatin1(text, size)
                                             : QString::fromUtf8(text, size));
        }
        words.m_formStarts.append(int(words.m_forms.size()));
        const std::u16string_view form = formOf(m_items[first]);
        words.m_forms.append(QStringView(form.data(), qsizetype(form.size())));
        words.m_hits.append(found ? hitOf(*found) : SearchWords::Hit());
        words.m_hasHit.append(found != nullptr);
    }

    struct SearchChip
    {
        SearchWords::Match match;
        qint64 pageId = 0;
        quint32 read = 0;
    };

    std::vector<SearchChip> m_searchChips;
    QHash<QString, quint32> m_wordIds;
    QHash<QString, quint32> m_wholeIds;
    std::vector<WordOwner> m_wordOwners;
    std::vector<WordOwner> m_wholeOwners;
    QSet<qint64> m_cardsRead;
    std::u16string m_forms;
    QByteArray m_texts;
    std::vector<Place> m_places;
    std::vector<Item> m_items;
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
        buildPool().start([request, promise] { deliver(request, promise); });
    });
}

std::shared_ptr<const SearchWords> SearchWords::ifBuilt(const QUuid &collection)
{
    int status = StatusOk;
    const std::optional<BuildRequest> request = requestFor(collection, status);
    if (!request)
        return nullptr;
    const QMutexLocker lock(&kept().mutex);
    const auto found = kept().byKey.constFind(request->key);
    if (found == kept().byKey.constEnd() || !found.value().isFinished())
        return nullptr;
    return found.value().result();
}

void SearchWords::prepareAhead(const QList<QUuid> &collections)
{
    QList<BuildRequest> requests;
    for (const QUuid &collection : collections) {
        int status = StatusOk;
        if (const std::optional<BuildRequest> request = requestFor(collection, status, true))
            requests.append(*request);
    }
    // One after another on one thread of the pool: the other core stays free.
    buildPool().start([requests] {
        for (const BuildRequest &request : requests) {
            std::shared_ptr<QPromise<std::shared_ptr<const SearchWords>>> mine;
            keptOrStarted(request, [&mine](auto promise) { mine = std::move(promise); });
            if (mine)
                deliver(request, mine);
        }
    });
}

const SearchWords::Hit *SearchWords::find(const QString &phrase) const
{
    // A null phrase is SQL's NULL, which equals nothing.
    if (phrase.isNull())
        return nullptr;
    const QString form = caseFoldedForm(phrase);
    const std::u16string_view sought(reinterpret_cast<const char16_t *>(form.utf16()),
                                     size_t(form.size()));
    const std::u16string_view forms(reinterpret_cast<const char16_t *>(m_forms.utf16()),
                                    size_t(m_forms.size()));
    const auto formAt = [&forms, this](qsizetype i) {
        return forms.substr(size_t(m_formStarts.at(i)),
                            size_t(m_formStarts.at(i + 1) - m_formStarts.at(i)));
    };
    qsizetype low = 0;
    qsizetype high = m_hits.size();
    while (low < high) {
        const qsizetype middle = (low + high) / 2;
        if (formAt(middle) < sought)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == m_hits.size() || formAt(low) != sought || !m_hasHit.at(low))
        return nullptr;
    return &m_hits.at(low);
}

QVector<SearchWords::Match> SearchWords::matches(const QString &phrase, int limit, int *total) const
{
    if (total)
        *total = 0;
    const QStringList sought = searchTokens(searchForm(phrase));
    if (sought.isEmpty() || m_chips.isEmpty())
        return {};
    const qsizetype chips = m_chips.size();
    // Per chip: 0 not (yet) matched, WordPrefixes + 1 or WholeWords + 1 by every word so far.
    constexpr quint8 kNone = 0;
    constexpr quint8 kPrefix = 1;
    constexpr quint8 kWhole = 2;
    std::vector<quint8> matched(static_cast<size_t>(chips), kWhole);
    std::vector<quint8> byWord(static_cast<size_t>(chips));
    for (const QString &word : sought) {
        std::fill(byWord.begin(), byWord.end(), kNone);
        for (auto found = std::lower_bound(m_searchWords.cbegin(), m_searchWords.cend(), word);
             found != m_searchWords.cend() && found->startsWith(word); ++found) {
            const quint8 how = *found == word ? kWhole : kPrefix;
            for (const Run &run : m_wordRuns.at(found - m_searchWords.cbegin())) {
                for (quint32 chip = run.first; chip < run.end; ++chip)
                    byWord[chip] = std::max(byWord[chip], how);
            }
        }
        for (qsizetype chip = 0; chip < chips; ++chip)
            matched[size_t(chip)] = std::min(matched[size_t(chip)], byWord[size_t(chip)]);
    }

    // The chips the whole phrase names; a card's name names the card before its chips.
    std::vector<qint8> named(static_cast<size_t>(chips),
                             -1); // -1 not, 0 by its own text, 1 by its card's
    for (const Run &run : m_wholeRuns.value(sought.join(QLatin1Char(' ')))) {
        for (quint32 chip = run.first; chip < run.end; ++chip)
            named[chip] = std::max<qint8>(named[chip], run.card ? 1 : 0);
    }

    QVector<Match> found;
    int count = 0;
    for (const int rank : {int(WholeText), int(WholeWords), int(WordPrefixes)}) {
        for (qsizetype chip = 0; chip < chips; ++chip) {
            const bool isNamed = named[size_t(chip)] >= 0;
            const int chipRank = isNamed           ? WholeText
                : matched[size_t(chip)] == kWhole  ? WholeWords
                : matched[size_t(chip)] == kPrefix ? WordPrefixes
                                                   : -1;
            if (chipRank != rank)
                continue;
            ++count;
            if (limit >= 0 && found.size() >= limit)
                continue;
            Match match = m_chips.at(chip);
            match.rank = rank;
            match.namesCard = named[size_t(chip)] == 1;
            found.append(match);
        }
    }
    if (total)
        *total = count;
    return found;
}

} // namespace Corvane::DB
