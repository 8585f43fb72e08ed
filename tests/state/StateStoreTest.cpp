/*
 * Tests the persistent StateStore against its INI file, either through the store's own setters or
 * through QSettings on the same file. Before each test, init removes the default store's file, so
 * each test starts from defaults unless it uses its own path in a temporary folder. writeRaw and
 * readRaw act as a foreign writer and an inspector: they put in values the store did not write and
 * show the exact group and key each setter uses. readerFor and groupFor turn a key name into its
 * typed getter and its INI group, so the data-driven clamp test needs only one row per stored
 * value. The batch test checks that WriteBatch holds file writes back until its outermost scope
 * ends, while reads on the same path already see the pending values.
 */
#include "StateStoreTest.h"

#include "StateStore.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using Corvane::StateStore;
using Corvane::DB::ItemIndex;

namespace {

// Per-collection keys live in a group named by this id's toString() form, which is the group that
// groupFor and the readRaw calls use.
const QUuid kCollection
    = QUuid::fromString(QStringLiteral("{1b4e28ba-2fa1-11d2-883f-0016d3cca427}"));
// One group holds both the MyPalette* settings and the per-cell keys such as "(0,5).Entry".
const QString kPaletteGroup = QStringLiteral("MyPalette");

// Writes a value straight into the store's file, as another process or an older version would.
void writeRaw(const StateStore &store, const QString &group, const QString &key,
              const QVariant &value)
{
    // QSettings writes its pending change to the file when it is destroyed at the end of this
    // function, so the change is on disk before the store reads it.
    QSettings settings(store.fileName(), QSettings::IniFormat);
    settings.beginGroup(group);
    settings.setValue(key, value);
}

// An absent key gives an invalid QVariant, which later checks use to prove that a setter removed
// the key instead of storing a default.
QVariant readRaw(const StateStore &store, const QString &group, const QString &key)
{
    QSettings settings(store.fileName(), QSettings::IniFormat);
    settings.beginGroup(group);
    return settings.value(key);
}

using Reader = std::function<int(const StateStore &)>;

// The reader of each key, its value as an int.
Reader readerFor(const QString &key)
{
    // The table is rebuilt on every call, and an unknown key returns an empty Reader, so every key
    // named in a _data row must be listed here.
    const QHash<QString, Reader> readers = {
        {"SegmentIndex", [](const StateStore &s) { return s.segmentIndex(kCollection); }},
        {"MoodFilter", [](const StateStore &s) { return int(s.moodFilter(kCollection)); }},
        {"ExteriorColors", [](const StateStore &s) { return int(s.exteriorColors(kCollection)); }},
        {"ShowMto", [](const StateStore &s) { return int(s.showMto(kCollection)); }},
        {"PageIndex", [](const StateStore &s) { return s.pageIndex(kCollection); }},
        {"RowIndex", [](const StateStore &s) { return s.rowIndex(kCollection); }},
        {"TabPageIndex", [](const StateStore &s) { return int(s.tabPageIndex(kCollection)); }},
        {"SchemeKind", [](const StateStore &s) { return int(s.schemeKind(kCollection)); }},
        {"SchemeNeutralSubKind",
         [](const StateStore &s) { return int(s.schemeNeutralSubKind(kCollection)); }},
        {"ColorVistralGroup_42_OpenState",
         [](const StateStore &s) {
             // The 42 must match the number in the key name, and the third argument is what the
             // getter returns when nothing is stored (see freshStoreDefaults with 7).
             return int(s.colorVistralGroupOpenState(kCollection, 42, true));
         }},
        {"MyPaletteGridVisible", [](const StateStore &s) { return int(s.myPaletteGridVisible()); }},
        {"MyPaletteSaveFileFormat",
         [](const StateStore &s) { return int(s.myPaletteSaveFileFormat()); }},
        {"MyPaletteFullBackgroundColor",
         [](const StateStore &s) { return s.myPaletteFullBackgroundColor(); }},
        {"HostApplicationPID", [](const StateStore &s) { return int(s.hostApplicationPID()); }},
    };
    return readers.value(key);
}

// Routes a key to the group that its getter reads: MyPalette* keys go to the palette group, the
// PID goes to the top level, and all other keys go to the collection's group.
QString groupFor(const QString &key)
{
    if (key.startsWith(QLatin1String("MyPalette")))
        return kPaletteGroup;
    // An empty group name leaves the key at the file's top level.
    if (key == QLatin1String("HostApplicationPID"))
        return QString();
    return kCollection.toString();
}

} // namespace

// QTest calls this before every test, and only the default path is removed: tests that use
// QTemporaryDir paths start empty anyway.
void StateStoreTest::init()
{
    QFile::remove(StateStore().fileName());
}

