/*
 * Checks the ways a chip reaches My Palette: dragging from each source page, arrow-key marking
 * worked out by chipAfterArrowKey, the insert keys with and without a selected cell, the
 * nearest-colour dialog, and a palette that is already full. init builds a fresh WidgetDeck for
 * each test function, adding settings, contrast scheme rows, a trend group with three entries and
 * a locale string to the fixture, then stores page 1, row 1 and the contrast scheme kind; cleanup
 * destroys the deck. Each test builds its own MainWidget and opens the source page through
 * showSource. Drags go through a drag runner: initTestCase installs one that refuses every drag,
 * and dragCarriesPressedChip swaps in a recording runner and puts the refusing one back.
 */
#include "ChipToPaletteTest.h"

#include "CardRollerWidget.h"
#include "ChipDrag.h"
#include "ColorSchemerDuvalineWidget.h"
#include "ColorSchemerWidget.h"
#include "ColorVistralViewport.h"
#include "ColorVistralWidget.h"
#include "DialogAnswer.h"
#include "DragPayload.h"
#include "MainWidget.h"
#include "MyPaletteWidget.h"
#include "PaletteModel.h"
#include "SelectNearestColorDialog.h"
#include "StateStore.h"
#include "TabPageHelpers.h"
#include "TestMain.h"

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <QUndoStack>

using namespace Corvane;
using Corvane::Test::WidgetDeck;

