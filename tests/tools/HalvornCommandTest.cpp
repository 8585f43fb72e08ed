/*
 * Drives the halvorn command-line tool as a child process and checks exit code, stdout and stderr
 * for collections, search, complete, pick, help and version, for output that cannot be written,
 * and for damaged collection files. Most tests build their own database with CollectionFixture.
 * initTestCase builds the demo collections and a two-colour palette in m_dir once, and writeErrors
 * depends on m_demo, m_gpl and m_palette from it. Each data-driven test pairs a _data method that
 * lists rows with a method that QFETCHes them, and filled() substitutes the placeholders that
 * writeErrors' rows use.
 */
#include "HalvornCommandTest.h"

#include "CollectionFixture.h"
#include "HalvornProcess.h"
#include "StateStore.h"
#include "TestMain.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using Corvane::Test::CollectionFixture;

namespace {

using Result = Corvane::Test::HalvornResult;

// Keeps the default environment and output; tests needing different logging rules or an output
// target call runHalvorn directly.
Result halvorn(const QStringList &arguments)
{
    return Corvane::Test::runHalvorn(arguments);
}

// The names follow listing order, not the uuids: kUuidFirst is collection FIRST (id 2, order 1)
// and kUuidSecond is SECOND (id 1, order 2).
const QString kUuidFirst = QStringLiteral("{bbbbbbbb-0000-4000-8000-000000000002}");
const QString kUuidSecond = QStringLiteral("{aaaaaaaa-0000-4000-8000-000000000001}");

// Two decks: FIRST (listed first) with card 1 "Sunrise" holding chips "SW-1" (blue) and
// "sw-20" "Ocean" (red), card 2 holding "O'Neil" (green) and "ÆØ-6" "Mørk Rogn Skog" (dark
// green); SECOND with chip "B-1" (black).
void buildSearchDecks(CollectionFixture &fixture)
{
    const QString deck = QStringLiteral("deck.db");
    fixture.createFile(deck);
    // Ids and order are crossed on purpose: the last argument puts FIRST ahead of SECOND, and
    // search without --collection finds only FIRST's chips, as the nothing-matches row for
    // SECOND's B-1 shows.
    fixture.addCollection(deck, 1, kUuidSecond, "SECOND", "Second deck", 2);
    fixture.addCollection(deck, 2, kUuidFirst, "FIRST", "First deck", 1);
    // Only FIRST gets settings: card names are searched in NAME1, chip names are searched and
    // displayed from NAME0.
    fixture.addSetting(deck, 2, QStringLiteral("page.name.search.order"), 1);
    fixture.addSetting(deck, 2, QStringLiteral("row.name.search.order"), 0);
    fixture.addSetting(deck, 2, QStringLiteral("row.name.display.order"), 0);
    // Card 1 of FIRST with segment 4, MOOD 3 and EXTERIOR 1, the values search prints in its third
    // to fifth columns for Sunrise and its chips.
    const qint64 sunrise = fixture.addPage(deck, 2, 1, 4,
                                           {{QStringLiteral("NAME1"), QStringLiteral("Sunrise")},
                                            {QStringLiteral("MOOD"), 3},
                                            {QStringLiteral("EXTERIOR"), 1}});
    fixture.addRow(deck, 2, sunrise, 1, Qt::blue,
                   {{QStringLiteral("CODE"), QStringLiteral("SW-1")}});
    fixture.addRow(deck, 2, sunrise, 2, Qt::red,
                   {{QStringLiteral("CODE"), QStringLiteral("sw-20")},
                    {QStringLiteral("NAME0"), QStringLiteral("Ocean")}});
    // Card 2 has segment 7 and no MOOD or EXTERIOR, which search prints as 0 and 0; its rows start
    // at index 5.
    const qint64 second = fixture.addPage(deck, 2, 2, 7);
    fixture.addRow(deck, 2, second, 5, Qt::green,
                   {{QStringLiteral("CODE"), QStringLiteral("O'Neil")}});
    fixture.addRow(deck, 2, second, 6, Qt::darkGreen,
                   {{QStringLiteral("CODE"), QString::fromUtf8("ÆØ-6")},
                    {QStringLiteral("NAME0"), QString::fromUtf8("Mørk Rogn Skog")}});
    // SECOND's single card and chip, reachable only through --collection.
    const qint64 other = fixture.addPage(deck, 1, 1, 2);
    fixture.addRow(deck, 1, other, 1, Qt::black, {{QStringLiteral("CODE"), QStringLiteral("B-1")}});
}

// The arguments with "%DEMO%", "%DIR%", "%GPL%", "%PALETTE%" and "%EXAMPLES%" filled in.
QStringList filled(const QStringList &arguments, const QMap<QString, QString> &values)
{
    QStringList result;
    for (QString argument : arguments) {
        // No placeholder key contains another, so QMap's sorted key order cannot change the
        // result.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            argument.replace(it.key(), it.value());
        result.append(argument);
    }
    return result;
}

} // namespace

