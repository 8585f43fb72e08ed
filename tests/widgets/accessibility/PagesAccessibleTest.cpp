/*
 * Checks what assistive technology sees in the palette, full palette, colour scheme, trend colour,
 * texture and product pages: roles, names, states, rectangles, actions and the accessibility
 * events each user step sends. initTestCase installs the interface factories once, before any
 * widget exists. init builds a fresh WidgetDeck for each test, resets it and turns on event
 * recording; cleanup stops recording and drops the deck. A test adds fixture rows to the widgets
 * database, calls reset so the deck rereads them, and points StateStore at a page, row and scheme
 * kind. It then builds the widget, queries its QAccessible interface, and clears sentEvents just
 * before the step whose events wasSent checks.
 */
#include "PagesAccessibleTest.h"

#include "AccessibleActions.h"
#include "AccessibleEvents.h"
#include "AccessibleFactories.h"
#include "CollectionSettings.h"
#include "ColorSchemerDuvalineWidget.h"
#include "ColorSchemerWidget.h"
#include "ColorText.h"
#include "ColorVistralViewport.h"
#include "ColorVistralWidget.h"
#include "ImageButton.h"
#include "MyPaletteFullWidget.h"
#include "PaletteDriving.h"
#include "ProductsWidget.h"
#include "SpokenNames.h"
#include "StateStore.h"
#include "TabPageHelpers.h"
#include "TestMain.h"
#include "TextureRows.h"
#include "TexturesViewport.h"
#include "TexturesWidget.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Corvane;
using Corvane::Test::clickCell;
using Corvane::Test::dropChip;
using Corvane::Test::kPaletteSize;
using Corvane::Test::normalChip;
using Corvane::Test::recordAccessibleEvents;
using Corvane::Test::SentEvent;
using Corvane::Test::sentEvents;
using Corvane::Test::WidgetDeck;

namespace {

// Database file that every fixture insert and addSetting in these tests writes to.
const QString kDeck = QStringLiteral("widgets.db");
// Size given to each page widget before it is grabbed or shown.
constexpr QSize kPageSize(565, 226);
// COLLECTION_ID written for rows of the normal collection; contrastProposals writes 2 instead for
// its duvalin rows.
constexpr qint64 kNormalId = 1;

// True if any recorded event matches object, type and child exactly; child -1 is Qt's value for an
// event about the object itself. Events pile up until cleared, so callers clear sentEvents just
// before the step they check.
bool wasSent(QObject *object, QAccessible::Event type, int child)
{
    return std::any_of(sentEvents().cbegin(), sentEvents().cend(), [&](const SentEvent &sent) {
        return sent.object == object && sent.type == type && sent.child == child;
    });
}

// Id of the normal collection's chip at a page and row, passed as the tests use them, starting
// from 1.
qint64 rowIdAt(int pageIndex, int rowIndex)
{
    return normalChip(pageIndex, rowIndex).id;
}

// Names of count children starting at index from; the children are not checked for null, so from +
// count must stay within childCount.
QStringList childNames(QAccessibleInterface *iface, int from, int count)
{
    QStringList names;
    for (int index = from; index < from + count; ++index)
        names << iface->child(index)->text(QAccessible::Name);
    return names;
}

// Shows `widget` as the active window's focus, as the keyboard reaches it.
void showFocused(QWidget &widget)
{
    widget.show();
    widget.activateWindow();
    // Waits for the window to become active; if that times out, no focus is set and the check
    // below fails.
    if (QTest::qWaitForWindowActive(&widget))
        widget.setFocus();
    // QTRY_VERIFY keeps processing events until focus arrives or its timeout passes, but on
    // failure it returns only from this helper, so callers check hasFocus again themselves.
    QTRY_VERIFY(widget.hasFocus());
}

} // namespace

// Before any widget is shown: a shown widget may get its interface at once.
void PagesAccessibleTest::initTestCase()
{
    installAccessibleInterfaces();
}

void PagesAccessibleTest::init()
{
    // A new deck for each test function, since init runs before every one and cleanup destroys it.
    m_deck = std::make_unique<WidgetDeck>();
    // Each case builds its own settings: forget those cached from the case before.
    CollectionSettings::setCurrentCollection(QUuid());
    m_deck->reset();
    // From here on, accessibility events go into sentEvents, where wasSent looks for them.
    recordAccessibleEvents(true);
}

