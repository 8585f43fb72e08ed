/*
 * Tests MyPaletteWidget, a grid of six columns by four rows of colour chips, and
 * MyPaletteFullWidget, its full view, through public accessors and simulated input. Chips arrive
 * through dropChip or dragAndDrop. They are read back both from the widget (rowIdAt, colorAt,
 * nameAt) and from a fresh StateStore, so each check covers what is stored as well as what is
 * shown. Some tests build a MainWidget to see how the host relays changes, enables Save and slides
 * the full view in. Others destroy a first widget and build a second to check what is restored.
 * saveDialogFilters and chosenSaveFormat are tested as plain functions.
 */
#include "MyPaletteTest.h"

#include "CardQueries.h"
#include "CardRollerWidget.h"
#include "ChipDrag.h"
#include "DropEvents.h"
#include "ImageButton.h"
#include "MainWidget.h"
#include "MyPaletteFullWidget.h"
#include "MyPaletteWidget.h"
#include "PaletteDescription.h"
#include "PaletteDriving.h"
#include "PaletteFileDialogs.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "TaskButton.h"
#include "TestMain.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <cmath>

using namespace Corvane;
using Corvane::Test::clickCell;
using Corvane::Test::dragAndDrop;
using Corvane::Test::dropChip;
using Corvane::Test::kPaletteSize;
using Corvane::Test::normalChip;
using Corvane::Test::WidgetDeck;

namespace {

// The full view's size in these tests; the numbers in fullViewGeometry and the pixel probes at y
// 590 hold for this size.
constexpr QSize kFullSize(800, 600);

// Cells come back in PaletteModel's cell-index order; the tests compare them with sorted() lists,
// row by row and left to right.
QList<QPoint> storedSelection()
{
    QList<QPoint> cells;
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        if (StateStore().myPaletteSelected(PaletteModel::cellAt(index)))
            cells.append(PaletteModel::cellAt(index));
    }
    return cells;
}

// A cell counts as filled when the widget reports a positive row id. Empty cells read -1, and so
// does a cell whose stored row no longer loads, as restoreAfterRestart shows.
QList<QPoint> filledCells(const MyPaletteWidget &palette)
{
    QList<QPoint> cells;
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        if (palette.rowIdAt(PaletteModel::cellAt(index)) > 0)
            cells.append(PaletteModel::cellAt(index));
    }
    return cells;
}

// A theme image of the system-wide collection, one colour throughout.
void addThemeImage(WidgetDeck &deck, const QString &key, const QColor &color, const QSize &size)
{
    // Encodes a one-colour image as PNG in memory and inserts it into the fixture's THEME table of
    // widgets.db under its key. Both tests that use it insert the image before building the widget
    // that shows it.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    deck.fixture.insert(QStringLiteral("widgets.db"), QStringLiteral("THEME"),
                        {{QStringLiteral("COLLECTION_ID"), 0},
                         {QStringLiteral("ITEM_KEY"), key},
                         {QStringLiteral("ITEM_DATA"), png}});
}

// The contrast ratio of two colours as the web's accessibility guidelines define it.
double contrastRatio(const QColor &first, const QColor &second)
{
    // Each sRGB channel is made linear, by dividing by 12.92 at or below 0.04045 and through the
    // 2.4 power curve above. The channels are then weighted into a luminance. The ratio (lighter +
    // 0.05) / (darker + 0.05) runs from 1 for equal colours to 21 for white on black, (1 + 0.05) /
    // (0 + 0.05).
    const auto luminance = [](const QColor &color) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF())
            + 0.0722 * linear(color.blueF());
    };
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

// findChildren searches all descendants; only visible boxes count, so a box that was already
// answered and hidden is left out.
QList<QMessageBox *> shownMessages(const QWidget &parent)
{
    QList<QMessageBox *> shown;
    for (QMessageBox *box : parent.findChildren<QMessageBox *>()) {
        if (box->isVisible())
            shown.append(box);
    }
    return shown;
}

