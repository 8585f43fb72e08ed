/*
 * Tests the picker's main widget: each case resets the shared WidgetDeck fixture in m_deck, then
 * builds a MainWidget bound to currentMainWidget and drives it through its slots, its children's
 * signals, mouse clicks or keys. The cases cover layout geometry, the task button row, switching
 * collections, help pages and links, the chip readout, the banner cursor, the wiring from child
 * signals into StateStore, search, nearest-colour lookup and accessible names. Navigation bundles
 * the five stored navigation values so a case can write them before building the widget and
 * compare them afterwards in one QCOMPARE; storedValue reads a single value by key, and
 * PaintCounter watches for repaints. Between initTestCase and cleanupTestCase, QDesktopServices
 * hands file and https URLs to openUrl, so m_openedUrls records what would have gone to a browser.
 */
#include "MainWidgetTest.h"

#include "CardQueries.h"
#include "CardRollerWidget.h"
#include "ChipReadoutLabel.h"
#include "ColorSchemerDuvalineWidget.h"
#include "ColorSchemerWidget.h"
#include "ColorWheelWidget.h"
#include "DialogAnswer.h"
#include "FileDialogs.h"
#include "HelpDialog.h"
#include "HelpPage.h"
#include "MainWidget.h"
#include "MainWidgetLayout.h"
#include "ModuleValues.h"
#include "MoodSelectWidget.h"
#include "ProductsWidget.h"
#include "RectCorners.h"
#include "SearchWidget.h"
#include "SelectNearestColorDialog.h"
#include "StateStore.h"
#include "TabBarWidget.h"
#include "TaskButton.h"
#include "TestMain.h"
#include "ThemeResources.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace Corvane;
using Corvane::Test::WidgetDeck;

namespace {

// The navigation state of a collection, compared as one value.
struct Navigation
{
    // The fields mirror the per-collection StateStore values. The mood is kept as an int so the
    // struct compares and prints plainly; store() turns it back into a Mood.
    int segment;
    int page;
    int row;
    int mood;
    bool exterior;

    // Builds a fresh StateStore and reads the five values for `collection`, so a case can compare
    // the whole position after an action with one expected value.
    static Navigation stored(const QUuid &collection)
    {
        const StateStore store;
        return {store.segmentIndex(collection), store.pageIndex(collection),
                store.rowIndex(collection), store.moodFilter(collection),
                store.exteriorColors(collection)};
    }
    // Writes all five values for `collection`. The cases call it before constructing the
    // MainWidget, so the widget is built over this known position.
    void store(const QUuid &collection) const
    {
        const StateStore store;
        store.setSegmentIndex(collection, segment);
        store.setPageIndex(collection, page);
        store.setRowIndex(collection, row);
        // The store's setter takes the enum, so the int field is cast back to Mood.
        store.setMoodFilter(collection, Mood(mood));
        store.setExteriorColors(collection, exterior);
    }
    // Compares every field. QCOMPARE on two Navigation values needs this operator.
    bool operator==(const Navigation &other) const
    {
        return segment == other.segment && page == other.page && row == other.row
            && mood == other.mood && exterior == other.exterior;
    }
};

// QTest looks up this overload when a QCOMPARE of Navigation fails and prints both sides with it.
// qstrdup returns a heap copy, which QTest frees.
char *toString(const Navigation &navigation)
{
    return qstrdup(QStringLiteral("segment %1 page %2 row %3 mood %4 exterior %5")
                       .arg(navigation.segment)
                       .arg(navigation.page)
                       .arg(navigation.row)
                       .arg(navigation.mood)
                       .arg(navigation.exterior)
                       .toUtf8()
                       .constData());
}

// What a child tells the main widget in the wiring cases.
enum Action {
    // Each value selects one case of the switch in navigationWiring, which emits one child signal.
    // The data table carries the value as an int and the test casts it back with Action(action).
    WheelTurned,
    MoodChosen,
    ExteriorOn,
    MtoShown,
    CardsRolled,
    RollButtonPressed,
    CardChosen,
    ChipChosen,
    PhraseSearched,
    TabPageChosen,
    SchemeKindChosen,
    SubKindChosen
};

// A navigation value of `collection` by its state key.
int storedValue(const QUuid &collection, const QString &key)
{
    // The keys are the state key names used in navigationWiring_data's "key" column. Enum and bool
    // readers are cast to int so every value compares with that int "stored" column.
    const StateStore store;
    const QHash<QString, std::function<int()>> readers {
        {"SegmentIndex", [&] { return store.segmentIndex(collection); }},
        {"MoodFilter", [&] { return int(store.moodFilter(collection)); }},
        {"ExteriorColors", [&] { return int(store.exteriorColors(collection)); }},
        {"ShowMto", [&] { return int(store.showMto(collection)); }},
        {"PageIndex", [&] { return store.pageIndex(collection); }},
        {"RowIndex", [&] { return store.rowIndex(collection); }},
        {"TabPageIndex", [&] { return int(store.tabPageIndex(collection)); }},
        {"SchemeKind", [&] { return int(store.schemeKind(collection)); }},
        {"SchemeNeutralSubKind", [&] { return int(store.schemeNeutralSubKind(collection)); }}};
    // `key` must be one of the names above: an absent key yields an empty std::function, and
    // calling it throws std::bad_function_call.
    return readers.value(key)();
}

// Counts the paint events of some widgets.
class PaintCounter : public QObject
{
public:
    // Installs itself as an event filter on each widget. A widget that never paints has no entry,
    // and count() then returns 0 through value()'s default.
    explicit PaintCounter(const QList<QWidget *> &widgets)
    {
        for (QWidget *widget : widgets)
            widget->installEventFilter(this);
    }
    // Returns the number of paint events seen for `widget` since the counter was built.
    int count(QWidget *widget) const { return m_counts.value(widget); }

protected:
    // Counts only QEvent::Paint. It returns false so the paint still reaches the widget; the
    // counter observes and never consumes.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_counts[watched];
        return false;
    }

private:
    // Keyed by QObject* because eventFilter receives `watched` as one; count() passes a QWidget*,
    // which converts implicitly.
    QHash<QObject *, int> m_counts;
};

} // namespace