void PagesAccessibleTest::cleanup()
{
    // Recording stops before the deck is destroyed, the reverse of init's order.
    recordAccessibleEvents(false);
    m_deck.reset();
}

// Chip 1 of card 1 is the current chip; its harmonic scheme holds the chips of card 2.
void PagesAccessibleTest::addHarmonicScheme()
{
    // Settings for collection kNormalId: colour-to-colour mode, the scheme page enabled and at
    // most 4 chips on a page.
    m_deck->fixture.addSetting(kDeck, kNormalId, QStringLiteral("mode.card"),
                               QStringLiteral("ModeColorToColor"));
    m_deck->fixture.addSetting(kDeck, kNormalId, QStringLiteral("has.color.schemes.page"), 1);
    m_deck->fixture.addSetting(kDeck, kNormalId, QStringLiteral("max.chips.on.a.page"), 4);
    m_deck->reset();
    // Four map rows tie chip (1, 1) under the Harmonic scheme to rows 1 to 4 of page 2, in
    // ROW_ORDER 1 to 4; schemerItems expects these four chips in that order.
    for (int row = 1; row <= 4; ++row)
        m_deck->fixture.insert(kDeck, QStringLiteral("ROW_SCHEME_MAP"),
                               {{QStringLiteral("COLLECTION_ID"), kNormalId},
                                {QStringLiteral("ROW_ID"), rowIdAt(1, 1)},
                                {QStringLiteral("SCHEME_ID"), int(Harmonic)},
                                {QStringLiteral("SCHEME_ROW_ID"), rowIdAt(2, row)},
                                {QStringLiteral("PAGE_ORDER"), 0},
                                {QStringLiteral("ROW_ORDER"), row}});
    // Points the normal collection at page 1, row 1 and the Harmonic kind, the chip and kind the
    // map rows were keyed on.
    const StateStore store;
    store.setPageIndex(WidgetDeck::normal, 1);
    store.setRowIndex(WidgetDeck::normal, 1);
    store.setSchemeKind(WidgetDeck::normal, Harmonic);
}

void PagesAccessibleTest::paletteCells_data()
{
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<bool>("holdsChip");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("focused");

    // Points are (column, row). (1, 0) gets the last click, with Ctrl, so it is focused; (5, 3)
    // got the first click and stays selected; (0, 2) holds no chip.
    QTest::newRow("the clicked chip") << QPoint(1, 0) << true << true << true;
    QTest::newRow("a chip added with Ctrl") << QPoint(5, 3) << true << true << false;
    QTest::newRow("an empty cell") << QPoint(0, 2) << false << false << false;
}

// Each cell is a table cell named by its row, column and chip, in reading order, with the
// table's row and column; selected and focused as the clicks left them.
void PagesAccessibleTest::paletteCells()
{
    QFETCH(QPoint, cell);
    QFETCH(bool, holdsChip);
    QFETCH(bool, selected);
    QFETCH(bool, focused);

    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    showFocused(palette);
    QVERIFY(palette.hasFocus());
    // Two chips are dropped, so two cells can be selected at once by the clicks below.
    dropChip(palette, QPoint(5, 3), normalChip(1, 2));
    dropChip(palette, QPoint(1, 0), normalChip(1, 1));
    clickCell(palette, QPoint(5, 3));
    clickCell(palette, QPoint(1, 0), Qt::ControlModifier);

    // The palette widget itself is the table; 4 rows by 6 columns give 24 cells, which are
    // children 0 to 23.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&palette);
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("My Palette"));
    QAccessibleTableInterface *grid = table->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 4);
    QCOMPARE(grid->columnCount(), 6);
    QCOMPARE(grid->selectedCellCount(), 2);
    // The cells, then the buttons and the description edit.
    QVERIFY(table->childCount() > 24);
    // Child 24 is the first child after the cells, and it is a button.
    QCOMPARE(table->indexOfChild(table->child(24)), 24);
    QCOMPARE(table->child(24)->role(), QAccessible::Button);

    QAccessibleInterface *item = grid->cellAt(cell.y(), cell.x());
    QVERIFY(item);
    // Cells are numbered row by row: (5, 3) gives 3 * 6 + 5 = 23, (1, 0) gives 1 and (0, 2) gives
    // 12.
    QCOMPARE(table->indexOfChild(item), cell.y() * 6 + cell.x());
    QCOMPARE(item->role(), QAccessible::Cell);
    // The expected chip part comes from the model's collection and row id at that cell, or "empty"
    // when the cell has no chip.
    const QString chip = holdsChip ? spokenChipName(palette.model().itemAt(cell).collection,
                                                    palette.model().itemAt(cell).rowId)
                                   : QStringLiteral("empty");
    // Guards against a blank chip name, which would let the name comparison below pass on the
    // prefix alone.
    QVERIFY(!chip.isEmpty());
    // Rows and columns are spoken from 1: (5, 3) reads "My Palette, row 4 column 6, " followed by
    // the chip.
    QCOMPARE(item->text(QAccessible::Name),
             QStringLiteral("My Palette, row %1 column %2, %3")
                 .arg(cell.y() + 1)
                 .arg(cell.x() + 1)
                 .arg(chip));
    QCOMPARE(bool(item->state().selected), selected);
    QCOMPARE(bool(item->state().focused), focused);
    QAccessibleTableCellInterface *place = item->tableCellInterface();
    QVERIFY(place);
    QCOMPARE(place->rowIndex(), cell.y());
    QCOMPARE(place->columnIndex(), cell.x());
    QCOMPARE(place->isSelected(), selected);
    QCOMPARE(place->table(), table);
    // The cell rect is in screen coordinates: the widget-local cellRect moved by mapToGlobal, with
    // its size unchanged.
    QCOMPARE(item->rect(),
             QRect(palette.mapToGlobal(palette.cellRect(cell).topLeft()),
                   palette.cellRect(cell).size()));
}

