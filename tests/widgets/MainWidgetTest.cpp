/*
 * Tests MainWidget against the WidgetDeck fixture collections. It covers the geometry of the
 * banner, wheel, mood selector, card roller and task button row, the navigation state stored after
 * wheel, roll, filter, search and nearest-colour actions, and how help links are opened. Most
 * tests call m_deck.reset, seed StateStore with a Navigation, build a MainWidget, trigger one
 * action and read StateStore back. URL opening is captured: initTestCase routes file and https
 * URLs to openUrl, which only records them in m_openedUrls, so no outside program starts. Dialogs
 * that pop up are answered by DialogAnswer callbacks.
 */
#include "MainWidgetTest.h"

#include "CardQueries.h"
#include "CardRollerWidget.h"
#include "ColorWheelWidget.h"
#include "DialogAnswer.h"
#include "HelpPage.h"
#include "MainWidget.h"
#include "ModuleValues.h"
#include "MoodSelectWidget.h"
#include "RectCorners.h"
#include "SearchWidget.h"
#include "SelectNearestColorDialog.h"
#include "StateStore.h"
#include "TaskButton.h"

#include <QApplication>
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

using namespace Corvane;
using Corvane::Test::WidgetDeck;

namespace {

// The navigation state of a collection, compared as one value.
struct Navigation
{
    // The five values StateStore keeps per collection for navigation, held together so one
    // QCOMPARE checks them all.
    int segment;
    int page;
    int row;
    // Held as an int so data rows can carry Mood values directly; store() converts it back with
    // Mood(mood).
    int mood;
    bool exterior;

    // Reads all five values from a new StateStore, so a test sees what the widget wrote to the
    // store.
    static Navigation stored(const QUuid &collection)
    {
        const StateStore store;
        return {store.segmentIndex(collection), store.pageIndex(collection),
                store.rowIndex(collection), store.moodFilter(collection),
                store.exteriorColors(collection)};
    }
    // Seeds the store before a MainWidget is built, so the widget starts from this position.
    void store(const QUuid &collection) const
    {
        const StateStore store;
        store.setSegmentIndex(collection, segment);
        store.setPageIndex(collection, page);
        store.setRowIndex(collection, row);
        store.setMoodFilter(collection, Mood(mood));
        store.setExteriorColors(collection, exterior);
    }
    // QCOMPARE needs this to compare a stored Navigation with an expected one.
    bool operator==(const Navigation &other) const
    {
        return segment == other.segment && page == other.page && row == other.row
            && mood == other.mood && exterior == other.exterior;
    }
};

// QTest finds this overload to print both sides when a Navigation comparison fails; the qstrdup
// copy is released by QTest.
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

} // namespace

// Lets Navigation be a column type in QTest::addColumn and a QFETCH target.
Q_DECLARE_METATYPE(Navigation)

void MainWidgetTest::openUrl(const QUrl &url)
{
    // Called by QDesktopServices in place of opening the URL, so tests can check which URLs would
    // have opened.
    m_openedUrls.append(url);
}

// Registers the handler once for the whole suite; helpPageProblems drops the file handler for a
// moment and restores it.
void MainWidgetTest::initTestCase()
{
    for (const QString &scheme : {QStringLiteral("file"), QStringLiteral("https")})
        QDesktopServices::setUrlHandler(scheme, this, "openUrl");
}

// Removes both handlers so URLs opened after this suite are no longer routed to this object.
void MainWidgetTest::cleanupTestCase()
{
    for (const QString &scheme : {QStringLiteral("file"), QStringLiteral("https")})
        QDesktopServices::unsetUrlHandler(scheme);
}

