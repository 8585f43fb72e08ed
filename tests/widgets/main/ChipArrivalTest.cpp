/*
 * Checks how a colour reaching the picker chooses a chip and moves the navigation kept in
 * StateStore, using the member WidgetDeck, reset at the start of each test, with the collection to
 * show. Each test writes the starting segment, page or row before building the MainWidget and
 * reads the indices back after the arrival. Drops, pastes, typed search, screen picks and capture
 * choices are each played through the widget that receives them. A colour with no exact chip goes
 * through the nearest-colour dialog instead.
 */
#include "ChipArrivalTest.h"

#include "CardRollerWidget.h"
#include "CollectionRegistry.h"
#include "CollectionSelectWidget.h"
#include "ColorText.h"
#include "DialogAnswer.h"
#include "DropEvents.h"
#include "MainWidget.h"
#include "MyPaletteWidget.h"
#include "ScreenColorPicker.h"
#include "SearchWidget.h"
#include "SelectNearestColorDialog.h"
#include "StateStore.h"
#include "TestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using namespace Corvane;
using Corvane::Test::WidgetDeck;

namespace {

// Drop carries the chip's own mime data; Paste puts only its hex colour on the clipboard, so the
// roller has to find the chip by colour.
enum Way { Drop, Paste };

// The ways a colour arrives.
enum Arrival { SearchTyped, SearchPasted, RollerPasted, PalettePasted, ScreenPicked, Captured };

// Where the picker stands before: the wheel's segment and the card and row.
struct Position
{
    int segment;
    int page;
    int row;
};

} // namespace

// Lets QTest::addColumn and QFETCH carry Position through QVariant.
Q_DECLARE_METATYPE(Position)

void ChipArrivalTest::wheelFollowsTheChip_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<Position>("before");

    const std::pair<Way, const char *> ways[] = {{Drop, "drop"}, {Paste, "paste"}};
    // N2-3 lies on card 2, of segment 2.
    for (const auto &[way, name] : ways) {
        // Starts on card 1 of segment 1, away from N2-3's card.
        QTest::addRow("%s from another card", name) << int(way) << Position {1, 1, 1};
        // Card 2 is already on show but the wheel stands on segment 3, so only the wheel has to
        // move.
        QTest::addRow("%s on the card on show, the wheel turned away", name)
            << int(way) << Position {3, 2, 1};
    }
}

