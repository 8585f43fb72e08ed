/*
 * Tests My Palette's exchange with other palette formats: exporting through the save dialog,
 * importing through the load button's import entry, and the file dialogs' filters, start folders
 * and texts. Each test builds a fresh WidgetDeck, seeds cells through StateStore, constructs a
 * MainWidget and clicks its task buttons. The FileDialogs stub must be given its answers (file and
 * filter, choice, message button) before the click that opens the dialog. Afterwards the test
 * reads back what the stub recorded (the last file request and the last message), the files
 * written and the state store. The anonymous-namespace helpers build the palette files and read
 * back the cells.
 */
#include "PaletteExchangeTest.h"

#include "AseFormat.h"
#include "CardQueries.h"
#include "ColorMath.h"
#include "FileDialogs.h"
#include "ImageButton.h"
#include "MainWidget.h"
#include "MyPaletteWidget.h"
#include "PaletteDriving.h"
#include "PaletteFileDialogs.h"
#include "PaletteModel.h"
#include "PaletteXml.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "TaskButton.h"
#include "TestDecks.h"
#include "TestMain.h"
#include "ThemeResources.h"
#include "WidgetDeck.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace Corvane;
using Corvane::Test::normalChip;
using Corvane::Test::WidgetDeck;

namespace {

// Task button 1 opens the save dialog in these tests; the load button is addressed as task button
// 2 directly.
constexpr quint16 kSaveButtonId = 1;
// The fixture database file that every direct SQL write in this file targets.
const QString kDeckFile = QStringLiteral("widgets.db");
// Passed back to the stub as the chosen filter and compared with the offered filters, so it must
// match the dialog's text exactly.
const QString kGimpFilter = QStringLiteral("GIMP palette (*.gpl)");

// Gives every chip of the deck's normal collection the CIELAB value of its RGB colour, so
// that a colour finds its own chip.
void matchLabToRgb(WidgetDeck &deck)
{
    // Pages run from 1 to normalCardCount. Rows run open-ended until the first row that fails to
    // load, so the loop needs no row count per page.
    for (int page = 1; page <= WidgetDeck::normalCardCount; ++page) {
        for (int row = 1;; ++row) {
            DB::ColorEntry chip;
            if (DB::loadRowAt(WidgetDeck::normal, page, row, chip) != DB::StatusOk)
                break;
            // The import matches colours to chips by CIELAB distance. Writing each chip's own
            // RGB-derived Lab value makes a deck colour land on exactly its own chip, which the
            // "exact" and code-list expectations rely on.
            const DB::LabEntry lab = labFromColor(chip.color());
            deck.fixture.exec(kDeckFile,
                              QStringLiteral("UPDATE \"ROW\" SET L = ?, A = ?, B = ? WHERE ID = ?"),
                              {lab.l, lab.a, lab.b, chip.id});
        }
    }
}

// Creates or truncates the file; QFile closes and flushes it when it goes out of scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Inserts one LOCALE row. textsFollowTheCollection adds its texts under collection id 2 and
// expects to see them after switching to WidgetDeck::duvalin.
void addText(WidgetDeck &deck, qint64 collectionId, const QString &key, const QString &text)
{
    deck.fixture.insert(kDeckFile, QStringLiteral("LOCALE"),
                        {{QStringLiteral("COLLECTION_ID"), collectionId},
                         {QStringLiteral("KEY"), key},
                         {QStringLiteral("STRING"), text}});
}

QAction *importEntry(const MainWidget &main)
{
    for (QAction *action : main.taskButton(2)->actions()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_I))
            return action;
    }
    return nullptr;
}

// The filters the save dialog offers; the dialog is cancelled.
QStringList saveDialogNameFilters(MainWidget &main)
{
    // An empty answer makes the stubbed dialog act as cancelled, so nothing is written and only
    // the recorded filters are returned.
    FileDialogs::setNextAnswer(QString());
    main.taskButton(kSaveButtonId)->click();
    return FileDialogs::lastFileRequest().filters;
}

// A version 3 chip of the deck's normal collection, or of `collection`.
QByteArray entryChip(int row, int column, int page, int position, const QByteArray &code,
                     const QUuid &collection = WidgetDeck::normal)
{
    // Reorders the arguments for Corvane::Test::paletteChip, which takes the collection before
    // page and position.
    return Corvane::Test::paletteChip(row, column, collection, page, position, code);
}

QByteArray paletteXml(const QByteArray &chips)
{
    // Every palette file these tests write is named "Theirs".
    return Corvane::Test::paletteXml("Theirs", chips);
}

// A GIMP palette "Mine" of the deck colours at (page, position).
QByteArray gimpPalette(const QList<QPoint> &colours)
{
    // One line per colour in "red green blue name" form, each named "colour".
    QByteArray bytes("GIMP Palette\nName: Mine\n");
    for (const QPoint &at : colours) {
        const QColor color = WidgetDeck::deckColor(at.x(), at.y());
        bytes += QByteArray::number(color.red()) + ' ' + QByteArray::number(color.green()) + ' '
            + QByteArray::number(color.blue()) + " colour\n";
    }
    return bytes;
}

