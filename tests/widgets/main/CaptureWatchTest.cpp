/*
 * Drives the main widget's capture-folder watch and the collection selector's import of a capture
 * file against a WidgetDeck. Each test adds capture settings to the deck's fixture, resets the
 * deck and only then builds the MainWidget, whose watch is already set when construction returns.
 * Files go to the path the widget reports from captureFile(), inside a QTemporaryDir. Results are
 * read back through StateStore's navigation indices and last-used collection, a QSignalSpy on
 * onCapsureFileChanged, and DialogAnswer callbacks that act on a dialog when it opens. cleanup
 * resets the engine state between test functions.
 */
#include "CaptureWatchTest.h"

#include "CapsureSelectDialog.h"
#include "CaptureFiles.h"
#include "CollectionSelectWidget.h"
#include "DialogAnswer.h"
#include "ImageButton.h"
#include "MainWidget.h"
#include "StateStore.h"
#include "TaskButton.h"
#include "TestDecks.h"
#include "TestMain.h"
#include "WidgetDeck.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Corvane;
using Corvane::Test::WidgetDeck;

namespace {

// The file of WidgetDeck's collections.
const QString kDeckFile = QStringLiteral("widgets.db");
// The name written as the file to watch; the tests never join it to the folder themselves but
// write to whatever main.captureFile() returns.
const QString kCaptureName = QStringLiteral("capsure.cxf");

// Switches capture on for `collection` of the deck, watching `folder`.
void enableCapture(WidgetDeck &deck, qint64 collection, const QString &folder, int priority)
{
    // Settings are added by the collection's number in kDeckFile; every caller adds them before
    // deck.reset() and before building the MainWidget.
    deck.fixture.addSetting(kDeckFile, collection, QStringLiteral("capsure.enabled"),
                            QStringLiteral("1"));
    deck.fixture.addSetting(kDeckFile, collection, QStringLiteral("capsure.priority"), priority);
    // Only the folder key with the windows suffix is written.
    deck.fixture.addSetting(kDeckFile, collection,
                            QStringLiteral("capsure.folder.to.watch.windows"), folder);
    deck.fixture.addSetting(kDeckFile, collection, QStringLiteral("capsure.filename.to.watch"),
                            kCaptureName);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Truncate matters when the same path is written twice, as in fileGoneBeforeImport; the QFile
    // closes at scope end, so the bytes are on disk before the watcher is waited on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The navigation state of a collection: segment, page index, row index.
QList<int> navigation(const QUuid &collection)
{
    // Built anew on each call; the result reads as segment, page, row, so {1, 1, 2} is segment 1,
    // page 1, row 2.
    const StateStore store;
    return {store.segmentIndex(collection), store.pageIndex(collection),
            store.rowIndex(collection)};
}

} // namespace

void CaptureWatchTest::cleanup()
{
    // Runs after each test function, so one test's deck settings and collection state do not reach
    // the next.
    Corvane::Test::resetEngineState();
}

void CaptureWatchTest::captureOff()
{
    WidgetDeck deck;
    deck.reset();
    MainWidget main(&currentMainWidget);
    // With no capture settings there is no file, nothing is watched and the watcher's signals stay
    // blocked.
    QVERIFY(main.captureFile().isEmpty());
    QVERIFY(main.captureWatcher()->files().isEmpty());
    QVERIFY(main.captureWatcher()->directories().isEmpty());
    QVERIFY(main.captureWatcher()->signalsBlocked());
}

// The main widget relays the watch's reports to the collection selector, whose capture
// button follows the file.
void CaptureWatchTest::captureButtonFollowsTheFile()
{
    QTemporaryDir folder;
    WidgetDeck deck;
    enableCapture(deck, 1, folder.path(), 1);
    deck.reset();
    MainWidget main(&currentMainWidget);
    QCOMPARE(main.captureWatcher()->directories(), QStringList {folder.path()});
    // The first argument of each report is a path: the capture file, or an empty string once
    // capture is off.
    QSignalSpy reports(&main, &MainWidget::onCapsureFileChanged);
    QAbstractButton *button = main.collectionSelector()->captureButton();
    QVERIFY(button->isHidden());

    writeFile(main.captureFile(), Corvane::Test::cxf3Document({{"N1-1", Qt::red}}));
    // The watcher reports through the event loop, so the test polls until the button shows.
    QTRY_VERIFY(!button->isHidden());
    QCOMPARE(reports.last().at(0).toString(), main.captureFile());

    QVERIFY(QFile::remove(main.captureFile()));
    // Removing the file hides the button again.
    QTRY_VERIFY(button->isHidden());
}

// The capture button appears for a new file; clicking it imports the file and goes to the
// chosen chip.
void CaptureWatchTest::captureButtonImports()
{
    QTemporaryDir folder;
    WidgetDeck deck;
    enableCapture(deck, 1, folder.path(), 1);
    deck.reset();
    MainWidget main(&currentMainWidget);
    writeFile(main.captureFile(), Corvane::Test::cxf3Document({{"N1-2", Qt::red}}));
    QAbstractButton *button = main.collectionSelector()->captureButton();
    QTRY_VERIFY(!button->isHidden());

    // Set up before click(), so the callback is in place when the dialog opens during the click.
    Corvane::Test::DialogAnswer<CapsureSelectDialog> answer(
        [](CapsureSelectDialog *dialog) { QTest::mouseClick(dialog->okButton(), Qt::LeftButton); });
    button->click();
    QVERIFY(answer.answered());
    // N1-2 leads to segment 1, page 1, row 2.
    QCOMPARE(navigation(WidgetDeck::normal), QList<int>({1, 1, 2}));
}

// The watch follows the collection on show: off for a collection without capture.
void CaptureWatchTest::collectionSwitchMovesTheWatch()
{
    QTemporaryDir folder;
    WidgetDeck deck;
    enableCapture(deck, 1, folder.path(), 1);
    deck.reset();
    MainWidget main(&currentMainWidget);
    QSignalSpy reports(&main, &MainWidget::onCapsureFileChanged);

    // Duvalin has no capture settings: the folder is dropped and exactly one report carries an
    // empty path.
    main.collectionChangedInteractively(WidgetDeck::duvalin);
    QVERIFY(main.captureWatcher()->directories().isEmpty());
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.last().at(0).toString(), QString());

