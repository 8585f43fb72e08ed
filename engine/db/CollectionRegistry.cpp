#include "CollectionRegistry.h"

#include "Collection.h"
#include "CollectionFileNotes.h"
#include "LabRowSink.h"
#include "LogCategories.h"
#include "ModuleValues.h"
#include "QueryGuard.h"
#include "RecordReader.h"
#include "StatusCodes.h"
#include "UnicodeCase.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace Corvane::DB {

namespace {

const QString kDriver = QStringLiteral("QSQLITE");
const QString kEnumeratorConnection = QStringLiteral("collectionEnumerator");
const QString kCheckConnection = QStringLiteral("tmpCheckAvailability");
const QString kResourcesFolder = QStringLiteral("Contents/Resources");
const QString kEnabledSetting = QStringLiteral("collection.enabled");
// Collection files are only read; opening them read-only also keeps SQLite from
// creating a file that has disappeared.
const QString kReadOnly = QStringLiteral("QSQLITE_OPEN_READONLY");

const QString kEnabledCollectionsStatement = QStringLiteral(
    "SELECT     DISTINCT C.* FROM     COLLECTION C     LEFT JOIN SETTING S ON S.COLLECTION_ID = "
    "C.ID WHERE     (C.UUID = '%1' COLLATE NOCASE) OR     (S.NAME = '%2' COLLATE NOCASE AND "
    "S.VALUE = 1)");
const QString kCollectionStatement
    = QStringLiteral(" SELECT *  FROM COLLECTION C  WHERE C.UUID = '%1' COLLATE NOCASE");

const QString kMapFileStatement = QStringLiteral("PRAGMA mmap_size = 268435456");

QSqlDatabase addReadOnlyConnection(const QString &name, const QString &fileName)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(kDriver, name);
    database.setDatabaseName(fileName);
    database.setConnectOptions(kReadOnly);
    return database;
}

// The tables of the file format, read by name: a crafted file could put a view in the place of
// one (which may recurse without end) or hang triggers on it, so a file with either is refused.
// ROW_TO_PAGE_SCHEME may be a view, and the capture priorities are one.
const QSet<QString> kFormatTables = {
    QStringLiteral("COLLECTION"),
    QStringLiteral("COLLECTION_PAGE_MAP"),
    QStringLiteral("GLOBALSETTING"),
    QStringLiteral("LOCALE"),
    QStringLiteral("MOOD"),
    QStringLiteral("PAGE"),
    QStringLiteral("PAGE_SCHEME"),
    QStringLiteral("PRODUCT"),
    QStringLiteral("PRODUCT_GROUP"),
    QStringLiteral("PRODUCT_PRODUCT_GROUP_MAP"),
    QStringLiteral("ROW"),
    QStringLiteral("ROW_NAME"),
    QStringLiteral("ROW_PRODUCT_GROUP_MAP"),
    QStringLiteral("ROW_PRODUCT_MAP"),
    QStringLiteral("ROW_SCHEME_MAP"),
    QStringLiteral("SCHEME"),
    QStringLiteral("SETTING"),
    QStringLiteral("TEXTURE"),
    QStringLiteral("TEXTURE_MAP"),
    QStringLiteral("THEME"),
    QStringLiteral("VISTRAL_ENTRY"),
    QStringLiteral("VISTRAL_GROUP"),
};

const QString kSchemaStatement = QStringLiteral(
    "SELECT type, name, tbl_name FROM sqlite_master WHERE type IN ('table', 'view', 'trigger')");

// Opens a collection connection and gives it the collation its statements compare names
// with, the function that gathers chips' CIELAB values and the bound on the time of its
// statements; done at every opening, since a reopened connection has a new SQLite handle.
void openCollectionConnection(QSqlDatabase &database)
{
    if (!database.open())
        return;
    guardQueries(database);
    installUnicodeNoCase(database);
    LabRowSink::install(database);
    // The files are only read: mapping them saves copying every page read into SQLite's cache.
    QSqlQuery(database).exec(kMapFileStatement);
}

CollectionFileNote fileNote(const QSqlDatabase &database, FileProblem problem,
                            const QStringList &details = QStringList())
{
    return {database.databaseName(), problem, details};
}

