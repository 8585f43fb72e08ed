/*
 * Tests PaletteModel, a grid of colour chips with 6 columns and 4 rows, against a StateStore kept
 * in an INI file. Each test builds PaletteDecks and acts on a model. It then checks the outcome
 * either by reading the INI keys directly or by restoring a second model from the same store. Cell
 * keys put the row first, so QPoint(x, y) is stored as "(y,x)" under the MyPalette group. A chip
 * whose stored key cannot be resolved shows as an empty cell, but its key stays in the store, so
 * many tests check both the model and the raw key.
 */
#include "PaletteModelTest.h"

#include "CollectionSettings.h"
#include "PaletteDecks.h"
#include "PaletteDescription.h"
#include "PaletteModel.h"
#include "PaletteReader.h"
#include "TestMain.h"

#include <QSettings>
#include <QTest>

using namespace Corvane;

namespace {

// Every cell of the palette except `cells`, in reading order.
QList<QPoint> allCellsBut(const QList<QPoint> &cells)
{
    // Walks cellAt over every index up to cellCount, so the result follows the palette's own index
    // order. With an empty list it yields every cell, which is the "full" palette the insert tests
    // use.
    QList<QPoint> rest;
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        if (!cells.contains(PaletteModel::cellAt(index)))
            rest.append(PaletteModel::cellAt(index));
    }
    return rest;
}

// Reads the key through a separate QSettings on the store's file, with the MyPalette group
// prefixed. An absent key gives an invalid QVariant, which the tests use to prove that a key was
// removed rather than set to false or empty.
QVariant storedValue(const StateStore &store, const QString &key)
{
    QSettings settings(store.fileName(), QSettings::IniFormat);
    return settings.value(QStringLiteral("MyPalette/") + key);
}

} // namespace

// Qt Test calls this after each test function, so later tests never inherit the display orders an
// earlier row loaded.
void PaletteModelTest::cleanup()
{
    // The label tests load a collection's display orders; leave none behind.
    DB::loadDisplayOrders(QUuid());
}

// A new store restores to all-empty cells: row id -1, transparent colour and an empty name. The
// grid is visible by default.
void PaletteModelTest::freshPaletteIsEmpty()
{
    PaletteDecks decks;
    PaletteModel palette(decks.store);
    palette.restoreFromStore();
    QVERIFY(palette.isEmpty());
    QCOMPARE(PaletteModel::rowCount(), 4);
    QCOMPARE(PaletteModel::columnCount(), 6);
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        const QPoint cell = PaletteModel::cellAt(index);
        QCOMPARE(palette.rowIdAt(cell), -1);
        QCOMPARE(palette.colorAt(cell), QColor(Qt::transparent));
        QCOMPARE(palette.nameAt(cell), QString());
    }
    QVERIFY(palette.selection().isEmpty());
    QVERIFY(palette.gridVisible());
    // x == 6 and y == 4 are each one past an edge, and (-1, -1) is before both. A lookup outside
    // the grid answers -1, the same as an empty cell.
    QCOMPARE(palette.rowIdAt(QPoint(6, 0)), -1);
    QCOMPARE(palette.rowIdAt(QPoint(0, 4)), -1);
    QCOMPARE(palette.rowIdAt(QPoint(-1, -1)), -1);
}

