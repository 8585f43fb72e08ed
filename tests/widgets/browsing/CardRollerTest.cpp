/*
 * Tests the card roller's layout, painting and mouse handling. The static chipLayout splits a card
 * into equal chips and gives the remainder to the last. The painted roller shows the previous,
 * current and next cards and outlines the selected chip, and a click on a side card rolls before
 * it selects. A hidden made-to-order chip takes no click or drag, and its tool tip gives a reason
 * instead of naming the chip. Chip tips name the code and hex colour, and the wheel rolls by the
 * sign of its delta. Cases that read chipRects or click a chip first grab the roller, painting it
 * once.
 */
#include "CardRollerTest.h"

#include "CardRollerWidget.h"
#include "ChipDrag.h"
#include "MainWidget.h"
#include "RectCorners.h"
#include "StateStore.h"
#include "TestMain.h"
#include "WidgetDeck.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

using namespace Corvane;
using Corvane::Test::WidgetDeck;

namespace {

// One fixed size for every roller, so the card and chip rectangles are the same in each case.
constexpr QSize kRollerSize(210, 300);

// The roller's picture, one image pixel per widget pixel.
QImage grabbed(QWidget &widget)
{
    // Callers that ignore the image use it only to make a roller that is never shown paint once.
    return widget.grab().toImage();
}

} // namespace

// Registers QList<int> with the meta-type system so QTest columns and QFETCH can carry it.
Q_DECLARE_METATYPE(QList<int>)

void CardRollerTest::chipLayout_data()
{
    QTest::addColumn<QRect>("card");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("heights");

    // Chip area 21..119 (99 pixels): (99 - 3 + 1) / 3 = 32 with one pixel between chips;
    // the last chip takes the remainder.
    QTest::newRow("remainder to the last chip")
        << rectFromCorners(2, 20, 53, 120) << 3 << QList<int> {32, 32, 33};
    // One chip takes the whole 99-pixel area, with no gap needed.
    QTest::newRow("one chip fills the card")
        << rectFromCorners(2, 20, 53, 120) << 1 << QList<int> {99};
    // Zero rows give an empty list, so the edge checks after the loop are skipped.
    QTest::newRow("no chips, no chip area")
        << rectFromCorners(2, 20, 53, 120) << 0 << QList<int> {};
}

void CardRollerTest::chipLayout()
{
    QFETCH(QRect, card);
    QFETCH(int, rows);
    QFETCH(QList<int>, heights);

    // chipLayout is static, so it is checked without any widget or deck.
    const QVector<QRect> chips = CardRollerWidget::chipLayout(card, rows);
    QCOMPARE(chips.size(), heights.size());
    for (int i = 0; i < chips.size(); ++i) {
        QCOMPARE(chips.at(i).height(), heights.at(i));
        // Each chip is inset by one pixel on the left and on the right.
        QCOMPARE(chips.at(i).left(), card.left() + 1);
        QCOMPARE(chips.at(i).right(), card.right() - 1);
        // Consecutive chips leave exactly one free pixel: the next top is the previous bottom plus
        // 2.
        if (i > 0)
            QCOMPARE(chips.at(i).top(), chips.at(i - 1).bottom() + 2);
    }
    // The first chip starts, and the last ends, one pixel inside the card, so heights and gaps
    // must fill the area: 32 + 1 + 32 + 1 + 33 = 99.
    if (!chips.isEmpty()) {
        QCOMPARE(chips.first().top(), card.top() + 1);
        QCOMPARE(chips.last().bottom(), card.bottom() - 1);
    }
}

