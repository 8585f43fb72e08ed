/*
 * Tests of CaptureWatch, which watches a capture folder and the capture file inside it with a
 * QFileSystemWatcher and emits captureFileMayHaveChanged with the file's path. The tests cover
 * placeholder expansion in the folder setting, arming with no folder or a missing one, and notices
 * as the file is written and removed. They also check that the watcher's signals are blocked while
 * report() emits, and how watchCollection takes the folder and file from a collection's settings.
 * Each test that touches the disk uses its own QTemporaryDir.
 */
#include "CaptureWatchTest.h"

#include "CaptureWatch.h"
#include "CollectionFixture.h"
#include "TestDecks.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Corvane::CaptureWatch;

namespace {

// Joined to the watched folder in every test, and also given as the file-name setting in
// watchCollection.
const QString kCaptureName = QStringLiteral("capsure.cxf");

// Truncates, so each call replaces the file's contents; a failed open ends only this helper, but
// QTest still records the failure.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes reach the disk when `file` closes at the end of scope, and that is the change the
    // watcher sees.
    file.write(bytes);
}

} // namespace

// Qt calls this after every test function, so collections that watchCollection activated do not
// carry over into the next test.
void CaptureWatchTest::cleanup()
{
    Corvane::Test::resetEngineState();
}

void CaptureWatchTest::expandedFolder_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("folder");

    // The placeholder is replaced by the second argument of expandedFolder, here /srv/data.
    QTest::newRow("placeholder") << "%PROGRAMDATA%/Capsure"
                                 << "/srv/data/Capsure";
    QTest::newRow("any letter case") << "%ProgramData%/Capsure"
                                     << "/srv/data/Capsure";
    // Every occurrence is replaced, whatever its case, and the path is not normalised, so "x/"
    // followed by "/srv/data" keeps its double slash.
    QTest::newRow("twice") << "%programdata%/x/%PROGRAMDATA%"
                           << "/srv/data/x//srv/data";
    QTest::newRow("no placeholder") << "/opt/Capsure"
                                    << "/opt/Capsure";
    // An empty setting gives an empty folder, which is what switches the watch off.
    QTest::newRow("empty") << QString() << QString();
}

void CaptureWatchTest::expandedFolder()
{
    QFETCH(QString, setting);
    QFETCH(QString, folder);
    QCOMPARE(CaptureWatch::expandedFolder(setting, QStringLiteral("/srv/data")), folder);
}

void CaptureWatchTest::watchOff_data()
{
    QTest::addColumn<bool>("folderGiven");
    QTest::newRow("no folder") << false;
    QTest::newRow("a folder that does not exist") << true;
}

// Nothing is watched and no notice of the watcher gets through.
void CaptureWatchTest::watchOff()
{
    QFETCH(bool, folderGiven);
    QTemporaryDir root;
    // With no folder, the file path is still built as a separator plus the name; the watch must
    // ignore it and watch nothing.
    const QString folder = folderGiven ? root.filePath(QStringLiteral("missing")) : QString();
    CaptureWatch watch;
    watch.watch(folder, folder + QDir::separator() + kCaptureName);
    QVERIFY(watch.watcher()->files().isEmpty());
    QVERIFY(watch.watcher()->directories().isEmpty());
    QVERIFY(watch.watcher()->signalsBlocked());
}

// A folder missing when the watch is armed is not watched; it counts from the next re-arm.
void CaptureWatchTest::folderThatAppearsLater()
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Capsure"));
    CaptureWatch watch;
    // The folder does not exist yet, so neither it nor the file can be added to the watcher.
    watch.watch(folder, folder + QDir::separator() + kCaptureName);
    QSignalSpy reports(&watch, &CaptureWatch::captureFileMayHaveChanged);
    QVERIFY(QDir().mkpath(folder));
    writeFile(watch.file(), "capture");
    // Waits long enough for a late notice to show up; none comes, because nothing was watched when
    // the folder appeared.
    QTest::qWait(300);
    QCOMPARE(reports.count(), 0);

    // Re-arming finds the folder and the file that now exists, watches both, and unblocks the
    // signals.
    watch.rearm();
    QCOMPARE(watch.watcher()->directories(), QStringList {folder});
    QCOMPARE(watch.watcher()->files(), QStringList {watch.file()});
    QVERIFY(!watch.watcher()->signalsBlocked());
}