void PaletteModelTest::cellsPersistAndRestore()
{
    PaletteDecks decks;
    PaletteModel palette(decks.store);
    // setCell writes through to the store at once. QPoint(5, 0) lands under key "(0,5)", holding
    // the ItemIndex text of collection, card and row id.
    palette.setCell(QPoint(5, 0), PaletteDecks::alpha(),
                    decks.entry(PaletteDecks::alpha(), "A-102"));
    palette.setCell(QPoint(0, 3), PaletteDecks::beta(), decks.entry(PaletteDecks::beta(), "B-1"));
    // A cell one column past the grid; the checks below look only at cells inside it.
    palette.setCell(QPoint(6, 0), PaletteDecks::beta(), decks.entry(PaletteDecks::beta(), "B-1"));
    QCOMPARE(storedValue(decks.store, "(0,5).Entry").toString(),
             DB::ItemIndex(PaletteDecks::alpha(), decks.alphaCard1, decks.a102).toText());

    // A second model on the same store gets its colour, name and row id only by resolving the
    // stored ItemIndex again.
    PaletteModel restored(decks.store);
    restored.restoreFromStore();
    QVERIFY(!restored.isEmpty());
    QCOMPARE(restored.itemAt(QPoint(5, 0)),
             DB::ItemIndex(PaletteDecks::alpha(), decks.alphaCard1, decks.a102));
    QCOMPARE(restored.colorAt(QPoint(5, 0)), QColor(20, 200, 10));
    QCOMPARE(restored.nameAt(QPoint(5, 0)), QStringLiteral("A-102"));
    QCOMPARE(restored.rowIdAt(QPoint(0, 3)), decks.b1);
    // Alpha channel 255: a restored chip is opaque, unlike the transparent empty cell.
    QCOMPARE(restored.colorAt(QPoint(0, 3)).alpha(), 255);
    // The description comes back too, so that the next file is named as before.
    palette.setDescription(QStringLiteral("Küche"));
    // The description sits under MyPalette/MyPaletteDescription, beside the cell keys.
    QCOMPARE(storedValue(decks.store, "MyPaletteDescription").toString(), QStringLiteral("Küche"));
    PaletteModel again(decks.store);
    again.restoreFromStore();
    QCOMPARE(again.description(), QStringLiteral("Küche"));
}

void PaletteModelTest::unresolvableChipsRestoreEmptyAndKeepTheirKeys()
{
    PaletteDecks decks;
    // Two ways a stored key can fail: a fresh random UUID names no collection, and row id 9999 is
    // not among Alpha's rows.
    const DB::ItemIndex missingCollection(QUuid::createUuid(), 1, decks.a101);
    const DB::ItemIndex missingRow(PaletteDecks::alpha(), decks.alphaCard1, 9999);
    decks.store.setMyPaletteEntry(QPoint(1, 1), missingCollection);
    decks.store.setMyPaletteEntry(QPoint(2, 1), missingRow);
    // Text that is not ItemIndex text at all, written straight into the INI file for QPoint(3, 1).
    QSettings(decks.store.fileName(), QSettings::IniFormat)
        .setValue(QStringLiteral("MyPalette/(1,3).Entry"), QStringLiteral("garbage"));

    PaletteModel palette(decks.store);
    palette.restoreFromStore();
    // None of the three resolves, so the palette is empty. Restoring still rewrites none of them:
    // each key keeps its original text.
    QVERIFY(palette.isEmpty());
    QCOMPARE(storedValue(decks.store, "(1,1).Entry").toString(), missingCollection.toText());
    QCOMPARE(storedValue(decks.store, "(1,2).Entry").toString(), missingRow.toText());
    QCOMPARE(storedValue(decks.store, "(1,3).Entry").toString(), QStringLiteral("garbage"));
}

void PaletteModelTest::labelsFollowEachChipsCollection_data()
{
    // onShow is the collection whose display orders are loaded before the chips are placed; the
    // null QUuid row loads none.
    QTest::addColumn<QUuid>("onShow");

    QTest::newRow("no collection on show") << QUuid();
    QTest::newRow("Alpha on show") << PaletteDecks::alpha();
    QTest::newRow("Beta on show") << PaletteDecks::beta();
}

// Alpha shows NAME0 first and Beta NAME1: each chip of a palette holding both is labelled by
// its own collection, whichever collection's orders are loaded, when it is put into a cell
// and when the palette is read back from the store.
void PaletteModelTest::labelsFollowEachChipsCollection()
{
    QFETCH(QUuid, onShow);

    PaletteDecks decks;
    // Alpha's setting 0 and Beta's setting 1 put the name parts in opposite orders. A label built
    // with the other collection's order would therefore come out wrong for one of the two chips.
    decks.fixture.addSetting("alpha.db", 1, "row.name.display.order", 0);
    decks.fixture.addSetting("beta.db", 1, "row.name.display.order", 1);
    DB::loadDisplayOrders(onShow);

    PaletteModel palette(decks.store);
    palette.setCell(QPoint(0, 0), PaletteDecks::alpha(),
                    decks.entry(PaletteDecks::alpha(), "A-101"));
    palette.setCell(QPoint(1, 0), PaletteDecks::beta(), decks.entry(PaletteDecks::beta(), "B-1"));
    PaletteModel restored(decks.store);
    restored.restoreFromStore();
    // The model that placed the chips and one restored from the store must give the same labels,
    // for every onShow row.
    for (const PaletteModel *model : {&palette, &restored}) {
        QCOMPARE(model->nameAt(QPoint(0, 0)), QStringLiteral("A-101 - Rot"));
        QCOMPARE(model->nameAt(QPoint(1, 0)), QStringLiteral("B-1 - Blue"));
    }
}

