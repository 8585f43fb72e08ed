/*
 * Turns a list of in-memory collections into one SQLite collection file and puts it in place of
 * the file at the target path. writeCollectionFile first checks each collection on its own with
 * firstProblem and the set as a whole with firstClash. writeInto then creates a temporary file
 * beside the target, builds the tables with createCollectionTables and hands the connection to
 * FileWriter. FileWriter writes all collections in one transaction, in an order where every
 * database id is known before it is referenced, then adds the search word table and the reading
 * indexes, commits and runs ANALYZE. Only a complete temporary file is renamed over the target,
 * and any failure removes it.
 */
#include "CollectionWriter.h"

#include "CollectionSchema.h"
#include "ColorMath.h"
#include "SearchWordsText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

namespace Corvane::Builder {

namespace {

// Ten localised names and ten auxiliary texts, matching the NAME0 to NAME9 and EXTRA0 to EXTRA9
// columns of PAGE and ROW.
constexpr int kNameColumns = 10;
// Matches the fixed MOOD rows 1 to 6 that the schema inserts. Mood 0, the column default, is
// accepted as well, since the MOOD columns of PAGE and ROW are not foreign keys.
constexpr int kMaxMood = 6;
// Schemes start at 1 because the SCHEME_ID columns are foreign keys into SCHEME, whose fixed rows
// are 1 to 8.
constexpr int kMaxScheme = 8;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Gives "NAME0,...,NAME9,EXTRA0,...,EXTRA9", the column order that bindNames binds in. The two
// must stay in step, or the texts land in the wrong columns.
QString nameColumns()
{
    QStringList columns;
    for (int i = 0; i < kNameColumns; ++i)
        columns << QStringLiteral("NAME%1").arg(i);
    for (int i = 0; i < kNameColumns; ++i)
        columns << QStringLiteral("EXTRA%1").arg(i);
    return columns.join(QLatin1Char(','));
}

// placeholders(3) gives "?,?,?". The count must equal the number of values bound before each run.
QString placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

// A text for a NOT NULL column: a null QString would be bound as NULL.
QString notNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Binds the ten names and the ten auxiliary texts; missing entries are empty.
void bindNames(QSqlQuery &query, const QStringList &names, const QStringList &extras)
{
    // QStringList::value returns a null QString past the end of the list. For a card with three
    // names, NAME3 to NAME9 therefore get empty text, and names beyond the tenth are not written.
    for (int i = 0; i < kNameColumns; ++i)
        query.addBindValue(notNull(names.value(i)));
    for (int i = 0; i < kNameColumns; ++i)
        query.addBindValue(notNull(extras.value(i)));
}

bool inRange(int value, int low, int high)
{
    // Both bounds are inclusive: inRange(255, 0, 255) holds, inRange(256, 0, 255) does not.
    return value >= low && value <= high;
}

QString chipLabel(const CollectionData &collection, int chip)
{
    // Numbers chips from 1 in messages: index 2 with code X appears as "chip 3 (X)".
    return QStringLiteral("chip %1 (%2)").arg(chip + 1).arg(collection.chips.at(chip).code);
}

// Returns the first problem found, or an empty text.
QString firstProblem(const CollectionData &c)
{
    // The system-wide collection (id 0) needs none of these, because its COLLECTION row comes from
    // the schema and is never written here.
    if (c.id != 0 && (c.uuid.isNull() || c.systemId.trimmed().isEmpty() || c.name.isEmpty()))
        return QStringLiteral("a collection needs a uuid, a system id and a name");
    // Card numbers seen so far. Chips, schemes and textures refer to cards by this number, not by
    // their place in the list.
    QSet<int> cardNumbers;
    QSet<QString> cardNames;
    for (const CardData &card : c.cards) {
        if (card.pageIndex <= 0 || card.segment <= 0)
            return QStringLiteral("card %1: card number and segment must be positive")
                .arg(card.pageIndex);
        if (!inRange(card.mood, 0, kMaxMood))
            return QStringLiteral("card %1: unknown mood %2").arg(card.pageIndex).arg(card.mood);
        // Two cards with one number would break the unique index on (COLLECTION_ID, PAGE_INDEX)
        // and make the number-to-id map ambiguous.
        if (cardNumbers.contains(card.pageIndex))
            return QStringLiteral("card %1 is listed twice").arg(card.pageIndex);
        // Names are compared in lower case because PAGE.NAME is NOCASE under a unique index:
        // "Blue" and "blue" would collide at insert.
        if (cardNames.contains(card.name.toLower()))
            return QStringLiteral("card name \"%1\" is used twice").arg(card.name);
        cardNumbers.insert(card.pageIndex);
        cardNames.insert(card.name.toLower());
    }
    // Codes are compared in lower case, as CODE is NOCASE. Positions are keyed by card number and
    // position, so position 1 may recur on different cards.
    QSet<QString> codes;
    QSet<QPair<int, int>> positions;
    for (int i = 0; i < c.chips.size(); ++i) {
        const ChipData &chip = c.chips.at(i);
        if (!inRange(chip.red, 0, 255) || !inRange(chip.green, 0, 255)
            || !inRange(chip.blue, 0, 255))
            return chipLabel(c, i) + QStringLiteral(": colour outside 0 to 255");
        // A chip's `card` is a card number. Because the card loop ran first, cardNumbers is
        // complete at this point.
        if (!cardNumbers.contains(chip.card))
            return chipLabel(c, i) + QStringLiteral(": card %1 does not exist").arg(chip.card);
        if (chip.position <= 0 || chip.segment <= 0)
            return chipLabel(c, i) + QStringLiteral(": position and segment must be positive");
        if (!inRange(chip.mood, 0, kMaxMood))
            return chipLabel(c, i) + QStringLiteral(": unknown mood %1").arg(chip.mood);
        if (positions.contains({chip.card, chip.position}))
            return chipLabel(c, i)
                + QStringLiteral(": position %1 on card %2 is taken")
                      .arg(chip.position)
                      .arg(chip.card);
        if (codes.contains(chip.code.toLower()))
            return chipLabel(c, i) + QStringLiteral(": duplicate code");
        positions.insert({chip.card, chip.position});
        codes.insert(chip.code.toLower());
    }
    // Chips are referred to by their 0-based index in `chips`, cards by card number and schemes by
    // SCHEME id. The writer relies on these checks when it looks the references up with at() and
    // value().
    const auto badChip = [&c](int chip) { return chip < 0 || chip >= c.chips.size(); };
    const auto badCard = [&cardNumbers](int card) { return !cardNumbers.contains(card); };
    const auto badScheme = [](int scheme) { return !inRange(scheme, 1, kMaxScheme); };
    for (const RowSchemeData &s : c.rowSchemes) {
        if (badChip(s.chip) || badChip(s.schemeChip) || badScheme(s.scheme))
            return QStringLiteral("a chip scheme refers to a missing chip or scheme");
    }
    for (const PageSchemeData &s : c.pageSchemes) {
        if (badCard(s.card) || badCard(s.schemeCard) || badScheme(s.scheme))
            return QStringLiteral("a card scheme refers to a missing card or scheme");
    }
    for (const RowPageSchemeData &s : c.rowPageSchemes) {
        if (badChip(s.chip) || badCard(s.schemeCard) || badScheme(s.scheme))
            return QStringLiteral("a chip-to-card scheme refers to a missing chip, card or scheme");
    }
    // Products and product groups both hold chip indexes, so one loop covers both lists.
    for (const QVector<ProductData> *list : {&c.products, &c.productGroups}) {
        for (const ProductData &product : *list) {
            if (std::any_of(product.chips.begin(), product.chips.end(), badChip))
                return QStringLiteral("product \"%1\" refers to a missing chip").arg(product.name);
        }
    }
    for (const TrendGroupData &group : c.trendGroups) {
        for (const TrendEntryData &entry : group.entries) {
            // -1 marks an entry without a chip, which is written with a NULL ROW_ID. Any other
            // negative index is an error.
            if (entry.chip != -1 && badChip(entry.chip))
                return QStringLiteral("trend group \"%1\" refers to a missing chip")
                    .arg(group.name);
        }
    }
    for (const TextureData &texture : c.textures) {
        for (const auto &use : texture.cards) {
            // The alpha must lie in (0, 1], as the TEXTURE_MAP CHECK demands: 1.0 passes, 0.0 does
            // not. The texture's base alpha is not checked here, and the TEXTURE CHECK rejects a
            // value outside 0 to 1 at insert.
            if (badCard(use.first) || !(use.second > 0.0 && use.second <= 1.0))
                return QStringLiteral("texture \"%1\" refers to a missing card or has a bad alpha")
                    .arg(texture.name);
        }
    }
    return QString();
}

// The collection rows of one file must differ in id, uuid, system id and order, also from the
// system-wide row every file carries (id 0, order 0, system id "VIRTUAL").
QString firstClash(const QVector<CollectionData> &collections)
{
    // Each key joins the kind and the value, e.g. "order 2", so values of different kinds never
    // collide. The map records which collection took each key, and it starts with the keys of the
    // system-wide row. System ids are lower-cased because SYSTEMID is NOCASE, and QUuid::toString
    // gives lower-case hex in braces, matching the seeded uuid key.
    QHash<QString, QString> taken
        = {{QStringLiteral("id 0"), QStringLiteral("system-wide")},
           {QStringLiteral("order 0"), QStringLiteral("system-wide")},
           {QStringLiteral("system id virtual"), QStringLiteral("system-wide")},
           {QStringLiteral("uuid {ffffffff-ffff-ffff-ffff-ffffffffffff}"),
            QStringLiteral("system-wide")}};
    for (const CollectionData &c : collections) {
        // A collection with id 0 stands for the system-wide row itself and has no COLLECTION row
        // of its own that could clash.
        if (c.id == 0)
            continue;
        const QStringList keys
            = {QStringLiteral("id %1").arg(c.id), QStringLiteral("order %1").arg(c.order),
               QStringLiteral("system id %1").arg(c.systemId.toLower()),
               QStringLiteral("uuid %1").arg(c.uuid.toString())};
        for (const QString &key : keys) {
            // If A and B both have order 2, A first inserts "order 2", and B then gets "collection
            // B: its order 2 is taken by collection A". Only the first clash is reported.
            if (taken.contains(key))
                return QStringLiteral("collection %1: its %2 is taken by collection %3")
                    .arg(c.systemId, key, taken.value(key));
            taken.insert(key, c.systemId);
        }
    }
    return QString();
}

// Writes the collections through one connection; every step reports the failing statement.
class FileWriter
{
public:
    // The copy shares the connection opened by writeInto. FileWriter neither opens nor closes it.
    explicit FileWriter(QSqlDatabase database) : m_db(database) { }

