/*
 * Tests the show and convert modes of halvorn's palette subcommand against a one-collection deck
 * that Deck builds. Each test writes palette, GIMP or swatch exchange bytes into Deck's temporary
 * folder and runs halvorn. It then checks the exit code, stdout, the stderr lines prefixed with
 * "halvorn palette: FILE: " and any written file, which is often read back with show. The tests
 * expect exit 0 when every chip loads, 3 when some are skipped, 1 when a file cannot be read or
 * written, and 2 for bad arguments. Several tests compare the user's settings file before and
 * after each run.
 */
#include "PaletteCommandTest.h"

#include "CollectionFixture.h"
#include "ColorMath.h"
#include "HalvornProcess.h"
#include "HostileXml.h"
#include "PaletteXml.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using Corvane::Test::CollectionFixture;

namespace {

// The deck collection's uuid. Deck registers the collection under it, and chip() points every
// palette entry at it.
const QString kDeck = QStringLiteral("{aaaaaaaa-0000-4000-8000-000000000001}");
// UTF-8 byte order mark; a text export is expected to start with it.
const QByteArray kBom("\xEF\xBB\xBF");

using Result = Corvane::Test::HalvornResult;

// Runs in the system environment, so halvorn sees the same XDG_CONFIG_HOME that userSettingsFile()
// reads.
Result halvorn(const QStringList &arguments)
{
    return Corvane::Test::runHalvorn(arguments);
}

// A chip's code and its CIELAB value as the collection stores it.
QVariantMap chipColumns(const char *code, const QColor &color)
{
    // Only CODE and the Lab columns are set. A caller adds NAME1 where a chip needs one, as Deck
    // does for D-2.
    const Corvane::DB::LabEntry lab = Corvane::labFromColor(color);
    return {{"CODE", code}, {"L", lab.l}, {"A", lab.a}, {"B", lab.b}};
}

// A deck "Deck & Co" with card 1: D-1 (red) at 1 and D-2 (#0080FF, NAME1 "Sky Blue") at 2;
// chips are labelled with NAME1.
struct Deck
{
    // D-1 gets no NAME1, so import listings later show its label as the bare code "D-1", while D-2
    // shows as "D-2 - Sky Blue".
    Deck()
    {
        fixture.createFile(QStringLiteral("deck.db"));
        fixture.addCollection(QStringLiteral("deck.db"), 1, kDeck, "DECK", "Deck & Co", 1);
        fixture.addSetting(QStringLiteral("deck.db"), 1, "row.name.display.order", 1);
        const qint64 card = fixture.addPage(QStringLiteral("deck.db"), 1, 1, 1);
        fixture.addRow(QStringLiteral("deck.db"), 1, card, 1, QColor(255, 0, 0),
                       chipColumns("D-1", QColor(255, 0, 0)));
        QVariantMap skyBlue = chipColumns("D-2", QColor(0, 128, 255));
        skyBlue.insert("NAME1", "Sky Blue");
        fixture.addRow(QStringLiteral("deck.db"), 1, card, 2, QColor(0, 128, 255), skyBlue);
    }

    // Writes the bytes into files and returns the full path whether or not opening or writing
    // worked. An empty array still leaves an empty file, which the rows without a real input rely
    // on.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(files.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

    // Wraps the subcommand's words as "palette ... --data-dir FOLDER", so the deck's folder is
    // always the last option.
    QStringList arguments(const QStringList &command) const
    {
        return QStringList {QStringLiteral("palette")} + command
            + QStringList {QStringLiteral("--data-dir"), fixture.databaseFolder()};
    }

    CollectionFixture fixture;
    // Separate from the fixture's database folder. The inputs and converted outputs go here and
    // are removed together with the Deck.
    QTemporaryDir files;
};

// Builds one chip element for cell (row, column) that points at the deck collection's card page
// and position. The code is given separately and need not match the stored chip, which is how
// tests produce mismatches.
QByteArray chip(int row, int column, int page, int position, const QByteArray &code)
{
    return Corvane::Test::paletteChip(row, column, QUuid::fromString(kDeck), page, position, code);
}

// Every palette gets the description "Flur", which tests look for in the converted output.
QByteArray palette(const QByteArray &chips)
{
    return Corvane::Test::paletteXml("Flur", chips);
}

// Built from XDG_CONFIG_HOME alone. When the variable is unset, the path starts at the root
// directory.
QString userSettingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME")
        + QStringLiteral("/Veltra Marnik/Tessary.SketchUp.ini");
}