// What makes an open file no collection file, or unsafe to read; nullopt when it is fine.
std::optional<CollectionFileNote> schemaProblem(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    if (!query.exec(kSchemaStatement))
        return fileNote(database, FileProblem::DoesNotOpen, {query.lastError().databaseText()});
    bool hasCollection = false;
    while (query.next()) {
        const QString type = query.value(0).toString();
        const QString name = query.value(1).toString().toUpper();
        const QString table = query.value(2).toString().toUpper();
        if (type == QLatin1String("view") && kFormatTables.contains(name))
            return fileNote(database, FileProblem::ViewForTable, {query.value(1).toString()});
        if (type == QLatin1String("trigger") && kFormatTables.contains(table))
            return fileNote(database, FileProblem::TriggerOnTable, {query.value(2).toString()});
        hasCollection = hasCollection
            || (type == QLatin1String("table") && name == QLatin1String("COLLECTION"));
    }
    if (!hasCollection)
        return fileNote(database, FileProblem::NoCollectionTable);
    return std::nullopt;
}

// Registers the enabled collections of one open database.
void registerCollections(const QSqlDatabase &database, CollectionRegistry &registry)
{
    QSqlQuery query(database);
    const QString statement
        = kEnabledCollectionsStatement.arg(systemWideCollectionUuid().toString(), kEnabledSetting);
    if (!query.exec(statement)) {
        reportSqlError(query);
        addCollectionFileNote(fileNote(database, FileProblem::CollectionsUnreadable,
                                       {query.lastError().databaseText()}));
        return;
    }
    while (query.next()) {
        const QSqlRecord record = query.record();
        const QString uuidText = record.value(QStringLiteral("UUID")).toString();
        const QUuid uuid = QUuid::fromString(uuidText);
        if (uuid.isNull()) {
            addCollectionFileNote(fileNote(database, FileProblem::InvalidUuid, {uuidText}));
            continue;
        }
        if (registry.contains(uuid)) {
            // Every file carries the system-wide row; a collection in two files is worth a word.
            const QString holder = registry.value(uuid).fileName;
            if (uuid != systemWideCollectionUuid() && holder != database.databaseName())
                addCollectionFileNote(
                    fileNote(database, FileProblem::DuplicateUuid, {uuid.toString(), holder}));
            continue;
        }
        CollectionInfo info;
        info.uuid = uuid;
        info.id = int64OrZero(record.value(QStringLiteral("ID")));
        info.order = static_cast<int>(int64OrZero(record.value(QStringLiteral("ORDER"))));
        info.fileName = database.databaseName();
        info.systemId = record.value(QStringLiteral("SYSTEMID")).toString();
        registry.insert(uuid, info);
    }
}

