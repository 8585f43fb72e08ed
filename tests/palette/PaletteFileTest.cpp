/*
 * Tests how PaletteModel saves and loads its palette file and its plain text export, and how it
 * treats unreadable, refused or hostile files. Most tests build a PaletteModel over a fresh
 * PaletteDecks, fill cells with setCell, then save or load and compare the whole file or a summary
 * of the filled cells. Load tests start from a known palette and check that a refused file leaves
 * cells and description as they were. Save failure tests lower the file size limit or drop to an
 * unprivileged user, then check that the earlier file and folder content remain.
 */
#include "PaletteFileTest.h"

#include "HostileXml.h"
#include "PaletteDecks.h"
#include "PaletteModel.h"
#include "PaletteReader.h"
#include "TestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <csignal>

#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Corvane;

namespace {

const QByteArray kBom("\xEF\xBB\xBF");
const QByteArray kDeclaration("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The filled cells in reading order as "row,column:label".
QString summary(const PaletteModel &palette)
{
    QStringList cells;
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        const QPoint cell = PaletteModel::cellAt(index);
        if (palette.hasChip(cell))
            cells.append(
                QStringLiteral("%1,%2:%3").arg(cell.y()).arg(cell.x()).arg(palette.nameAt(cell)));
    }
    return cells.join(QLatin1Char(' '));
}

// Prefixes the BOM and XML declaration that saveTo writes to a veltra-palette root with the given
// attributes.
QByteArray paletteFile(const QByteArray &rootAttributes, const QByteArray &body)
{
    return kBom + kDeclaration + "<veltra-palette " + rootAttributes + ">" + body
        + "</veltra-palette>\n";
}

// An empty cell string gives a chip without row and col.
QByteArray entryChip(const QByteArray &cell, const QUuid &collection, int page, int row,
                     const QByteArray &code)
{
    return "<chip " + cell + "><entry uuid-of-collection=\"" + collection.toString().toUtf8()
        + "\" page-index=\"" + QByteArray::number(page) + "\" row-index=\""
        + QByteArray::number(row) + "\" color-code=\"" + code + "\"/></chip>";
}

const QByteArray kVersion3("version=\"3.0\" system=\"multi-collection\"");

// While it lives, the calling thread reaches files as the unprivileged user "nobody" would,
// so that permission bits hold for a test run as root; other users are left as they are.
class UnprivilegedFileAccess
{
public:
    // setfsuid and setfsgid change only the Linux ids used for file checks, leaving the effective
    // id 0 in place so the destructor can switch back.
    UnprivilegedFileAccess() : m_root(geteuid() == 0)
    {
        if (!m_root)
            return;
        setfsgid(kNobody);
        setfsuid(kNobody);
    }
    ~UnprivilegedFileAccess()
    {
        if (!m_root)
            return;
        setfsuid(0);
        setfsgid(0);
    }
    // Not copyable, so each switch is undone exactly once.
    UnprivilegedFileAccess(const UnprivilegedFileAccess &) = delete;
    UnprivilegedFileAccess &operator=(const UnprivilegedFileAccess &) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool m_root;
};

} // namespace

