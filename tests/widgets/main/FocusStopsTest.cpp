#include "FocusStopsTest.h"

#include "CapsureSelectDialog.h"
#include "CardRollerWidget.h"
#include "ChipReadoutLabel.h"
#include "CollectionSelectWidget.h"
#include "ColorSchemerDuvalineWidget.h"
#include "ColorSchemerWidget.h"
#include "ColorVistralWidget.h"
#include "ColorWheelWidget.h"
#include "MainWidget.h"
#include "MoodSelectWidget.h"
#include "MyPaletteFullWidget.h"
#include "MyPaletteWidget.h"
#include "ProductsWidget.h"
#include "SearchWidget.h"
#include "SelectNearestColorDialog.h"
#include "StateStore.h"
#include "TabBarWidget.h"
#include "TaskButton.h"
#include "TestDecks.h"
#include "TestMain.h"
#include "TexturesWidget.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Corvane;
using Corvane::Test::WidgetDeck;

namespace {

// The widgets of `window` that the Tab key reaches, in the order it reaches them.
QList<QWidget *> tabStops(QWidget &window)
{
    QList<QWidget *> stops;
    for (QWidget *widget = window.nextInFocusChain(); widget != &window;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&window)
            && widget->isEnabled())
            stops.append(widget);
    }
    return stops;
}

int changedPixels(const QImage &before, const QImage &after)
{
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    }
    return changed;
}

// The main widget, My Palette's full view or a scrolling tab page the deck does not offer, in
// a window; or one of the picker's dialogs.
std::unique_ptr<QWidget> shownWindow(const QString &shown)
{
    const QVector<DB::ColorEntry> chips {WidgetDeck::chip(WidgetDeck::normal, 1, 1),
                                         WidgetDeck::chip(WidgetDeck::normal, 2, 1)};
    if (shown == QLatin1String("nearest colour dialog"))
        return std::make_unique<SelectNearestColorDialog>(chips.first().color(), chips);
    if (shown == QLatin1String("capture dialog"))
        return std::make_unique<CapsureSelectDialog>(chips);
    auto window = std::make_unique<QWidget>();
    window->resize(800, 600);
    if (shown == QLatin1String("main")) {
        new MainWidget(&currentMainWidget, window.get());
        return window;
    }
    if (shown == QLatin1String("full view")) {
        (new MyPaletteFullWidget(window.get()))->resize(800, 600);
        return window;
    }
    QWidget *page = nullptr;
    if (shown == QLatin1String("textures"))
        page = new TexturesWidget(window.get());
    else
        page = new ColorVistralWidget(window.get());
    page->setGeometry(235, 101, 565, 226);
    return window;
}

QString describe(const QWidget &widget)
{
    return QStringLiteral("%1 at %2,%3")
        .arg(QLatin1String(widget.metaObject()->className()))
        .arg(widget.mapTo(widget.window(), QPoint(0, 0)).x())
        .arg(widget.mapTo(widget.window(), QPoint(0, 0)).y());
}

// The part of the picker a focus stop belongs to, by the names the Tab order is told in.
QString pickerPart(const MainWidget &main, const QWidget *stop)
{
    if (stop == &main)
        return QStringLiteral("picker");
    const QList<QPair<const QWidget *, QString>> parts {
        {main.collectionSelector(), QStringLiteral("collection bar")},
        {main.colorWheel(), QStringLiteral("wheel")},
        {main.moodSelector(), QStringLiteral("moods")},
        {main.cardRoller(), QStringLiteral("roller")},
        {main.readout(), QStringLiteral("readout")},
        {main.searchWidget(), QStringLiteral("search")},
        {main.tabBar(), QStringLiteral("tab bar")},
        {main.schemer(), QStringLiteral("page")},
        {main.duvalinSchemer(), QStringLiteral("page")},
        {main.productsPage(), QStringLiteral("page")},
        {main.trendColorsPage(), QStringLiteral("page")},
        {main.texturesPage(), QStringLiteral("page")},
        {main.myPalette()->descriptionEdit(), QStringLiteral("description")},
        {main.myPalette(), QStringLiteral("My Palette")},
    };
    for (const auto &part : parts) {
        if (part.first == stop || part.first->isAncestorOf(stop))
            return part.second;
    }
    const QList<quint16> buttons = main.taskButtonOrder();
    const QStringList names {"Save", "Load", "Select", "Cancel", "Help"};
    for (int i = 0; i < buttons.size(); ++i) {
        if (static_cast<const QWidget *>(main.taskButton(buttons.at(i))) == stop)
            return names.value(i);
    }
    return describe(*stop);
}

} // namespace

void FocusStopsTest::cleanup()
{
    Corvane::Test::resetEngineState();
}