// Runs once before the tests: it builds the demo collections, writes a two-colour .gpl file, and
// converts it with palette convert so writeErrors has a valid palette to show.
void HalvornCommandTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_demo = m_dir.filePath(QStringLiteral("demo"));
    QCOMPARE(halvorn({"build-collection", "--demo", m_demo}).exitCode, 0);
    m_gpl = m_dir.filePath(QStringLiteral("colours.gpl"));
    QFile gpl(m_gpl);
    QVERIFY(gpl.open(QIODevice::WriteOnly));
    // A header, a name line and a comment line, then two entries of the form "R G B<tab>Name".
    gpl.write("GIMP Palette\nName: Two\n#\n51 102 153\tBlue\n200 40 30\tRed\n");
    gpl.close();
    m_palette = m_dir.filePath(QStringLiteral("two.palette"));
    const Result converted
        = halvorn({"palette", "convert", m_gpl, m_palette, "--data-dir", m_demo});
    QCOMPARE(converted.exitCode, 0);
}

void HalvornCommandTest::collectionsListsInOrder()
{
    CollectionFixture fixture;
    const QString path = fixture.createFile(QStringLiteral("deck.db"));
    fixture.addCollection(QStringLiteral("deck.db"), 1, "{aaaaaaaa-0000-4000-8000-000000000001}",
                          "SECOND", "Zweite Karte", 2);
    fixture.addCollection(QStringLiteral("deck.db"), 2, "{bbbbbbbb-0000-4000-8000-000000000002}",
                          "FIRST", "First deck", 1);
    // The extra 0 disables this collection, so it must not appear in the listing.
    fixture.addCollection(QStringLiteral("deck.db"), 3, "{cccccccc-0000-4000-8000-000000000003}",
                          "OFF", "Disabled", 3, 0);

    const Result result = halvorn(
        {QStringLiteral("collections"), QStringLiteral("--data-dir"), fixture.databaseFolder()});
    QCOMPARE(result.exitCode, 0);
    // Columns are uuid, id, order, system id, name and file path; rows are sorted by order, so id
    // 2 comes before id 1.
    QCOMPARE(result.out,
             QStringLiteral("{bbbbbbbb-0000-4000-8000-000000000002}\t2\t1\tFIRST\tFirst deck\t%1\n"
                            "{aaaaaaaa-0000-4000-8000-000000000001}\t1\t2\tSECOND\tZweite "
                            "Karte\t%1\n")
                 .arg(path));
}

void HalvornCommandTest::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing data folder")
        << QStringList {"collections", "--data-dir", "/nonexistent/tessary"} << 2
        << "data folder /nonexistent/tessary does not exist";
    QTest::newRow("data folder without value")
        << QStringList {"collections", "--data-dir"} << 2 << "--data-dir needs a value";
    QTest::newRow("unknown option")
        << QStringList {"collections", "--frobnicate"} << 2 << "unknown option --frobnicate";
    QTest::newRow("unknown command") << QStringList {"frobnicate"} << 2 << "unknown command";
    QTest::newRow("no command") << QStringList {} << 2 << "usage:";
    QTest::newRow("pick: initial colour not a number")
        << QStringList {"pick", "--initial-color", "teal"} << 2 << "--initial-color wants";
    // A non-zero top byte is refused even though the lower three bytes form a valid colour.
    QTest::newRow("pick: initial colour with alpha bits")
        << QStringList {"pick", "--initial-color", "0x01336699"} << 2 << "--initial-color wants";
    QTest::newRow("pick: stray argument") << QStringList {"pick", "now"} << 2 << "expected";
    // Relies on the test process having no display, as the expected message implies.
    QTest::newRow("pick: no display, no screenshot")
        << QStringList {"pick"} << 2 << "without a display only --screenshot";
}