// The codes of My Palette's cells in reading order, "" for an empty cell, without the empty
// cells at the end.
QStringList cellCodes(const MyPaletteWidget &palette)
{
    // Walks every cell index through PaletteModel::cellAt, so the order is the model's reading
    // order.
    QStringList codes;
    for (int index = 0; index < PaletteModel::cellCount; ++index)
        codes << PaletteModel::labelCode(palette.nameAt(PaletteModel::cellAt(index)));
    // Drops trailing empty cells so an expected list only names the filled prefix. For example, an
    // empty first cell, then N2-3, then empty cells gives {"", "N2-3"}, while a leading empty cell
    // stays.
    while (!codes.isEmpty() && codes.last().isEmpty())
        codes.removeLast();
    return codes;
}

} // namespace

// Qt Test runs this after every test function; it resets the engine and the dialog stub so that
// queued answers and recorded messages do not carry into the next test.
void PaletteExchangeTest::cleanup()
{
    Corvane::Test::resetEngineState();
    FileDialogs::reset();
}

// An empty "written" marks a filter that chooses no export format.
void PaletteExchangeTest::exportChoices_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("written");
    QTest::newRow("gimp, extension added") << kGimpFilter << "/tmp/mine"
                                           << "/tmp/mine.gpl";
    QTest::newRow("gimp, extension kept") << kGimpFilter << "/tmp/mine.GPL"
                                          << "/tmp/mine.GPL";
    // The typed extension belongs to another format, so the chosen format's extension is appended
    // rather than swapped: "/tmp/mine.gpl" becomes "/tmp/mine.gpl.ase".
    QTest::newRow("swatch exchange after another extension") << "Adobe Swatch Exchange (*.ase)"
                                                             << "/tmp/mine.gpl"
                                                             << "/tmp/mine.gpl.ase";
    QTest::newRow("the palette filter is no export") << "Palettes (*.palette)"
                                                     << "/tmp/mine" << QString();
}

// The filters come from paletteFileFilters for the normal collection, so the test follows that
// collection's filter texts.
void PaletteExchangeTest::exportChoices()
{
    QFETCH(QString, filter);
    QFETCH(QString, path);
    QFETCH(QString, written);
    const std::optional<PaletteExportFormat> format
        = chosenExportFormat(filter, paletteFileFilters(WidgetDeck::normal));
    // A filter that names no export format must yield no value, and then no extension check runs.
    QCOMPARE(format.has_value(), !written.isEmpty());
    if (format)
        QCOMPARE(withExportExtension(path, *format), written);
}