    bool write(const QVector<CollectionData> &collections)
    {
        if (!exec(QStringLiteral("PRAGMA foreign_keys = ON")) || !m_db.transaction())
            return fail(m_db.lastError().text());
        // All collections share one transaction, so one bad collection leaves no trace of the
        // others.
        for (const CollectionData &collection : collections) {
            if (!writeCollection(collection)) {
                m_db.rollback();
                return false;
            }
        }
        // The search words are read back from ROW and PAGE after every collection is in, so they
        // cover the whole file.
        if (!writeSearchWords()) {
            m_db.rollback();
            return false;
        }
        // The indexes that only serve reading are built after the data, each in one stretch.
        QString indexError;
        // This joins the open transaction, so a failure here rolls back the data as well.
        if (!createReadingIndexes(m_db, &indexError)) {
            m_db.rollback();
            return fail(indexError);
        }
        if (!m_db.commit())
            return fail(m_db.lastError().text());
        // The picker only reads the file: statistics gathered once let SQLite walk the cards
        // by index instead of sorting a whole collection for every step.
        if (!exec(QStringLiteral("ANALYZE")))
            return false;
        // The data was already committed before ANALYZE. A failure there still makes write return
        // false, and the caller then deletes the temporary file.
        return true;
    }

    // The first failure message, or empty when nothing failed.
    QString error() const { return m_error; }

private:
    // Only the first message is kept, so later text, such as driver errors read after a failed
    // step, cannot overwrite the one that names the failing statement. Always returns false, so
    // callers can return its result directly.
    bool fail(const QString &text)
    {
        if (m_error.isEmpty())
            m_error = text;
        return false;
    }