void PaletteModelTest::selectionIsStored()
{
    PaletteDecks decks;
    PaletteModel palette(decks.store);
    // selectOnly replaces the whole selection, while toggleSelected adds a cell or removes it if
    // present. Toggling (2,3) twice therefore leaves it out, and the selection keeps its order of
    // selection: (1,0), then (4,2).
    palette.selectOnly(QPoint(1, 0));
    palette.toggleSelected(QPoint(2, 3));
    palette.toggleSelected(QPoint(4, 2));
    palette.toggleSelected(QPoint(2, 3));
    QCOMPARE(palette.selection(), (QList<QPoint> {QPoint(1, 0), QPoint(4, 2)}));
    // Each selected cell gets a "(y,x).Selected" key. Deselecting deletes the key instead of
    // writing false, so "(3,2)", which is QPoint(2, 3), has no value.
    QCOMPARE(storedValue(decks.store, "(0,1).Selected").toBool(), true);
    QCOMPARE(storedValue(decks.store, "(2,4).Selected").toBool(), true);
    QVERIFY(!storedValue(decks.store, "(3,2).Selected").isValid());
    // Empty cells are selectable, but an empty selection holds no chip.
    QVERIFY(!palette.selectionHoldsChip());

    PaletteModel restored(decks.store);
    restored.restoreFromStore();
    QCOMPARE(restored.selection(), (QList<QPoint> {QPoint(1, 0), QPoint(4, 2)}));

    // selectOnly on a restored model also deletes the stored keys of the cells it deselects.
    restored.selectOnly(QPoint(5, 3));
    QCOMPARE(restored.selection(), QList<QPoint> {QPoint(5, 3)});
    QVERIFY(!storedValue(decks.store, "(0,1).Selected").isValid());
    QVERIFY(!storedValue(decks.store, "(2,4).Selected").isValid());
}

void PaletteModelTest::dropFillsTheSelection()
{
    PaletteDecks decks;
    const DB::ColorEntry red = decks.entry(PaletteDecks::alpha(), "A-101");
    const DB::ColorEntry blue = decks.entry(PaletteDecks::alpha(), "A-201");
    PaletteModel palette(decks.store);
    palette.selectOnly(QPoint(0, 0));
    palette.toggleSelected(QPoint(1, 0));
    palette.toggleSelected(QPoint(2, 2));

    // A drop on a cell outside the selection fills only that cell; the three selected cells stay
    // empty.
    palette.dropChip(QPoint(5, 3), PaletteDecks::alpha(), blue);
    QCOMPARE(palette.rowIdAt(QPoint(5, 3)), decks.a201);
    QCOMPARE(palette.rowIdAt(QPoint(0, 0)), -1);

    // A drop on a selected cell fills every selected cell with the chip and keeps all three
    // selected.
    palette.dropChip(QPoint(1, 0), PaletteDecks::alpha(), red);
    for (const QPoint &cell : {QPoint(0, 0), QPoint(1, 0), QPoint(2, 2)})
        QCOMPARE(palette.rowIdAt(cell), decks.a101);
    QCOMPARE(palette.rowIdAt(QPoint(5, 3)), decks.a201);
    QCOMPARE(palette.selection().size(), 3);
    QVERIFY(palette.selectionHoldsChip());
}