    // Switching back watches the folder again and reports the capture path.
    main.collectionChangedInteractively(WidgetDeck::normal);
    QCOMPARE(main.captureWatcher()->directories(), QStringList {folder.path()});
    QCOMPARE(reports.last().at(0).toString(), main.captureFile());
}

void CaptureWatchTest::import_data()
{
    QTest::addColumn<QString>("file"); // "folder" makes the capture path a folder
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("choice"); // item chosen in the dialog; -1 closes it
    QTest::addColumn<QStringList>("items"); // empty: no dialog is shown
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<QList<int>>("after");

    // Navigation with no import; every row whose import ends without a choice expects it.
    const QList<int> start {1, 1, 1};
    // Duvalin has the lower priority value, so its chips come first; codes in any case.
    const QByteArray twoCollections = Corvane::Test::cxf3Document(
        {{"n2-3", Qt::red}, {"D2-2", Qt::green}, {"N2-3", Qt::red}, {"nothing", Qt::blue}});
    // Of four objects only two items are offered: n2-3 and N2-3 give one item, and "nothing"
    // matches no chip. Choice 1 is N2-3, so Normal goes to {2, 2, 3}.
    QTest::newRow("choose the second item")
        << "file" << twoCollections << 1 << QStringList {"D2-2 (Duvalin)", "N2-3 (Normal)"}
        << WidgetDeck::normal << QList<int> {2, 2, 3};
    // D2-2 has the colour of N2-2: the picker stays in the collection on show.
    QTest::newRow("choose a chip of another collection: its colour in the one on show")
        << "file" << twoCollections << 0 << QStringList {"D2-2 (Duvalin)", "N2-3 (Normal)"}
        << WidgetDeck::normal << QList<int> {2, 2, 2};
    // Rejecting leaves navigation at start and Normal as the last-used collection.
    QTest::newRow("dialog closed")
        << "file" << twoCollections << -1 << QStringList {"D2-2 (Duvalin)", "N2-3 (Normal)"}
        << WidgetDeck::normal << start;
    // The only item carries no collection name.
    QTest::newRow("a single match still asks")
        << "file" << Corvane::Test::cxf3Document({{"N1-2", Qt::red}}) << 0 << QStringList {"N1-2"}
        << WidgetDeck::normal << QList<int> {1, 1, 2};
    // The rows from here on show no dialog, and each ends with the start navigation.
    QTest::newRow("objects without the namespace")
        << "file" << QByteArray("<CxF><Object Name=\"N2-3\"/></CxF>") << -1 << QStringList()
        << WidgetDeck::normal << start;
    QTest::newRow("names that match nothing")
        << "file" << Corvane::Test::cxf3Document({{"Z-1", Qt::red}}) << -1 << QStringList()
        << WidgetDeck::normal << start;
    QTest::newRow("not XML") << "file" << QByteArray("N2-3") << -1 << QStringList()
                             << WidgetDeck::normal << start;
    QTest::newRow("missing file") << "none" << QByteArray() << -1 << QStringList()
                                  << WidgetDeck::normal << start;
    QTest::newRow("capture path is a folder")
        << "folder" << QByteArray() << -1 << QStringList() << WidgetDeck::normal << start;
}