    // For statements without parameters. Prepared statements go through prepare and run.
    bool exec(const QString &statement)
    {
        QSqlQuery query(m_db);
        if (!query.exec(statement))
            return fail(query.lastError().text() + QStringLiteral(" in: ") + statement);
        return true;
    }

    bool prepare(QSqlQuery &query, const QString &statement)
    {
        if (!query.prepare(statement))
            return fail(query.lastError().text() + QStringLiteral(" in: ") + statement);
        return true;
    }

    bool run(QSqlQuery &query)
    {
        // lastQuery gives the prepared text with its ? marks, so the message names the statement
        // but not the bound values.
        if (!query.exec())
            return fail(query.lastError().text() + QStringLiteral(" in: ") + query.lastQuery());
        return true;
    }

    bool writeCollection(const CollectionData &c)
    {
        // The id maps are per collection, because card numbers and chip indexes start again in
        // each one.
        m_pageIds.clear();
        m_rowIds.clear();
        // The steps run in dependency order: cards before chips, which look up PAGE ids, and chips
        // before schemes, products, trend groups and textures, which look up ROW or PAGE ids. &&
        // stops at the first failing step.
        return writeCollectionRow(c) && writeSettings(c) && writeTexts(c) && writeTheme(c)
            && writeCards(c) && writeChips(c) && writeSchemes(c) && writeProducts(c)
            && writeTrendGroups(c) && writeTextures(c);
    }