void CardRollerTest::paintsCardsAndSelection()
{
    m_deck.reset();
    // Page 2, row 2: the middle card is page 2 and its second chip is selected.
    StateStore().setPageIndex(WidgetDeck::normal, 2);
    StateStore().setRowIndex(WidgetDeck::normal, 2);
    CardRollerWidget roller;
    roller.resize(kRollerSize);
    const QImage image = grabbed(roller);

    // Previous, current and next card: 1, 2 and 3.
    const int expectedPages[] = {1, 2, 3};
    // Each chip's centre must show the deck colour of its card's page and row; chip index i is row
    // i + 1.
    for (int card = 0; card < CardRollerWidget::kCardCount; ++card) {
        QCOMPARE(roller.shownPage(card).pageIndex, expectedPages[card]);
        const QVector<QRect> &chips = roller.chipRects(card);
        QCOMPARE(chips.size(), int(roller.shownPage(card).rows.size()));
        for (int row = 0; row < chips.size(); ++row) {
            QCOMPARE(image.pixelColor(chips.at(row).center()),
                     WidgetDeck::deckColor(expectedPages[card], row + 1));
        }
    }
    // The selection outline stands just left of the current row's chip, not of the others.
    const QVector<QRect> &middle = roller.chipRects(CardRollerWidget::MiddleCard);
    // Samples the pixel just left of chip index 1 (row 2, selected) and of chip index 0 (row 1).
    const QColor selected = image.pixelColor(middle.at(1).left() - 1, middle.at(1).center().y());
    const QColor unselected = image.pixelColor(middle.at(0).left() - 1, middle.at(0).center().y());
    QVERIFY2(selected.lightness() > 200, qPrintable(selected.name()));
    QVERIFY2(unselected.lightness() < 100, qPrintable(unselected.name()));
}

void CardRollerTest::cardWithoutChips()
{
    m_deck.reset();
    // Page 5 has no rows, while the next card has three.
    StateStore().setPageIndex(WidgetDeck::normal, 5);
    CardRollerWidget roller;
    roller.resize(kRollerSize);
    // Painted only so the cards and chips get laid out; the image is not needed.
    grabbed(roller);
    QCOMPARE(roller.shownPage(CardRollerWidget::MiddleCard).pageIndex, 5);
    QVERIFY(roller.chipRects(CardRollerWidget::MiddleCard).isEmpty());
    QCOMPARE(roller.chipRects(CardRollerWidget::RightCard).size(), 3);

    // A click into the empty card finds no chip.
    QSignalSpy rows(&roller, &CardRollerWidget::rowChangedInteractively);
    QTest::mouseClick(&roller, Qt::LeftButton, Qt::NoModifier,
                      roller.cardRect(CardRollerWidget::MiddleCard).center());
    QCOMPARE(rows.count(), 0);
}

// card 0, 1 and 2 are the left, middle and right cards; chip is a 0-based index on that card;
// storedRow is the row before the click; rolls, rowSignals and pageAfter are the expected results.
void CardRollerTest::clicks_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("chip");
    QTest::addColumn<int>("storedRow");
    QTest::addColumn<QList<int>>("rolls");
    QTest::addColumn<QList<int>>("rowSignals");
    QTest::addColumn<int>("pageAfter");

    const QList<int> none;
    // A click on the chip of the stored row emits nothing.
    QTest::newRow("current row of the middle card") << 1 << 0 << 1 << none << none << 2;
    QTest::newRow("other chip of the middle card") << 1 << 2 << 1 << none << QList<int> {3} << 2;
    // Left card: roll backward to page 1, then row 3 (index 2), since the stored row 1 differs.
    QTest::newRow("third chip of the left card rolls back, then selects")
        << 0 << 2 << 1 << QList<int> {DirectionBackward} << QList<int> {3} << 1;
    // With row 3 already stored, only the roll is emitted, because the row does not change.
    QTest::newRow("left card on the stored row only rolls")
        << 0 << 2 << 3 << QList<int> {DirectionBackward} << none << 1;
    // Right card, index 1, which is row 2: roll forward to page 3, then select row 2.
    QTest::newRow("right card rolls forward")
        << 2 << 1 << 1 << QList<int> {DirectionForward} << QList<int> {2} << 3;
}