// Sorts by row, then by column: {(2, 1), (0, 0), (1, 0)} becomes {(0, 0), (1, 0), (2, 1)}.
QList<QPoint> sorted(QList<QPoint> cells)
{
    std::sort(cells.begin(), cells.end(), [](const QPoint &a, const QPoint &b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    return cells;
}

} // namespace

void MyPaletteTest::init()
{
    // Runs before every test function and every data row, so each starts from a freshly reset
    // deck.
    m_deck.reset();
}

void MyPaletteTest::layout()
{
    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    palette.show();
    // A fresh store: 24 empty cells, the grid on, nothing to zoom, erase or clear.
    QVERIFY(palette.isEmpty());
    QVERIFY(palette.gridButton()->isChecked());
    QVERIFY(!palette.zoomButton()->isEnabled());
    QVERIFY(!palette.eraseButton()->isEnabled());
    QVERIFY(!palette.clearButton()->isEnabled());
    for (int index = 0; index < PaletteModel::cellCount; ++index)
        QCOMPARE(palette.rowIdAt(PaletteModel::cellAt(index)), qint64(-1));

    // Cells of equal size without gaps; the spare pixels split around the grid.
    const QRect first = palette.cellRect(QPoint(0, 0));
    const QRect last = palette.cellRect(QPoint(5, 3));
    QCOMPARE(palette.cellRect(QPoint(1, 0)).left(), first.right() + 1);
    QCOMPARE(palette.cellRect(QPoint(0, 1)).top(), first.bottom() + 1);
    // The grid's width is the widget's less 12 pixels on each side. Each column gets the
    // whole-pixel sixth, and the spare pixels are split, half before the first column. For
    // example, 100 pixels after the margins give columns of 16 and 4 spare, so the first column
    // starts at 12 + 2 = 14.
    const int gridWidth = kPaletteSize.width() - 24;
    QCOMPARE(first.width(), gridWidth / 6);
    QCOMPARE(first.left(), 12 + (gridWidth - 6 * first.width()) / 2);
    // gridBounds is one pixel wider and taller than the span from the first cell's top left to the
    // last cell's bottom right.
    QCOMPARE(palette.gridBounds(), QRect(first.topLeft(), last.bottomRight()).adjusted(0, 0, 1, 1));
    QCOMPARE(palette.cellAt(last.bottomRight()), QPoint(5, 3));
    // (0, 0) lies in the left margin, outside every cell, where cellAt answers (-1, -1).
    QCOMPARE(palette.cellAt(QPoint(0, 0)), QPoint(-1, -1));
    // The description edit sits at the bottom: its last row is the widget's last.
    QCOMPARE(palette.descriptionEdit()->geometry().bottom(), kPaletteSize.height() - 1);
    QVERIFY(palette.gridButton()->geometry().right() < kPaletteSize.width());
    // The zoom button stands left of the erase button.
    QVERIFY(palette.zoomButton()->geometry().right() < palette.eraseButton()->geometry().left());
}

void MyPaletteTest::selection_data()
{
    // The modifiers travel as ints in a QList<int> and are turned back into Qt::KeyboardModifiers
    // in selection().
    QTest::addColumn<QList<QPoint>>("clicks");
    QTest::addColumn<QList<int>>("modifiers");
    QTest::addColumn<QList<QPoint>>("expected");

    const int none = Qt::NoModifier;
    const int control = Qt::ControlModifier;
    QTest::newRow("a click selects only its cell")
        << QList<QPoint> {{0, 0}, {1, 0}} << QList<int> {none, none} << QList<QPoint> {{1, 0}};
    QTest::newRow("control adds a cell")
        << QList<QPoint> {{0, 0}, {2, 1}} << QList<int> {none, control}
        << QList<QPoint> {{0, 0}, {2, 1}};
    QTest::newRow("control takes a selected cell out")
        << QList<QPoint> {{0, 0}, {2, 1}, {0, 0}} << QList<int> {none, control, control}
        << QList<QPoint> {{2, 1}};
    // A Shift-click is ignored, and so is a Control+Shift click: the selection stays as the first
    // click left it.
    QTest::newRow("shift changes nothing")
        << QList<QPoint> {{0, 0}, {3, 3}} << QList<int> {none, int(Qt::ShiftModifier)}
        << QList<QPoint> {{0, 0}};
    QTest::newRow("control and shift change nothing")
        << QList<QPoint> {{4, 2}, {3, 3}} << QList<int> {none, int(control | Qt::ShiftModifier)}
        << QList<QPoint> {{4, 2}};
}

void MyPaletteTest::selection()
{
    QFETCH(QList<QPoint>, clicks);
    QFETCH(QList<int>, modifiers);
    QFETCH(QList<QPoint>, expected);

    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    palette.show();
    QSignalSpy selectionChanged(&palette, &MyPaletteWidget::myPaletteSelectionChanged);
    for (int i = 0; i < clicks.size(); ++i)
        clickCell(palette, clicks.at(i), Qt::KeyboardModifiers(modifiers.at(i)));

    // The model keeps the order in which cells were added, while the store is read in cell order;
    // hence sorted() on the store side only.
    QCOMPARE(palette.model().selection(), expected);
    QCOMPARE(storedSelection(), sorted(expected));
    // Every click inside the grid reports, also one that changed nothing.
    QCOMPARE(selectionChanged.count(), clicks.size());
    // Empty cells are selected too, yet there is nothing to erase.
    QVERIFY(!palette.eraseButton()->isEnabled());
}

void MyPaletteTest::drop_data()
{
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QList<QPoint>>("filled");

    // drop() builds this selection before dropping: (0, 0) with a plain click, then (1, 0) and (2,
    // 1) with Control.
    const QList<QPoint> selection {{0, 0}, {1, 0}, {2, 1}};
    QTest::newRow("onto a selected cell: the whole selection") << QPoint(1, 0) << selection;
    QTest::newRow("onto another cell: that cell") << QPoint(4, 3) << QList<QPoint> {{4, 3}};
}

void MyPaletteTest::drop()
{
    QFETCH(QPoint, target);
    QFETCH(QList<QPoint>, filled);

    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    palette.show();
    clickCell(palette, QPoint(0, 0));
    clickCell(palette, QPoint(1, 0), Qt::ControlModifier);
    clickCell(palette, QPoint(2, 1), Qt::ControlModifier);
    const QList<QPoint> selection = palette.model().selection();
    QSignalSpy changed(&palette, &MyPaletteWidget::myPaletteChanged);

    // The chip of page 2, row 3, whose code is N2-3.
    const DB::ColorEntry chip = normalChip(2, 3);
    dropChip(palette, target, chip);

    // One change signal, even when three cells fill at once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(filledCells(palette), sorted(filled));
    for (const QPoint &cell : filled) {
        QCOMPARE(palette.colorAt(cell), WidgetDeck::deckColor(2, 3));
        QCOMPARE(palette.nameAt(cell), QStringLiteral("N2-3"));
        QCOMPARE(StateStore().myPaletteEntry(cell).rowId, chip.id);
    }
    // The drop leaves the selection alone, and dropCell is back to (-1, -1) once the drop is over.
    QCOMPARE(palette.model().selection(), selection);
    QCOMPARE(palette.dropCell(), QPoint(-1, -1));
    QVERIFY(palette.zoomButton()->isEnabled());
    QVERIFY(palette.clearButton()->isEnabled());
    // Erase needs a chip in the selection. In the first row every selected cell is filled. In the
    // second row only (4, 3) fills while the selected (0, 0), (1, 0) and (2, 1) stay empty, so
    // erase stays off.
    QCOMPARE(palette.eraseButton()->isEnabled(), filled == selection);
}

void MyPaletteTest::dropSources_data()
{
    // Sources travel as ints and become DragSource values again. The card roller and the colour
    // schemer are accepted; a chip from My Palette itself or from trend colours is refused at both
    // enter and move.
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("card roller") << int(CardRoller) << true;
    QTest::newRow("colour schemer") << int(ColorSchemer) << true;
    QTest::newRow("My Palette itself") << int(MyPalette) << false;
    QTest::newRow("trend colours") << int(ColorVistral) << false;
}

void MyPaletteTest::dropSources()
{
    QFETCH(int, source);
    QFETCH(bool, accepted);

    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    palette.show();
    // chipMime builds the mime data a drag from `source` carries for chip N1-1; it goes to the
    // centre of cell (2, 2).
    const auto mime = Test::chipMime(DragSource(source), WidgetDeck::normal, normalChip(1, 1));
    const Test::DropAnswer answer
        = dragAndDrop(palette, palette.cellRect(QPoint(2, 2)).center(), mime.get());
    QCOMPARE(answer.enterAccepted, accepted);
    QCOMPARE(answer.moveAccepted, accepted);
    // A refused drag leaves the palette empty, and an accepted one fills a cell.
    QCOMPARE(palette.isEmpty(), !accepted);

    // Outside the grid nothing is taken.
    QCOMPARE(dragAndDrop(palette, QPoint(1, 1), mime.get()).moveAccepted, false);
}

void MyPaletteTest::eraseKeepsSelection()
{
    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    palette.show();
    // (5, 0) is filled before any click, so it stays outside the selection.
    dropChip(palette, QPoint(5, 0), normalChip(1, 1));
    clickCell(palette, QPoint(1, 1));
    clickCell(palette, QPoint(3, 2), Qt::ControlModifier);
    // (3, 2) is selected, so this drop fills the whole selection, (1, 1) as well as (3, 2).
    dropChip(palette, QPoint(3, 2), normalChip(2, 2));
    QVERIFY(palette.eraseButton()->isEnabled());

    QSignalSpy changed(&palette, &MyPaletteWidget::myPaletteChanged);
    // Erase empties only the selected cells, stores -1 for them and keeps them selected. With no
    // chip left in the selection, the button turns itself off.
    palette.eraseButton()->click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(filledCells(palette), QList<QPoint> {QPoint(5, 0)});
    QCOMPARE(StateStore().myPaletteEntry(QPoint(3, 2)).rowId, qint64(-1));
    QCOMPARE(palette.model().selection(), (QList<QPoint> {{1, 1}, {3, 2}}));
    QCOMPARE(storedSelection(), (QList<QPoint> {{1, 1}, {3, 2}}));
    QVERIFY(!palette.eraseButton()->isEnabled());

    // A chip dropped onto an erased cell fills the selection again.
    dropChip(palette, QPoint(1, 1), normalChip(3, 1));
    QCOMPARE(filledCells(palette), (QList<QPoint> {{5, 0}, {1, 1}, {3, 2}}));
}

void MyPaletteTest::clearQuestion_data()
{
    // `answer` holds either a standard button, which is clicked directly, or one of two keys:
    // QMessageBox::Escape and Qt::Key_Return are sent as key presses. Return choosing No means No
    // is the box's default button.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");

    QTest::newRow("No keeps the palette") << int(QMessageBox::No) << false;
    QTest::newRow("Escape keeps the palette") << int(QMessageBox::Escape) << false;
    QTest::newRow("Return takes No, the default") << int(Qt::Key_Return) << false;
    QTest::newRow("Yes empties it") << int(QMessageBox::Yes) << true;
}

void MyPaletteTest::clearQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, cleared);

    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    palette.show();
    // Setup: (0, 0) selected, chips at (0, 0) and (2, 3), and a description, all of which clearing
    // must treat as the rows expect.
    clickCell(palette, QPoint(0, 0));
    dropChip(palette, QPoint(0, 0), normalChip(1, 2));
    dropChip(palette, QPoint(2, 3), normalChip(1, 3));
    palette.descriptionEdit()->setText(QStringLiteral("Kitchen"));
    QSignalSpy changed(&palette, &MyPaletteWidget::myPaletteChanged);
    QSignalSpy selectionChanged(&palette, &MyPaletteWidget::myPaletteSelectionChanged);

    palette.clearButton()->click();
    // The widget keeps its question box and hands it out through clearQuestion(). It is shown
    // window-modal, without a loop of its own, so the test keeps running while the box waits for
    // an answer.
    QMessageBox *question = palette.clearQuestion();
    QVERIFY(question);
    QVERIFY(question->isVisible());
    QCOMPARE(question->windowModality(), Qt::WindowModal);
    // Nothing changes before the answer.
    QCOMPARE(filledCells(palette).size(), 2);
    if (answer == QMessageBox::Escape)
        QTest::keyClick(question, Qt::Key_Escape);
    else if (answer == Qt::Key_Return)
        QTest::keyClick(question, Qt::Key_Return);
    else
        question->button(QMessageBox::StandardButton(answer))->click();
    QVERIFY(!question->isVisible());

    // Yes empties every cell in the widget and in the store and emits each signal once; any other
    // answer emits neither.
    QCOMPARE(palette.isEmpty(), cleared);
    QCOMPARE(changed.count(), cleared ? 1 : 0);
    QCOMPARE(selectionChanged.count(), cleared ? 1 : 0);
    QCOMPARE(StateStore().myPaletteEntry(QPoint(2, 3)).rowId > 0, !cleared);
    // The selection and the description stay either way.
    QCOMPARE(palette.model().selection(), QList<QPoint> {QPoint(0, 0)});
    QCOMPARE(palette.descriptionEdit()->text(), QStringLiteral("Kitchen"));

    // The same question box answers the next press.
    palette.clearButton()->click();
    // The box is not rebuilt: the second press shows the same object, answered No here to close
    // it.
    QCOMPARE(palette.clearQuestion(), question);
    question->button(QMessageBox::No)->click();
}