// The export filters follow the palette filter; choosing one writes that format and leaves
// the stored save format alone.
void PaletteExchangeTest::exportThroughSaveDialog()
{
    WidgetDeck deck;
    deck.reset();
    const DB::ColorEntry chip = normalChip(2, 3);
    // Cell (0,0) holds chip N2-3, which the exported text must contain.
    StateStore().setMyPaletteEntry(QPoint(0, 0), DB::ItemIndex(WidgetDeck::normal, chip));
    MainWidget main(&currentMainWidget);
    QTemporaryDir folder;

    // Typed without an extension and under the GIMP filter, so the export adds ".gpl".
    FileDialogs::setNextAnswer(folder.filePath(QStringLiteral("mine")), kGimpFilter);
    main.taskButton(kSaveButtonId)->click();
    const QStringList filters = FileDialogs::lastFileRequest().filters;
    // The native palette filter comes first and the GIMP filter right after it.
    QVERIFY(filters.first().endsWith(QStringLiteral("(*.palette)")));
    QCOMPARE(filters.value(1), kGimpFilter);
    QFile written(folder.filePath(QStringLiteral("mine.gpl")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    QVERIFY2(text.startsWith(QStringLiteral("GIMP Palette")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("N2-3")), qPrintable(text));
    // Exporting leaves the remembered save format at XmlPalette.
    QCOMPARE(StateStore().myPaletteSaveFileFormat(), XmlPalette);
}

// An export that cannot be written says so and leaves the last saved file as it was.
void PaletteExchangeTest::exportThatCannotBeWritten()
{
    WidgetDeck deck;
    deck.reset();
    StateStore().setMyPaletteEntry(QPoint(0, 0),
                                   DB::ItemIndex(WidgetDeck::normal, normalChip(2, 3)));
    // A known earlier path, to show that a failed export does not replace it.
    StateStore().setMyPaletteLastSavePath(QStringLiteral("/tmp/earlier.palette"));
    MainWidget main(&currentMainWidget);
    QTemporaryDir folder;
    // The "missing" subfolder is never created, so the write fails.
    const QString path = folder.filePath(QStringLiteral("missing/mine.gpl"));

    FileDialogs::setNextAnswer(path, kGimpFilter);
    // Answers the warning box that the failure opens.
    FileDialogs::setNextButton(QMessageBox::Ok);
    main.taskButton(kSaveButtonId)->click();
    QCOMPARE(FileDialogs::lastMessage().icon, QMessageBox::Warning);
    QCOMPARE(FileDialogs::lastMessage().text,
             QStringLiteral("The palette could not be saved as \u201C%1\u201D.").arg(path));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(StateStore().myPaletteLastSavePath(), QStringLiteral("/tmp/earlier.palette"));
}

void PaletteExchangeTest::importThroughImportEntry_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("codes"); // My Palette's first cells afterwards
    QTest::addColumn<QString>("message"); // how the warning or summary starts; empty: none

    // Deck colours at (page, position); with matchLabToRgb they map back exactly to N1-2 and N2-3.
    const QColor first = WidgetDeck::deckColor(1, 2);
    const QColor second = WidgetDeck::deckColor(2, 3);
    const QByteArray twoColours = QStringLiteral("GIMP Palette\nName: Mine\n%1 %2 %3 one\n"
                                                 "%4 %5 %6 two\n")
                                      .arg(first.red())
                                      .arg(first.green())
                                      .arg(first.blue())
                                      .arg(second.red())
                                      .arg(second.green())
                                      .arg(second.blue())
                                      .toUtf8();
    QTest::newRow("two chips, exact") << twoColours << QStringList {"N1-2", "N2-3"} << QString();
    // Pure green is nearer to chip N2-4 than to any other, but not within the threshold, so it
    // still replaces and a note says so.
    QTest::newRow("a colour far from every chip")
        << QByteArray("GIMP Palette\n0 255 0 green\n") << QStringList {"N2-4"}
        << "1 colour has no chip closer than \u0394E 0.05; it was still replaced by its nearest "
           "chip.";
    // The colour left out is not counted as replaced.
    QByteArray manyFar("GIMP Palette\n");
    // Twenty-five colours for twenty-four cells. Twenty-four fit and are counted as far, and the
    // twenty-fifth is reported as left out.
    for (int i = 0; i < 25; ++i)
        manyFar += "0 255 0 green\n";
    QTest::newRow("more far colours than cells")
        << manyFar << QStringList {"N2-4"}
        << "24 of the colours have no chip closer than \u0394E 0.05; each was still replaced by "
           "its nearest chip.\n1 more colour did not fit into My Palette and was left out.";
    // Nothing can be read, so cell (0,0) keeps the N4-2 that the test seeds.
    QTest::newRow("not a palette")
        << QByteArray("hello\n") << QStringList {"N4-2"} << "No colours could be imported from";
}

// The import entry of the load button: the colours land in My Palette as their nearest
// chips, through the usual load; an unreadable file leaves My Palette as it was.
void PaletteExchangeTest::importThroughImportEntry()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, codes);
    QFETCH(QString, message);
    WidgetDeck deck;
    deck.reset();
    // Without this step no colour would sit at ΔE 0 from its own chip, and the "exact" row would
    // produce a note.
    matchLabToRgb(deck);
    // A filled cell makes the import ask Replace or Fill, so Replace is queued below.
    StateStore().setMyPaletteEntry(QPoint(0, 0),
                                   DB::ItemIndex(WidgetDeck::normal, normalChip(4, 2)));
    MainWidget main(&currentMainWidget);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("theirs.gpl"));
    writeFile(path, file);

    QAction *import = importEntry(main);
    QVERIFY(import);
    FileDialogs::setNextAnswer(path);
    FileDialogs::setNextChoice(int(ImportChoice::Replace));
    // Answers the note shown after the import, when there is one.
    FileDialogs::setNextButton(QMessageBox::Ok);
    import->trigger();
    // The import dialog offers only the swatch-import filter.
    QCOMPARE(FileDialogs::lastFileRequest().filters,
             QStringList {paletteFileFilters(WidgetDeck::normal).swatchImportFilter});
    // The palette holds a chip: the question comes first, then the note, if any.
    const FileDialogs::Message shown = FileDialogs::lastMessage();
    // When the question is the last message, no note followed it, so the shown text counts as
    // empty.
    const QString shownText = shown.icon == QMessageBox::Question ? QString() : shown.text;
    QCOMPARE(shownText.isEmpty(), message.isEmpty());
    QVERIFY2(shownText.startsWith(message), qPrintable(shownText));
    for (int i = 0; i < codes.size(); ++i) {
        const DB::ItemIndex entry = StateStore().myPaletteEntry(QPoint(i, 0));
        DB::ColorEntry chip;
        // A status of 0 means the cell's row id loads from the normal collection.
        QCOMPARE(DB::loadRowById(WidgetDeck::normal, entry.rowId, chip), 0);
        QCOMPARE(chip.code(), codes.at(i));
    }
}

void PaletteExchangeTest::importSummary_data()
{
    QTest::addColumn<int>("far");
    QTest::addColumn<int>("ignored");
    QTest::addColumn<QString>("summary");

    // Zero far and zero left out gives an empty note, not a sentence.
    QTest::newRow("nothing to say") << 0 << 0 << QString();
    QTest::newRow("one far colour")
        << 1 << 0
        << "1 colour has no chip closer than \u0394E 2.5; it was still replaced by its nearest "
           "chip.";
    QTest::newRow("two far colours")
        << 2 << 0
        << "2 of the colours have no chip closer than \u0394E 2.5; each was still replaced by its "
           "nearest chip.";
    QTest::newRow("one left out") << 0 << 1
                                  << "1 more colour did not fit into My Palette and was left out.";
    QTest::newRow("three left out")
        << 0 << 3 << "3 more colours did not fit into My Palette and were left out.";
    QTest::newRow("both") << 3 << 2
                          << "3 of the colours have no chip closer than \u0394E 2.5; each was "
                             "still replaced by its nearest chip.\n2 more colours did not fit "
                             "into My Palette and were left out.";
}