void CardRollerTest::clicks()
{
    QFETCH(int, card);
    QFETCH(int, chip);
    QFETCH(int, storedRow);
    QFETCH(QList<int>, rolls);
    QFETCH(QList<int>, rowSignals);
    QFETCH(int, pageAfter);

    m_deck.reset();
    StateStore().setPageIndex(WidgetDeck::normal, 2);
    StateStore().setRowIndex(WidgetDeck::normal, storedRow);
    // Used through MainWidget, since pageAfter expects the stored page to follow the roll.
    MainWidget main(&currentMainWidget);
    CardRollerWidget *roller = main.cardRoller();
    grabbed(*roller);
    QSignalSpy rollSpy(roller, &CardRollerWidget::roll);
    QSignalSpy rowSpy(roller, &CardRollerWidget::rowChangedInteractively);

    QTest::mouseClick(roller, Qt::LeftButton, Qt::NoModifier,
                      roller->chipRects(card).at(chip).center());

    QList<int> rolled;
    // Directions are turned into ints so they compare with the data column.
    for (const QList<QVariant> &arguments : std::as_const(rollSpy))
        rolled.append(arguments.first().value<Direction>());
    QCOMPARE(rolled, rolls);
    QList<int> rowsEmitted;
    for (const QList<QVariant> &arguments : std::as_const(rowSpy))
        rowsEmitted.append(arguments.first().toInt());
    QCOMPARE(rowsEmitted, rowSignals);
    QCOMPARE(StateStore().pageIndex(WidgetDeck::normal), pageAfter);
}

// Chip index 1 of Duvalin's card 1 (row 2) is made-to-order; when hidden it shows no colour and
// takes no click.
void CardRollerTest::madeToOrderChips_data()
{
    QTest::addColumn<bool>("showMto");
    QTest::addColumn<int>("rowSignals");
    QTest::addColumn<bool>("chipColorShown");

    QTest::newRow("hidden made-to-order chip") << false << 0 << false;
    QTest::newRow("shown made-to-order chip") << true << 1 << true;
}

// Behind the overlay a chip cannot be taken: no drag starts, and the pointer says why
// instead of naming the chip. Shown, it is a chip like any other.
void CardRollerTest::madeToOrderChipTaken_data()
{
    QTest::addColumn<bool>("showMto");
    QTest::addColumn<bool>("taken");

    QTest::newRow("hidden made-to-order chip") << false << false;
    QTest::newRow("shown made-to-order chip") << true << true;
}

void CardRollerTest::madeToOrderChipTaken()
{
    QFETCH(bool, showMto);
    QFETCH(bool, taken);

    m_deck.reset(WidgetDeck::duvalin);
    StateStore().setShowMto(WidgetDeck::duvalin, showMto);
    CardRollerWidget roller;
    roller.resize(kRollerSize);
    // Shown and exposed, because tool tips only appear for a visible widget.
    roller.show();
    QVERIFY(QTest::qWaitForWindowExposed(&roller));
    grabbed(roller);
    // Chip index 1 of the middle card: the made-to-order chip on row 2 of card 1.
    const QPoint chip = roller.chipRects(CardRollerWidget::MiddleCard).at(1).center();

    // A move with no button held asks for the tool tip at the chip.
    QMouseEvent move(QEvent::MouseMove, chip, roller.mapToGlobal(chip), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&roller, &move);
    QTRY_VERIFY(QToolTip::isVisible());
    // When hidden, the tip must be the made-to-order text; when shown, it must be something else.
    QCOMPARE(QToolTip::text() == CardRollerWidget::madeToOrderToolTip(), !taken);
    QVERIFY(!CardRollerWidget::madeToOrderToolTip().isEmpty());
    QToolTip::hideText();

    int drags = 0;
    // Counts the drags the roller starts instead of running one; returning IgnoreAction ends each
    // drag at once.
    setDragRunner([&drags](QWidget *, const QMimeData &) {
        ++drags;
        return Qt::IgnoreAction;
    });
    QTest::mousePress(&roller, Qt::LeftButton, Qt::NoModifier, chip);
    // Three times the start distance below the press, well past the distance a drag needs before
    // it can begin.
    const QPoint away = chip + QPoint(0, 3 * QApplication::startDragDistance());
    // The move event carries the held left button, which a drag needs.
    QMouseEvent drag(QEvent::MouseMove, away, roller.mapToGlobal(away), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&roller, &drag);
    QTest::mouseRelease(&roller, Qt::LeftButton, Qt::NoModifier, away);
    // Clears the runner so later tests get the normal drag.
    setDragRunner({});
    QCOMPARE(drags, taken ? 1 : 0);
}

