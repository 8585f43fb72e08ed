/*
 * Tests halvorn's nearest subcommand end to end. buildDecks fills a CollectionFixture database
 * with two collections and five chips. Each test runs the executable against that data folder.
 * line() rebuilds the exact expected output row from the same labFromColor and deltaE2000 calls
 * used to fill the stored Lab columns. The data-driven slots pair argument lists with either the
 * whole expected stdout or a stderr fragment. Every rejected input must exit with status 2 and
 * leave stdout empty.
 */
#include "NearestCommandTest.h"

#include "CollectionFixture.h"
#include "ColorMath.h"
#include "HalvornProcess.h"
#include "TestMain.h"

#include <QTest>

using Corvane::Test::CollectionFixture;
using Corvane::Test::runHalvorn;

namespace {

// Name of the single database file inside the fixture's folder; both collections are stored in it.
const QString kDeck = QStringLiteral("deck.db");

// One chip to insert: the collection it belongs to (1 or 2, also used in buildDecks as one more
// than its index into the page array), its code, the texts stored as NAME0 and NAME1, and its
// colour.
struct Chip
{
    qint64 collectionId;
    const char *code;
    const char *name0;
    const char *name1;
    // Written as 0xRRGGBB without an alpha byte; QColor::fromRgb ignores alpha and gives an opaque
    // colour.
    QRgb rgb;
};

// Chips of the first collection ("FIRST", shown by NAME1 through its display order) and of
// the second one ("SECOND", no display order: NAME0). Row ids follow this order from 1.
const Chip kChips[] = {
    {1, "R-1", "Rot", "Red", 0xff0000},   {1, "R-2", "Rot 2", "Red 2", 0xfe0000},
    {1, "B-1", "Blau", "Blue", 0x0000ff}, {1, "G-1", "Grau", "Grey", 0x808080},
    {2, "S-1", "Zwei", "Two", 0xff0101},
};

// Creates the file, both collections and one page per collection, then adds one row per kChips
// entry with CODE, both names and the L, A, B values.
void buildDecks(CollectionFixture &fixture)
{
    fixture.createFile(kDeck);
    fixture.addCollection(kDeck, 1, QStringLiteral("{aaaaaaaa-0000-4000-8000-000000000001}"),
                          QStringLiteral("FIRST"), QStringLiteral("First"), 1);
    fixture.addCollection(kDeck, 2, QStringLiteral("{bbbbbbbb-0000-4000-8000-000000000002}"),
                          QStringLiteral("SECOND"), QStringLiteral("Second"), 2);
    // Only collection 1 gets display-order settings. With none, SECOND's chips are expected under
    // NAME0, which is why line() is called with secondName false for S-1.
    fixture.addSetting(kDeck, 1, QStringLiteral("row.name.display.order"), 1);
    fixture.addSetting(kDeck, 1, QStringLiteral("row.name.display.order"), 0, 1);
    // pages[0] belongs to collection 1 and pages[1] to collection 2, so a chip's collectionId - 1
    // picks its page.
    const qint64 pages[] = {fixture.addPage(kDeck, 1, 1, 1), fixture.addPage(kDeck, 2, 1, 1)};
    // The counter runs across both collections and does not restart, so S-1 in SECOND gets row 5.
    // line() uses the same number to index kChips.
    int rowIndex = 1;
    for (const Chip &chip : kChips) {
        const QColor color = QColor::fromRgb(chip.rgb);
        // The Lab columns come from the same conversion that line() applies, so the differences
        // the command prints can be predicted exactly.
        const Corvane::DB::LabEntry lab = Corvane::labFromColor(color);
        fixture.addRow(kDeck, chip.collectionId, pages[chip.collectionId - 1], rowIndex++, color,
                       {{QStringLiteral("CODE"), chip.code},
                        {QStringLiteral("NAME0"), chip.name0},
                        {QStringLiteral("NAME1"), chip.name1},
                        {QStringLiteral("L"), lab.l},
                        {QStringLiteral("A"), lab.a},
                        {QStringLiteral("B"), lab.b}});
    }
}

// The output line of chip `row` (1-based) against the colour `reference`.
QString line(int row, const QColor &reference, bool secondName)
{
    // row is 1-based, so line(1, ...) reads kChips[0] (R-1). Only 1 to 5 index the array.
    const Chip &chip = kChips[row - 1];
    const QColor color = QColor::fromRgb(chip.rgb);
    const double deltaE
        = Corvane::deltaE2000(Corvane::labFromColor(reference), Corvane::labFromColor(color));
    // The columns are the difference with four decimals, the code, NAME1 or NAME0, upper-case
    // #RRGGBB and the row id. For example, line(2, red, true) gives "d\tR-2\tRed 2\t#FE0000\t2\n",
    // where d is the deltaE2000 of #FE0000 against #FF0000.
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
        .arg(QString::number(deltaE, 'f', 4), QLatin1String(chip.code),
             QLatin1String(secondName ? chip.name1 : chip.name0),
             color.name(QColor::HexRgb).toUpper(), QString::number(row));
}

} // namespace