// Lets Navigation serve as a QTest data column, as the "after" column of selectNearestColor_data
// does.
Q_DECLARE_METATYPE(Navigation)

void MainWidgetTest::openUrl(const QUrl &url)
{
    // Called by QDesktopServices for the schemes registered in initTestCase. It records the URL
    // instead of opening it, so a case can check whether the browser would have been asked.
    m_openedUrls.append(url);
}

// Registers this object's openUrl as handler for file and https URLs for the whole run. The method
// is named by string, so it must stay invokable through the meta-object system.
void MainWidgetTest::initTestCase()
{
    for (const QString &scheme : {QStringLiteral("file"), QStringLiteral("https")})
        QDesktopServices::setUrlHandler(scheme, this, "openUrl");
}

// Removes both handlers so QDesktopServices keeps no pointer to this test object after the run.
void MainWidgetTest::cleanupTestCase()
{
    for (const QString &scheme : {QStringLiteral("file"), QStringLiteral("https")})
        QDesktopServices::unsetUrlHandler(scheme);
}

void MainWidgetTest::layout()
{
    // The empty reset leaves the fixture on its default collection, which has no banner image.
    m_deck.reset();
    MainWidget main(&currentMainWidget);
    // The constructor stores the new widget in currentMainWidget.
    QCOMPARE(currentMainWidget, &main);
    QCOMPARE(main.size(), QSize(800, 600));
    // rectFromCorners takes inclusive corners, so (0, 0)–(799, 69) is the full 800-wide, 70-high
    // band.
    QCOMPARE(main.bannerRect(), rectFromCorners(0, 0, 799, 69));
    // The wheel is centred under the collection selector's place (0, 71, 234 × 30).
    QCOMPARE(main.colorWheel()->geometry(), QRect(56, 110, 122, 122));
    const QRect roller = main.cardRoller()->geometry();
    QCOMPARE(roller.left(), 12);
    // Left 12 and right 221 (inclusive) leave 12 pixels on each side of the 0..233 column: 233 −
    // 221 = 12.
    QCOMPARE(roller.right(), 221);
    // The mood selector stands under the wheel, the card roller under it.
    const QRect moods = main.moodSelector()->geometry();
    QCOMPARE(moods.top(), main.colorWheel()->geometry().bottom() + 10);
    // Centred in the 234-pixel column with integer division, so an odd leftover pixel goes to the
    // right.
    QCOMPARE(moods.left(), (234 - moods.width()) / 2);
    QCOMPARE(roller.top(), moods.bottom() + 6);
    // The link labels sit at the bottom corners.
    QCOMPARE(main.mottoLabel()->geometry().left(), 12);
    QCOMPARE(main.copyrightLabel()->geometry().right(), 799 - 13);
    // The deck has no banner: its band shows the background, with no placeholder over it.
    const QImage background
        = DB::systemThemeImage(QStringLiteral("image.widget.main.background"), main.size());
    QCOMPARE(main.grab(main.bannerRect()).toImage().convertToFormat(QImage::Format_RGB32),
             background.copy(main.bannerRect()).convertToFormat(QImage::Format_RGB32));
}

// The collection on show starts on its first page and scheme kind when none is stored.
void MainWidgetTest::initialState()
{
    // Resets onto the normal collection with no stored tab page or scheme kind.
    m_deck.reset(WidgetDeck::normal);
    MainWidget main(&currentMainWidget);
    // A fresh StateStore reads what is stored for the collection after the widget is built: the
    // first tab page and the Contrast scheme kind.
    QCOMPARE(StateStore().tabPageIndex(WidgetDeck::normal), PageOfColorSchemes);
    QCOMPARE(StateStore().schemeKind(WidgetDeck::normal), Contrast);
    QVERIFY(!main.schemer()->isHidden());
}

void MainWidgetTest::taskButtons()
{
    m_deck.reset();
    MainWidget main(&currentMainWidget);
    // The default row holds ids 1, 2 and 3, in that order.
    QCOMPARE(main.taskButtonOrder(), (QList<quint16> {1, 2, 3}));
    // addTaskButton(after) inserts the new button right after the given id. New ids start at 1000
    // and count upward.
    const quint16 select = main.addTaskButton(2);
    // Inserting after the button just added gives 1001 directly behind 1000, before the help
    // button 3.
    const quint16 cancel = main.addTaskButton(select);
    QCOMPARE(select, quint16(1000));
    QCOMPARE(cancel, quint16(1001));
    QCOMPARE(main.taskButtonOrder(), (QList<quint16> {1, 2, 1000, 1001, 3}));
    // An unknown id answers the hidden default button, never null.
    TaskButton *unknown = main.taskButton(77);
    QVERIFY(unknown);
    QVERIFY(unknown->isHidden());
    // The fallback button is distinct from every real button, so a caller holding it cannot change
    // a visible one.
    QVERIFY(unknown != main.taskButton(1));

    // The help button is a square at the right end of the row, the others share the rest.
    const QRect help = main.taskButton(3)->geometry();
    const QRect cancelRect = main.taskButton(cancel)->geometry();
    QCOMPARE(help.width(), help.height());
    QVERIFY(help.left() > cancelRect.right());
    // Every wide button gets the same width; here button 1 and the cancel button match.
    QCOMPARE(main.taskButton(1)->width(), cancelRect.width());
}

