#include "BrowsingAccessibleTest.h"

#include "AccessibleActions.h"
#include "AccessibleEvents.h"
#include "AccessibleFactories.h"
#include "CardRollerWidget.h"
#include "CollectionSelectWidget.h"
#include "ColorWheelWidget.h"
#include "DropDownButton.h"
#include "ImageButton.h"
#include "MainWidget.h"
#include "MoodSelectWidget.h"
#include "SearchWidget.h"
#include "StateStore.h"
#include "TabBarWidget.h"
#include "TestMain.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

using namespace Corvane;
using Corvane::Test::recordAccessibleEvents;
using Corvane::Test::SentEvent;
using Corvane::Test::sentEvents;
using Corvane::Test::WidgetDeck;

namespace {

const QString kDeckFile = QStringLiteral("widgets.db");

// Where the picker stands: Normal on card 2 (segment 2, calm), row 2; Duvalin on card 1, row 1,
// whose second chip is made to order and hidden.
void startAt(const WidgetDeck &deck, const QUuid &collection)
{
    deck.reset(collection);
    const StateStore store;
    const bool normal = collection == WidgetDeck::normal;
    store.setSegmentIndex(collection, normal ? 2 : 1);
    store.setPageIndex(collection, normal ? 2 : 1);
    store.setRowIndex(collection, normal ? 2 : 1);
    if (normal) {
        store.setMoodFilter(collection, MoodCalm);
        store.setTabPageIndex(collection, PageOfProducts);
    }
}

QWidget *browsingWidget(const MainWidget &main, const QString &name)
{
    if (name == QLatin1String("roller"))
        return main.cardRoller();
    if (name == QLatin1String("wheel"))
        return main.colorWheel();
    if (name == QLatin1String("moods"))
        return main.moodSelector();
    return main.tabBar();
}

// Shows the picker and paints `name`'s widget, whose items the paint lays out; null when the
// window does not show.
QWidget *showPicker(MainWidget &main, const QString &name)
{
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return nullptr;
    QWidget *shown = browsingWidget(main, name);
    shown->repaint();
    return shown;
}

// What the store holds now for what `name` shows.
QString storedChoice(const QString &name, const QUuid &collection)
{
    const StateStore store;
    if (name == QLatin1String("roller"))
        return QStringLiteral("card %1 row %2")
            .arg(store.pageIndex(collection))
            .arg(store.rowIndex(collection));
    if (name == QLatin1String("wheel"))
        return QStringLiteral("segment %1").arg(store.segmentIndex(collection));
    if (name == QLatin1String("moods"))
        return QStringLiteral("mood %1 exterior %2 mto shown %3")
            .arg(store.moodFilter(collection))
            .arg(store.exteriorColors(collection))
            .arg(store.showMto(collection));
    return QStringLiteral("tab %1").arg(store.tabPageIndex(collection));
}

} // namespace

// Texts the collections hold for a screen reader: Duvalin speaks Norwegian.
void BrowsingAccessibleTest::initTestCase()
{
    installAccessibleInterfaces();
    const QList<std::tuple<qint64, QString, QString>> texts {
        {2, QStringLiteral("accessible.card.many"), QStringLiteral("Kort %1, %2 farger")},
        {2, QStringLiteral("accessible.chip.made.to.order"), QStringLiteral("På bestilling")},
        {1, QStringLiteral("tiptext.mood.fresh.button"), QStringLiteral("Fresh\nClear greens")},
        {1, QStringLiteral("mood.filter.all.moods"), QStringLiteral("All moods")},
        {1, QStringLiteral("mood.filter.exterior.colors"), QStringLiteral("Exterior colours")},
    };
    for (const auto &[collection, key, text] : texts)
        m_deck.fixture.insert(kDeckFile, QStringLiteral("LOCALE"),
                              {{QStringLiteral("COLLECTION_ID"), collection},
                               {QStringLiteral("KEY"), key},
                               {QStringLiteral("STRING"), text}});
}