void StateStoreTest::userStoreLivesInConfigHome()
{
    // The test environment must set XDG_CONFIG_HOME, so the default file lands under it and not in
    // the real user configuration.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!configHome.isEmpty());
    const QString fileName = StateStore().fileName();
    QVERIFY2(fileName.startsWith(configHome + QLatin1Char('/')), qPrintable(fileName));
    QVERIFY2(fileName.endsWith(QLatin1String("Veltra Marnik/Tessary.SketchUp.ini")),
             qPrintable(fileName));
}

// Each getter falls back to its default on a store with no file, and reading never creates the
// file, as the last check shows.
void StateStoreTest::freshStoreDefaults()
{
    const StateStore store;
    QVERIFY(store.uuidOfLastUsedCollection().isNull());
    QCOMPARE(store.hostApplicationPID(), 0);
    QCOMPARE(store.segmentIndex(kCollection), 1);
    QCOMPARE(store.pageIndex(kCollection), 1);
    QCOMPARE(store.rowIndex(kCollection), 1);
    QCOMPARE(store.moodFilter(kCollection), Corvane::MoodAll);
    QCOMPARE(store.exteriorColors(kCollection), false);
    QCOMPARE(store.showMto(kCollection), false);
    QCOMPARE(store.tabPageIndex(kCollection), Corvane::NoPage);
    QCOMPARE(store.schemeKind(kCollection), Corvane::SchemeNone);
    QCOMPARE(store.schemeNeutralSubKind(kCollection), Corvane::TonalNeutral);
    // For an unset group, the fallback argument alone decides the answer.
    QCOMPARE(store.colorVistralGroupOpenState(kCollection, 7, true), true);
    QCOMPARE(store.colorVistralGroupOpenState(kCollection, 7, false), false);
    QCOMPARE(store.myPaletteGridVisible(), true);
    QCOMPARE(store.myPaletteZoomed(), QPoint(-1, -1));
    QCOMPARE(store.myPaletteSaveFileFormat(), Corvane::XmlPalette);
    QCOMPARE(store.myPaletteLastSavePath(), QString());
    QCOMPARE(store.myPaletteFullBackgroundColor(), 176);
    QCOMPARE(store.myPaletteEntry(QPoint(0, 0)).rowId, -1);
    QCOMPARE(store.myPaletteSelected(QPoint(0, 0)), false);
    QVERIFY(!QFile::exists(store.fileName()));
}

// Each row stores one raw value and gives the int that its getter must return. For example,
// MoodFilter 0, 9 and "warm" all read as 7 while 3 is kept, TabPageIndex 3 becomes 0 while 8 is
// kept, and save format 2 becomes 0.
void StateStoreTest::storedValuesAreClamped_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");

    QTest::newRow("mood 0") << "MoodFilter" << QVariant(0) << 7;
    QTest::newRow("mood 9") << "MoodFilter" << QVariant(9) << 7;
    QTest::newRow("mood 3") << "MoodFilter" << QVariant(3) << 3;
    QTest::newRow("mood text") << "MoodFilter" << QVariant("warm") << 7;
    QTest::newRow("tab page 3") << "TabPageIndex" << QVariant(3) << 0;
    QTest::newRow("tab page 8") << "TabPageIndex" << QVariant(8) << 8;
    QTest::newRow("scheme 10") << "SchemeKind" << QVariant(10) << 0;
    QTest::newRow("scheme 9") << "SchemeKind" << QVariant(9) << 9;
    QTest::newRow("scheme -1") << "SchemeKind" << QVariant(-1) << 0;
    QTest::newRow("neutral sub-kind 6") << "SchemeNeutralSubKind" << QVariant(6) << 7;
    QTest::newRow("neutral sub-kind 9") << "SchemeNeutralSubKind" << QVariant(9) << 9;
    // Text that cannot be converted reads as 0 here, while an absent SegmentIndex reads as 1
    // (freshStoreDefaults).
    QTest::newRow("segment text") << "SegmentIndex" << QVariant("abc") << 0;
    // A numeric string still converts, so "12" reads as 12.
    QTest::newRow("page 12") << "PageIndex" << QVariant("12") << 12;
    // A QPoint cannot convert to an int, and the getter falls back to the row default of 1.
    QTest::newRow("row point") << "RowIndex" << QVariant(QPoint(2, 3)) << 1;
    QTest::newRow("exterior text") << "ExteriorColors" << QVariant("abc") << 0;
    QTest::newRow("exterior true") << "ExteriorColors" << QVariant(true) << 1;
    QTest::newRow("mto 1") << "ShowMto" << QVariant(1) << 1;
    QTest::newRow("group open false") << "ColorVistralGroup_42_OpenState" << QVariant(false) << 0;
    QTest::newRow("grid off") << "MyPaletteGridVisible" << QVariant(false) << 0;
    QTest::newRow("save format 1") << "MyPaletteSaveFileFormat" << QVariant(1) << 1;
    QTest::newRow("save format 2") << "MyPaletteSaveFileFormat" << QVariant(2) << 0;
    QTest::newRow("background 64") << "MyPaletteFullBackgroundColor" << QVariant(64) << 64;
    QTest::newRow("pid text") << "HostApplicationPID" << QVariant("none") << 0;
}