void MainWidgetTest::taskButtonRow_data()
{
    // "order" lists the button ids; "search" is the search widget's rect, whose top and height set
    // the band; "expected" is one rect per id, in the same order.
    QTest::addColumn<QList<quint16>>("order");
    QTest::addColumn<QRect>("search");
    QTest::addColumn<QList<QRect>>("expected");

    // Span 248..787 (540 pixels); band 23 high: round side 21.
    // Four wide buttons share 540 - 4 * 4 - 21 = 503: 125.75 each.
    QTest::newRow("save, load, select, cancel, help")
        << QList<quint16> {1, 2, 1000, 1001, 3} << QRect(12, 547, 210, 23)
        << QList<QRect> {QRect(248, 547, 125, 23), QRect(377, 547, 125, 23),
                         QRect(507, 547, 125, 23), QRect(637, 547, 125, 23),
                         QRect(767, 548, 21, 21)};
    // A 26-pixel band shrinks from both sides to 22: round side 20.
    QTest::newRow("tall band shrinks")
        << QList<quint16> {1, 3} << QRect(12, 547, 210, 26)
        << QList<QRect> {QRect(248, 549, 516, 22), QRect(768, 550, 20, 20)};
    // One wide button and two round ones: 540 − 2 × 21 − 2 × 4 = 490 wide. The round buttons start
    // at 248 + 490 + 4 = 742 and 742 + 21 + 4 = 767.
    QTest::newRow("help and about are both round")
        << QList<quint16> {1000, 3, 4} << QRect(12, 547, 210, 23)
        << QList<QRect> {QRect(248, 547, 490, 23), QRect(742, 548, 21, 21),
                         QRect(767, 548, 21, 21)};
    // An empty order gives an empty list: no placement is made up.
    QTest::newRow("no buttons") << QList<quint16> {} << QRect(12, 547, 210, 23) << QList<QRect> {};
}

void MainWidgetTest::taskButtonRow()
{
    QFETCH(QList<quint16>, order);
    QFETCH(QRect, search);
    QFETCH(QList<QRect>, expected);

    // The palette spans x 236..799 down to y 540. taskButtonRects is tested alone here, with no
    // MainWidget.
    const QRect palette = rectFromCorners(236, 327, 799, 540);
    QCOMPARE(QList<QRect>(Corvane::taskButtonRects(order, palette, search)), expected);
}

void MainWidgetTest::collectionSwitch()
{
    m_deck.reset();
    MainWidget main(&currentMainWidget);
    QSignalSpy switched(&main, &MainWidget::selectedCollectionChanged);

    // Choosing the collection already on show, or an id that no collection has, must emit nothing
    // and leave the last used collection unchanged.
    main.collectionChangedInteractively(WidgetDeck::normal);
    main.collectionChangedInteractively(QUuid::createUuid());
    QCOMPARE(switched.count(), 0);
    QCOMPARE(StateStore().uuidOfLastUsedCollection(), WidgetDeck::normal);

    main.collectionChangedInteractively(WidgetDeck::duvalin);
    QCOMPARE(switched.count(), 1);
    // The signal's first argument is the new collection's id.
    QCOMPARE(switched.first().first().toUuid(), WidgetDeck::duvalin);
    QCOMPARE(StateStore().uuidOfLastUsedCollection(), WidgetDeck::duvalin);
    // After the switch the widget must be enabled again and drawing.
    QVERIFY(main.isEnabled());
    QVERIFY(main.updatesEnabled());
    // The wheel and the roller now show the other collection.
    main.cardRoller()->grab();
    QCOMPARE(main.cardRoller()->shownPage(CardRollerWidget::MiddleCard).rows.at(1).isMto, true);
}

void MainWidgetTest::helpFiles()
{
    m_deck.reset();
    // Cleared so that only URLs opened in this case count.
    m_openedUrls.clear();
    QString fileName;
    {
        MainWidget main(&currentMainWidget);
        // The link is activated by name through the meta-object, and then again, so the test
        // checks that a second click reuses the same file name.
        QMetaObject::invokeMethod(&main, "linkActivated", Q_ARG(QString, "links/copyright"));
        fileName = main.helpFileName(QStringLiteral("links/copyright"));
        QMetaObject::invokeMethod(&main, "linkActivated", Q_ARG(QString, "links/copyright"));
        QCOMPARE(main.helpFileName(QStringLiteral("links/copyright")), fileName);
        // The text shows inside the picker, titled with the link's text; no browser is asked.
        QVERIFY(main.helpDialog() && main.helpDialog()->isVisible());
        QCOMPARE(main.helpDialog()->page(), QUrl::fromLocalFile(fileName));
        QCOMPARE(main.helpDialog()->windowTitle(),
                 DB::localeString(WidgetDeck::normal, QStringLiteral("color.palette.copyright")));
        QVERIFY(
            main.helpDialog()->browser()->toPlainText().contains(QLatin1String("Normal licence")));
        QVERIFY(m_openedUrls.isEmpty());
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("<p>Normal licence</p>"));
        // The text is written as an .html file so the help dialog shows it as HTML.
        QVERIFY(fileName.endsWith(QLatin1String(".html")));
    }
    // `main` was destroyed at the end of the block, and the help file must have gone with it.
    QVERIFY(!QFile::exists(fileName));
}

void MainWidgetTest::helpLink_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<QString>("path");

    // The normal collection uses the default help path; duvalin's link writes the placeholder in
    // lower case and points into docs.
    QTest::newRow("default help file")
        << WidgetDeck::normal << "/Contents/Resources/help/main.html";
    QTest::newRow("placeholder in lower case") << WidgetDeck::duvalin << "/docs/help.html";
}