void MainWidgetTest::layout()
{
    m_deck.reset();
    // The constructor sets the global currentMainWidget to itself, which the next line checks.
    MainWidget main(&currentMainWidget);
    QCOMPARE(currentMainWidget, &main);
    QCOMPARE(main.size(), QSize(800, 600));
    QCOMPARE(main.bannerRect(), rectFromCorners(0, 0, 799, 69));
    // The wheel is centred under the collection selector's place (0, 71, 234 × 30).
    QCOMPARE(main.colorWheel()->geometry(), QRect(56, 110, 122, 122));
    const QRect roller = main.cardRoller()->geometry();
    QCOMPARE(roller.left(), 12);
    QCOMPARE(roller.right(), 221);
    // The mood selector stands under the wheel, the card roller under it.
    const QRect moods = main.moodSelector()->geometry();
    QCOMPARE(moods.top(), main.colorWheel()->geometry().bottom() + 10);
    // Centred in the same 234-pixel column as the wheel.
    QCOMPARE(moods.left(), (234 - moods.width()) / 2);
    QCOMPARE(roller.top(), moods.bottom() + 6);
    // The link labels sit at the bottom corners.
    QCOMPARE(main.mottoLabel()->geometry().left(), 12);
    // The right edge is 786, which leaves a 13-pixel margin at the right.
    QCOMPARE(main.copyrightLabel()->geometry().right(), 799 - 13);
}

// Both collections start on the colour scheme page, but only a collection that configures schemes
// gets Contrast; the other gets SchemeNone.
void MainWidgetTest::initialState_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<int>("tabPage");
    QTest::addColumn<int>("schemeKind");

    // The page order always starts with the colour schemes, which every collection offers.
    QTest::newRow("products listed first, schemes configured")
        << WidgetDeck::normal << int(PageOfColorSchemes) << int(Contrast);
    QTest::newRow("no pages or schemes configured")
        << WidgetDeck::duvalin << int(PageOfColorSchemes) << int(SchemeNone);
}

void MainWidgetTest::initialState()
{
    QFETCH(QUuid, collection);
    QFETCH(int, tabPage);
    QFETCH(int, schemeKind);

    m_deck.reset(collection);
    MainWidget main(&currentMainWidget);
    // Building the widget has already written these defaults into the store.
    QCOMPARE(int(StateStore().tabPageIndex(collection)), tabPage);
    QCOMPARE(int(StateStore().schemeKind(collection)), schemeKind);

    // Stored values are kept.
    StateStore().setTabPageIndex(collection, PageOfProducts);
    StateStore().setSchemeKind(collection, Dramatic);
    MainWidget again(&currentMainWidget);
    QCOMPARE(StateStore().tabPageIndex(collection), PageOfProducts);
    QCOMPARE(StateStore().schemeKind(collection), Dramatic);
}

void MainWidgetTest::taskButtons()
{
    m_deck.reset();
    MainWidget main(&currentMainWidget);
    // A fresh widget has buttons 1, 2 and 3 in that order.
    QCOMPARE(main.taskButtonOrder(), (QList<quint16> {1, 2, 3}));
    // addTaskButton inserts a new button right after the given id and returns a new id; ids
    // counting up from 1000 are handed out.
    const quint16 select = main.addTaskButton(2);
    const quint16 cancel = main.addTaskButton(select);
    QCOMPARE(select, quint16(1000));
    QCOMPARE(cancel, quint16(1001));
    // Select goes after 2 and cancel after select, so both sit before help (3).
    QCOMPARE(main.taskButtonOrder(), (QList<quint16> {1, 2, 1000, 1001, 3}));
    // An unknown id answers the hidden default button, never null.
    TaskButton *unknown = main.taskButton(77);
    QVERIFY(unknown);
    QVERIFY(unknown->isHidden());
    // The default button is a separate hidden button, not one of the real ones.
    QVERIFY(unknown != main.taskButton(1));

    // The help button is a square at the right end of the row, the others share the rest.
    const QRect help = main.taskButton(3)->geometry();
    const QRect cancelRect = main.taskButton(cancel)->geometry();
    QCOMPARE(help.width(), help.height());
    QVERIFY(help.left() > cancelRect.right());
    // All wide buttons share the same width, as the cancel button matches button 1.
    QCOMPARE(main.taskButton(1)->width(), cancelRect.width());
}