void StateStoreTest::storedValuesAreClamped()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, expected);

    // Because init removed the file, only the single raw value written next is in it.
    const StateStore store;
    writeRaw(store, groupFor(key), key, stored);
    QCOMPARE(readerFor(key)(store), expected);
}

// All values are read back through a second object, so they must come from the file and not from
// the first object's memory. The 5000000000 PID does not fit in 32 bits, and the umlauts check
// that non-ASCII text survives.
void StateStoreTest::writersStoreWhatReadersRead()
{
    const StateStore store;
    store.setHostApplicationPID(Q_INT64_C(5000000000));
    store.setSegmentIndex(kCollection, 5);
    store.setMoodFilter(kCollection, Corvane::MoodCalm);
    store.setExteriorColors(kCollection, true);
    store.setShowMto(kCollection, true);
    store.setPageIndex(kCollection, 17);
    store.setRowIndex(kCollection, 4);
    store.setTabPageIndex(kCollection, Corvane::PageOfTextures);
    store.setSchemeKind(kCollection, Corvane::Dramatic);
    store.setSchemeNeutralSubKind(kCollection, Corvane::NaturalNeutral);
    store.setColorVistralGroupOpenState(kCollection, 9, false);
    store.setMyPaletteGridVisible(false);
    store.setMyPaletteSaveFileFormat(Corvane::PlainText);
    store.setMyPaletteLastSavePath(QStringLiteral("/tmp/Mein Würfel.palette"));
    store.setMyPaletteFullBackgroundColor(200);
    store.setMyPaletteDescription(QStringLiteral("Küche"));

    const StateStore other; // a fresh object reads the file again
    QCOMPARE(other.hostApplicationPID(), Q_INT64_C(5000000000));
    QCOMPARE(other.segmentIndex(kCollection), 5);
    QCOMPARE(other.moodFilter(kCollection), Corvane::MoodCalm);
    QCOMPARE(other.exteriorColors(kCollection), true);
    QCOMPARE(other.showMto(kCollection), true);
    QCOMPARE(other.pageIndex(kCollection), 17);
    QCOMPARE(other.rowIndex(kCollection), 4);
    QCOMPARE(other.tabPageIndex(kCollection), Corvane::PageOfTextures);
    QCOMPARE(other.schemeKind(kCollection), Corvane::Dramatic);
    QCOMPARE(other.schemeNeutralSubKind(kCollection), Corvane::NaturalNeutral);
    QCOMPARE(other.colorVistralGroupOpenState(kCollection, 9, true), false);
    QCOMPARE(other.myPaletteGridVisible(), false);
    QCOMPARE(other.myPaletteSaveFileFormat(), Corvane::PlainText);
    QCOMPARE(other.myPaletteLastSavePath(), QStringLiteral("/tmp/Mein Würfel.palette"));
    QCOMPARE(other.myPaletteFullBackgroundColor(), 200);
    // The raw read pins the description to the key "MyPaletteDescription" in the palette group.
    QCOMPARE(readRaw(other, kPaletteGroup, "MyPaletteDescription").toString(),
             QStringLiteral("Küche"));
    QCOMPARE(other.myPaletteDescription(), QStringLiteral("Küche"));
    // Another collection keeps its own defaults.
    QCOMPARE(other.pageIndex(QUuid::createUuid()), 1);
}

// Even the general Neutral kind is stored as the raw 7, the same value the reader gives for a
// stored 6 in the clamp table.
void StateStoreTest::neutralSubKindWriterStoresOnlySubKinds()
{
    const StateStore store;
    store.setSchemeNeutralSubKind(kCollection, Corvane::Neutral);
    QCOMPARE(readRaw(store, kCollection.toString(), "SchemeNeutralSubKind").toInt(), 7);
    store.setSchemeNeutralSubKind(kCollection, Corvane::ComplementaryNeutral);
    QCOMPARE(readRaw(store, kCollection.toString(), "SchemeNeutralSubKind").toInt(), 8);
}