void PaletteModelTest::insertPlacesTheChip_data()
{
    QTest::addColumn<QList<QPoint>>("filled"); // hold A-101
    QTest::addColumn<QList<QPoint>>("hidden"); // store a chip that does not load
    QTest::addColumn<QList<QPoint>>("selected");
    QTest::addColumn<int>("placement");
    QTest::addColumn<QList<QPoint>>("inserted"); // get A-201
    QTest::addColumn<bool>("done");

    // ChipPlacement values travel through an int column and are converted back with
    // ChipPlacement(placement) in the test.
    const int add = AddToFirstEmptyCell;
    const int replace = ReplaceSelectedCells;
    const QList<QPoint> none;
    const QList<QPoint> rowZero {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    const QList<QPoint> full = allCellsBut({});

    QTest::newRow("Insert into an empty palette: the first cell")
        << none << none << none << add << QList<QPoint> {{0, 0}} << true;
    QTest::newRow("Insert: the first gap in reading order")
        << QList<QPoint> {{0, 0}, {1, 0}, {3, 0}} << none << none << add << QList<QPoint> {{2, 0}}
        << true;
    QTest::newRow("Insert: a full row goes on in the next")
        << rowZero << none << none << add << QList<QPoint> {{0, 1}} << true;
    QTest::newRow("Insert: a selected chip is not replaced")
        << QList<QPoint> {{0, 0}} << none << QList<QPoint> {{0, 0}} << add << QList<QPoint> {{1, 0}}
        << true;
    QTest::newRow("Insert: a selected empty cell does not come first")
        << QList<QPoint> {{0, 0}} << none << QList<QPoint> {{4, 2}} << add << QList<QPoint> {{1, 0}}
        << true;
    QTest::newRow("Insert passes over a chip that does not load")
        << none << QList<QPoint> {{0, 0}} << none << add << QList<QPoint> {{1, 0}} << true;
    // Cells with an unresolvable key count as taken until no empty cell remains. Insert then uses
    // the first of them in reading order: with only (2,3) and (4,3) left, (2,3) gets the chip.
    QTest::newRow("Insert takes a chip that does not load when nothing else is free")
        << allCellsBut({{2, 3}, {4, 3}}) << QList<QPoint> {{2, 3}, {4, 3}} << none << add
        << QList<QPoint> {{2, 3}} << true;
    // Insert into a full palette returns false and changes nothing, even with a cell selected.
    QTest::newRow("Insert into a full palette replaces nothing")
        << full << none << QList<QPoint> {{1, 1}} << add << none << false;
    QTest::newRow("Shift+Insert replaces the selected cells")
        << QList<QPoint> {{0, 0}, {1, 0}} << none << QList<QPoint> {{1, 0}, {3, 3}} << replace
        << QList<QPoint> {{1, 0}, {3, 3}} << true;
    QTest::newRow("Shift+Insert replaces in a full palette")
        << full << none << QList<QPoint> {{2, 2}} << replace << QList<QPoint> {{2, 2}} << true;
    // With no selection, the replacing placement falls back to the first empty cell.
    QTest::newRow("Shift+Insert without a selection adds")
        << QList<QPoint> {{0, 0}} << none << none << replace << QList<QPoint> {{1, 0}} << true;
    QTest::newRow("Shift+Insert without a selection into a full palette")
        << full << none << none << replace << none << false;
}

// Insert and Ctrl+Return add a chip to the first empty cell in reading order whatever is
// selected, and never replace one; Shift+Insert puts it onto the selected cells.
void PaletteModelTest::insertPlacesTheChip()
{
    QFETCH(QList<QPoint>, filled);
    QFETCH(QList<QPoint>, hidden);
    QFETCH(QList<QPoint>, selected);
    QFETCH(int, placement);
    QFETCH(QList<QPoint>, inserted);
    QFETCH(bool, done);

    PaletteDecks decks;
    const DB::ColorEntry red = decks.entry(PaletteDecks::alpha(), "A-101");
    const DB::ColorEntry blue = decks.entry(PaletteDecks::alpha(), "A-201");
    // Row id 9999 is not among Alpha's rows, so this ItemIndex stays in the store while its cell
    // shows empty.
    const DB::ItemIndex notLoading(PaletteDecks::alpha(), decks.alphaCard1, 9999);
    // The hidden keys are written before the model restores, so the model sees them only as stored
    // keys that fail to resolve.
    for (const QPoint &cell : hidden)
        decks.store.setMyPaletteEntry(cell, notLoading);
    PaletteModel palette(decks.store);
    palette.restoreFromStore();
    for (const QPoint &cell : filled)
        palette.setCell(cell, PaletteDecks::alpha(), red);
    for (const QPoint &cell : selected)
        palette.toggleSelected(cell);
    // isFull holds only when every cell has a loaded chip. The row with two hidden cells is
    // therefore not full.
    QCOMPARE(palette.isFull(), filled.size() == PaletteModel::cellCount);

    QCOMPARE(palette.insertChip(PaletteDecks::alpha(), blue, ChipPlacement(placement)), done);
    PaletteModel restored(decks.store);
    restored.restoreFromStore();
    // For each cell, the expected value is A-201 where the chip went, else A-101 where filled,
    // else -1. In the replace rows the inserted cells win over filled ones, and the restored model
    // must agree with the live one.
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        const QPoint cell = PaletteModel::cellAt(index);
        const qint64 expected
            = inserted.contains(cell) ? decks.a201 : (filled.contains(cell) ? decks.a101 : -1);
        QCOMPARE(palette.rowIdAt(cell), expected);
        QCOMPARE(restored.rowIdAt(cell), expected);
        // A hidden key that the insert did not write over must survive unchanged.
        if (hidden.contains(cell) && !inserted.contains(cell))
            QCOMPARE(decks.store.myPaletteEntry(cell), notLoading);
    }
    // Inserting never changes the selection, even when it replaces the selected cells.
    QCOMPARE(palette.selection(), selected);
}