void FocusStopsTest::everyStopIsMarked_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<int>("page");
    QTest::newRow("colour schemes") << "main" << WidgetDeck::normal << int(PageOfColorSchemes);
    QTest::newRow("products") << "main" << WidgetDeck::normal << int(PageOfProducts);
    QTest::newRow("duvalin colour schemes")
        << "main" << WidgetDeck::duvalin << int(PageOfColorSchemes);
    QTest::newRow("My Palette's full view")
        << "full view" << WidgetDeck::normal << int(PageOfColorSchemes);
    QTest::newRow("nearest colour dialog")
        << "nearest colour dialog" << WidgetDeck::normal << int(PageOfColorSchemes);
    QTest::newRow("capture dialog")
        << "capture dialog" << WidgetDeck::normal << int(PageOfColorSchemes);
    QTest::newRow("textures page") << "textures" << WidgetDeck::normal << int(PageOfTextures);
    QTest::newRow("trend colours page")
        << "trend colours" << WidgetDeck::normal << int(PageOfColorVistral);
}

// Focused, a stop draws a dotted frame: as many pixels change as a sixth of its edge (the
// dotted line changes every third pixel on a white background). Line edits show their text
// cursor instead.
void FocusStopsTest::everyStopIsMarked()
{
    QFETCH(QString, shown);
    QFETCH(QUuid, collection);
    QFETCH(int, page);
    m_deck.reset(collection);
    StateStore().setTabPageIndex(collection, TabBarPage(page));
    const std::unique_ptr<QWidget> window = shownWindow(shown);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // As after a Tab key: the toolkit's own widgets mark only focus reached by keyboard.
    window->setAttribute(Qt::WA_KeyboardFocusChange);

    const QList<QWidget *> stops = tabStops(*window);
    QVERIFY(!stops.isEmpty());
    QStringList unmarked;
    for (QWidget *stop : stops) {
        if (qobject_cast<QLineEdit *>(stop))
            continue;
        stop->clearFocus();
        const QImage before = stop->grab().toImage();
        stop->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(stop->hasFocus());
        const QImage after = stop->grab().toImage();
        const int edge = 2 * (before.width() + before.height()) - 4;
        if (changedPixels(before, after) < edge / 6)
            unmarked << describe(*stop);
    }
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QStringLiteral("; "))));
}

void FocusStopsTest::mainWidgetMarksTabFocusOnly_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("marked");
    QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
    QTest::newRow("shift+tab") << int(Qt::BacktabFocusReason) << true;
    QTest::newRow("click on the background") << int(Qt::MouseFocusReason) << false;
}

// The frame around the whole picker shows for focus that came by the Tab key only.
void FocusStopsTest::mainWidgetMarksTabFocusOnly()
{
    QFETCH(int, reason);
    QFETCH(bool, marked);
    m_deck.reset();
    QWidget window;
    auto *main = new MainWidget(&currentMainWidget, &window);
    window.resize(main->size());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The window gives its first stop the focus as it opens; nothing may show a mark before.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    const QImage before = main->grab().toImage();
    main->setFocus(Qt::FocusReason(reason));
    QTRY_VERIFY(main->hasFocus());
    QCOMPARE(main->grab().toImage() != before, marked);
}

void FocusStopsTest::tabOrder_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("backward");
    QTest::newRow("colour schemes") << WidgetDeck::normal << int(PageOfColorSchemes) << false;
    QTest::newRow("products") << WidgetDeck::normal << int(PageOfProducts) << false;
    QTest::newRow("duvalin colour schemes")
        << WidgetDeck::duvalin << int(PageOfColorSchemes) << false;
    QTest::newRow("colour schemes, Shift+Tab")
        << WidgetDeck::normal << int(PageOfColorSchemes) << true;
}

// Tab visits the picker as it reads, with select and cancel added as the picker window adds
// them; Shift+Tab goes the same way back. Real key presses: a stop that kept the Tab key to
// itself would show too.
void FocusStopsTest::tabOrder()
{
    QFETCH(QUuid, collection);
    QFETCH(int, page);
    QFETCH(bool, backward);
    m_deck.reset(collection);
    StateStore().setTabPageIndex(collection, TabBarPage(page));
    QWidget window;
    auto *main = new MainWidget(&currentMainWidget, &window);
    const quint16 select = main->addTaskButton(2);
    main->addTaskButton(select);
    // Save takes the focus only while My Palette holds a chip.
    main->myPalette()->insertChip(collection, WidgetDeck::chip(collection, 1, 1));
    window.resize(main->size());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    main->collectionSelector()->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int press = 0; press < 40; ++press) {
        const QString part = pickerPart(*main, QApplication::focusWidget());
        if (visited.isEmpty() || visited.last() != part)
            visited << part;
        if (visited.size() > 1 && part == visited.first())
            break;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        backward ? Qt::ShiftModifier : Qt::NoModifier);
    }
    // The picker as a whole is no stop: after Help the Tab key comes round to the start.
    QStringList expected {"collection bar", "wheel",       "moods",   "roller",
                          "readout",        "search",      "tab bar", "page",
                          "My Palette",     "description", "Save",    "Load",
                          "Select",         "Cancel",      "Help",    "collection bar"};
    if (backward)
        std::reverse(expected.begin(), expected.end());
    QCOMPARE(visited.join(QStringLiteral(", ")), expected.join(QStringLiteral(", ")));
}

TESSARY_REGISTER_TEST(FocusStopsTest);