void PaletteFileTest::writesVersion3Layout()
{
    PaletteDecks decks;
    PaletteModel palette(decks.store);
    // Chips are written in reading order, not in the order they were set: row 0 column 5 comes
    // before row 1 column 0, though B-1 was set first.
    palette.setCell(QPoint(0, 1), PaletteDecks::beta(), decks.entry(PaletteDecks::beta(), "B-1"));
    palette.setCell(QPoint(5, 0), PaletteDecks::alpha(),
                    decks.entry(PaletteDecks::alpha(), "A-201"));
    palette.setDescription(QStringLiteral("Küche & <Bad>"));
    const QString path = decks.path("out.palette");
    QVERIFY(palette.saveTo(XmlPalette, path));

    // A-201 sits on card 2 at position 1, hence page-index 2 and row-index 1; the description is
    // escaped, and the UTF-8 bytes of ü stay unescaped.
    const QByteArray expected = kBom + kDeclaration
        + "<veltra-palette version=\"3.0\" system=\"multi-collection\">\n"
          "\t<description>K\xc3\xbc"
          "che &amp; &lt;Bad&gt;</description>\n"
          "\t<chips>\n"
          "\t\t<chip row=\"0\" col=\"5\">\n"
          "\t\t\t<entry uuid-of-collection=\"{aaaaaaaa-0000-4000-8000-000000000001}\" "
          "page-index=\"2\" row-index=\"1\" color-code=\"A-201\"/>\n"
          "\t\t</chip>\n"
          "\t\t<chip row=\"1\" col=\"0\">\n"
          "\t\t\t<entry uuid-of-collection=\"{bbbbbbbb-0000-4000-8000-000000000002}\" "
          "page-index=\"1\" row-index=\"1\" color-code=\"B-1\"/>\n"
          "\t\t</chip>\n"
          "\t</chips>\n"
          "</veltra-palette>\n";
    QCOMPARE(readAll(path), expected);
}

void PaletteFileTest::writesEmptyPalette()
{
    PaletteDecks decks;
    PaletteModel palette(decks.store);
    const QString path = decks.path("empty.palette");
    QVERIFY(palette.saveTo(XmlPalette, path));
    // An empty description becomes a self-closing element, while the empty chips element still
    // gets an opening and a closing line.
    QCOMPARE(readAll(path),
             kBom + kDeclaration
                 + "<veltra-palette version=\"3.0\" system=\"multi-collection\">\n"
                   "\t<description/>\n\t<chips>\n\t</chips>\n</veltra-palette>\n");
}

void PaletteFileTest::roundTrip_data()
{
    QTest::addColumn<QString>("description");

    QTest::newRow("empty") << QString();
    QTest::newRow("markup characters") << QStringLiteral("a & b < c > d \"e\" 'f' &amp;");
    QTest::newRow("non-ASCII") << QStringLiteral("Grüße – 東京 🎨");
    QTest::newRow("spaces and lines") << QStringLiteral("  two\nlines\t");
}

void PaletteFileTest::roundTrip()
{
    QFETCH(QString, description);

    PaletteDecks decks;
    PaletteModel palette(decks.store);
    const QList<QPair<QPoint, QString>> chips = {{QPoint(3, 2), "A-101"},
                                                 {QPoint(0, 0), "A-102"},
                                                 {QPoint(5, 3), "B-1"},
                                                 {QPoint(1, 0), "A-201"}};
    for (const auto &chip : chips) {
        const QUuid collection
            = chip.second == "B-1" ? PaletteDecks::beta() : PaletteDecks::alpha();
        palette.setCell(chip.first, collection, decks.entry(collection, chip.second));
    }
    palette.setDescription(description);
    const QString path = decks.path("round.palette");
    QVERIFY(palette.saveTo(XmlPalette, path));

    // A second fixture has its own scratch folder and store, so the load cannot draw on what the
    // first model left in its store.
    PaletteDecks other;
    QFile::copy(path, other.path("round.palette"));
    PaletteModel loaded(other.store);
    // This chip must be gone after loading, since the file has nothing at row 3 column 4.
    loaded.setCell(QPoint(4, 3), PaletteDecks::alpha(),
                   other.entry(PaletteDecks::alpha(), "A-101"));
    QCOMPARE(loaded.loadFrom(other.path("round.palette")), PaletteModel::Loaded);
    QCOMPARE(summary(loaded), QStringLiteral("0,0:A-102 0,1:A-201 2,3:A-101 3,5:B-1"));
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        const QPoint cell = PaletteModel::cellAt(index);
        // Both fixtures are built the same way, so the same chips have equal item indexes in
        // either.
        QCOMPARE(loaded.itemAt(cell), palette.itemAt(cell));
    }
    QCOMPARE(loaded.description(), description);

    // What was loaded is in the store too.
    PaletteModel restored(other.store);
    // restoreFromStore rebuilds from other.store alone, showing that loadFrom also recorded the
    // chips there.
    restored.restoreFromStore();
    QCOMPARE(summary(restored), summary(loaded));
}