namespace {

// Name of the fixture database that every setting and inserted row below goes into.
const QString kDeck = QStringLiteral("widgets.db");
// Collection ids written into the COLLECTION_ID columns; they pair with WidgetDeck::normal and
// WidgetDeck::duvalin.
constexpr qint64 kNormalId = 1;
constexpr qint64 kDuvalinId = 2;
// Means "no cell selected" in the insertKeys rows; it lies outside any palette cell.
const QPoint kNoCell(-1, -1);
// Text of the LOCALE row for mypalette.full.note, compared verbatim with the note and the tooltip.
const QString kFullNote = QStringLiteral("Min palett er full");

// Passed as int through the data columns and dispatched on by showSource and
// dragCarriesPressedChip.
enum Source { Roller, MaskedRoller, Schemer, DuvalinSchemer, TrendColors, Palette };

// A chip of the deck by collection, card and row; page 0 names no chip.
struct ChipAt
{
    QUuid collection;
    // insertKeys checks page == 0 to expect an empty palette instead of a chip.
    int page = 0;
    int row = 0;
};

// What one drag carried: the chip's row id, or the colour of a bare colour.
struct Carried
{
    // Counts calls to the drag runner, so a second, unwanted drag shows up as 2.
    int drags = 0;
    // Stays -1 when the payload was a bare colour; the expected Carried has the same default, so
    // the comparison still holds.
    qint64 rowId = -1;
    // Stays an invalid QColor for chip payloads, matching the expected default.
    QColor color;
};

// Builds a mouse event and delivers it at once with sendEvent, so the held buttons can be given
// exactly; the global position comes from mapToGlobal.
void mouse(QWidget *widget, QEvent::Type type, const QPoint &position, Qt::MouseButtons buttons)
{
    // Moves report no triggering button while `buttons` carries what is held; presses and releases
    // report the left button.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Presses at `from` and moves, the button held, to `to`.
void pressAndMove(QWidget *widget, const QPoint &from, const QPoint &to)
{
    // No release follows; in the tests the drag runner runs between the move and the next event.
    mouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(widget, QEvent::MouseMove, to, Qt::LeftButton);
}

// Key clicks need an active window. QVERIFY here only returns from this helper, so a failed wait
// is recorded but the caller goes on.
void activate(QWidget &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Shows the page a source lives on, painted, with the keyboard focus on it.
QWidget *showSource(MainWidget &main, int source)
{
    switch (source) {
    case Schemer:
        main.showTabPage(PageOfColorSchemes);
        return main.schemer();
    case DuvalinSchemer:
        // The collection switch comes before the page switch, so the schemes page shows Duvalin's
        // schemer.
        main.collectionChangedInteractively(WidgetDeck::duvalin);
        main.showTabPage(PageOfColorSchemes);
        return main.duvalinSchemer();
    case TrendColors:
        main.showTabPage(PageOfColorVistral);
        return main.trendColorsPage();
    case Palette:
        // My Palette is visible without switching pages.
        return main.myPalette();
    case MaskedRoller:
        // Duvalin's second chip is made to order, hidden behind the overlay.
        StateStore().setRowIndex(WidgetDeck::duvalin, 2);
        // The row was stored before the switch, so the collection opens on row 2 instead of the
        // row 1 that init stored.
        main.collectionChangedInteractively(WidgetDeck::duvalin);
        return main.cardRoller();
    default:
        return main.cardRoller();
    }
}

} // namespace

// Lets ChipAt serve as a QTest data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(ChipAt)

void ChipToPaletteTest::initTestCase()
{
    // Any drag a test provokes returns IgnoreAction at once.
    setDragRunner([](QWidget *, const QMimeData &) { return Qt::IgnoreAction; });
}

// Normal's chip N1-1 has a contrast scheme of two lines (N2-1, N2-2 of segment 2; N4-1, N4-2
// of segment 3) and a trend group of N2-3, N3-1, N3-2; Duvalin's D1-1 has its three contrast
// proposals D1-2, D1-3, D2-1.
void ChipToPaletteTest::init()
{
    // A new deck for every test function; cleanup destroys it.
    m_deck = std::make_unique<WidgetDeck>();
    m_deck->fixture.addSetting(kDeck, kNormalId, QStringLiteral("mode.card"),
                               QStringLiteral("ModeColorToColor"));
    m_deck->fixture.addSetting(kDeck, kNormalId, QStringLiteral("has.color.schemes.page"), 1);
    // Card mode, a colour schemes page and at most two chips on a page are set before the first
    // reset.
    m_deck->fixture.addSetting(kDeck, kNormalId, QStringLiteral("max.chips.on.a.page"), 2);
    m_deck->reset();
    // Inserts one ROW_SCHEME_MAP row that proposes schemeChip for chip under a scheme kind, at the
    // given page and row order.
    const auto addSchemeRow = [this](qint64 collectionId, const DB::ColorEntry &chip, int scheme,
                                     const DB::ColorEntry &schemeChip, int pageOrder, int order) {
        m_deck->fixture.insert(kDeck, QStringLiteral("ROW_SCHEME_MAP"),
                               {{QStringLiteral("COLLECTION_ID"), collectionId},
                                {QStringLiteral("ROW_ID"), chip.id},
                                {QStringLiteral("SCHEME_ID"), scheme},
                                {QStringLiteral("SCHEME_ROW_ID"), schemeChip.id},
                                {QStringLiteral("PAGE_ORDER"), pageOrder},
                                {QStringLiteral("ROW_ORDER"), order}});
    };
    const DB::ColorEntry first = WidgetDeck::chip(WidgetDeck::normal, 1, 1);
    int order = 0;
    // N1-1's four contrast proposals take ROW_ORDER 0 to 3, all on page order 0.
    for (const auto &[page, row] : {std::pair(2, 1), {2, 2}, {4, 1}, {4, 2}})
        addSchemeRow(kNormalId, first, Contrast, WidgetDeck::chip(WidgetDeck::normal, page, row), 0,
                     order++);
    const DB::ColorEntry duvalin = WidgetDeck::chip(WidgetDeck::duvalin, 1, 1);
    addSchemeRow(kDuvalinId, duvalin, WideContrast, WidgetDeck::chip(WidgetDeck::duvalin, 1, 2), 0,
                 0);
    addSchemeRow(kDuvalinId, duvalin, Contrast, WidgetDeck::chip(WidgetDeck::duvalin, 1, 3), 0, 0);
    // D2-1 sits on page order 1, after the two page-order-0 proposals.
    addSchemeRow(kDuvalinId, duvalin, WideContrast, WidgetDeck::chip(WidgetDeck::duvalin, 2, 1), 1,
                 0);
    // insert returns the new group's id; tests use it to find the group's chips and icon in the
    // trend viewport. DEFAULT_OPEN is 1, and dragCarriesPressedChip reads the group's chip rects
    // without opening it.
    m_trendGroup = m_deck->fixture.insert(kDeck, QStringLiteral("VISTRAL_GROUP"),
                                          {{QStringLiteral("COLLECTION_ID"), kNormalId},
                                           {QStringLiteral("NAME"), "Spring"},
                                           {QStringLiteral("DEFAULT_OPEN"), 1},
                                           {QStringLiteral("ORDER"), 1}});
    order = 0;
    // Entries get ORDER 0, 1, 2 for N2-3, N3-1, N3-2 and carry each chip's own RGB, which the
    // trend drag is expected to carry.
    for (const auto &[page, row] : {std::pair(2, 3), {3, 1}, {3, 2}}) {
        const DB::ColorEntry chip = WidgetDeck::chip(WidgetDeck::normal, page, row);
        m_deck->fixture.insert(kDeck, QStringLiteral("VISTRAL_ENTRY"),
                               {{QStringLiteral("COLLECTION_ID"), kNormalId},
                                {QStringLiteral("VISTRAL_GROUP_ID"), m_trendGroup},
                                {QStringLiteral("ROW_ID"), chip.id},
                                {QStringLiteral("NAME_1"), QStringLiteral("Trend %1").arg(order)},
                                {QStringLiteral("NAME_2"), chip.code()},
                                {QStringLiteral("RED"), chip.red},
                                {QStringLiteral("GREEN"), chip.green},
                                {QStringLiteral("BLUE"), chip.blue},
                                {QStringLiteral("ORDER"), order}});
        ++order;
    }
    m_deck->fixture.insert(kDeck, QStringLiteral("LOCALE"),
                           {{QStringLiteral("COLLECTION_ID"), kNormalId},
                            {QStringLiteral("KEY"), QStringLiteral("mypalette.full.note")},
                            {QStringLiteral("STRING"), kFullNote}});
    // The deck is reset again once every fixture row is in, and the state store is written only
    // after that.
    m_deck->reset();
    const StateStore store;
    // Both collections start on page 1, row 1, so the roller's middle card starts at chip 1-1,
    // which the drag and insert rows expect.
    for (const QUuid &collection : {WidgetDeck::normal, WidgetDeck::duvalin}) {
        store.setPageIndex(collection, 1);
        store.setRowIndex(collection, 1);
    }
    // The schemer shows Normal's contrast proposals, the four rows inserted above.
    store.setSchemeKind(WidgetDeck::normal, Contrast);
}

void ChipToPaletteTest::cleanup()
{
    // std::unique_ptr::reset, destroying the deck; this is not WidgetDeck::reset.
    m_deck.reset();
}

void ChipToPaletteTest::dragCarriesPressedChip_data()
{
    QTest::addColumn<int>("source");
    QTest::newRow("card roller") << int(Roller);
    QTest::newRow("colour schemer") << int(Schemer);
    QTest::newRow("duvalin schemer") << int(DuvalinSchemer);
    QTest::newRow("trend colours") << int(TrendColors);
    QTest::newRow("My Palette") << int(Palette);
}

// The button goes down near the edge of one chip and the pointer crosses into its neighbour
// before the drag begins: the drag carries the chip pressed. A later press beside the chips
// drags nothing, even when the pointer then moves over a chip.
void ChipToPaletteTest::dragCarriesPressedChip()
{
    QFETCH(int, source);

    MainWidget main(&currentMainWidget);
    main.show();
    QWidget *page = showSource(main, source);
    QWidget *target = page;
    std::vector<QRect> chips; // the pressed chip first, then its neighbour
    // The point (1,1) is outside every chip for the pages that keep it; the trend case moves it
    // onto the group header.
    QPoint beside(1, 1);
    // Roller and schemer chips have their neighbour below, so the press goes near the bottom edge;
    // the others press near the right edge.
    bool downwards = false;
    Carried expected;
    switch (source) {
    case Roller: {
        // grab() paints the page off screen before its chip rects are read.
        page->grab();
        const auto &rects = main.cardRoller()->chipRects(CardRollerWidget::MiddleCard);
        chips = {rects.at(0), rects.at(1)};
        downwards = true;
        expected.rowId = WidgetDeck::chip(WidgetDeck::normal, 1, 1).id;
        break;
    }
    case Schemer: {
        page->grab();
        const ChipStrip &shown = main.schemer()->chips();
        QCOMPARE(shown.size(), 4);
        chips = {shown.at(0).rect, shown.at(2).rect}; // the first chip of each line
        downwards = true;
        expected.rowId = shown.at(0).rowId;
        break;
    }
    case DuvalinSchemer: {
        page->grab();
        const ChipStrip &shown = main.duvalinSchemer()->chips();
        QCOMPARE(shown.size(), 3);
        chips = {shown.at(0).rect, shown.at(1).rect};
        expected.rowId = shown.at(0).rowId;
        break;
    }
    case TrendColors: {
        ColorVistralViewport *content = main.trendColorsPage()->content();
        // On the trend page the mouse events go to the viewport, not to the page.
        target = content;
        const ChipStrip &entries = content->chips(m_trendGroup);
        QCOMPARE(entries.size(), 3);
        chips = {entries.at(0).rect, entries.at(1).rect};
        // On the group's header, beside its icon.
        beside = content->iconRect(m_trendGroup).center() + QPoint(40, 0);
        // A trend entry's drag carries a colour, so expected holds N2-3's RGB and its rowId stays
        // -1.
        const DB::ColorEntry first = WidgetDeck::chip(WidgetDeck::normal, 2, 3);
        expected.color = QColor(first.red, first.green, first.blue);
        break;
    }
    default: {
        MyPaletteWidget *palette = main.myPalette();
        // Into an empty palette the two chips land in cells (0,0) and (1,0), which are side by
        // side.
        palette->insertChip(WidgetDeck::normal, WidgetDeck::chip(WidgetDeck::normal, 3, 1));
        palette->insertChip(WidgetDeck::normal, WidgetDeck::chip(WidgetDeck::normal, 3, 2));
        chips = {palette->cellRect(QPoint(0, 0)), palette->cellRect(QPoint(1, 0))};
        expected.rowId = WidgetDeck::chip(WidgetDeck::normal, 3, 1).id;
        break;
    }
    }

    Carried carried;
    // Trend payloads are decoded as a colour; others are decoded as a chip, and the row id counts
    // only when decodeChip returns 0.
    setDragRunner([&carried](QWidget *, const QMimeData &mime) {
        ++carried.drags;
        QUuid collection;
        DB::ColorEntry entry;
        if (payloadSource(&mime) == ColorVistral)
            decodeColor(&mime, carried.color);
        else if (decodeChip(&mime, collection, entry) == 0)
            carried.rowId = entry.id;
        return Qt::CopyAction;
    });
    const QRect pressed = chips.at(0);
    // One pixel inside the edge. For a rect at y 0 with height 10, bottom() is 9, so the press
    // lands at y 8.
    const QPoint nearEdge = downwards ? QPoint(pressed.center().x(), pressed.bottom() - 1)
                                      : QPoint(pressed.right() - 1, pressed.center().y());
    // The move ends on the neighbour's centre, yet the drag must carry the pressed chip.
    pressAndMove(target, nearEdge, chips.at(1).center());
    QCOMPARE(carried.drags, 1);
    QCOMPARE(carried.rowId, expected.rowId);
    QCOMPARE(carried.color, expected.color);

    // The drag swallowed the release; the next press is beside the chips.
    pressAndMove(target, beside, chips.at(1).center());
    // The release ends the second gesture; a count still at 1 shows that the press beside the
    // chips started no drag.
    mouse(target, QEvent::MouseButtonRelease, chips.at(1).center(), Qt::NoButton);
    QCOMPARE(carried.drags, 1);
    // The runner holds a reference to the local `carried`, so it is replaced before the function
    // returns.
    setDragRunner([](QWidget *, const QMimeData &) { return Qt::IgnoreAction; });
}

void ChipToPaletteTest::arrowSteps_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("next");

    // Chips 0 to 3 on the first line, 20 wide; 4 and 5 on the second, 30 wide.
    QTest::newRow("the first arrow goes to the first chip") << -1 << int(Qt::Key_Up) << 0;
    QTest::newRow("right") << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("right from a line's end goes on to the next line")
        << 3 << int(Qt::Key_Right) << 4;
    QTest::newRow("right stops at the last chip") << 5 << int(Qt::Key_Right) << 5;
    QTest::newRow("left stops at the first chip") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("down to the chip nearest below") << 2 << int(Qt::Key_Down) << 5;
    QTest::newRow("up to the chip nearest above") << 5 << int(Qt::Key_Up) << 2;
    QTest::newRow("down on the last line stays") << 4 << int(Qt::Key_Down) << 4;
    QTest::newRow("up on the first line stays") << 3 << int(Qt::Key_Up) << 3;
    // A key that is no arrow gives -1.
    QTest::newRow("no arrow key") << 1 << int(Qt::Key_Insert) << -1;
}

void ChipToPaletteTest::arrowSteps()
{
    QFETCH(int, current);
    QFETCH(int, key);
    QFETCH(int, next);

    std::vector<QRect> chips;
    // First line: x at 0, 21, 42, 63, each 20 wide. Going down from chip 2 (centre x 51), chip 5
    // (centre 45) is nearer than chip 4 (centre 14).
    for (int i = 0; i < 4; ++i)
        chips.emplace_back(i * 21, 0, 20, 10);
    // Second line at y 11. Going up from chip 5 (centre 45), chip 2 (centre 51) beats chip 1
    // (centre 30).
    for (int i = 0; i < 2; ++i)
        chips.emplace_back(i * 31, 11, 30, 10);
    QCOMPARE(chipAfterArrowKey(chips, current, key), next);
    // With no chips, every key and current index gives -1.
    QCOMPARE(chipAfterArrowKey({}, current, key), -1);
}

void ChipToPaletteTest::insertKeys_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QList<int>>("arrows");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("selected"); // a cell selected before, or none
    QTest::addColumn<ChipAt>("expected"); // the chip put in, or none
    QTest::addColumn<QPoint>("cell"); // where it goes

