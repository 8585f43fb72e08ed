/*
 * Tests what assistive technology gets from the nearest-colour dialog, the matches popup for other
 * collections, the loupe and the capture dialog's swatch. initTestCase installs the interfaces and
 * turns on event recording for the whole class. init builds a fresh WidgetDeck with an extra empty
 * collection and clears the record, so each test sees only its own events, which eventsOf picks
 * out by object and type. build() creates the widget for each kind in the data-driven interfaces
 * test, which checks role, texts, children, actions and hit testing. The remaining tests drive
 * keys, accessible actions, samples and list changes, then check both the resulting state and the
 * events sent.
 */
#include "DialogsAccessibleTest.h"

#include "AccessibleActions.h"
#include "AccessibleEvents.h"
#include "AccessibleFactories.h"
#include "CapsureSelectDialog.h"
#include "CollectionMatchesPopup.h"
#include "ColorMath.h"
#include "LoupeWidget.h"
#include "SelectNearestColorDialog.h"
#include "TestMain.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>

using namespace Corvane;
using Corvane::Test::recordAccessibleEvents;
using Corvane::Test::SentEvent;
using Corvane::Test::sentEvents;
using Corvane::Test::WidgetDeck;

// Lets a ColorEntry travel inside the QVariants of a QSignalSpy, and lets a role be used as a test
// data column.
Q_DECLARE_METATYPE(Corvane::DB::ColorEntry)
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

const QString kDeckFile = QStringLiteral("widgets.db");
// The uuid of the empty collection that init adds to the deck.
const QUuid kEmpty = QUuid::fromString(QStringLiteral("{33333333-0000-4000-8000-000000000003}"));
const QColor kReference(200, 180, 40);
const QString kPress = QAccessibleActionInterface::pressAction();

// A chip that needs no database, as near to kReference as `deltaE` says nothing else: its
// CIELAB value is the reference's.
DB::ColorEntry chip(qint64 id, const QString &code, const QString &name, const QColor &color)
{
    DB::ColorEntry entry;
    entry.id = id;
    entry.setCode(code);
    entry.collectionId = 1;
    // With no name, the swatch label shows the hex colour in its place.
    if (!name.isEmpty())
        entry.names = QStringList {name};
    entry.red = color.red();
    entry.green = color.green();
    entry.blue = color.blue();
    const DB::LabEntry lab = labFromColor(kReference);
    entry.l = lab.l;
    entry.a = lab.a;
    entry.b = lab.b;
    return entry;
}

// The first chip is the named reference colour; chip i has the colour (10i, 20i, 30i), so chip 1
// is #0A141E. A count below 1 still yields that first chip.
QVector<DB::ColorEntry> nearestChips(int count)
{
    QVector<DB::ColorEntry> chips {
        chip(100, QStringLiteral("N-0"), QStringLiteral("Harbour Blue"), kReference)};
    for (int i = 1; i < count; ++i)
        chips.append(chip(100 + i, QStringLiteral("N-%1").arg(i), QString(),
                          QColor(10 * i, 20 * i, 30 * i)));
    return chips;
}

QStringList eventsOf(const QObject *object, const QString &type)
{
    QStringList events;
    for (const SentEvent &sent : std::as_const(sentEvents())) {
        // Each event is written as its enum key and child index, as in "Focus 0", or "NameChanged
        // -1" when it concerns the widget itself.
        const QString event
            = QStringLiteral("%1 %2")
                  .arg(QMetaEnum::fromType<QAccessible::Event>().valueToKey(sent.type))
                  .arg(sent.child);
        // The added space means a type given as "Focus" matches only events whose key is exactly
        // Focus, not a longer key that starts with it.
        if (sent.object == object && event.startsWith(type + QLatin1Char(' ')))
            events << event;
    }
    return events;
}

QAccessibleInterface *interfaceOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// A widget of the group under test: what owns it, and the widget whose interface is checked.
struct Subject
{
    // owner keeps the top-level widget alive for the test; widget is the one whose interface is
    // checked, and may be a child of owner.
    std::unique_ptr<QWidget> owner;
    QWidget *widget = nullptr;
};

