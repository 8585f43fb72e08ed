/*
 * Checks how collection discovery turns SQLite files in a database folder into registered
 * collections, an ordered list of uuids and per-file connections. Most tests build files through
 * CollectionFixture, call activate, then drive global functions such as ensureCollections,
 * ensureConnection and loadCollection and compare the results with what the files hold. The
 * registry and database folder are process-wide state, so cleanup empties one and resets the other
 * after each test. The cases cover duplicate uuids, tied orders, unusable files, files added after
 * start-up, lookups and the numeric codes returned on failure.
 */
#include "DiscoveryTest.h"

#include "Collection.h"
#include "CollectionFixture.h"
#include "CollectionRegistry.h"
#include "ModuleValues.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace Corvane;
using namespace Corvane::DB;
using Corvane::Test::CollectionFixture;

namespace {

// Fixed parseable uuids keep the expected registry keys stable; kUuidC is written to no file in
// connectionErrors and lookups, so there it stands for an unknown collection.
const QString kUuidA = QStringLiteral("{aaaaaaaa-0000-4000-8000-000000000001}");
const QString kUuidB = QStringLiteral("{bbbbbbbb-0000-4000-8000-000000000002}");
const QString kUuidC = QStringLiteral("{cccccccc-0000-4000-8000-000000000003}");

// Turns the braced text constants into QUuid values for comparison with registry keys.
QUuid uuid(const QString &text)
{
    return QUuid::fromString(text);
}

// Returns the loaded collection's name, or a placeholder when loadCollection reports a nonzero
// code, so a failed load shows up as a readable QCOMPARE mismatch instead of a null dereference.
QString collectionName(const QUuid &collection)
{
    QSharedPointer<Collection> loaded;
    if (loadCollection(collection, loaded) != 0)
        return QStringLiteral("<not loaded>");
    return loaded->name();
}

// SHA-256 of the whole file, used to prove that discovery leaves files byte-for-byte unchanged.
QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Creates or truncates the file and writes exactly the given bytes, used to plant files that are
// not usable databases.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Runs after every test: empties the process-wide registry and clears the database folder so no
// collection or path carries into the next test.
void DiscoveryTest::cleanup()
{
    collectionRegistry().clear();
    setDatabaseFolder(QString());
}

// Only the value 1 leads to registration; 0 and 2 are treated alike as not enabled, and -1 is the
// row labelled as having no setting at all.
void DiscoveryTest::enabledSetting_data()
{
    QTest::addColumn<int>("enabled");
    QTest::addColumn<bool>("registered");

    QTest::newRow("no setting") << -1 << false;
    QTest::newRow("value 0") << 0 << false;
    QTest::newRow("value 1") << 1 << true;
    QTest::newRow("value 2") << 2 << false;
}

void DiscoveryTest::enabledSetting()
{
    QFETCH(int, enabled);
    QFETCH(bool, registered);

    CollectionFixture fixture;
    fixture.createFile(QStringLiteral("deck.db"));
    fixture.addCollection(QStringLiteral("deck.db"), 1, kUuidA, QStringLiteral("A"),
                          QStringLiteral("Deck A"), 1, enabled);
    fixture.activate();

    QCOMPARE(ensureCollections(), 1); // the system-wide collection is always there
    // Registration and membership in the ordered list both follow the enabled value, while the
    // system-wide entry is present regardless.
    QCOMPARE(collectionRegistry().contains(uuid(kUuidA)), registered);
    QVERIFY(collectionRegistry().contains(systemWideCollectionUuid()));
    QCOMPARE(orderedCollectionUuids().contains(uuid(kUuidA)), registered);
}

// A file holding no collections leaves only the system-wide collection, which is kept out of the
// ordered list, has database id 0 and system id VIRTUAL.
void DiscoveryTest::systemWideOnly()
{
    CollectionFixture fixture;
    fixture.createFile(QStringLiteral("shared.db"));
    fixture.activate();

    QCOMPARE(ensureCollections(), 1);
    QVERIFY(orderedCollectionUuids().isEmpty());
    QCOMPARE(collectionDbId(systemWideCollectionUuid()), qint64(0));
    QCOMPARE(collectionRegistry().value(systemWideCollectionUuid()).systemId,
             QStringLiteral("VIRTUAL"));
}

// a.db and b.db both claim kUuidA; the test expects the a.db entry to win both the file name and
// the loaded name, while b.db's other collection is still found.
void DiscoveryTest::duplicateUuidAcrossFiles()
{
    CollectionFixture fixture;
    fixture.createFile(QStringLiteral("a.db"));
    fixture.createFile(QStringLiteral("b.db"));
    fixture.addCollection(QStringLiteral("a.db"), 1, kUuidA, QStringLiteral("A"),
                          QStringLiteral("From a"), 1);
    fixture.addCollection(QStringLiteral("b.db"), 1, kUuidA, QStringLiteral("A2"),
                          QStringLiteral("From b"), 2);
    fixture.addCollection(QStringLiteral("b.db"), 2, kUuidB, QStringLiteral("B"),
                          QStringLiteral("Only in b"), 3);
    fixture.activate();

    ensureCollections();
    QCOMPARE(collectionRegistry().value(uuid(kUuidA)).fileName,
             fixture.filePath(QStringLiteral("a.db")));
    QCOMPARE(collectionName(uuid(kUuidA)), QStringLiteral("From a"));
    QCOMPARE(collectionName(uuid(kUuidB)), QStringLiteral("Only in b"));
    // Orders 1 and 3 put A before B, and the losing duplicate with order 2 does not appear in the
    // list.
    QCOMPARE(orderedCollectionUuids(), QList<QUuid>({uuid(kUuidA), uuid(kUuidB)}));
}

// A and B share order 3 and C has order 1: the list keeps C first and only one of the tied pair,
// while A, B, C and the system-wide entry all stay registered, giving four.
void DiscoveryTest::sharedOrderListsOne()
{
    CollectionFixture fixture;
    fixture.createFile(QStringLiteral("a.db"));
    fixture.createFile(QStringLiteral("b.db"));
    fixture.addCollection(QStringLiteral("a.db"), 1, kUuidA, QStringLiteral("A"),
                          QStringLiteral("A"), 3);
    fixture.addCollection(QStringLiteral("b.db"), 1, kUuidB, QStringLiteral("B"),
                          QStringLiteral("B"), 3);
    fixture.addCollection(QStringLiteral("b.db"), 2, kUuidC, QStringLiteral("C"),
                          QStringLiteral("C"), 1);
    fixture.activate();

    const QList<QUuid> listed = orderedCollectionUuids();
    QCOMPARE(listed.size(), 2);
    QCOMPARE(listed.first(), uuid(kUuidC));
    // Both stay registered; the list is the same on every run.
    QCOMPARE(collectionRegistry().size(), 4);
    QCOMPARE(orderedCollectionUuids(), listed);
}

// The row whose uuid text does not parse is skipped; the registry holds kUuidA plus the
// system-wide entry, hence size 2.
void DiscoveryTest::nonUuidTextIsSkipped()
{
    CollectionFixture fixture;
    fixture.createFile(QStringLiteral("deck.db"));
    fixture.addCollection(QStringLiteral("deck.db"), 1, QStringLiteral("not-a-uuid"),
                          QStringLiteral("BAD"), QStringLiteral("Bad"), 1);
    fixture.addCollection(QStringLiteral("deck.db"), 2, kUuidA, QStringLiteral("A"),
                          QStringLiteral("Good"), 2);
    fixture.activate();

    QCOMPARE(orderedCollectionUuids(), QList<QUuid>({uuid(kUuidA)}));
    QCOMPARE(collectionRegistry().size(), 2);
}

void DiscoveryTest::fileAddedAfterStartUp()
{
    CollectionFixture fixture;
    fixture.createFile(QStringLiteral("first.db"));
    fixture.addCollection(QStringLiteral("first.db"), 1, kUuidA, QStringLiteral("A"),
                          QStringLiteral("A"), 1);
    fixture.activate();
    QCOMPARE(orderedCollectionUuids(), QList<QUuid>({uuid(kUuidA)}));

    // later.db is written after activate, so the registry does not know kUuidB at this point.
    fixture.createFile(QStringLiteral("later.db"));
    fixture.addCollection(QStringLiteral("later.db"), 1, kUuidB, QStringLiteral("B"),
                          QStringLiteral("Later"), 2);
    QVERIFY(!collectionRegistry().contains(uuid(kUuidB)));

    // ensureConnection is still expected to reach the new collection and make it loadable, without
    // dropping the kUuidA entry registered earlier.
    QCOMPARE(ensureConnection(uuid(kUuidB)), 0);
    QCOMPARE(collectionName(uuid(kUuidB)), QStringLiteral("Later"));
    QVERIFY(collectionRegistry().contains(uuid(kUuidA)));
}

// Both collections live in pair.db; the test expects one connection named after the file path,
// shared by both, while each collection still loads by its own row id (B is 2).
void DiscoveryTest::twoCollectionsShareOneConnection()
{
    CollectionFixture fixture;
    const QString path = fixture.createFile(QStringLiteral("pair.db"));
    fixture.addCollection(QStringLiteral("pair.db"), 1, kUuidA, QStringLiteral("A"),
                          QStringLiteral("First"), 1);
    fixture.addCollection(QStringLiteral("pair.db"), 2, kUuidB, QStringLiteral("B"),
                          QStringLiteral("Second"), 2);
    fixture.activate();

    QCOMPARE(ensureConnection(uuid(kUuidA)), 0);
    QCOMPARE(ensureConnection(uuid(kUuidB)), 0);
    QCOMPARE(connectionFor(uuid(kUuidA)).connectionName(), path);
    QCOMPARE(connectionFor(uuid(kUuidB)).connectionName(), path);
    QCOMPARE(collectionName(uuid(kUuidA)), QStringLiteral("First"));
    QCOMPARE(collectionName(uuid(kUuidB)), QStringLiteral("Second"));
    QCOMPARE(collectionDbId(uuid(kUuidB)), qint64(2));
}

// Deck.db and deck.db are separate files, and each uuid must load its own name, which needs the
// two paths kept distinct by exact case.
void DiscoveryTest::pathsDifferingInCaseStayApart()
{
    CollectionFixture fixture;
    fixture.createFile(QStringLiteral("Deck.db"));
    fixture.createFile(QStringLiteral("deck.db"));
    fixture.addCollection(QStringLiteral("Deck.db"), 1, kUuidA, QStringLiteral("UPPER"),
                          QStringLiteral("Upper"), 1);
    fixture.addCollection(QStringLiteral("deck.db"), 1, kUuidB, QStringLiteral("LOWER"),
                          QStringLiteral("Lower"), 2);
    fixture.activate();

    QCOMPARE(collectionName(uuid(kUuidA)), QStringLiteral("Upper"));
    QCOMPARE(collectionName(uuid(kUuidB)), QStringLiteral("Lower"));
}

// Plants files that are not usable collection databases next to one good file, and checks that
// discovery registers only the good one and writes to none of them.
void DiscoveryTest::garbageFilesArePassedOver()
{
    CollectionFixture fixture;
    const QString good = fixture.createFile(QStringLiteral("good.db"));
    fixture.addCollection(QStringLiteral("good.db"), 1, kUuidA, QStringLiteral("A"),
                          QStringLiteral("Good"), 1);

    QFile source(good);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray complete = source.readAll();
    const QStringList garbage = {
        fixture.filePath(QStringLiteral("empty.db")),
        fixture.filePath(QStringLiteral("text.db")),
        fixture.filePath(QStringLiteral("truncated.db")),
        fixture.filePath(QStringLiteral("other.db")),
    };
    // Three malformed variants: zero bytes, repeated plain text, and the first third of the good
    // file's bytes.
    writeFile(garbage.at(0), QByteArray());
    writeFile(garbage.at(1), QByteArray("this is not a database\n").repeated(200));
    writeFile(garbage.at(2), complete.left(complete.size() / 3));
    {
        // other.db is a valid SQLite file without the collection tables; the handle lives in its
        // own block so it is destroyed before removeDatabase, which Qt warns about while a
        // connection is still in use.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        other.setDatabaseName(garbage.at(3));
        QVERIFY(other.open());
        other.exec(QStringLiteral("CREATE TABLE SOMETHING (ID integer)"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    // A directory whose name ends in .db, which discovery must also pass over.
    QDir().mkpath(fixture.filePath(QStringLiteral("folder.db")));

    // Digests are taken before activate, so any write made during discovery shows up as a
    // mismatch.
    QList<QByteArray> digests;
    for (const QString &path : garbage)
        digests.append(fileDigest(path));
    const QByteArray goodDigest = fileDigest(good);

    fixture.activate();
    QCOMPARE(ensureCollections(), 1);
    QCOMPARE(orderedCollectionUuids(), QList<QUuid>({uuid(kUuidA)}));
    QCOMPARE(collectionName(uuid(kUuidA)), QStringLiteral("Good"));

    for (int i = 0; i < garbage.size(); ++i)
        QVERIFY2(fileDigest(garbage.at(i)) == digests.at(i), qPrintable(garbage.at(i)));
    QCOMPARE(fileDigest(good), goodDigest);
    // A leftover SQLite rollback journal beside the good file would show that discovery wrote to
    // it.
    QVERIFY(!QFile::exists(good + QStringLiteral("-journal")));
}

// Checks the failure codes: -2 for a null uuid, which must not add a registry entry, and -4 for a
// uuid that no file holds.
void DiscoveryTest::connectionErrors()
{
    CollectionFixture fixture;
    const QString path = fixture.createFile(QStringLiteral("gone.db"));
    fixture.addCollection(QStringLiteral("gone.db"), 1, kUuidA, QStringLiteral("A"),
                          QStringLiteral("Gone"), 1);
    fixture.activate();
    ensureCollections();
    const int registered = collectionRegistry().size();

    QCOMPARE(ensureConnection(QUuid()), -2);
    QCOMPARE(collectionRegistry().size(), registered);
    QCOMPARE(ensureConnection(uuid(kUuidC)), -4);

    // A registered file that no longer opens: -5, and the uuid stays registered.
    QVERIFY(QFile::remove(path));
    QCOMPARE(ensureConnection(uuid(kUuidA)), -5);
    QVERIFY(collectionRegistry().contains(uuid(kUuidA)));
    QSharedPointer<Collection> loaded;
    // loadCollection reports the same -5 and leaves the pointer null.
    QCOMPARE(loadCollection(uuid(kUuidA), loaded), -5);
    QVERIFY(loaded.isNull());
    // The failed open must not create the deleted file again.
    QVERIFY(!QFile::exists(path));
}

// a.db and b.db both use row id 5, so lookups by database id are ambiguous while lookups by uuid
// are not.
void DiscoveryTest::lookups()
{
    CollectionFixture fixture;
    fixture.createFile(QStringLiteral("a.db"));
    fixture.createFile(QStringLiteral("b.db"));
    fixture.addCollection(QStringLiteral("a.db"), 5, kUuidA, QStringLiteral("Alpha"),
                          QStringLiteral("A"), 1);
    fixture.addCollection(QStringLiteral("b.db"), 5, kUuidB, QStringLiteral("Beta"),
                          QStringLiteral("B"), 2);
    fixture.activate();
    ensureCollections();

    QCOMPARE(collectionDbId(uuid(kUuidA)), qint64(5));
    // An unknown uuid yields -1, database id 0 maps back to the system-wide collection as in
    // systemWideOnly, and an unused id gives a null uuid.
    QCOMPARE(collectionDbId(uuid(kUuidC)), qint64(-1));
    QCOMPARE(collectionUuidForDbId(5), uuid(kUuidA)); // the first file's collection
    QCOMPARE(collectionUuidForDbId(0), systemWideCollectionUuid());
    QVERIFY(collectionUuidForDbId(42).isNull());

    QUuid found;
    // The system id lookup ignores case, so bEtA finds Beta; it returns 0 on success and -1 when
    // nothing matches.
    QCOMPARE(collectionUuidForSystemId(QStringLiteral("bEtA"), found), 0);
    QCOMPARE(found, uuid(kUuidB));
    QCOMPARE(collectionUuidForSystemId(QStringLiteral("Gamma"), found), -1);

    QSharedPointer<Collection> loaded;
    QCOMPARE(loadCollection(uuid(kUuidB), loaded), 0);
    // The loaded record carries the SYSTEMID and ORDER values the fixture wrote for b.db.
    QCOMPARE(loaded->systemId, QStringLiteral("Beta"));
    QCOMPARE(loaded->order, 2);
}

void DiscoveryTest::missingResourcesFolder()
{
    // No fixture here: both an empty folder and a folder that does not exist give 2 from
    // ensureCollections, unlike the 1 seen with a fixture, and list no collections.
    QTemporaryDir empty;
    setDatabaseFolder(empty.path());
    QCOMPARE(ensureCollections(), 2);
    QVERIFY(orderedCollectionUuids().isEmpty());

    setDatabaseFolder(empty.filePath(QStringLiteral("does-not-exist")));
    QCOMPARE(ensureCollections(), 2);
}

TESSARY_REGISTER_TEST(DiscoveryTest);