void BrowsingAccessibleTest::cleanup()
{
    recordAccessibleEvents(false);
}

void BrowsingAccessibleTest::items_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("childCount");
    QTest::addColumn<int>("child");
    QTest::addColumn<int>("childRole");
    QTest::addColumn<QString>("childName");
    QTest::addColumn<QStringList>("childActions");
    // The item that is selected (chips, tabs) or checked (segments, moods, switches).
    QTest::addColumn<int>("current");

    const QUuid normal = WidgetDeck::normal;
    const QUuid duvalin = WidgetDeck::duvalin;
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString chip2
        = QStringLiteral("N2-2 ") + WidgetDeck::deckColor(2, 2).name(QColor::HexRgb).toUpper();
    QTest::newRow("roller") << "roller" << normal << int(QAccessible::List) << "Card 2, 4 colours"
                            << 4 << 1 << int(QAccessible::ListItem) << chip2
                            << QStringList {press, addToPaletteAction()} << 1;
    QTest::newRow("roller, a hidden chip")
        << "roller" << duvalin << int(QAccessible::List) << "Kort 1, 3 farger" << 3 << 1
        << int(QAccessible::ListItem) << "På bestilling" << QStringList {} << 0;
    // Segment 4 has no card: it cannot be pointed at.
    QTest::newRow("wheel") << "wheel" << normal << int(QAccessible::Grouping) << "Colour wheel" << 3
                           << 2 << int(QAccessible::RadioButton) << "Segment 3 of 4"
                           << QStringList {press} << 1;
    // All moods, then the moods as the arrow keys visit them: fresh, calm…
    QTest::newRow("moods") << "moods" << normal << int(QAccessible::Grouping) << "Colour filters"
                           << 8 << 1 << int(QAccessible::RadioButton) << "Fresh"
                           << QStringList {press} << 2;
    QTest::newRow("moods, all") << "moods" << normal << int(QAccessible::Grouping)
                                << "Colour filters" << 8 << 0 << int(QAccessible::RadioButton)
                                << "All moods" << QStringList {press} << 2;
    // Ticked: made-to-order chips are hidden.
    QTest::newRow("moods, the made-to-order switch")
        << "moods" << duvalin << int(QAccessible::Grouping) << "Colour filters" << 1 << 0
        << int(QAccessible::CheckBox) << "do.not.show.mto" << QStringList {toggle} << 0;
    QTest::newRow("moods, the exterior switch")
        << "moods" << normal << int(QAccessible::Grouping) << "Colour filters" << 8 << 7
        << int(QAccessible::CheckBox) << "Exterior colours" << QStringList {toggle} << 2;
    // The schemes first, then the products page on show.
    QTest::newRow("tabs") << "tabs" << normal << int(QAccessible::PageTabList) << "Pages" << 2 << 0
                          << int(QAccessible::PageTab) << "tab.bar.color.schemes.caption"
                          << QStringList {press} << 1;
}

void BrowsingAccessibleTest::items()
{
    QFETCH(QString, widget);
    QFETCH(QUuid, collection);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(int, childCount);
    QFETCH(int, child);
    QFETCH(int, childRole);
    QFETCH(QString, childName);
    QFETCH(QStringList, childActions);
    QFETCH(int, current);

    startAt(m_deck, collection);
    MainWidget main(&currentMainWidget);
    QWidget *shown = showPicker(main, widget);
    QVERIFY(shown);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(accessible);
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->childCount(), childCount);
    QAccessibleInterface *item = accessible->child(child);
    QVERIFY(item);
    QCOMPARE(int(item->role()), childRole);
    QCOMPARE(item->text(QAccessible::Name), childName);
    QCOMPARE(item->actionInterface()->actionNames(), childActions);
    // The item stands where the widget painted it, and a point in it finds it.
    const QRect rect = item->rect();
    QVERIFY(!rect.isEmpty());
    QVERIFY(shown->rect().contains(QRect(shown->mapFromGlobal(rect.topLeft()), rect.size())));
    QCOMPARE(accessible->childAt(rect.center().x(), rect.center().y()), item);
    for (int index = 0; index < childCount; ++index) {
        const QAccessible::State state = accessible->child(index)->state();
        QCOMPARE(state.selected || state.checked, index == current);
    }
    QCOMPARE(accessible->focusChild(), accessible->child(current));
}