// The help button shows the collection's help link with "%APP%" replaced by the library's
// folder, as a file URL of three slashes, inside the picker.
void MainWidgetTest::helpLink()
{
    QFETCH(QUuid, collection);
    QFETCH(QString, path);

    // A temporary folder holds an empty module file, whose folder replaces the placeholder in the
    // help link.
    QTemporaryDir moduleFolder;
    const QString module = moduleFolder.filePath(QStringLiteral("Halvorn.so"));
    // The file must exist: QFileInfo::canonicalPath returns an empty string for a path that does
    // not exist. It also resolves symbolic links, so the paths compared below match.
    QFile(module).open(QIODevice::WriteOnly);
    const QString folder = QFileInfo(module).canonicalPath();
    // Creates the help page's parent folders and then an empty page, so the link resolves to a
    // file that exists.
    QVERIFY(QDir(folder).mkpath(QFileInfo(folder + path).path()));
    QFile(folder + path).open(QIODevice::WriteOnly);
    setModuleFilePath(module);
    m_deck.reset(collection);
    m_openedUrls.clear();
    MainWidget main(&currentMainWidget);
    // Task button 3 is the help button.
    QTest::mouseClick(main.taskButton(3), Qt::LeftButton);
    QVERIFY(main.helpDialog() && main.helpDialog()->isVisible());
    QCOMPARE(main.helpDialog()->page(), QUrl::fromLocalFile(folder + path));
    QVERIFY(main.helpDialog()->page().toString().startsWith(QStringLiteral("file:///")
                                                            + folder.mid(1)));
    QVERIFY(m_openedUrls.isEmpty());

    // The banner opens the header link in the browser where there is one.
    QTest::mouseClick(&main, Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
    // Only duvalin has a header link; a click on the normal collection's banner opens nothing.
    QCOMPARE(m_openedUrls.size(), collection == WidgetDeck::duvalin ? 1 : 0);
}

void MainWidgetTest::helpPageFromInstalledFolder_data()
{
    QTest::addColumn<QStringList>("holdingPage");
    QTest::addColumn<QString>("expected");

    // "holdingPage" names the folders under the temporary root that get the help page; "expected"
    // is the folder whose page must be chosen.
    QTest::newRow("beside the module") << QStringList {"module", "second"} << "module";
    QTest::newRow("installed only") << QStringList {"second"} << "second";
    QTest::newRow("first installed folder") << QStringList {"first", "second"} << "first";
    QTest::newRow("nowhere: beside the module") << QStringList {} << "module";
}

// An installed module lies apart from its help pages: the link's page is taken from the first
// folder that holds it, the module's own folder first.
void MainWidgetTest::helpPageFromInstalledFolder()
{
    QFETCH(QStringList, holdingPage);
    QFETCH(QString, expected);

    QTemporaryDir root;
    // Canonical so that the URL built from the module path and the expected URL agree, even if the
    // temporary root lies behind a symbolic link.
    const QString rootPath = QFileInfo(root.path()).canonicalFilePath();
    const QString page = QStringLiteral("/Contents/Resources/help/main.html");
    // Creates the page, with its folders, in each listed folder only.
    for (const QString &name : holdingPage) {
        QVERIFY(QDir().mkpath(QFileInfo(rootPath + '/' + name + page).path()));
        QFile(rootPath + '/' + name + page).open(QIODevice::WriteOnly);
    }
    // The module folder always exists, but holds the page only when "module" is listed.
    QVERIFY(QDir(rootPath).mkpath(QStringLiteral("module")));
    const QString module = rootPath + QStringLiteral("/module/Halvorn.so");
    QFile(module).open(QIODevice::WriteOnly);
    setModuleFilePath(module);
    // The installed folders are searched in the order given: first, then second.
    setInstalledHelpFolders(
        {rootPath + QStringLiteral("/first"), rootPath + QStringLiteral("/second")});
    m_deck.reset(WidgetDeck::normal);
    const QUrl url = Corvane::helpPageUrl(WidgetDeck::normal);
    // Cleared right after the lookup, so later cases do not search these folders.
    setInstalledHelpFolders({});

    // With no folder holding the page, the result still points beside the module.
    QCOMPARE(url, QUrl::fromLocalFile(rootPath + '/' + expected + page));
}

void MainWidgetTest::helpPageUrl_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("url");

    // "link" is the collection's help link, "folder" replaces the placeholder, and "url" is the
    // fully encoded result.
    QTest::newRow("three slashes") << "file:///%APP%/help/en/index.html"
                                   << "/opt/tessary"
                                   << "file:///opt/tessary/help/en/index.html";
    QTest::newRow("two slashes") << "file://%APP%/help.html"
                                 << "/opt/tessary"
                                 << "file:///opt/tessary/help.html";
    QTest::newRow("placeholder in lower case") << "FILE:///%app%/help.html"
                                               << "/opt/tessary"
                                               << "file:///opt/tessary/help.html";
    // In the fully encoded URL the blank becomes %20 and the '#' becomes %23, so the folder's hash
    // is not read as the start of a fragment.
    QTest::newRow("folder with a blank and a hash")
        << "file:///%APP%/help/en/index.html"
        << "/opt/my tools#2"
        << "file:///opt/my%20tools%232/help/en/index.html";
    // A fragment in the link survives the replacement.
    QTest::newRow("page anchor") << "file:///%APP%/help/en/index.html#keys"
                                 << "/opt/tessary"
                                 << "file:///opt/tessary/help/en/index.html#keys";
    // A link without the placeholder passes through unchanged.
    QTest::newRow("web page") << "https://example.org/help"
                              << "/opt/tessary"
                              << "https://example.org/help";
}

// A help link becomes the URL of a page next to the library, whatever the folder's name holds.
void MainWidgetTest::helpPageUrl()
{
    QFETCH(QString, link);
    QFETCH(QString, folder);
    QFETCH(QString, url);
    const QUrl page = Corvane::helpPageUrl(link, folder);
    QVERIFY(page.isValid());
    QCOMPARE(page.toString(QUrl::FullyEncoded), url);
    // For local files the test also checks that the page stays inside the given folder. Web links
    // skip this check.
    if (page.isLocalFile())
        QVERIFY(page.toLocalFile().startsWith(folder + QLatin1Char('/')));
}

void MainWidgetTest::helpPageProblems_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("named");
    // In "named", the word "page" is replaced in the test by the computed page path; other rows
    // name the link literally.
    QTest::newRow("help page missing") << "help"
                                       << "The help page %1 cannot be found."
                                       << "page";
    QTest::newRow("no program opens the header link") << "banner"
                                                      << "The link %1 could not be opened."
                                                      << "https://example.invalid/duvalin";
}

