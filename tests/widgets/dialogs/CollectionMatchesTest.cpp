#include "CollectionMatchesTest.h"

#include "CardRollerWidget.h"
#include "ChipDrag.h"
#include "CollectionMatchesMenu.h"
#include "CollectionMatchesPopup.h"
#include "DialogAnswer.h"
#include "DragPayload.h"
#include "MainWidget.h"
#include "MyPaletteFullWidget.h"
#include "MyPaletteWidget.h"
#include "SelectNearestColorDialog.h"
#include "StateStore.h"
#include "TestMain.h"
#include "TestShots.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using namespace Corvane;
using Corvane::Test::WidgetDeck;

namespace {

// The deck's two collections: N1-1 and D1-1 share their CIELAB value; N4-1 lies far from
// every Duvalin chip. Duvalin's intervals are 1 and 8, Normal has none (the default, 0.05).
const QString kDeckFile = QStringLiteral("widgets.db");

// The widget's picture at one and at two device pixels per pixel, for a look by eye.
void keepShots(QWidget *widget, const QString &name)
{
    Corvane::Test::keepShot(widget->grab().toImage(), name);
    QPixmap twice(widget->size() * 2);
    twice.setDevicePixelRatio(2);
    widget->render(&twice);
    Corvane::Test::keepShot(twice.toImage(), name + QStringLiteral("-2x"));
}

CollectionMatchesPopup *shownPopup()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *popup = qobject_cast<CollectionMatchesPopup *>(widget);
        if (popup && popup->isVisible())
            return popup;
    }
    return nullptr;
}

void rightClick(QWidget *widget, const QPoint &position)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, widget->mapToGlobal(position));
    QApplication::sendEvent(widget, &event);
}

// The context-menu key, which Qt sends to the focus widget with a point of its own.
void menuKey(QWidget *widget)
{
    const QPoint middle = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &event);
}

// "collection code difference nearness" per row.
QStringList rowTexts(const CollectionMatchesPopup &popup)
{
    QStringList texts;
    for (int row = 0; row < popup.rows().size(); ++row)
        texts << QStringList {popup.rows().at(row).collectionName, popup.rows().at(row).chip.code(),
                              popup.differenceText(row), popup.nearnessText(row)}
                     .join(QLatin1Char(' '));
    return texts;
}

} // namespace

void CollectionMatchesTest::init()
{
    setDragRunner([](QWidget *, const QMimeData &) { return Qt::IgnoreAction; });
    m_deck = std::make_unique<WidgetDeck>();
    m_deck->fixture.addSetting(kDeckFile, 2, QStringLiteral("cie2000.delta.intervals"),
                               QStringLiteral("1,8"));
    m_deck->reset();
}

void CollectionMatchesTest::cleanup()
{
    while (CollectionMatchesPopup *popup = shownPopup())
        popup->close();
    setDragRunner({});
    m_deck.reset();
}

void CollectionMatchesTest::rowsSayHowNear_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QColor>("nearness");

    // Each collection's own intervals judge its match; the chip's own collection is not listed.
    QTest::newRow("the same colour: a match")
        << WidgetDeck::normal << 1 << 1 << QStringList {"Duvalin D1-1 \u0394E 0.00 match"}
        << QColor(120, 205, 120);
    QTest::newRow("between the intervals")
        << WidgetDeck::normal << 2 << 3 << QStringList {"Duvalin D1-3 \u0394E 7.33 close"}
        << QColor(232, 184, 72);
    QTest::newRow("past the last interval")
        << WidgetDeck::normal << 4 << 1 << QStringList {"Duvalin D2-1 \u0394E 8.75 far"}
        << QColor(240, 118, 96);
    QTest::newRow("the default interval")
        << WidgetDeck::duvalin << 2 << 2 << QStringList {"Normal N2-2 \u0394E 0.00 match"}
        << QColor(120, 205, 120);
}