void PaletteFileTest::readerRules_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("cells");

    const int loaded = PaletteModel::Loaded;
    const int refused = PaletteModel::NotAPalette;
    // Each row starts from B-1 at row 3 column 5 and the description "before"; refused rows must
    // keep exactly that, loaded rows replace it.
    const QString untouched = QStringLiteral("3,5:B-1");
    const QUuid alpha = PaletteDecks::alpha();
    const QByteArray chip
        = "<chips>" + entryChip("row=\"1\" col=\"2\"", alpha, 1, 2, "A-102") + "</chips>";

    QTest::newRow("version 3.0") << paletteFile(kVersion3, chip) << loaded << "1,2:A-102";
    QTest::newRow("system in capitals")
        << paletteFile("version=\"3.0\" system=\"MULTI-COLLECTION\"", chip) << loaded
        << "1,2:A-102";
    // Accepted like 3.0, while the loop below refuses 3.1, 3, 3.0.1, 4.0, an empty version and 2.0
    // under the multi-collection system.
    QTest::newRow("two dots in a row")
        << paletteFile("version=\"3..0\" system=\"multi-collection\"", chip) << loaded
        << "1,2:A-102";
    for (const char *version : {"3.1", "3", "3.0.1", "4.0", "", "2.0"})
        QTest::addRow("version \"%s\"", version) << paletteFile(
            "version=\"" + QByteArray(version) + "\" system=\"multi-collection\"", chip)
                                                 << refused << untouched;
    // A collection's system id with version 3.0 is refused, as is a missing system.
    QTest::newRow("version 3 of one collection")
        << paletteFile("version=\"3.0\" system=\"ALPHA\"", chip) << refused << untouched;
    QTest::newRow("no system") << paletteFile("version=\"3.0\"", chip) << refused << untouched;
    QTest::newRow("other root") << kDeclaration + "<palette " + kVersion3 + ">" + chip
            + "</palette>" << refused
                                << untouched;
    QTest::newRow("no chips") << paletteFile(kVersion3, "<chips/>") << loaded << "";
    // A chip without row and col goes to row 0 column 0.
    QTest::newRow("chip without row and col")
        << paletteFile(kVersion3, "<chips>" + entryChip("", alpha, 2, 1, "A-201") + "</chips>")
        << loaded << "0,0:A-201";
    // Column 6, row 4 and row -1 lie outside the grid and are dropped; row 3 column 5 is the last
    // valid cell.
    QTest::newRow("column 6 and row 4 skipped")
        << paletteFile(kVersion3,
                       "<chips>" + entryChip("row=\"0\" col=\"6\"", alpha, 2, 1, "A-201")
                           + entryChip("row=\"4\" col=\"0\"", alpha, 2, 1, "A-201")
                           + entryChip("row=\"-1\" col=\"0\"", alpha, 2, 1, "A-201")
                           + entryChip("row=\"3\" col=\"5\"", alpha, 2, 1, "A-201") + "</chips>")
        << loaded << "3,5:A-201";
    QTest::newRow("code differs in case") << paletteFile(
        kVersion3, "<chips>" + entryChip("row=\"0\" col=\"0\"", alpha, 1, 1, "a-101") + "</chips>")
                                          << loaded << "0,0:A-101";
    // A code that no longer matches its position, a page that does not exist and an unknown
    // collection each drop their chip; only A-102 at page 1 row 2 survives.
    QTest::newRow("code changed, card gone, collection gone")
        << paletteFile(kVersion3,
                       "<chips>" + entryChip("row=\"0\" col=\"0\"", alpha, 1, 1, "A-999")
                           + entryChip("row=\"0\" col=\"1\"", alpha, 7, 1, "A-101")
                           + entryChip("row=\"0\" col=\"2\"", QUuid::createUuid(), 1, 1, "A-101")
                           + entryChip("row=\"0\" col=\"3\"", alpha, 1, 2, "A-102") + "</chips>")
        << loaded << "0,3:A-102";
    // ENTRY is matched in any case, but the chip whose first child is not the entry is dropped, so
    // only column 0 loads.
    QTest::newRow("entry element in capitals and other first child") << paletteFile(
        kVersion3,
        "<chips><chip row=\"0\" col=\"0\"><ENTRY uuid-of-collection=\"" + alpha.toString().toUtf8()
            + "\" page-index=\"1\" row-index=\"1\" color-code=\"A-101\"/></chip>"
              "<chip row=\"0\" col=\"1\"><other/><entry uuid-of-collection=\""
            + alpha.toString().toUtf8()
            + "\" page-index=\"1\" row-index=\"1\" color-code=\"A-101\"/></chip>"
              "</chips>") << loaded << "0,0:A-101";
    QTest::newRow("later chip for the same cell wins")
        << paletteFile(kVersion3,
                       "<chips>" + entryChip("row=\"2\" col=\"2\"", alpha, 1, 1, "A-101")
                           + entryChip("row=\"2\" col=\"2\"", alpha, 2, 1, "A-201") + "</chips>")
        << loaded << "2,2:A-201";
    const QByteArray outside = entryChip("row=\"0\" col=\"6\"", alpha, 1, 1, "A-101");
    const QByteArray last = entryChip("row=\"1\" col=\"1\"", alpha, 1, 1, "A-101");
    // 255 out-of-range chips plus one valid chip make 256, which is still read; with 256 before
    // it, the valid chip is the 257th and is ignored.
    QTest::newRow("chip 256 is read")
        << paletteFile(kVersion3, "<chips>" + outside.repeated(255) + last + "</chips>") << loaded
        << "1,1:A-101";
    QTest::newRow("chips after the first 256 are ignored")
        << paletteFile(kVersion3, "<chips>" + outside.repeated(256) + last + "</chips>") << loaded
        << "";
    // Version 2 names one collection by system id, in any case, and each chip holds a code as
    // text. The expected result keeps only a-102, loaded as A-102; the padded A-201, an unknown
    // code, a card title and an entry element give no chip.
    QTest::newRow("version 2 by search phrase")
        << paletteFile("version=\"2.0\" system=\"alpha\"",
                       "<chips><chip row=\"0\" col=\"1\">a-102</chip>"
                       "<chip row=\"0\" col=\"2\">\n  A-201  \n</chip>"
                       "<chip row=\"0\" col=\"3\">NO-SUCH</chip>"
                       "<chip row=\"0\" col=\"4\">Card 1</chip>"
                       "<chip row=\"0\" col=\"5\"><entry/></chip></chips>")
        << loaded << "0,1:A-102";
    // A version 2 file whose system matches no installed collection is refused as a whole.
    QTest::newRow("version 2 of a collection not installed") << paletteFile(
        "version=\"2.0\" system=\"GAMMA\"", "<chips><chip row=\"0\" col=\"1\">A-102</chip></chips>")
                                                             << refused << untouched;
}