// Each row holds the arguments that follow the fixture's --data-dir and the complete expected
// stdout.
void NearestCommandTest::matches_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");

    const QColor red(0xff, 0, 0);
    const QColor grey(0x80, 0x80, 0x80);
    // -n 2 keeps the two closest chips of FIRST: R-1 at 0, then R-2. S-1 is ignored because it
    // belongs to SECOND, not the default collection.
    QTest::newRow("exact hit first, then the next nearest")
        << QStringList {"--rgb", "#FF0000", "-n", "2"} << line(1, red, true) + line(2, red, true);
    QTest::newRow("lower-case hex, one match")
        << QStringList {"--rgb", "#ff0000", "-n=1"} << line(1, red, true);
    QTest::newRow("hex without #") << QStringList {"--rgb", "ff0000", "-n=1"} << line(1, red, true);
    // No -n is given, but FIRST holds only four chips, so all four are expected nearest first: G-1
    // (equal to the grey), then R-2, R-1 and B-1.
    QTest::newRow("six by default, fewer chips than places")
        << QStringList {"--rgb", "#808080"}
        << line(4, grey, true) + line(2, grey, true) + line(1, grey, true) + line(3, grey, true);
    // The expected text is written out literally here. The Lab reference must print a difference
    // of 0.0000 against R-1's stored Lab.
    QTest::newRow("Lab reference") << QStringList {"--lab", "53.2329,80.1093,67.2201", "-n", "1"}
                                   << QStringLiteral("0.0000\tR-1\tRed\t#FF0000\t1\n");
    // The lower-case "second" must select SECOND, so the system id is compared without case. The
    // row expects S-1 under NAME0.
    QTest::newRow("collection by system id, names without display order")
        << QStringList {"--rgb", "#FF0000", "--collection", "second"} << line(5, red, false);
    // Each collection in list order with its own chips, names and count, led by its name.
    QTest::newRow("every collection")
        << QStringList {"--rgb", "#FF0000", "--all-collections", "-n", "2"}
        << "First\t" + line(1, red, true) + "First\t" + line(2, red, true) + "Second\t"
            + line(5, red, false);
}

// A run that succeeds must also write nothing to stderr.
void NearestCommandTest::matches()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);

    CollectionFixture fixture;
    buildDecks(fixture);
    const Corvane::Test::HalvornResult result
        = runHalvorn(QStringList {"nearest", "--data-dir", fixture.databaseFolder()} + arguments);
    // Prints stderr in the failure message, so an unexpected warning shows up in the test log.
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, output);
}

