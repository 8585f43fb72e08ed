/*
 * Checks a tab bar widget against collections written into a fixture database: which pages it
 * lists and in what order, and which page it asks for on Ctrl+T then a digit, on Ctrl+Tab and
 * Ctrl+Page keys anywhere in its window, on arrow keys while it has the focus, and on mouse
 * clicks. initTestCase writes the database once. Every test then activates the fixture and calls
 * useCollection to choose a collection and its stored current page, and only after that builds the
 * bar. Requests are caught from tabPageSelected into a list of ints and compared with the row's
 * expected list; an empty list means the input asked for no page.
 */
#include "TabBarTest.h"

#include "CollectionSettings.h"
#include "InterfaceFonts.h"
#include "StateStore.h"
#include "TabBarWidget.h"
#include "TestMain.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Corvane;

namespace {

// Name of the database file the fixture creates; both collections and their settings are written
// into it.
const QString kFile = QStringLiteral("tabs.db");
// Offers colour schemes, trend colours and products, listed as trend colours, products.
const QUuid kThreeTabs
    = QUuid::fromString(QStringLiteral("{55555555-0000-4000-8000-000000000005}"));
// No "tab.bar.page" setting: only the colour schemes page.
const QUuid kNoOrder = QUuid::fromString(QStringLiteral("{66666666-0000-4000-8000-000000000006}"));

// The columns of the key tables: the stored page, the key with its modifiers, and the pages
// the bar asks for.
void addKeyColumns()
{
    // The key and its modifiers are plain ints, so one column type covers single keys and combined
    // modifier flags; the tests cast them back to Qt::Key and Qt::KeyboardModifiers.
    QTest::addColumn<int>("storedPage");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("selected");
}

// Makes `collection` current with `storedPage` as its remembered tab page, starting from an empty
// state file so nothing an earlier row wrote carries over.
void useCollection(const QUuid &collection, int storedPage)
{
    const StateStore store;
    QFile::remove(store.fileName());
    store.setUuidOfLastUsedCollection(collection);
    // The key tests move away from this page, so it decides which neighbour they expect.
    store.setTabPageIndex(collection, TabBarPage(storedPage));
    CollectionSettings::setCurrentCollection(collection);
}

} // namespace

// Collection 1 gets two tab.bar.page rows, trend colours with trailing argument 0 and products
// with 1, matching the order visiblePages expects after colour schemes, plus the two page flags;
// collection 2 gets no setting at all.
void TabBarTest::initTestCase()
{
    m_fixture.createFile(kFile);
    // The integer 1 given here is the id the addSetting calls below use to attach their rows to
    // this collection.
    m_fixture.addCollection(kFile, 1, kThreeTabs.toString(), QStringLiteral("T"),
                            QStringLiteral("Tabs"), 1);
    m_fixture.addCollection(kFile, 2, kNoOrder.toString(), QStringLiteral("O"),
                            QStringLiteral("One tab"), 2);
    m_fixture.addSetting(kFile, 1, QStringLiteral("tab.bar.page"),
                         QStringLiteral("PageOfColorVistral"), 0);
    m_fixture.addSetting(kFile, 1, QStringLiteral("tab.bar.page"), QStringLiteral("PageOfProducts"),
                         1);
    m_fixture.addSetting(kFile, 1, QStringLiteral("has.product.groups.page"), QStringLiteral("1"));
    m_fixture.addSetting(kFile, 1, QStringLiteral("has.color.vistral.page"), QStringLiteral("1"));
}

// Colour schemes heads both rows although no setting names it: the bar lists that page in both
// collections here.
void TabBarTest::visiblePages_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("three pages in the collection's order")
        << kThreeTabs << QList<int> {PageOfColorSchemes, PageOfColorVistral, PageOfProducts};
    QTest::newRow("no page order") << kNoOrder << QList<int> {PageOfColorSchemes};
}

