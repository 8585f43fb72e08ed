/*
 * Tests My Palette's undo history. Each kind of palette change (a drop, the erase button, the
 * Delete key, clearing, or loading a file) must push exactly one step onto the widget's undo
 * stack. Undo and redo must then restore the stored entries, what the widget shows and the
 * description, keep the selection, and emit myPaletteChanged once each. Helpers read the
 * StateStore directly, so the checks compare the store itself and not only the widget. Other tests
 * cover changes that push no step, text fields that keep their own keys, Ctrl+C output, undo from
 * any focused widget, and the focus mark. init resets the deck before every test function.
 */
#include "MyPaletteUndoTest.h"

#include "CardRollerWidget.h"
#include "ColorSchemerWidget.h"
#include "ColorWheelWidget.h"
#include "ImageButton.h"
#include "MainWidget.h"
#include "MoodSelectWidget.h"
#include "MyPaletteFullWidget.h"
#include "MyPaletteWidget.h"
#include "PaletteDriving.h"
#include "SearchWidget.h"
#include "StateStore.h"
#include "TaskButton.h"
#include "TestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace Corvane;
using Corvane::Test::clickCell;
using Corvane::Test::dropChip;
using Corvane::Test::kPaletteSize;
using Corvane::Test::normalChip;
using Corvane::Test::WidgetDeck;

namespace {

using StoredEntries = std::array<DB::ItemIndex, PaletteModel::cellCount>;

// A chip whose row does not exist: its cell shows empty, its key stays.
const DB::ItemIndex kMissingChip(WidgetDeck::normal, 1, 99999);
// The cell that holds kMissingChip; verifyShowsStore expects the widget to report -1 here although
// the store keeps the key.
const QPoint kMissingCell(2, 2);
const QString kTypedDescription = QStringLiteral("Kitchen");
const QString kFileDescription = QStringLiteral("Hall");

// Reads each cell's entry from a fresh StateStore in PaletteModel::cellAt order, so two snapshots
// compare element by element with std::array's ==.
StoredEntries storedEntries()
{
    StoredEntries entries;
    for (int index = 0; index < PaletteModel::cellCount; ++index)
        entries[index] = StateStore().myPaletteEntry(PaletteModel::cellAt(index));
    return entries;
}

// Reads the description key straight from the store's INI file, so a check proves the description
// was written, not merely shown in the edit.
QString storedDescription()
{
    return QSettings(StateStore().fileName(), QSettings::IniFormat)
        .value(QStringLiteral("MyPalette/MyPaletteDescription"))
        .toString();
}

// The widget shows what the store holds: every stored chip that loads, and nothing else.
void verifyShowsStore(const MyPaletteWidget &palette)
{
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        const QPoint cell = PaletteModel::cellAt(index);
        const DB::ItemIndex stored = StateStore().myPaletteEntry(cell);
        // The missing chip's row does not load, so the widget reports -1 there; every other cell
        // must match the stored rowId exactly.
        const qint64 shown = cell == kMissingCell ? qint64(-1) : stored.rowId;
        QCOMPARE(palette.rowIdAt(cell), shown);
    }
}

// Waits for the window to become active and then for the focus to arrive (QTRY_VERIFY polls), so
// the key clicks that follow reach the intended widget.
void activate(QWidget &window, QWidget &focus)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    focus.setFocus();
    QTRY_VERIFY(focus.hasFocus());
}

void pressUndo(QWidget &widget)
{
    QTest::keyClick(&widget, Qt::Key_Z, Qt::ControlModifier);
}