void MyPaletteTest::restoreAfterRestart()
{
    {
        MyPaletteWidget palette;
        palette.resize(kPaletteSize);
        palette.show();
        dropChip(palette, QPoint(5, 0), normalChip(2, 1));
        dropChip(palette, QPoint(0, 1), normalChip(3, 3));
        clickCell(palette, QPoint(0, 1));
        clickCell(palette, QPoint(4, 3), Qt::ControlModifier);
        // Turns the grid off, which the second widget must remember.
        palette.gridButton()->click();
        palette.descriptionEdit()->setText(QStringLiteral("Hall"));
        // The description is stored when its edit finishes, so the signal is emitted by hand after
        // setText.
        emit palette.descriptionEdit()->editingFinished();
    }
    // A chip whose row is gone leaves its cell empty but keeps its key.
    StateStore().setMyPaletteEntry(QPoint(2, 2), DB::ItemIndex(WidgetDeck::normal, 1, 99999));

    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    palette.show();
    QCOMPARE(filledCells(palette), (QList<QPoint> {{5, 0}, {0, 1}}));
    QCOMPARE(palette.colorAt(QPoint(5, 0)), WidgetDeck::deckColor(2, 1));
    QCOMPARE(palette.nameAt(QPoint(0, 1)), QStringLiteral("N3-3"));
    QCOMPARE(palette.model().selection(), (QList<QPoint> {{0, 1}, {4, 3}}));
    QVERIFY(!palette.gridButton()->isChecked());
    // The description comes back, so the next file is named as before.
    QCOMPARE(palette.descriptionEdit()->text(), QStringLiteral("Hall"));
    // The widget shows -1 for (2, 2), while the store keeps the row id 99999 untouched.
    QCOMPARE(palette.rowIdAt(QPoint(2, 2)), qint64(-1));
    QCOMPARE(StateStore().myPaletteEntry(QPoint(2, 2)).rowId, qint64(99999));
}