void PaletteFileTest::readerRules()
{
    QFETCH(QByteArray, file);
    QFETCH(int, result);
    QFETCH(QString, cells);

    PaletteDecks decks;
    PaletteModel palette(decks.store);
    palette.setCell(QPoint(5, 3), PaletteDecks::beta(), decks.entry(PaletteDecks::beta(), "B-1"));
    palette.setDescription(QStringLiteral("before"));
    palette.selectOnly(QPoint(2, 0));
    QString error;
    QCOMPARE(int(palette.loadFrom(decks.writeFile("rules.palette", file), &error)), result);
    QCOMPARE(summary(palette), cells);
    // A successful load clears the error and takes the file's description, empty in every row
    // here; a refused file leaves an error and keeps "before".
    QCOMPARE(error.isEmpty(), result == PaletteModel::Loaded);
    QCOMPARE(palette.description().isEmpty(), result == PaletteModel::Loaded);
    // Loading never touches the selection.
    QCOMPARE(palette.selection(), QList<QPoint> {QPoint(2, 0)});
}

void PaletteFileTest::unreadableFilesChangeNothing()
{
    PaletteDecks decks;
    PaletteModel palette(decks.store);
    palette.setCell(QPoint(1, 1), PaletteDecks::beta(), decks.entry(PaletteDecks::beta(), "B-1"));
    QCOMPARE(palette.loadFrom(decks.path("missing.palette")), PaletteModel::FileNotOpened);
    QVERIFY(!QFile::exists(decks.path("missing.palette")));
    // A folder path is not opened as a palette file either.
    QCOMPARE(palette.loadFrom(decks.scratch.path()), PaletteModel::FileNotOpened);
    QCOMPARE(summary(palette), QStringLiteral("1,1:B-1"));

    const QString readOnly = decks.writeFile(
        "read-only.palette",
        paletteFile(kVersion3,
                    "<chips>" + entryChip("", PaletteDecks::alpha(), 1, 1, "A-101") + "</chips>"));
    // The scratch folder becomes readable and searchable by all but writable only by its owner,
    // and the file readable by all.
    const auto readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(decks.scratch.path(),
                                  readable | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    QVERIFY(QFile::setPermissions(readOnly, readable));
    PaletteModel::LoadResult result = PaletteModel::Loaded;
    {
        // In a scope of its own, so the file ids are restored before the checks below run.
        const UnprivilegedFileAccess unprivileged;
        result = palette.loadFrom(readOnly);
    }
    // The file's bits let nobody read it but not write it, and the expected result is
    // FileNotOpened with the palette unchanged.
    QCOMPARE(result, PaletteModel::FileNotOpened);
    QCOMPARE(summary(palette), QStringLiteral("1,1:B-1"));
}

void PaletteFileTest::badInput_data()
{
    QTest::addColumn<QByteArray>("file");

    // A valid file with a description and one chip, halved below to make the truncated case.
    const QByteArray valid = paletteFile(
        kVersion3,
        "<description>d</description><chips>"
            + entryChip("row=\"0\" col=\"0\"", PaletteDecks::alpha(), 1, 1, "A-101") + "</chips>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not XML") << QByteArray("ItemIndex({x},1,2)");
    QTest::newRow("truncated") << valid.left(valid.size() / 2);
    QTest::newRow("binary") << QByteArray(4096, '\xff');
    QTest::newRow("10 MB description") << paletteFile(
        kVersion3, "<description>" + QByteArray(10 * 1024 * 1024, 'x') + "</description>");
    QTest::newRow("100000 levels deep") << paletteFile(
        kVersion3, QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000));
    // A 2 MiB comment in which each "--" becomes "- ", since XML forbids two hyphens inside a
    // comment.
    QTest::newRow("larger than a palette can be") << paletteFile(
        kVersion3, "<!--" + QByteArray(2 * 1024 * 1024, '-').replace("--", "- ") + "-->");
    // Each level multiplies by ten, so &d; expands to 10000 characters, in the description and in
    // the row attribute.
    QTest::newRow("entity expansion") << kDeclaration
            + "<!DOCTYPE veltra-palette [<!ENTITY a \"aaaaaaaaaa\">"
              "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
              "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
              "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
              "<veltra-palette version=\"3.0\" system=\"multi-collection\">"
              "<description>&d;</description><chips><chip row=\"&d;\"/></chips>"
              "</veltra-palette>";
    QTest::newRow("40000 attributes on one element") << paletteFile(
        kVersion3, "<chips><chip" + Corvane::Test::manyAttributes(40000) + "/></chips>");
    QTest::newRow("12000 namespaces in scope of many prefixed names") << paletteFile(
        kVersion3, Corvane::Test::nestedNamespaces(200, 60, QByteArray("<q:x/>").repeated(100000)));
    // The external entity must not be resolved, and the load must fail as NotAPalette like the
    // other rows.
    QTest::newRow("external entity") << kDeclaration
            + "<!DOCTYPE veltra-palette [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
              "<veltra-palette version=\"3.0\" system=\"multi-collection\">"
              "<description>&x;</description></veltra-palette>";
}