    const QList<int> none;
    const int right = Qt::Key_Right;
    const int down = Qt::Key_Down;
    const int insert = Qt::Key_Insert;
    const int ret = Qt::Key_Return;
    const int plain = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    const QUuid normal = WidgetDeck::normal;
    const QUuid duvalin = WidgetDeck::duvalin;
    const QPoint first(0, 0);

    QTest::newRow("card roller, Insert")
        << int(Roller) << none << insert << plain << kNoCell << ChipAt {normal, 1, 1} << first;
    QTest::newRow("card roller, Ctrl+Return")
        << int(Roller) << none << ret << ctrl << kNoCell << ChipAt {normal, 1, 1} << first;
    QTest::newRow("card roller, Ctrl+Enter on the keypad")
        << int(Roller) << none << int(Qt::Key_Enter)
        << int(Qt::ControlModifier | Qt::KeypadModifier) << kNoCell << ChipAt {normal, 1, 1}
        << first;
    // Plain Insert ignores the selected cell and fills the first empty cell.
    QTest::newRow("card roller, Insert passes the selected cell by")
        << int(Roller) << none << insert << plain << QPoint(2, 1) << ChipAt {normal, 1, 1} << first;
    QTest::newRow("card roller, Shift+Insert: into the selected cell")
        << int(Roller) << none << insert << shift << QPoint(2, 1) << ChipAt {normal, 1, 1}
        << QPoint(2, 1);
    QTest::newRow("card roller, Shift+Insert without a selection: the first empty cell")
        << int(Roller) << none << insert << shift << kNoCell << ChipAt {normal, 1, 1} << first;
    // Return without Ctrl puts nothing in.
    QTest::newRow("card roller, Return alone")
        << int(Roller) << none << ret << plain << kNoCell << ChipAt {} << first;
    // The Duvalin roller sits on row 2, behind the overlay, and nothing goes in.
    QTest::newRow("card roller, a chip behind the made-to-order overlay")
        << int(MaskedRoller) << none << insert << plain << kNoCell << ChipAt {} << first;
    // The first arrow only marks chip 0 (N2-1); the second moves to chip 1 (N2-2).
    QTest::newRow("colour schemer, second chip")
        << int(Schemer) << QList<int> {right, right} << insert << plain << kNoCell
        << ChipAt {normal, 2, 2} << first;
    // The first Down marks chip 0; the second moves to the line below, where N4-1 starts.
    QTest::newRow("colour schemer, a chip of the second line")
        << int(Schemer) << QList<int> {down, down} << ret << ctrl << kNoCell
        << ChipAt {normal, 4, 1} << first;
    QTest::newRow("colour schemer, Shift+Insert: into the selected cell")
        << int(Schemer) << QList<int> {right, right} << insert << shift << QPoint(3, 3)
        << ChipAt {normal, 2, 2} << QPoint(3, 3);
    // No arrow was pressed, so no chip is marked and the key inserts nothing.
    QTest::newRow("colour schemer, no chip marked yet")
        << int(Schemer) << none << insert << plain << kNoCell << ChipAt {} << first;
    QTest::newRow("duvalin schemer, the contrast proposal")
        << int(DuvalinSchemer) << QList<int> {right, right} << insert << plain << kNoCell
        << ChipAt {duvalin, 1, 3} << first;
    // Down marks entry 0 (N2-3); Right moves to entry 1, which stands for N3-1.
    QTest::newRow("trend colours, the chip the second colour stands for")
        << int(TrendColors) << QList<int> {down, right} << insert << plain << kNoCell
        << ChipAt {normal, 3, 1} << first;
    QTest::newRow("trend colours, Shift+Insert: into the selected cell")
        << int(TrendColors) << QList<int> {down, right} << insert << shift << QPoint(5, 0)
        << ChipAt {normal, 3, 1} << QPoint(5, 0);
    QTest::newRow("duvalin schemer, Shift+Insert: into the selected cell")
        << int(DuvalinSchemer) << QList<int> {right} << insert << shift << QPoint(0, 3)
        << ChipAt {duvalin, 1, 2} << QPoint(0, 3);
}