void MyPaletteTest::saveButtonFollowsPalette()
{
    MainWidget main(&currentMainWidget);
    main.show();
    MyPaletteWidget *palette = main.myPalette();
    QVERIFY(palette);
    // The task button taken as Save is off while the palette is empty.
    TaskButton *save = main.taskButton(1);
    QVERIFY(!save->isEnabled());
    // MainWidget relays the palette's change signal, once per change.
    QSignalSpy relayed(&main, &MainWidget::myPaletteChanged);

    dropChip(*palette, QPoint(5, 0), normalChip(1, 1));
    QVERIFY(save->isEnabled());
    QCOMPARE(relayed.count(), 1);

    // Erasing the only chip empties the palette again, and Save turns off.
    clickCell(*palette, QPoint(5, 0));
    palette->eraseButton()->click();
    QVERIFY(!save->isEnabled());
}

void MyPaletteTest::zoomSlidesFullView()
{
    MainWidget main(&currentMainWidget);
    main.show();
    QWidget *full = main.myPaletteFull();
    QVERIFY(full && !full->isVisible());
    dropChip(*main.myPalette(), QPoint(0, 0), normalChip(1, 1));
    main.myPalette()->zoomButton()->click();
    QVERIFY(full->isVisible());
    // Shown, the full view starts one width to the right of the main widget and slides to (0, 0);
    // QTRY waits for the slide.
    QCOMPARE(full->geometry(), main.rect().translated(main.width(), 0));
    QTRY_COMPARE(full->pos(), QPoint(0, 0));

    static_cast<MyPaletteFullWidget *>(full)->backButton()->click();
    QTRY_VERIFY(!full->isVisible());
    // Closed, it ends one width to the left, hidden.
    QCOMPARE(full->pos(), QPoint(-main.width(), 0));
}

// The slots on top of the palette files: a file that opens is reported also when it is no
// palette; a file that does not open is not.
void MyPaletteTest::saveAndLoad()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kitchen.palette"));
    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    palette.show();
    dropChip(palette, QPoint(5, 0), normalChip(2, 1));
    dropChip(palette, QPoint(0, 1), normalChip(3, 3));
    // Typed but not yet confirmed: the file still gets it.
    palette.descriptionEdit()->setText(QStringLiteral("Kitchen & hall"));
    // XmlPalette picks the palette file format for both saving and loading.
    palette.savePaletteTo(XmlPalette, path);
    QVERIFY(QFileInfo::exists(path));

    // The palette is changed before loading: (5, 0) erased and the description cleared. The empty
    // unfocused edit turns italic once it updates, hence QTRY.
    clickCell(palette, QPoint(5, 0));
    palette.eraseButton()->click();
    palette.descriptionEdit()->clear();
    QTRY_VERIFY(palette.descriptionEdit()->font().italic());
    QSignalSpy changed(&palette, &MyPaletteWidget::myPaletteChanged);
    palette.loadPaletteFrom(XmlPalette, path);
    // A load that succeeds reports once and brings back both chips and the description.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(filledCells(palette), (QList<QPoint> {{5, 0}, {0, 1}}));
    QCOMPARE(palette.descriptionEdit()->text(), QStringLiteral("Kitchen & hall"));
    // The loaded description is no placeholder: it shows upright.
    QVERIFY(!palette.descriptionEdit()->font().italic());
    QVERIFY(palette.eraseButton()->isEnabled());

    // A missing file does not open: no signal.
    palette.loadPaletteFrom(XmlPalette, dir.filePath(QStringLiteral("missing.palette")));
    QCOMPARE(changed.count(), 1);
    QFile notPalette(dir.filePath(QStringLiteral("notes.palette")));
    QVERIFY(notPalette.open(QIODevice::WriteOnly));
    notPalette.write("<notes/>");
    notPalette.close();
    // "<notes/>" opens but holds no palette. It still reports, yet the two loaded chips stay.
    palette.loadPaletteFrom(XmlPalette, notPalette.fileName());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(filledCells(palette).size(), 2);
}

// The description is stored when its edit finishes; the main widget reports the edit box
// focus, and the empty edit shows its placeholder in italics while unfocused.
void MyPaletteTest::descriptionEdit()
{
    MainWidget main(&currentMainWidget);
    main.show();
    main.activateWindow();
    // The window must be active for the edit to take the focus.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QLineEdit *edit = main.myPalette()->descriptionEdit();
    QTRY_VERIFY(edit->font().italic());
    QSignalSpy gotFocus(&main, &MainWidget::anEditBoxGotFocus);
    QSignalSpy lostFocus(&main, &MainWidget::anEditBoxLostFocus);

    edit->setFocus();
    // MainWidget reports the edit box's focus change; QTRY because the focus event arrives through
    // the event loop.
    QTRY_COMPARE(gotFocus.count(), 1);
    QVERIFY(!edit->font().italic());
    QTest::keyClicks(edit, QStringLiteral("Bath"));
    // Moving the focus to the palette finishes the edit.
    main.myPalette()->setFocus();
    QTRY_COMPARE(lostFocus.count(), 1);
    // The value is read straight from the store's INI file, under MyPalette/MyPaletteDescription.
    QSettings settings(StateStore().fileName(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("MyPalette/MyPaletteDescription")).toString(),
             QStringLiteral("Bath"));
    // A filled edit keeps the normal font.
    QVERIFY(!edit->font().italic());
}