void MainWidgetTest::taskButtonRow_data()
{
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
    // Two round buttons and one wide: 540 - 2 × 21 - 2 × 4 = 490, so the round ones start at 742
    // and 767.
    QTest::newRow("help and about are both round")
        << QList<quint16> {1000, 3, 4} << QRect(12, 547, 210, 23)
        << QList<QRect> {QRect(248, 547, 490, 23), QRect(742, 548, 21, 21),
                         QRect(767, 548, 21, 21)};
    QTest::newRow("no buttons") << QList<quint16> {} << QRect(12, 547, 210, 23) << QList<QRect> {};
}

void MainWidgetTest::taskButtonRow()
{
    QFETCH(QList<quint16>, order);
    QFETCH(QRect, search);
    QFETCH(QList<QRect>, expected);

    const QRect palette = rectFromCorners(236, 327, 799, 540);
    // taskButtonRects is static pure geometry, tested without a widget; its result is turned into
    // a QList<QRect> to compare with the expected list.
    QCOMPARE(QList<QRect>(MainWidget::taskButtonRects(order, palette, search)), expected);
}

void MainWidgetTest::collectionSwitch()
{
    m_deck.reset();
    MainWidget main(&currentMainWidget);
    QSignalSpy switched(&main, &MainWidget::selectedCollectionChanged);

    // Normal is the current collection after reset(), so choosing it again, like choosing an
    // unknown uuid, must emit nothing and leave the last-used collection alone.
    main.collectionChangedInteractively(WidgetDeck::normal);
    main.collectionChangedInteractively(QUuid::createUuid());
    QCOMPARE(switched.count(), 0);
    QCOMPARE(StateStore().uuidOfLastUsedCollection(), WidgetDeck::normal);

    // A real switch emits exactly once, carries the new uuid, and is stored as the last used
    // collection.
    main.collectionChangedInteractively(WidgetDeck::duvalin);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.first().first().toUuid(), WidgetDeck::duvalin);
    QCOMPARE(StateStore().uuidOfLastUsedCollection(), WidgetDeck::duvalin);
    // After the switch the widget must be enabled and repainting again.
    QVERIFY(main.isEnabled());
    QVERIFY(main.updatesEnabled());
    // The wheel and the roller now show the other collection.
    main.cardRoller()->grab();
    QCOMPARE(main.cardRoller()->shownPage(CardRollerWidget::MiddleCard).rows.at(1).isMto, true);
}

void MainWidgetTest::helpFiles()
{
    m_deck.reset();
    m_openedUrls.clear();
    QString fileName;
    {
        MainWidget main(&currentMainWidget);
        // Invoked by name twice to show that a second activation reuses the file the first one
        // wrote and opens the same path again.
        QMetaObject::invokeMethod(&main, "linkActivated", Q_ARG(QString, "links/copyright"));
        fileName = main.helpFileName(QStringLiteral("links/copyright"));
        QMetaObject::invokeMethod(&main, "linkActivated", Q_ARG(QString, "links/copyright"));
        QCOMPARE(main.helpFileName(QStringLiteral("links/copyright")), fileName);
        QCOMPARE(m_openedUrls,
                 (QList<QUrl> {QUrl::fromLocalFile(fileName), QUrl::fromLocalFile(fileName)}));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("<p>Normal licence</p>"));
        QVERIFY(fileName.endsWith(QLatin1String(".html")));
    }
    // Destroying the widget removes the help file it wrote.
    QVERIFY(!QFile::exists(fileName));
}

void MainWidgetTest::helpLink_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<QString>("path");

    QTest::newRow("default help file")
        << WidgetDeck::normal << "/Contents/Resources/help/main.html";
    QTest::newRow("placeholder in lower case") << WidgetDeck::duvalin << "/docs/help.html";
}