void BrowsingAccessibleTest::actions_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<int>("child");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("stored");

    const QUuid normal = WidgetDeck::normal;
    const QString press = QAccessibleActionInterface::pressAction();
    QTest::newRow("a chip") << "roller" << normal << 3 << press << "card 2 row 4";
    QTest::newRow("a segment") << "wheel" << normal << 2 << press << "segment 3";
    QTest::newRow("a mood") << "moods" << normal << 1 << press << "mood 1 exterior 0 mto shown 0";
    QTest::newRow("all moods") << "moods" << normal << 0 << press
                               << "mood 7 exterior 0 mto shown 0";
    QTest::newRow("the made-to-order switch")
        << "moods" << WidgetDeck::duvalin << 0 << QAccessibleActionInterface::toggleAction()
        << "mood 7 exterior 0 mto shown 1";
    // An action the item does not offer does nothing.
    QTest::newRow("a toggle on a mood")
        << "moods" << normal << 1 << QAccessibleActionInterface::toggleAction()
        << "mood 3 exterior 0 mto shown 0";
    // Calm has no exterior card: the switch falls back to all moods, as a click does.
    QTest::newRow("the exterior switch")
        << "moods" << normal << 7 << QAccessibleActionInterface::toggleAction()
        << "mood 7 exterior 1 mto shown 0";
    QTest::newRow("a tab") << "tabs" << normal << 0 << press << "tab 1";
}

// The actions do what a click does: the main widget stores the choice.
void BrowsingAccessibleTest::actions()
{
    QFETCH(QString, widget);
    QFETCH(QUuid, collection);
    QFETCH(int, child);
    QFETCH(QString, action);
    QFETCH(QString, stored);

    startAt(m_deck, collection);
    MainWidget main(&currentMainWidget);
    QWidget *shown = showPicker(main, widget);
    QVERIFY(shown);
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(shown)->child(child);
    QVERIFY(item);
    item->actionInterface()->doAction(action);
    QCOMPARE(storedChoice(widget, collection), stored);
}

void BrowsingAccessibleTest::events_data()
{
    QTest::addColumn<QString>("widget");
    // A key pressed on the widget, or else a colour brought into view from elsewhere (the
    // search box, the eyedropper) while the search box has the focus.
    QTest::addColumn<int>("key");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("relaid");
    QTest::addColumn<int>("current");

    // Normal on card 2 (row 2), segment 2, calm, the products tab.
    const QColor none;
    QTest::newRow("a chip down") << "roller" << int(Qt::Key_Down) << none << false << 2;
    // The row stays.
    QTest::newRow("the next card") << "roller" << int(Qt::Key_Right) << none << true << 1;
    QTest::newRow("the next segment") << "wheel" << int(Qt::Key_Right) << none << false << 2;
    QTest::newRow("the previous mood") << "moods" << int(Qt::Key_Left) << none << false << 1;
    QTest::newRow("the previous tab") << "tabs" << int(Qt::Key_Left) << none << false << 0;
    QTest::newRow("a chip found") << "roller" << 0 << WidgetDeck::deckColor(2, 4) << false << 3;
    QTest::newRow("a chip found on another card")
        << "roller" << 0 << WidgetDeck::deckColor(3, 1) << true << 0;
}