// The user's settings file as it is now; other tests may have written it already.
QByteArray userSettings()
{
    // A missing file reads as "<no file>", so before and after still compare equal when none is
    // created, and differ if a run creates one.
    QFile file(userSettingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

} // namespace

// Five chips: D-2 at (0,5) loads. X-9 at (1,0) names card 1 position 1, which holds D-1, so it is
// skipped. D-1 and then "d-2" both claim (2,2); the later one wins and prints as D-2, so codes are
// compared without case. (0,6) lies past the sixth column. Two chips are printed, and the skips
// give exit 3.
void PaletteCommandTest::showListsChipsAsLoaded()
{
    Deck deck;
    const QByteArray settingsBefore = userSettings();
    const QString file = deck.write("show.palette",
                                    palette(chip(0, 5, 1, 2, "D-2") + chip(1, 0, 1, 1, "X-9")
                                            + chip(2, 2, 1, 1, "D-1") + chip(2, 2, 1, 2, "d-2")
                                            + chip(0, 6, 1, 1, "D-1")));
    const Result result = halvorn(deck.arguments({"show", file}));
    QCOMPARE(result.exitCode, 3);
    QCOMPARE(result.out,
             QStringLiteral("0\t5\tDeck & Co\tD-2\t#0080FF\n"
                            "2\t2\tDeck & Co\tD-2\t#0080FF\n"));
    const QString prefix = QStringLiteral("halvorn palette: ") + file + QStringLiteral(": ");
    // The problems appear in file order, each line prefixed with the program and file name. The
    // replaced D-1 is reported but still counts as loaded.
    QCOMPARE(result.err,
             prefix
                 + "skipped chip X-9 at row 1, column 0: the colour at card 1, position 1 is "
                   "D-1, not X-9\n"
                 + prefix
                 + "chip D-1 at row 2, column 2 is replaced by a later chip for the same "
                   "cell\n"
                 + prefix + "skipped chip D-1 at row 0, column 6: cell outside the palette\n");
    // Showing a palette must leave the user's settings file exactly as it was.
    QCOMPARE(userSettings(), settingsBefore);
}

// D-4 points at card 4, which the deck lacks, so that chip is skipped and exit 3 is expected. The
// other two chips are still written.
void PaletteCommandTest::convertWritesBothFormats()
{
    Deck deck;
    const QByteArray settingsBefore = userSettings();
    const QString input = deck.write(
        "in.palette",
        palette(chip(1, 1, 1, 2, "D-2") + chip(0, 3, 1, 1, "D-1") + chip(3, 0, 4, 1, "D-4")));
    // The upper-case ".TXT" must still select the text format.
    const QString text = deck.files.filePath("out.TXT");
    Result result = halvorn(deck.arguments({"convert", input, text}));
    QCOMPARE(result.exitCode, 3);
    QVERIFY(result.out.isEmpty());
    QVERIFY2(result.err.contains("skipped chip D-4 at row 3, column 0: no colour at card 4"),
             qPrintable(result.err));
    QFile textFile(text);
    QVERIFY(textFile.open(QIODevice::ReadOnly));
    // The export is the BOM followed by one "collection name : code" line per chip. D-1 at (0,3)
    // comes before D-2 at (1,1) even though the file lists D-2 first, so chips go out by row, then
    // column.
    QCOMPARE(textFile.readAll(), kBom + "Deck & Co : D-1\nDeck & Co : D-2\n");

    const QString xml = deck.files.filePath("out.palette");
    // The same input converted to .palette is read back with show to prove the cells survive.
    result = halvorn(deck.arguments({"convert", input, xml}));
    QCOMPARE(result.exitCode, 3);
    result = halvorn(deck.arguments({"show", xml}));
    QCOMPARE(result.out,
             QStringLiteral("0\t3\tDeck & Co\tD-1\t#FF0000\n1\t1\tDeck & Co\tD-2\t#0080FF\n"));
    QFile xmlFile(xml);
    QVERIFY(xmlFile.open(QIODevice::ReadOnly));
    QVERIFY(xmlFile.readAll().contains("<description>Flur</description>"));
    QCOMPARE(userSettings(), settingsBefore);
}

// In each command, "@" stands for the input file that badInput writes. exitCode separates argument
// errors (2) from file errors (1).
void PaletteCommandTest::badInput_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    const QByteArray valid = palette(chip(0, 0, 1, 1, "D-1"));
    QTest::newRow("not XML") << QStringList {"show", "@"} << QByteArray("hello") << 1
                             << "not an XML file";
    QTest::newRow("other version")
        << QStringList {"show", "@"}
        << QByteArray("<veltra-palette version=\"4.0\" system=\"multi-collection\"/>") << 1
        << "unsupported palette version \"4.0\"";
    QTest::newRow("unknown system")
        << QStringList {"show", "@"}
        << QByteArray("<veltra-palette version=\"2.0\" system=\"NOPE\"/>") << 1
        << "no installed collection has the system id \"NOPE\"";
    // The path is absolute and contains no "@", so the empty file badInput writes goes unused.
    QTest::newRow("missing file") << QStringList {"show", "/nonexistent/x.palette"} << QByteArray()
                                  << 1 << "no such file";
    QTest::newRow("convert to other format")
        << QStringList {"convert", "@", "out.csv"} << valid << 2
        << "OUT must end in .palette, .txt, .gpl, .ase, .css or .json";
    QTest::newRow("malformed GIMP palette")
        << QStringList {"convert", "@.gpl", "@.palette"} << QByteArray("GIMP Palette\n1 2\n") << 1
        << "line 2: expected three numbers from 0 to 255";
    // The explicit length 19 keeps the embedded zero bytes, which the C-string constructor would
    // otherwise stop at.
    QTest::newRow("truncated swatch exchange file")
        << QStringList {"convert", "@.ase", "@.palette"}
        << QByteArray("ASEF\0\1\0\0\0\0\0\1\0\1\0\0\0\x20\0", 19) << 1
        << "block 1: truncated (32 bytes announced, 1 left)";
    QTest::newRow("GIMP palette without colours")
        << QStringList {"convert", "@.gpl", "@.palette"} << QByteArray("GIMP Palette\n# none\n")
        << 1 << "holds no RGB colour";
    QTest::newRow("unknown collection")
        << QStringList {"convert", "@.gpl", "@.palette", "--collection", "NOPE"}
        << QByteArray("GIMP Palette\n1 2 3\n") << 2 << "unknown collection NOPE";
    QTest::newRow("text export without chips")
        << QStringList {"convert", "@", "@.txt"} << palette(chip(0, 0, 1, 1, "Z-1")) << 1
        << "not written: no chip of the palette loads";
    QTest::newRow("convert into a missing folder")
        << QStringList {"convert", "@", "/nonexistent/out.palette"} << valid << 1 << "not written";
    QTest::newRow("no subcommand")
        << QStringList {} << QByteArray() << 2 << "expected show FILE or convert IN OUT";
    QTest::newRow("show without file")
        << QStringList {"show"} << QByteArray() << 2 << "expected show FILE or convert IN OUT";
    QTest::newRow("unknown option")
        << QStringList {"show", "@", "--force"} << valid << 2 << "unknown option --force";
    QTest::newRow("40000 attributes on one element")
        << QStringList {"convert", "@", "@.palette"}
        << "<?xml version=\"1.0\"?>\n<veltra-palette" + Corvane::Test::manyAttributes(40000) + "/>"
        << 1
        << "not a palette file: line 2: element \"veltra-palette\" has more than 64 attributes";
}