    bool writeCollectionRow(const CollectionData &c)
    {
        // The system-wide row already exists from the schema, and inserting it again would break
        // the primary key. The settings, texts and other data of such a collection are still
        // written under COLLECTION_ID 0.
        if (c.id == 0)
            return true;
        QSqlQuery query(m_db);
        if (!prepare(query,
                     QStringLiteral("INSERT INTO COLLECTION (ID, UUID, SYSTEMID, VERSION, NAME, "
                                    "\"ORDER\") VALUES (?, ?, ?, ?, ?, ?)")))
            return false;
        query.addBindValue(c.id);
        // Stored in upper case with braces. UUID is NOCASE under a unique index, so case never
        // makes two uuids differ.
        query.addBindValue(c.uuid.toString(QUuid::WithBraces).toUpper());
        query.addBindValue(c.systemId);
        query.addBindValue(c.version);
        query.addBindValue(c.name);
        query.addBindValue(c.order);
        return run(query);
    }

    bool writeSettings(const CollectionData &c)
    {
        QSqlQuery query(m_db);
        if (!prepare(query,
                     QStringLiteral("INSERT INTO SETTING (COLLECTION_ID, NAME, VALUE, VALUE_INDEX) "
                                    "VALUES (?, ?, ?, ?)")))
            return false;
        // A setting with several values becomes several rows with VALUE_INDEX 0, 1, 2 and so on,
        // as the unique index on (COLLECTION_ID, NAME, VALUE_INDEX) needs. A setting without
        // values writes no row.
        for (const SettingData &setting : c.settings) {
            for (int i = 0; i < setting.values.size(); ++i) {
                // After each exec, the next addBindValue starts again at the first placeholder, so
                // one prepared statement serves every row.
                query.addBindValue(c.id);
                query.addBindValue(setting.name);
                query.addBindValue(notNull(setting.values.at(i)));
                query.addBindValue(i);
                if (!run(query))
                    return false;
            }
        }
        return true;
    }

    bool writeTexts(const CollectionData &c)
    {
        QSqlQuery query(m_db);
        if (!prepare(query,
                     QStringLiteral("INSERT INTO LOCALE (COLLECTION_ID, LOCALE, \"KEY\", STRING) "
                                    "VALUES (?, ?, ?, ?)")))
            return false;
        for (const LocaleTextData &text : c.texts) {
            // Every text gets the collection's language as LOCALE, and ITEM_ID stays NULL.
            query.addBindValue(c.id);
            query.addBindValue(notNull(c.language));
            query.addBindValue(text.key);
            query.addBindValue(notNull(text.text));
            if (!run(query))
                return false;
        }
        return true;
    }

    bool writeTheme(const CollectionData &c)
    {
        QSqlQuery query(m_db);
        if (!prepare(
                query,
                QStringLiteral(
                    "INSERT INTO THEME (COLLECTION_ID, ITEM_KEY, ITEM_DATA) VALUES (?, ?, ?)")))
            return false;
        for (const ThemeItemData &item : c.theme) {
            query.addBindValue(c.id);
            query.addBindValue(item.key);
            // A QByteArray is bound as a BLOB, which is what the theme lookups accept.
            query.addBindValue(item.data);
            if (!run(query))
                return false;
        }
        return true;
    }

    bool writeCards(const CollectionData &c)
    {
        QSqlQuery page(m_db);
        QSqlQuery map(m_db);
        if (!prepare(page,
                     QStringLiteral("INSERT INTO PAGE (COLLECTION_ID, PAGE_INDEX, SEGMENT, NAME, "
                                    "EXTERIOR, MOOD, %1) VALUES (?, ?, ?, ?, ?, ?, %2)")
                         .arg(nameColumns(), placeholders(2 * kNameColumns)))
            || !prepare(map,
                        QStringLiteral("INSERT INTO COLLECTION_PAGE_MAP (COLLECTION_ID, PAGE_ID) "
                                       "VALUES (?, ?)")))
            return false;
        for (const CardData &card : c.cards) {
            page.addBindValue(c.id);
            page.addBindValue(card.pageIndex);
            page.addBindValue(card.segment);
            page.addBindValue(notNull(card.name));
            page.addBindValue(card.exterior ? 1 : 0);
            page.addBindValue(card.mood);
            bindNames(page, card.names, card.extras);
            if (!run(page))
                return false;
            // lastInsertId is the new PAGE.ID. It is recorded under the card number so that chips,
            // schemes and textures can find it, and each card is also entered into
            // COLLECTION_PAGE_MAP for its collection.
            const qint64 pageId = page.lastInsertId().toLongLong();
            m_pageIds.insert(card.pageIndex, pageId);
            map.addBindValue(c.id);
            map.addBindValue(pageId);
            if (!run(map))
                return false;
        }
        return true;
    }