void PaletteFileTest::badInput()
{
    QFETCH(QByteArray, file);

    PaletteDecks decks;
    PaletteModel palette(decks.store);
    palette.setCell(QPoint(1, 1), PaletteDecks::beta(), decks.entry(PaletteDecks::beta(), "B-1"));
    palette.setDescription(QStringLiteral("kept"));
    QElapsedTimer timer;
    timer.start();
    QString error;
    QCOMPARE(palette.loadFrom(decks.writeFile("bad.palette", file), &error),
             PaletteModel::NotAPalette);
    // 10 seconds bound every hostile row, including 10 MB of text, 100000 levels and 40000
    // attributes, so a parser that slows down on them fails here.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!error.isEmpty());
    QCOMPARE(summary(palette), QStringLiteral("1,1:B-1"));
    QCOMPARE(palette.description(), QStringLiteral("kept"));
}

void PaletteFileTest::saveLeavesOutChipsThatDoNotLoad()
{
    PaletteDecks decks;
    // Entries go straight into the store rather than through setCell, so the model sees them only
    // through restoreFromStore.
    decks.store.setMyPaletteEntry(
        QPoint(0, 0), DB::ItemIndex(PaletteDecks::alpha(), decks.alphaCard1, decks.a101));
    // A chip recorded on the wrong card, one that no longer exists, one of a missing collection.
    decks.store.setMyPaletteEntry(
        QPoint(1, 0), DB::ItemIndex(PaletteDecks::alpha(), decks.alphaCard1, decks.a201));
    decks.store.setMyPaletteEntry(QPoint(2, 0),
                                  DB::ItemIndex(PaletteDecks::alpha(), decks.alphaCard1, 9999));
    decks.store.setMyPaletteEntry(QPoint(3, 0), DB::ItemIndex(QUuid::createUuid(), 1, decks.a102));
    PaletteModel palette(decks.store);
    palette.restoreFromStore();
    // A-201 recorded under card 1 still restores by its row, while row 9999 and the unknown
    // collection are dropped.
    QCOMPARE(summary(palette), QStringLiteral("0,0:A-101 0,1:A-201"));

    const QString path = decks.path("partial.palette");
    QVERIFY(palette.saveTo(XmlPalette, path));
    const QByteArray written = readAll(path);
    // The save is stricter than the restore: A-201's wrong card keeps it out of the file, leaving
    // A-101 as the single chip.
    QCOMPARE(written.count("<chip "), 1);
    QVERIFY(written.contains("color-code=\"A-101\""));
}

