/*
 * Checks that StateStore copes with a settings path it cannot use: corrupt bytes, a folder where
 * the file should be, and a regular file where its folder should be. Each case runs every reader
 * through verifyReadersInRange and then writes with writeSome. Corrupt content must be replaced by
 * values that read back, while the unusable paths keep their defaults and are left as they were.
 * The partial-file cases write a [General] group by hand and check which collection
 * Navigator::openAtStart picks and that it reaches both the store and the file.
 */
#include "BrokenSettingsFileTest.h"

#include "CollectionRegistry.h"
#include "Navigator.h"
#include "StateStore.h"
#include "TestDecks.h"
#include "TestMain.h"

#include <QCoreApplication>
#include <QSettings>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using Corvane::StateStore;
using Corvane::DB::ItemIndex;

namespace {

// The same uuid names the group in the "open group" row, so that row's unfinished header and key
// fall on the collection the readers query.
const QUuid kCollection
    = QUuid::fromString(QStringLiteral("{1b4e28ba-2fa1-11d2-883f-0016d3cca427}"));

// A fixed seed makes the "random bytes" row identical on every run, so a failure can be
// reproduced; bounded(256) yields 0 to 255 for each byte.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    // Left unfilled because the loop below overwrites every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Every reader returns a value in its allowed range.
void verifyReadersInRange(const StateStore &store)
{
    const int mood = store.moodFilter(kCollection);
    QVERIFY(mood >= 1 && mood <= 7);
    QVERIFY(store.segmentIndex(kCollection) >= 0);
    QVERIFY(store.pageIndex(kCollection) >= 0);
    QVERIFY(store.rowIndex(kCollection) >= 0);
    const int tab = store.tabPageIndex(kCollection);
    QVERIFY(tab == 0 || tab == 1 || tab == 2 || tab == 4 || tab == 8);
    const int scheme = store.schemeKind(kCollection);
    QVERIFY(scheme >= 0 && scheme <= 9);
    const int subKind = store.schemeNeutralSubKind(kCollection);
    QVERIFY(subKind >= 7 && subKind <= 9);
    const int format = store.myPaletteSaveFileFormat();
    QVERIFY(format == 0 || format == 1);
    const int gray = store.myPaletteFullBackgroundColor();
    QVERIFY(gray >= 0 && gray <= 255);
    // Walks a grid of 4 columns by 6 rows, with the column as x. These readers and the two below
    // have no range to check, so calling them only shows that damaged data reads without crashing.
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 4; ++column) {
            store.myPaletteEntry(QPoint(column, row));
            store.myPaletteSelected(QPoint(column, row));
        }
    }
    store.myPaletteLastSavePath();
    store.hostApplicationPID();
}

// Writes one value of each kind through the store.
void writeSome(const StateStore &store)
{
    // corruptFile reads these back: page 3, MoodWarm compared as 2, and the entry at (1, 1). The
    // save path is written but not checked.
    store.setPageIndex(kCollection, 3);
    store.setMoodFilter(kCollection, Corvane::MoodWarm);
    store.setMyPaletteEntry(QPoint(1, 1), ItemIndex(kCollection, 5, 6));
    store.setMyPaletteLastSavePath(QStringLiteral("/tmp/x.palette"));
}

} // namespace

// Builds and activates the deck fixture before the collections are ensured. It is kept in
// m_fixture so noCollectionOffered can reactivate it after swapping in an empty one.
void BrokenSettingsFileTest::initTestCase()
{
    m_fixture = std::make_unique<Corvane::Test::CollectionFixture>();
    Corvane::Test::createDecks(*m_fixture);
    m_fixture->activate();
    Corvane::DB::ensureCollections();
}

void BrokenSettingsFileTest::cleanupTestCase()
{
    // Engine state is reset while the fixture still exists, and only then is the fixture released.
    Corvane::Test::resetEngineState();
    m_fixture.reset();
}