void PaletteModelTest::moveChip_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("moved");
    // What (0,0), (1,0), (2,0) and (3,2) store afterwards.
    QTest::addColumn<QStringList>("stored");

    // Starting layout: A-101 at (0,0), A-201 at (1,0), the unresolvable key at (2,0) and nothing
    // at (3,2).
    const QStringList unchanged {"A-101", "A-201", "missing", ""};
    QTest::newRow("onto an empty cell: the chip moves")
        << QPoint(0, 0) << QPoint(3, 2) << true << QStringList {"", "A-201", "missing", "A-101"};
    QTest::newRow("onto a chip: the two swap")
        << QPoint(0, 0) << QPoint(1, 0) << true << QStringList {"A-201", "A-101", "missing", ""};
    QTest::newRow("backwards onto a chip: the two swap")
        << QPoint(1, 0) << QPoint(0, 0) << true << QStringList {"A-201", "A-101", "missing", ""};
    // A moved chip can displace an unresolvable key. That key goes to the source cell instead of
    // being lost, so (0,0) then stores "missing".
    QTest::newRow("onto a chip that does not load: it moves along, kept")
        << QPoint(0, 0) << QPoint(2, 0) << true << QStringList {"missing", "A-201", "A-101", ""};
    QTest::newRow("onto itself: nothing") << QPoint(1, 0) << QPoint(1, 0) << false << unchanged;
    QTest::newRow("from an empty cell: nothing")
        << QPoint(3, 2) << QPoint(0, 0) << false << unchanged;
    // An unresolvable key cannot be the source of a move, so moveChip returns false and nothing
    // changes.
    QTest::newRow("from a chip that does not load: nothing")
        << QPoint(2, 0) << QPoint(3, 2) << false << unchanged;
    QTest::newRow("out of the palette: nothing")
        << QPoint(0, 0) << QPoint(6, 0) << false << unchanged;
}

// Dragging a chip inside My Palette moves it; onto another chip the two swap. The order is the
// one the host receives, so it is what the store holds.
void PaletteModelTest::moveChip()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, moved);
    QFETCH(QStringList, stored);

    PaletteDecks decks;
    const DB::ItemIndex notLoading(PaletteDecks::alpha(), decks.alphaCard1, 9999);
    decks.store.setMyPaletteEntry(QPoint(2, 0), notLoading);
    PaletteModel palette(decks.store);
    palette.restoreFromStore();
    palette.setCell(QPoint(0, 0), PaletteDecks::alpha(),
                    decks.entry(PaletteDecks::alpha(), "A-101"));
    palette.setCell(QPoint(1, 0), PaletteDecks::alpha(),
                    decks.entry(PaletteDecks::alpha(), "A-201"));
    // The selection on (0,0) is checked at the end: moving a chip never moves the selection along
    // with it.
    palette.selectOnly(QPoint(0, 0));

    QCOMPARE(palette.moveChip(from, to), moved);
    const QList<QPoint> cells {{0, 0}, {1, 0}, {2, 0}, {3, 2}};
    QStringList found;
    for (const QPoint &cell : cells) {
        // The store is read back directly, so the check covers the persisted order as well as the
        // model's view.
        const DB::ItemIndex item = decks.store.myPaletteEntry(cell);
        if (item == notLoading)
            found << QStringLiteral("missing");
        else
            found << PaletteModel::labelCode(palette.nameAt(cell));
        // The cell shows what the store holds.
        QCOMPARE(palette.rowIdAt(cell), item == notLoading ? -1 : item.rowId);
    }
    QCOMPARE(found, stored);
    QCOMPARE(palette.selection(), QList<QPoint> {QPoint(0, 0)});
}