// Registers the collections of one file, or notes why it has none to offer.
void scanFile(const QString &fileName, CollectionRegistry &registry)
{
    clearScanNotes(fileName);
    // A file whose statements ran past the time limit stays refused for the process.
    if (queriesRefused(fileName))
        return;
    {
        QSqlDatabase database = addReadOnlyConnection(kEnumeratorConnection, fileName);
        if (!database.open()) {
            addCollectionFileNote(fileNote(database, FileProblem::DoesNotOpen,
                                           {database.lastError().databaseText()}));
        } else {
            guardQueries(database);
            if (const std::optional<CollectionFileNote> problem = schemaProblem(database))
                addCollectionFileNote(*problem);
            else
                registerCollections(database, registry);
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(kEnumeratorConnection);
}

// Whether the file opens and is no crafted file (it may have changed since discovery). A file
// that does not open as a database yet is left to the queries, which then fail.
bool fileOpens(const QString &fileName)
{
    bool opens = false;
    {
        QSqlDatabase database = addReadOnlyConnection(kCheckConnection, fileName);
        opens = database.open();
        if (opens) {
            guardQueries(database);
            const std::optional<CollectionFileNote> problem = schemaProblem(database);
            if (problem
                && (problem->problem == FileProblem::ViewForTable
                    || problem->problem == FileProblem::TriggerOnTable)) {
                addCollectionFileNote(*problem);
                opens = false;
            }
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(kCheckConnection);
    return opens;
}

// The registry's entries in the order discovery meets them: by file, then by id.
QList<CollectionInfo> entriesInFileOrder(const CollectionRegistry &registry)
{
    QList<CollectionInfo> entries = registry.values();
    std::sort(entries.begin(), entries.end(), [](const CollectionInfo &a, const CollectionInfo &b) {
        return a.fileName != b.fileName ? a.fileName < b.fileName : a.id < b.id;
    });
    return entries;
}

} // namespace

QUuid systemWideCollectionUuid()
{
    static const QUuid uuid(QStringLiteral("{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}"));
    return uuid;
}

CollectionRegistry &collectionRegistry()
{
    static CollectionRegistry registry;
    return registry;
}

QString collectionFileStamp(const QUuid &collection)
{
    const auto found = collectionRegistry().constFind(collection);
    if (found == collectionRegistry().constEnd())
        return QString();
    const QString prefix = collection.toString() + QLatin1Char('|') + found->fileName;
#ifdef Q_OS_UNIX
    // One stat: asked for at every kept text and setting. The inode and nanoseconds tell a
    // file replaced within the same millisecond (the builder renames a new file over it).
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(found->fileName).constData(), &status) != 0)
        return prefix;
    return prefix
        + QStringLiteral("|%1|%2|%3|%4")
              .arg(qint64(status.st_size))
              .arg(qint64(status.st_mtim.tv_sec))
              .arg(qint64(status.st_mtim.tv_nsec))
              .arg(quint64(status.st_ino));
#else
    const QFileInfo file(found->fileName);
    return prefix
        + QStringLiteral("|%1|%2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
#endif
}

int enumerateCollections(CollectionRegistry &registry, bool clearFirst)
{
    if (clearFirst)
        registry.clear();
    // A scan from scratch, perhaps of another folder: the notes of earlier scans are stale.
    if (registry.isEmpty())
        clearScanNotes(QString());
    const QDir folder(databaseFolder());
    if (databaseFolder().isEmpty() || !folder.exists(kResourcesFolder))
        return 0;
    const QDir resources(folder.filePath(kResourcesFolder));
    // Sorted by name so that which file wins a shared uuid does not depend on the file system.
    const QFileInfoList files
        = resources.entryInfoList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files)
        scanFile(file.absoluteFilePath(), registry);
    return 0;
}

int ensureCollections()
{
    CollectionRegistry &registry = collectionRegistry();
    if (registry.isEmpty())
        enumerateCollections(registry, true);
    return registry.isEmpty() ? 2 : 1;
}

int ensureConnection(const QUuid &collection)
{
    if (collection.isNull())
        return StatusNullCollection;
    CollectionRegistry &registry = collectionRegistry();
    if (!registry.contains(collection))
        enumerateCollections(registry, false);
    if (!registry.contains(collection))
        return StatusUnknownCollection;
    const QString fileName = registry.value(collection).fileName;
    const QString name = connectionName(fileName);
    if (QSqlDatabase::contains(name))
        return StatusOk;
    if (!fileOpens(fileName))
        return StatusFileDoesNotOpen;
    QSqlDatabase database = addReadOnlyConnection(name, fileName);
    openCollectionConnection(database);
    return StatusOk;
}

QSqlDatabase connectionFor(const QUuid &collection)
{
    QSqlDatabase database = QSqlDatabase::database(
        connectionName(collectionRegistry().value(collection).fileName), false);
    if (database.isValid() && !database.isOpen())
        openCollectionConnection(database);
    return database;
}

QString connectionName(const QString &fileName)
{
    return fileName;
}

qint64 collectionDbId(const QUuid &collection)
{
    const CollectionRegistry &registry = collectionRegistry();
    const auto found = registry.constFind(collection);
    return found == registry.constEnd() ? -1 : found->id;
}

QList<QUuid> orderedCollectionUuids()
{
    CollectionRegistry &registry = collectionRegistry();
    if (registry.isEmpty())
        enumerateCollections(registry, true);
    // A later collection with the same order replaces an earlier one.
    QMap<int, QUuid> byOrder;
    for (const CollectionInfo &info : entriesInFileOrder(registry)) {
        if (info.uuid != systemWideCollectionUuid())
            byOrder.insert(info.order, info.uuid);
    }
    return byOrder.values();
}

QUuid collectionUuidForDbId(qint64 id)
{
    for (const CollectionInfo &info : entriesInFileOrder(collectionRegistry())) {
        if (info.id == id)
            return info.uuid;
    }
    return QUuid();
}

int collectionUuidForSystemId(const QString &systemId, QUuid &out)
{
    for (const CollectionInfo &info : entriesInFileOrder(collectionRegistry())) {
        if (info.systemId.compare(systemId, Qt::CaseInsensitive) == 0) {
            out = info.uuid;
            return StatusOk;
        }
    }
    return StatusFailed;
}

int loadCollection(const QUuid &collection, QSharedPointer<Collection> &out)
{
    out.reset();
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    QSqlQuery query(connectionFor(collection));
    if (!query.exec(kCollectionStatement.arg(collection.toString())) || !query.next()) {
        reportSqlError(query);
        return StatusFailed;
    }
    out = QSharedPointer<Collection>::create(query.record());
    return StatusOk;
}

void reportSqlError(const QSqlQuery &query)
{
    const QSqlError error = query.lastError();
    if (error.isValid())
        qCDebug(lcSql).noquote() << error.nativeErrorCode() + QStringLiteral(" : ") + error.text();
}

} // namespace Corvane::DB