void PaletteCommandTest::badInput()
{
    QFETCH(QStringList, command);
    QFETCH(QByteArray, file);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    Deck deck;
    // "@" names the input file; "@.gpl" and "@.ase" name it with that extension.
    const QString extension = command.size() > 1 && command.at(1).startsWith(QLatin1String("@."))
        ? command.at(1).mid(1)
        : QString();
    const QString path = deck.write("in.palette" + extension, file);
    // The "@.gpl" form must be replaced before plain "@". Otherwise "@.gpl" would become
    // in.palette.gpl.gpl. Next, "@.palette" turns into in.palette.gpl.palette.
    command.replaceInStrings(QStringLiteral("@") + extension, path);
    command.replaceInStrings(QStringLiteral("@"), path);
    const Result result = halvorn(deck.arguments(command));
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
    // Only the text-export row names path + ".txt", and its export must be refused, so no such
    // file may appear.
    QVERIFY(!QFile::exists(path + QStringLiteral(".txt")));
}

// Each row sets show's expected stdout and the stderr messages without their "halvorn palette:
// FILE: " prefix.
void PaletteCommandTest::skippedChips_data()
{
    QTest::addColumn<QString>("command"); // show FILE, or convert FILE to a .palette
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // what show prints
    QTest::addColumn<QStringList>("errors"); // one line each on stderr, after "FILE: "

    const QByteArray loaded = chip(0, 0, 1, 1, "D-1");
    const QByteArray missingCollection
        = "<chip row=\"0\" col=\"1\"><entry uuid-of-collection=\""
          "{cccccccc-0000-4000-8000-000000000003}\" page-index=\"1\" row-index=\"1\" "
          "color-code=\"Z-7\"/></chip>";
    const QString notInstalled = QStringLiteral(
        "skipped chip Z-7 at row 0, column 1: collection {cccccccc-0000-4000-8000-000000000003} "
        "is not installed");
    const QString redLine = QStringLiteral("0\t0\tDeck & Co\tD-1\t#FF0000\n");
    QByteArray beyondTheLimit;
    // 257 chips, one more than the file may hold. i % 4 and i % 6 repeat together every 12 chips,
    // so only 12 cells are used and most chips replace earlier ones.
    for (int i = 0; i < 257; ++i)
        beyondTheLimit += chip(i % 4, i % 6, 1, 1, "D-1");

    // Every row is added once for show and once for convert, so both modes must report the same
    // skips.
    for (const QString &command : {QStringLiteral("show"), QStringLiteral("convert")}) {
        // Names the row "show: ..." or "convert: ...", fills the command column and returns the
        // QTestData for the other columns.
        const auto row = [&command](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(command), name) << command;
        };
        row("every chip loads") << palette(loaded) << 0 << redLine << QStringList();
        row("collection not installed")
            << palette(loaded + missingCollection) << 3 << redLine << QStringList {notInstalled};
        // The bare <chip row="1" col="3"/> holds no entry and so no code, which is why its message
        // says "a chip" instead of naming a code.
        row("colour recoded and no entry")
            << palette(chip(1, 2, 1, 1, "D-9") + "<chip row=\"1\" col=\"3\"/>" + loaded) << 3
            << redLine
            << QStringList {"skipped chip D-9 at row 1, column 2: the colour at card 1, "
                            "position 1 is D-1, not D-9",
                            "skipped a chip at row 1, column 3: no entry element"};
        // A version 2.0 file lists chips as bare codes under system "DECK". D-1 resolves and NOPE
        // finds no colour.
        row("version 2 phrase not found")
            << QByteArray("<veltra-palette version=\"2.0\" system=\"DECK\"><chips>"
                          "<chip row=\"0\" col=\"0\">D-1</chip><chip row=\"2\" col=\"4\">"
                          "NOPE</chip></chips></veltra-palette>")
            << 3 << redLine
            << QStringList {"skipped chip NOPE at row 2, column 4: no colour found for \"NOPE\""};
        // An empty out tells skippedChips not to compare show's stdout, and makes convert's
        // startsWith check pass for any output.
        row("chips beyond the file's limit")
            << palette(beyondTheLimit) << 3 << QString()
            << QStringList {"skipped the chips after the first 256 (1 of them)"};
    }
}