void PaletteModelTest::loadedDescriptionIsBounded_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("loaded");

    // atLimit is exactly maxPaletteDescriptionLength characters.
    const QString atLimit(maxPaletteDescriptionLength, QLatin1Char('a'));
    // The code point lies outside the Basic Multilingual Plane, so the QString holds it as a
    // surrogate pair of two QChars.
    const QString pair = QString::fromUcs4(U"\U0001F3A8");
    // After limit - 1 'b's, the pair takes positions limit - 1 and limit, so a cut at the limit
    // would split it. The load drops the whole pair instead and keeps limit - 1 characters.
    const QString straddling = QString(maxPaletteDescriptionLength - 1, QLatin1Char('b')) + pair;
    // 40,000 characters pass whole, so the limit is at least that large.
    QTest::newRow("40,000 characters stay whole")
        << QString(40000, QLatin1Char('x')) << QString(40000, QLatin1Char('x'));
    QTest::newRow("at the limit") << atLimit << atLimit;
    QTest::newRow("beyond the limit: cut there") << atLimit + QStringLiteral("tail") << atLimit;
    QTest::newRow("never between the halves of a character")
        << straddling << straddling.left(maxPaletteDescriptionLength - 1);
}

// A palette file's description is held to the one limit the description box has.
void PaletteModelTest::loadedDescriptionIsBounded()
{
    QFETCH(QString, description);
    QFETCH(QString, loaded);

    PaletteDecks decks;
    PaletteFileContents contents;
    contents.isPalette = true;
    contents.description = description;
    PaletteModel palette(decks.store);
    // load sets the model's description and writes it to the store, both cut to the same bound.
    QCOMPARE(palette.load(contents), PaletteModel::Loaded);
    QCOMPARE(palette.description(), loaded);
    QCOMPARE(decks.store.myPaletteDescription(), loaded);
}

void PaletteModelTest::eraseAndClear()
{
    PaletteDecks decks;
    const DB::ColorEntry red = decks.entry(PaletteDecks::alpha(), "A-101");
    PaletteModel palette(decks.store);
    palette.setCell(QPoint(0, 0), PaletteDecks::alpha(), red);
    palette.setCell(QPoint(3, 1), PaletteDecks::alpha(), red);
    palette.setCell(QPoint(4, 1), PaletteDecks::alpha(), red);
    palette.selectOnly(QPoint(3, 1));
    palette.toggleSelected(QPoint(4, 1));
    palette.setDescription(QStringLiteral("Flur"));

    // eraseSelected empties the selected cells and deletes their Entry keys but keeps the
    // selection. selectionHoldsChip turns false while two cells remain selected.
    palette.eraseSelected();
    QCOMPARE(palette.rowIdAt(QPoint(3, 1)), -1);
    QCOMPARE(palette.rowIdAt(QPoint(4, 1)), -1);
    QVERIFY(!storedValue(decks.store, "(1,3).Entry").isValid());
    QCOMPARE(palette.rowIdAt(QPoint(0, 0)), decks.a101);
    QCOMPARE(palette.selection().size(), 2);
    QVERIFY(!palette.selectionHoldsChip());

    // Erased cells stay selected: a drop fills both again.
    palette.dropChip(QPoint(4, 1), PaletteDecks::alpha(), red);
    QCOMPARE(palette.rowIdAt(QPoint(3, 1)), decks.a101);

    // The first flag clears the cells and the second the description. Here the chips and their
    // keys go, while the description and the selection stay.
    palette.clearPalette(true, false);
    QVERIFY(palette.isEmpty());
    QCOMPARE(palette.description(), QStringLiteral("Flur"));
    QVERIFY(!storedValue(decks.store, "(0,0).Entry").isValid());
    QCOMPARE(palette.selection().size(), 2);

    // Clearing the description stores an empty string rather than deleting the key, unlike erased
    // cells.
    palette.clearPalette(false, true);
    QCOMPARE(palette.description(), QString());
    QCOMPARE(storedValue(decks.store, "MyPaletteDescription").toString(), QString());
    QVERIFY(storedValue(decks.store, "MyPaletteDescription").isValid());
}

// Registers PaletteModelTest through the macro that TestMain.h provides.
TESSARY_REGISTER_TEST(PaletteModelTest);
