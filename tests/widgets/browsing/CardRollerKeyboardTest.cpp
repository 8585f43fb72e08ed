/*
 * Tests the card roller without the mouse. Keys emit roll or rowChangedInteractively, and a dotted
 * frame marks the middle card only while the roller has focus. Ctrl+C copies "#RRGGBB", a tab and
 * the label of a visible current chip, and the roller takes that key before a window shortcut can.
 * Pasted or dropped text in the "#RRGGBB" form lands on the chip of exactly that colour, and a
 * chip payload outranks any text it carries. Each case resets the deck and sets page and row in
 * StateStore before it builds the roller, then expects the roller to start on that chip.
 */
#include "CardRollerKeyboardTest.h"

#include "CardRollerWidget.h"
#include "CollectionSettings.h"
#include "DragPayload.h"
#include "DropEvents.h"
#include "MainWidget.h"
#include "StateStore.h"
#include "TestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Corvane;
using Corvane::Test::dragAndDrop;
using Corvane::Test::WidgetDeck;

namespace {

// One fixed size for every roller built here, so focusRect, cardRect and the pixels compared in
// focusMark come from the same geometry in each case.
constexpr QSize kRollerSize(210, 300);
// Seed text for the clipboard; finding it unchanged proves that Ctrl+C copied nothing.
const QString kUntouched = QStringLiteral("untouched");

// Normal on its second card, first chip.
void startOnSecondCard(const WidgetDeck &deck)
{
    // Page 2, row 1 is the chip whose colour copyBeforeWindowShortcuts expects, and the place
    // pasteAndDropText expects when nothing valid arrives.
    deck.reset();
    StateStore().setPageIndex(WidgetDeck::normal, 2);
    StateStore().setRowIndex(WidgetDeck::normal, 1);
}

} // namespace

// Each row gives a collection, a start row on its first shown card, a key with its modifiers, and
// the labels of the roll and row signals that key must emit, in order; an empty list means the key
// is ignored.
void CardRollerKeyboardTest::keys_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("expected");

    const QUuid normal = WidgetDeck::normal;
    const QUuid duvalin = WidgetDeck::duvalin;
    const int none = Qt::NoModifier;
    // Card 2 of Normal has rows 1 to 4.
    QTest::newRow("left") << normal << 2 << int(Qt::Key_Left) << none
                          << QStringList {"roll backward"};
    QTest::newRow("right") << normal << 2 << int(Qt::Key_Right) << none
                           << QStringList {"roll forward"};
    // Up and Down move by one row: from row 2 to row 1 or row 3.
    QTest::newRow("up") << normal << 2 << int(Qt::Key_Up) << none << QStringList {"row 1"};
    QTest::newRow("down") << normal << 2 << int(Qt::Key_Down) << none << QStringList {"row 3"};
    // Home from row 3 goes to row 1, and End from row 2 goes to row 4, the last row of card 2.
    QTest::newRow("home") << normal << 3 << int(Qt::Key_Home) << none << QStringList {"row 1"};
    QTest::newRow("end") << normal << 2 << int(Qt::Key_End) << none << QStringList {"row 4"};
    // KeypadModifier is ignored, unlike Ctrl and Shift below, so the keypad arrows act like the
    // plain ones.
    QTest::newRow("keypad down") << normal << 2 << int(Qt::Key_Down) << int(Qt::KeypadModifier)
                                 << QStringList {"row 3"};
    // At either end the key emits nothing: there is no wrap to the other end and no roll to
    // another card.
    QTest::newRow("up on the first chip")
        << normal << 1 << int(Qt::Key_Up) << none << QStringList {};
    QTest::newRow("down on the last chip")
        << normal << 4 << int(Qt::Key_Down) << none << QStringList {};
    QTest::newRow("home on the first chip")
        << normal << 1 << int(Qt::Key_Home) << none << QStringList {};
    QTest::newRow("end on the last chip")
        << normal << 4 << int(Qt::Key_End) << none << QStringList {};
    // A row left over from a longer card: Up comes back to the last chip.
    QTest::newRow("up from beyond the card")
        << normal << 7 << int(Qt::Key_Up) << none << QStringList {"row 4"};
    // Ctrl or Shift with an arrow key emits nothing.
    QTest::newRow("ctrl+left") << normal << 2 << int(Qt::Key_Left) << int(Qt::ControlModifier)
                               << QStringList {};
    QTest::newRow("shift+down") << normal << 2 << int(Qt::Key_Down) << int(Qt::ShiftModifier)
                                << QStringList {};
    // A key the roller does not handle emits nothing.
    QTest::newRow("other key") << normal << 2 << int(Qt::Key_A) << none << QStringList {};
    // Card 1 of Duvalin hides its made-to-order second chip: the keys pass over it.
    QTest::newRow("down over a hidden chip")
        << duvalin << 1 << int(Qt::Key_Down) << none << QStringList {"row 3"};
    QTest::newRow("up over a hidden chip")
        << duvalin << 3 << int(Qt::Key_Up) << none << QStringList {"row 1"};
}