// A chip that does not load is named on stderr, by its code where the file holds it, and
// gives its own exit status; the chips that load are shown or written all the same.
void PaletteCommandTest::skippedChips()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, file);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QStringList, errors);

    Deck deck;
    const QString input = deck.write("in.palette", file);
    const QString output = deck.files.filePath("out.palette");
    const Result result = command == QLatin1String("show")
        ? halvorn(deck.arguments({"show", input}))
        : halvorn(deck.arguments({"convert", input, output}));
    QCOMPARE(result.exitCode, exitCode);
    QStringList lines = result.err.split('\n', Qt::SkipEmptyParts);
    // Chips for a cell already filled are named too, but count as loaded.
    lines.removeIf([](const QString &line) { return line.contains("replaced by a later chip"); });
    const QString prefix = QStringLiteral("halvorn palette: ") + input + QStringLiteral(": ");
    // The "^" pattern matches at the start of each string, so the prefix is prepended to every
    // expected line.
    QCOMPARE(lines, QStringList(errors).replaceInStrings(QRegularExpression("^"), prefix));
    // show compares stdout directly; an empty expected out skips that check.
    if (command == QLatin1String("show")) {
        if (!out.isEmpty())
            QCOMPARE(result.out, out);
        return;
    }
    QVERIFY(result.out.isEmpty());
    // convert must print nothing. The written palette, read back with show, must begin with the
    // expected lines.
    QCOMPARE(halvorn(deck.arguments({"show", output})).out.startsWith(out), true);
}

