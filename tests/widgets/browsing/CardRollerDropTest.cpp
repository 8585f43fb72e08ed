/*
 * Tests drops onto the card roller inside MainWidget. It checks which drag sources the drop area
 * takes, which interactive signals a dropped chip emits, and which collection, page and row
 * StateStore holds afterwards. It also checks that a dropped plain colour lands on its nearest
 * chip only when that chip's CIE2000 distance is below the first configured interval. init puts
 * the normal collection on page 2, row 1 before every row, so each expectation counts from that
 * chip. dropColor edits a setting in the deck's database and deletes it again at its end.
 */
#include "CardRollerDropTest.h"

#include "CardQueries.h"
#include "CardRollerWidget.h"
#include "CollectionSettings.h"
#include "ColorMath.h"
#include "DropEvents.h"
#include "MainWidget.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QTest>

using namespace Corvane;
using Corvane::Test::dragAndDrop;
using Corvane::Test::WidgetDeck;

namespace {

// Database file of the deck whose SETTING table dropColor edits.
const QString kDeckFile = QStringLiteral("widgets.db");
// Name of the setting that dropColor rewrites to move the first distance interval.
const QString kDeltaIntervals = QStringLiteral("cie2000.delta.intervals");

} // namespace

void CardRollerDropTest::init()
{
    // QtTest calls init before every data row, so a previous row's drop, which moves page and row,
    // cannot change the next row's start.
    m_deck.reset();
    // Card 2 with the wheel on its segment.
    StateStore().setSegmentIndex(WidgetDeck::normal, 2);
    StateStore().setPageIndex(WidgetDeck::normal, 2);
    StateStore().setRowIndex(WidgetDeck::normal, 1);
}

// Each row gives a DragSource as an int and whether the roller takes chips from it; only the
// roller's own chips are refused.
void CardRollerDropTest::dropSources_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("the roller itself") << int(CardRoller) << false;
    QTest::newRow("colour schemer") << int(ColorSchemer) << true;
    QTest::newRow("My Palette") << int(MyPalette) << true;
    QTest::newRow("trend colours") << int(ColorVistral) << true;
}

void CardRollerDropTest::dropSources()
{
    QFETCH(int, source);
    QFETCH(bool, accepted);

    MainWidget main(&currentMainWidget);
    main.show();
    CardRollerWidget *roller = main.cardRoller();
    // The payload is chip page 3, row 2 of normal, which differs from the start of page 2, row 1.
    const auto mime = Test::chipMime(DragSource(source), WidgetDeck::normal,
                                     WidgetDeck::chip(WidgetDeck::normal, 3, 2));
    // Enter and move answers are checked separately: a source must be taken or refused the same
    // way at both steps.
    const Test::DropAnswer answer = dragAndDrop(*roller, roller->dropArea().center(), mime.get());
    QCOMPARE(answer.enterAccepted, accepted);
    QCOMPARE(answer.moveAccepted, accepted);
    // Above the cards, on the titles, nothing is taken.
    QCOMPARE(dragAndDrop(*roller, QPoint(roller->width() / 2, 1), mime.get()).moveAccepted, false);
}

// expected lists, in order, the interactive signals the drop emits; a signal appears only when
// that value differs from the stored start of page 2, row 1 of normal.
void CardRollerDropTest::dropChip_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<int>("rowIndex");
    QTest::addColumn<QStringList>("expected");

    // Page 3, row 2: page and row both differ, so both signals fire, page first.
    QTest::newRow("another card of the collection")
        << WidgetDeck::normal << 3 << 2 << QStringList {"page 3", "row 2"};
    // Page 2 is unchanged, so only the row signal fires.
    QTest::newRow("another row of the current card")
        << WidgetDeck::normal << 2 << 4 << QStringList {"row 4"};
    // Page 2, row 1 is the start itself, so no signal fires, yet the store must still end on it.
    QTest::newRow("the current chip") << WidgetDeck::normal << 2 << 1 << QStringList {};
    // The switch comes first; page and row are then compared with the other collection's.
    QTest::newRow("a chip of another collection")
        << WidgetDeck::duvalin << 2 << 2 << QStringList {"collection", "page 2", "row 2"};
}