// Ctrl+Shift+Z is one redo shortcut; undoAnywhere also checks Ctrl+Y.
void pressRedo(QWidget &widget)
{
    QTest::keyClick(&widget, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

// A palette file with one chip at (3,3) and a description, written through a model on the
// store that the next reset empties.
void writePaletteFile(const QString &path)
{
    // The chip goes into the store and the model restores from it, so the saved file carries the
    // chip at (3,3); the caller then resets the deck, so the palette under test starts without it.
    StateStore().setMyPaletteEntry(QPoint(3, 3),
                                   DB::ItemIndex(WidgetDeck::normal, normalChip(1, 1)));
    PaletteModel model;
    model.restoreFromStore();
    model.setDescription(kFileDescription);
    QVERIFY(model.saveTo(XmlPalette, path));
}

// Two chips, a missing chip, the selection (0,1) and (1,1), a description typed but not
// confirmed, and an empty history.
void fillPalette(MyPaletteWidget &palette)
{
    // The missing chip enters through the store rather than a drop, so its cell keeps a key that
    // the widget cannot show.
    StateStore().setMyPaletteEntry(kMissingCell, kMissingChip);
    palette.selectedCollectionChanged(WidgetDeck::normal);
    dropChip(palette, QPoint(5, 0), normalChip(2, 1));
    dropChip(palette, QPoint(0, 1), normalChip(3, 3));
    // A plain click selects (0,1), which holds a chip; Ctrl+click adds the empty (1,1), so erase
    // and Delete act on one chip.
    clickCell(palette, QPoint(0, 1));
    clickCell(palette, QPoint(1, 1), Qt::ControlModifier);
    // Set but not confirmed: after every change except a load the edit must still show this text,
    // and undoing a load must bring it back.
    palette.descriptionEdit()->setText(kTypedDescription);
    // Drops the two drop steps, so a count of 1 after the change means that change pushed exactly
    // one step.
    palette.undoStack()->clear();
}

} // namespace

void MyPaletteUndoTest::init()
{
    m_deck.reset();
}

// withDescription is true only for load, the one change that also replaces the description with
// the file's.
void MyPaletteUndoTest::undoRedo_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("withDescription");

    QTest::newRow("drop onto an empty cell") << QStringLiteral("drop") << false;
    QTest::newRow("drop onto the selection") << QStringLiteral("drop on selection") << false;
    QTest::newRow("erase button") << QStringLiteral("erase") << false;
    QTest::newRow("Delete key") << QStringLiteral("delete") << false;
    QTest::newRow("clear, also the chip that does not load") << QStringLiteral("clear") << false;
    QTest::newRow("load, with the description") << QStringLiteral("load") << true;
}

void MyPaletteUndoTest::undoRedo()
{
    QFETCH(QString, change);
    QFETCH(bool, withDescription);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hall.palette"));
    // The file is written before the reset, so loading it brings in a chip the palette does not
    // yet hold.
    writePaletteFile(path);
    m_deck.reset();

    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    activate(palette, palette);
    fillPalette(palette);
    const StoredEntries before = storedEntries();
    // Saved to prove below that undo and redo leave the selection untouched.
    const QList<QPoint> selection = palette.model().selection();

    if (change == QLatin1String("drop")) {
        dropChip(palette, QPoint(4, 3), normalChip(1, 2));
    } else if (change == QLatin1String("drop on selection")) {
        dropChip(palette, QPoint(1, 1), normalChip(1, 2));
    } else if (change == QLatin1String("erase")) {
        palette.eraseButton()->click();
    } else if (change == QLatin1String("delete")) {
        QTest::keyClick(&palette, Qt::Key_Delete);
    } else if (change == QLatin1String("clear")) {
        palette.clearButton()->click();
        // Answering Yes runs the clear; the palette is then activated again, so the undo key
        // clicks below reach it.
        palette.clearQuestion()->button(QMessageBox::Yes)->click();
        activate(palette, palette);
    } else {
        palette.loadPaletteFrom(XmlPalette, path);
    }
    const StoredEntries after = storedEntries();
    // The change must reach the store and add exactly one step.
    QVERIFY(after != before);
    QCOMPARE(palette.undoStack()->count(), 1);
    const QString descriptionAfter = withDescription ? kFileDescription : kTypedDescription;
    QCOMPARE(palette.descriptionEdit()->text(), descriptionAfter);

    // The spy is created after the change, so its count covers only the signals from undo and
    // redo.
    QSignalSpy changed(&palette, &MyPaletteWidget::myPaletteChanged);
    pressUndo(palette);
    QCOMPARE(changed.count(), 1);
    QVERIFY(storedEntries() == before);
    verifyShowsStore(palette);
    QCOMPARE(palette.descriptionEdit()->text(), kTypedDescription);
    if (withDescription)
        QCOMPARE(storedDescription(), kTypedDescription);
    // (0,1) is still selected and holds its chip again after the undo, so erasing is possible.
    QVERIFY(palette.eraseButton()->isEnabled());

    pressRedo(palette);
    QCOMPARE(changed.count(), 2);
    QVERIFY(storedEntries() == after);
    verifyShowsStore(palette);
    QCOMPARE(palette.descriptionEdit()->text(), descriptionAfter);
    if (withDescription)
        QCOMPARE(storedDescription(), kFileDescription);
    // Undo and redo leave the selection alone.
    QCOMPARE(palette.model().selection(), selection);

    // Nothing more to redo; one more undo goes back again.
    pressRedo(palette);
    // At the top of the stack a redo does nothing and emits no signal, so the count stays at 2.
    QCOMPARE(changed.count(), 2);
    pressUndo(palette);
    QVERIFY(storedEntries() == before);
}