Subject build(const QString &kind)
{
    Subject subject;
    if (kind == QLatin1String("nearest")) {
        subject.owner = std::make_unique<SelectNearestColorDialog>(kReference, nearestChips(2));
    } else if (kind == QLatin1String("matches")) {
        subject.owner = std::make_unique<CollectionMatchesPopup>(
            WidgetDeck::normal, WidgetDeck::chip(WidgetDeck::normal, 1, 1));
    } else if (kind.startsWith(QLatin1String("loupe"))) {
        auto loupe = std::make_unique<LoupeWidget>();
        // "loupe empty" skips setSample, so that loupe has never had a sample.
        if (kind == QLatin1String("loupe")) {
            // Fills the sample and its nearest chip with the same colour, 255/122/154 or #FF7A9A,
            // which gives the expected name "#FF7A9A, TC 001-3, ΔE2000 0.00".
            QImage pixels(LoupeWidget::kSamplePixels, LoupeWidget::kSamplePixels,
                          QImage::Format_ARGB32);
            pixels.fill(QColor(255, 122, 154));
            ChipMatch nearest;
            nearest.chip = chip(7, QStringLiteral("TC 001-3"), QString(), QColor(255, 122, 154));
            nearest.loaded = true;
            loupe->setSample(pixels, nearest);
        }
        subject.owner = std::move(loupe);
    } else {
        QVector<DB::ColorEntry> chips;
        // "capture empty" leaves the list empty, so the swatch is named "No chip selected".
        if (kind == QLatin1String("capture"))
            chips = {chip(1, QStringLiteral("N1-1"), QStringLiteral("Harbour Blue"), Qt::blue)};
        auto dialog = std::make_unique<CapsureSelectDialog>(chips);
        // The swatch pointer is taken before the move, because dialog is null once it has been
        // moved.
        subject.widget = dialog->swatch();
        subject.owner = std::move(dialog);
    }
    // For every kind except the capture dialogs, the interface checked is the owner's own.
    if (!subject.widget)
        subject.widget = subject.owner.get();
    return subject;
}

} // namespace

// Before any widget is shown: a shown widget may get its interface at once. The update
// handler records the events instead of passing them on.
void DialogsAccessibleTest::initTestCase()
{
    installAccessibleInterfaces();
    recordAccessibleEvents(true);
    QVERIFY(QAccessible::isActive());
}

void DialogsAccessibleTest::cleanupTestCase()
{
    // Turns recording off so it does not outlast this class.
    recordAccessibleEvents(false);
}

void DialogsAccessibleTest::init()
{
    // Each test gets a fresh deck, which cleanup destroys again.
    m_deck = std::make_unique<WidgetDeck>();
    m_deck->fixture.addSetting(kDeckFile, 2, QStringLiteral("cie2000.delta.intervals"),
                               QStringLiteral("1,8"));
    // A collection without colours: its row in the matches cannot name a chip.
    m_deck->fixture.addCollection(kDeckFile, 3, kEmpty.toString(), QStringLiteral("E"),
                                  QStringLiteral("Empty"), 3);
    m_deck->reset();
    // Drops the events sent while the deck was built, so each test starts with an empty record.
    sentEvents().clear();
}

void DialogsAccessibleTest::cleanup()
{
    m_deck.reset();
}