void CardRollerDropTest::dropChip()
{
    QFETCH(QUuid, collection);
    QFETCH(int, pageIndex);
    QFETCH(int, rowIndex);
    QFETCH(QStringList, expected);

    MainWidget main(&currentMainWidget);
    main.show();
    CardRollerWidget *roller = main.cardRoller();
    // One list for all three signals, so the comparison checks their order as well as their
    // presence.
    QStringList received;
    connect(roller, &CardRollerWidget::collectionSelectedInteractively, this,
            [&](const QUuid &) { received << QStringLiteral("collection"); });
    connect(roller, &CardRollerWidget::pageChangedInteractively, this,
            [&](int page) { received << QStringLiteral("page %1").arg(page); });
    connect(roller, &CardRollerWidget::rowChangedInteractively, this,
            [&](int row) { received << QStringLiteral("row %1").arg(row); });

    // Always dragged from MyPalette, a source that dropSources shows is accepted.
    const auto mime
        = Test::chipMime(MyPalette, collection, WidgetDeck::chip(collection, pageIndex, rowIndex));
    dragAndDrop(*roller, roller->dropArea().center(), mime.get());
    QCOMPARE(received, expected);
    // Whether or not any signal fired, the store must end on the dropped chip's collection, page
    // and row.
    const StateStore store;
    QCOMPARE(store.uuidOfLastUsedCollection(), collection);
    QCOMPARE(store.pageIndex(collection), pageIndex);
    QCOMPARE(store.rowIndex(collection), rowIndex);
}

// thresholdOffset is added to the nearest chip's distance to form the first interval: 0.001 puts
// the chip just inside it, while 0 puts it exactly on the limit, where the chip is not taken.
void CardRollerDropTest::dropColor_data()
{
    QTest::addColumn<double>("thresholdOffset");
    QTest::addColumn<bool>("found");

    QTest::newRow("nearest chip within the first interval") << 0.001 << true;
    QTest::newRow("nearest chip exactly at the first interval") << 0.0 << false;
}

void CardRollerDropTest::dropColor()
{
    QFETCH(double, thresholdOffset);
    QFETCH(bool, found);

    // A colour that is no chip's colour and whose names are no codes.
    const QColor dropped(161, 131, 171);
    // Finds the nearest chip independently of the roller: the Lab entries of normal, searched for
    // one closest match.
    QVector<DB::LabEntry> entries;
    QCOMPARE(DB::loadLabEntries(WidgetDeck::normal, entries), int(DB::StatusOk));
    QVector<NearestMatch> matches;
    findNearestColors(labFromColor(dropped), entries, matches, 1);
    QCOMPARE(matches.size(), 1);
    DB::ColorEntry nearest;
    QCOMPARE(DB::loadRowById(WidgetDeck::normal, matches.first().rowId, nearest),
             int(DB::StatusOk));

    // Deletes any earlier value so that the row added next is the only one with this name.
    m_deck.fixture.exec(kDeckFile, QStringLiteral("DELETE FROM SETTING WHERE NAME = ?"),
                        {kDeltaIntervals});
    // Written with 17 significant digits so the double reads back exactly; with an offset of 0 the
    // limit then equals the match's distance bit for bit.
    m_deck.fixture.addSetting(kDeckFile, 1, kDeltaIntervals,
                              QString::number(matches.first().deltaE + thresholdOffset, 'g', 17));
    // The settings cache holds one collection; passing through another empties it.
    CollectionSettings::setCurrentCollection(WidgetDeck::duvalin);
    CollectionSettings::setCurrentCollection(WidgetDeck::normal);

    MainWidget main(&currentMainWidget);
    main.show();
    CardRollerWidget *roller = main.cardRoller();
    // Used only in the not-found case, where no row change may be emitted.
    QSignalSpy rowChanged(roller, &CardRollerWidget::rowChangedInteractively);
    const auto mime = Test::colorMime(dropped, QStringLiteral("Heather"), QStringLiteral("Dusk"));
    dragAndDrop(*roller, roller->dropArea().center(), mime.get());

    // The page's index comes from its page record, since the colour entry holds only pageId.
    DB::ColorPage page;
    QCOMPARE(DB::loadPageById(WidgetDeck::normal, nearest.pageId, true, page), int(DB::StatusOk));
    const StateStore store;
    if (found) {
        QCOMPARE(store.pageIndex(WidgetDeck::normal), page.pageIndex);
        QCOMPARE(store.rowIndex(WidgetDeck::normal), nearest.rowIndex);
    } else {
        QCOMPARE(rowChanged.count(), 0);
        // Nothing found: the page 2, row 1 set in init stays.
        QCOMPARE(store.pageIndex(WidgetDeck::normal), 2);
        QCOMPARE(store.rowIndex(WidgetDeck::normal), 1);
    }
    // Removed again so that later tests on the same database file see no leftover threshold.
    m_deck.fixture.exec(kDeckFile, QStringLiteral("DELETE FROM SETTING WHERE NAME = ?"),
                        {kDeltaIntervals});
}

TESSARY_REGISTER_TEST(CardRollerDropTest);