// The keyboard's moves, drops, undo and the press action reach assistive technology, and the
// press selects the cell alone as a click does.
void PagesAccessibleTest::paletteFollowsChanges()
{
    MyPaletteWidget palette;
    palette.resize(kPaletteSize);
    showFocused(palette);
    QVERIFY(palette.hasFocus());
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&palette);

    // Cleared so that only the events from the key presses below are checked.
    sentEvents().clear();
    // Starting at cell 0, Right moves to child 1 and Down adds a row of 6, giving 7; each move
    // sends Focus.
    QTest::keyClick(&palette, Qt::Key_Right);
    QTest::keyClick(&palette, Qt::Key_Down);
    QVERIFY(wasSent(&palette, QAccessible::Focus, 1));
    QVERIFY(wasSent(&palette, QAccessible::Focus, 7));
    QCOMPARE(table->indexOfChild(table->focusChild()), 7);

    sentEvents().clear();
    // Dropping at (2, 1) changes child 1 * 6 + 2 = 8; its neighbour 9 must not be renamed.
    dropChip(palette, QPoint(2, 1), normalChip(1, 1));
    QVERIFY(wasSent(&palette, QAccessible::NameChanged, 8));
    QVERIFY(!wasSent(&palette, QAccessible::NameChanged, 9));
    QVERIFY(table->child(8)
                ->text(QAccessible::Name)
                .endsWith(spokenChipName(WidgetDeck::normal, rowIdAt(1, 1))));

    sentEvents().clear();
    // Another cell is clicked first, so the press below has to move both the selection and the
    // current cell.
    clickCell(palette, QPoint(0, 0));
    QAccessibleInterface *cell = table->child(8);
    // The press makes (2, 1) current and the only selected cell, and enables the erase button. It
    // sends Focus for cell 8 and StateChanged for both the old cell 0 and the new cell 8.
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(palette.currentCell(), QPoint(2, 1));
    QVERIFY(palette.model().isSelected(QPoint(2, 1)));
    QVERIFY(!palette.model().isSelected(QPoint(0, 0)));
    QVERIFY(palette.eraseButton()->isEnabled());
    QVERIFY(wasSent(&palette, QAccessible::Focus, 8));
    QVERIFY(wasSent(&palette, QAccessible::StateChanged, 0));
    QVERIFY(wasSent(&palette, QAccessible::StateChanged, 8));

    sentEvents().clear();
    // Ctrl+Z undoes the drop, leaving (2, 1) empty and renamed to end in ", empty".
    QTest::keyClick(&palette, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!palette.model().hasChip(QPoint(2, 1)));
    QVERIFY(wasSent(&palette, QAccessible::NameChanged, 8));
    QVERIFY(table->child(8)->text(QAccessible::Name).endsWith(QStringLiteral(", empty")));
}