void CollectionMatchesTest::rowsSayHowNear()
{
    QFETCH(QUuid, collection);
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(QStringList, rows);
    QFETCH(QColor, nearness);

    CollectionMatchesPopup popup(collection, WidgetDeck::chip(collection, page, row));
    QCOMPARE(rowTexts(popup), rows);
    const CollectionMatchesPopup::Row &match = popup.rows().first();
    QCOMPARE(CollectionMatchesPopup::nearnessColor(match.rank, match.ranks), nearness);
    const CollectionMatchesPopup::Layout &layout = popup.layout();
    QCOMPARE(popup.size(), layout.size);
    QVERIFY(layout.caption.bottom() < layout.rows.first().top());
    QVERIFY(layout.swatches.first().right() < layout.names.first().left());
    QVERIFY(layout.names.first().right() < layout.differences.first().left());
    QVERIFY(QRect(QPoint(), layout.size).contains(layout.rows.last()));
    keepShots(&popup, QStringLiteral("matches-%1").arg(QTest::currentDataTag()));
}

void CollectionMatchesTest::rightClickOnAChip_data()
{
    QTest::addColumn<QString>("where"); // roller, palette or full
    QTest::addColumn<bool>("onChip");
    QTest::addColumn<QString>("key"); // empty: a right click; "menu" or "shift+f10"

    QTest::newRow("card roller") << QStringLiteral("roller") << true << QString();
    QTest::newRow("card roller, off the chips") << QStringLiteral("roller") << false << QString();
    QTest::newRow("card roller, its current row by the menu key")
        << QStringLiteral("roller") << true << QStringLiteral("menu");
    QTest::newRow("My Palette") << QStringLiteral("palette") << true << QString();
    QTest::newRow("My Palette, empty cell") << QStringLiteral("palette") << false << QString();
    QTest::newRow("My Palette, its current cell by the menu key")
        << QStringLiteral("palette") << true << QStringLiteral("menu");
    QTest::newRow("My Palette, its current cell by Shift+F10")
        << QStringLiteral("palette") << true << QStringLiteral("shift+f10");
    QTest::newRow("My Palette, an empty current cell by the menu key")
        << QStringLiteral("palette") << false << QStringLiteral("menu");
    QTest::newRow("full palette view") << QStringLiteral("full") << true << QString();
}

// A right click on any chip lists that chip's matches, and so does the context-menu key for
// the chip the keyboard marks; off the chips nothing opens.
void CollectionMatchesTest::rightClickOnAChip()
{
    QFETCH(QString, where);
    QFETCH(bool, onChip);
    QFETCH(QString, key);
    const bool byKeyboard = !key.isEmpty();

    MainWidget main(&currentMainWidget);
    main.show();
    const DB::ColorEntry chip = WidgetDeck::chip(WidgetDeck::normal, 1, 1);
    main.myPalette()->insertChip(WidgetDeck::normal, chip);
    // The card roller lays out its chips as it paints; its current row is N1-1's.
    main.grab();
    const QPoint cell(onChip ? 0 : 1, 0);
    QWidget *target = nullptr;
    QRect chipRect; // where the chip stands in the target
    if (where == QLatin1String("roller")) {
        target = main.cardRoller();
        chipRect = onChip ? main.cardRoller()->chips(CardRollerWidget::MiddleCard).at(0).rect
                          : QRect(1, 1, 1, 1);
    } else if (where == QLatin1String("palette")) {
        target = main.myPalette();
        chipRect = main.myPalette()->cellRect(cell);
        if (byKeyboard)
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, chipRect.center());
    } else {
        target = main.myPaletteFull();
        main.myPaletteFull()->show();
        chipRect = main.myPaletteFull()->cellRect(cell);
    }
    if (key == QLatin1String("shift+f10"))
        QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
    else if (byKeyboard)
        menuKey(target);
    else
        rightClick(target, chipRect.center());
    CollectionMatchesPopup *popup = shownPopup();
    QCOMPARE(popup != nullptr, onChip);
    if (!popup)
        return;
    QCOMPARE(rowTexts(*popup), QStringList {"Duvalin D1-1 \u0394E 0.00 match"});
    // From the keyboard the popup opens at the chip, not at the point Qt gives.
    const QPoint expected = target->mapToGlobal(byKeyboard ? chipRect.bottomLeft() + QPoint(0, 1)
                                                           : chipRect.center());
    QCOMPARE(popup->pos().x(), expected.x());
}