void CardRollerKeyboardTest::keys()
{
    QFETCH(QUuid, collection);
    QFETCH(int, startRow);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, expected);

    m_deck.reset(collection);
    // Normal starts on card 2, whose rows 1 to 4 the data relies on; Duvalin starts on card 1,
    // which holds the hidden chip.
    StateStore().setPageIndex(collection, collection == WidgetDeck::normal ? 2 : 1);
    StateStore().setRowIndex(collection, startRow);
    // Never shown: keyClick sends the event straight to the widget, so no window focus is needed.
    CardRollerWidget roller;
    roller.resize(kRollerSize);
    // StrongFocus lets the roller take focus both by Tab and by click.
    QCOMPARE(roller.focusPolicy(), Qt::StrongFocus);
    QStringList received;
    // Both signals feed one list, so the order across roll and row signals is checked too.
    connect(&roller, &CardRollerWidget::roll, this, [&](Direction dir) {
        received << (dir == DirectionForward ? QStringLiteral("roll forward")
                                             : QStringLiteral("roll backward"));
    });
    connect(&roller, &CardRollerWidget::rowChangedInteractively, this,
            [&](int row) { received << QStringLiteral("row %1").arg(row); });
    QTest::keyClick(&roller, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(received, expected);
}

// A dotted frame around the current card, only while the roller has the focus.
void CardRollerKeyboardTest::focusMark()
{
    m_deck.reset();
    StateStore().setPageIndex(WidgetDeck::normal, 2);
    QWidget window;
    CardRollerWidget *roller = new CardRollerWidget(&window);
    roller->resize(kRollerSize);
    window.resize(kRollerSize);
    // Focus is only held inside an active window, so the test waits for activation before it moves
    // focus.
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The frame must lie inside the roller, miss every side card and enclose the whole middle
    // card.
    const QRect frame = roller->focusRect();
    QVERIFY(roller->rect().contains(frame));
    for (int card = 0; card < CardRollerWidget::kCardCount; ++card) {
        if (card != CardRollerWidget::MiddleCard)
            QVERIFY(!frame.intersects(roller->cardRect(card)));
    }
    QVERIFY(frame.contains(roller->cardRect(CardRollerWidget::MiddleCard)));

    // Two pictures, without and with focus; only the frame's bottom edge and the middle card are
    // compared.
    roller->clearFocus();
    const QImage unfocused = roller->grab().toImage();
    roller->setFocus();
    QTRY_VERIFY(roller->hasFocus());
    const QImage focused = roller->grab().toImage();
    int changedOnFrame = 0;
    // Counts the pixels on the frame's bottom edge whose colour differs between the two pictures.
    for (int x = frame.left(); x <= frame.right(); ++x) {
        if (unfocused.pixel(x, frame.bottom()) != focused.pixel(x, frame.bottom()))
            ++changedOnFrame;
    }
    // Dotted: some pixels of the frame's bottom line change, not all.
    QVERIFY2(changedOnFrame > frame.width() / 4, qPrintable(QString::number(changedOnFrame)));
    QVERIFY2(changedOnFrame < frame.width() - 2, qPrintable(QString::number(changedOnFrame)));
    // The card itself looks the same.
    const QRect card = roller->cardRect(CardRollerWidget::MiddleCard);
    QCOMPARE(focused.copy(card), unfocused.copy(card));
}