// The full view reads the cells My Palette stored, and names its back button.
void PagesAccessibleTest::fullViewReadsStore()
{
    {
        MyPaletteWidget palette;
        palette.resize(kPaletteSize);
        palette.show();
        QVERIFY(QTest::qWaitForWindowExposed(&palette));
        // Column 3, row 2; cellAt below takes the row first, so it reads "row 3 column 4".
        dropChip(palette, QPoint(3, 2), normalChip(1, 2));
    }
    MyPaletteFullWidget full;
    full.resize(kPaletteSize);
    full.show();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&full);
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleInterface *cell = table->tableInterface()->cellAt(2, 3);
    QCOMPARE(cell->text(QAccessible::Name),
             QStringLiteral("My Palette, row 3 column 4, ")
                 + spokenChipName(WidgetDeck::normal, rowIdAt(1, 2)));
    // Cells in the full view are neither selected nor given any actions.
    QVERIFY(!cell->state().selected);
    QVERIFY(cell->actionInterface()->actionNames().isEmpty());
    QAccessibleInterface *back = QAccessible::queryAccessibleInterface(full.backButton());
    QCOMPARE(back->text(QAccessible::Name), QStringLiteral("Back to My Palette"));
}

// The kinds come first as radio buttons with their captions, the chosen one checked; then the
// scheme's chips as list items named as chips.
void PagesAccessibleTest::schemerItems()
{
    addHarmonicScheme();
    ColorSchemerWidget schemer;
    schemer.resize(kPageSize);
    // grab renders the widget once off screen without showing it, before its interface is read.
    schemer.grab();
    const QVector<int> kinds = schemer.schemeKinds();
    // Two kind buttons, so the children are these two followed by the four chips from
    // addHarmonicScheme.
    QCOMPARE(kinds.size(), 2);
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(&schemer);
    QVERIFY(page);
    QCOMPARE(page->childCount(), 2 + schemer.chips().size());
    QCOMPARE(schemer.chips().size(), 4);
    for (int index = 0; index < kinds.size(); ++index) {
        QAccessibleInterface *kind = page->child(index);
        QCOMPARE(kind->role(), QAccessible::RadioButton);
        QCOMPARE(kind->text(QAccessible::Name), schemer.kindCaption(kinds.at(index)));
        QVERIFY(!kind->text(QAccessible::Name).isEmpty());
        // Only Harmonic, the kind addHarmonicScheme stored, is checked.
        QCOMPARE(bool(kind->state().checked), kinds.at(index) == Harmonic);
        // Only sizes are compared, since the position in rect() depends on where the widget is
        // placed.
        QCOMPARE(kind->rect().size(), schemer.buttonRect(kinds.at(index)).size());
    }
    QStringList expected;
    for (int row = 1; row <= 4; ++row)
        expected << spokenChipName(WidgetDeck::normal, rowIdAt(2, row));
    // Children 2 to 5 are the chips of page 2, rows 1 to 4, in their ROW_ORDER.
    QCOMPARE(childNames(page, 2, 4), expected);
    QCOMPARE(page->child(2)->role(), QAccessible::ListItem);
    QCOMPARE(page->child(2)->actionInterface()->actionNames(), QStringList {addToPaletteAction()});
    // With chips present, the page has no empty-scheme description.
    QVERIFY(page->text(QAccessible::Description).isEmpty());
}