void HalvornCommandTest::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    const Result result = halvorn(arguments);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    // A bad argument must leave stdout empty.
    QVERIFY(result.out.isEmpty());
}

void HalvornCommandTest::pickScreenshot()
{
    const QString deck = QStringLiteral("deck.db");
    const QUuid collection
        = QUuid::fromString(QStringLiteral("{aaaaaaaa-0000-4000-8000-000000000001}"));
    CollectionFixture fixture;
    fixture.createFile(deck);
    fixture.addCollection(deck, 1, collection.toString(), "A", "Deck", 1);
    // Three cards of three chips coloured (60 x card, 50 x row, 40), so every chip has its own
    // colour; card 2, row 3 gives (120, 150, 40).
    for (int pageIndex = 1; pageIndex <= 3; ++pageIndex) {
        const qint64 pageId = fixture.addPage(deck, 1, pageIndex, 1);
        for (int row = 1; row <= 3; ++row)
            fixture.addRow(deck, 1, pageId, row, QColor(60 * pageIndex, 50 * row, 40));
    }
    QTemporaryDir output;
    const QString png = output.filePath(QStringLiteral("pick.png"));

    // 0x00BBGGRR of the chip (120, 150, 40): card 2, row 3.
    const Result result
        = halvorn({QStringLiteral("pick"), QStringLiteral("--data-dir"), fixture.databaseFolder(),
                   QStringLiteral("--initial-color"), QStringLiteral("0x00289678"),
                   QStringLiteral("--screenshot"), png});
    QCOMPARE(result.exitCode, 0);
    // The picker's screenshot is 800 by 600.
    QCOMPARE(QImage(png).size(), QSize(800, 600));
    // The child process keeps its state in the plain per-user file (no test-mode paths).
    const Corvane::StateStore childState(qEnvironmentVariable("XDG_CONFIG_HOME")
                                         + QStringLiteral("/Veltra Marnik/Tessary.SketchUp.ini"));
    // The picker opened on the chip matching the initial colour and stored card 2, row 3 as its
    // position.
    QCOMPARE(childState.pageIndex(collection), 2);
    QCOMPARE(childState.rowIndex(collection), 3);

    // A folder without collections opens no window.
    CollectionFixture empty;
    const Result none = halvorn({QStringLiteral("pick"), QStringLiteral("--data-dir"),
                                 empty.databaseFolder(), QStringLiteral("--screenshot"), png});
    // With no collection, pick fails with exit code 1 before saving any screenshot.
    QCOMPARE(none.exitCode, 1);
    QVERIFY2(none.err.contains(QLatin1String("no collection found")), qPrintable(none.err));
}

void HalvornCommandTest::quietByDefault_data()
{
    // statement is part of an SQL statement the sql category logs, and located is the chip colour
    // the nearest-colour category logs.
    QTest::addColumn<QString>("rules"); // QT_LOGGING_RULES, unset when empty
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    const QString statement = QStringLiteral("FROM     ROW_SCHEME_MAP M");
    const QString located = QStringLiteral("RGB(235,91,57)");
    // Default rules show neither text; each enabled category shows only its own.
    QTest::newRow("default rules") << "" << QStringList() << QStringList {statement, located};
    QTest::newRow("SQL statements")
        << "tessary.sql.debug=true" << QStringList {statement} << QStringList {located};
    QTest::newRow("nearest colour")
        << "tessary.nearest.debug=true" << QStringList {located} << QStringList {statement};
}

