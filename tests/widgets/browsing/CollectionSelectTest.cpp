/*
 * Tests CollectionSelectWidget placed in a window by ShownSelector. initTestCase builds two
 * collection fixtures, one with a single collection and one with three. init activates the
 * three-collection fixture with Beta current before every test, so tests that do not call
 * useCollection themselves open a list of Alpha, Beta and Gamma with Beta on row 1. The tests open
 * the list by mouse or by keys. They record the uuids that collectionSelectedInteractively emits
 * with a QSignalSpy and compare them with the expected ones. They also check geometry, text
 * placement in grabbed pixels, the capture button and the tool tip naming damaged files.
 */
#include "CollectionSelectTest.h"

#include "CollectionSelectWidget.h"
#include "CollectionSettings.h"
#include "DropDownButton.h"
#include "ImageButton.h"
#include "RichToolTip.h"
#include "StateStore.h"
#include "TestMain.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <unistd.h>

using namespace Corvane;

namespace {

const QString kFile = QStringLiteral("selector.db");
// Fixed uuids let the tests compare emitted selections with known values. Their order matches rows
// 0, 1 and 2 of the three-collection list.
const QUuid kFirst = QUuid::fromString(QStringLiteral("{77777777-0000-4000-8000-000000000001}"));
const QUuid kSecond = QUuid::fromString(QStringLiteral("{77777777-0000-4000-8000-000000000002}"));
const QUuid kThird = QUuid::fromString(QStringLiteral("{77777777-0000-4000-8000-000000000003}"));

// Activates the fixture, then makes `collection` both the stored last-used collection and the
// current one. The store's file is deleted before the uuid is written, so only that value is
// stored and nothing carries over from an earlier test.
void useCollection(const Corvane::Test::CollectionFixture &fixture, const QUuid &collection)
{
    fixture.activate();
    const StateStore store;
    QFile::remove(store.fileName());
    store.setUuidOfLastUsedCollection(collection);
    // A selector built after this call reads `collection` as current; collectionList relies on
    // this to start on Alpha instead of init's Beta.
    CollectionSettings::setCurrentCollection(collection);
}

// The selector in a window, as in the picker: its list belongs to the window.
struct ShownSelector
{
    // The window is 400 x 300 and the selector sits 40 pixels down. The window is shown and made
    // active here, but tests that click or use focus still wait with qWaitForWindowActive before
    // acting.
    ShownSelector()
    {
        window.resize(400, 300);
        selector = new CollectionSelectWidget(&window);
        selector->move(0, 40);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QListWidget *list() const { return selector->collectionList(); }
    // The rectangle is in the list viewport's coordinates, so tests pass its centre straight to
    // mouse clicks on the viewport.
    QRect itemRect(int row) const { return list()->visualItemRect(list()->item(row)); }

    // window is declared before selector, so it exists when the constructor passes it as the
    // parent. As the parent, it deletes the selector when the window is destroyed.
    QWidget window;
    CollectionSelectWidget *selector = nullptr;
};

} // namespace

void CollectionSelectTest::initTestCase()
{
    m_single.createFile(kFile);
    m_single.addCollection(kFile, 1, kFirst.toString(), QStringLiteral("A"),
                           QStringLiteral("Alpha"), 1);
    // Rows 0, 1 and 2 of the list follow the order in which the collections are added here: Alpha,
    // Beta, Gamma.
    m_three.createFile(kFile);
    m_three.addCollection(kFile, 1, kFirst.toString(), QStringLiteral("A"), QStringLiteral("Alpha"),
                          1);
    m_three.addCollection(kFile, 2, kSecond.toString(), QStringLiteral("B"), QStringLiteral("Beta"),
                          2);
    m_three.addCollection(kFile, 3, kThird.toString(), QStringLiteral("C"), QStringLiteral("Gamma"),
                          3);
}

void CollectionSelectTest::init()
{
    // Runs before every test. Beta (kSecond) is current, so an opened list starts with row 1 as
    // its current row.
    useCollection(m_three, kSecond);
}

void CollectionSelectTest::collectionList_data()
{
    QTest::addColumn<bool>("three");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("one collection") << false << QStringList {"Alpha"};
    QTest::newRow("three collections") << true << QStringList {"Alpha", "Beta", "Gamma"};
}

void CollectionSelectTest::collectionList()
{
    QFETCH(bool, three);
    QFETCH(QStringList, names);
    // This test replaces init's choice with its own fixture and makes Alpha current.
    useCollection(three ? m_three : m_single, kFirst);
    ShownSelector shown;
    CollectionSelectWidget *selector = shown.selector;
    QCOMPARE(selector->collectionName(), QStringLiteral("Alpha"));
    // The drop-down button is hidden when there is only one collection to choose from.
    QCOMPARE(selector->dropDownButton()->isHidden(), !three);
    QStringList listed;
    for (int row = 0; row < shown.list()->count(); ++row)
        listed << shown.list()->item(row)->text();
    QCOMPARE(listed, names);
    QVERIFY(shown.list()->isHidden());
    // The list opens below the bar, 128 pixels tall, and the button stands 5 from the right.
    QCOMPARE(shown.list()->geometry(), QRect(0, 70, 234, 128));
    // The bar (0, 0)-(233, 29) less 5 pixels of margin ends at 228; a button ends one left.
    QCOMPARE(selector->dropDownButton()->geometry(), QRect(208, 5, 20, 20));
}

void CollectionSelectTest::choosing_data()
{
    QTest::addColumn<int>("clickedRow");
    QTest::addColumn<QList<QUuid>>("chosen");
    // A negative row means the button is clicked again instead of a row. Clicking the current row
    // still emits kSecond, while closing with the button emits nothing.
    QTest::newRow("another collection") << 2 << QList<QUuid> {kThird};
    QTest::newRow("the current collection") << 1 << QList<QUuid> {kSecond};
    QTest::newRow("the button again") << -1 << QList<QUuid> {};
}

void CollectionSelectTest::choosing()
{
    QFETCH(int, clickedRow);
    QFETCH(QList<QUuid>, chosen);
    ShownSelector shown;
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    QSignalSpy spy(shown.selector, &CollectionSelectWidget::collectionSelectedInteractively);

    QTest::mouseClick(shown.selector->dropDownButton(), Qt::LeftButton);
    QVERIFY(shown.list()->isVisible());
    // The list opens with the current collection's row current, and the button's arrow state reads
    // 0 while it is open.
    QCOMPARE(shown.list()->currentRow(), 1);
    QCOMPARE(shown.selector->dropDownButton()->showArrowDown(), 0);

    if (clickedRow < 0)
        QTest::mouseClick(shown.selector->dropDownButton(), Qt::LeftButton);
    else
        QTest::mouseClick(shown.list()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          shown.itemRect(clickedRow).center());
    QVERIFY(!shown.list()->isVisible());
    // After either way of closing, the arrow state goes back to 1.
    QCOMPARE(shown.selector->dropDownButton()->showArrowDown(), 1);
    QList<QUuid> emitted;
    // Each emission carries the chosen uuid as its first argument; the emissions are collected in
    // order.
    for (const QList<QVariant> &arguments : spy)
        emitted << arguments.first().toUuid();
    QCOMPARE(emitted, chosen);
}

// The names in the open list are centred over the span the bar centres its name in, so the
// one chosen stays in its place; they do not hug the left edge.
void CollectionSelectTest::listNamesStandUnderTheName()
{
    // Grabs the open list's viewport and, for each row other than the current one, finds the
    // horizontal extent of its dark pixels. The midpoint of that extent must lie within 2 pixels
    // of the centre of the bar's nameRect. For example, ink spanning 40 to 140 has midpoint 90,
    // which passes for name centres from 88 to 92.
    ShownSelector shown;
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    QTest::mouseClick(shown.selector->dropDownButton(), Qt::LeftButton);
    QVERIFY(shown.list()->isVisible());
    const QImage list = shown.list()->viewport()->grab().toImage();
    const int nameCentre = shown.selector->nameRect().center().x();
    for (int row = 0; row < shown.list()->count(); ++row) {
        if (row == shown.list()->currentRow())
            continue;
        const QRect item = shown.itemRect(row);
        // The bounds start crossed (left at the right edge, right at the left edge). If a row has
        // no dark pixel they stay crossed, and the first QVERIFY2 fails, naming that row.
        int left = item.right();
        int right = item.left();
        for (int y = item.top(); y <= item.bottom(); ++y) {
            for (int x = item.left(); x <= item.right(); ++x) {
                // A pixel with a grey value below 128 counts as text.
                if (qGray(list.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY2(left <= right, qPrintable(shown.list()->item(row)->text()));
        QVERIFY2(qAbs((left + right) / 2 - nameCentre) <= 2,
                 qPrintable(QStringLiteral("%1: %2 to %3, name centred at %4")
                                .arg(shown.list()->item(row)->text())
                                .arg(left)
                                .arg(right)
                                .arg(nameCentre)));
    }
}

void CollectionSelectTest::choosingByKeys_data()
{
    QTest::addColumn<int>("openKey");
    QTest::addColumn<int>("openModifiers");
    QTest::addColumn<QList<int>>("listKeys"); // typed into the open list
    QTest::addColumn<QList<QUuid>>("chosen");
    // Key modifiers are stored as plain ints because the data column is declared as int.
    const int none = Qt::NoModifier;
    // Beta, the current collection, is the list's current row when it opens.
    QTest::newRow("space, down, return")
        << int(Qt::Key_Space) << none << QList<int> {Qt::Key_Down, Qt::Key_Return}
        << QList<QUuid> {kThird};
    QTest::newRow("return, up, enter")
        << int(Qt::Key_Return) << none << QList<int> {Qt::Key_Up, Qt::Key_Enter}
        << QList<QUuid> {kFirst};
    QTest::newRow("alt+down, return on the current")
        << int(Qt::Key_Down) << int(Qt::AltModifier) << QList<int> {Qt::Key_Return}
        << QList<QUuid> {kSecond};
    QTest::newRow("f4, down, escape")
        << int(Qt::Key_F4) << none << QList<int> {Qt::Key_Down, Qt::Key_Escape} << QList<QUuid> {};
    // An empty key list marks a row where the list is expected to stay closed.
    QTest::newRow("down alone opens nothing")
        << int(Qt::Key_Down) << none << QList<int> {} << QList<QUuid> {};
}

// The bar opens its list from the keyboard; a choice or Escape closes it and gives the
// focus back to the bar.
void CollectionSelectTest::choosingByKeys()
{
    QFETCH(int, openKey);
    QFETCH(int, openModifiers);
    QFETCH(QList<int>, listKeys);
    QFETCH(QList<QUuid>, chosen);
    ShownSelector shown;
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    // The bar takes focus first, so the final check can show that focus returns to it after the
    // list closes.
    shown.selector->setFocus(Qt::TabFocusReason);
    QVERIFY(shown.selector->hasFocus());
    QSignalSpy spy(shown.selector, &CollectionSelectWidget::collectionSelectedInteractively);

    QTest::keyClick(shown.selector, Qt::Key(openKey), Qt::KeyboardModifiers(openModifiers));
    // The list must be visible exactly when the row has keys to type into it.
    QCOMPARE(shown.list()->isVisible(), !listKeys.isEmpty());
    for (int key : listKeys)
        QTest::keyClick(shown.list(), Qt::Key(key));
    QVERIFY(!shown.list()->isVisible());
    QVERIFY(shown.selector->hasFocus());
    QList<QUuid> emitted;
    for (const QList<QVariant> &arguments : spy)
        emitted << arguments.first().toUuid();
    QCOMPARE(emitted, chosen);
}

// Opening the list moves focus into it. Giving focus to another widget in the same window must
// close the list without emitting a choice.
void CollectionSelectTest::closesOnFocusLoss()
{
    ShownSelector shown;
    auto *elsewhere = new QWidget(&shown.window);
    elsewhere->setFocusPolicy(Qt::StrongFocus);
    // At (300, 250) the widget lies outside both the bar and the open list, which covers x 0 to
    // 233 and y 70 to 197.
    elsewhere->setGeometry(300, 250, 50, 30);
    elsewhere->show();
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    QSignalSpy spy(shown.selector, &CollectionSelectWidget::collectionSelectedInteractively);
    QTest::mouseClick(shown.selector->dropDownButton(), Qt::LeftButton);
    QVERIFY(shown.list()->hasFocus());
    elsewhere->setFocus(Qt::MouseFocusReason);
    QVERIFY(!shown.list()->isVisible());
    QCOMPARE(spy.count(), 0);
}

void CollectionSelectTest::captureButton_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("shown");
    // Columns: whether the capture file exists, whether it can be written, and whether the button
    // is expected to show.
    QTest::newRow("readable file") << true << true << true;
    QTest::newRow("file still held by the device") << true << false << false;
    QTest::newRow("no file") << false << true << false;
}

// A capture file counts only when it can be opened for reading and writing; the button
// appears for it and the bar lays out again, the button outermost.
void CollectionSelectTest::captureButton()
{
    QFETCH(bool, exists);
    QFETCH(bool, writable);
    QFETCH(bool, shown);
    // The superuser can open a read-only file for writing, so the read-only row would not test
    // anything and is skipped.
    if (!writable && geteuid() == 0)
        QSKIP("the superuser opens any file for writing");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("capture.cxf"));
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<cc:CxF/>");
        file.close();
        if (!writable)
            QFile::setPermissions(path, QFile::ReadOwner);
    }
    ShownSelector bar;
    bar.selector->capsureFileChanged(path);
    // Posted resize events are delivered before any geometry is read, so the bar has laid itself
    // out again for the new button.
    QCoreApplication::sendPostedEvents(bar.selector, QEvent::Resize);
    QCOMPARE(!bar.selector->captureButton()->isHidden(), shown);
    // The stored path is empty whenever the button is hidden.
    QCOMPARE(bar.selector->captureFilePath(), shown ? path : QString());
    // The widget neither creates nor removes the file it is given.
    QCOMPARE(QFileInfo::exists(path), exists);
    // A shown capture button takes x 208, and the drop-down moves 22 to its left: 20 pixels of
    // button plus a 2-pixel gap gives 186.
    const int dropDownLeft = shown ? 186 : 208;
    QCOMPARE(bar.selector->dropDownButton()->x(), dropDownLeft);
    if (shown)
        QCOMPARE(bar.selector->captureButton()->geometry(), QRect(208, 5, 20, 20));

    // A later report that finds no file hides the button again.
    bar.selector->capsureFileChanged(folder.filePath(QStringLiteral("gone.cxf")));
    QVERIFY(bar.selector->captureButton()->isHidden());
}

void CollectionSelectTest::damagedFilesNote_data()
{
    // The note column holds the plain text expected in the accessible description; the same text
    // goes into the tool tip, escaped.
    QTest::addColumn<QString>("damagedFile"); // none when empty
    QTest::addColumn<bool>("norwegian"); // the collection has Norwegian texts for the note
    QTest::addColumn<QString>("note");

    QTest::newRow("no damaged file") << QString() << false << QString();
    QTest::newRow("garbage") << "zz-garbage.db" << false
                             << "Not every collection file could be used:\nzz-garbage.db: does "
                                "not open as a collection database (file is not a database)";
    // The collection's LOCALE texts replace the caption and the problem text. The parenthesised
    // reason is filled into %1 and stays the same as in the other rows.
    QTest::newRow("in the collection's language")
        << "zz-garbage.db" << true
        << QString::fromUtf8("Ikke alle fargesamlingsfilene kunne brukes:\nzz-garbage.db: kan "
                             "ikke åpnes som fargesamlingsdatabase (file is not a database)");
    // The tool tip is rich text: a file name is shown as it is, not read as markup.
    QTest::newRow("markup in the file name")
        << "a&b <i>.db" << false
        << "Not every collection file could be used:\na&b <i>.db: does not open as a "
           "collection database (file is not a database)";
}

// Files left out of the list are named, with the reason, in the bar's tool tip.
void CollectionSelectTest::damagedFilesNote()
{
    QFETCH(QString, damagedFile);
    QFETCH(bool, norwegian);
    QFETCH(QString, note);

    // Each row builds its own fixture because it may add locale texts and a damaged file next to
    // kFile.
    Corvane::Test::CollectionFixture fixture;
    fixture.createFile(kFile);
    fixture.addCollection(kFile, 1, kFirst.toString(), QStringLiteral("A"), QStringLiteral("Alpha"),
                          1);
    if (norwegian) {
        const QList<QPair<QString, QString>> texts
            = {{"collection.file.notes.caption", "Ikke alle fargesamlingsfilene kunne brukes:"},
               {"collection.file.problem.open", "kan ikke åpnes som fargesamlingsdatabase (%1)"}};
        // Each LOCALE row ties a text KEY and its STRING to collection id 1.
        for (const auto &[key, text] : texts)
            fixture.insert(kFile, QStringLiteral("LOCALE"),
                           {{QStringLiteral("COLLECTION_ID"), 1},
                            {QStringLiteral("KEY"), key},
                            {QStringLiteral("STRING"), text}});
    }
    if (!damagedFile.isEmpty()) {
        // The damaged file goes in the fixture's folder and holds the word "garbage" repeated 1000
        // times.
        QFile file(fixture.filePath(damagedFile));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("garbage").repeated(1000));
    }
    useCollection(fixture, kFirst);
    ShownSelector shown;
    // The accessible description holds the plain note. The tool tip holds the note HTML-escaped
    // and wrapped by richToolTip, so a file name such as "a&b <i>.db" is shown literally.
    QCOMPARE(shown.selector->accessibleDescription(), note);
    QCOMPARE(shown.selector->toolTip(), richToolTip(note.toHtmlEscaped()));
    // The damaged file is left out of the list, which holds only Alpha.
    QCOMPARE(shown.list()->count(), 1);
}

TESSARY_REGISTER_TEST(CollectionSelectTest);