// The note after an import, in words that fit the counts; a collection without the texts
// gets the English ones.
void PaletteExchangeTest::importSummary()
{
    QFETCH(int, far);
    QFETCH(int, ignored);
    QFETCH(QString, summary);
    WidgetDeck deck;
    deck.reset();
    // The threshold is passed directly and appears in the text as "2.5". The normal collection
    // carries no texts for these notes, so English is expected.
    QCOMPARE(Corvane::importSummary(WidgetDeck::normal, far, 2.5, ignored), summary);
}

void PaletteExchangeTest::openDialogsStartBesideLastFile_data()
{
    // Paths are relative to a temporary folder. "." stands for that folder itself.
    QTest::addColumn<QString>("last"); // the last file saved or loaded, in a temporary folder
    QTest::addColumn<QString>("start"); // where a palette open dialog starts; "" the documents

    QTest::newRow("a palette file: proposed") << "mine.palette"
                                              << "mine.palette";
    QTest::newRow("in capitals") << "MINE.PALETTE"
                                 << "MINE.PALETTE";
    // The open filter in the test shows only .palette files, so a .json last file is not proposed
    // and its folder is used instead.
    QTest::newRow("an export: its folder") << "mine.json"
                                           << ".";
    QTest::newRow("a text export: its folder") << "mine.txt"
                                               << ".";
    // gone.palette is never written, so its folder is used even though the name has the right
    // extension.
    QTest::newRow("a palette file since removed: its folder") << "gone.palette"
                                                              << ".";
    // A missing folder falls back to the documents or home folder, like having no last file.
    QTest::newRow("a folder since removed") << "gone/mine.palette" << QString();
    QTest::newRow("nothing saved yet") << QString() << QString();
}

// A dialog that opens palette files never proposes a file its filter hides.
void PaletteExchangeTest::openDialogsStartBesideLastFile()
{
    QFETCH(QString, last);
    QFETCH(QString, start);
    WidgetDeck deck;
    deck.reset();
    QTemporaryDir folder;
    // Writes the existing files; gone.palette and the gone folder are left absent on purpose.
    for (const char *name : {"mine.palette", "MINE.PALETTE", "mine.json", "mine.txt"})
        writeFile(folder.filePath(QLatin1String(name)), "<veltra-palette/>");
    if (!last.isEmpty())
        StateStore().setMyPaletteLastSavePath(folder.filePath(last));

    // Without a last file: the documents folder, or the home folder where there is none.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Resolves the expected start, covering the case where the machine has no documents folder.
    const QString expected = !start.isEmpty() ? QFileInfo(folder.filePath(start)).absoluteFilePath()
        : QFileInfo(documents).isDir()        ? documents
                                              : QDir::homePath();
    // Both sides are made absolute so that differences in how the paths are spelled do not fail
    // the comparison.
    QCOMPARE(QFileInfo(paletteOpenStartPath({QStringLiteral("palette")})).absoluteFilePath(),
             QFileInfo(expected).absoluteFilePath());
}

// Without a documents folder the dialogs start in the home folder; told to start in a folder
// that is not there, they would offer its name as the file to open.
void PaletteExchangeTest::dialogsStartHomeWithoutDocumentsFolder()
{
    WidgetDeck deck;
    deck.reset();
    QTemporaryDir home;
    // Saves the old HOME so it can be restored.
    const QByteArray oldHome = qgetenv("HOME");
    // Points HOME at an empty folder, so the documents location under it does not exist yet.
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A precondition: the documents location must sit directly inside the new home, or the mkdir
    // below would not create it.
    QCOMPARE(QFileInfo(documents).dir().absolutePath(), QFileInfo(home.path()).absoluteFilePath());

    const QString withoutFolder = paletteOpenStartPath({QStringLiteral("palette")});
    // The save dialog's start path is a file name, so only its folder is compared.
    const QString saveWithoutFolder = QFileInfo(paletteDialogStartPath(WidgetDeck::normal)).path();
    // Creates the documents folder to show the open dialog switches to it once it exists.
    QDir(home.path()).mkdir(QFileInfo(documents).fileName());
    const QString withFolder = paletteOpenStartPath({QStringLiteral("palette")});
    // Restores HOME before any comparison, because a failing QCOMPARE returns at once and would
    // leave HOME changed for the following tests.
    qputenv("HOME", oldHome);

    QCOMPARE(withoutFolder, home.path());
    QCOMPARE(saveWithoutFolder, home.path());
    QCOMPARE(withFolder, documents);
}

