/*
 * Drives a MyPaletteWidget from the keyboard and checks what the keys leave in the widget, its
 * model and the StateStore. Each test function starts after init has reset m_deck. It then shows
 * its widget active with the focus, presses keys named as QKeySequence strings through pressKeys,
 * or clicks cells with clickCell. The paste test runs the palette inside a MainWidget and puts a
 * colour text on the clipboard. It answers the nearest-colour dialog through a DialogAnswer that
 * clicks the first swatch, then reads the filled cells back through codesIn, which loads each
 * cell's row from the database.
 */
#include "MyPaletteKeyboardTest.h"

#include "CardQueries.h"
#include "DialogAnswer.h"
#include "MainWidget.h"
#include "MyPaletteWidget.h"
#include "PaletteDriving.h"
#include "SelectNearestColorDialog.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "TestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using namespace Corvane;
using Corvane::Test::clickCell;
using Corvane::Test::kPaletteSize;
using Corvane::Test::WidgetDeck;

namespace {

// Presses the keys named as QKeySequence spells them ("Right", "Ctrl+Space").
void pressKeys(QWidget &widget, const QStringList &keys)
{
    // Each name is parsed as a key sequence and only its first chord is sent, split into key and
    // modifiers for QTest::keyClick; "Ctrl+Space" arrives as Space with ControlModifier.
    for (const QString &name : keys) {
        const QKeyCombination key = QKeySequence::fromString(name)[0];
        QTest::keyClick(&widget, key.key(), key.keyboardModifiers());
    }
}

// hasFocus() is only true inside the active window, so activation is awaited before the focus is
// set and then awaited in turn. The QVERIFY returns from this helper only: the failure is
// recorded, but the calling test goes on.
void showFocused(QWidget &window, QWidget &focus)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    focus.setFocus();
    QTRY_VERIFY(focus.hasFocus());
}

// The codes of the chips in `cells`, "" for an empty cell.
QStringList codesIn(const MyPaletteWidget &palette, const QList<QPoint> &cells)
{
    // The result lines up index by index with `cells`. A cell gives a code only when its row id is
    // positive and DB::loadRowById returns 0; an empty cell, or a row id that no longer loads,
    // gives an empty string.
    QStringList codes;
    for (const QPoint &cell : cells) {
        const DB::ItemIndex item = palette.model().itemAt(cell);
        DB::ColorEntry entry;
        codes << (item.rowId > 0 && DB::loadRowById(item.collection, item.rowId, entry) == 0
                      ? entry.code()
                      : QString());
    }
    return codes;
}

// Whether the two images differ somewhere along the top edge of `area`.
bool differsAlongTop(const QImage &first, const QImage &second, const QRect &area)
{
    // Only the row at area.top() is compared, from area.left() to area.right() inclusive, so both
    // images must cover that whole row.
    for (int x = area.left(); x <= area.right(); ++x) {
        if (first.pixel(x, area.top()) != second.pixel(x, area.top()))
            return true;
    }
    return false;
}

QString colorName(int pageIndex, int rowIndex)
{
    // Upper-case #RRGGBB, the form the paste rows put on the clipboard as a bare colour text.
    return WidgetDeck::deckColor(pageIndex, rowIndex).name(QColor::HexRgb).toUpper();
}

} // namespace

void MyPaletteKeyboardTest::init()
{
    // Runs before every test function and again before every data row, so each row starts from a
    // freshly reset deck.
    m_deck.reset();
}