// copied is false where no visible chip stands at the stored row: a hidden made-to-order chip, or
// row 9 on card 2, which has four rows.
void CardRollerKeyboardTest::copyCurrentChip_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<int>("rowIndex");
    QTest::addColumn<bool>("copied");

    QTest::newRow("chip") << WidgetDeck::normal << 2 << 3 << true;
    QTest::newRow("chip of the duvalin card") << WidgetDeck::duvalin << 1 << 3 << true;
    QTest::newRow("hidden made-to-order chip") << WidgetDeck::duvalin << 1 << 2 << false;
    QTest::newRow("row beyond the card") << WidgetDeck::normal << 2 << 9 << false;
}

void CardRollerKeyboardTest::copyCurrentChip()
{
    QFETCH(QUuid, collection);
    QFETCH(int, pageIndex);
    QFETCH(int, rowIndex);
    QFETCH(bool, copied);

    m_deck.reset(collection);
    StateStore().setPageIndex(collection, pageIndex);
    StateStore().setRowIndex(collection, rowIndex);
    CardRollerWidget roller;
    roller.resize(kRollerSize);
    // Seeded so that a copy that does nothing leaves a known text.
    QGuiApplication::clipboard()->setText(kUntouched);
    QTest::keyClick(&roller, Qt::Key_C, Qt::ControlModifier);

    if (!copied) {
        QCOMPARE(QGuiApplication::clipboard()->text(), kUntouched);
        return;
    }
    // Expected text: the deck colour as upper-case "#RRGGBB", a tab, then the chip's label.
    const DB::ColorEntry entry = WidgetDeck::chip(collection, pageIndex, rowIndex);
    const QString label = DB::chipLabel(entry);
    // The label must begin with the chip's code, the part that pasteAndDropText reads back after a
    // tab.
    QVERIFY(label.startsWith(entry.code()));
    QCOMPARE(QGuiApplication::clipboard()->text(),
             WidgetDeck::deckColor(pageIndex, rowIndex).name(QColor::HexRgb).toUpper()
                 + QLatin1Char('\t') + label);
}

// A window shortcut on Ctrl+C, as another widget may have, does not take the key from the
// focused roller.
void CardRollerKeyboardTest::copyBeforeWindowShortcuts()
{
    // Page 2, row 1, whose colour the clipboard must start with after the copy.
    startOnSecondCard(m_deck);
    QWidget window;
    auto *roller = new CardRollerWidget(&window);
    roller->resize(kRollerSize);
    // A window-wide Copy shortcut competes with the roller for Ctrl+C; the spy counts whether it
    // fires.
    auto *shortcut = new QShortcut(QKeySequence::Copy, &window);
    QSignalSpy activated(shortcut, &QShortcut::activated);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    roller->setFocus();
    // QTRY waits because focus is delivered through the event loop.
    QTRY_VERIFY(roller->hasFocus());

    QGuiApplication::clipboard()->setText(kUntouched);
    // Qt offers a shortcut key to the focus widget as a ShortcutOverride event before any shortcut
    // runs, so a count of 0 shows the roller claimed the key.
    QTest::keyClick(roller, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(activated.count(), 0);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        WidgetDeck::deckColor(2, 1).name(QColor::HexRgb).toUpper()));
    // Elsewhere in the window the shortcut works as before.
    roller->clearFocus();
    // Without focus in the roller the key reaches the window, and the shortcut fires once.
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(activated.count(), 1);
}

// Every text is built from the colour of page 3, row 2; only rows marked valid may move the roller
// there.
void CardRollerKeyboardTest::pasteAndDropText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    const QString hex = WidgetDeck::deckColor(3, 2).name(QColor::HexRgb);
    QTest::newRow("colour of a chip") << hex.toUpper() << true;
    QTest::newRow("lower case with whitespace") << QStringLiteral("  %1\n").arg(hex) << true;
    // mid(1) drops the '#', left(6) keeps the '#' and five digits, and appending '0' makes seven
    // digits.
    QTest::newRow("without hash") << hex.mid(1) << false;
    QTest::newRow("five digits") << hex.left(6) << false;
    QTest::newRow("seven digits") << hex + QLatin1Char('0') << false;
    // The sixth digit becomes 'g': the length is right but one character is not hex.
    QTest::newRow("not hex") << hex.left(6) + QLatin1Char('g') << false;
    // The same shape that copyCurrentChip produces: the hex, a tab, then a label.
    QTest::newRow("as copied, with a label") << hex + QStringLiteral("\tN3-2") << true;
    // Two colours on two lines are refused; the first is not taken.
    QTest::newRow("two lines") << hex + QLatin1Char('\n') + hex << false;
    // A chip code alone is not a colour, even though it names the same chip.
    QTest::newRow("a code") << QStringLiteral("N3-2") << false;
}