// The help button opens the collection's help link with "%APP%" replaced by the library's
// folder, as a file URL of three slashes.
void MainWidgetTest::helpLink()
{
    QFETCH(QUuid, collection);
    QFETCH(QString, path);

    // Creates an empty module file and the help page beside it. canonicalPath resolves links in
    // the temporary path, so the expected URL matches the one built from the module path.
    QTemporaryDir moduleFolder;
    const QString module = moduleFolder.filePath(QStringLiteral("Halvorn.so"));
    QFile(module).open(QIODevice::WriteOnly);
    const QString folder = QFileInfo(module).canonicalPath();
    QVERIFY(QDir(folder).mkpath(QFileInfo(folder + path).path()));
    QFile(folder + path).open(QIODevice::WriteOnly);
    // The module's folder is what "%APP%" in the help link is replaced with.
    setModuleFilePath(module);
    m_deck.reset(collection);
    m_openedUrls.clear();
    MainWidget main(&currentMainWidget);
    QTest::mouseClick(main.taskButton(3), Qt::LeftButton);
    QCOMPARE(m_openedUrls, (QList<QUrl> {QUrl::fromLocalFile(folder + path)}));
    QVERIFY(m_openedUrls.first().toString().startsWith(QStringLiteral("file:///") + folder.mid(1)));

    // The banner opens the header link where there is one.
    QTest::mouseClick(&main, Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
    QCOMPARE(m_openedUrls.size(), collection == WidgetDeck::duvalin ? 2 : 1);
}

void MainWidgetTest::helpPageUrl_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("url");

    QTest::newRow("three slashes") << "file:///%APP%/help/en/index.html"
                                   << "/opt/tessary"
                                   << "file:///opt/tessary/help/en/index.html";
    // Two slashes before the placeholder are normalised to three.
    QTest::newRow("two slashes") << "file://%APP%/help.html"
                                 << "/opt/tessary"
                                 << "file:///opt/tessary/help.html";
    // Scheme and placeholder match in any case, and the scheme comes out in lower case.
    QTest::newRow("placeholder in lower case") << "FILE:///%app%/help.html"
                                               << "/opt/tessary"
                                               << "file:///opt/tessary/help.html";
    // The blank becomes %20 and the hash %23, so the hash in the folder name is not read as a page
    // anchor.
    QTest::newRow("folder with a blank and a hash")
        << "file:///%APP%/help/en/index.html"
        << "/opt/my tools#2"
        << "file:///opt/my%20tools%232/help/en/index.html";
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
    // Qualified because this test slot has the same name.
    const QUrl page = Corvane::helpPageUrl(link, folder);
    QVERIFY(page.isValid());
    // FullyEncoded shows the escapes, so the blank and hash row can be checked.
    QCOMPARE(page.toString(QUrl::FullyEncoded), url);
    // Only local pages are checked for lying inside the library's folder.
    if (page.isLocalFile())
        QVERIFY(page.toLocalFile().startsWith(folder + QLatin1Char('/')));
}

void MainWidgetTest::helpPageProblems_data()
{
    QTest::addColumn<bool>("pageThere");
    QTest::addColumn<QString>("message");
    // %1 is filled with the page's path in the comparison below.
    QTest::newRow("page missing") << false << "The help page %1 cannot be found.";
    QTest::newRow("no program opens the page") << true << "The help page %1 could not be opened.";
}