void TabBarTest::visiblePages()
{
    QFETCH(QUuid, collection);
    QFETCH(QList<int>, pages);
    m_fixture.activate();
    useCollection(collection, PageOfColorSchemes);
    TabBarWidget bar;
    QList<int> shown;
    // Each TabBarPage is turned into an int so the result compares with the data table's
    // QList<int>.
    for (TabBarPage page : bar.visiblePages())
        shown.append(page);
    QCOMPARE(shown, pages);
    // A page the collection does not offer is left out, wherever the order lists it.
    QCOMPARE(TabBarWidget::offeredPages({PageOfColorSchemes, PageOfTextures, PageOfProducts},
                                        PageOfColorSchemes | PageOfProducts),
             QVector<TabBarPage>({PageOfColorSchemes, PageOfProducts}));
}

// With kThreeTabs the tabs are colour schemes, trend colours and products, so the digit counts
// them from one: Ctrl+3 asks for products, Ctrl+1 asks for nothing when colour schemes is already
// current, and Ctrl+4 has no fourth tab.
void TabBarTest::shortcuts_data()
{
    QTest::addColumn<int>("storedPage");
    QTest::addColumn<Qt::Key>("digit");
    QTest::addColumn<QList<int>>("selected");
    QTest::newRow("Ctrl+1 from trend colours")
        << int(PageOfColorVistral) << Qt::Key_1 << QList<int> {PageOfColorSchemes};
    QTest::newRow("Ctrl+1 on the current page")
        << int(PageOfColorSchemes) << Qt::Key_1 << QList<int> {};
    QTest::newRow("Ctrl+3") << int(PageOfColorSchemes) << Qt::Key_3 << QList<int> {PageOfProducts};
    QTest::newRow("Ctrl+4 beyond the last tab")
        << int(PageOfColorSchemes) << Qt::Key_4 << QList<int> {};
}

void TabBarTest::shortcuts()
{
    QFETCH(int, storedPage);
    QFETCH(Qt::Key, digit);
    QFETCH(QList<int>, selected);
    m_fixture.activate();
    useCollection(kThreeTabs, storedPage);
    QWidget window;
    auto *bar = new TabBarWidget(&window);
    bar->resize(400, 30);
    window.show();
    // The keys are sent only once the window is active and the bar has the focus.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    bar->setFocus();
    QList<int> emitted;
    connect(bar, &TabBarWidget::tabPageSelected,
            [&emitted](TabBarPage page) { emitted.append(page); });
    // Ctrl+T alone must ask for no page: the expected lists hold at most the one page the digit
    // chooses.
    QTest::keyClick(bar, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(bar, digit, Qt::ControlModifier);
    QCOMPARE(emitted, selected);
}

void TabBarTest::pageSwitchKeys_data()
{
    addKeyColumns();
    // The tabs: colour schemes, trend colours, products.
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Ctrl+Tab and Ctrl+Page Down go to the next tab, Ctrl+Shift+Tab and Ctrl+Page Up to the
    // previous one, wrapping round: from products, the last of three tabs, Ctrl+Tab gives colour
    // schemes.
    QTest::newRow("Ctrl+Tab") << int(PageOfColorSchemes) << int(Qt::Key_Tab) << ctrl
                              << QList<int> {PageOfColorVistral};
    QTest::newRow("Ctrl+Page Down")
        << int(PageOfColorVistral) << int(Qt::Key_PageDown) << ctrl << QList<int> {PageOfProducts};
    QTest::newRow("Ctrl+Tab from the last wraps")
        << int(PageOfProducts) << int(Qt::Key_Tab) << ctrl << QList<int> {PageOfColorSchemes};
    // Qt reports Shift+Tab as Key_Backtab, so the row sends that key with Control and Shift held.
    QTest::newRow("Ctrl+Shift+Tab from the first wraps")
        << int(PageOfColorSchemes) << int(Qt::Key_Backtab) << ctrlShift
        << QList<int> {PageOfProducts};
    QTest::newRow("Ctrl+Page Up") << int(PageOfProducts) << int(Qt::Key_PageUp) << ctrl
                                  << QList<int> {PageOfColorVistral};
    QTest::newRow("Tab alone moves the focus only")
        << int(PageOfColorSchemes) << int(Qt::Key_Tab) << int(Qt::NoModifier) << QList<int> {};
}

// Anywhere in the window, as in a browser: the keys go round the tabs, whatever has the focus.
void TabBarTest::pageSwitchKeys()
{
    QFETCH(int, storedPage);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, selected);
    m_fixture.activate();
    useCollection(kThreeTabs, storedPage);
    QWidget window;
    // The keys go to the line edit, never to the bar, so any page the bar asks for comes from keys
    // sent to another widget.
    auto *edit = new QLineEdit(&window);
    auto *bar = new TabBarWidget(&window);
    bar->setGeometry(0, 40, 400, 30);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QList<int> emitted;
    connect(bar, &TabBarWidget::tabPageSelected,
            [&emitted](TabBarPage page) { emitted.append(page); });
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(emitted, selected);
}