void ChipArrivalTest::wheelFollowsTheChip()
{
    QFETCH(int, way);
    QFETCH(Position, before);

    m_deck.reset();
    const StateStore store;
    // Written before the MainWidget is built, so it opens at this place.
    store.setSegmentIndex(WidgetDeck::normal, before.segment);
    store.setPageIndex(WidgetDeck::normal, before.page);
    store.setRowIndex(WidgetDeck::normal, before.row);
    MainWidget main(&currentMainWidget);
    main.show();
    CardRollerWidget *roller = main.cardRoller();
    // Card 2, row 3: both ways must end at segment 2, page 2, row 3.
    const DB::ColorEntry chip = WidgetDeck::chip(WidgetDeck::normal, 2, 3);
    const QColor color(chip.red, chip.green, chip.blue);

    switch (way) {
    case Drop: {
        const auto mime = Test::chipMime(ColorSchemer, WidgetDeck::normal, chip);
        // Dropped at the centre of the roller's drop area.
        Test::dragAndDrop(*roller, roller->dropArea().center(), mime.get());
        break;
    }
    default:
        // Only the colour in #rrggbb form, with no collection or code.
        QGuiApplication::clipboard()->setText(color.name(QColor::HexRgb));
        QTest::keyClick(roller, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    QCOMPARE(store.segmentIndex(WidgetDeck::normal), 2);
    QCOMPARE(store.pageIndex(WidgetDeck::normal), 2);
    QCOMPARE(store.rowIndex(WidgetDeck::normal), 3);
}

void ChipArrivalTest::colorStaysInTheCollectionOnShow_data()
{
    QTest::addColumn<int>("arrival");
    QTest::addColumn<QUuid>("shown");

    // The first chip of either collection has the same colour as that of the other one.
    const std::pair<Arrival, const char *> arrivals[]
        = {{SearchTyped, "typed into the search box"},
           {SearchPasted, "chip text of the other collection pasted into the search box"},
           {RollerPasted, "chip text of the other collection pasted on the cards"},
           {PalettePasted, "chip text of the other collection pasted into My Palette"},
           {ScreenPicked, "picked from the screen"},
           {Captured, "captured, a chip of the other collection chosen"}};
    for (const auto &[arrival, name] : arrivals) {
        QTest::addRow("Normal on show, %s", name) << int(arrival) << WidgetDeck::normal;
        QTest::addRow("Duvalin on show, %s", name) << int(arrival) << WidgetDeck::duvalin;
    }
}

// A colour that two collections hold goes to the chip of the collection on show; only My
// Palette takes the chip a label's code names, from its own collection, and shows nothing else.
void ChipArrivalTest::colorStaysInTheCollectionOnShow()
{
    QFETCH(int, arrival);
    QFETCH(QUuid, shown);

    const QUuid other = shown == WidgetDeck::normal ? WidgetDeck::duvalin : WidgetDeck::normal;
    m_deck.reset(shown);
    const StateStore store;
    // Starts on page 2, row 2, so a move to the first chip, page 1 row 1, can be seen.
    store.setPageIndex(shown, 2);
    store.setRowIndex(shown, 2);
    MainWidget main(&currentMainWidget);
    main.show();
    const DB::ColorEntry copied = WidgetDeck::chip(other, 1, 1);
    // Precondition: both first chips share a colour, otherwise the test could not tell which
    // collection won.
    QCOMPARE(copied.color(), WidgetDeck::chip(shown, 1, 1).color());
    // The pasted text names the other collection's chip, not the shown one.
    const QString copiedText = chipText(other, copied);
    QLineEdit *edit = main.searchWidget()->lineEdit();
    MyPaletteWidget *palette = main.myPalette();

    switch (arrival) {
    case SearchTyped:
        // Typed search uses only the colour's text, not the chip text.
        edit->setText(colorText(copied.color()));
        QTest::keyClick(edit, Qt::Key_Return);
        break;
    case SearchPasted:
        QGuiApplication::clipboard()->setText(copiedText);
        edit->paste();
        QTest::keyClick(edit, Qt::Key_Return);
        break;
    case RollerPasted:
        QGuiApplication::clipboard()->setText(copiedText);
        QTest::keyClick(main.cardRoller(), Qt::Key_V, Qt::ControlModifier);
        break;
    case PalettePasted:
        QGuiApplication::clipboard()->setText(copiedText);
        // Ctrl+V reaches My Palette only while it holds focus, which needs the window to be
        // active; focus arrives through the event loop, hence the polling.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        palette->setFocus();
        QTRY_VERIFY(palette->hasFocus());
        QTest::keyClick(palette, Qt::Key_V, Qt::ControlModifier);
        break;
    case ScreenPicked:
        // The signal is emitted directly, without picking from the real screen.
        emit main.screenColorPicker()->colorPicked(copied.color());
        break;
    case Captured:
        // As if the user chose the other collection's chip in the capture dialog.
        emit main.collectionSelector()->capsureItemSelectedInteractively(other, copied);
        break;
    }
    QCOMPARE(store.uuidOfLastUsedCollection(), shown);
    if (arrival == PalettePasted) {
        // My Palette keeps the other collection's chip by its row id and leaves navigation at page
        // 2, row 2.
        QCOMPARE(store.myPaletteEntry(palette->currentCell()).collection, other);
        QCOMPARE(store.myPaletteEntry(palette->currentCell()).rowId, copied.id);
        QCOMPARE(store.pageIndex(shown), 2);
        QCOMPARE(store.rowIndex(shown), 2);
        return;
    }
    // Every other arrival lands on the shown collection's first chip.
    QCOMPARE(store.pageIndex(shown), 1);
    QCOMPARE(store.rowIndex(shown), 1);
}

// A colour text without a chip of its colour lets the user choose among the nearest chips of
// the collection on show, as the host's initial colour does; a choice is no miss.
void ChipArrivalTest::searchedColorWithoutChipAsks()
{
    m_deck.reset(WidgetDeck::duvalin);
    MainWidget main(&currentMainWidget);
    main.show();
    // Collects the database collection id of every chip the dialog offers.
    QVector<qint64> offered;
    Corvane::Test::DialogAnswer<SelectNearestColorDialog> answer(
        [&offered](SelectNearestColorDialog *dialog) {
            for (const DB::ColorEntry &chip : dialog->chips())
                offered.append(chip.collectionId);
            // Clicks the centre of the first swatch, which counts as a choice.
            QTest::mouseClick(dialog, Qt::LeftButton, Qt::NoModifier,
                              dialog->swatchRects().at(0).center());
        });
    QLineEdit *edit = main.searchWidget()->lineEdit();
    // The test relies on no chip having exactly this colour, so the dialog must open.
    edit->setText(QStringLiteral("#C0FFEE"));
    QTest::keyClick(edit, Qt::Key_Return);

    QVERIFY(answer.answered());
    QVERIFY(!offered.isEmpty());
    // Every offered chip belongs to Duvalin, the collection on show.
    QCOMPARE(offered, QVector<qint64>(offered.size(), DB::collectionDbId(WidgetDeck::duvalin)));
    // No miss note and a cleared search box: a choice counts as a hit.
    QVERIFY(main.searchWidget()->missNote().isEmpty());
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(StateStore().uuidOfLastUsedCollection(), WidgetDeck::duvalin);
}

TESSARY_REGISTER_TEST(ChipArrivalTest);