void CaptureWatchTest::import()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, choice);
    QFETCH(QStringList, items);
    QFETCH(QUuid, collection);
    QFETCH(QList<int>, after);

    QTemporaryDir folder;
    WidgetDeck deck;
    // Collection 1 watches the folder with priority 2; collection 2, Duvalin by the rows' comment,
    // gets capture with priority 1 and no folder, so its chips can still be offered and listed
    // first.
    enableCapture(deck, 1, folder.path(), 2);
    deck.fixture.addSetting(kDeckFile, 2, QStringLiteral("capsure.enabled"), QStringLiteral("1"));
    deck.fixture.addSetting(kDeckFile, 2, QStringLiteral("capsure.priority"), 1);
    deck.reset();
    MainWidget main(&currentMainWidget);
    // Taken from the widget, so the file or folder a row asks for lies exactly where the import
    // looks.
    const QString path = main.captureFile();
    if (file == QLatin1String("file"))
        writeFile(path, bytes);
    else if (file == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));

    QStringList shown;
    Corvane::Test::DialogAnswer<CapsureSelectDialog> answer(
        [&shown, choice](CapsureSelectDialog *dialog) {
            // The items are recorded before acting, so shown stays empty when no dialog appears
            // and can be compared with the items column.
            for (int i = 0; i < dialog->chipList()->count(); ++i)
                shown.append(dialog->chipList()->itemText(i));
            if (choice < 0) {
                dialog->reject();
                return;
            }
            dialog->chipList()->setCurrentIndex(choice);
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        });
    // Called directly rather than through the capture button, so rows without a usable file still
    // reach the import.
    main.collectionSelector()->importCaptureFile(path);
    QCOMPARE(answer.answered(), !items.isEmpty());
    QCOMPARE(shown, items);
    QCOMPARE(StateStore().uuidOfLastUsedCollection(), collection);
    QCOMPARE(navigation(collection), after);
    // The size is unchanged, so the import leaves the file in place and untouched.
    if (file == QLatin1String("file"))
        QCOMPARE(QFile(path).size(), qint64(bytes.size())); // left in place
}

// The capture software may remove its file between the watcher's notice and the import: the
// import then ends quietly, the watch reports the file gone and still reports the next one.
void CaptureWatchTest::fileGoneBeforeImport()
{
    QTemporaryDir folder;
    WidgetDeck deck;
    enableCapture(deck, 1, folder.path(), 1);
    deck.reset();
    MainWidget main(&currentMainWidget);
    const QString path = main.captureFile();
    QSignalSpy reports(&main, &MainWidget::onCapsureFileChanged);
    const QByteArray capture = Corvane::Test::cxf3Document({{"N1-2", Qt::red}});
    writeFile(path, capture);
    // Waits for a report, so the watch has seen the file before it is removed.
    QTRY_VERIFY(reports.count() >= 1);

    reports.clear();
    QVERIFY(QFile::remove(path));
    {
        // A plain QDialog callback catches any dialog, a message box included; unanswered means
        // the import opened none. The inner scope ends this answer before the next one is set up.
        Corvane::Test::DialogAnswer<QDialog> answer([](QDialog *dialog) { dialog->reject(); });
        main.collectionSelector()->importCaptureFile(path);
        QVERIFY(!answer.answered());
    }
    QCOMPARE(navigation(WidgetDeck::normal), (QList<int> {1, 1, 1}));
    // After the removal the watch reports the same path, stops watching the file, keeps the folder
    // and leaves its signals unblocked.
    QTRY_VERIFY(reports.count() >= 1);
    QCOMPARE(reports.last().at(0).toString(), path);
    QTRY_VERIFY(main.captureWatcher()->files().isEmpty());
    QCOMPARE(main.captureWatcher()->directories(), QStringList {folder.path()});
    QVERIFY(!main.captureWatcher()->signalsBlocked());

    // The next capture is noticed and imported as usual.
    reports.clear();
    // The same bytes at the same path are noticed again, and the import goes to row 2 as in
    // captureButtonImports.
    writeFile(path, capture);
    QTRY_VERIFY(reports.count() >= 1);
    Corvane::Test::DialogAnswer<CapsureSelectDialog> answer(
        [](CapsureSelectDialog *dialog) { QTest::mouseClick(dialog->okButton(), Qt::LeftButton); });
    main.collectionSelector()->importCaptureFile(path);
    QVERIFY(answer.answered());
    QCOMPARE(navigation(WidgetDeck::normal), (QList<int> {1, 1, 2}));
}

TESSARY_REGISTER_TEST(CaptureWatchTest);