void MyPaletteKeyboardTest::keys_data()
{
    // In every row the current cell starts at (0, 0), as the rows that end there without moving
    // show; `selection` is the model's selection afterwards, in the order the cells were added.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QPoint>("current");
    QTest::addColumn<QList<QPoint>>("selection");

    QTest::newRow("arrows move the current cell")
        << QStringList {"Right", "Right", "Down"} << QPoint(2, 1) << QList<QPoint> {};
    QTest::newRow("the top left edge stops it")
        << QStringList {"Left", "Up"} << QPoint(0, 0) << QList<QPoint> {};
    // Five Down presses on four rows stop on row 3; in the next row, seven Right presses on six
    // columns stop on column 5.
    QTest::newRow("the bottom stops it")
        << QStringList(5, "Down") << QPoint(0, 3) << QList<QPoint> {};
    QTest::newRow("the right edge stops it")
        << QStringList(7, "Right") << QPoint(5, 0) << QList<QPoint> {};
    QTest::newRow("space selects the current cell")
        << QStringList {"Right", "Space"} << QPoint(1, 0) << QList<QPoint> {{1, 0}};
    // The second Space replaces the selection, as a plain click does: (0, 0) goes and only (1, 0)
    // stays.
    QTest::newRow("space selects it alone")
        << QStringList {"Space", "Right", "Space"} << QPoint(1, 0) << QList<QPoint> {{1, 0}};
    QTest::newRow("ctrl+space adds it") << QStringList {"Space", "Right", "Ctrl+Space"}
                                        << QPoint(1, 0) << QList<QPoint> {{0, 0}, {1, 0}};
    // Ctrl+Space on the only selected cell takes it out; the current cell stays at (0, 0).
    QTest::newRow("ctrl+space takes it out")
        << QStringList {"Space", "Ctrl+Space"} << QPoint(0, 0) << QList<QPoint> {};
    // With Shift held, neither the arrow nor Space acts.
    QTest::newRow("shift+arrow does nothing")
        << QStringList {"Shift+Right", "Shift+Space"} << QPoint(0, 0) << QList<QPoint> {};
}

// The arrow keys move the current cell within the grid; Space selects it like a click, and
// Ctrl+Space adds or removes it like a Control-click, with the selection stored.
void MyPaletteKeyboardTest::keys()
{
    QFETCH(QStringList, keys);
    QFETCH(QPoint, current);
    QFETCH(QList<QPoint>, selection);

    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    showFocused(palette, palette);
    // The spy is created after the widget is shown and focused, so only the signals the keys cause
    // are counted.
    QSignalSpy selectionChanged(&palette, &MyPaletteWidget::myPaletteSelectionChanged);
    pressKeys(palette, keys);
    QCOMPARE(palette.currentCell(), current);
    QCOMPARE(palette.model().selection(), selection);
    // A new StateStore reads each selected cell back, so selecting also stores.
    for (const QPoint &cell : selection)
        QVERIFY(StateStore().myPaletteSelected(cell));
    // QStringList::count counts exact entries, so "Shift+Space" adds nothing. Each plain Space or
    // Ctrl+Space press must report exactly once, and no other key may report.
    QCOMPARE(selectionChanged.count(),
             int(keys.count(QStringLiteral("Space")) + keys.count(QStringLiteral("Ctrl+Space"))));
    // The keys leave the chips and the undo history alone.
    QVERIFY(palette.isEmpty());
    QCOMPARE(palette.undoStack()->count(), 0);
}

// The current cell is marked while the palette has the focus; a click makes its cell current.
void MyPaletteKeyboardTest::currentCellMark()
{
    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    showFocused(palette, palette);
    // Just after focusing, the current cell is (0, 0), so its mark lies inside that cell's
    // rectangle.
    const QRect mark = palette.currentCellMarkRect();
    QVERIFY(palette.cellRect(QPoint(0, 0)).contains(palette.currentCellMarkRect()));
    const QImage focused = palette.grab().toImage();

    palette.clearFocus();
    QTRY_VERIFY(!palette.hasFocus());
    const QImage unfocused = palette.grab().toImage();
    // Losing the focus must change at least one pixel along the mark's top edge. Only that row is
    // compared.
    QVERIFY(differsAlongTop(focused, unfocused, mark));

    // A plain click moves the current cell, and the mark follows it, centred on the new cell.
    clickCell(palette, QPoint(4, 2));
    QCOMPARE(palette.currentCell(), QPoint(4, 2));
    QCOMPARE(palette.currentCellMarkRect().center(), palette.cellRect(QPoint(4, 2)).center());
}