// A help page that is missing or that nothing opens is reported by name (in English where
// the collection lacks the text); nothing is opened.
void MainWidgetTest::helpPageProblems()
{
    QFETCH(bool, pageThere);
    QFETCH(QString, message);

    QTemporaryDir moduleFolder;
    const QString module = moduleFolder.filePath(QStringLiteral("Halvorn.so"));
    QFile(module).open(QIODevice::WriteOnly);
    const QString page = QFileInfo(module).canonicalPath() + QStringLiteral("/docs/help.html");
    // The page is created only when it should exist; the "missing" row leaves it out.
    if (pageThere) {
        QVERIFY(QDir().mkpath(QFileInfo(page).path()));
        QFile(page).open(QIODevice::WriteOnly);
        // Without a handler the offscreen platform opens no file.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }
    setModuleFilePath(module);
    // Duvalin's help link points to /docs/help.html, the page built above.
    m_deck.reset(WidgetDeck::duvalin);
    m_openedUrls.clear();
    MainWidget main(&currentMainWidget);
    QString shown;
    // Records the message box text and accepts it so the click returns.
    Corvane::Test::DialogAnswer<QMessageBox> answer([&shown](QMessageBox *box) {
        shown = box->text();
        box->accept();
    });
    QTest::mouseClick(main.taskButton(3), Qt::LeftButton);
    // The handler is restored right after the click and before any check, so a failing check
    // cannot leave later tests without it.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    QVERIFY(answer.answered());
    QCOMPARE(shown, message.arg(page));
    // In neither row may a URL reach the recorder.
    QVERIFY(m_openedUrls.isEmpty());
}

void MainWidgetTest::bannerCursor_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("cursor");

    // The pointing hand appears only over the banner, and only for a collection with a header
    // link.
    QTest::newRow("banner with a header link")
        << WidgetDeck::duvalin << QPoint(400, 30) << int(Qt::PointingHandCursor);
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
    // A synthetic move at the test position, delivered straight to the widget with sendEvent.
    QMouseEvent move(QEvent::MouseMove, position, main.mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &move);
    QCOMPARE(int(main.cursor().shape()), cursor);
}

void MainWidgetTest::wheelSegment_data()
{
    QTest::addColumn<Navigation>("before");
    QTest::addColumn<int>("segment");
    QTest::addColumn<Navigation>("after");

    // Segment 3's first card that passes all moods is card 5, since off-white card 4 is filtered
    // out; the row index 2 is kept.
    QTest::newRow("first card of the segment")
        << Navigation {1, 1, 2, MoodAll, false} << 3 << Navigation {3, 5, 2, MoodAll, false};
    // No card of segment 2 passes the rich filter, so only the segment changes and page 1 stays.
    QTest::newRow("no card passes: segment only")
        << Navigation {1, 1, 2, MoodRich, false} << 2 << Navigation {2, 1, 2, MoodRich, false};
    QTest::newRow("same segment") << Navigation {2, 1, 2, MoodAll, false} << 2
                                  << Navigation {2, 1, 2, MoodAll, false};
}

void MainWidgetTest::wheelSegment()
{
    QFETCH(Navigation, before);
    QFETCH(int, segment);
    QFETCH(Navigation, after);

    m_deck.reset();
    before.store(WidgetDeck::normal);
    MainWidget main(&currentMainWidget);
    // Emitting the wheel's signal stands in for a user's click on segment 3 or 2.
    emit main.colorWheel()->segmentChangedInteractively(segment);
    QCOMPARE(Navigation::stored(WidgetDeck::normal), after);
}

void MainWidgetTest::rollCards_data()
{
    QTest::addColumn<Navigation>("before");
    QTest::addColumn<int>("direction");
    QTest::addColumn<Navigation>("after");

    // Forward from card 1 goes to card 2, and the segment follows it to 2.
    QTest::newRow("forward") << Navigation {1, 1, 2, MoodAll, false} << int(DirectionForward)
                             << Navigation {2, 2, 2, MoodAll, false};
    // Off-white card 4 does not pass "all moods": backward from 1 wraps to card 5.
    QTest::newRow("backward wraps to the last passing card")
        << Navigation {1, 1, 2, MoodAll, false} << int(DirectionBackward)
        << Navigation {3, 5, 2, MoodAll, false};
    // Card 4 fails "all moods", so forward from card 3 jumps to card 5 in segment 3.
    QTest::newRow("forward skips a filtered card")
        << Navigation {2, 3, 2, MoodAll, false} << int(DirectionForward)
        << Navigation {3, 5, 2, MoodAll, false};
    // Under the warm filter only card 1 passes, so rolling leaves everything as it was.
    QTest::newRow("the only passing card stays")
        << Navigation {1, 1, 2, MoodWarm, false} << int(DirectionForward)
        << Navigation {1, 1, 2, MoodWarm, false};
}