    bool writeChips(const CollectionData &c)
    {
        QSqlQuery query(m_db);
        if (!prepare(query,
                     QStringLiteral("INSERT INTO \"ROW\" (COLLECTION_ID, PAGE_ID, ROW_INDEX, CODE, "
                                    "NAME, SEGMENT, RED, GREEN, BLUE, L, A, B, NEUTRAL, WHITE, "
                                    "MOOD, IS_MTO, %1) VALUES (%2)")
                         .arg(nameColumns(), placeholders(16 + 2 * kNameColumns))))
            return false;
        m_rowIds.reserve(c.chips.size());
        for (const ChipData &chip : c.chips) {
            // L, A and B are computed from the RGB values rather than taken from the input, so
            // they follow RED, GREEN and BLUE.
            const DB::LabEntry lab = labFromColor(QColor(chip.red, chip.green, chip.blue));
            query.addBindValue(c.id);
            // chip.card is a card number checked by firstProblem, so the lookup finds the PAGE id
            // that writeCards stored for this collection.
            query.addBindValue(m_pageIds.value(chip.card));
            // The position becomes ROW_INDEX, which the schema requires to be positive.
            query.addBindValue(chip.position);
            query.addBindValue(notNull(chip.code));
            // NAME holds the first name. bindNames writes it again as NAME0.
            query.addBindValue(notNull(chip.names.value(0)));
            query.addBindValue(chip.segment);
            query.addBindValue(chip.red);
            query.addBindValue(chip.green);
            query.addBindValue(chip.blue);
            query.addBindValue(lab.l);
            query.addBindValue(lab.a);
            query.addBindValue(lab.b);
            query.addBindValue(chip.neutral ? 1 : 0);
            query.addBindValue(chip.white ? 1 : 0);
            query.addBindValue(chip.mood);
            query.addBindValue(chip.isMto ? 1 : 0);
            bindNames(query, chip.names, chip.extras);
            if (!run(query))
                return false;
            // Chip i's ROW.ID ends up at m_rowIds[i], which is the numbering that schemes,
            // products and trend entries use.
            m_rowIds.append(query.lastInsertId().toLongLong());
        }
        return true;
    }

    bool writeSchemes(const CollectionData &c)
    {
        QSqlQuery rows(m_db);
        QSqlQuery pages(m_db);
        QSqlQuery rowPages(m_db);
        if (!prepare(
                rows,
                QStringLiteral("INSERT INTO ROW_SCHEME_MAP (COLLECTION_ID, ROW_ID, SCHEME_ID, "
                               "SCHEME_ROW_ID, PAGE_ORDER, ROW_ORDER) VALUES (?, ?, ?, ?, ?, ?)"))
            || !prepare(
                pages,
                QStringLiteral("INSERT INTO PAGE_SCHEME (COLLECTION_ID, PAGE_ID, "
                               "SCHEME_PAGE_ID, SCHEME_ID, \"ORDER\") VALUES (?, ?, ?, ?, ?)"))
            || !prepare(
                rowPages,
                QStringLiteral("INSERT INTO ROW_TO_PAGE_SCHEME (COLLECTION_ID, ROW_ID, "
                               "SCHEME_ID, SCHEME_PAGE_ID, \"ORDER\") VALUES (?, ?, ?, ?, ?)")))
            return false;
        for (const RowSchemeData &s : c.rowSchemes) {
            rows.addBindValue(c.id);
            // Chip indexes were range-checked by firstProblem, so at() stays in bounds. Both the
            // chip and its scheme partner belong to this collection.
            rows.addBindValue(m_rowIds.at(s.chip));
            rows.addBindValue(s.scheme);
            rows.addBindValue(m_rowIds.at(s.schemeChip));
            rows.addBindValue(s.pageOrder);
            rows.addBindValue(s.rowOrder);
            if (!run(rows))
                return false;
        }
        for (const PageSchemeData &s : c.pageSchemes) {
            pages.addBindValue(c.id);
            // Card numbers are translated to PAGE ids. The unique indexes on (PAGE_ID, SCHEME_ID,
            // ORDER) and (PAGE_ID, SCHEME_PAGE_ID, SCHEME_ID) reject a repeated entry, and that
            // fails the write.
            pages.addBindValue(m_pageIds.value(s.card));
            pages.addBindValue(m_pageIds.value(s.schemeCard));
            pages.addBindValue(s.scheme);
            pages.addBindValue(s.order);
            if (!run(pages))
                return false;
        }
        for (const RowPageSchemeData &s : c.rowPageSchemes) {
            rowPages.addBindValue(c.id);
            rowPages.addBindValue(m_rowIds.at(s.chip));
            rowPages.addBindValue(s.scheme);
            rowPages.addBindValue(m_pageIds.value(s.schemeCard));
            rowPages.addBindValue(s.order);
            if (!run(rowPages))
                return false;
        }
        return true;
    }