void MyPaletteKeyboardTest::paste_data()
{
    QTest::addColumn<QString>("text");
    // Clicked before, the first alone and the others with Control; the last is the current cell.
    QTest::addColumn<QList<QPoint>>("clicked");
    QTest::addColumn<QList<QPoint>>("filled");
    QTest::addColumn<QString>("code"); // the chip in every filled cell

    const QList<QPoint> none;
    // A bare colour text equal to a chip's colour puts that chip in the current cell.
    QTest::newRow("a colour alone: the chip of that colour")
        << colorName(2, 3) << none << QList<QPoint> {{0, 0}} << "N2-3";
    // With a tab-separated colour and label, the code at the start of the label decides, not the
    // colour #010203.
    QTest::newRow("as copied: the chip of the label's code first")
        << QStringLiteral("#010203\tN1-2 - Dawn") << none << QList<QPoint> {{0, 0}} << "N1-2";
    // A code is accepted even when it does not belong to the N chips.
    QTest::newRow("a code of another collection")
        << QStringLiteral("#010203\tD2-1") << none << QList<QPoint> {{0, 0}} << "D2-1";
    // An unknown code falls back to the colour before the tab.
    QTest::newRow("an unknown code: the chip of the colour")
        << colorName(3, 1) + QStringLiteral("\tX-9 - Gone") << none << QList<QPoint> {{0, 0}}
        << "N3-1";
    // Black is no chip's colour; the deck's darkest CIELAB value is N1-1's, the first of the
    // nearest chips offered.
    QTest::newRow("no such colour: the nearest chip chosen")
        << QStringLiteral("#000000") << none << QList<QPoint> {{0, 0}} << "N1-1";
    // A plain click on (1, 1), then Control on (3, 2) twice: the second Control-click takes (3, 2)
    // out of the selection again while leaving it current. Only that unselected current cell
    // fills.
    QTest::newRow("into an unselected current cell only")
        << colorName(2, 3) << QList<QPoint> {{1, 1}, {3, 2}, {3, 2}} << QList<QPoint> {{3, 2}}
        << "N2-3";
    // Here (3, 2) is current and selected, so both selected cells, (1, 1) and (3, 2), receive the
    // chip.
    QTest::newRow("into every selected cell when the current cell is selected")
        << colorName(2, 3) << QList<QPoint> {{1, 1}, {3, 2}} << QList<QPoint> {{1, 1}, {3, 2}}
        << "N2-3";
    // A code with no colour is not taken: no chip, no signal, no undo step.
    QTest::newRow("no colour text: nothing") << QStringLiteral("N2-3") << none << none << QString();
}

// Ctrl+V puts the chip a copied colour text names into the current cell, like a drop, as
// one undo step.
void MyPaletteKeyboardTest::paste()
{
    QFETCH(QString, text);
    QFETCH(QList<QPoint>, clicked);
    QFETCH(QList<QPoint>, filled);
    QFETCH(QString, code);

    MainWidget main(&currentMainWidget);
    MyPaletteWidget *palette = main.myPalette();
    showFocused(main, *palette);
    for (int i = 0; i < clicked.size(); ++i)
        clickCell(*palette, clicked.at(i), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    const QList<QPoint> selection = palette->model().selection();
    QGuiApplication::clipboard()->setText(text);
    QSignalSpy changed(palette, &MyPaletteWidget::myPaletteChanged);
    // Answers a SelectNearestColorDialog, should one show, by clicking its first swatch; in the
    // black row this picks N1-1.
    Corvane::Test::DialogAnswer<SelectNearestColorDialog> nearest(
        [](SelectNearestColorDialog *shown) {
            QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier,
                              shown->swatchRects().at(0).center());
        });

    QTest::keyClick(palette, Qt::Key_V, Qt::ControlModifier);
    // The paste reports once, however many cells it fills.
    QCOMPARE(changed.count(), filled.isEmpty() ? 0 : 1);
    QCOMPARE(codesIn(*palette, filled), QStringList(filled.size(), code));
    // Counting every filled cell shows that the chip went into no cell besides `filled`.
    int chips = 0;
    for (int index = 0; index < PaletteModel::cellCount; ++index)
        chips += palette->rowIdAt(PaletteModel::cellAt(index)) > 0 ? 1 : 0;
    QCOMPARE(chips, int(filled.size()));
    // Pasting leaves the selection as the clicks made it.
    QCOMPARE(palette->model().selection(), selection);

    // The paste is exactly one undo step. Undoing it empties the palette and stores -1 as the
    // current cell's row id. In the row that pastes nothing, undo on an empty stack does nothing.
    QCOMPARE(palette->undoStack()->count(), filled.isEmpty() ? 0 : 1);
    palette->undoStack()->undo();
    QVERIFY(palette->isEmpty());
    QCOMPARE(StateStore().myPaletteEntry(palette->currentCell()).rowId, qint64(-1));
}

TESSARY_REGISTER_TEST(MyPaletteKeyboardTest);