// After an export the load dialog cannot open opens in the export's folder, showing all
// palettes, with no file name filled in.
void PaletteExchangeTest::loadDialogAfterAnExport()
{
    WidgetDeck deck;
    deck.reset();
    const DB::ColorEntry chip = normalChip(2, 3);
    StateStore().setMyPaletteEntry(QPoint(0, 0), DB::ItemIndex(WidgetDeck::normal, chip));
    MainWidget main(&currentMainWidget);
    QTemporaryDir folder;
    // Exports as JSON without an extension; the save adds ".json".
    FileDialogs::setNextAnswer(folder.filePath(QStringLiteral("mine")),
                               QStringLiteral("JSON palette (*.json)"));
    main.taskButton(kSaveButtonId)->click();
    // An export is also remembered as the last saved file.
    QCOMPARE(StateStore().myPaletteLastSavePath(), folder.filePath(QStringLiteral("mine.json")));

    // The load dialog is cancelled.
    FileDialogs::setNextAnswer(QString());
    main.taskButton(2)->click();
    const FileDialogs::FileRequest load = FileDialogs::lastFileRequest();
    // Started in a folder, the dialog fills in no file name.
    QCOMPARE(load.directory, folder.path());
    QVERIFY(QFileInfo(load.directory).isDir());
    QCOMPARE(load.selectedFilter, QStringLiteral("All palettes (*.palette *.gpl *.ase)"));
    // The combined filter comes first, then the native, GIMP and swatch-exchange filters in that
    // order.
    QCOMPARE(
        load.filters,
        (QStringList {load.selectedFilter, paletteFileFilters(WidgetDeck::normal).paletteFileFilter,
                      kGimpFilter, QStringLiteral("Adobe Swatch Exchange (*.ase)")}));
    // Cancelled, it changes nothing.
    QCOMPARE(StateStore().myPaletteLastSavePath(), folder.filePath(QStringLiteral("mine.json")));
}

// The import entry and its question, the file dialogs' filters and the clear question speak the
// language of the collection on show, also after a switch; a collection without the texts gets
// English.
void PaletteExchangeTest::textsFollowTheCollection()
{
    WidgetDeck deck;
    deck.reset();
    // Texts for collection id 2 only; the normal collection keeps its English defaults.
    addText(deck, 2, QStringLiteral("mypalette.import.action"), QStringLiteral("Importer farger"));
    addText(deck, 2, QStringLiteral("common.filedialog.palettefile.filtername"),
            QStringLiteral("Palettfiler"));
    addText(deck, 2, QStringLiteral("common.filedialog.gplfile.filtername"),
            QStringLiteral("GIMP-palett"));
    addText(deck, 2, QStringLiteral("common.yes.button"), QStringLiteral("Ja"));
    addText(deck, 2, QStringLiteral("common.no.button"), QStringLiteral("Nei"));
    addText(deck, 2, QStringLiteral("mypalette.import.question"),
            QStringLiteral("Erstatte eller fylle?"));
    addText(deck, 2, QStringLiteral("mypalette.import.replace"), QStringLiteral("Erstatt"));
    addText(deck, 2, QStringLiteral("mypalette.import.fill"), QStringLiteral("Fyll tomme ruter"));
    addText(deck, 2, QStringLiteral("common.cancel.button"), QStringLiteral("Avbryt"));
    StateStore().setMyPaletteEntry(QPoint(0, 0),
                                   DB::ItemIndex(WidgetDeck::normal, normalChip(1, 1)));
    MainWidget main(&currentMainWidget);
    MyPaletteWidget *palette = main.myPalette();
    // Opens the clear question, reads its two button texts and answers No. This keeps the seeded
    // chip, so the later import still asks Replace or Fill.
    const auto clearButtons = [palette]() {
        palette->clearButton()->click();
        QMessageBox *question = palette->clearQuestion();
        const QStringList texts {question->button(QMessageBox::Yes)->text(),
                                 question->button(QMessageBox::No)->text()};
        question->button(QMessageBox::No)->click();
        return texts;
    };

    // Before any switch, the normal collection lacks these keys and shows English.
    QCOMPARE(importEntry(main)->text(),
             QStringLiteral("Import colours from another program\u2026"));
    QVERIFY(saveDialogNameFilters(main).contains(QStringLiteral("GIMP palette (*.gpl)")));
    QCOMPARE(clearButtons(), (QStringList {QStringLiteral("Yes"), QStringLiteral("No")}));

    // Texts are read anew after an interactive switch of collection.
    main.collectionChangedInteractively(WidgetDeck::duvalin);
    QCOMPARE(importEntry(main)->text(), QStringLiteral("Importer farger"));
    const QStringList filters = saveDialogNameFilters(main);
    QCOMPARE(filters.first(), QStringLiteral("Palettfiler (*.palette)"));
    QVERIFY(filters.contains(QStringLiteral("GIMP-palett (*.gpl)")));
    QCOMPARE(clearButtons(), (QStringList {QStringLiteral("Ja"), QStringLiteral("Nei")}));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("theirs.gpl"));
    // One colour is enough; Cancel below stops the import after the question, so only its texts
    // are checked.
    writeFile(path, "GIMP Palette\n1 2 3 x\n");
    FileDialogs::setNextAnswer(path);
    FileDialogs::setNextChoice(int(ImportChoice::Cancel));
    importEntry(main)->trigger();
    QCOMPARE(FileDialogs::lastMessage().text, QStringLiteral("Erstatte eller fylle?"));
    QCOMPARE(FileDialogs::lastMessage().buttons,
             (QStringList {QStringLiteral("Erstatt"), QStringLiteral("Fyll tomme ruter"),
                           QStringLiteral("Avbryt")}));
}