void PaletteFileTest::textExport()
{
    PaletteDecks decks;
    PaletteModel palette(decks.store);
    palette.setCell(QPoint(4, 2), PaletteDecks::alpha(),
                    decks.entry(PaletteDecks::alpha(), "A-102"));
    // Both collections have the integer id 1 in their own files.
    palette.setCell(QPoint(2, 0), PaletteDecks::beta(), decks.entry(PaletteDecks::beta(), "B-1"));
    palette.setCell(QPoint(3, 0), PaletteDecks::alpha(),
                    decks.entry(PaletteDecks::alpha(), "A-101"));
    palette.setDescription(QStringLiteral("not exported"));
    const QString path = decks.path("export.txt");
    // Lines follow reading order: B-1 at row 0 column 2, A-101 at row 0 column 3, then A-102 on
    // row 2. Each line is the collection name, " : " and the code, after a BOM; the description is
    // left out.
    QVERIFY(palette.saveTo(PlainText, path));
    QCOMPARE(readAll(path), kBom + "Beta : B-1\nAlpha & Co : A-101\nAlpha & Co : A-102\n");
}

void PaletteFileTest::textExportWithoutChipsWritesNothing()
{
    PaletteDecks decks;
    // The only store entry names an unknown collection, so the restored palette has no chip.
    decks.store.setMyPaletteEntry(QPoint(0, 0), DB::ItemIndex(QUuid::createUuid(), 1, 5));
    PaletteModel palette(decks.store);
    palette.restoreFromStore();
    const QString path = decks.writeFile("earlier.txt", "earlier");
    QString error;
    QVERIFY(!palette.saveTo(PlainText, path, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), QByteArray("earlier"));
    QVERIFY(!palette.saveTo(PlainText, decks.path("new.txt")));
    QVERIFY(!QFile::exists(decks.path("new.txt")));
    // An unknown format value also fails and leaves the file as it was.
    QVERIFY(!palette.saveTo(PaletteFileFormat(7), path));
    QCOMPARE(readAll(path), QByteArray("earlier"));
}