void CaptureWatchTest::fileAppearsChangesAndDisappears()
{
    QTemporaryDir folder;
    CaptureWatch watch;
    watch.watch(folder.path(), folder.filePath(kCaptureName));
    QFileSystemWatcher *watcher = watch.watcher();
    QCOMPARE(watcher->directories(), QStringList {folder.path()});
    // The file does not exist yet, so only the folder is watched; the folder's change notice is
    // what reveals the file when it is created.
    QVERIFY(watcher->files().isEmpty());

    QSignalSpy reports(&watch, &CaptureWatch::captureFileMayHaveChanged);
    writeFile(watch.file(), "first");
    // QTRY_VERIFY polls until the condition holds; the check is ≥ 1 because one write can produce
    // both a folder notice and a file notice.
    QTRY_VERIFY(reports.count() >= 1);
    QCOMPARE(reports.last().at(0).toString(), watch.file());
    QCOMPARE(watcher->files(), QStringList {watch.file()});

    reports.clear();
    writeFile(watch.file(), "second");
    QTRY_VERIFY(reports.count() >= 1);

    reports.clear();
    // After the removal, the file drops out of the watcher's list, possibly only after the signal,
    // so that check polls as well.
    QVERIFY(QFile::remove(watch.file()));
    QTRY_VERIFY(reports.count() >= 1);
    QTRY_VERIFY(watcher->files().isEmpty());
    QCOMPARE(reports.last().at(0).toString(), watch.file());
    QVERIFY(!watcher->signalsBlocked());
}

// A receiver of the report cannot re-enter the watch; afterwards the watcher is as it was.
void CaptureWatchTest::reportBlocksTheWatcher()
{
    QTemporaryDir folder;
    CaptureWatch watch;
    bool blockedDuringReport = false;
    // Same thread, so the lambda runs inside the emission and records whether the watcher was
    // blocked at that moment.
    connect(&watch, &CaptureWatch::captureFileMayHaveChanged, this,
            [&] { blockedDuringReport = watch.watcher()->signalsBlocked(); });

    watch.watch(folder.path(), folder.filePath(kCaptureName));
    watch.report();
    QVERIFY(blockedDuringReport);
    QVERIFY(!watch.watcher()->signalsBlocked());

    blockedDuringReport = false;
    // Arming with nothing to watch leaves the watcher blocked; report() still emits and then
    // restores that blocked state.
    watch.watch(QString(), QString());
    watch.report();
    QVERIFY(blockedDuringReport);
    QVERIFY(watch.watcher()->signalsBlocked());
}

// The folder and file a collection's settings name; capture switched off watches nothing.
void CaptureWatchTest::watchCollection()
{
    const QString deck = QStringLiteral("capture.db");
    const QUuid on = QUuid::fromString(QStringLiteral("{11111111-0000-4000-8000-000000000001}"));
    const QUuid off = QUuid::fromString(QStringLiteral("{22222222-0000-4000-8000-000000000002}"));
    QTemporaryDir folder;
    Corvane::Test::CollectionFixture fixture;
    fixture.createFile(deck);
    // Collection 1 has capture enabled, a folder and a file name; collection 2 has only a folder
    // and no enabled setting, so its watch stays off.
    fixture.addCollection(deck, 1, on.toString(), QStringLiteral("N"), QStringLiteral("On"), 1);
    fixture.addCollection(deck, 2, off.toString(), QStringLiteral("D"), QStringLiteral("Off"), 2);
    fixture.addSetting(deck, 1, QStringLiteral("capsure.enabled"), QStringLiteral("1"));
    fixture.addSetting(deck, 1, QStringLiteral("capsure.folder.to.watch.windows"), folder.path());
    fixture.addSetting(deck, 1, QStringLiteral("capsure.filename.to.watch"), kCaptureName);
    fixture.addSetting(deck, 2, QStringLiteral("capsure.folder.to.watch.windows"), folder.path());
    fixture.activate();

    CaptureWatch watch;
    watch.watchCollection(on);
    QCOMPARE(watch.folder(), folder.path());
    QCOMPARE(watch.file(), folder.path() + QDir::separator() + kCaptureName);
    QCOMPARE(watch.watcher()->directories(), QStringList {folder.path()});

    // Switching to a collection with capture off clears the folder and the file as well as the
    // watched directories.
    watch.watchCollection(off);
    QCOMPARE(watch.folder(), QString());
    QCOMPARE(watch.file(), QString());
    QVERIFY(watch.watcher()->directories().isEmpty());
    QVERIFY(watch.watcher()->signalsBlocked());
}

TESSARY_REGISTER_TEST(CaptureWatchTest);