// Both hand the colour on, with the label's code, and land on the chip of exactly that colour
// (a drop once it has ended); anything but "#RRGGBB", alone or with the label the roller
// copies, is ignored.
void CardRollerKeyboardTest::pasteAndDropText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);

    // Each row runs twice, first as a paste and then as a drop, and each run starts fresh on page
    // 2, row 1.
    for (const bool drop : {false, true}) {
        startOnSecondCard(m_deck);
        MainWidget main(&currentMainWidget);
        main.show();
        CardRollerWidget *roller = main.cardRoller();
        QSignalSpy arrived(roller, &CardRollerWidget::colorArrivedInteractively);
        if (drop) {
            // A plain text mime with no chip payload, so only the text can be read.
            QMimeData mime;
            mime.setText(text);
            const Test::DropAnswer answer
                = dragAndDrop(*roller, roller->dropArea().center(), &mime);
            QCOMPARE(answer.enterAccepted, valid);
            QCOMPARE(answer.moveAccepted, valid);
            // A count of zero right after dragAndDrop returns shows the colour is handed on later,
            // from the event loop, which the QTRY below waits for.
            QCOMPARE(arrived.count(), 0);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(roller, Qt::Key_V, Qt::ControlModifier);
        }
        QTRY_COMPARE(arrived.count(), valid ? 1 : 0);
        // One more round of events, then the count again, proves the colour arrives exactly once.
        QCoreApplication::processEvents();
        QCOMPARE(arrived.count(), valid ? 1 : 0);
        if (valid) {
            // The signal's second argument is the list of codes: N3-2 when the text carried a
            // label after a tab, and empty otherwise.
            const QStringList codes = text.contains(QLatin1Char('\t'))
                ? QStringList {QStringLiteral("N3-2")}
                : QStringList();
            QCOMPARE(arrived.first().at(1).toStringList(), codes);
        }
        const StateStore store;
        // Valid text lands on page 3, row 2, the chip of that exact colour; invalid text leaves
        // page 2, row 1.
        QCOMPARE(store.pageIndex(WidgetDeck::normal), valid ? 3 : 2);
        QCOMPARE(store.rowIndex(WidgetDeck::normal), valid ? 2 : 1);
    }
}

// Chips dragged out carry a colour text too; the payload still decides: the roller's own
// chips are refused, and a chip from My Palette goes to that chip, not to its colour's.
void CardRollerKeyboardTest::ownChipsKeepTheirPayload()
{
    startOnSecondCard(m_deck);
    MainWidget main(&currentMainWidget);
    main.show();
    CardRollerWidget *roller = main.cardRoller();
    // Chip page 3, row 2; its payload must decide where each drop goes.
    const DB::ColorEntry chip = WidgetDeck::chip(WidgetDeck::normal, 3, 2);

    // Wrapped in unique_ptr because the test owns the mime data it builds.
    const std::unique_ptr<QMimeData> own(chipMimeData(CardRoller, WidgetDeck::normal, chip));
    // The mime carries text as well, so the refusal below comes from the CardRoller source, not
    // from missing text.
    QVERIFY(own->hasText());
    QCOMPARE(dragAndDrop(*roller, roller->dropArea().center(), own.get()).moveAccepted, false);

    const std::unique_ptr<QMimeData> fromPalette(chipMimeData(MyPalette, WidgetDeck::normal, chip));
    // A text naming another chip's colour, which the payload must win over.
    fromPalette->setText(WidgetDeck::deckColor(4, 1).name(QColor::HexRgb));
    // Accepted, and it lands on page 3, row 2 from the payload, not on page 4, row 1 from the
    // text.
    QVERIFY(dragAndDrop(*roller, roller->dropArea().center(), fromPalette.get()).moveAccepted);
    QCOMPARE(StateStore().pageIndex(WidgetDeck::normal), 3);
    QCOMPARE(StateStore().rowIndex(WidgetDeck::normal), 2);
}

TESSARY_REGISTER_TEST(CardRollerKeyboardTest);