// Pressing a kind chooses it as a click does; Insert's action asks for the chip; the arrow keys'
// chip and a change of kind reach assistive technology.
void PagesAccessibleTest::schemerActionsAndEvents()
{
    addHarmonicScheme();
    ColorSchemerWidget schemer;
    schemer.resize(kPageSize);
    showFocused(schemer);
    QVERIFY(schemer.hasFocus());
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(&schemer);
    // With two kinds, 1 - contrast is the index of the other button, the kind already chosen.
    const int contrast = int(schemer.schemeKinds().indexOf(Contrast));

    // Counts only the changes a user makes, which is what an accessibility press must behave as.
    QSignalSpy kindSpy(&schemer, &ColorSchemerWidget::schemeKindChangedInteractively);
    page->child(1 - contrast)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(kindSpy.count(), 0); // already chosen
    // Pressing Contrast emits once, and carries Contrast.
    page->child(contrast)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(kindSpy.count(), 1);
    QCOMPARE(kindSpy.at(0).at(0).value<SchemeKind>(), Contrast);

    QList<qint64> inserted;
    connect(&schemer, &ColorSchemerWidget::insertChipInteractively, this,
            [&inserted](const QUuid &, const DB::ColorEntry &chip) { inserted << chip.id; });
    // Child 2 is the first chip, so child 3 is the second and inserts rowIdAt(2, 2).
    page->child(3)->actionInterface()->doAction(addToPaletteAction());
    QCOMPARE(inserted, QList<qint64> {rowIdAt(2, 2)});

    sentEvents().clear();
    // One Right press moves focus onto child 2, the first chip after the two kind buttons.
    QTest::keyClick(&schemer, Qt::Key_Right);
    QVERIFY(wasSent(&schemer, QAccessible::Focus, 2));
    QCOMPARE(page->indexOfChild(page->focusChild()), 2);
    QVERIFY(page->child(2)->state().focused);

    sentEvents().clear();
    // The kind is changed through StateStore rather than through the widget; the repaint lets the
    // widget notice it. No map rows exist for Contrast, so only the two kind buttons remain, and
    // the page as a whole (child -1) reports NameChanged.
    StateStore().setSchemeKind(WidgetDeck::normal, Contrast);
    schemer.repaint();
    QVERIFY(wasSent(&schemer, QAccessible::NameChanged, -1));
    QCOMPARE(page->childCount(), 2);
    QVERIFY(page->child(contrast)->state().checked);
}

void PagesAccessibleTest::emptySchemeDescribed_data()
{
    QTest::addColumn<bool>("duvalin");
    QTest::newRow("normal cards") << false;
    QTest::newRow("duvalin cards") << true;
}

// Without chips, the page says why as its description.
void PagesAccessibleTest::emptySchemeDescribed()
{
    QFETCH(bool, duvalin);
    const QUuid collection = duvalin ? WidgetDeck::duvalin : WidgetDeck::normal;
    // Reset without adding any scheme rows, so the Dramatic kind set next has no chips.
    m_deck->reset(collection);
    StateStore().setSchemeKind(collection, Dramatic);
    // Held as a plain QWidget so that both schemer types go through the same checks.
    std::unique_ptr<QWidget> schemer;
    if (duvalin)
        schemer = std::make_unique<ColorSchemerDuvalineWidget>();
    else
        schemer = std::make_unique<ColorSchemerWidget>();
    schemer->resize(kPageSize);
    schemer->grab();
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(schemer.get());
    QVERIFY(page);
    // The expected description depends on the collection, so each data row checks its own text.
    QCOMPARE(page->text(QAccessible::Description), emptySchemeText(collection));
    QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Colour schemes"));
    // With no chips, none of the children may be a list item.
    for (int index = 0; index < page->childCount(); ++index)
        QVERIFY(page->child(index)->role() != QAccessible::ListItem);
}

// The three proposals for a duvalin chip are list items named as chips; Insert's action asks for
// the one pressed, and the arrow keys' chip reaches assistive technology.
void PagesAccessibleTest::contrastProposals()
{
    const QUuid collection = WidgetDeck::duvalin;
    // Chip (1, 1) of the duvalin collection is the key for all three proposals.
    const qint64 chip = WidgetDeck::chip(collection, 1, 1).id;
    // Pairs of scheme kind and proposed chip: WideContrast (1, 2), Contrast (1, 3) and
    // WideContrast (2, 1).
    const QList<std::pair<int, qint64>> proposals {
        {int(WideContrast), WidgetDeck::chip(collection, 1, 2).id},
        {int(Contrast), WidgetDeck::chip(collection, 1, 3).id},
        {int(WideContrast), WidgetDeck::chip(collection, 2, 1).id}};
    // The third proposal gets PAGE_ORDER 1 and the others 0; all of them have ROW_ORDER 0.
    for (int i = 0; i < proposals.size(); ++i)
        m_deck->fixture.insert(kDeck, QStringLiteral("ROW_SCHEME_MAP"),
                               {{QStringLiteral("COLLECTION_ID"), 2},
                                {QStringLiteral("ROW_ID"), chip},
                                {QStringLiteral("SCHEME_ID"), proposals.at(i).first},
                                {QStringLiteral("SCHEME_ROW_ID"), proposals.at(i).second},
                                {QStringLiteral("PAGE_ORDER"), i == 2 ? 1 : 0},
                                {QStringLiteral("ROW_ORDER"), 0}});
    // Reset after the inserts so the deck rereads them, then point the state at chip (1, 1).
    m_deck->reset(collection);
    const StateStore store;
    store.setPageIndex(collection, 1);
    store.setRowIndex(collection, 1);

    ColorSchemerDuvalineWidget schemer;
    schemer.resize(kPageSize);
    showFocused(schemer);
    QVERIFY(schemer.hasFocus());
    schemer.grab();
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(&schemer);
    QCOMPARE(page->childCount(), 3);
    QVERIFY(page->text(QAccessible::Description).isEmpty());
    // Names are checked against the widget's own chips() order rather than the order of the
    // proposals list.
    for (int column = 0; column < 3; ++column) {
        const StripChip &shown = schemer.chips().at(column);
        QCOMPARE(page->child(column)->role(), QAccessible::ListItem);
        QCOMPARE(page->child(column)->text(QAccessible::Name),
                 spokenChipName(collection, shown.rowId));
    }

    QList<qint64> inserted;
    connect(&schemer, &ColorSchemerDuvalineWidget::insertChipInteractively, this,
            [&inserted](const QUuid &, const DB::ColorEntry &entry) { inserted << entry.id; });
    // Child 1's action must insert exactly the chip the widget shows in column 1.
    page->child(1)->actionInterface()->doAction(addToPaletteAction());
    QCOMPARE(inserted, QList<qint64> {schemer.chips().at(1).rowId});

    sentEvents().clear();
    // Two Right presses end on child 1, the second proposal.
    QTest::keyClick(&schemer, Qt::Key_Right);
    QTest::keyClick(&schemer, Qt::Key_Right);
    QVERIFY(wasSent(&schemer, QAccessible::Focus, 1));
    QCOMPARE(page->indexOfChild(page->focusChild()), 1);
}