void PaletteExchangeTest::saveChoosesFormatByExtension_data()
{
    // When true, the test sets the save.palette.text.format setting to 1 before the deck is reset.
    QTest::addColumn<bool>("textAllowed"); // the collection allows text exports
    QTest::addColumn<QString>("filter"); // "palette", "text" or "gimp"
    QTest::addColumn<QString>("typed"); // the name typed into the dialog
    QTest::addColumn<QString>("written"); // the one file written
    QTest::addColumn<QByteArray>("content"); // a part of what it holds

    // The start of a version 3.0 palette file, used to recognise the native format.
    const QByteArray xml("<veltra-palette version=\"3.0\"");
    const QByteArray gimp("GIMP Palette\n");
    const QByteArray text(" : N2-3\n");
    // The typed .gpl extension wins over the palette filter.
    QTest::newRow("GIMP name under the palette filter") << false << "palette"
                                                        << "test1.gpl"
                                                        << "test1.gpl" << gimp;
    QTest::newRow("palette name under the GIMP filter") << false << "gimp"
                                                        << "test3.palette"
                                                        << "test3.palette" << xml;
    QTest::newRow("palette filter, no extension") << false << "palette"
                                                  << "mine"
                                                  << "mine.palette" << xml;
    QTest::newRow("GIMP filter, no extension") << false << "gimp"
                                               << "mine"
                                               << "mine.gpl" << gimp;
    // An unknown extension counts as none, so the filter's extension is appended.
    QTest::newRow("an extension of no format") << false << "gimp"
                                               << "mine.colours"
                                               << "mine.colours.gpl" << gimp;
    QTest::newRow("swatch exchange in capitals") << false << "palette"
                                                 << "MINE.ASE"
                                                 << "MINE.ASE" << QByteArray("ASEF");
    QTest::newRow("JSON name under the text filter") << true << "text"
                                                     << "mine.json"
                                                     << "mine.json" << QByteArray("\"colors\"");
    QTest::newRow("text filter, no extension") << true << "text"
                                               << "mine"
                                               << "mine.txt" << text;
    QTest::newRow("text name under the palette filter") << true << "palette"
                                                        << "mine.txt"
                                                        << "mine.txt" << text;
    // With text exports off, .txt is not a known extension, so ".palette" is appended.
    QTest::newRow("text name where text exports are off") << false << "palette"
                                                          << "mine.txt"
                                                          << "mine.txt.palette" << xml;
}

// A known extension typed chooses the format, whatever filter is chosen; a name without one
// gets the filter's extension. Either way the file written is the one remembered.
void PaletteExchangeTest::saveChoosesFormatByExtension()
{
    QFETCH(bool, textAllowed);
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, content);
    WidgetDeck deck;
    // Enables text exports through the fixture setting, before reset builds the deck.
    if (textAllowed)
        deck.fixture.addSetting(kDeckFile, 1, QStringLiteral("save.palette.text.format"), 1);
    deck.reset();
    StateStore().setMyPaletteEntry(QPoint(0, 0),
                                   DB::ItemIndex(WidgetDeck::normal, normalChip(2, 3)));
    MainWidget main(&currentMainWidget);
    QTemporaryDir folder;
    const PaletteFileFilters filters = paletteFileFilters(WidgetDeck::normal);
    // Maps the row's word to the filter string the stub returns as chosen.
    const QString chosen = filter == QLatin1String("text") ? filters.textFileFilter
        : filter == QLatin1String("gimp")                  ? kGimpFilter
                                                           : filters.paletteFileFilter;

    FileDialogs::setNextAnswer(folder.filePath(typed), chosen);
    main.taskButton(kSaveButtonId)->click();
    // Exactly one file must exist, so no second file with a doubled extension was written.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {written});
    QFile file(folder.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.contains(content), bytes.left(200).constData());
    // The remembered path is the file actually written, including any added extension.
    QCOMPARE(StateStore().myPaletteLastSavePath(), folder.filePath(written));
}

// The dialog asks before it replaces the file typed; one whose extension the save added is
// asked for in the same words.
void PaletteExchangeTest::saveAsksBeforeReplacingUnnamedFile()
{
    WidgetDeck deck;
    deck.reset();
    StateStore().setMyPaletteEntry(QPoint(0, 0),
                                   DB::ItemIndex(WidgetDeck::normal, normalChip(2, 3)));
    MainWidget main(&currentMainWidget);
    QTemporaryDir folder;
    // Only "mine" is typed below. The save turns it into this existing name, so the program itself
    // must ask before replacing it.
    const QString existing = folder.filePath(QStringLiteral("mine.palette"));
    writeFile(existing, "earlier");
    const QString paletteFilter = paletteFileFilters(WidgetDeck::normal).paletteFileFilter;
    const auto contents = [&existing]() {
        QFile file(existing);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    FileDialogs::setNextAnswer(folder.filePath(QStringLiteral("mine")), paletteFilter);
    // Index 1 is the second button, No, so the file must keep "earlier".
    FileDialogs::setNextChoice(1);
    main.taskButton(kSaveButtonId)->click();
    QCOMPARE(FileDialogs::lastMessage().icon, QMessageBox::Question);
    QCOMPARE(
        FileDialogs::lastMessage().text,
        QStringLiteral("\u201C%1\u201D already exists. Do you want to replace it?").arg(existing));
    QCOMPARE(FileDialogs::lastMessage().buttons, (QStringList {"Yes", "No"}));
    QCOMPARE(contents(), QByteArray("earlier"));

    FileDialogs::setNextAnswer(folder.filePath(QStringLiteral("mine")), paletteFilter);
    // Index 0 is Yes, so the file is overwritten with palette XML.
    FileDialogs::setNextChoice(0);
    main.taskButton(kSaveButtonId)->click();
    QVERIFY(contents().contains("<veltra-palette"));
}

void PaletteExchangeTest::loadOpensEveryPalette_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("codes"); // My Palette's cells afterwards

    const QList<QPoint> two {{1, 2}, {2, 3}};
    // Row 0, column 1 is the second cell, so the first stays empty: {"", "N2-3"}.
    QTest::newRow("palette file") << "x.palette" << paletteXml(entryChip(0, 1, 2, 3, "N2-3"))
                                  << QStringList {"", "N2-3"};
    QTest::newRow("GIMP palette") << "x.gpl" << gimpPalette(two) << QStringList {"N1-2", "N2-3"};
    QTest::newRow("GIMP palette in capitals")
        << "X.GPL" << gimpPalette(two) << QStringList {"N1-2", "N2-3"};
    QTest::newRow("swatch exchange file")
        << "x.ase" << AseFormat::write({{QStringLiteral("one"), WidgetDeck::deckColor(2, 3)}})
        << QStringList {"N2-3"};
    // An unknown extension with GIMP contents is still imported as a GIMP palette.
    QTest::newRow("GIMP palette under another name")
        << "x.colours" << gimpPalette(two) << QStringList {"N1-2", "N2-3"};
}