    // Products and product groups share their shape: a named row and a map to chips.
    bool writeProductList(const CollectionData &c, const QVector<ProductData> &list, bool groups)
    {
        QSqlQuery item(m_db);
        QSqlQuery map(m_db);
        // Groups have only a name, while products have a name and a code, so the two item
        // statements differ in their bind count. The maps use INSERT OR IGNORE: a chip listed
        // twice for one product hits the unique map index and is skipped instead of failing the
        // write.
        const bool prepared = groups
            ? prepare(item, QStringLiteral("INSERT INTO PRODUCT_GROUP (NAME) VALUES (?)"))
                && prepare(map,
                           QStringLiteral("INSERT OR IGNORE INTO ROW_PRODUCT_GROUP_MAP "
                                          "(COLLECTION_ID, ROW_ID, PRODUCT_GROUP_ID) "
                                          "VALUES (?, ?, ?)"))
            : prepare(item,
                      QStringLiteral("INSERT INTO PRODUCT (NAME, PRODUCT_CODE) VALUES (?, ?)"))
                && prepare(map,
                           QStringLiteral("INSERT OR IGNORE INTO ROW_PRODUCT_MAP "
                                          "(COLLECTION_ID, ROW_ID, PRODUCT_ID) VALUES (?, ?, ?)"));
        if (!prepared)
            return false;
        for (const ProductData &product : list) {
            item.addBindValue(notNull(product.name));
            if (!groups)
                item.addBindValue(product.code);
            if (!run(item))
                return false;
            // PRODUCT and PRODUCT_GROUP rows carry no collection id, so each collection adds its
            // own rows, even for a name that is already present.
            const qint64 id = item.lastInsertId().toLongLong();
            for (int chip : product.chips) {
                map.addBindValue(c.id);
                map.addBindValue(m_rowIds.at(chip));
                map.addBindValue(id);
                if (!run(map))
                    return false;
            }
        }
        return true;
    }

    bool writeProducts(const CollectionData &c)
    {
        return writeProductList(c, c.products, false) && writeProductList(c, c.productGroups, true);
    }