void MainWidgetTest::rollCards()
{
    QFETCH(Navigation, before);
    QFETCH(int, direction);
    QFETCH(Navigation, after);

    m_deck.reset();
    before.store(WidgetDeck::normal);
    MainWidget main(&currentMainWidget);
    main.rollCards(Direction(direction));
    QCOMPARE(Navigation::stored(WidgetDeck::normal), after);
}

void MainWidgetTest::filters_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<Navigation>("before");
    QTest::addColumn<int>("mood");
    QTest::addColumn<bool>("exterior");
    QTest::addColumn<Navigation>("after");

    // Card 2 in segment 2 is the first card that passes calm, so page and segment move to it.
    QTest::newRow("mood moves to the first passing card")
        << WidgetDeck::normal << Navigation {1, 1, 2, MoodAll, false} << int(MoodCalm) << false
        << Navigation {2, 2, 2, MoodCalm, false};
    QTest::newRow("exterior keeps a passing card")
        << WidgetDeck::normal << Navigation {1, 1, 2, MoodAll, false} << int(MoodAll) << true
        << Navigation {1, 1, 2, MoodAll, true};
    // No card passes rich, so only the mood is stored and page 2 is kept.
    QTest::newRow("no card passes: only the filter")
        << WidgetDeck::normal << Navigation {2, 2, 2, MoodAll, false} << int(MoodRich) << false
        << Navigation {2, 2, 2, MoodRich, false};
    // For duvalin the filters are stored but page and row stay at 2 and 1.
    QTest::newRow("duvalin cards never change the page")
        << WidgetDeck::duvalin << Navigation {1, 2, 1, MoodAll, false} << int(MoodCalm) << true
        << Navigation {1, 2, 1, MoodCalm, true};
}

void MainWidgetTest::filters()
{
    QFETCH(QUuid, collection);
    QFETCH(Navigation, before);
    QFETCH(int, mood);
    QFETCH(bool, exterior);
    QFETCH(Navigation, after);

    m_deck.reset(collection);
    before.store(collection);
    MainWidget main(&currentMainWidget);
    // Mood is applied first and exterior second, each as an interactive change.
    main.moodFilterChangedInteractively(Mood(mood));
    main.exteriorFilterChangedInteractively(exterior);
    QCOMPARE(Navigation::stored(collection), after);
}

void MainWidgetTest::search_data()
{
    QTest::addColumn<Navigation>("before");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<Navigation>("after");

    // Matching ignores case, so "n2-3" finds N2-3. That card is interior, so the exterior filter
    // is switched off.
    QTest::newRow("exterior filter switched off for an interior card")
        << Navigation {1, 1, 1, MoodAll, true} << "n2-3" << Navigation {2, 2, 3, MoodAll, false};
    // The found card fails the calm filter, so the mood filter is reset to all moods.
    QTest::newRow("warm card under the calm filter: all moods")
        << Navigation {2, 2, 1, MoodCalm, false} << "N1-2" << Navigation {1, 1, 2, MoodAll, false};
    // An off-white card sets the mood to off-white and moves the wheel to segment 3.
    QTest::newRow("off-white card sets its mood") << Navigation {1, 1, 1, MoodAll, false} << "N4-1"
                                                  << Navigation {3, 4, 1, MoodOffwhite, false};
    QTest::newRow("no hit changes nothing") << Navigation {1, 1, 1, MoodCalm, true} << "nothing"
                                            << Navigation {1, 1, 1, MoodCalm, true};
}

void MainWidgetTest::search()
{
    QFETCH(Navigation, before);
    QFETCH(QString, phrase);
    QFETCH(Navigation, after);

    m_deck.reset();
    before.store(WidgetDeck::normal);
    MainWidget main(&currentMainWidget);
    main.searchForPhrase(phrase);
    QCOMPARE(Navigation::stored(WidgetDeck::normal), after);
}