// A click on a row goes to that chip in its collection and closes the popup.
void CollectionMatchesTest::clickGoesToTheMatch()
{
    MainWidget main(&currentMainWidget);
    main.show();
    CollectionMatchesPopup *popup = main.collectionMatches()->open(
        {WidgetDeck::normal, WidgetDeck::chip(WidgetDeck::normal, 2, 3).id, QRect()},
        QPoint(10, 10), &main);
    QVERIFY(popup);
    keepShots(popup, QStringLiteral("matches-shown"));
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, popup->layout().rows.first().center());
    QVERIFY(!shownPopup());
    const StateStore store;
    QCOMPARE(store.uuidOfLastUsedCollection(), WidgetDeck::duvalin);
    // N2-3's match is D1-3.
    QCOMPARE(store.pageIndex(WidgetDeck::duvalin), 1);
    QCOMPARE(store.rowIndex(WidgetDeck::duvalin), 3);
}

// A row dragged out carries its chip as a scheme's chip does.
void CollectionMatchesTest::dragCarriesTheMatch()
{
    CollectionMatchesPopup popup(WidgetDeck::normal, WidgetDeck::chip(WidgetDeck::normal, 1, 1));
    popup.show();
    int source = 0;
    QUuid collection;
    DB::ColorEntry carried;
    setDragRunner([&](QWidget *, const QMimeData &mime) {
        source = payloadSource(&mime);
        decodeChip(&mime, collection, carried);
        return Qt::CopyAction;
    });
    QSignalSpy chosen(&popup, &CollectionMatchesPopup::chipChosen);
    const QPoint start = popup.layout().rows.first().center();
    QTest::mousePress(&popup, Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent move(QEvent::MouseMove, start + QPoint(30, 0),
                     popup.mapToGlobal(start + QPoint(30, 0)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&popup, &move);
    QCOMPARE(source, int(ColorSchemer));
    QCOMPARE(collection, WidgetDeck::duvalin);
    QCOMPARE(carried.code(), QStringLiteral("D1-1"));
    QTest::mouseRelease(&popup, Qt::LeftButton, Qt::NoModifier, start);
    QCOMPARE(chosen.count(), 0);
}

// Leaving the nearest-colour dialog for a match in another collection closes the dialog and
// goes to that match.
void CollectionMatchesTest::choosingFromTheNearestDialogClosesIt()
{
    MainWidget main(&currentMainWidget);
    main.show();
    bool popupOpened = false;
    Corvane::Test::DialogAnswer<SelectNearestColorDialog> answer(
        [&popupOpened](SelectNearestColorDialog *shown) {
            rightClick(shown, shown->swatchRects().first().center());
            CollectionMatchesPopup *popup = shownPopup();
            popupOpened = popup != nullptr;
            if (!popup) {
                shown->reject();
                return;
            }
            QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier,
                              popup->layout().rows.first().center());
        });
    const QColor chip = WidgetDeck::deckColor(2, 3);
    main.selectNearestColor(QColor(chip.red() + 3, chip.green(), chip.blue()));
    QVERIFY(answer.answered());
    QVERIFY(popupOpened);
    QCOMPARE(StateStore().uuidOfLastUsedCollection(), WidgetDeck::duvalin);
}

TESSARY_REGISTER_TEST(CollectionMatchesTest);