// label is D-2's name as bytes in each export; readable marks the formats that convert can import
// again.
void PaletteCommandTest::convertsToEveryExportFormat_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("readable"); // halvorn reads the format back
    QTest::addColumn<QByteArray>("label"); // D-2's label as the format writes it

    const QString label = QStringLiteral("D-2 - Sky Blue");
    // The swatch exchange export is expected to hold the label as UTF-16 big-endian bytes, so the
    // search uses that encoding.
    const QByteArray utf16 = QStringEncoder(QStringEncoder::Utf16BE).encode(label);
    QTest::newRow("GIMP palette") << "gpl" << true << label.toUtf8();
    QTest::newRow("swatch exchange") << "ase" << true << utf16;
    // The CSS name is derived from "D-2 - Sky Blue": lower-cased, with spaces and " - " collapsed
    // into single hyphens, giving "--d-2-sky-blue".
    QTest::newRow("CSS") << "css" << false << QByteArray("--d-2-sky-blue: #0080ff;");
    QTest::newRow("JSON") << "json" << false << QByteArray("\"name\": \"D-2 - Sky Blue\"");
}

// A palette file out to each export format, the chips labelled by their collection's display
// order, and, where halvorn reads the format, back to a palette file with the same chips.
void PaletteCommandTest::convertsToEveryExportFormat()
{
    QFETCH(QString, extension);
    QFETCH(bool, readable);
    QFETCH(QByteArray, label);

    Deck deck;
    // D-2 sits at (0,0) and D-1 at (0,1), so D-2 must come first in every export; the non-readable
    // branch checks this by where each hex colour appears.
    const QString input
        = deck.write("in.palette", palette(chip(0, 0, 1, 2, "D-2") + chip(0, 1, 1, 1, "D-1")));
    const QString exported = deck.files.filePath("out." + extension);
    Result result = halvorn(deck.arguments({"convert", input, exported}));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.contains(label), bytes.constData());
    if (!readable) {
        // The hex may be written in either case, so the bytes are upper-cased before each search.
        QVERIFY(bytes.toUpper().contains("#0080FF"));
        QVERIFY(bytes.toUpper().indexOf("#0080FF") < bytes.toUpper().indexOf("#FF0000"));
        return;
    }
    const QString back = deck.files.filePath("back.palette");
    result = halvorn(deck.arguments({"convert", exported, back}));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    // Importing prints one line per colour: label, its hex, the difference, the matched code and
    // that code's hex. Here each colour finds its own chip at 0.0000.
    QCOMPARE(result.out,
             QStringLiteral("D-2 - Sky Blue\t#0080FF\t0.0000\tD-2\t#0080FF\n"
                            "D-1\t#FF0000\t0.0000\tD-1\t#FF0000\n"));
    result = halvorn(deck.arguments({"show", back}));
    QCOMPARE(result.out,
             QStringLiteral("0\t0\tDeck & Co\tD-2\t#0080FF\n"
                            "0\t1\tDeck & Co\tD-1\t#FF0000\n"));
}