// Groups open and close from their buttons; a trend colour speaks as its chip, or by its names
// and colour; only one that stands for a chip goes into My Palette.
void PagesAccessibleTest::trendItems()
{
    // insert returns the new group's id, which the entries below reference and isGroupOpen takes.
    // DEFAULT_OPEN 1 makes the group start expanded.
    const qint64 group = m_deck->fixture.insert(kDeck, QStringLiteral("VISTRAL_GROUP"),
                                                {{QStringLiteral("COLLECTION_ID"), kNormalId},
                                                 {QStringLiteral("NAME"), "Spring"},
                                                 {QStringLiteral("DEFAULT_OPEN"), 1},
                                                 {QStringLiteral("ORDER"), 1}});
    // Dawn has no ROW_ID and an empty NAME_2, so it is spoken as "Dawn, " followed by colorText of
    // its RGB.
    m_deck->fixture.insert(kDeck, QStringLiteral("VISTRAL_ENTRY"),
                           {{QStringLiteral("COLLECTION_ID"), kNormalId},
                            {QStringLiteral("VISTRAL_GROUP_ID"), group},
                            {QStringLiteral("NAME_1"), "Dawn"},
                            {QStringLiteral("NAME_2"), ""},
                            {QStringLiteral("RED"), 10},
                            {QStringLiteral("GREEN"), 20},
                            {QStringLiteral("BLUE"), 30},
                            {QStringLiteral("ORDER"), 1}});
    // Noon has a ROW_ID, so it is spoken as that chip; its own name and RGB do not appear in the
    // name.
    m_deck->fixture.insert(kDeck, QStringLiteral("VISTRAL_ENTRY"),
                           {{QStringLiteral("COLLECTION_ID"), kNormalId},
                            {QStringLiteral("VISTRAL_GROUP_ID"), group},
                            {QStringLiteral("NAME_1"), "Noon"},
                            {QStringLiteral("ROW_ID"), rowIdAt(1, 2)},
                            {QStringLiteral("RED"), 1},
                            {QStringLiteral("GREEN"), 2},
                            {QStringLiteral("BLUE"), 3},
                            {QStringLiteral("ORDER"), 2}});
    m_deck->reset();

    ColorVistralWidget page;
    page.resize(kPageSize);
    // Loads the normal collection into the page before it is shown.
    page.selectedCollectionChanged(WidgetDeck::normal);
    showFocused(page);
    QVERIFY(page.hasFocus());
    QAccessibleInterface *content = QAccessible::queryAccessibleInterface(page.content());
    QVERIFY(content);
    QCOMPARE(content->text(QAccessible::Name), QStringLiteral("Trend colours"));
    // The open group gives its button plus its two entries: 3 children.
    QCOMPARE(content->childCount(), 3);
    QCOMPARE(childNames(content, 0, 3),
             QStringList({QStringLiteral("Spring"),
                          QStringLiteral("Dawn, ") + colorText(QColor(10, 20, 30)),
                          spokenChipName(WidgetDeck::normal, rowIdAt(1, 2))}));
    QCOMPARE(content->child(0)->role(), QAccessible::Button);
    QVERIFY(content->child(0)->state().expanded);
    QCOMPARE(content->child(1)->role(), QAccessible::ListItem);
    // Dawn stands for no chip, so it offers no actions.
    QVERIFY(content->child(1)->actionInterface()->actionNames().isEmpty());

    QList<qint64> inserted;
    connect(&page, &ColorVistralWidget::insertChipInteractively, this,
            [&inserted](const QUuid &, const DB::ColorEntry &chip) { inserted << chip.id; });
    // Noon's action inserts the chip behind it, rowIdAt(1, 2).
    content->child(2)->actionInterface()->doAction(addToPaletteAction());
    QCOMPARE(inserted, QList<qint64> {rowIdAt(1, 2)});

    sentEvents().clear();
    // One Right press moves focus onto child 1, the first entry.
    QTest::keyClick(&page, Qt::Key_Right);
    QVERIFY(wasSent(page.content(), QAccessible::Focus, 1));
    QVERIFY(content->child(1)->state().focused);

    sentEvents().clear();
    // Pressing the group button closes it: the closed state is also stored, only the button
    // remains, and the whole view reports NameChanged.
    content->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!page.content()->isGroupOpen(group));
    QVERIFY(!StateStore().colorVistralGroupOpenState(WidgetDeck::normal, group, true));
    QCOMPARE(content->childCount(), 1);
    QVERIFY(wasSent(page.content(), QAccessible::NameChanged, -1));
}