void DialogsAccessibleTest::interfaces_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("child"); // -1: the widget itself
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("childCount");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("disabled");

    // Every chip from nearestChips shares the reference's Lab value, so every distance shows as
    // 0.00.
    const QString delta = QStringLiteral("\u0394E 0.00");
    // The swatches, then the hint line and the check box.
    QTest::newRow("nearest dialog")
        << "nearest" << -1 << QAccessible::Dialog << QString()
        << "Which of these colours do you mean?" << 4
        << QStringList {QAccessibleActionInterface::setFocusAction()} << false;
    QTest::newRow("nearest swatch with a name")
        << "nearest" << 0 << QAccessible::ListItem << "N-0 Harbour Blue, " + delta << QString() << 0
        << QStringList {kPress, addToPaletteAction()} << false;
    // Chip 1 has no name: its label is its colour (10, 20, 30), shown as #0A141E.
    QTest::newRow("nearest swatch without a name: its colour")
        << "nearest" << 1 << QAccessible::ListItem << "N-1 #0A141E, " + delta << QString() << 0
        << QStringList {kPress, addToPaletteAction()} << false;
    // There are two rows for the normal collection's chip: Duvalin's match and the empty
    // collection.
    QTest::newRow("matches popup")
        << "matches" << -1 << QAccessible::List << "Matches in other collections" << QString() << 2
        << QStringList() << false;
    QTest::newRow("matches row") << "matches" << 0 << QAccessible::ListItem
                                 << "Duvalin: D1-1 #2832AA, " + delta + ", match" << QString() << 0
                                 << QStringList {kPress} << false;
    // The empty collection's row names no chip, so it is disabled and offers no action.
    QTest::newRow("matches row of a collection without colours")
        << "matches" << 1 << QAccessible::ListItem << "Empty: Its colours cannot be read"
        << QString() << 0 << QStringList() << true;
    QTest::newRow("loupe") << "loupe" << -1 << QAccessible::ToolTip
                           << "#FF7A9A, TC 001-3, \u0394E2000 0.00" << QString() << 0
                           << QStringList() << false;
    QTest::newRow("loupe before its first sample")
        << "loupe empty" << -1 << QAccessible::ToolTip << "No colour under the pointer" << QString()
        << 0 << QStringList() << false;
    QTest::newRow("capture swatch")
        << "capture" << -1 << QAccessible::Graphic << "N1-1 Harbour Blue" << QString() << 0
        << QStringList() << false;
    QTest::newRow("capture swatch without chips")
        << "capture empty" << -1 << QAccessible::Graphic << "No chip selected" << QString() << 0
        << QStringList() << false;
}

void DialogsAccessibleTest::interfaces()
{
    QFETCH(QString, kind);
    QFETCH(int, child);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, childCount);
    QFETCH(QStringList, actions);
    QFETCH(bool, disabled);

    const Subject subject = build(kind);
    QAccessibleInterface *widget = interfaceOf(subject.widget);
    QVERIFY(widget && widget->isValid());
    // A child index of -1 makes the checks apply to the widget's own interface.
    QAccessibleInterface *target = child < 0 ? widget : widget->child(child);
    QVERIFY(target && target->isValid());
    QCOMPARE(target->role(), role);
    // An empty name column means the accessible name must equal the window title; this holds for
    // the nearest dialog.
    if (!name.isEmpty())
        QCOMPARE(target->text(QAccessible::Name), name);
    else
        QCOMPARE(target->text(QAccessible::Name), subject.widget->windowTitle());
    QCOMPARE(target->text(QAccessible::Description), description);
    QCOMPARE(target->childCount(), childCount);
    QCOMPARE(target->state().disabled, disabled);
    QAccessibleActionInterface *actionInterface = target->actionInterface();
    // A target with no action interface counts as having no actions.
    QCOMPARE(actionInterface ? actionInterface->actionNames() : QStringList(), actions);
    if (child >= 0) {
        QCOMPARE(target->parent(), widget);
        QCOMPARE(widget->indexOfChild(target), child);
        // Where the widget paints the item, and found there.
        const QPoint centre = target->rect().center();
        QCOMPARE(widget->childAt(centre.x(), centre.y()), target);
        QVERIFY(subject.widget->rect().contains(subject.widget->mapFromGlobal(centre)));
    }
}

void DialogsAccessibleTest::nearestKeysMoveTheFocus_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("framed");
    QTest::addColumn<QStringList>("events");

    const int left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down;
    QTest::newRow("the first arrow frames the first swatch")
        << QList<int> {down} << 0 << QStringList {"Focus 0"};
    // The first arrow frames swatch 0, two rights reach 2, and down lands on 5, so with six chips
    // the grid has rows of three.
    QTest::newRow("along and down the grid")
        << QList<int> {right, right, right, down} << 5
        << QStringList {"Focus 0", "Focus 1", "Focus 2", "Focus 5"};
    // A key that moves nothing tells nothing.
    QTest::newRow("at the edges") << QList<int> {right, left, up} << 0 << QStringList {"Focus 0"};
}

// The arrow keys frame a swatch; assistive technology hears which, and finds it focused.
void DialogsAccessibleTest::nearestKeysMoveTheFocus()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, framed);
    QFETCH(QStringList, events);

    // Six chips give two rows of three, the layout the data rows assume.
    SelectNearestColorDialog dialog(kReference, nearestChips(6));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Drops the events from showing, so only the key presses are counted.
    sentEvents().clear();
    for (int key : keys)
        QTest::keyClick(&dialog, Qt::Key(key));
    QCOMPARE(dialog.keyboardSwatch(), framed);
    QCOMPARE(eventsOf(&dialog, QStringLiteral("Focus")), events);
    QAccessibleInterface *interface = interfaceOf(&dialog);
    QCOMPARE(interface->focusChild(), interface->child(framed));
    QVERIFY(interface->child(framed)->state().focused);
    // Any swatch other than the framed one must not report focus.
    QVERIFY(!interface->child(framed == 0 ? 1 : 0)->state().focused);
}