void CardRollerTest::madeToOrderChips()
{
    QFETCH(bool, showMto);
    QFETCH(int, rowSignals);
    QFETCH(bool, chipColorShown);

    m_deck.reset(WidgetDeck::duvalin);
    StateStore().setShowMto(WidgetDeck::duvalin, showMto);
    CardRollerWidget roller;
    roller.resize(kRollerSize);
    const QImage image = grabbed(roller);
    const QRect chip = roller.chipRects(CardRollerWidget::MiddleCard).at(1);
    // When hidden, the overlay covers the chip's colour; when shown, the centre pixel is exactly
    // deckColor(1, 2).
    QCOMPARE(image.pixelColor(chip.center()) == WidgetDeck::deckColor(1, 2), chipColorShown);

    QSignalSpy rows(&roller, &CardRollerWidget::rowChangedInteractively);
    QTest::mouseClick(&roller, Qt::LeftButton, Qt::NoModifier, chip.center());
    QCOMPARE(rows.count(), rowSignals);
}

void CardRollerTest::toolTips()
{
    m_deck.reset();
    StateStore().setPageIndex(WidgetDeck::normal, 2);
    CardRollerWidget roller;
    roller.resize(kRollerSize);
    roller.show();
    QVERIFY(QTest::qWaitForWindowExposed(&roller));
    grabbed(roller);

    const auto moveTo = [&roller](const QPoint &position) {
        QMouseEvent move(QEvent::MouseMove, position, roller.mapToGlobal(position), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&roller, &move);
    };
    // The right card is page 3, and its index 1 is row 2, whose code is N3-2.
    moveTo(roller.chipRects(CardRollerWidget::RightCard).at(1).center());
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(QLatin1String("N3-2")), qPrintable(QToolTip::text()));
    // The chip's colour as "#RRGGBB" as well.
    const QString hex = WidgetDeck::deckColor(3, 2).name(QColor::HexRgb).toUpper();
    QVERIFY2(QToolTip::text().contains(hex), qPrintable(QToolTip::text()));
    // Between the cards there is no chip: the tip goes away.
    moveTo(QPoint(roller.cardRect(CardRollerWidget::LeftCard).right() + 3, 100));
    QTRY_VERIFY(!QToolTip::isVisible());
}

void CardRollerTest::wheel_data()
{
    // A positive angleDelta y rolls backward and a negative one rolls forward; zero counts as
    // backward, and each event emits exactly one roll.
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("direction");

    QTest::newRow("turned away") << 120 << int(DirectionBackward);
    QTest::newRow("no delta") << 0 << int(DirectionBackward);
    QTest::newRow("turned toward") << -120 << int(DirectionForward);
}

void CardRollerTest::wheel()
{
    QFETCH(int, delta);
    QFETCH(int, direction);

    m_deck.reset();
    CardRollerWidget roller;
    roller.resize(kRollerSize);
    QSignalSpy rolls(&roller, &CardRollerWidget::roll);
    const QPointF center = QRectF(roller.rect()).center();
    // Only angleDelta carries the turn; pixelDelta is empty, as from an ordinary mouse wheel.
    QWheelEvent event(center, roller.mapToGlobal(center), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&roller, &event);
    QCOMPARE(rolls.count(), 1);
    // The Direction is read back through QVariant and compared as an int.
    QCOMPARE(int(rolls.first().first().value<Direction>()), direction);
}

TESSARY_REGISTER_TEST(CardRollerTest);