    bool writeTrendGroups(const CollectionData &c)
    {
        QSqlQuery group(m_db);
        QSqlQuery entry(m_db);
        if (!prepare(group,
                     QStringLiteral("INSERT INTO VISTRAL_GROUP (COLLECTION_ID, NAME, DEFAULT_OPEN, "
                                    "\"ORDER\") VALUES (?, ?, ?, ?)"))
            || !prepare(
                entry,
                QStringLiteral("INSERT INTO VISTRAL_ENTRY (COLLECTION_ID, VISTRAL_GROUP_ID, "
                               "ROW_ID, NAME_1, NAME_2, RED, GREEN, BLUE, \"ORDER\") "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")))
            return false;
        for (int g = 0; g < c.trendGroups.size(); ++g) {
            const TrendGroupData &source = c.trendGroups.at(g);
            group.addBindValue(c.id);
            group.addBindValue(notNull(source.name));
            group.addBindValue(source.defaultOpen ? 1 : 0);
            // A group's ORDER is its place in the list, and each entry's ORDER is its place in the
            // group, which keeps the unique index on (COLLECTION_ID, VISTRAL_GROUP_ID, ORDER)
            // satisfied.
            group.addBindValue(g);
            if (!run(group))
                return false;
            const qint64 groupId = group.lastInsertId().toLongLong();
            for (int e = 0; e < source.entries.size(); ++e) {
                const TrendEntryData &item = source.entries.at(e);
                entry.addBindValue(c.id);
                entry.addBindValue(groupId);
                // A negative chip index, which after validation can only be -1, is stored as a
                // NULL ROW_ID. The entry then has only its names and its colour.
                entry.addBindValue(item.chip < 0 ? QVariant() : QVariant(m_rowIds.at(item.chip)));
                entry.addBindValue(notNull(item.name1));
                entry.addBindValue(notNull(item.name2));
                // The entry keeps a colour of its own, apart from the chip's. QColor channels lie
                // in 0 to 255, inside the CHECK on each column.
                entry.addBindValue(item.color.red());
                entry.addBindValue(item.color.green());
                entry.addBindValue(item.color.blue());
                entry.addBindValue(e);
                if (!run(entry))
                    return false;
            }
        }
        return true;
    }

    bool writeTextures(const CollectionData &c)
    {
        QSqlQuery texture(m_db);
        QSqlQuery map(m_db);
        if (!prepare(texture,
                     QStringLiteral("INSERT INTO TEXTURE (COLLECTION_ID, NAME, IMAGE, BASE_ALPHA) "
                                    "VALUES (?, ?, ?, ?)"))
            || !prepare(map,
                        QStringLiteral("INSERT INTO TEXTURE_MAP (TEXTURE_ID, PAGE_ID, ALPHA, NAME) "
                                       "VALUES (?, ?, ?, ?)")))
            return false;
        for (const TextureData &source : c.textures) {
            texture.addBindValue(c.id);
            texture.addBindValue(notNull(source.name));
            texture.addBindValue(source.image);
            texture.addBindValue(source.baseAlpha);
            if (!run(texture))
                return false;
            const qint64 textureId = texture.lastInsertId().toLongLong();
            // Each use pairs a card number with its alpha, and the map row repeats the texture's
            // name. The unique index on (TEXTURE_ID, PAGE_ID) fails the write when one card is
            // listed twice.
            for (const auto &use : source.cards) {
                map.addBindValue(textureId);
                map.addBindValue(m_pageIds.value(use.first));
                map.addBindValue(use.second);
                map.addBindValue(notNull(source.name));
                if (!run(map))
                    return false;
            }
        }
        return true;
    }

    // The word index of the search box (SEARCH_WORD): the words and whole forms of every code
    // and name of every chip and card in the file, as the search reads them, written in the
    // order of its key so that the table fills page by page.
    bool writeSearchWords()
    {
        // One search entry. Ordering by (word, source, item) matches the SEARCH_WORD primary key,
        // and == lets std::unique drop repeats.
        struct Entry
        {
            QByteArray word;
            int source = 0;
            qint64 item = 0;
            bool operator<(const Entry &other) const
            {
                return std::tie(word, source, item)
                    < std::tie(other.word, other.source, other.item);
            }
            bool operator==(const Entry &other) const
            {
                return word == other.word && source == other.source && item == other.item;
            }
        };
        std::vector<Entry> entries;
        // Empty texts add nothing. For each text, both the single words and the whole forms are
        // added, the whole forms under the source shifted by DB::kWholeSource. isCode is passed on
        // to DB::searchWordsOf and DB::wholeSearchFormsOf.
        const auto add = [&entries](const QString &text, int source, qint64 item, bool isCode) {
            if (text.isEmpty())
                return;
            for (const QString &word : DB::searchWordsOf(text, isCode))
                entries.push_back({word.toUtf8(), source, item});
            for (const QString &whole : DB::wholeSearchFormsOf(text, isCode))
                entries.push_back({whole.toUtf8(), source + DB::kWholeSource, item});
        };
        // Reads every chip of every collection in the file, since all were written before this
        // runs. Forward-only keeps Qt from caching rows that have already been read.
        QSqlQuery rows(m_db);
        rows.setForwardOnly(true);
        const QString names = QStringLiteral("NAME0,NAME1,NAME2,NAME3,NAME4,NAME5,NAME6,NAME7,"
                                             "NAME8,NAME9");
        if (!rows.exec(QStringLiteral("SELECT ID, CODE, %1 FROM \"ROW\"").arg(names)))
            return fail(rows.lastError().text());
        while (rows.next()) {
            const qint64 id = rows.value(0).toLongLong();
            // The code and each of the ten names get a source of their own, so a hit tells which
            // column matched: name n of a chip is stored under DB::kRowNameSource + n.
            add(rows.value(1).toString(), DB::kCodeSource, id, true);
            for (int n = 0; n < kNameColumns; ++n)
                add(rows.value(2 + n).toString(), DB::kRowNameSource + n, id, false);
        }
        QSqlQuery pages(m_db);
        pages.setForwardOnly(true);
        if (!pages.exec(QStringLiteral("SELECT ID, %1 FROM PAGE").arg(names)))
            return fail(pages.lastError().text());
        // Cards contribute only their ten names, under DB::kPageNameSource + n, keyed by PAGE.ID.
        while (pages.next()) {
            for (int n = 0; n < kNameColumns; ++n)
                add(pages.value(1 + n).toString(), DB::kPageNameSource + n,
                    pages.value(0).toLongLong(), false);
        }
        // QByteArray compares UTF-8 bytes, which is the order that SQLite's default BINARY
        // collation gives WORD, so the rows arrive in key order.
        std::sort(entries.begin(), entries.end());
        // Duplicates, such as a word that occurs twice in one name, must go: the primary key would
        // reject the second insert and fail the write.
        entries.erase(std::unique(entries.begin(), entries.end()), entries.end());

        QSqlQuery insert(m_db);
        // WITHOUT ROWID stores the rows in the primary key's B-tree itself, so the sorted inserts
        // fill it page after page. The table is created here and not in the schema arrays, so
        // files from createEmptyCollectionFile do not have it.
        if (!exec(QStringLiteral("CREATE TABLE SEARCH_WORD (WORD text NOT NULL, SOURCE integer "
                                 "NOT NULL, ITEM_ID integer NOT NULL, PRIMARY KEY (WORD, SOURCE, "
                                 "ITEM_ID)) WITHOUT ROWID"))
            || !prepare(
                insert,
                QStringLiteral("INSERT INTO SEARCH_WORD (WORD, SOURCE, ITEM_ID) VALUES (?, ?, ?)")))
            return false;
        for (const Entry &entry : entries) {
            // Converted back to QString for binding. The bytes came from toUtf8, so the text is
            // unchanged.
            insert.addBindValue(QString::fromUtf8(entry.word));
            insert.addBindValue(entry.source);
            insert.addBindValue(entry.item);
            if (!run(insert))
                return false;
        }
        return true;
    }

    // The connection shared with writeInto, on which every query of the writer runs.
    QSqlDatabase m_db;
    QString m_error;
    QHash<int, qint64> m_pageIds; // page index to PAGE.ID, for the collection being written
    QVector<qint64> m_rowIds; // chip index to ROW.ID
};

// Puts the temporary file in the target's folder, so the final rename stays on one file system.
// The UUID keeps parallel writes apart: /data/colors.db is written as
// /data/.colors.db.<uuid>.part.
QString temporaryPath(const QString &path)
{
    const QFileInfo info(path);
    return info.dir().filePath(
        QStringLiteral(".%1.%2.part")
            .arg(info.fileName(), QUuid::createUuid().toString(QUuid::WithoutBraces)));
}

// Creates the file at `temporary` and writes everything into it.
bool writeInto(const QString &temporary, const QVector<CollectionData> &collections, QString *error)
{
    // Unique, because the temporary path holds a fresh UUID.
    const QString connection = QStringLiteral("collectionWriter-") + temporary;
    bool written = false;
    {
        // The handle stays inside this block, so it is gone before removeDatabase releases the
        // connection.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(temporary);
        if (!database.open()) {
            setError(error, database.lastError().text());
        } else {
            QSqlQuery(database).exec(QStringLiteral("PRAGMA journal_mode = OFF"));
            QSqlQuery(database).exec(QStringLiteral("PRAGMA synchronous = OFF"));
            // Tables, checking indexes, the view and the fixed rows are committed first in their
            // own transaction. The reading indexes are built inside FileWriter::write after the
            // data.
            if (createCollectionTables(database, error)) {
                FileWriter writer(database);
                written = writer.write(collections);
                // When createCollectionTables failed, it has already set `error`. Otherwise the
                // writer's first message is copied here.
                if (!written)
                    setError(error, writer.error());
            }
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return written;
}

} // namespace

// Checks one collection on its own, leaving clashes between collections to firstClash. The message
// names the collection, e.g. "collection ABC: card 3 is listed twice", or "system-wide" for id 0.
bool validateCollection(const CollectionData &collection, QString *error)
{
    const QString problem = firstProblem(collection);
    if (problem.isEmpty())
        return true;
    setError(error,
             QStringLiteral("collection %1: %2")
                 .arg(collection.id == 0 ? QStringLiteral("system-wide") : collection.systemId,
                      problem));
    return false;
}

bool writeCollectionFile(const QString &path, const QVector<CollectionData> &collections,
                         QString *error)
{
    // Every check runs before any file is touched, so invalid input never leaves a temporary file
    // behind.
    for (const CollectionData &collection : collections) {
        if (!validateCollection(collection, error))
            return false;
    }
    const QString clash = firstClash(collections);
    if (!clash.isEmpty()) {
        setError(error, clash);
        return false;
    }
    // Checked up front to give a clear message; otherwise opening the temporary file would fail
    // with only the driver's text.
    if (!QFileInfo(path).dir().exists()) {
        setError(error, QStringLiteral("%1: the folder does not exist").arg(path));
        return false;
    }
    const QString temporary = temporaryPath(path);
    // On failure the temporary file is removed, and the file at `path`, if there is one, is left
    // untouched.
    if (!writeInto(temporary, collections, error)) {
        QFile::remove(temporary);
        return false;
    }
    // rename() replaces an existing file in one step, so readers see the old or the new file.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData())
        != 0) {
        // The old file stays as it was, and the finished temporary file is deleted.
        setError(error, QStringLiteral("%1: cannot replace the file").arg(path));
        QFile::remove(temporary);
        return false;
    }
    return true;
}

} // namespace Corvane::Builder