// The keys put a chip in as one undo step; Ctrl+Z in My Palette takes it out again.
void ChipToPaletteTest::insertKeys()
{
    QFETCH(int, source);
    QFETCH(QList<int>, arrows);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, selected);
    QFETCH(ChipAt, expected);
    QFETCH(QPoint, cell);

    MainWidget main(&currentMainWidget);
    activate(main);
    QWidget *page = showSource(main, source);
    page->grab();
    MyPaletteWidget *palette = main.myPalette();
    // Clicking a cell selects it before the keys are sent.
    if (selected != kNoCell)
        QTest::mouseClick(palette, Qt::LeftButton, Qt::NoModifier,
                          palette->cellRect(selected).center());
    // Focus goes back to the source page, which the click on the palette may have taken.
    page->setFocus();
    for (int arrow : arrows)
        QTest::keyClick(page, Qt::Key(arrow));
    QTest::keyClick(page, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    if (expected.page == 0) {
        QVERIFY(palette->isEmpty());
        return;
    }
    QCOMPARE(palette->rowIdAt(cell),
             WidgetDeck::chip(expected.collection, expected.page, expected.row).id);
    // Every other cell stays empty, so exactly one chip went in.
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        if (PaletteModel::cellAt(index) != cell)
            QVERIFY(!palette->model().hasChip(PaletteModel::cellAt(index)));
    }
    palette->setFocus();
    // QTRY waits for the focus change before Ctrl+Z is sent.
    QTRY_VERIFY(palette->hasFocus());
    QTest::keyClick(palette, Qt::Key_Z, Qt::ControlModifier);
    // One Ctrl+Z empties the palette, so the insertion was a single undo step.
    QVERIFY(palette->isEmpty());
}