// The load dialog offers all palettes first; a palette file is loaded, another program's
// palette imported.
void PaletteExchangeTest::loadOpensEveryPalette()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, codes);
    WidgetDeck deck;
    deck.reset();
    // Imported colours must resolve to their own chips for the expected codes to hold.
    matchLabToRgb(deck);
    MainWidget main(&currentMainWidget);
    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    writeFile(path, bytes);

    FileDialogs::setNextAnswer(path);
    main.taskButton(2)->click();
    QCOMPARE(FileDialogs::lastFileRequest().selectedFilter,
             QStringLiteral("All palettes (*.palette *.gpl *.ase)"));
    QCOMPARE(cellCodes(*main.myPalette()), codes);
    // A clean load or import shows no message.
    QCOMPARE(FileDialogs::lastMessage().text, QString());
    // The loaded or imported file becomes the last saved path.
    QCOMPARE(StateStore().myPaletteLastSavePath(), path);
}

void PaletteExchangeTest::loadNamesSkippedChips_data()
{
    QTest::addColumn<QByteArray>("chips");
    QTest::addColumn<QString>("note"); // empty: none

    // A collection the deck does not hold, giving the "not installed" cause.
    const QUuid missing
        = QUuid::fromString(QStringLiteral("{cccccccc-0000-4000-8000-000000000003}"));
    // Loads into cell (0,0); every row includes it, and it is the one cell expected afterwards.
    const QByteArray loaded = entryChip(0, 0, 1, 2, "N1-2");
    QTest::newRow("every chip loads") << loaded << QString();
    QTest::newRow("collection not installed")
        << loaded + entryChip(0, 1, 1, 1, "Z-7", missing)
        << "1 chip of the file could not be loaded; its cell stays empty.\n"
           "Collection not installed: Z-7";
    // Three chips are skipped, each with its own cause. The last one has no code at all, so the
    // note names it by row and column.
    QTest::newRow("three causes")
        << entryChip(3, 5, 1, 1, "N9-9") + loaded + entryChip(0, 7, 1, 1, "N1-1")
            + "<chip row=\"1\" col=\"3\"/>"
        << "3 chips of the file could not be loaded; their cells stay empty.\n"
           "Colour no longer in its collection: N9-9\n"
           "Cell outside My Palette: N1-1\n"
           "No colour named: row 1, column 3";
    QByteArray many = loaded;
    // Eight chips of the absent collection at row 1. The note lists six codes, then an ellipsis.
    for (int i = 1; i <= 8; ++i)
        many += entryChip(1, i % 6, 1, 1, "Z-" + QByteArray::number(i), missing);
    QTest::newRow("many of one cause")
        << many
        << "8 chips of the file could not be loaded; their cells stay empty.\n"
           "Collection not installed: Z-1, Z-2, Z-3, Z-4, Z-5, Z-6, \u2026";
}

// Loading a palette file says how many chips did not load and why; the others load.
void PaletteExchangeTest::loadNamesSkippedChips()
{
    QFETCH(QByteArray, chips);
    QFETCH(QString, note);
    WidgetDeck deck;
    deck.reset();
    MainWidget main(&currentMainWidget);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("theirs.palette"));
    writeFile(path, paletteXml(chips));

    FileDialogs::setNextAnswer(path);
    FileDialogs::setNextButton(QMessageBox::Ok);
    main.taskButton(2)->click();
    // Only N1-2 loads in every row; each skipped cell stays empty.
    QCOMPARE(cellCodes(*main.myPalette()), QStringList {"N1-2"});
    const FileDialogs::Message message = FileDialogs::lastMessage();
    QCOMPARE(message.text, note);
    if (!note.isEmpty()) {
        // When there is a note, it is shown as information under the open dialog's localized
        // caption.
        QCOMPARE(message.icon, QMessageBox::Information);
        QCOMPARE(
            message.title,
            DB::localeString(WidgetDeck::normal,
                             QStringLiteral("common.filedialog.palettefile.opendialogcaption")));
    }
}