// On the picker's dark background, the empty description's placeholder reads as clearly as
// the search box's hint; the typed description comes back at start.
void MyPaletteTest::descriptionPlaceholderReadable()
{
    // The main background is themed dark before the MainWidget is built.
    const QColor dark(0x1C, 0x21, 0x27);
    addThemeImage(m_deck, QStringLiteral("image.widget.main.background"), dark, kFullSize);
    {
        MainWidget main(&currentMainWidget);
        main.show();
        QLineEdit *edit = main.myPalette()->descriptionEdit();
        QTRY_VERIFY(edit->font().italic());
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!edit->placeholderText().isEmpty());
        const QImage image = edit->grab().toImage();
        // The brightest pixel of the rendered edit by qGray is taken as the placeholder's text
        // colour.
        QColor brightest = image.pixelColor(0, 0);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) > qGray(brightest.rgb()))
                    brightest = image.pixelColor(x, y);
            }
        }
        // The ground is sampled at the middle of the right edge, where the short placeholder does
        // not reach; it must equal the themed dark colour.
        const QColor ground = image.pixelColor(image.width() - 1, image.height() / 2);
        QCOMPARE(ground, dark);
        // 4.5 is the lowest ratio the test accepts between that text pixel and the ground.
        QVERIFY2(contrastRatio(brightest, ground) >= 4.5,
                 qPrintable(brightest.name() + QStringLiteral(" on ") + ground.name()));

        edit->setText(QStringLiteral("Attic"));
        emit edit->editingFinished();
    }
    // Built after the first widget is gone, this one reads the description from the store.
    MainWidget main(&currentMainWidget);
    QCOMPARE(main.myPalette()->descriptionEdit()->text(), QStringLiteral("Attic"));
    QCOMPARE(main.myPalette()->model().description(), QStringLiteral("Attic"));
}

// The grid button shows the grid while the grid is on and the struck-out grid while it is off.
// A stored description longer than a text box takes by default survives opening the picker,
// a visit of its box, a collection switch and closing, untouched; the box shows it whole and
// holds new typing to the documented limit.
void MyPaletteTest::longDescriptionUntouched()
{
    // Appends numbered phrases, each holding a non-ASCII letter, until there are at least 40000
    // characters, then cuts to exactly 40000.
    QString description;
    while (description.size() < 40000)
        description += QStringLiteral("Stue og kjøkken %1; ").arg(description.size());
    description.truncate(40000);
    StateStore().setMyPaletteDescription(description);
    {
        MainWidget main(&currentMainWidget);
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QLineEdit *edit = main.myPalette()->descriptionEdit();
        // The edit shows the description whole, not cut.
        QCOMPARE(edit->text(), description);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // Moving the focus away finishes the edit, which must not store a shortened text.
        main.cardRoller()->setFocus();
        QTRY_VERIFY(!edit->hasFocus());
        // A collection switch made as the user makes it, which must not touch the description
        // either.
        main.collectionChangedInteractively(WidgetDeck::duvalin);
        QCOMPARE(StateStore().myPaletteDescription(), description);
    }
    QCOMPARE(StateStore().myPaletteDescription(), description);

    // With an empty description, a new widget's edit caps typing at maxPaletteDescriptionLength.
    StateStore().setMyPaletteDescription(QString());
    MyPaletteWidget palette;
    QCOMPARE(palette.descriptionEdit()->maxLength(), maxPaletteDescriptionLength);
}