void DialogsAccessibleTest::nearestActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("inserted");

    // chosen and inserted are swatch indexes, with -1 meaning nothing is expected; each row acts
    // on swatch 1.
    QTest::newRow("press chooses as a click") << kPress << 1 << -1;
    QTest::newRow("add to My Palette as Insert") << addToPaletteAction() << -1 << 1;
    QTest::newRow("an action not offered")
        << QAccessibleActionInterface::toggleAction() << -1 << -1;
}

// Press ends the dialog with the swatch's chip; adding to My Palette leaves it open.
void DialogsAccessibleTest::nearestActions()
{
    QFETCH(QString, action);
    QFETCH(int, chosen);
    QFETCH(int, inserted);

    const QVector<DB::ColorEntry> chips = nearestChips(3);
    SelectNearestColorDialog dialog(kReference, chips);
    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy insert(&dialog, &SelectNearestColorDialog::insertChipInteractively);
    interfaceOf(&dialog)->child(1)->actionInterface()->doAction(action);
    QCOMPARE(accepted.count(), chosen < 0 ? 0 : 1);
    if (chosen >= 0)
        QCOMPARE(dialog.chosenChip().id, chips.at(chosen).id);
    // An accepted dialog is hidden; one that is not accepted stays visible.
    QCOMPARE(dialog.isVisible(), chosen < 0);
    QCOMPARE(insert.count(), inserted < 0 ? 0 : 1);
    if (inserted >= 0) {
        // The signal carries the collection first and then the chip.
        QCOMPARE(insert.first().at(0).toUuid(), WidgetDeck::normal);
        QCOMPARE(insert.first().at(1).value<DB::ColorEntry>().id, chips.at(inserted).id);
    }
}

// The swatches come on top of the dialog's own widgets, which stay reachable and focusable.
void DialogsAccessibleTest::nearestKeepsItsWidgets()
{
    SelectNearestColorDialog dialog(kReference, nearestChips(2));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QAccessibleInterface *interface = interfaceOf(&dialog);
    QAccessibleInterface *box = interfaceOf(dialog.framedChipsBox());
    QAccessibleInterface *hint = interfaceOf(dialog.hintLabel());
    // Two swatches take children 0 and 1, so the hint and the box follow at 2 and 3: four children
    // in all, as the "nearest dialog" data row expects.
    QCOMPARE(interface->indexOfChild(hint), 2);
    QCOMPARE(interface->indexOfChild(box), 3);
    QCOMPARE(interface->child(2), hint);
    QCOMPARE(interface->child(3), box);
    QVERIFY(!interface->child(4));
    QCOMPARE(box->parent(), interface);
    const QPoint inBox = box->rect().center();
    QCOMPARE(interface->childAt(inBox.x(), inBox.y()), box);
    dialog.framedChipsBox()->setFocus();
    QCOMPARE(interface->focusChild(), box);
}

// Up and Down go over the rows whose chip is known; assistive technology follows.
void DialogsAccessibleTest::matchesFollowUpAndDown()
{
    // Created on the heap and watched through a QPointer, because closing the popup deletes it.
    auto *popup = new CollectionMatchesPopup(WidgetDeck::normal,
                                             WidgetDeck::chip(WidgetDeck::normal, 1, 1));
    QPointer<CollectionMatchesPopup> alive(popup);
    popup->popUp(QPoint(50, 50));
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QAccessibleInterface *interface = interfaceOf(popup);
    QVERIFY(!interface->child(0)->state().selected);
    sentEvents().clear();
    QTest::keyClick(popup, Qt::Key_Down);
    // Row 1 is the empty collection; with no chip it cannot be reached, so row 0 stays current and
    // sends no second event.
    QTest::keyClick(popup, Qt::Key_Down); // past the row without a chip: nowhere to go
    QCOMPARE(popup->currentRow(), 0);
    QCOMPARE(eventsOf(popup, QStringLiteral("Focus")), QStringList {"Focus 0"});
    QVERIFY(interface->child(0)->state().selected);
    QVERIFY(interface->child(0)->state().focused);
    QVERIFY(!interface->child(1)->state().selected);
    QCOMPARE(interface->focusChild(), interface->child(0));
    popup->close();
    // Waits for the deferred deletion that follows close().
    QTRY_VERIFY(!alive);
}