// In the nearest-colour dialog Insert puts the framed swatch's chip in; the dialog stays
// open for the choice.
void ChipToPaletteTest::insertFromNearestDialog()
{
    MainWidget main(&currentMainWidget);
    activate(main);
    qint64 framed = -1;
    bool stayedOpen = false;
    // The callback drives the dialog: two Right presses frame a swatch, Insert adds its chip, and
    // the framed chip's id is read before reject closes the dialog.
    Test::DialogAnswer<SelectNearestColorDialog> answer([&](SelectNearestColorDialog *shown) {
        QTest::keyClick(shown, Qt::Key_Right);
        QTest::keyClick(shown, Qt::Key_Right);
        QTest::keyClick(shown, Qt::Key_Insert);
        framed = shown->chips().at(shown->keyboardSwatch()).id;
        stayedOpen = shown->isVisible();
        shown->reject();
    });
    // 3 away from N2-3, with several chips about as near: the dialog opens.
    const QColor chip = WidgetDeck::deckColor(2, 3);
    main.selectNearestColor(QColor(chip.red() + 3, chip.green(), chip.blue()));
    QVERIFY(answer.answered());
    QVERIFY(stayedOpen);
    // The chip went into the first empty cell, and (1,0) staying empty shows only one insertion.
    QCOMPARE(main.myPalette()->rowIdAt(QPoint(0, 0)), framed);
    QVERIFY(!main.myPalette()->model().hasChip(QPoint(1, 0)));
}

