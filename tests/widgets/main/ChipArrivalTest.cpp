#include "ChipArrivalTest.h"

#include "CardRollerWidget.h"
#include "DropEvents.h"
#include "MainWidget.h"
#include "StateStore.h"
#include "TestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace Corvane;
using Corvane::Test::WidgetDeck;

namespace {

enum Way { Drop, Paste };

// Where the picker stands before: the wheel's segment and the card and row.
struct Position
{
    int segment;
    int page;
    int row;
};

} // namespace

Q_DECLARE_METATYPE(Position)

void ChipArrivalTest::wheelFollowsTheChip_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<Position>("before");

    const std::pair<Way, const char *> ways[] = {{Drop, "drop"}, {Paste, "paste"}};
    // N2-3 lies on card 2, of segment 2.
    for (const auto &[way, name] : ways) {
        QTest::addRow("%s from another card", name) << int(way) << Position {1, 1, 1};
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
    store.setSegmentIndex(WidgetDeck::normal, before.segment);
    store.setPageIndex(WidgetDeck::normal, before.page);
    store.setRowIndex(WidgetDeck::normal, before.row);
    MainWidget main(&currentMainWidget);
    main.show();
    CardRollerWidget *roller = main.cardRoller();
    const DB::ColorEntry chip = WidgetDeck::chip(WidgetDeck::normal, 2, 3);
    const QColor color(chip.red, chip.green, chip.blue);

    switch (way) {
    case Drop: {
        const auto mime = Test::chipMime(ColorSchemer, WidgetDeck::normal, chip);
        Test::dragAndDrop(*roller, roller->dropArea().center(), mime.get());
        break;
    }
    default:
        QGuiApplication::clipboard()->setText(color.name(QColor::HexRgb));
        QTest::keyClick(roller, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    QCOMPARE(store.segmentIndex(WidgetDeck::normal), 2);
    QCOMPARE(store.pageIndex(WidgetDeck::normal), 2);
    QCOMPARE(store.rowIndex(WidgetDeck::normal), 3);
}

TESSARY_REGISTER_TEST(ChipArrivalTest);