// A cell QPoint(x, y) is stored under the key "(y,x)", row first, so QPoint(5, 0) becomes
// "(0,5).Entry" and the swapped QPoint(0, 5) is an empty cell.
void StateStoreTest::paletteCellKeys()
{
    const StateStore store;
    const ItemIndex item(kCollection, 12, 345);
    // Column 5 of row 0.
    store.setMyPaletteEntry(QPoint(5, 0), item);
    QCOMPARE(readRaw(store, kPaletteGroup, "(0,5).Entry").toString(), item.toText());
    QCOMPARE(store.myPaletteEntry(QPoint(5, 0)), item);
    QCOMPARE(store.myPaletteEntry(QPoint(0, 5)).rowId, -1);

    // Setting an index whose last argument is 0 removes the key rather than storing that index.
    store.setMyPaletteEntry(QPoint(5, 0), ItemIndex(kCollection, 12, 0));
    QVERIFY(!readRaw(store, kPaletteGroup, "(0,5).Entry").isValid());

    store.setMyPaletteSelected(QPoint(2, 3), true);
    QCOMPARE(readRaw(store, kPaletteGroup, "(3,2).Selected").toBool(), true);
    QCOMPARE(store.myPaletteSelected(QPoint(2, 3)), true);
    // Clearing a selection also removes its key, so only selected cells show up in the file.
    store.setMyPaletteSelected(QPoint(2, 3), false);
    QVERIFY(!readRaw(store, kPaletteGroup, "(3,2).Selected").isValid());
    QCOMPARE(store.myPaletteSelected(QPoint(2, 3)), false);

    // Text that does not parse reads as an empty entry with rowId -1.
    writeRaw(store, kPaletteGroup, "(1,1).Entry", "ItemIndex{broken}");
    QCOMPARE(store.myPaletteEntry(QPoint(1, 1)).rowId, -1);
}

// Two stores on separate files in a temporary folder check that the cached last-used collection is
// tied to a file path.
void StateStoreTest::lastUsedCollectionIsCached()
{
    QTemporaryDir dir;
    const StateStore store(dir.filePath(QStringLiteral("state.ini")));
    const StateStore other(dir.filePath(QStringLiteral("other.ini")));
    QVERIFY(store.uuidOfLastUsedCollection().isNull());

    // While nothing was read, another process's value is picked up.
    const QUuid first = QUuid::createUuid();
    writeRaw(store, QString(), "UuidOfLastUsedCollection", first.toString());
    // The null read above did not stop this read from seeing the value written into the file.
    QCOMPARE(store.uuidOfLastUsedCollection(), first);

    store.setUuidOfLastUsedCollection(kCollection);
    QCOMPARE(readRaw(store, QString(), "UuidOfLastUsedCollection").toString(),
             kCollection.toString());
    // After the setter, the cached value wins over the file, both for this object and for a new
    // object on the same path, while the store on other.ini stays null.
    writeRaw(store, QString(), "UuidOfLastUsedCollection", QUuid::createUuid().toString());
    QCOMPARE(store.uuidOfLastUsedCollection(), kCollection);
    QCOMPARE(StateStore(store.fileName()).uuidOfLastUsedCollection(), kCollection);
    QVERIFY(other.uuidOfLastUsedCollection().isNull());
}

// A navigation step writes several keys; in a batch they reach the disk as one write, and
// every read in the batch, also through another store on the same file, sees them already.
void StateStoreTest::writeBatchWritesTheFileOnceAtItsEnd()
{
    // The file text is captured before the batch, so any write during the batch would show up as a
    // difference.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.ini"));
    const StateStore store(path);
    store.setSegmentIndex(kCollection, 3);
    const auto fileText = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = fileText();
    {
        const StateStore::WriteBatch batch(store);
        store.setSegmentIndex(kCollection, 5);
        {
            // This inner batch is on a different object for the same path, and its end does not
            // write the file while the outer batch is still open (see the comparison below).
            const StateStore::WriteBatch inner(StateStore {path});
            StateStore(path).setPageIndex(kCollection, 12);
        }
        store.setMyPaletteSelected(QPoint(2, 3), true);
        QCOMPARE(fileText(), before);
        // Pending values are visible through a new store on the same path, and through the batch's
        // own store even for a value set by another object.
        QCOMPARE(StateStore(path).segmentIndex(kCollection), 5);
        QCOMPARE(store.pageIndex(kCollection), 12);
        QVERIFY(store.myPaletteSelected(QPoint(2, 3)));
        // The default store uses another file, so it sees none of this batch and reads the default
        // 1.
        QCOMPARE(StateStore().segmentIndex(kCollection), 1);
    }
    QCOMPARE(readRaw(store, kCollection.toString(), "SegmentIndex").toInt(), 5);
    QCOMPARE(readRaw(store, kCollection.toString(), "PageIndex").toInt(), 12);
    QCOMPARE(readRaw(store, kPaletteGroup, "(3,2).Selected").toBool(), true);
    // After the batch each write goes to the disk at once again.
    store.setRowIndex(kCollection, 4);
    QCOMPARE(readRaw(store, kCollection.toString(), "RowIndex").toInt(), 4);
}

TESSARY_REGISTER_TEST(StateStoreTest);