// A help page that is missing, or a link that nothing opens, is reported by name (in English
// where the collection lacks the text); nothing is shown.
void MainWidgetTest::helpPageProblems()
{
    QFETCH(QString, clicked);
    QFETCH(QString, message);
    QFETCH(QString, named);

    // The module folder holds no docs folder, so duvalin's help page is missing.
    QTemporaryDir moduleFolder;
    const QString module = moduleFolder.filePath(QStringLiteral("Halvorn.so"));
    QFile(module).open(QIODevice::WriteOnly);
    const QString page = QFileInfo(module).canonicalPath() + QStringLiteral("/docs/help.html");
    setModuleFilePath(module);
    m_deck.reset(WidgetDeck::duvalin);
    QList<QUrl> offered;
    // The fake desktop opener records each URL and reports failure, as if no program could open
    // it.
    setDesktopUrlOpener([&offered](const QUrl &url) {
        offered << url;
        return false;
    });
    MainWidget main(&currentMainWidget);
    // FileDialogs is reset and told to answer the next message box with Ok, so the warning is
    // recorded and returned without blocking.
    FileDialogs::reset();
    FileDialogs::setNextButton(QMessageBox::Ok);
    if (clicked == QLatin1String("help"))
        QTest::mouseClick(main.taskButton(3), Qt::LeftButton);
    else
        QTest::mouseClick(&main, Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
    // The default opener is restored at once, before the checks, so a failed check cannot leave
    // the fake opener in place.
    setDesktopUrlOpener({});
    QCOMPARE(FileDialogs::lastMessage().icon, QMessageBox::Warning);
    QCOMPARE(FileDialogs::lastMessage().title, QStringLiteral("Help"));
    QCOMPARE(FileDialogs::lastMessage().text,
             message.arg(named == QLatin1String("page") ? page : named));
    // No help dialog may be created when the page is missing or the link cannot be opened.
    QVERIFY(!main.helpDialog());
    // Only the banner case hands a link to the desktop; a missing page never reaches it.
    QCOMPARE(offered.size(), clicked == QLatin1String("banner") ? 1 : 0);
}

void MainWidgetTest::helpDialog_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("desktopOpens");
    QTest::addColumn<QString>("title"); // the dialog's title after the click
    QTest::addColumn<QString>("message"); // reported; empty for none
    QTest::addColumn<int>("offered"); // links handed to the desktop

    QTest::newRow("another page") << "other.html" << true << "Other page" << QString() << 0;
    QTest::newRow("an anchor of the page") << "#keys" << true << "Deck help" << QString() << 0;
    QTest::newRow("a missing page") << "gone.html" << true << "Deck help"
                                    << "The help page %1/gone.html cannot be found." << 0;
    QTest::newRow("a web page") << "https://example.invalid/more" << true << "Deck help"
                                << QString() << 1;
    QTest::newRow("a web page nothing opens")
        << "https://example.invalid/more" << false << "Deck help"
        << "The link https://example.invalid/more could not be opened." << 1;
}

// The help page shows inside the picker with its title; its links to pages of the machine are
// followed there, others go to the desktop, and one that fails is reported.
void MainWidgetTest::helpDialog()
{
    QFETCH(QString, link);
    QFETCH(bool, desktopOpens);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(int, offered);

    QTemporaryDir moduleFolder;
    const QString module = moduleFolder.filePath(QStringLiteral("Halvorn.so"));
    QFile(module).open(QIODevice::WriteOnly);
    const QString docs = QFileInfo(module).canonicalPath() + QStringLiteral("/docs");
    QVERIFY(QDir().mkpath(docs));
    // help.html is titled "Deck help" and links to other.html and to its own "keys" anchor.
    // other.html is titled "Other page".
    const QList<std::pair<QString, QByteArray>> pages {
        {QStringLiteral("help.html"),
         "<html><head><title>Deck help</title></head><body><h1>Help</h1>"
         "<p><a href=\"other.html\">other</a></p><h2 id=\"keys\">Keys</h2></body></html>"},
        {QStringLiteral("other.html"),
         "<html><head><title>Other page</title></head><body>Other</body></html>"}};
    for (const auto &[name, html] : pages) {
        QFile file(docs + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(html);
    }
    setModuleFilePath(module);
    m_deck.reset(WidgetDeck::duvalin);
    m_openedUrls.clear();
    QList<QUrl> handed;
    // `desktopOpens` decides whether the fake opener reports success, so one row can check the
    // failure message.
    setDesktopUrlOpener([&handed, desktopOpens](const QUrl &url) {
        handed << url;
        return desktopOpens;
    });
    MainWidget main(&currentMainWidget);
    QTest::mouseClick(main.taskButton(3), Qt::LeftButton);
    HelpDialog *dialog = main.helpDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Deck help"));
    QVERIFY(dialog->browser()->toPlainText().contains(QLatin1String("Keys")));

    FileDialogs::reset();
    FileDialogs::setNextButton(QMessageBox::Ok);
    // The link is followed through the dialog's method directly, as a click on it in the browser
    // would.
    dialog->followLink(QUrl(link));
    setDesktopUrlOpener({});
    QCOMPARE(dialog->windowTitle(), title);
    // The %1 in the expected message is the docs folder. An empty expected message means no box
    // was shown, so the text after reset stays empty.
    QCOMPARE(FileDialogs::lastMessage().text, message.isEmpty() ? QString() : message.arg(docs));
    QCOMPARE(handed.size(), offered);
    if (offered)
        QCOMPARE(handed.first(), QUrl(link));
    // Desktop links go through the opener, never through QDesktopServices, so m_openedUrls stays
    // empty.
    QVERIFY(m_openedUrls.isEmpty());
}

void MainWidgetTest::readoutFollowsTheChip_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("as the picker opens") << "none";
    QTest::newRow("chip chosen") << "chip";
    QTest::newRow("card chosen") << "card";
    QTest::newRow("cards rolled") << "roll";
    QTest::newRow("search") << "search";
    QTest::newRow("colour located") << "colour";
    QTest::newRow("collection switched") << "collection";
}