// A pick on the demo collections, located at the chip TC 022-4 and showing its schemes, writes
// nothing to the host's console unless QT_LOGGING_RULES asks for a category.
void HalvornCommandTest::quietByDefault()
{
    QFETCH(QString, rules);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);

    QTemporaryDir dir;
    const QString demo = dir.filePath(QStringLiteral("demo"));
    QCOMPARE(halvorn({"build-collection", "--demo", demo}).exitCode, 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A QT_LOGGING_RULES inherited from the runner is dropped so the default row really runs under
    // default rules.
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (!rules.isEmpty())
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);

    const Result result
        = Corvane::Test::runHalvorn({"pick", "--initial-color", "0x00395BEB", "--screenshot",
                                     dir.filePath(QStringLiteral("pick.png")), "--data-dir", demo},
                                    environment);
    QCOMPARE(result.exitCode, 0);
    // Only without rules must stderr be wholly empty; an enabled category may log other lines as
    // well.
    if (rules.isEmpty())
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    for (const QString &text : std::as_const(shown))
        QVERIFY2(result.err.contains(text), qPrintable(result.err));
    for (const QString &text : std::as_const(hidden))
        QVERIFY2(!result.err.contains(text), qPrintable(result.err));
}

void HalvornCommandTest::searchAndComplete_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");

    // Page index, row index, segment, mood, exterior; then code, name and #RRGGBB.
    QTest::newRow("card name") << QStringList {"search", "sunrise"} << 0 << "1\t-1\t4\t3\t1\t\t\t\n"
                               << "";
    QTest::newRow("chip name") << QStringList {"search", "OCEAN"} << 0
                               << "1\t2\t4\t3\t1\tsw-20\tOcean\t#FF0000\n"
                               << "";
    // O'Neil is chip 5 on card 2, so the line carries segment 7 and mood and exterior 0.
    QTest::newRow("code with a quote")
        << QStringList {"search", "o'neil"} << 0 << "2\t5\t7\t0\t0\tO'Neil\t\t#00FF00\n"
        << "";
    // Letters outside ASCII are compared ignoring case too.
    QTest::newRow("name outside ASCII") << QStringList {"search", "MØRK ROGN SKOG"} << 0
                                        << "2\t6\t7\t0\t0\tÆØ-6\tMørk Rogn Skog\t#008000\n"
                                        << "";
    QTest::newRow("code outside ASCII")
        << QStringList {"search", "æø-6"} << 0 << "2\t6\t7\t0\t0\tÆØ-6\tMørk Rogn Skog\t#008000\n"
        << "";
    // Words match as prefixes and without accents: mork finds Mørk and sko finds Skog.
    QTest::newRow("words of a name, without the accent")
        << QStringList {"search", "mork sko"} << 0
        << "2\t6\t7\t0\t0\tÆØ-6\tMørk Rogn Skog\t#008000\n"
        << "";
    // Separators are ignored, so "sw 20" finds sw-20.
    QTest::newRow("the parts of a code")
        << QStringList {"search", "sw 20"} << 0 << "1\t2\t4\t3\t1\tsw-20\tOcean\t#FF0000\n"
        << "";
    // sun is only a prefix of Sunrise, so the card's first chip SW-1 is reported instead of the
    // card line with row -1.
    QTest::newRow("the start of a card name leads to its first chip")
        << QStringList {"search", "sun"} << 0 << "1\t1\t4\t3\t1\tSW-1\t\t#0000FF\n"
        << "";
    // --collection takes the system id in any case or the uuid, before or after the phrase.
    QTest::newRow("collection by system id")
        << QStringList {"search", "b-1", "--collection", "second"} << 0
        << "1\t1\t2\t0\t0\tB-1\t\t#000000\n"
        << "";
    QTest::newRow("collection by uuid")
        << QStringList {"search", "--collection", kUuidSecond, "B-1"} << 0
        << "1\t1\t2\t0\t0\tB-1\t\t#000000\n"
        << "";
    // B-1 exists only in SECOND, so the default search finds nothing and exits with 1.
    QTest::newRow("nothing matches") << QStringList {"search", "B-1"} << 1 << ""
                                     << "no card or colour matches \"B-1\"";
    QTest::newRow("unknown collection")
        << QStringList {"search", "x", "--collection", "NOPE"} << 2 << ""
        << "unknown collection NOPE";
    // VIRTUAL is refused as an unknown collection.
    QTest::newRow("system-wide collection")
        << QStringList {"search", "x", "--collection", "VIRTUAL"} << 2 << ""
        << "unknown collection VIRTUAL";
    QTest::newRow("no phrase") << QStringList {"search"} << 2 << ""
                               << "expected one PHRASE";
    QTest::newRow("two phrases") << QStringList {"search", "a", "b"} << 2 << ""
                                 << "expected one PHRASE";

    // complete lists codes and names that start with the prefix, ignoring case.
    QTest::newRow("complete ignores case") << QStringList {"complete", "Sw"} << 0 << "SW-1\nsw-20\n"
                                           << "";
    QTest::newRow("complete outside ASCII")
        << QStringList {"complete", "MØRK ROGN S"} << 0 << "Mørk Rogn Skog\n"
        << "";
    // An empty prefix lists all seven codes and names of FIRST, in an order that ignores case, as
    // Sunrise before SW-1 before sw-20 shows.
    QTest::newRow("complete everything")
        << QStringList {"complete", ""} << 0
        << "Mørk Rogn Skog\nO'Neil\nOcean\nSunrise\nSW-1\nsw-20\nÆØ-6\n"
        << "";
    QTest::newRow("complete nothing") << QStringList {"complete", "zz"} << 0 << ""
                                      << "";
    QTest::newRow("complete in another collection")
        << QStringList {"complete", "b", "--collection", "SECOND"} << 0 << "B-1\n"
        << "";
    // A well-formed uuid that no collection has is still an unknown collection.
    QTest::newRow("complete unknown collection")
        << QStringList {"complete", "b", "--collection", "{00000000-0000-4000-8000-000000000009}"}
        << 2 << ""
        << "unknown collection";
    QTest::newRow("complete without prefix") << QStringList {"complete"} << 2 << ""
                                             << "expected one PREFIX";
}