namespace {

void sendMouse(QWidget &widget, QEvent::Type type, const QPoint &position, Qt::MouseButtons buttons)
{
    // A move carries no button of its own, only the held `buttons`; a press or a release carries
    // the left button.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, widget.mapToGlobal(position), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

// A chip dragged from one cell onto another moves there, onto a chip the two swap, each as one
// undo step; the cells' reading order, which the host receives, follows.
void MyPaletteTest::rearrangeByDrag()
{
    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    palette.show();
    const qint64 first = normalChip(1, 1).id;
    const qint64 second = normalChip(2, 2).id;
    dropChip(palette, QPoint(0, 0), normalChip(1, 1));
    dropChip(palette, QPoint(1, 0), normalChip(2, 2));
    // Undo steps already on the stack from the two drops; each drag must add exactly one.
    const int steps = palette.undoStack()->count();

    // The drag goes as QDrag delivers it: into this palette, over the target cell, dropped.
    QPoint target;
    // The drag runner turns the drag into a synchronous drop into this palette at the centre of
    // `target`. It answers CopyAction when the move was accepted, else IgnoreAction.
    setDragRunner([&palette, &target](QWidget *, const QMimeData &mime) {
        const Test::DropAnswer answer
            = dragAndDrop(palette, palette.cellRect(target).center(), &mime);
        return answer.moveAccepted ? Qt::CopyAction : Qt::IgnoreAction;
    });
    // The scope guard clears the runner again however the test ends.
    const auto restoreDrag = qScopeGuard([] { setDragRunner({}); });
    // `target` is set first because the runner reads it. Then a press at `from`, a move to `to`
    // with the button held, and a release, all as raw events.
    const auto drag = [&palette, &target](const QPoint &from, const QPoint &to) {
        target = to;
        sendMouse(palette, QEvent::MouseButtonPress, palette.cellRect(from).center(),
                  Qt::LeftButton);
        sendMouse(palette, QEvent::MouseMove, palette.cellRect(to).center(), Qt::LeftButton);
        sendMouse(palette, QEvent::MouseButtonRelease, palette.cellRect(to).center(), Qt::NoButton);
    };
    // The filled cells' row ids in cell-index order.
    const auto readingOrder = [&palette] {
        QList<qint64> rowIds;
        for (int index = 0; index < PaletteModel::cellCount; ++index) {
            if (palette.rowIdAt(PaletteModel::cellAt(index)) > 0)
                rowIds.append(palette.rowIdAt(PaletteModel::cellAt(index)));
        }
        return rowIds;
    };

    // Onto an empty cell the chip moves: (0, 0) empties, and (3, 2) gets `first`.
    drag(QPoint(0, 0), QPoint(3, 2));
    QCOMPARE(filledCells(palette), (QList<QPoint> {{1, 0}, {3, 2}}));
    QCOMPARE(StateStore().myPaletteEntry(QPoint(3, 2)).rowId, first);
    QCOMPARE(palette.undoStack()->count(), steps + 1);

    // Onto a filled cell the two swap: `second` goes to (3, 2) and `first` to (1, 0). The reading
    // order is still first, second, because (1, 0) comes before (3, 2).
    drag(QPoint(1, 0), QPoint(3, 2));
    QCOMPARE(palette.rowIdAt(QPoint(1, 0)), first);
    QCOMPARE(palette.rowIdAt(QPoint(3, 2)), second);
    QCOMPARE(readingOrder(), (QList<qint64> {first, second}));
    QCOMPARE(palette.undoStack()->count(), steps + 2);

    // Each undo reverses one drag, the swap first, then the move, which puts `first` back at (0,
    // 0) and empties (3, 2) in the store as well.
    palette.undoStack()->undo();
    QCOMPARE(palette.rowIdAt(QPoint(1, 0)), second);
    QCOMPARE(palette.rowIdAt(QPoint(3, 2)), first);
    palette.undoStack()->undo();
    QCOMPARE(readingOrder(), (QList<qint64> {first, second}));
    QCOMPARE(palette.rowIdAt(QPoint(0, 0)), first);
    QCOMPARE(StateStore().myPaletteEntry(QPoint(3, 2)).rowId, qint64(-1));
}

void MyPaletteTest::gridButtonShowsState()
{
    // Two clearly different colours, so the pixel at (8, 8) tells which theme image the button
    // uses.
    const QColor on(10, 200, 10);
    const QColor off(200, 10, 10);
    addThemeImage(m_deck, QStringLiteral("image.mypalette.grid.on"), on, QSize(16, 16));
    addThemeImage(m_deck, QStringLiteral("image.mypalette.grid.off"), off, QSize(16, 16));
    const auto shown = [](const MyPaletteWidget &palette) {
        return palette.gridButton()->normalImage().pixelColor(8, 8);
    };
    {
        MyPaletteWidget palette;
        QVERIFY(palette.gridButton()->isChecked());
        QCOMPARE(shown(palette), on);
        palette.gridButton()->click();
        QVERIFY(!palette.gridButton()->isChecked());
        QCOMPARE(shown(palette), off);
    }
    // A new widget, built after the first is gone, shows the stored off state.
    MyPaletteWidget restarted;
    QCOMPARE(shown(restarted), off);
}

void MyPaletteTest::fileProblems_data()
{
    QTest::addColumn<QString>("action"); // "save" or "load"
    QTest::addColumn<QString>("file"); // in a temporary folder
    QTest::addColumn<QString>("message"); // the English text, %1 the file; empty: none

    // %1 is filled with the path in native separators before comparing.
    const QString notOpened
        = QStringLiteral("\u201C%1\u201D cannot be opened: it is missing, read-only or in use.");
    // saved.palette is written by fileProblems before each row, so this load succeeds without a
    // message.
    QTest::newRow("load a palette") << "load"
                                    << "saved.palette" << QString();
    QTest::newRow("load a missing file") << "load"
                                         << "missing.palette" << notOpened;
    // A folder cannot be opened as a file and gets the same message as a missing file.
    QTest::newRow("load a folder") << "load"
                                   << "folder" << notOpened;
    // notes.json opens but holds JSON, not a palette.
    QTest::newRow("load another file")
        << "load"
        << "notes.json" << QStringLiteral("\u201C%1\u201D is not a palette file.");
    QTest::newRow("save a palette") << "save"
                                    << "new.palette" << QString();
    // The missing subfolder is not created, so the save fails.
    QTest::newRow("save into a missing folder")
        << "save"
        << "missing/new.palette"
        << QStringLiteral("The palette could not be saved as \u201C%1\u201D.");
}

// A palette file that does not load or save is named in a message over My Palette, in the
// collection's words or the English ones; the message does not block.
void MyPaletteTest::fileProblems()
{
    QFETCH(QString, action);
    QFETCH(QString, file);
    QFETCH(QString, message);

    // Each row gets a fresh folder holding a subfolder, a JSON file and, below, a saved palette.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QFile notes(dir.filePath(QStringLiteral("notes.json")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("{\"colours\": []}");
    notes.close();
    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    palette.show();
    dropChip(palette, QPoint(1, 1), normalChip(2, 1));
    palette.savePaletteTo(XmlPalette, dir.filePath(QStringLiteral("saved.palette")));
    // Setting up shows no message.
    QVERIFY(shownMessages(palette).isEmpty());

    const QString path = dir.filePath(file);
    if (action == QLatin1String("load"))
        palette.loadPaletteFrom(XmlPalette, path);
    else
        palette.savePaletteTo(XmlPalette, path);
    const QList<QMessageBox *> shown = shownMessages(palette);
    QCOMPARE(shown.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(shown.first()->text(), message.arg(QDir::toNativeSeparators(path)));
        // The window title is the open or save caption text key as given.
        QCOMPARE(shown.first()->windowTitle(),
                 action == QLatin1String("load")
                     ? QStringLiteral("common.filedialog.palettefile.opendialogcaption")
                     : QStringLiteral("common.filedialog.palettefile.savedialogcaption"));
        // Accepting closes the box before the widget goes.
        shown.first()->accept();
    }
    // Whatever happened to the file, the palette holds its chip.
    QCOMPARE(filledCells(palette), QList<QPoint> {QPoint(1, 1)});
}

void MyPaletteTest::dragPixmap()
{
    // Renders the drag image for a red chip with code N1-1, converted to ARGB32 so that colour and
    // alpha can be read pixel by pixel.
    const QImage image = Corvane::dragPixmap(QColor(200, 20, 20), QStringLiteral("N1-1"))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    // 128 × 64. The top-left corner is the chip colour, nearly opaque, while at x 20 on the bottom
    // row the alpha is about 160.
    QCOMPARE(image.size(), QSize(128, 64));
    QVERIFY(image.pixelColor(0, 0).alpha() >= 250);
    QCOMPARE(image.pixelColor(0, 0).rgb(), QColor(200, 20, 20).rgb());
    QVERIFY(qAbs(image.pixelColor(20, 63).alpha() - 160) <= 3);
    // The code stands at the top right: dark pixels there, none at the left.
    bool darkRight = false;
    bool darkLeft = false;
    // The top 24 rows are split at x 64. A red channel below 100 marks a dark text pixel, which
    // the chip colour, red 200, never is.
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 128; ++x) {
            const bool dark = image.pixelColor(x, y).red() < 100;
            (x >= 64 ? darkRight : darkLeft) |= dark;
        }
    }
    QVERIFY(darkRight);
    QVERIFY(!darkLeft);
}

