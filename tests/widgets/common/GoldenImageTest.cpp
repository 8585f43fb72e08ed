/*
 * Renders the chip-drawing widgets and dialogs over the three demo collections and compares each
 * with a stored PNG, pixel for pixel. initTestCase opens the demo folder in a temporary directory
 * and fixes style, palette and font; init then empties the state store and makes one chip current
 * before every row. Each test writes its own state through StateStore, builds its widget in a host
 * window of the dark ground, optionally sends keys, clicks or drag events, and calls
 * compareWithGolden, which renders the window and hands the image to goldenMismatch. The row's
 * data tag is also the golden file's name, so a renamed row needs a new image.
 */
#include "GoldenImageTest.h"

#include "CapsureSelectDialog.h"
#include "CardQueries.h"
#include "CardRollerWidget.h"
#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "ColorMath.h"
#include "ColorSchemerDuvalineWidget.h"
#include "ColorSchemerWidget.h"
#include "ColorVistralWidget.h"
#include "DemoFolder.h"
#include "DropEvents.h"
#include "Enums.h"
#include "InterfaceFonts.h"
#include "ItemIndex.h"
#include "ModuleValues.h"
#include "MyPaletteFullWidget.h"
#include "MyPaletteWidget.h"
#include "SelectNearestColorDialog.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "TestDecks.h"
#include "TestMain.h"
#include "TexturesViewport.h"
#include "TexturesWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QStyle>
#include <QTest>

using namespace Corvane;