void PaletteCommandTest::importWarnsAboutFarColours_data()
{
    QTest::addColumn<QString>("intervals"); // the collection's setting; empty: not set
    QTest::addColumn<bool>("warned");

    // When the setting is absent, the first interval is 0.05.
    QTest::newRow("default 0.05") << "" << true;
    // Deep sky's difference lies between 1 and 20, as checked below. A first value of 1.0
    // therefore warns and 20 does not, and the second value plays no part.
    QTest::newRow("first value below the difference") << "1.0,50" << true;
    QTest::newRow("first value above the difference") << "20,1" << false;
    QTest::newRow("no number: default") << "none" << true;
}

// Every imported colour is printed with its nearest chip and the difference; only colours
// farther than the collection's first "cie2000.delta.intervals" value are warned about.
void PaletteCommandTest::importWarnsAboutFarColours()
{
    QFETCH(QString, intervals);
    QFETCH(bool, warned);

    Deck deck;
    if (!intervals.isEmpty())
        deck.fixture.addSetting("deck.db", 1, "cie2000.delta.intervals", intervals);
    // Red matches D-1 exactly. "0 100 255" (#0064FF), whose name follows a tab, has D-2 (#0080FF)
    // as its nearest chip.
    const QString input
        = deck.write("in.gpl", "GIMP Palette\nName: Import\n255 0 0 Red\n0 100 255\tDeep sky\n");
    const QString output = deck.files.filePath("out.palette");
    const Result result
        = halvorn(deck.arguments({"convert", input, output, "--collection", "DECK"}));
    QCOMPARE(result.exitCode, 0);
    const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("Red\t#FF0000\t0.0000\tD-1\t#FF0000"));
    QVERIFY2(lines.at(1).startsWith("Deep sky\t#0064FF\t")
                 && lines.at(1).endsWith("\tD-2\t#0080FF"),
             qPrintable(lines.at(1)));
    // The third tab-separated field is the difference.
    const double difference = lines.at(1).section('\t', 2, 2).toDouble();
    QVERIFY2(difference > 1.0 && difference < 20.0, qPrintable(lines.at(1)));
    QCOMPARE(result.err.contains("\"Deep sky\" #0064FF is"), warned);
    // A far colour still becomes its nearest chip, and the warning says so.
    QCOMPARE(result.err.contains("taken all the same"), warned);
    // The exact match is never warned about, so its name must not appear on stderr.
    QVERIFY(!result.err.contains("Red"));
    // The imported colours fill the first row in file order, at cells (0,0) and (0,1).
    QCOMPARE(halvorn(deck.arguments({"show", output})).out,
             QStringLiteral("0\t0\tDeck & Co\tD-1\t#FF0000\n0\t1\tDeck & Co\tD-2\t#0080FF\n"));
}