void BrokenSettingsFileTest::corruptFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("random bytes") << randomBytes(20000, 3);
    QTest::newRow("zero bytes") << QByteArray(4096, '\0');
    QTest::newRow("open group") << QByteArray("[{1b4e28ba-2fa1-11d2-883f-0016d3cca427}\nPageIndex");
    QTest::newRow("broken escapes")
        << QByteArray("[%General]\nMoodFilter=@Variant(\\0\\0\\0\\x7f\\0\\0\nPageIndex=\"\\x\n"
                      "[MyPalette]\nMyPaletteEntry_1_1=ItemIndex(,,\n");
    // 2 MiB of '=' with no newline: one key-less line far longer than any real entry.
    QTest::newRow("one long line") << QByteArray(2 * 1024 * 1024, '=');
}

void BrokenSettingsFileTest::corruptFile()
{
    QFETCH(QByteArray, content);
    // The folder and everything in it are removed when dir goes out of scope at the end of the
    // case.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        // The enclosing scope closes the QFile, so the bytes are on disk before the store opens
        // the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const StateStore store(path);
    verifyReadersInRange(store);
    // Writing replaces the damaged file with one that reads back.
    writeSome(store);
    QCOMPARE(store.pageIndex(kCollection), 3);
    // 2 is the MoodWarm that writeSome stored, read back as an int.
    QCOMPARE(int(store.moodFilter(kCollection)), 2);
    QCOMPARE(store.myPaletteEntry(QPoint(1, 1)), ItemIndex(kCollection, 5, 6));
}

void BrokenSettingsFileTest::unreadableFile()
{
    // The tests run as root, for whom mode 000 does not stop reading; a folder in the file's
    // place cannot be read by anyone.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    // mkpath creates a directory at the file's own path.
    QVERIFY(QDir().mkpath(path));
    const StateStore store(path);
    verifyReadersInRange(store);
    // Read before writing, so the check after the writes does not depend on what the default page
    // is.
    const int defaultPage = store.pageIndex(kCollection);
    writeSome(store);
    QCOMPARE(store.pageIndex(kCollection), defaultPage);
    // The writes neither replaced nor removed the directory.
    QVERIFY(QFileInfo(path).isDir());
}

void BrokenSettingsFileTest::unwritableFolder()
{
    // A regular file where the settings folder should be: nothing can be created below it,
    // also not by root.
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("folder"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
    }
    // The settings file lies below a regular file, so its folder can never be created.
    const StateStore store(blocker + QStringLiteral("/settings.ini"));
    verifyReadersInRange(store);
    const int defaultPage = store.pageIndex(kCollection);
    writeSome(store);
    QCOMPARE(store.pageIndex(kCollection), defaultPage);
    // The blocking file still holds exactly what was written to it.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("not a folder"));
}

namespace {

// NoHost writes no HostApplicationPID line when stored and stands for pid 0 when starting.
// ThisHost is this process's pid, and OtherHost is that pid plus one, which always differs from
// it.
enum HostProcess { NoHost, ThisHost, OtherHost };

} // namespace

void BrokenSettingsFileTest::partialFileOpensOnACollection_data()
{
    using Corvane::Test::kDeckA;
    using Corvane::Test::kDeckB;
    QTest::addColumn<QString>("collectionLine"); // empty: no such line
    QTest::addColumn<int>("storedHost");
    QTest::addColumn<int>("startedBy");
    QTest::addColumn<QUuid>("shown");

    // The whole line naming deck B, used by the rows that compare against a complete file.
    const QString deckB = QStringLiteral("UuidOfLastUsedCollection=") + kDeckB.toString();
    // Written by this host process, but without a collection it still offers.
    QTest::newRow("this host, no collection")
        << QString() << int(ThisHost) << int(ThisHost) << kDeckA;
    QTest::newRow("this host, an empty collection")
        << QStringLiteral("UuidOfLastUsedCollection=") << int(ThisHost) << int(ThisHost) << kDeckA;
    QTest::newRow("this host, a collection that is no uuid")
        << QStringLiteral("UuidOfLastUsedCollection=half") << int(ThisHost) << int(ThisHost)
        << kDeckA;
    QTest::newRow("this host, a collection that is gone")
        << QStringLiteral("UuidOfLastUsedCollection=") + Corvane::Test::kUnknownDeck.toString()
        << int(ThisHost) << int(ThisHost) << kDeckA;
    QTest::newRow("the command line, no collection")
        << QString() << int(NoHost) << int(NoHost) << kDeckA;
    // Whole files, for comparison: a host process keeps its collection from pick to pick, a
    // new one starts on the first, the command line keeps the last one used.
    QTest::newRow("this host, deck B") << deckB << int(ThisHost) << int(ThisHost) << kDeckB;
    // The stored pid differs from the starting one, so the stored deck B is ignored and the first
    // collection, deck A, is shown.
    QTest::newRow("another host, deck B") << deckB << int(OtherHost) << int(ThisHost) << kDeckA;
    QTest::newRow("no host yet, deck B") << deckB << int(NoHost) << int(ThisHost) << kDeckA;
    // Started with pid 0, the stored pid does not matter and deck B is kept.
    QTest::newRow("the command line, deck B") << deckB << int(OtherHost) << int(NoHost) << kDeckB;
}