namespace {

// Positions in DB::orderedCollectionUuids, which initTestCase requires to hold exactly three
// collections.
enum Demo { Classic = 0, Duvalin = 1, Nordlys = 2 };

// The widgets' sizes in the picker's window.
constexpr QSize kRollerSize(210, 231);
// The host windows are fixed to these sizes; a changed size changes every image made with it, and
// goldenMismatch then reports a size mismatch.
constexpr QSize kPageSize(565, 226);
constexpr QSize kPaletteSize(565, 218);
constexpr QSize kFullViewSize(800, 600);
// The picker's window paints its background image under the widgets; a plain dark ground of
// about its brightness stands in for it.
constexpr QColor kGround(40, 44, 50);
// Only the value 1 turns updating on: qEnvironmentVariableIntValue gives 0 when the variable is
// unset or not a number.
const QString kUpdateVariable = QStringLiteral("TESSARY_GOLDEN_UPDATE");

QUuid demo(Demo which)
{
    // QList::value gives a null QUuid for an index out of range instead of failing.
    return DB::orderedCollectionUuids().value(int(which));
}

// Shows chip `row` of card `page` of `collection`, as the navigation leaves it.
void showChip(Demo which, int page, int row)
{
    // The collection becomes the last used one and has its display orders loaded before it is made
    // current; page and row are then stored against it.
    const QUuid collection = demo(which);
    const StateStore store;
    store.setUuidOfLastUsedCollection(collection);
    DB::loadDisplayOrders(collection);
    CollectionSettings::setCurrentCollection(collection);
    store.setPageIndex(collection, page);
    store.setRowIndex(collection, row);
}

DB::ColorEntry chipAt(Demo which, int page, int row)
{
    DB::ColorEntry entry;
    // A missing chip ends the whole run through qFatal, not just the current row.
    if (DB::loadRowAt(demo(which), page, row, entry) != DB::StatusOk)
        qFatal("demo chip missing");
    return entry;
}

// A window of the picker's dark ground that `widget` fills, shown and active.
void host(QWidget &window, QWidget *widget, const QSize &size)
{
    // Only the window's own palette changes, so the dark ground does not reach the application
    // palette initTestCase fixed.
    QPalette ground = window.palette();
    ground.setColor(QPalette::Window, kGround);
    window.setPalette(ground);
    window.setAutoFillBackground(true);
    window.setFixedSize(size);
    // The widget covers the window from its top-left corner, so no ground shows around it.
    widget->setGeometry(QRect(QPoint(0, 0), size));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The widget as it paints itself, at device pixel ratio `ratio`.
QImage rendered(QWidget &widget, int ratio)
{
    // Allocated in device pixels: at ratio 2 the 210 by 231 card roller gives a 420 by 462 image,
    // and setDevicePixelRatio lets render() keep drawing in logical coordinates.
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // Whatever the widget leaves unpainted stays fully transparent, so it differs from any painted
    // ground.
    image.fill(Qt::transparent);
    widget.render(&image);
    // Non-premultiplied ARGB32 is also the format the golden image is converted to, so pixel()
    // values compare channel for channel.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Differing pixels in red over a faint copy of the golden image; `count` gets their number.
QImage differences(const QImage &golden, const QImage &actual, int &count)
{
    // Only called with images of equal size, which goldenMismatch checks first.
    QImage diff(golden.size(), QImage::Format_ARGB32);
    count = 0;
    for (int y = 0; y < golden.height(); ++y) {
        for (int x = 0; x < golden.width(); ++x) {
            const QRgb expected = golden.pixel(x, y);
            // All four channels must be equal; there is no tolerance.
            if (expected != actual.pixel(x, y)) {
                ++count;
                diff.setPixel(x, y, qRgb(255, 0, 0));
            } else {
                // Maps grey 0 to 192 and grey 255 to 255, so the golden image shows as a pale
                // ground behind the red.
                const int faint = 192 + qGray(expected) / 4;
                diff.setPixel(x, y, qRgb(faint, faint, faint));
            }
        }
    }
    return diff;
}

// Empty when `actual` is pixel for pixel the golden image `name`; else what differs, with the
// actual image and the differences written to the build's golden-failures folder. With
// TESSARY_GOLDEN_UPDATE=1 the image becomes the golden one instead.
QString goldenMismatch(const QImage &actual, const QString &name)
{
    // TESSARY_GOLDEN_DIR is a string-literal macro joined to the pattern; `name` is the data tag,
    // so each row has its own PNG.
    const QString goldenPath = QStringLiteral(TESSARY_GOLDEN_DIR "/%1.png").arg(name);
    // In update mode nothing is compared: the row passes whenever the file is written.
    if (qEnvironmentVariableIntValue(qPrintable(kUpdateVariable)) == 1)
        return actual.save(goldenPath) ? QString() : QStringLiteral("cannot write ") + goldenPath;
    // A missing or unreadable file gives a null image, which stays null after the conversion.
    const QImage golden = QImage(goldenPath).convertToFormat(QImage::Format_ARGB32);
    QString problem;
    QImage diff;
    if (golden.isNull()) {
        problem = QStringLiteral("no golden image %1 (%2=1 writes it)")
                      .arg(goldenPath, kUpdateVariable);
    } else if (golden.size() != actual.size()) {
        // A size mismatch leaves diff null, so only the actual image is written below.
        problem = QStringLiteral("size %1x%2, golden %3x%4")
                      .arg(actual.width())
                      .arg(actual.height())
                      .arg(golden.width())
                      .arg(golden.height());
    } else {
        int count = 0;
        diff = differences(golden, actual, count);
        // A match returns before anything is written to the failures folder.
        if (count == 0)
            return QString();
        problem = QStringLiteral("%1 pixels differ").arg(count);
    }
    const QDir failures(QStringLiteral(TESSARY_GOLDEN_FAILURES));
    // mkpath(".") creates the failures folder itself, with any missing parents.
    failures.mkpath(QStringLiteral("."));
    actual.save(failures.filePath(name + QStringLiteral("-actual.png")));
    if (!diff.isNull())
        diff.save(failures.filePath(name + QStringLiteral("-diff.png")));
    return problem + QStringLiteral("; see ") + failures.path();
}

void compareWithGolden(QWidget &widget, const QString &name, int ratio = 1)
{
    // The ratio changes only the rendering, not the file name, so a row rendered at ratio 2 needs
    // its own data tag.
    const QString mismatch = goldenMismatch(rendered(widget, ratio), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(name + QStringLiteral(": ") + mismatch));
}

void pressKeys(QWidget *widget, const QList<int> &keys)
{
    // Each key is clicked without modifiers, in list order.
    for (int key : keys)
        QTest::keyClick(widget, Qt::Key(key));
}

} // namespace

void GoldenImageTest::initTestCase()
{
    // The temporary directory removes the demo folder when m_data is reset in cleanupTestCase.
    m_data = std::make_unique<QTemporaryDir>();
    const QString problem = Test::openDemoFolder(m_data->path());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The Demo enum indexes this list, so all three entries must be there.
    QCOMPARE(DB::orderedCollectionUuids().size(), 3);

    // Nothing of the machine but the installed fonts shows: the Fusion style with its own
    // palette, and the interface font of the demo theme, Liberation Sans, also for the
    // widgets that take the application's.
    if (QApplication::style()->name() != QLatin1String("fusion"))
        QApplication::setStyle(QStringLiteral("Fusion"));
    // Kept so cleanupTestCase can hand palette and font back for the tests that run later.
    m_savedPalette = QApplication::palette();
    m_savedFont = QApplication::font();
    QApplication::setPalette(QApplication::style()->standardPalette());
    forgetInterfaceFont();
    QCOMPARE(interfaceFontFamily(), QStringLiteral("Liberation Sans"));
    QApplication::setFont(normalFont());
}

void GoldenImageTest::cleanupTestCase()
{
    // Restored in the opposite order to initTestCase; the temporary directory goes last, after the
    // engine state is reset.
    QApplication::setPalette(m_savedPalette);
    QApplication::setFont(m_savedFont);
    forgetInterfaceFont();
    Test::resetEngineState();
    m_data.reset();
}

void GoldenImageTest::init()
{
    const StateStore store;
    // The INI file is emptied through QSettings rather than deleted; then card 20, row 3 of the
    // first demo collection becomes current, and rows that store no chip of their own, as in
    // trendColors and textures, draw with it.
    QSettings(store.fileName(), QSettings::IniFormat).clear();
    showChip(Classic, 20, 3);
}

void GoldenImageTest::cardRoller_data()
{
    QTest::addColumn<int>("collection");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<int>("ratio");

    // Card 20, row 3 is also the chip init makes current, so this row's state equals the default.
    QTest::newRow("card-roller") << int(Classic) << 20 << 3 << false << 1;
    QTest::newRow("card-roller-focus") << int(Classic) << 47 << 7 << true << 1;
    // The first card has two chips made to order, hidden behind their overlay.
    QTest::newRow("card-roller-made-to-order") << int(Duvalin) << 1 << 1 << false << 1;
    // Twice the pixels, as with QT_SCALE_FACTOR=2: the frames and lines stay one device pixel.
    QTest::newRow("card-roller-2x") << int(Classic) << 20 << 3 << false << 2;
}

void GoldenImageTest::cardRoller()
{
    QFETCH(int, collection);
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(bool, focus);
    QFETCH(int, ratio);
    // Runs after init, so this row's chip replaces the default one.
    showChip(Demo(collection), page, row);

    QWidget window;
    auto *roller = new CardRollerWidget(&window);
    host(window, roller, kRollerSize);
    // Only the focus row gives the roller the focus; the other rows leave it unfocused.
    if (focus)
        roller->setFocus();
    // The data tag names the golden image: card-roller-2x.png is compared with the render at ratio
    // 2.
    compareWithGolden(window, QString::fromLatin1(QTest::currentDataTag()), ratio);
}

void GoldenImageTest::schemer_data()
{
    QTest::addColumn<int>("collection");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("neutralSubKind");
    QTest::addColumn<QList<int>>("keys");

    // kind and neutralSubKind are SchemeKind values held as ints and cast back in schemer; the key
    // rows move the selection before the image is taken.
    QTest::newRow("schemer-harmonic")
        << int(Classic) << 20 << 3 << int(Harmonic) << int(TonalNeutral) << QList<int>();
    QTest::newRow("schemer-dynamic-keyboard")
        << int(Classic) << 20 << 3 << int(Dynamic) << int(TonalNeutral)
        << QList<int> {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down};
    QTest::newRow("schemer-tonal-neutral")
        << int(Classic) << 14 << 2 << int(Neutral) << int(TonalNeutral) << QList<int>();
    // Dramatic accents are for neutral chips only: a vivid chip has none.
    QTest::newRow("schemer-dramatic-empty")
        << int(Classic) << 1 << 3 << int(Dramatic) << int(TonalNeutral) << QList<int>();
    // Card-to-card: the card's complementary neutral scheme, with its marker.
    QTest::newRow("schemer-nordlys-complementary")
        << int(Nordlys) << 6 << 2 << int(Neutral) << int(ComplementaryNeutral) << QList<int>();
    QTest::newRow("schemer-nordlys-contrast-keyboard")
        << int(Nordlys) << 4 << 2 << int(Contrast) << int(TonalNeutral)
        << QList<int> {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left};
}

void GoldenImageTest::schemer()
{
    QFETCH(int, collection);
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(int, kind);
    QFETCH(int, neutralSubKind);
    QFETCH(QList<int>, keys);
    showChip(Demo(collection), page, row);
    const StateStore store;
    // Scheme kind and neutral sub-kind are stored for the row's collection after showChip has made
    // it current.
    store.setSchemeKind(demo(Demo(collection)), SchemeKind(kind));
    store.setSchemeNeutralSubKind(demo(Demo(collection)), SchemeKind(neutralSubKind));

    QWidget window;
    auto *schemer = new ColorSchemerWidget(&window);
    host(window, schemer, kPageSize);
    // The focus is given only when there are keys to send, so rows without keys render an
    // unfocused page.
    if (!keys.isEmpty()) {
        schemer->setFocus();
        pressKeys(schemer, keys);
    }
    compareWithGolden(window, QString::fromLatin1(QTest::currentDataTag()));
}

void GoldenImageTest::duvalinSchemer_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("keys");

    // Every row uses card 3 of the second demo collection; only the chip row and the keys change.
    QTest::newRow("duvalin-schemer") << 2 << QList<int>();
    QTest::newRow("duvalin-schemer-keyboard") << 2 << QList<int> {Qt::Key_Right, Qt::Key_Right};
    // A chip beyond the card's last has no proposals: the page says so.
    QTest::newRow("duvalin-schemer-empty") << 9 << QList<int>();
}

void GoldenImageTest::duvalinSchemer()
{
    QFETCH(int, row);
    QFETCH(QList<int>, keys);
    showChip(Duvalin, 3, row);

    QWidget window;
    auto *page = new ColorSchemerDuvalineWidget(&window);
    host(window, page, kPageSize);
    if (!keys.isEmpty()) {
        page->setFocus();
        pressKeys(page, keys);
    }
    compareWithGolden(window, QString::fromLatin1(QTest::currentDataTag()));
}

void GoldenImageTest::trendColors_data()
{
    QTest::addColumn<QList<int>>("keys");

    // These rows set no chip: the page draws with the one init makes current.
    QTest::newRow("trend-colours") << QList<int>();
    QTest::newRow("trend-colours-keyboard") << QList<int> {Qt::Key_Right, Qt::Key_Right};
}

void GoldenImageTest::trendColors()
{
    QFETCH(QList<int>, keys);

    QWidget window;
    auto *page = new ColorVistralWidget(&window);
    host(window, page, kPageSize);
    if (!keys.isEmpty()) {
        page->setFocus();
        pressKeys(page, keys);
    }
    compareWithGolden(window, QString::fromLatin1(QTest::currentDataTag()));
}

void GoldenImageTest::nearestColorDialog_data()
{
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QList<int>>("keys");

    QTest::newRow("nearest-colour-dialog") << true << QList<int>();
    QTest::newRow("nearest-colour-dialog-keyboard")
        << true << QList<int> {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down};
    QTest::newRow("nearest-colour-dialog-unframed") << false << QList<int>();
}

void GoldenImageTest::nearestColorDialog()
{
    QFETCH(bool, framed);
    QFETCH(QList<int>, keys);
    // A fixed reference colour; its six nearest chips in the first demo collection fill the
    // dialog.
    const QColor reference(118, 142, 96);
    QVector<DB::LabEntry> labEntries;
    QCOMPARE(DB::loadLabEntries(demo(Classic), labEntries), DB::StatusOk);
    QVector<NearestMatch> matches;
    // Asks for the six entries closest to the reference in Lab; their row ids are then loaded into
    // full chips in the matches' order.
    findNearestColors(labFromColor(reference), labEntries, matches, 6);
    QVector<DB::ColorEntry> chips;
    for (const NearestMatch &match : std::as_const(matches)) {
        DB::ColorEntry entry;
        QCOMPARE(DB::loadRowById(demo(Classic), match.rowId, entry), DB::StatusOk);
        chips.append(entry);
    }
    // Exactly six chips must load, one for each match.
    QCOMPARE(chips.size(), 6);

    SelectNearestColorDialog dialog(reference, chips);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The box is set after the dialog is shown and active; the unframed row clears it.
    dialog.framedChipsBox()->setChecked(framed);
    pressKeys(&dialog, keys);
    compareWithGolden(dialog, QString::fromLatin1(QTest::currentDataTag()));
}

void GoldenImageTest::myPalette_data()
{
    QTest::addColumn<bool>("dropTarget");

    QTest::newRow("my-palette") << false;
    QTest::newRow("my-palette-drop-target") << true;
}

// Seven chips, two of them selected; the keyboard's current cell, and where a drag would drop.
void GoldenImageTest::myPalette()
{
    QFETCH(bool, dropTarget);
    const StateStore store;
    // Seven (x, y) cells. Entry i takes row 1 + i of card 30 + 11 i: the first cell, (0, 0), gets
    // card 30, row 1 and the last, (5, 3), card 96, row 7.
    const QList<QPoint> filled {{0, 0}, {1, 0}, {2, 0}, {5, 0}, {0, 1}, {3, 2}, {5, 3}};
    for (int i = 0; i < filled.size(); ++i)
        store.setMyPaletteEntry(filled.at(i),
                                DB::ItemIndex(demo(Classic), chipAt(Classic, 30 + 11 * i, 1 + i)));
    // Two of the seven filled cells are marked selected.
    store.setMyPaletteSelected(QPoint(1, 0), true);
    store.setMyPaletteSelected(QPoint(3, 2), true);

    QWidget window;
    auto *palette = new MyPaletteWidget(&window);
    host(window, palette, kPaletteSize);
    palette->setFocus();
    // Right then Down moves the keyboard's current cell before the image is taken.
    pressKeys(palette, {Qt::Key_Right, Qt::Key_Down});
    if (dropTarget) {
        // A drag of card 5, row 5 marked as coming from the card roller, moved over cell (4, 2);
        // the enter and move events are sent directly, with no real drag running.
        const auto mime = Test::chipMime(CardRoller, demo(Classic), chipAt(Classic, 5, 5));
        const QPoint point = palette->cellRect(QPoint(4, 2)).center();
        QDragEnterEvent enter(point, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(palette, &enter);
        QDragMoveEvent move(point, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(palette, &move);
        // The image is compared only once the palette reports the cell under the pointer as its
        // drop cell.
        QCOMPARE(palette->dropCell(), QPoint(4, 2));
    }
    compareWithGolden(window, QString::fromLatin1(QTest::currentDataTag()));
}

void GoldenImageTest::myPaletteFull_data()
{
    QTest::addColumn<int>("gray");
    QTest::addColumn<int>("ratio");

    // The first column is the full view's background grey: 176 for the light ground, 40 for the
    // dark one.
    QTest::newRow("my-palette-full") << 176 << 1;
    QTest::newRow("my-palette-full-dark") << 40 << 1;
    // Twice the pixels, as with QT_SCALE_FACTOR=2: the codes, names and description stay sharp.
    QTest::newRow("my-palette-full-2x") << 176 << 2;
}

// The full view of a palette with chips, their codes and names, and empty cells, under its
// description, on a light and a dark ground.
void GoldenImageTest::myPaletteFull()
{
    QFETCH(int, gray);
    QFETCH(int, ratio);
    const StateStore store;
    // Fifteen chips on a six-column grid, odd entries one row lower: i = 0, 2, 4 fill row 0, i = 1
    // goes to (1, 1), i = 6 to (0, 1) and i = 13 to (1, 3). Even entries take even columns and odd
    // ones odd columns, so no two share a cell and the skipped cells stay empty. Chip i is row 1 +
    // i mod 7 of card 60 + 7 i.
    for (int i = 0; i < 15; ++i)
        store.setMyPaletteEntry(
            QPoint(i % 6, i / 6 + i % 2),
            DB::ItemIndex(demo(Classic), chipAt(Classic, 60 + 7 * i, 1 + i % 7)));
    store.setMyPaletteFullBackgroundColor(gray);
    store.setMyPaletteDescription(QStringLiteral("Kitchen and hall: north light, warm greys"));

    QWidget window;
    auto *view = new MyPaletteFullWidget(&window);
    host(window, view, kFullViewSize);
    compareWithGolden(window, QString::fromLatin1(QTest::currentDataTag()), ratio);
}

// Chips of two collections, listed with their collections' names.
void GoldenImageTest::captureDialog()
{
    // Two chips of the first demo collection and one of the second, so the dialog must report that
    // its list spans more than one collection.
    CapsureSelectDialog dialog(
        {chipAt(Classic, 12, 4), chipAt(Duvalin, 7, 2), chipAt(Classic, 90, 6)});
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(dialog.multiCollection());
    compareWithGolden(dialog, QStringLiteral("capture-dialog"));
}

void GoldenImageTest::textures_data()
{
    QTest::addColumn<bool>("chosen");

    QTest::newRow("textures") << false;
    QTest::newRow("textures-chosen") << true;
}

void GoldenImageTest::textures()
{
    QFETCH(bool, chosen);

    QWidget window;
    auto *page = new TexturesWidget(&window);
    host(window, page, kPageSize);
    // The viewport is found among the page's children by its type.
    TexturesViewport *content = page->findChild<TexturesViewport *>();
    QVERIFY(content);
    QVERIFY(!content->tileRects().empty());
    if (chosen) {
        // Clicks the centre of the second tile; chosenTexture must then be non-negative.
        QTest::mouseClick(content, Qt::LeftButton, Qt::NoModifier,
                          content->tileRects().at(1).first.center());
        QVERIFY(content->chosenTexture() >= 0);
    }
    compareWithGolden(window, QString::fromLatin1(QTest::currentDataTag()));
}

TESSARY_REGISTER_TEST(GoldenImageTest);