void MainWidgetTest::searchStrip_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("missed");

    // The upper-case colour name of chip N2-3, used to build a row as copied from elsewhere:
    // colour, tab, code.
    const QString chipText = WidgetDeck::deckColor(2, 3).name().toUpper();
    QTest::newRow("code") << "n2-3" << 2 << 3 << false;
    QTest::newRow("nothing by that name") << "nothing" << 1 << 1 << true;
    QTest::newRow("pasted chip text") << chipText + "\tN2-3 - Copied" << 2 << 3 << false;
    // A colour text that no chip is close to counts as a miss, like an unknown name.
    QTest::newRow("colour far from every chip") << "#010203" << 1 << 1 << true;
}

// Return in the search strip goes to the chip a phrase or a colour text names; a miss keeps
// the text in the box and marks it.
void MainWidgetTest::searchStrip()
{
    QFETCH(QString, typed);
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(bool, missed);

    m_deck.reset();
    Navigation {1, 1, 1, MoodAll, false}.store(WidgetDeck::normal);
    MainWidget main(&currentMainWidget);
    QLineEdit *edit = main.searchWidget()->lineEdit();
    edit->setText(typed);
    QTest::keyClick(edit, Qt::Key_Return);
    const StateStore store;
    QCOMPARE(store.pageIndex(WidgetDeck::normal), page);
    QCOMPARE(store.rowIndex(WidgetDeck::normal), row);
    // A hit clears the box; a miss keeps the typed text, upper-cased.
    QCOMPARE(edit->text(), missed ? typed.toUpper() : QString());
    // The miss note is set only on a miss.
    QCOMPARE(main.searchWidget()->missNote().isEmpty(), !missed);
}

void MainWidgetTest::selectNearestColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("choice"); // swatch clicked in the dialog; -1 closes it
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<Navigation>("after");

    const Navigation start {1, 1, 1, MoodAll, false};
    const QColor chip = WidgetDeck::deckColor(2, 3);
    // Three red units away from chip N2-3, which is far enough to bring up the dialog.
    const QColor near(chip.red() + 3, chip.green(), chip.blue());
    // The wheel follows the card to its segment.
    QTest::newRow("within 2 of a chip") << QColor(chip.red() + 2, chip.green() - 2, chip.blue())
                                        << -1 << false << Navigation {2, 2, 3, MoodAll, false};
    // The deck's CIELAB values are made up, so by CIEDE2000 the nearest chip is N1-3.
    QTest::newRow("3 away, several candidates: nearest chosen in the dialog")
        << near << 0 << true << Navigation {1, 1, 3, MoodAll, false};
    // Closing the dialog leaves the starting position unchanged.
    QTest::newRow("3 away, several candidates: dialog closed") << near << -1 << true << start;
    // A transparent colour neither shows a dialog nor moves anywhere.
    QTest::newRow("transparent") << QColor(Qt::transparent) << -1 << false << start;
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
            // A negative choice rejects the dialog; otherwise the centre of that swatch is clicked
            // to choose it.
            if (choice < 0) {
                shown->reject();
                return;
            }
            QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier,
                              shown->swatchRects().at(choice).center());
        });
    main.selectNearestColor(color);
    // Whether the dialog appeared at all must match the row.
    QCOMPARE(answer.answered(), dialog);
    QCOMPARE(Navigation::stored(WidgetDeck::normal), after);
}

void MainWidgetTest::captureChoice()
{
    m_deck.reset();
    MainWidget main(&currentMainWidget);
    DB::ColorEntry chip;
    // loadRowAt returns 0 on success; the entry is duvalin's page 2, row 2.
    QVERIFY(DB::loadRowAt(WidgetDeck::duvalin, 2, 2, chip) == 0);
    QSignalSpy switched(&main, &MainWidget::selectedCollectionChanged);
    // Picking a chip from another collection switches to duvalin with one signal and stores that
    // chip's page and row with all moods.
    main.capsureItemSelectedInteractively(WidgetDeck::duvalin, chip);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(StateStore().uuidOfLastUsedCollection(), WidgetDeck::duvalin);
    QCOMPARE(Navigation::stored(WidgetDeck::duvalin), (Navigation {2, 2, 2, MoodAll, false}));
}