// What Insert does: the chip goes to My Palette; a hidden chip offers nothing.
void BrowsingAccessibleTest::addToPalette()
{
    for (const QUuid &collection : {WidgetDeck::normal, WidgetDeck::duvalin}) {
        startAt(m_deck, collection);
        MainWidget main(&currentMainWidget);
        QVERIFY(showPicker(main, QStringLiteral("roller")));
        CardRollerWidget *roller = main.cardRoller();
        QStringList inserts;
        connect(roller, &CardRollerWidget::insertChipInteractively, this,
                [&inserts](const QUuid &, const DB::ColorEntry &chip) { inserts << chip.code(); });
        QAccessibleInterface *chip = QAccessible::queryAccessibleInterface(roller)->child(1);
        QVERIFY(chip);
        chip->actionInterface()->doAction(addToPaletteAction());
        if (collection == WidgetDeck::duvalin) {
            QCOMPARE(inserts, QStringList());
            continue;
        }
        QCOMPARE(inserts, QStringList {QStringLiteral("N2-2")});
        // The current row stays.
        QCOMPARE(StateStore().rowIndex(collection), 2);
    }
}

// With the focus on the widget, its new current item is announced as focused, else as
// selected; a new card is announced as a new list, with the roller's new name.
void BrowsingAccessibleTest::events()
{
    QFETCH(QString, widget);
    QFETCH(int, key);
    QFETCH(QColor, color);
    QFETCH(bool, relaid);
    QFETCH(int, current);

    startAt(m_deck, WidgetDeck::normal);
    MainWidget main(&currentMainWidget);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QWidget *shown = browsingWidget(main, widget);
    QWidget *focus = key != 0 ? shown : static_cast<QWidget *>(main.searchWidget()->lineEdit());
    focus->setFocus();
    QVERIFY(focus->hasFocus());
    recordAccessibleEvents(true);
    QVERIFY(QAccessible::isActive());
    shown->repaint();
    sentEvents().clear();

    if (key != 0)
        QTest::keyClick(shown, Qt::Key(key));
    else
        main.selectNearestColor(color);
    shown->repaint();
    QList<int> focusEvents;
    QList<int> selectionEvents;
    bool nameChanged = false;
    for (const SentEvent &event : std::as_const(sentEvents())) {
        if (event.object != shown)
            continue;
        if (event.type == QAccessible::Focus)
            focusEvents << event.child;
        if (event.type == QAccessible::Selection)
            selectionEvents << event.child;
        if (event.type == QAccessible::NameChanged && event.child < 0)
            nameChanged = true;
    }
    QCOMPARE(focusEvents, key != 0 ? QList<int> {current} : QList<int> {});
    QCOMPARE(selectionEvents, key != 0 ? QList<int> {} : QList<int> {current});
    QCOMPARE(nameChanged, relaid);

    // Painting again without a change says nothing.
    sentEvents().clear();
    shown->repaint();
    QVERIFY(sentEvents().isEmpty());
}

// The bar is named after the collection on show; its image buttons say what they do.
void BrowsingAccessibleTest::collectionBar()
{
    startAt(m_deck, WidgetDeck::normal);
    MainWidget main(&currentMainWidget);
    main.show();
    CollectionSelectWidget *bar = main.collectionSelector();
    const auto nameOf = [](QWidget *widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    QCOMPARE(nameOf(bar), QStringLiteral("Normal"));
    QCOMPARE(nameOf(bar->dropDownButton()), QStringLiteral("Choose a collection"));
    QCOMPARE(nameOf(bar->captureButton()), QStringLiteral("Import the measured colour"));
    QVERIFY(!bar->screenPickButton()->toolTip().isEmpty());
    QCOMPARE(nameOf(bar->screenPickButton()), bar->screenPickButton()->toolTip());

    StateStore().setUuidOfLastUsedCollection(WidgetDeck::duvalin);
    bar->selectedCollectionChanged(WidgetDeck::duvalin);
    QCOMPARE(nameOf(bar), QStringLiteral("Duvalin"));
}

TESSARY_REGISTER_TEST(BrowsingAccessibleTest);
