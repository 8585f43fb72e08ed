#include "StartupTest.h"

#include "CollectionFixture.h"
#include "CollectionRegistry.h"
#include "HostStartup.h"
#include "ModuleValues.h"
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

TESSARY_REGISTER_TEST(StartupTest);