// A change that changes nothing is no step: erasing empty cells, or a file that is no
// palette.
void MyPaletteUndoTest::noStepWithoutChange()
{
    QTemporaryDir dir;
    QFile notPalette(dir.filePath(QStringLiteral("notes.palette")));
    QVERIFY(notPalette.open(QIODevice::WriteOnly));
    // Well-formed XML without a palette, so loading must fail without pushing a step.
    notPalette.write("<notes/>");
    notPalette.close();

    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    activate(palette, palette);
    dropChip(palette, QPoint(0, 0), normalChip(1, 1));
    QCOMPARE(palette.undoStack()->count(), 1);
    // (3,3) is empty, so the Delete below erases nothing.
    clickCell(palette, QPoint(3, 3));
    QTest::keyClick(&palette, Qt::Key_Delete);
    palette.loadPaletteFrom(XmlPalette, notPalette.fileName());
    // A file that does not exist also fails to load and pushes no step.
    palette.loadPaletteFrom(XmlPalette, dir.filePath(QStringLiteral("missing.palette")));
    QCOMPARE(palette.undoStack()->count(), 1);
    // None of the three attempts touched the chip dropped at (0,0).
    QVERIFY(palette.rowIdAt(QPoint(0, 0)) > 0);
}

// In the description edit, Delete, Ctrl+Z and Ctrl+C work on the text, not on the cells.
void MyPaletteUndoTest::descriptionEditKeepsItsKeys()
{
    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    activate(palette, palette);
    dropChip(palette, QPoint(0, 0), normalChip(1, 1));
    clickCell(palette, QPoint(0, 0));
    // Preset text, so a changed clipboard shows that the edit's own Ctrl+C ran.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    QLineEdit *edit = palette.descriptionEdit();
    activate(palette, *edit);
    QTest::keyClicks(edit, QStringLiteral("Bath"));
    QTest::keyClick(edit, Qt::Key_Home);
    // Home then Delete removes the "B" of "Bath"; if the palette took the key, it would erase the
    // selected chip at (0,0) instead.
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QStringLiteral("ath"));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ath"));
    // The line edit's own undo restores "Bath"; the palette's stack index stays 1, so its drop was
    // not undone.
    pressUndo(*edit);
    QCOMPARE(edit->text(), QStringLiteral("Bath"));

    QCOMPARE(palette.rowIdAt(QPoint(0, 0)), normalChip(1, 1).id);
    QCOMPARE(palette.undoStack()->index(), 1);
}

void MyPaletteUndoTest::copy_data()
{
    QTest::addColumn<QList<QPoint>>("selection");
    QTest::addColumn<QString>("expected");

    // Each copied line is the colour's upper-case #RRGGBB name, a tab, and the chip's label.
    const QString first = WidgetDeck::deckColor(2, 1).name().toUpper() + QStringLiteral("\tN2-1");
    const QString second = WidgetDeck::deckColor(3, 3).name().toUpper() + QStringLiteral("\tN3-3");
    // (5,0) lies in row 0 and (0,1) in row 1, so the chip at (5,0) is copied first even though it
    // was selected second.
    QTest::newRow("reading order, not selection order")
        << QList<QPoint> {{0, 1}, {5, 0}} << first + QLatin1Char('\n') + second;
    // (2,2) and (4,3) are empty, so only the chip at (0,1) is copied.
    QTest::newRow("empty cells are left out") << QList<QPoint> {{2, 2}, {0, 1}, {4, 3}} << second;
    QTest::newRow("no chip selected: the clipboard stays")
        << QList<QPoint> {{2, 2}} << QStringLiteral("before");
}