// The picker opens on a collection it offers, whatever part of the file was written.
void BrokenSettingsFileTest::partialFileOpensOnACollection()
{
    QFETCH(QString, collectionLine);
    QFETCH(int, storedHost);
    QFETCH(int, startedBy);
    QFETCH(QUuid, shown);

    // With a pid of 4242, ThisHost gives 4242, OtherHost 4243 and NoHost 0.
    const auto pidOf = [](int host) -> qint64 {
        const qint64 pid = QCoreApplication::applicationPid();
        return host == ThisHost ? pid : host == OtherHost ? pid + 1 : 0;
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // For example, storedHost ThisHost and the line UuidOfLastUsedCollection=half give
        // "[General]", then "HostApplicationPID=<pid>", then that line, each ending in a newline.
        QByteArray content("[General]\n");
        if (storedHost != NoHost)
            content += "HostApplicationPID=" + QByteArray::number(pidOf(storedHost)) + '\n';
        if (!collectionLine.isEmpty())
            content += collectionLine.toUtf8() + '\n';
        file.write(content);
    }
    const StateStore store(path);
    // openAtStart takes the pid of whoever started this run and returns the collection shown; the
    // store must then hold that collection too.
    QCOMPARE(Corvane::Navigator(store).openAtStart(pidOf(startedBy)), shown);
    QCOMPARE(store.uuidOfLastUsedCollection(), shown);
    // A separate QSettings on the same path checks what reached the file, not only what the store
    // reports.
    QSettings written(path, QSettings::IniFormat);
    QCOMPARE(
        QUuid::fromString(written.value(QStringLiteral("UuidOfLastUsedCollection")).toString()),
        shown);
    // Started from the command line no pid is expected, so the stored one is not checked.
    if (startedBy != NoHost)
        QCOMPARE(written.value(QStringLiteral("HostApplicationPID")).toLongLong(),
                 pidOf(startedBy));
}

// Without any collection there is nothing to open on, and the file stays as it was.
void BrokenSettingsFileTest::noCollectionOffered()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    // The store starts with no file; deck B is stored as last used before the empty fixture is
    // activated.
    const StateStore store(path);
    store.setUuidOfLastUsedCollection(Corvane::Test::kDeckB);
    // A local fixture with no decks, destroyed at the end of the case.
    Corvane::Test::CollectionFixture empty;
    empty.activate();
    Corvane::DB::ensureCollections();
    const QUuid opened = Corvane::Navigator(store).openAtStart(QCoreApplication::applicationPid());
    // The main fixture is restored before any check, so a failing QVERIFY, which returns at once,
    // cannot leave the empty one active for later cases.
    m_fixture->activate();
    Corvane::DB::ensureCollections();
    QVERIFY(opened.isNull());
    QSettings written(path, QSettings::IniFormat);
    // Neither a host pid nor a new collection was recorded: the uuid stored before the swap still
    // reads back.
    QVERIFY(!written.contains(QStringLiteral("HostApplicationPID")));
    QCOMPARE(store.uuidOfLastUsedCollection(), Corvane::Test::kDeckB);
}

TESSARY_REGISTER_TEST(BrokenSettingsFileTest);