// The readout under the card roller names the chip on show however it changes, and says it to
// assistive technology.
void MainWidgetTest::readoutFollowsTheChip()
{
    QFETCH(QString, action);
    m_deck.reset();
    // Every case starts on page 2, row 1 of the normal collection, which shows chip N2-1.
    StateStore().setPageIndex(WidgetDeck::normal, 2);
    StateStore().setRowIndex(WidgetDeck::normal, 1);
    MainWidget main(&currentMainWidget);
    if (action == QLatin1String("chip"))
        main.rowChangedInteractively(3);
    else if (action == QLatin1String("card"))
        main.pageChangedInteractively(3);
    else if (action == QLatin1String("roll"))
        main.rollCards(DirectionBackward);
    else if (action == QLatin1String("search"))
        main.searchForPhrase(QStringLiteral("N4-2"));
    else if (action == QLatin1String("colour"))
        main.selectNearestColor(WidgetDeck::deckColor(3, 2));
    else if (action == QLatin1String("collection"))
        main.collectionChangedInteractively(WidgetDeck::duvalin);

    // Reads whichever collection is current after the action, since the "collection" row switches
    // to duvalin.
    const QUuid collection = StateStore().uuidOfLastUsedCollection();
    const StateStore store;
    const DB::ColorEntry chip
        = WidgetDeck::chip(collection, store.pageIndex(collection), store.rowIndex(collection));
    // Every action other than "none" must move away from the starting chip N2-1, so the check
    // cannot pass by reading the unchanged start.
    QVERIFY(action == QLatin1String("none") || chip.code() != QLatin1String("N2-1"));
    const QStringList lines = main.readout()->text().split(QLatin1Char('\n'));
    // The readout has three lines: code, colour with LRV, and CIELAB values.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), chip.code());
    // The second line opens with the upper-case hex colour, two blanks and "LRV ".
    QVERIFY2(lines.at(1).startsWith(chip.color().name(QColor::HexRgb).toUpper() + "  LRV "),
             qPrintable(lines.at(1)));
    const QString spoken
        = QAccessible::queryAccessibleInterface(main.readout())->text(QAccessible::Name);
    // Traced with readoutCopies' text, the name reads "Colour on show: N2-1, #5032AA, LRV 3, L*
    // 20.00  a* 20.00  b* -5.00": the lines are joined with ", " and the blanks before LRV become
    // ", ".
    QCOMPARE(spoken,
             QStringLiteral("Colour on show: ")
                 + lines.join(QStringLiteral(", "))
                       .replace(QStringLiteral("  LRV"), QStringLiteral(", LRV")));
}

// The readout reads the chip's code, colour, LRV (from its CIELAB values: L* 20 gives 2.99)
// and CIELAB values; its text is selected and copied with the keyboard.
void MainWidgetTest::readoutCopies()
{
    m_deck.reset();
    StateStore().setPageIndex(WidgetDeck::normal, 2);
    StateStore().setRowIndex(WidgetDeck::normal, 1);
    // Hosted in a top-level window that is shown and activated, so keyboard focus and key
    // shortcuts reach the readout.
    QWidget window;
    auto *main = new MainWidget(&currentMainWidget, &window);
    window.resize(main->size());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // "LRV 3" is the 2.99 from the chip's L* of 20, rounded.
    const QString expected = QStringLiteral("N2-1\n#5032AA  LRV 3\nL* 20.00  a* 20.00  b* -5.00");
    QCOMPARE(main->readout()->text(), expected);
    // The readout sits between the card roller above and the search widget below.
    QVERIFY(main->readout()->geometry().top() > main->cardRoller()->geometry().bottom());
    QVERIFY(main->readout()->geometry().bottom() < main->searchWidget()->geometry().top());

    // The clipboard is cleared so its text can only come from the key presses below.
    QApplication::clipboard()->clear();
    main->readout()->setFocus(Qt::TabFocusReason);
    // QTRY_VERIFY waits, because the focus may arrive only once pending events have been
    // processed.
    QTRY_VERIFY(main->readout()->hasFocus());
    // Ctrl+A selects the whole text and Ctrl+C copies it; the clipboard must then hold all three
    // lines.
    QTest::keyClick(main->readout(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(main->readout(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), expected);
}

void MainWidgetTest::bannerCursor_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<QPoint>("position");
    // The cursor shape is carried as an int in the data table.
    QTest::addColumn<int>("cursor");

    QTest::newRow("banner with a header link")
        << WidgetDeck::duvalin << QPoint(400, 30) << int(Qt::PointingHandCursor);
    // y 75 lies below the banner, whose last row is 69.
    QTest::newRow("below the banner")
        << WidgetDeck::duvalin << QPoint(400, 75) << int(Qt::ArrowCursor);
    QTest::newRow("banner without a header link")
        << WidgetDeck::normal << QPoint(400, 30) << int(Qt::ArrowCursor);
}

void MainWidgetTest::bannerCursor()
{
    QFETCH(QUuid, collection);
    QFETCH(QPoint, position);
    QFETCH(int, cursor);

    m_deck.reset(collection);
    MainWidget main(&currentMainWidget);
    // A move with no buttons pressed, sent directly to the widget, stands in for hovering without
    // a real pointer.
    QMouseEvent move(QEvent::MouseMove, position, main.mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &move);
    QCOMPARE(int(main.cursor().shape()), cursor);
}

void MainWidgetTest::navigationWiring_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<int>("action");
    // "stored" is the int the action must leave under that key; "repainted" names keys of the
    // `children` hash in navigationWiring.
    QTest::addColumn<QString>("key"); // the state key the action writes
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("repainted");

    const QUuid normal = WidgetDeck::normal;
    QTest::newRow("wheel turned") << normal << int(WheelTurned) << "SegmentIndex" << 3
                                  << QStringList {"wheel", "roller"};
    QTest::newRow("mood chosen") << normal << int(MoodChosen) << "MoodFilter" << int(MoodCalm)
                                 << QStringList {"moods", "wheel", "roller"};
    // The card stays, but the roller's side cards follow the filter.
    QTest::newRow("exterior filter on")
        << normal << int(ExteriorOn) << "ExteriorColors" << 1 << QStringList {"moods", "roller"};
    QTest::newRow("made-to-order chips shown on duvalin cards")
        << WidgetDeck::duvalin << int(MtoShown) << "ShowMto" << 1
        << QStringList {"moods", "roller", "duvalin schemer"};
    QTest::newRow("cards rolled") << normal << int(CardsRolled) << "PageIndex" << 2
                                  << QStringList {"wheel", "roller", "schemer"};
    QTest::newRow("roll button") << normal << int(RollButtonPressed) << "PageIndex" << 2
                                 << QStringList {"wheel", "roller", "schemer"};
    QTest::newRow("card chosen") << normal << int(CardChosen) << "PageIndex" << 3
                                 << QStringList {"wheel", "roller", "schemer"};
    QTest::newRow("chip chosen") << normal << int(ChipChosen) << "RowIndex" << 2
                                 << QStringList {"roller", "schemer"};
    QTest::newRow("phrase searched") << normal << int(PhraseSearched) << "RowIndex" << 3
                                     << QStringList {"wheel", "roller", "schemer"};
    QTest::newRow("tab page chosen") << normal << int(TabPageChosen) << "TabPageIndex"
                                     << int(PageOfProducts) << QStringList {"tab bar", "products"};
    QTest::newRow("scheme kind chosen") << normal << int(SchemeKindChosen) << "SchemeKind"
                                        << int(Dramatic) << QStringList {"schemer"};
    QTest::newRow("neutral sub-kind chosen")
        << normal << int(SubKindChosen) << "SchemeNeutralSubKind" << int(NaturalNeutral)
        << QStringList {"schemer"};
}