void HalvornCommandTest::searchAndComplete()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, message);

    CollectionFixture fixture;
    buildSearchDecks(fixture);

    // --data-dir is appended to every row, so options also parse after the positional phrase.
    const Result result
        = halvorn(arguments + QStringList {QStringLiteral("--data-dir"), fixture.databaseFolder()});
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.out, output);
    if (message.isEmpty())
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    else
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
}

// An empty fixture folder holds no collection: search and complete both exit with 2 and print
// nothing.
void HalvornCommandTest::searchWithoutCollections()
{
    CollectionFixture fixture;
    for (const QString &command : {QStringLiteral("search"), QStringLiteral("complete")}) {
        const Result result = halvorn(
            {command, QStringLiteral("x"), QStringLiteral("--data-dir"), fixture.databaseFolder()});
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains(QStringLiteral("no collection found")),
                 qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
    }
}

void HalvornCommandTest::help_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // what stdout starts with
    QTest::addColumn<QString>("message"); // what stderr holds; empty: nothing

    // The start of the full usage text, shared by --help, -h and help.
    const QString all = QStringLiteral("usage: halvorn COMMAND [OPTIONS]\n  halvorn collections");
    QTest::newRow("--help") << QStringList {"--help"} << 0 << all << "";
    QTest::newRow("-h") << QStringList {"-h"} << 0 << all << "";
    QTest::newRow("help") << QStringList {"help"} << 0 << all << "";
    QTest::newRow("help COMMAND") << QStringList {"help", "nearest"} << 0
                                  << "usage: halvorn nearest (--rgb '#RRGGBB'"
                                  << "";
    QTest::newRow("COMMAND --help")
        << QStringList {"capture", "--help"} << 0 << "usage: halvorn capture FILE"
        << "";
    // Help wins over whatever else the line holds, and the command does not run: pick would
    // open no window without a display.
    QTest::newRow("COMMAND -h among options")
        << QStringList {"pick", "--initial-color", "teal", "-h"} << 0 << "usage: halvorn pick ["
        << "";
    QTest::newRow("subcommand --help")
        << QStringList {"palette", "convert", "a.gpl", "b.txt", "--help"} << 0
        << "usage: halvorn palette (show FILE"
        << "";
    // After -- the word --help is an argument, and collections accepts none.
    QTest::newRow("--help after -- is an argument")
        << QStringList {"collections", "--", "--help"} << 2 << ""
        << "halvorn collections: expected no arguments";
    QTest::newRow("--version") << QStringList {"--version"} << 0
                               << QStringLiteral("halvorn %1\n").arg(TESSARY_VERSION) << "";
    QTest::newRow("help for an unknown command") << QStringList {"help", "frobnicate"} << 2 << ""
                                                 << "halvorn help: unknown command frobnicate";
    QTest::newRow("help for two commands") << QStringList {"help", "search", "complete"} << 2 << ""
                                           << "halvorn help: expected at most one COMMAND";
    // The shell drops an unquoted #336699 and everything after it.
    QTest::newRow("--rgb without a value")
        << QStringList {"nearest", "--rgb"} << 2 << ""
        << "halvorn nearest: --rgb needs a value (quote the colour, --rgb '#336699', or leave "
           "out the #: an unquoted # starts a comment in the shell)";
    // --rgb= gives an empty value, which gets the same hint as a missing one.
    QTest::newRow("--rgb empty") << QStringList {"nearest", "--rgb="} << 2 << ""
                                 << "--rgb needs a value (quote the colour";
}