// message is a fragment searched with contains(). For example, "--rgb expects #RRGGBB" also
// matches a longer "--rgb expects #RRGGBB or RRGGBB".
void NearestCommandTest::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // Five hex digits and non-hex digits are both rejected with the same --rgb message.
    QTest::newRow("five hex digits") << QStringList {"--rgb", "#12345"} << "--rgb expects #RRGGBB";
    QTest::newRow("not hex") << QStringList {"--rgb", "#GGGGGG"} << "--rgb expects #RRGGBB";
    QTest::newRow("# only") << QStringList {"--rgb", "#"} << "--rgb expects #RRGGBB or RRGGBB";
    QTest::newRow("seven hex digits")
        << QStringList {"--rgb", "FF00000"} << "--rgb expects #RRGGBB or RRGGBB";
    QTest::newRow("two Lab values") << QStringList {"--lab", "1,2"} << "--lab expects L,a,b";
    QTest::newRow("Lab value not a number")
        << QStringList {"--lab", "50,x,0"} << "--lab expects a* as a number, not \"x\"";
    QTest::newRow("Lab value not finite")
        << QStringList {"--lab", "50,inf,0"} << "--lab expects a* as a finite number, not \"inf\"";
    QTest::newRow("Lab value NaN")
        << QStringList {"--lab", "nan,0,0"} << "--lab expects L* as a finite number, not \"nan\"";
    // L* must lie between 0 and 100 inclusive. The offending value is echoed as typed, so "-1e9"
    // for b* is expected unchanged.
    QTest::newRow("L* above 100") << QStringList {"--lab", "100.5,0,0"}
                                  << "--lab expects L* from 0 to 100, not 100.5";
    QTest::newRow("L* below 0") << QStringList {"--lab", "-1,0,0"}
                                << "--lab expects L* from 0 to 100, not -1";
    QTest::newRow("a* beyond the range")
        << QStringList {"--lab", "50,128,0"} << "--lab expects a* from -128 to 127, not 128";
    QTest::newRow("b* beyond the range")
        << QStringList {"--lab", "50,0,-1e9"} << "--lab expects b* from -128 to 127, not -1e9";
    // No colour option and two colour options give the same "either" message.
    QTest::newRow("no colour") << QStringList {} << "give either --rgb or --lab";
    QTest::newRow("two colours") << QStringList {"--rgb", "#FF0000", "--lab", "50,0,0"}
                                 << "give either --rgb or --lab";
    QTest::newRow("screen point not X,Y")
        << QStringList {"--screen", "12;34"} << "--screen expects X,Y as two integers";
    QTest::newRow("screen and a colour") << QStringList {"--screen", "1,2", "--rgb", "#FF0000"}
                                         << "give either --rgb or --lab (or --screen)";
    QTest::newRow("count 0") << QStringList {"--rgb", "#FF0000", "-n", "0"}
                             << "-n expects a positive integer";
    QTest::newRow("negative count")
        << QStringList {"--rgb", "#FF0000", "-n", "-2"} << "-n expects a positive integer";
    QTest::newRow("count not a number")
        << QStringList {"--rgb", "#FF0000", "-n", "2.5"} << "-n expects a positive integer";
    QTest::newRow("count without value")
        << QStringList {"--rgb", "#FF0000", "-n"} << "-n needs a value";
    QTest::newRow("unknown collection")
        << QStringList {"--rgb", "#FF0000", "--collection", "NOPE"} << "unknown collection NOPE";
    QTest::newRow("one collection and all of them")
        << QStringList {"--rgb", "#FF0000", "--collection", "FIRST", "--all-collections"}
        << "give either --collection or --all-collections";
    QTest::newRow("stray argument")
        << QStringList {"--rgb", "#FF0000", "extra"} << "expected no arguments";
    // This row brings its own --data-dir, which badInput places before the fixture's folder.
    QTest::newRow("missing data folder")
        << QStringList {"--rgb", "#FF0000", "--data-dir", "/nonexistent/tessary"}
        << "data folder /nonexistent/tessary does not exist";
}

void NearestCommandTest::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    CollectionFixture fixture;
    buildDecks(fixture);
    // A --data-dir among the arguments is taken before the fixture's folder at the end.
    const Corvane::Test::HalvornResult result = runHalvorn(
        QStringList {"nearest"} + arguments + QStringList {"--data-dir", fixture.databaseFolder()});
    // Every rejected input in the table must give status 2 and print nothing on stdout.
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
}

// buildDecks is not called, so no collection is ever added to the fixture and the command must
// fail with status 2.
void NearestCommandTest::noCollections()
{
    CollectionFixture fixture;
    const Corvane::Test::HalvornResult result
        = runHalvorn({"nearest", "--rgb", "#FF0000", "--data-dir", fixture.databaseFolder()});
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(QStringLiteral("no collection found")), qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
}

// Three ways to lack a usable display: no display variables, Qt's offscreen platform, and an X
// display number that gives no answer.
void NearestCommandTest::screenWithoutDisplay_data()
{
    QTest::addColumn<QString>("display"); // empty: none
    QTest::addColumn<QString>("platform"); // empty: Qt's choice

    QTest::newRow("no display") << QString() << QString();
    QTest::newRow("offscreen platform") << QStringLiteral(":0") << QStringLiteral("offscreen");
    QTest::newRow("a display that does not answer") << QStringLiteral(":9876") << QString();
}

// Reading the screen needs a display: without one the command says so and fails, never reads
// a black pixel of the offscreen platform's screen, never crashes.
void NearestCommandTest::screenWithoutDisplay()
{
    QFETCH(QString, display);
    QFETCH(QString, platform);

    CollectionFixture fixture;
    buildDecks(fixture);
    // Starts from the caller's environment and removes all three variables, so the test machine's
    // own display cannot leak in. Each row then sets back only what it names.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                                QStringLiteral("QT_QPA_PLATFORM")})
        environment.remove(name);
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // Asks for the pixel at X 3, Y 4, which a valid "X,Y" parse accepts. Only the missing display
    // can make this run fail.
    const Corvane::Test::HalvornResult result = runHalvorn(
        {"nearest", "--screen", "3,4", "--data-dir", fixture.databaseFolder()}, environment);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(QStringLiteral("--screen needs a display")),
             qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
}

TESSARY_REGISTER_TEST(NearestCommandTest);