// Each navigation signal of a child reaches the navigator, which stores the choice, and the
// widgets that show it are drawn again.
void MainWidgetTest::navigationWiring()
{
    QFETCH(QUuid, collection);
    QFETCH(int, action);
    QFETCH(QString, key);
    QFETCH(int, stored);
    QFETCH(QStringList, repainted);

    m_deck.reset(collection);
    MainWidget main(&currentMainWidget);
    main.show();
    // The widget must be shown and exposed before counting, since a hidden widget receives no
    // paint events.
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QHash<QString, QWidget *> children {
        {"wheel", main.colorWheel()},     {"roller", main.cardRoller()},
        {"moods", main.moodSelector()},   {"tab bar", main.tabBar()},
        {"schemer", main.schemer()},      {"duvalin schemer", main.duvalinSchemer()},
        {"products", main.productsPage()}};
    // The counter is installed after the window is exposed, so mostly paints caused by the action
    // are counted.
    PaintCounter paints(children.values());

    // Each case emits the child's signal directly, standing in for a user's action on that child.
    switch (Action(action)) {
    case WheelTurned:
        emit main.colorWheel()->segmentChangedInteractively(3);
        break;
    case MoodChosen:
        emit main.moodSelector()->moodFilterChangedInteractively(MoodCalm);
        break;
    case ExteriorOn:
        emit main.moodSelector()->exteriorFilterChangedInteractively(true);
        break;
    case MtoShown:
        emit main.moodSelector()->showMtoChangedInteractively(true);
        break;
    case CardsRolled:
        emit main.cardRoller()->roll(DirectionForward);
        break;
    case RollButtonPressed:
        emit main.searchWidget()->roll(DirectionForward);
        break;
    case CardChosen:
        emit main.cardRoller()->pageChangedInteractively(3);
        break;
    case ChipChosen:
        emit main.cardRoller()->rowChangedInteractively(2);
        break;
    case PhraseSearched:
        emit main.searchWidget()->searchForPhrase(QStringLiteral("N2-3"));
        break;
    case TabPageChosen:
        emit main.tabBar()->tabPageSelected(PageOfProducts);
        break;
    case SchemeKindChosen:
        emit main.schemer()->schemeKindChangedInteractively(Dramatic);
        break;
    case SubKindChosen:
        emit main.schemer()->schemeNeutralSubKindChangedInteractively(NaturalNeutral);
        break;
    }
    // The action must have written its value under its key in the StateStore.
    QCOMPARE(storedValue(collection, key), stored);
    for (const QString &name : std::as_const(repainted)) {
        // Visibility is checked first, since a hidden widget would never be painted. QTRY waits
        // because update() paints arrive later, through the event loop.
        QVERIFY2(children.value(name)->isVisible(), qPrintable(name));
        QTRY_VERIFY2(paints.count(children.value(name)) > 0, qPrintable(name));
    }
}

void MainWidgetTest::searchStrip_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("missed");
    QTest::addColumn<bool>("asked"); // the nearest-colour dialog, closed

    // The colour of chip N2-3 as upper-case hex, used to build text as it would be pasted from a
    // copied chip.
    const QString chipText = WidgetDeck::deckColor(2, 3).name().toUpper();
    QTest::newRow("code") << "n2-3" << 2 << 3 << false << false;
    // A miss leaves page 1, row 1 as it was.
    QTest::newRow("nothing by that name") << "nothing" << 1 << 1 << true << false;
    QTest::newRow("pasted chip text") << chipText + "\tN2-3 - Copied" << 2 << 3 << false << false;
    // A colour far from every chip opens the nearest-colour dialog; it is rejected, so the
    // position stays.
    QTest::newRow("colour far from every chip: the nearest to choose among")
        << "#010203" << 1 << 1 << false << true;
}