// The tiles are list items named by their textures; the one a click chose is selected and
// alone on show, and the choice reaches assistive technology.
void PagesAccessibleTest::textureTiles()
{
    DB::ColorPage card;
    // loadPageByIndex returns 0 on success; the page's id ties the texture rows to it.
    QCOMPARE(DB::loadPageByIndex(WidgetDeck::normal, 1, card), 0);
    for (const char *name : {"Linen", "Stucco"})
        Test::addTextureRow(m_deck->fixture, kNormalId, card.id, QString::fromLatin1(name));
    m_deck->reset();
    const StateStore store;
    store.setPageIndex(WidgetDeck::normal, 1);
    store.setRowIndex(WidgetDeck::normal, 1);

    TexturesWidget page;
    page.resize(kPageSize);
    page.show();
    // The layout is built explicitly so the tiles exist before the interface is read.
    page.updateLayout();
    TexturesViewport *content = page.content();
    QAccessibleInterface *tiles = QAccessible::queryAccessibleInterface(content);
    QVERIFY(tiles);
    QCOMPARE(tiles->text(QAccessible::Name), QStringLiteral("Textures"));
    // childNames over the full childCount, so exactly these two tiles must exist, in this order.
    QCOMPARE(childNames(tiles, 0, tiles->childCount()),
             QStringList({QStringLiteral("Linen"), QStringLiteral("Stucco")}));
    QCOMPARE(tiles->child(1)->role(), QAccessible::ListItem);
    QVERIFY(!tiles->child(1)->state().selected);

    sentEvents().clear();
    // Clicks the centre of tile 1's rect, the first member of its pair in tileRects.
    QTest::mouseClick(content, Qt::LeftButton, {}, content->tileRects().at(1).first.center());
    QVERIFY(tiles->child(1)->state().selected);
    // After the choice, only the chosen tile stays visible; tile 0 becomes invisible.
    QVERIFY(tiles->child(0)->state().invisible);
    QVERIFY(!tiles->child(1)->state().invisible);
    QVERIFY(wasSent(content, QAccessible::NameChanged, -1));
}

void PagesAccessibleTest::productsPageNamed()
{
    // Built but never shown; its name and children are read straight away.
    ProductsWidget page;
    QAccessibleInterface *products = QAccessible::queryAccessibleInterface(&page);
    QVERIFY(products);
    QCOMPARE(products->text(QAccessible::Name), QStringLiteral("Products"));
    // Its label and list speak for themselves.
    QVERIFY(products->childCount() >= 2);
}

TESSARY_REGISTER_TEST(PagesAccessibleTest);