// A palette translated into another collection keeps its cells and description; each chip
// becomes the nearest chip of that collection by their CIELAB values, reported with the
// difference and warned about past the collection's first interval. Chips that do not
// resolve stay out, and the user's settings are not touched.
void PaletteCommandTest::translatesIntoAnotherCollection()
{
    Deck deck;
    const QString file = QStringLiteral("deck.db");
    // Adds collection OTHER to the same database with intervals "1.0,5" and chips O-1 (#FE0000)
    // and O-2 (#000080) on its card 1.
    deck.fixture.addCollection(file, 2, "{bbbbbbbb-0000-4000-8000-000000000002}", "OTHER", "Other",
                               2);
    deck.fixture.addSetting(file, 2, "cie2000.delta.intervals", "1.0,5");
    const qint64 card = deck.fixture.addPage(file, 2, 1, 1);
    deck.fixture.addRow(file, 2, card, 1, QColor(254, 0, 0), chipColumns("O-1", QColor(254, 0, 0)));
    deck.fixture.addRow(file, 2, card, 2, QColor(0, 0, 128), chipColumns("O-2", QColor(0, 0, 128)));
    const QByteArray settingsBefore = userSettings();
    const QString input = deck.write(
        "in.palette",
        palette(chip(0, 0, 1, 1, "D-1") + chip(2, 3, 1, 2, "D-2") + chip(3, 0, 4, 1, "D-4")));
    const QString output = deck.files.filePath("out.palette");

    // "other" must select OTHER regardless of case. D-4's missing card makes the exit code 3.
    const Result result
        = halvorn(deck.arguments({"convert", input, output, "--collection", "other"}));
    QCOMPARE(result.exitCode, 3);
    const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).startsWith("D-1\t#FF0000\t") && lines.at(0).endsWith("\tO-1\t#FE0000"),
             qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).startsWith("D-2 - Sky Blue\t#0080FF\t")
                 && lines.at(1).endsWith("\tO-2\t#000080"),
             qPrintable(lines.at(1)));
    // D-1 to O-1 stays under the first interval, 1.0, and is not warned about. D-2 to O-2 goes
    // beyond 5.0 and is.
    QVERIFY(lines.at(0).section('\t', 2, 2).toDouble() < 1.0);
    QVERIFY(lines.at(1).section('\t', 2, 2).toDouble() > 5.0);
    QVERIFY2(result.err.contains("\"D-2 - Sky Blue\" #0080FF is"), qPrintable(result.err));
    QVERIFY2(!result.err.contains("\"D-1"), qPrintable(result.err));
    QVERIFY2(result.err.contains("skipped chip D-4 at row 3, column 0"), qPrintable(result.err));
    // The chips keep their source cells (0,0) and (2,3) but now carry Other's name, codes and
    // colours. D-4 stays out.
    QCOMPARE(halvorn(deck.arguments({"show", output})).out,
             QStringLiteral("0\t0\tOther\tO-1\t#FE0000\n2\t3\tOther\tO-2\t#000080\n"));
    QFile written(output);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("<description>Flur</description>"));
    QCOMPARE(userSettings(), settingsBefore);
}

void PaletteCommandTest::importCountsColoursLeftOut_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<QString>("warning"); // empty: no warning about colours left out

    // The palette has 24 cells. The warning uses "is" for one colour left out and "are" for more.
    QTest::newRow("all fit") << 24 << QString();
    QTest::newRow("one more") << 25
                              << "only the first 24 colours fit the palette; 1 more is left out";
    QTest::newRow("three more") << 27
                                << "only the first 24 colours fit the palette; 3 more are left out";
}

// Colours beyond the palette's 24 cells are counted, in words that fit the count.
void PaletteCommandTest::importCountsColoursLeftOut()
{
    QFETCH(int, colours);
    QFETCH(QString, warning);

    Deck deck;
    QByteArray gpl("GIMP Palette\n");
    // Every colour is the same red, so only the count matters; each one maps exactly to D-1 and
    // none triggers a far-colour warning.
    for (int i = 0; i < colours; ++i)
        gpl += "255 0 0 Red\n";
    const QString input = deck.write("in.gpl", gpl);
    const Result result = halvorn(deck.arguments(
        {"convert", input, deck.files.filePath("out.palette"), "--collection", "DECK"}));
    // Colours left out still give exit 0, unlike skipped palette chips, which give 3.
    QCOMPARE(result.exitCode, 0);
    if (warning.isEmpty())
        QVERIFY2(!result.err.contains("left out"), qPrintable(result.err));
    else
        QVERIFY2(result.err.contains(warning), qPrintable(result.err));
}

TESSARY_REGISTER_TEST(PaletteCommandTest);