// Return in the search strip goes to the chip a phrase or a colour text names; a miss keeps
// the text in the box and marks it.
void MainWidgetTest::searchStrip()
{
    QFETCH(QString, typed);
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(bool, missed);
    QFETCH(bool, asked);

    m_deck.reset();
    // Starts on page 1, row 1 so that a hit visibly moves the position.
    Navigation {1, 1, 1, MoodAll, false}.store(WidgetDeck::normal);
    MainWidget main(&currentMainWidget);
    // Rejects the nearest-colour dialog whenever it is shown, and records whether it was shown at
    // all.
    Corvane::Test::DialogAnswer<SelectNearestColorDialog> answer(
        [](SelectNearestColorDialog *shown) { shown->reject(); });
    QLineEdit *edit = main.searchWidget()->lineEdit();
    edit->setText(typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(answer.answered(), asked);
    const StateStore store;
    QCOMPARE(store.pageIndex(WidgetDeck::normal), page);
    QCOMPARE(store.rowIndex(WidgetDeck::normal), row);
    // A hit clears the box; a miss keeps the typed text in upper case, so "nothing" becomes
    // "NOTHING".
    QCOMPARE(edit->text(), missed ? typed.toUpper() : QString());
    // The miss note is set only on a miss.
    QCOMPARE(main.searchWidget()->missNote().isEmpty(), !missed);
}

void MainWidgetTest::selectNearestColor_data()
{
    QTest::addColumn<QColor>("color");
    // "choice" indexes the dialog's swatches; "dialog" tells whether the dialog must appear;
    // "after" is the stored position afterwards.
    QTest::addColumn<int>("choice"); // swatch clicked in the dialog; -1 closes it
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<Navigation>("after");

    const Navigation start {1, 1, 1, MoodAll, false};
    const QColor chip = WidgetDeck::deckColor(2, 3);
    // The rows show a colour 2 off a chip going straight to it, while one 3 off opens the dialog
    // to choose among candidates.
    const QColor near(chip.red() + 3, chip.green(), chip.blue());
    // The wheel follows the card to its segment.
    QTest::newRow("within 2 of a chip") << QColor(chip.red() + 2, chip.green() - 2, chip.blue())
                                        << -1 << false << Navigation {2, 2, 3, MoodAll, false};
    // The deck's CIELAB values are made up, so by CIEDE2000 the nearest chip is N1-3.
    QTest::newRow("3 away, several candidates: nearest chosen in the dialog")
        << near << 0 << true << Navigation {1, 1, 3, MoodAll, false};
    // Closing the dialog leaves the starting position unchanged.
    QTest::newRow("3 away, several candidates: dialog closed") << near << -1 << true << start;
}

void MainWidgetTest::selectNearestColor()
{
    QFETCH(QColor, color);
    QFETCH(int, choice);
    QFETCH(bool, dialog);
    QFETCH(Navigation, after);

    m_deck.reset();
    Navigation {1, 1, 1, MoodAll, false}.store(WidgetDeck::normal);
    MainWidget main(&currentMainWidget);
    Corvane::Test::DialogAnswer<SelectNearestColorDialog> answer(
        [choice](SelectNearestColorDialog *shown) {
            if (choice < 0) {
                shown->reject();
                return;
            }
            QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier,
                              shown->swatchRects().at(choice).center());
        });
    main.selectNearestColor(color);
    QCOMPARE(answer.answered(), dialog);
    QCOMPARE(Navigation::stored(WidgetDeck::normal), after);
}

void MainWidgetTest::captureChoice()
{
    m_deck.reset();
    MainWidget main(&currentMainWidget);
    DB::ColorEntry chip;
    // loadRowAt returns 0 when it finds the row; the chip is from duvalin, page 2, row 2.
    QVERIFY(DB::loadRowAt(WidgetDeck::duvalin, 2, 2, chip) == 0);
    QSignalSpy switched(&main, &MainWidget::selectedCollectionChanged);
    // Choosing a chip of another collection switches to that collection, with one signal.
    main.capsureItemSelectedInteractively(WidgetDeck::duvalin, chip);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(StateStore().uuidOfLastUsedCollection(), WidgetDeck::duvalin);
    // The stored position follows the chip to page 2, row 2, with the wheel on segment 2.
    QCOMPARE(Navigation::stored(WidgetDeck::duvalin), (Navigation {2, 2, 2, MoodAll, false}));
}

namespace {

// Every control assistive technology can reach under `node`, shown and without a name, as
// "role R in <class of the widget>".
void collectUnnamed(QAccessibleInterface *node, QStringList &unnamed, int depth = 0)
{
    // The roles counted as controls a user can reach; other roles may stay unnamed.
    static const QList<QAccessible::Role> controls {
        QAccessible::PushButton,   QAccessible::CheckBox, QAccessible::RadioButton,
        QAccessible::EditableText, QAccessible::Slider,   QAccessible::PageTab,
        QAccessible::ListItem,     QAccessible::Cell,     QAccessible::List,
        QAccessible::Table};
    // The depth cap of 20 ends the walk on very deep or looping trees.
    if (!node || depth > 20)
        return;
    const QAccessible::State state = node->state();
    // An invisible node is skipped together with everything under it.
    if (state.invisible)
        return;
    if (controls.contains(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) {
        // Items such as list entries or cells may have no QObject of their own, so the walk climbs
        // to the nearest ancestor that has one and names its class, or "?" if there is none.
        QAccessibleInterface *owner = node;
        while (owner && !owner->object())
            owner = owner->parent();
        const char *className
            = owner && owner->object() ? owner->object()->metaObject()->className() : "?";
        // The role is printed as its numeric value.
        unnamed << QStringLiteral("role %1 in %2").arg(int(node->role())).arg(className);
    }
    // Recurses into every child, one level deeper each time.
    for (int i = 0; i < node->childCount(); ++i)
        collectUnnamed(node->child(i), unnamed, depth + 1);
}

} // namespace

// A screen reader names every control a user can reach: no image button, box or item is
// announced as nothing.
void MainWidgetTest::everyControlIsNamed()
{
    m_deck.reset();
    MainWidget main(&currentMainWidget);
    // Shown and exposed, then grabbed so it is rendered, before the accessibility tree is walked.
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.grab();
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(&main), unnamed);
    // On failure the message lists every unnamed control found.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

TESSARY_REGISTER_TEST(MainWidgetTest);