// At 800 pixels, six chips of 105 × 58 with 8 pixels between them, centred; their lines of
// code and name under them.
void MyPaletteTest::fullViewGeometry()
{
    MyPaletteFullWidget full;
    full.resize(kFullSize);
    full.show();
    // Six chips of 105 with five gaps of 8 make 670 pixels. Centred in 800, that leaves 65 on each
    // side, so the grid spans x 65 to 734.
    QCOMPARE(full.cellWidth(), 105);
    QCOMPARE(full.cellHeight(), 58);
    QCOMPARE(full.gridRect().left(), 65);
    QCOMPARE(full.gridRect().right(), 734);
    QCOMPARE(full.cellRect(QPoint(0, 0)).topLeft(), full.gridRect().topLeft());
    QCOMPARE(full.cellRect(QPoint(1, 0)).left() - full.cellRect(QPoint(0, 0)).right() - 1, 8);
    // The grid ends at the last cell's name line.
    QCOMPARE(full.nameRect(QPoint(5, 3)).bottomRight(), full.gridRect().bottomRight());
    QVERIFY(full.cellRect(QPoint(0, 1)).top() > full.nameRect(QPoint(0, 0)).bottom());
    QCOMPARE(full.codeRect(QPoint(3, 2)).left(), full.cellRect(QPoint(3, 2)).left());
    // The description and the cells are centred in the room below the bar.
    const int above = full.descriptionRect().top() - full.barRect().bottom() - 1;
    const int below = 600 - 1 - full.gridRect().bottom();
    QVERIFY2(std::abs(above - below) <= 1,
             qPrintable(QStringLiteral("%1 %2").arg(above).arg(below)));
    QCOMPARE(full.descriptionRect().width(), full.gridRect().width());
    QCOMPARE(full.backgroundSlider()->width(), 256);
    QVERIFY(full.backgroundSlider()->geometry().right() < 800);
}

void MyPaletteTest::fullViewCellAt_data()
{
    QTest::addColumn<QPoint>("anchor"); // the cell whose rectangle the point is taken from
    QTest::addColumn<QString>("part"); // chip, code or name
    QTest::addColumn<bool>("bottomRight"); // the rectangle's corner, else its top left
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("cell");

    const QPoint none(-1, -1);
    // Each row takes a corner of the anchor cell's chip, code or name rectangle and shifts it by
    // `offset`. `cell` is what cellAt must answer, (-1, -1) in a gap or outside the grid.
    QTest::newRow("first chip's first pixel")
        << QPoint(0, 0) << "chip" << false << QPoint() << QPoint(0, 0);
    QTest::newRow("first chip's last pixel")
        << QPoint(0, 0) << "chip" << true << QPoint() << QPoint(0, 0);
    QTest::newRow("its code") << QPoint(0, 0) << "code" << false << QPoint() << QPoint(0, 0);
    QTest::newRow("its name's last pixel")
        << QPoint(0, 0) << "name" << true << QPoint() << QPoint(0, 0);
    // One pixel right of the first chip lies in the 8-pixel gap between columns.
    QTest::newRow("the gap right of it") << QPoint(0, 0) << "chip" << true << QPoint(1, 0) << none;
    // One pixel below the name line lies in the gap between rows.
    QTest::newRow("the gap below its name")
        << QPoint(0, 0) << "name" << true << QPoint(0, 1) << none;
    QTest::newRow("next column's first pixel")
        << QPoint(1, 0) << "chip" << false << QPoint() << QPoint(1, 0);
    QTest::newRow("next row's first pixel")
        << QPoint(0, 1) << "chip" << false << QPoint() << QPoint(0, 1);
    QTest::newRow("last cell's last pixel")
        << QPoint(5, 3) << "name" << true << QPoint() << QPoint(5, 3);
    QTest::newRow("right of the grid") << QPoint(5, 0) << "chip" << true << QPoint(1, 0) << none;
    QTest::newRow("left of the grid") << QPoint(0, 0) << "chip" << false << QPoint(-1, 0) << none;
}

// The full view's press and tool tip find their cell in the rectangles it paints: a cell is
// its chip with the two lines under it.
void MyPaletteTest::fullViewCellAt()
{
    QFETCH(QPoint, anchor);
    QFETCH(QString, part);
    QFETCH(bool, bottomRight);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, cell);
    MyPaletteFullWidget full;
    full.resize(kFullSize);
    full.show();
    const QRect rect = part == QLatin1String("chip")
        ? full.cellRect(anchor)
        : (part == QLatin1String("code") ? full.codeRect(anchor) : full.nameRect(anchor));
    const QPoint point = (bottomRight ? rect.bottomRight() : rect.topLeft()) + offset;
    QCOMPARE(full.cellAt(point), cell);
}

void MyPaletteTest::fullViewSlider_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");

    // Stored values outside 0 to 255 are not clamped: they show as 176.
    QTest::newRow("in range") << 40 << 40;
    QTest::newRow("above 255") << 300 << 176;
    QTest::newRow("below 0") << -5 << 176;
}

void MyPaletteTest::fullViewSlider()
{
    QFETCH(int, stored);
    QFETCH(int, shown);

    StateStore().setMyPaletteFullBackgroundColor(stored);
    MyPaletteFullWidget full;
    full.resize(kFullSize);
    full.show();
    QCOMPARE(full.backgroundSlider()->value(), shown);
    const QImage image = full.grab().toImage();
    // The pixel at (10, 590), near the bottom-left corner, is probed as bare ground.
    QCOMPARE(image.pixelColor(10, 590), QColor(shown, shown, shown));

    // The slider's left end is white and is stored at once.
    full.backgroundSlider()->setValue(255);
    QCOMPARE(StateStore().myPaletteFullBackgroundColor(), 255);
    QCOMPARE(full.grab().toImage().pixelColor(10, 590), QColor(Qt::white));
}