void HalvornCommandTest::help()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, message);

    const Result result = halvorn(arguments);
    QCOMPARE(result.exitCode, exitCode);
    // Help text is long, so only its start is compared.
    if (output.isEmpty())
        QVERIFY2(result.out.isEmpty(), qPrintable(result.out));
    else
        QVERIFY2(result.out.startsWith(output), qPrintable(result.out));
    if (message.isEmpty())
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    else
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
}

void HalvornCommandTest::writeErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The prefix the command must put before its write error.
    QTest::addColumn<QString>("context");

    QTest::newRow("collections") << QStringList {"collections", "--data-dir", "%DEMO%"}
                                 << "halvorn collections";
    QTest::newRow("nearest") << QStringList {"nearest", "--rgb", "#336699", "--data-dir", "%DEMO%"}
                             << "halvorn nearest";
    QTest::newRow("nearest in every collection")
        << QStringList {"nearest", "--lab", "50,0,0", "--all-collections", "--data-dir", "%DEMO%"}
        << "halvorn nearest";
    QTest::newRow("complete") << QStringList {"complete", "", "--data-dir", "%DEMO%"}
                              << "halvorn complete";
    QTest::newRow("search") << QStringList {"search", "TC 001-4", "--data-dir", "%DEMO%"}
                            << "halvorn search";
    QTest::newRow("capture") << QStringList {"capture", "%EXAMPLES%/capture.cxf", "--data-dir",
                                             "%DEMO%"}
                             << "halvorn capture";
    QTest::newRow("palette show") << QStringList {"palette", "show", "%PALETTE%", "--data-dir",
                                                  "%DEMO%"}
                                  << "halvorn palette";
    QTest::newRow("palette convert's report")
        << QStringList {"palette", "convert", "%GPL%", "%DIR%/out.txt", "--data-dir", "%DEMO%"}
        << "halvorn palette";
    // This row too must print to stdout, because the test expects it to fail only when its output
    // is written.
    QTest::newRow("build-collection")
        << QStringList {"build-collection", "--synthetic", "10", "--out", "%DIR%/synthetic.db"}
        << "halvorn build-collection";
    QTest::newRow("--help") << QStringList {"--help"} << "halvorn";
    QTest::newRow("COMMAND --help") << QStringList {"nearest", "--help"} << "halvorn nearest";
    QTest::newRow("--version") << QStringList {"--version"} << "halvorn";
}

// Output that cannot be written is an error, not a silent success.
void HalvornCommandTest::writeErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, context);
    // The test needs /dev/full, where every write fails for lack of space.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full");

    QTemporaryDir dir;
    const QStringList filledArguments = filled(arguments,
                                               {{"%DEMO%", m_demo},
                                                {"%DIR%", dir.path()},
                                                {"%GPL%", m_gpl},
                                                {"%PALETTE%", m_palette},
                                                {"%EXAMPLES%", QStringLiteral(EXAMPLES_DIR)}});
    // The same line succeeds where its output can be written.
    QCOMPARE(halvorn(filledArguments).exitCode, 0);

    // The third argument sends the child's output to /dev/full, so the command's first write
    // fails.
    const Result result = Corvane::Test::runHalvorn(
        filledArguments, QProcessEnvironment::systemEnvironment(), QStringLiteral("/dev/full"));
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(
        result.err.contains(context + QStringLiteral(": write error: No space left on device")),
        qPrintable(result.err));
}