void MyPaletteUndoTest::copy()
{
    QFETCH(QList<QPoint>, selection);
    QFETCH(QString, expected);

    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    activate(palette, palette);
    dropChip(palette, QPoint(5, 0), normalChip(2, 1));
    dropChip(palette, QPoint(0, 1), normalChip(3, 3));
    for (const QPoint &cell : selection)
        clickCell(palette, cell, cell == selection.first() ? Qt::NoModifier : Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    QTest::keyClick(&palette, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    // The label is the one the palette shows.
    QVERIFY(expected.endsWith(palette.nameAt(QPoint(0, 1))) || expected == QLatin1String("before"));
}

// The enlarged view undoes and redoes My Palette's changes too, and shows the result.
void MyPaletteUndoTest::fullViewUndo()
{
    MainWidget main(&currentMainWidget);
    MyPaletteWidget *palette = main.myPalette();
    activate(main, *palette);
    dropChip(*palette, QPoint(2, 1), normalChip(2, 2));
    const qint64 rowId = normalChip(2, 2).id;
    // Counts the signal as MainWidget passes it on from its palette.
    QSignalSpy relayed(&main, &MainWidget::myPaletteChanged);

    palette->zoomButton()->click();
    auto *full = static_cast<MyPaletteFullWidget *>(main.myPaletteFull());
    // The zoom button slides the full view in; waiting until it stops at (0,0) keeps the focus and
    // the pixel samples on its final place.
    QTRY_COMPARE(full->pos(), QPoint(0, 0));
    full->setFocus();
    QTRY_VERIFY(full->hasFocus());
    // Taken once, so the undo and redo checks sample the same point.
    const QPoint cellCenter = full->cellRect(QPoint(2, 1)).center();

    pressUndo(*full);
    QCOMPARE(StateStore().myPaletteEntry(QPoint(2, 1)).rowId, qint64(-1));
    QCOMPARE(palette->rowIdAt(QPoint(2, 1)), qint64(-1));
    QCOMPARE(relayed.count(), 1);
    // The emptied cell shows the ground.
    const int ground = full->backgroundSlider()->value();
    // An empty cell is painted grey at the background slider's value, so R, G and B all equal that
    // value.
    QCOMPARE(full->grab().toImage().pixelColor(cellCenter), QColor(ground, ground, ground));

    pressRedo(*full);
    QCOMPARE(StateStore().myPaletteEntry(QPoint(2, 1)).rowId, rowId);
    QCOMPARE(palette->rowIdAt(QPoint(2, 1)), rowId);
    QCOMPARE(full->grab().toImage().pixelColor(cellCenter), WidgetDeck::deckColor(2, 2));
}

void MyPaletteUndoTest::undoAnywhere_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("undone"); // false: a text field keeps the keys for its text

    QTest::newRow("card roller") << "roller" << true;
    QTest::newRow("colour wheel") << "wheel" << true;
    QTest::newRow("a task button") << "button" << true;
    QTest::newRow("the full view") << "full view" << true;
    QTest::newRow("the search box keeps its text undo") << "search" << false;
    QTest::newRow("the description keeps its text undo") << "description" << false;
}

// After a chip is dragged from the card roller into My Palette, Ctrl+Z undoes it and
// Ctrl+Shift+Z and Ctrl+Y redo it wherever the focus is in the picker; a text field that has
// the focus undoes its own typing instead.
void MyPaletteUndoTest::undoAnywhere()
{
    QFETCH(QString, focus);
    QFETCH(bool, undone);

    MainWidget main(&currentMainWidget);
    MyPaletteWidget *palette = main.myPalette();
    // The card roller starts with the focus, as it would after a chip is dragged from it.
    activate(main, *main.cardRoller());
    dropChip(*palette, QPoint(3, 1), normalChip(2, 2));
    const qint64 dropped = normalChip(2, 2).id;
    QLineEdit *text = nullptr;
    QWidget *target = nullptr;
    if (focus == QLatin1String("roller")) {
        target = main.cardRoller();
    } else if (focus == QLatin1String("wheel")) {
        target = main.colorWheel();
    } else if (focus == QLatin1String("button")) {
        target = main.taskButton(main.taskButtonOrder().first());
    } else if (focus == QLatin1String("full view")) {
        palette->zoomButton()->click();
        target = main.myPaletteFull();
    } else {
        text = focus == QLatin1String("search") ? main.searchWidget()->lineEdit()
                                                : palette->descriptionEdit();
        target = text;
    }
    activate(main, *target);
    if (text) {
        // Typing "ab" gives the text field an undo history of its own, so the Ctrl+Z that follows
        // has text to act on.
        QTest::keyClicks(text, QStringLiteral("ab"));
        QCOMPARE(text->text().size(), 2);
    }

    pressUndo(*target);
    // A row that is undone must empty (3,3) in the widget and in the store; the text field rows
    // must keep the chip.
    QCOMPARE(palette->rowIdAt(QPoint(3, 1)), undone ? qint64(-1) : dropped);
    QCOMPARE(StateStore().myPaletteEntry(QPoint(3, 1)).rowId, undone ? qint64(-1) : dropped);
    if (text) {
        // The description's own undo took the typing back (the search box rewrites its text
        // as it is typed, which leaves it no undo steps).
        if (text == palette->descriptionEdit())
            QVERIFY(text->text().size() < 2);
        return;
    }
    // Ctrl+Shift+Z redoes; after one more undo, Ctrl+Y must redo as well.
    pressRedo(*target);
    QCOMPARE(palette->rowIdAt(QPoint(3, 1)), dropped);
    pressUndo(*target);
    QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(StateStore().myPaletteEntry(QPoint(3, 1)).rowId, dropped);
}

void MyPaletteUndoTest::focusMark_data()
{
    QTest::addColumn<QString>("widget");

    QTest::newRow("My Palette") << "palette";
    QTest::newRow("full view") << "full view";
    QTest::newRow("mood panel") << "mood";
    QTest::newRow("colour schemes page") << "schemer";
}

// A dotted line inside the widget's edge while it has the focus, and none without.
void MyPaletteUndoTest::focusMark()
{
    QFETCH(QString, widget);

    QWidget window;
    QWidget *marked = nullptr;
    if (widget == QLatin1String("palette")) {
        marked = new MyPaletteWidget(&window);
        marked->resize(kPaletteSize);
    } else if (widget == QLatin1String("full view")) {
        marked = new MyPaletteFullWidget(&window);
        marked->resize(800, 600);
    } else if (widget == QLatin1String("mood")) {
        marked = new MoodSelectWidget(&window);
    } else {
        marked = new ColorSchemerWidget(&window);
        marked->resize(565, 225);
    }
    const QSize size = marked->size();
    // A line edit below the marked widget gives the focus somewhere else to go; the window grows
    // by its 20 pixel height.
    auto *other = new QLineEdit(&window);
    other->setGeometry(0, size.height(), 100, 20);
    window.resize(size + QSize(0, 20));
    // Only a widget that accepts focus from both clicks and Tab can show the mark at all.
    QCOMPARE(marked->focusPolicy(), Qt::StrongFocus);

    activate(window, *other);
    const QImage unfocused = marked->grab().toImage();
    activate(window, *marked);
    const QImage focused = marked->grab().toImage();
    // Compares the outermost left and right columns over at most 16 rows around the middle; a
    // height of 225 gives middle 112 and rows 8, so y runs from 104 to 119, which is 32 pixel
    // pairs.
    const int middle = size.height() / 2;
    const int right = size.width() - 1;
    const int rows = std::min(8, middle);
    int changed = 0;
    for (int y = middle - rows; y < middle + rows; ++y) {
        changed += focused.pixel(0, y) != unfocused.pixel(0, y);
        changed += focused.pixel(right, y) != unfocused.pixel(right, y);
    }
    // At most 4 * rows pairs can differ; a dotted line changes some but not all of them, so with
    // rows 8 between 8 and 24 must differ, and neither a solid line on both edges nor no mark
    // passes.
    QVERIFY2(changed >= rows && changed <= 3 * rows, qPrintable(QString::number(changed)));
    // Inside the edge nothing changes.
    QCOMPARE(focused.pixel(2, middle), unfocused.pixel(2, middle));

    other->setFocus();
    QTRY_VERIFY(!marked->hasFocus());
    // Losing the focus must restore the unfocused image pixel for pixel.
    QCOMPARE(marked->grab().toImage(), unfocused);
}

TESSARY_REGISTER_TEST(MyPaletteUndoTest);