void MyPaletteTest::fullViewZoom()
{
    // (5, 0) holds a real chip; (0, 1) holds a row id that does not load.
    const DB::ColorEntry chip = normalChip(2, 2);
    StateStore().setMyPaletteEntry(QPoint(5, 0), DB::ItemIndex(WidgetDeck::normal, chip));
    StateStore().setMyPaletteEntry(QPoint(0, 1), DB::ItemIndex(WidgetDeck::normal, 1, 99999));
    MyPaletteFullWidget full;
    full.resize(kFullSize);
    full.show();
    const auto cellCenter
        = [&full](int column, int row) { return full.cellRect(QPoint(column, row)).center(); };
    QImage image = full.grab().toImage();
    QCOMPARE(image.pixelColor(cellCenter(5, 0)), WidgetDeck::deckColor(2, 2));
    // A chip that no longer loads leaves an empty cell: an outline a shade off the ground,
    // which shows through; a click on it does nothing.
    const QColor ground(176, 176, 176);
    QCOMPARE(image.pixelColor(cellCenter(0, 1)), ground);
    // The bottom row of that empty cell shows the outline, (112, 112, 112).
    QCOMPARE(image.pixelColor(full.cellRect(QPoint(0, 1)).center().x(),
                              full.cellRect(QPoint(0, 1)).bottom()),
             QColor(112, 112, 112));
    // A cell that was never filled also shows the ground at its centre.
    QCOMPARE(image.pixelColor(cellCenter(3, 2)), ground);
    QTest::mouseClick(&full, Qt::LeftButton, Qt::NoModifier, cellCenter(0, 1));
    QCOMPARE(full.zoomColor(), QColor(Qt::transparent));

    // Clicking a loaded chip zooms it: its colour fills the view, so even the centre of cell (0,
    // 3) shows it.
    QTest::mouseClick(&full, Qt::LeftButton, Qt::NoModifier, cellCenter(5, 0));
    QCOMPARE(full.zoomColor(), WidgetDeck::deckColor(2, 2));
    image = full.grab().toImage();
    QCOMPARE(image.pixelColor(cellCenter(0, 3)), WidgetDeck::deckColor(2, 2));

    // Any press returns to the grid; so does the back button.
    QTest::mouseClick(&full, Qt::RightButton, Qt::NoModifier, QPoint(5, 590));
    QCOMPARE(full.zoomColor(), QColor(Qt::transparent));
    // After zooming again, the back button emits backButtonClicked and drops the zoom as well.
    QTest::mouseClick(&full, Qt::LeftButton, Qt::NoModifier, cellCenter(5, 0));
    QSignalSpy back(&full, &MyPaletteFullWidget::backButtonClicked);
    full.backButton()->click();
    QCOMPARE(back.count(), 1);
    QCOMPARE(full.zoomColor(), QColor(Qt::transparent));
}

namespace {

// Filters as a collection's texts would name them.
PaletteFileFilters testFilters()
{
    PaletteFileFilters filters;
    filters.paletteFileFilter = QStringLiteral("Palettes (*.palette)");
    filters.textFileFilter = QStringLiteral("Text (*.txt)");
    // Two export formats, each with a filter of its own.
    filters.exportFilters = {{PaletteExportFormat::GimpPalette, QStringLiteral("Gimp (*.gpl)")},
                             {PaletteExportFormat::JsonPalette, QStringLiteral("Json (*.json)")}};
    return filters;
}

} // namespace

void MyPaletteTest::saveDialogFilters_data()
{
    QTest::addColumn<bool>("textAllowed");
    QTest::addColumn<int>("lastFormat");
    QTest::addColumn<QString>("proposedPath");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("selected");

    // The expected list holds the palette filter, then the text filter only when text is allowed,
    // then the export filters in their order.
    const PaletteFileFilters names = testFilters();
    const QString palette = names.paletteFileFilter;
    const QString text = names.textFileFilter;
    const QStringList exports {QStringLiteral("Gimp (*.gpl)"), QStringLiteral("Json (*.json)")};
    // With text allowed and PlainText as the last format, the text filter is preselected.
    QTest::newRow("text allowed, last saved as text")
        << true << int(PlainText) << "/tmp/mine.txt" << QStringList {palette, text} + exports
        << text;
    QTest::newRow("text allowed, last saved as palette")
        << true << int(XmlPalette) << "/tmp/mine.palette" << QStringList {palette, text} + exports
        << palette;
    // With text not allowed, PlainText as the last format falls back to the palette filter. The
    // next row proposes a path ending in capital .JSON; the Json export filter is preselected, so
    // the extension match ignores case.
    QTest::newRow("text not allowed: the last text choice is ignored")
        << false << int(PlainText) << "/tmp/mine.txt" << QStringList {palette} + exports << palette;
    // Else the palette filter would save a palette file under the export's name.
    QTest::newRow("last export proposed: its filter")
        << true << int(XmlPalette) << "/tmp/mine.JSON" << QStringList {palette, text} + exports
        << exports.at(1);
}

void MyPaletteTest::saveDialogFilters()
{
    QFETCH(bool, textAllowed);
    QFETCH(int, lastFormat);
    QFETCH(QString, proposedPath);
    QFETCH(QStringList, filters);
    QFETCH(QString, selected);

    const PaletteFileFilters names = testFilters();
    const SaveDialogFilters result = Corvane::saveDialogFilters(
        names, textAllowed, PaletteFileFormat(lastFormat), proposedPath);
    QCOMPARE(result.filters, filters);
    QCOMPARE(result.selected, selected);
    // chosenSaveFormat matches the chosen filter against the text filter without regard to case.
    // "TEXT (*.TXT)" gives PlainText when text is allowed, else XmlPalette.
    QCOMPARE(chosenSaveFormat(QStringLiteral("TEXT (*.TXT)"), names.textFileFilter, textAllowed),
             textAllowed ? PlainText : XmlPalette);
    // The palette filter always gives XmlPalette.
    QCOMPARE(chosenSaveFormat(names.paletteFileFilter, names.textFileFilter, textAllowed),
             XmlPalette);
}

TESSARY_REGISTER_TEST(MyPaletteTest);