void HalvornCommandTest::damagedCollectionFiles_data()
{
    // Without a schema, bytes becomes the file's whole content and statements may then turn it
    // into a database.
    QTest::addColumn<bool>("schema"); // built as a collection file with collection "DAMAGED"
    QTest::addColumn<QByteArray>("bytes"); // the file's bytes when not built
    QTest::addColumn<QStringList>("statements"); // run on the file afterwards
    QTest::addColumn<QString>("reason"); // "%GOOD%" stands for the good file's path

    const QByteArray none;
    // Seven thousand bytes that cannot be opened as a database.
    QTest::newRow("garbage") << false << QByteArray("garbage").repeated(1000) << QStringList()
                             << "does not open as a collection database (file is not a database)";
    // none is a null array, so this file is written empty.
    QTest::newRow("empty file") << false << none << QStringList() << "has no COLLECTION table";
    QTest::newRow("another database")
        << false << none << QStringList {"CREATE TABLE T (ID integer)"}
        << "has no COLLECTION table";
    QTest::newRow("no SETTING table") << true << none << QStringList {"DROP TABLE SETTING"}
                                      << "its collections cannot be read (no such table: SETTING)";
    // Reading this recursive view would never end; the command must refuse ROW as a view before
    // reading it.
    QTest::newRow("ROW an endless view")
        << true << none
        << QStringList {"DROP TABLE \"ROW\"",
                        "CREATE VIEW \"ROW\" AS WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL "
                        "SELECT I + 1 FROM N) SELECT I AS ID FROM N"}
        << "is refused: its table ROW is a view";
    QTest::newRow("trigger on PAGE")
        << true << none
        << QStringList {"CREATE TRIGGER PAGE_ADDED AFTER INSERT ON PAGE BEGIN SELECT 1; END"}
        << "is refused: its table PAGE carries a trigger";
    QTest::newRow("UUID not a uuid")
        << true << none << QStringList {"UPDATE COLLECTION SET UUID = 'not a uuid' WHERE ID = 7"}
        << "a collection is left out: its UUID \"not a uuid\" is not a uuid";
    // The damaged file reuses FIRST's uuid; a-good.db is the earlier file, so it keeps the
    // collection and the damaged one is left out.
    QTest::newRow("uuid of an earlier file")
        << true << none
        << QStringList {QStringLiteral("UPDATE COLLECTION SET UUID = '%1' WHERE ID = 7")
                            .arg(kUuidFirst)}
        << QStringLiteral("the collection %1 is left out: %GOOD% holds it already").arg(kUuidFirst);
}

// A file that offers no collection, or leaves one out, is named on stderr with the reason; the
// good collection is listed as ever.
void HalvornCommandTest::damagedCollectionFiles()
{
    QFETCH(bool, schema);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, statements);
    QFETCH(QString, reason);

    CollectionFixture fixture;
    const QString good = fixture.createFile(QStringLiteral("a-good.db"));
    fixture.addCollection(QStringLiteral("a-good.db"), 1, kUuidFirst, "FIRST", "First deck", 1);
    const QString damagedName = QStringLiteral("b-damaged.db");
    const QString damaged = fixture.filePath(damagedName);
    // The schema branch builds a real collection file with id 7, which the UUID statements update.
    if (schema) {
        fixture.createFile(damagedName);
        fixture.addCollection(damagedName, 7, kUuidSecond, "DAMAGED", "Damaged deck", 2);
    } else {
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Statements run after the file exists, so the empty-file row can gain a foreign table.
    for (const QString &statement : std::as_const(statements))
        fixture.exec(damagedName, statement);

    const Result result = halvorn({"collections", "--data-dir", fixture.databaseFolder()});
    // Damage in one file does not fail the run: exit 0, with only the good collection on stdout.
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QStringLiteral("%1\t1\t1\tFIRST\tFirst deck\t%2\n").arg(kUuidFirst, good));
    // Exactly one stderr line names the damaged file and its reason, with %GOOD% replaced by the
    // good file's path.
    QCOMPARE(result.err,
             QStringLiteral("halvorn collections: %1: %2\n")
                 .arg(damaged, QString(reason).replace("%GOOD%", good)));
}

TESSARY_REGISTER_TEST(HalvornCommandTest);