// Press on a row goes to its chip and closes the popup, as a click does; a row without a
// chip does nothing.
void DialogsAccessibleTest::matchesPressGoesToTheChip()
{
    auto *popup = new CollectionMatchesPopup(WidgetDeck::normal,
                                             WidgetDeck::chip(WidgetDeck::normal, 1, 1));
    QPointer<CollectionMatchesPopup> alive(popup);
    popup->popUp(QPoint(50, 50));
    QSignalSpy chosen(popup, &CollectionMatchesPopup::chipChosen);
    QAccessibleInterface *interface = interfaceOf(popup);
    // Row 1 has no chip, so the press does nothing and the popup stays open.
    interface->child(1)->actionInterface()->doAction(kPress);
    QVERIFY(popup->isVisible());
    QCOMPARE(chosen.count(), 0);
    interface->child(0)->actionInterface()->doAction(kPress);
    QCOMPARE(chosen.count(), 1);
    // Row 0 is Duvalin's match, D1-1.
    QCOMPARE(chosen.first().at(0).toUuid(), WidgetDeck::duvalin);
    QCOMPARE(chosen.first().at(1).value<DB::ColorEntry>().code(), QStringLiteral("D1-1"));
    // A press on a row with a chip also closes the popup, which then deletes itself.
    QTRY_VERIFY(!alive);
}

// The loupe's name is what it reads; a sample that reads the same tells nothing new.
void DialogsAccessibleTest::loupeNameFollowsTheSample()
{
    LoupeWidget loupe;
    QImage pixels(LoupeWidget::kSamplePixels, LoupeWidget::kSamplePixels, QImage::Format_ARGB32);
    // The colour 18, 52, 86 is 0x12, 0x34, 0x56, which reads as "#123456".
    pixels.fill(QColor(18, 52, 86));
    sentEvents().clear();
    loupe.setSample(pixels, ChipMatch());
    QCOMPARE(interfaceOf(&loupe)->text(QAccessible::Name), QStringLiteral("#123456"));
    // The same sample again leaves the name as it was, so only one NameChanged is recorded.
    loupe.setSample(pixels, ChipMatch());
    QCOMPARE(eventsOf(&loupe, QStringLiteral("NameChanged")), QStringList {"NameChanged -1"});
    // A fully transparent sample reads as no colour, which changes the name and sends the second
    // event.
    pixels.fill(Qt::transparent);
    loupe.setSample(pixels, ChipMatch());
    QCOMPARE(interfaceOf(&loupe)->text(QAccessible::Name),
             QStringLiteral("No colour under the pointer"));
    QCOMPARE(eventsOf(&loupe, QStringLiteral("NameChanged")).size(), 2);
}

// The swatch is named by the chip the list selects, and says when that changes.
void DialogsAccessibleTest::captureSwatchFollowsTheList()
{
    CapsureSelectDialog dialog(
        {chip(1, QStringLiteral("N1-1"), QStringLiteral("Harbour Blue"), Qt::blue),
         chip(2, QStringLiteral("N1-2"), QString(), QColor(0x12, 0x34, 0x56))});
    QAccessibleInterface *swatch = interfaceOf(dialog.swatch());
    QCOMPARE(swatch->text(QAccessible::Name), QStringLiteral("N1-1 Harbour Blue"));
    sentEvents().clear();
    // The second chip has no name, so the swatch's name uses its hex colour.
    dialog.chipList()->setCurrentIndex(1);
    QCOMPARE(swatch->text(QAccessible::Name), QStringLiteral("N1-2 #123456"));
    QCOMPARE(eventsOf(dialog.swatch(), QStringLiteral("NameChanged")),
             QStringList {"NameChanged -1"});
    // The swatch is among the dialog's children, as the list and the button are.
    QAccessibleInterface *interface = interfaceOf(&dialog);
    QVERIFY(interface->indexOfChild(swatch) >= 0);
    QCOMPARE(swatch->parent(), interface);
}

TESSARY_REGISTER_TEST(DialogsAccessibleTest);