// Insert into a full palette replaces nothing, adds no undo step and says so over the cells,
// in the collection's words; Shift+Insert still replaces the selected cell.
void ChipToPaletteTest::insertIntoFullPalette()
{
    MainWidget main(&currentMainWidget);
    activate(main);
    MyPaletteWidget *palette = main.myPalette();
    const DB::ColorEntry filler = WidgetDeck::chip(WidgetDeck::normal, 2, 1);
    // Every cell gets the same chip, one insertChip per cell.
    for (int index = 0; index < PaletteModel::cellCount; ++index)
        palette->insertChip(WidgetDeck::normal, filler);
    QVERIFY(palette->model().isFull());
    QTest::mouseClick(palette, Qt::LeftButton, Qt::NoModifier,
                      palette->cellRect(QPoint(4, 3)).center());
    // The baseline is taken after the filling and the click, so only the key presses below can
    // change it.
    const int steps = palette->undoStack()->count();
    QToolTip::hideText();
    // Any old tooltip is hidden first, so the visibility check below passes only if Insert shows
    // the note.
    QTRY_VERIFY(!QToolTip::isVisible());

    QWidget *roller = main.cardRoller();
    roller->setFocus();
    QTest::keyClick(roller, Qt::Key_Insert);
    for (int index = 0; index < PaletteModel::cellCount; ++index)
        QCOMPARE(palette->rowIdAt(PaletteModel::cellAt(index)), filler.id);
    QCOMPARE(palette->undoStack()->count(), steps);
    QCOMPARE(palette->fullNote(), kFullNote);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), kFullNote);

    QTest::keyClick(roller, Qt::Key_Insert, Qt::ShiftModifier);
    // Shift+Insert puts the roller's chip N1-1 into the selected cell (4,3), taking one undo step.
    QCOMPARE(palette->rowIdAt(QPoint(4, 3)), WidgetDeck::chip(WidgetDeck::normal, 1, 1).id);
    QCOMPARE(palette->undoStack()->count(), steps + 1);
}

TESSARY_REGISTER_TEST(ChipToPaletteTest);
