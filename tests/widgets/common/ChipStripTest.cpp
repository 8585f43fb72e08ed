#include "ChipStripTest.h"

#include "ChipStrip.h"
#include "TestMain.h"

#include <QApplication>
#include <QTest>

using namespace Corvane;

namespace {

// Two chips of 10 × 8 side by side with a one-pixel gap, and a third on the line below.
ChipStrip threeChips()
{
    ChipStrip strip;
    strip.append({QRect(0, 0, 10, 8), QUuid(), 1, Qt::red});
    strip.append({QRect(11, 0, 10, 8), QUuid(), 2, Qt::green});
    strip.append({QRect(0, 9, 10, 8), QUuid(), 3, Qt::blue});
    return strip;
}

} // namespace

void ChipStripTest::indexAt_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("index");

    QTest::newRow("first chip's top-left pixel") << QPoint(0, 0) << 0;
    QTest::newRow("first chip's bottom-right pixel") << QPoint(9, 7) << 0;
    QTest::newRow("the gap between two chips") << QPoint(10, 3) << -1;
    QTest::newRow("second chip's first column") << QPoint(11, 3) << 1;
    QTest::newRow("the gap between two lines") << QPoint(5, 8) << -1;
    QTest::newRow("a chip of the second line") << QPoint(5, 9) << 2;
    QTest::newRow("beside every chip") << QPoint(15, 12) << -1;
    QTest::newRow("left of the strip") << QPoint(-1, 0) << -1;
}

// The hit test is the painted rectangles' own: their last pixels count, the gaps do not.
void ChipStripTest::indexAt()
{
    QFETCH(QPoint, point);
    QFETCH(int, index);
    QCOMPARE(threeChips().indexAt(point), index);
    QCOMPARE(ChipStrip().indexAt(point), -1);
}

void ChipStripTest::bounds()
{
    QCOMPARE(threeChips().bounds(), QRect(0, 0, 21, 17));
    QVERIFY(ChipStrip().bounds().isNull());
}

void ChipStripTest::dragStart_data()
{
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("reached");

    const int distance = QApplication::startDragDistance();
    QTest::newRow("no move") << QPoint(0, 0) << false;
    QTest::newRow("the drag distance across") << QPoint(distance, 0) << false;
    QTest::newRow("one pixel beyond it") << QPoint(distance + 1, 0) << true;
    QTest::newRow("beyond it counted along both axes")
        << QPoint(-(distance / 2 + 1), distance / 2 + 1) << true;
}

// A drag begins once the pointer went further than the drag distance from the press, counted
// as Qt counts it (along both axes), wherever the press was.
void ChipStripTest::dragStart()
{
    QFETCH(QPoint, move);
    QFETCH(bool, reached);
    for (const QPoint &press : {QPoint(0, 0), QPoint(500, -300)}) {
        DragStart start;
        start.press(press);
        QCOMPARE(start.reached(press + move), reached);
    }
}

TESSARY_REGISTER_TEST(ChipStripTest);