void PaletteFileTest::failedSaveKeepsTheEarlierFile()
{
    PaletteDecks decks;
    PaletteModel palette(decks.store);
    palette.setCell(QPoint(0, 0), PaletteDecks::alpha(),
                    decks.entry(PaletteDecks::alpha(), "A-101"));
    const QString path = decks.writeFile("kept.palette", "earlier palette");

    // A disk that fills up after 64 bytes: the earlier file must survive the failed save.
    signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, writing past RLIMIT_FSIZE fails with an error instead of ending the
    // process; the previous limit is kept to restore right after the save.
    rlimit previous {};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    QString error;
    const bool saved = palette.saveTo(XmlPalette, path, &error);
    setrlimit(RLIMIT_FSIZE, &previous);

    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), QByteArray("earlier palette"));
    // Only the earlier file and the store's state.ini remain, so no partly written file is left
    // behind.
    QCOMPARE(QDir(decks.scratch.path()).entryList(QDir::Files),
             (QStringList {"kept.palette", "state.ini"}));

    QVERIFY(!palette.saveTo(XmlPalette, decks.path("no-such-folder/new.palette"), &error));
    // With the limit restored, the same save succeeds and replaces the content.
    QVERIFY(palette.saveTo(XmlPalette, path));
    QVERIFY(readAll(path).startsWith(kBom + kDeclaration));
}

void PaletteFileTest::failedSaveIntoReadOnlyFolder_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("palette") << int(XmlPalette) << QStringLiteral("kept.palette");
    QTest::newRow("text export") << int(PlainText) << QStringLiteral("kept.txt");
}

// A folder the user may not write to, holding a file the user may write: the save must not
// fall back to writing the file in place, which a failure half-way would leave cut off.
void PaletteFileTest::failedSaveIntoReadOnlyFolder()
{
    QFETCH(int, format);
    QFETCH(QString, fileName);

    PaletteDecks decks;
    PaletteModel palette(decks.store);
    palette.setCell(QPoint(0, 0), PaletteDecks::alpha(),
                    decks.entry(PaletteDecks::alpha(), "A-101"));
    QVERIFY(QDir(decks.scratch.path()).mkdir(QStringLiteral("locked")));
    const QString folder = decks.path("locked");
    const QString path = decks.writeFile("locked/" + fileName, "earlier palette");
    // Read and search for everyone, write for no one; the scratch folder and the locked folder
    // both get this, while the file stays writable by all.
    const auto all = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther
        | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(decks.scratch.path(), all));
    QVERIFY(QFile::setPermissions(folder, all)); // 0555
    QVERIFY(QFile::setPermissions(path,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther));

    QString error;
    bool saved = true;
    {
        // As nobody, even a root run cannot create a file next to the target, though it may write
        // the target itself.
        const UnprivilegedFileAccess unprivileged;
        saved = palette.saveTo(PaletteFileFormat(format), path, &error);
    }
    // The folder regains owner write before any check, since a failed check returns at once and
    // would leave it locked.
    QFile::setPermissions(folder, all | QFileDevice::WriteOwner);

    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), QByteArray("earlier palette"));
    // Hidden files are listed too, so a leftover temporary file of any name would show up.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {fileName});
    // The same save succeeds once the folder is writable.
    QVERIFY(palette.saveTo(PaletteFileFormat(format), path));
    QVERIFY(readAll(path).startsWith(kBom));
}

TESSARY_REGISTER_TEST(PaletteFileTest);