void PaletteExchangeTest::importAsksReplaceOrFill_data()
{
    // Cell indices in reading order, turned into cells with PaletteModel::cellAt.
    QTest::addColumn<QList<int>>("before"); // the cells that hold N4-2 before
    QTest::addColumn<int>("colours"); // the GIMP palette's, alternately N1-2 and N2-3
    QTest::addColumn<int>("choice"); // the answer; -1: no question is asked
    QTest::addColumn<QStringList>("codes"); // the cells afterwards
    QTest::addColumn<QString>("description"); // afterwards
    QTest::addColumn<QString>("summary"); // the note after the import; empty: none

    const QString n = QStringLiteral("N4-2");
    const int replace = int(ImportChoice::Replace);
    const int fill = int(ImportChoice::FillEmptyCells);
    QTest::newRow("empty palette: no question")
        << QList<int>() << 2 << -1 << QStringList {"N1-2", "N2-3"} << "Mine" << QString();
    // Replace empties all three filled cells and takes the file's name "Mine" as the description.
    QTest::newRow("replace") << QList<int> {0, 1, 2} << 2 << replace << QStringList {"N1-2", "N2-3"}
                             << "Mine" << QString();
    // Fill uses the empty cells 1 and 3 and keeps the description.
    QTest::newRow("fill around the chips")
        << QList<int> {0, 2} << 2 << fill << QStringList {n, "N1-2", n, "N2-3"} << "kept"
        << QString();
    // Twenty filled cells plus four of the six colours fills all twenty-four cells; the remaining
    // two are reported as left out.
    QStringList full(20, n);
    full << "N1-2"
         << "N2-3"
         << "N1-2"
         << "N2-3";
    QTest::newRow("fill until the palette is full")
        << QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) << 6
        << fill << full << "kept"
        << "2 more colours did not fit into My Palette and were left out.";
    // Cancel leaves the cells and the description unchanged and adds no undo step.
    QTest::newRow("cancel") << QList<int> {0, 1, 2} << 2 << int(ImportChoice::Cancel)
                            << QStringList {n, n, n} << "kept" << QString();
}

// Importing into a palette that holds chips asks first: replacing and filling are one undo
// step each, Cancel changes nothing.
void PaletteExchangeTest::importAsksReplaceOrFill()
{
    QFETCH(QList<int>, before);
    QFETCH(int, colours);
    QFETCH(int, choice);
    QFETCH(QStringList, codes);
    QFETCH(QString, description);
    QFETCH(QString, summary);
    WidgetDeck deck;
    deck.reset();
    matchLabToRgb(deck);
    for (int index : before)
        StateStore().setMyPaletteEntry(PaletteModel::cellAt(index),
                                       DB::ItemIndex(WidgetDeck::normal, normalChip(4, 2)));
    // The description is set both in the store and in the edit, so the widget shows "kept" before
    // the import.
    StateStore().setMyPaletteDescription(QStringLiteral("kept"));
    MainWidget main(&currentMainWidget);
    MyPaletteWidget *palette = main.myPalette();
    palette->descriptionEdit()->setText(QStringLiteral("kept"));
    const QStringList codesBefore = cellCodes(*palette);
    QList<QPoint> points;
    // Even indices give deck colour (1,2) and odd ones (2,3), so the imported cells alternate N1-2
    // and N2-3.
    for (int i = 0; i < colours; ++i)
        points << (i % 2 ? QPoint(2, 3) : QPoint(1, 2));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("theirs.gpl"));
    writeFile(path, gimpPalette(points));

    FileDialogs::setNextAnswer(path);
    // A choice is queued only where a question is expected, so the empty-palette row runs with no
    // queued choice.
    if (choice >= 0)
        FileDialogs::setNextChoice(choice);
    FileDialogs::setNextButton(QMessageBox::Ok);
    importEntry(main)->trigger();
    QCOMPARE(cellCodes(*palette), codes);
    QCOMPARE(palette->model().description(), description);
    // The last message: the summary when there is one, else the question when it was asked.
    const FileDialogs::Message last = FileDialogs::lastMessage();
    if (!summary.isEmpty()) {
        QCOMPARE(last.text, summary);
    } else if (choice >= 0) {
        QCOMPARE(last.icon, QMessageBox::Question);
        QCOMPARE(last.text,
                 QStringLiteral("My Palette already holds colours. Replace them with "
                                "the imported colours, or put the imported colours "
                                "into the empty cells?"));
        QCOMPARE(last.buttons, (QStringList {"Replace", "Fill empty cells", "Cancel"}));
    } else {
        QCOMPARE(last.text, QString());
    }
    // An import that changed the cells is one undo step; an unchanged palette adds none.
    QCOMPARE(palette->undoStack()->count(), codes == codesBefore ? 0 : 1);
    // Undo must restore both the cells and "kept", including after Replace changed the description
    // to "Mine".
    palette->undoStack()->undo();
    QCOMPARE(cellCodes(*palette), codesBefore);
    QCOMPARE(palette->model().description(), QStringLiteral("kept"));
}

// Registers the class through the macro from TestMain.h.
TESSARY_REGISTER_TEST(PaletteExchangeTest);
