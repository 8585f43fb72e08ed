/*
 * Reads a collection's colour vistral groups, the products and product groups mapped to a chip,
 * and its textures with their per-page texture map. Each public loader empties its output, opens
 * the collection through ensureConnection and returns that call's negative code when it fails,
 * StatusFailed when its statement fails, and StatusOk otherwise. The product name and code loaders
 * share loadProducts, which reads both columns in one query. Textures alone are kept between
 * calls, per state of the collection's file.
 */
#include "VistralQueries.h"

#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "KeptPerFile.h"
#include "QueryHelpers.h"
#include "StatusCodes.h"

#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

namespace Corvane::DB {

namespace {

// %1 is filled with the collection's database id, so groups of id 0 are read along with the
// collection's own.
const QString kVistralGroupsStatement
    = QStringLiteral(" SELECT *  FROM VISTRAL_GROUP VG  WHERE VG.COLLECTION_ID IN (0, %1) ");
// %1 is the group's id; the ORDER column is quoted because ORDER is an SQL keyword.
const QString kVistralEntriesStatement = QStringLiteral(
    "SELECT * FROM VISTRAL_ENTRY VE  WHERE        VE.VISTRAL_GROUP_ID = %1  ORDER BY "
    "VE.\"ORDER\" ");
const QString kProductsStatement
    = QStringLiteral("SELECT    PR.* FROM     ROW_PRODUCT_MAP M     JOIN PRODUCT PR ON PR.ID = "
                     "M.PRODUCT_ID WHERE     M.ROW_ID = :ROW_ID");
const QString kProductGroupNamesStatement = QStringLiteral(
    "SELECT    PG.NAME FROM     ROW_PRODUCT_GROUP_MAP M     JOIN PRODUCT_GROUP PG ON "
    "PG.ID = M.PRODUCT_GROUP_ID WHERE     M.ROW_ID = :ROW_ID");
const QString kTexturesStatement
    = QStringLiteral("SELECT     * FROM     TEXTURE T WHERE     T.COLLECTION_ID in (0, %1)");
const QString kTextureMapStatement = QStringLiteral(
    "SELECT     TM.TEXTURE_ID,     TM.PAGE_ID,     TM.ALPHA,     TM.NAME FROM     "
    "TEXTURE_MAP TM     JOIN TEXTURE T ON T.ID = TM.TEXTURE_ID WHERE     TM.PAGE_ID = "
    ":PAGE_ID");
const QString kRowIdParameter = QStringLiteral(":ROW_ID");
const QString kPageIdParameter = QStringLiteral(":PAGE_ID");
const QString kNameColumn = QStringLiteral("NAME");
const QString kProductCodeColumn = QStringLiteral("PRODUCT_CODE");

// Prepares `statement` on the collection's connection with one 64-bit id bound to
// `parameter` and executes it; false when either step fails.
bool execWithId(QSqlQuery &query, const QString &statement, const QString &parameter, qint64 id)
{
    // A statement that fails to prepare is never bound or executed.
    if (!query.prepare(statement))
        return false;
    query.bindValue(parameter, id);
    return query.exec();
}

// One product of a chip as the product queries read it.
struct Product
{
    QString name;
    QString code;
};

// The products mapped to a chip (of every collection); the columns are looked up by name
// once, a missing column giving empty texts.
int loadProducts(const QUuid &collection, qint64 rowId, std::vector<Product> &out)
{
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    QSqlQuery query = collectionQuery(collection);
    if (!execWithId(query, kProductsStatement, kRowIdParameter, rowId))
        return StatusFailed;
    // -1 stays when the statement returned no row or lacks the column, and each such value is read
    // as an empty text.
    int nameColumn = -1;
    int codeColumn = -1;
    bool first = true;
    while (query.next()) {
        if (first) {
            const QSqlRecord record = query.record();
            nameColumn = record.indexOf(kNameColumn);
            codeColumn = record.indexOf(kProductCodeColumn);
            first = false;
        }
        out.push_back({nameColumn >= 0 ? query.value(nameColumn).toString() : QString(),
                       codeColumn >= 0 ? query.value(codeColumn).toString() : QString()});
    }
    return StatusOk;
}

} // namespace

int loadVistralGroups(const QUuid &collection, QHash<qint64, ColorVistralGroup> &out)
{
    out.clear();
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    QSqlQuery groups = collectionQuery(collection);
    // When this statement fails, `out` stays empty and the result is StatusFailed.
    if (!groups.exec(kVistralGroupsStatement.arg(collectionDbId(collection))))
        return StatusFailed;
    while (groups.next()) {
        ColorVistralGroup group(groups.record());
        QSqlQuery entries = collectionQuery(collection);
        // A failed entries statement leaves that group with no entries; the group is still
        // inserted and the result stays StatusOk.
        if (entries.exec(kVistralEntriesStatement.arg(group.id))) {
            while (entries.next())
                group.entries.append(ColorVistralEntry(entries.record()));
        }
        // std::sort is not stable, so entries sharing one order value may come in either order.
        std::sort(group.entries.begin(), group.entries.end(),
                  [](const ColorVistralEntry &left, const ColorVistralEntry &right) {
                      return left.order < right.order;
                  });
        // A later group with the same id replaces an earlier one in the hash.
        out.insert(group.id, group);
    }
    return StatusOk;
}

int loadProductNames(const QUuid &collection, qint64 rowId, std::vector<QString> &out)
{
    out.clear();
    std::vector<Product> products;
    const int status = loadProducts(collection, rowId, products);
    if (status != StatusOk)
        return status;
    // With separator "/", a product named "Matt" with code "12" becomes "Matt/12"; one without a
    // code keeps its bare name.
    const QString separator = CollectionSettings::productGroupSeparator(collection);
    for (const Product &product : products)
        out.push_back(product.code.isEmpty() ? product.name
                                             : product.name + separator + product.code);
    return StatusOk;
}

int loadProductCodes(const QUuid &collection, qint64 rowId, std::vector<QString> &out)
{
    out.clear();
    std::vector<Product> products;
    const int status = loadProducts(collection, rowId, products);
    if (status != StatusOk)
        return status;
    // Products without a code are skipped, so `out` can be shorter than the list of mapped
    // products.
    for (const Product &product : products) {
        if (!product.code.isEmpty())
            out.push_back(product.code);
    }
    return StatusOk;
}

int loadProductGroupNames(const QUuid &collection, qint64 rowId, std::vector<QString> &out)
{
    out.clear();
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    QSqlQuery query = collectionQuery(collection);
    if (!execWithId(query, kProductGroupNamesStatement, kRowIdParameter, rowId))
        return StatusFailed;
    // Column 0 is PG.NAME, the only selected column.
    while (query.next())
        out.push_back(query.value(0).toString());
    return StatusOk;
}

int loadTextures(const QUuid &collection, QHash<qint64, Texture> &out)
{
    out.clear();
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    // Decoding every texture image is most of a switch to a collection with textures; the
    // decoded textures are kept per state of the file.
    struct Read
    {
        // StatusFailed stays unless the whole read succeeds, so a failed prepare or exec yields
        // StatusFailed with no textures.
        int status = StatusFailed;
        QHash<qint64, Texture> textures;
    };
    // Static, so one store serves every call and collection; entries are told apart by collection
    // and the name "textures".
    static KeptPerFile<Read> kept;
    const Read read = kept.value(collection, QStringLiteral("textures"), [&collection] {
        Read textures;
        QSqlQuery query = collectionQuery(collection);
        // The statement is prepared with the id already inserted by arg, then executed with
        // nothing bound.
        if (!query.prepare(kTexturesStatement.arg(collectionDbId(collection))) || !query.exec())
            return textures;
        while (query.next()) {
            const Texture texture(query.record());
            textures.textures.insert(texture.id, texture);
        }
        textures.status = StatusOk;
        return textures;
    });
    // Both the textures and the status come from the stored read, so a read that failed gives an
    // empty hash and StatusFailed.
    out = read.textures;
    return read.status;
}

int loadTextureMap(const QUuid &collection, qint64 pageId, std::vector<TextureMapEntry> &out)
{
    out.clear();
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    QSqlQuery query = collectionQuery(collection);
    if (!execWithId(query, kTextureMapStatement, kPageIdParameter, pageId))
        return StatusFailed;
    // Each row becomes one TextureMapEntry built from the record of TEXTURE_ID, PAGE_ID, ALPHA and
    // NAME.
    while (query.next())
        out.emplace_back(query.record());
    return StatusOk;
}

} // namespace Corvane::DB