void TabBarTest::arrowKeys_data()
{
    addKeyColumns();
    // The tabs: colour schemes, trend colours, products.
    const int none = Qt::NoModifier;
    // Unlike Ctrl+Tab the arrows stop at the ends: left on the first tab and right on the last ask
    // for nothing. Down acts as right, taking trend colours to products, and Shift+Right is
    // ignored.
    QTest::newRow("right from the first")
        << int(PageOfColorSchemes) << int(Qt::Key_Right) << none << QList<int> {PageOfColorVistral};
    QTest::newRow("left from the last")
        << int(PageOfProducts) << int(Qt::Key_Left) << none << QList<int> {PageOfColorVistral};
    QTest::newRow("down from the middle")
        << int(PageOfColorVistral) << int(Qt::Key_Down) << none << QList<int> {PageOfProducts};
    QTest::newRow("left from the first: no wrap")
        << int(PageOfColorSchemes) << int(Qt::Key_Left) << none << QList<int> {};
    QTest::newRow("right from the last: no wrap")
        << int(PageOfProducts) << int(Qt::Key_Right) << none << QList<int> {};
    QTest::newRow("shift+right") << int(PageOfColorSchemes) << int(Qt::Key_Right)
                                 << int(Qt::ShiftModifier) << QList<int> {};
}

// With the focus, the arrow keys ask for the neighbouring tab.
void TabBarTest::arrowKeys()
{
    QFETCH(int, storedPage);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, selected);
    m_fixture.activate();
    useCollection(kThreeTabs, storedPage);
    // The bar is neither shown nor focused: QTest::keyClick hands the key straight to it.
    TabBarWidget bar;
    QList<int> emitted;
    connect(&bar, &TabBarWidget::tabPageSelected,
            [&emitted](TabBarPage page) { emitted.append(page); });
    QTest::keyClick(&bar, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(emitted, selected);
}

// Tabs are hit where they were last painted; the current one is reported as well.
void TabBarTest::clicks()
{
    m_fixture.activate();
    useCollection(kThreeTabs, PageOfColorSchemes);
    TabBarWidget bar;
    bar.resize(400, 30);
    QSignalSpy spy(&bar, &TabBarWidget::tabPageSelected);
    // This point lies inside where the colour schemes tab will be painted, but nothing has been
    // painted yet, so no tab is hit.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(10, 15));
    QCOMPARE(spy.count(), 0);

    // grab() paints the bar off screen, which gives the tabs their rectangles.
    bar.grab();
    const QRect schemes = bar.tab(PageOfColorSchemes).rect;
    const QRect products = bar.tab(PageOfProducts).rect;
    QCOMPARE(schemes.left(), 1);
    // Untranslated, the caption is its key: the text width plus 32 pixels.
    QCOMPARE(schemes.width(),
             QFontMetrics(normalFont(3))
                     .size(Qt::TextSingleLine, QStringLiteral("tab.bar.color.schemes.caption"))
                     .width()
                 + 32);
    // Trend colours begins in the column right after colour schemes ends, with no gap.
    QCOMPARE(bar.tab(PageOfColorVistral).rect.left(), schemes.right() + 1);
    QVERIFY(products.left() > schemes.right());
    // Colour schemes is the stored page, yet clicking it still emits a request, so the spy must
    // count two.
    for (const QPoint &point : {schemes.center(), products.center()})
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, point);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).first().value<TabBarPage>(), PageOfColorSchemes);
    QCOMPARE(spy.at(1).first().value<TabBarPage>(), PageOfProducts);
}

TESSARY_REGISTER_TEST(TabBarTest);
