#include "StartupTest.h"

#include "CollectionFixture.h"
#include "CollectionRegistry.h"
#include "HostStartup.h"
#include "ModuleValues.h"
#include "PlatformPaths.h"
#include "StateStore.h"
#include "TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Corvane;

namespace {

const QString kFirst = QStringLiteral("{aaaaaaaa-0000-4000-8000-000000000001}");
const QString kSecond = QStringLiteral("{bbbbbbbb-0000-4000-8000-000000000002}");

} // namespace

void StartupTest::cleanup()
{
    DB::collectionRegistry().clear();
}

void StartupTest::noCollection_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::newRow("empty folder") << false;
    QTest::newRow("only the system-wide collection") << true;
}

void StartupTest::noCollection()
{
    QFETCH(bool, withFile);

    Test::CollectionFixture fixture;
    if (withFile)
        fixture.createFile(QStringLiteral("shared.db"));
    DB::collectionRegistry().clear();
    QCOMPARE(prepareCollections(QStringLiteral("/lib/Halvorn.so"), fixture.databaseFolder()),
             int(StartupNoCollection));
    QCOMPARE(moduleFilePath(), QStringLiteral("/lib/Halvorn.so"));
    QCOMPARE(databaseFolder(), fixture.databaseFolder());
}

void StartupTest::newHostProcessStartsOnFirstCollection()
{
    Test::CollectionFixture fixture;
    fixture.createFile(QStringLiteral("deck.db"));
    fixture.addCollection(QStringLiteral("deck.db"), 1, kFirst, QStringLiteral("ONE"),
                          QStringLiteral("One"), 1);
    fixture.addCollection(QStringLiteral("deck.db"), 2, kSecond, QStringLiteral("TWO"),
                          QStringLiteral("Two"), 2);
    const StateStore store;

    // A previous host process left the second collection behind.
    store.setHostApplicationPID(QCoreApplication::applicationPid() + 1);
    store.setUuidOfLastUsedCollection(QUuid::fromString(kSecond));
    QCOMPARE(prepareCollections(QString(), fixture.databaseFolder()), int(StartupOk));
    QCOMPARE(store.uuidOfLastUsedCollection(), QUuid::fromString(kFirst));
    QCOMPARE(store.hostApplicationPID(), QCoreApplication::applicationPid());

    // Within the same process the collection last used carries over.
    store.setUuidOfLastUsedCollection(QUuid::fromString(kSecond));
    DB::collectionRegistry().clear();
    QCOMPARE(prepareCollections(QString(), fixture.databaseFolder()), int(StartupOk));
    QCOMPARE(store.uuidOfLastUsedCollection(), QUuid::fromString(kSecond));

    // A file this process left without a collection it offers starts on the first again.
    store.setUuidOfLastUsedCollection(QUuid());
    DB::collectionRegistry().clear();
    QCOMPARE(prepareCollections(QString(), fixture.databaseFolder()), int(StartupOk));
    QCOMPARE(store.uuidOfLastUsedCollection(), QUuid::fromString(kFirst));
}

// The host takes both the collections' folder and the folder that "%PROGRAMDATA%" stands
// for from the machine's common data folder.
void StartupTest::hostFoldersFromCommonDataFolder()
{
    QTemporaryDir common;
    const QByteArray previous = qgetenv("TESSARY_COMMON_APPDATA");
    qputenv("TESSARY_COMMON_APPDATA", common.path().toLocal8Bit());
    setProgramDataFolder(QString());
    const int status = startHost();
    qputenv("TESSARY_COMMON_APPDATA", previous);

    QCOMPARE(status, int(StartupNoCollection));
    QCOMPARE(programDataFolder(), common.path());
    QCOMPARE(databaseFolder(), QDir(common.path()).filePath("Veltra Marnik/Tessary/SQLite"));
    setProgramDataFolder(QString());
    setDatabaseFolder(QString());
}

void StartupTest::databaseFolderFromSystemDataFolders_data()
{
    // Folders a, b and c of a temporary folder stand in for the system's data folders; one
    // written "./a" stays relative to that folder, the current one.
    QTest::addColumn<QString>("dataDirs");
    QTest::addColumn<QStringList>("holdingCollections");
    QTest::addColumn<QString>("commonOverride");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first that holds collections") << "a:b:c" << QStringList {"b", "c"} << ""
                                                  << "b";
    QTest::newRow("none holds any: the first") << "a:b" << QStringList {} << ""
                                               << "a";
    QTest::newRow("slashes and empty entries") << "a/::b/" << QStringList {"b"} << ""
                                               << "b";
    QTest::newRow("the override wins") << "a" << QStringList {"a"} << "c"
                                       << "c";
    QTest::newRow("relative folders passed over") << "./a:b" << QStringList {"a", "b"} << ""
                                                  << "b";
}

// An installed program finds its collections in whichever system data folder holds them;
// $TESSARY_COMMON_APPDATA still names the folder outright.
void StartupTest::databaseFolderFromSystemDataFolders()
{
    QFETCH(QString, dataDirs);
    QFETCH(QStringList, holdingCollections);
    QFETCH(QString, commonOverride);
    QFETCH(QString, expected);

    QTemporaryDir root;
    const auto databaseFolder = [&root](const QString &name) {
        return root.filePath(name + QStringLiteral("/Veltra Marnik/Tessary/SQLite"));
    };
    for (const QString &name : holdingCollections)
        QVERIFY(QDir().mkpath(databaseFolder(name) + QStringLiteral("/Contents/Resources")));
    QStringList dirs = dataDirs.split(QLatin1Char(':'));
    for (QString &dir : dirs) {
        if (!dir.isEmpty() && !dir.startsWith(QLatin1String("./")))
            dir = root.filePath(dir);
    }
    const QString previousCurrent = QDir::currentPath();
    QDir::setCurrent(root.path());
    const QByteArray previousDirs = qgetenv("XDG_DATA_DIRS");
    const QByteArray previousCommon = qgetenv("TESSARY_COMMON_APPDATA");
    qputenv("XDG_DATA_DIRS", dirs.join(QLatin1Char(':')).toLocal8Bit());
    qputenv("TESSARY_COMMON_APPDATA",
            commonOverride.isEmpty() ? QByteArray() : root.filePath(commonOverride).toLocal8Bit());
    const QString found = defaultDatabaseFolder();
    QDir::setCurrent(previousCurrent);
    qputenv("XDG_DATA_DIRS", previousDirs);
    qputenv("TESSARY_COMMON_APPDATA", previousCommon);

    QCOMPARE(QDir::cleanPath(found), databaseFolder(expected));
}

// A program installed under a prefix looks for its help pages in the prefix's share/tessary
// first, then in the system data folders.
void StartupTest::installedHelpFoldersBesideProgram()
{
    const QByteArray previousDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", "/opt/data:/usr/share");
    const QStringList folders = installedHelpFolders(QStringLiteral("/opt/tessary/bin/halvorn"));
    qputenv("XDG_DATA_DIRS", previousDirs);

    QCOMPARE(
        folders.mid(0, 3),
        (QStringList {"/opt/tessary/share/tessary", "/opt/data/tessary", "/usr/share/tessary"}));
}

TESSARY_REGISTER_TEST(StartupTest);
