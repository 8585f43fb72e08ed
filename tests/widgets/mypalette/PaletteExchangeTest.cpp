#include "PaletteExchangeTest.h"

#include "CardQueries.h"
#include "ColorMath.h"
#include "FileDialogs.h"
#include "ImageButton.h"
#include "MainWidget.h"
#include "MyPaletteWidget.h"
#include "PaletteDriving.h"
#include "PaletteFileDialogs.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "TaskButton.h"
#include "TestDecks.h"
#include "TestMain.h"
#include "WidgetDeck.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Corvane;
using Corvane::Test::normalChip;
using Corvane::Test::WidgetDeck;

namespace {

constexpr quint16 kSaveButtonId = 1;
const QString kDeckFile = QStringLiteral("widgets.db");
const QString kGimpFilter = QStringLiteral("GIMP palette (*.gpl)");

// Gives every chip of the deck's normal collection the CIELAB value of its RGB colour, so
// that a colour finds its own chip.
void matchLabToRgb(WidgetDeck &deck)
{
    for (int page = 1; page <= WidgetDeck::normalCardCount; ++page) {
        for (int row = 1;; ++row) {
            DB::ColorEntry chip;
            if (DB::loadRowAt(WidgetDeck::normal, page, row, chip) != DB::StatusOk)
                break;
            const DB::LabEntry lab = labFromColor(chip.color());
            deck.fixture.exec(kDeckFile,
                              QStringLiteral("UPDATE \"ROW\" SET L = ?, A = ?, B = ? WHERE ID = ?"),
                              {lab.l, lab.a, lab.b, chip.id});
        }
    }
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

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
    FileDialogs::setNextAnswer(QString());
    main.taskButton(kSaveButtonId)->click();
    return FileDialogs::lastFileRequest().filters;
}

} // namespace

void PaletteExchangeTest::cleanup()
{
    Corvane::Test::resetEngineState();
    FileDialogs::reset();
}

void PaletteExchangeTest::exportChoices_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("written");
    QTest::newRow("gimp, extension added") << kGimpFilter << "/tmp/mine"
                                           << "/tmp/mine.gpl";
    QTest::newRow("gimp, extension kept") << kGimpFilter << "/tmp/mine.GPL"
                                          << "/tmp/mine.GPL";
    QTest::newRow("swatch exchange after another extension") << "Adobe Swatch Exchange (*.ase)"
                                                             << "/tmp/mine.gpl"
                                                             << "/tmp/mine.gpl.ase";
    QTest::newRow("the palette filter is no export") << "Palettes (*.palette)"
                                                     << "/tmp/mine" << QString();
}

void PaletteExchangeTest::exportChoices()
{
    QFETCH(QString, filter);
    QFETCH(QString, path);
    QFETCH(QString, written);
    const std::optional<PaletteExportFormat> format
        = chosenExportFormat(filter, paletteFileFilters(WidgetDeck::normal));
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
    StateStore().setMyPaletteEntry(QPoint(0, 0), DB::ItemIndex(WidgetDeck::normal, chip));
    MainWidget main(&currentMainWidget);
    QTemporaryDir folder;

    FileDialogs::setNextAnswer(folder.filePath(QStringLiteral("mine")), kGimpFilter);
    main.taskButton(kSaveButtonId)->click();
    const QStringList filters = FileDialogs::lastFileRequest().filters;
    QVERIFY(filters.first().endsWith(QStringLiteral("(*.palette)")));
    QCOMPARE(filters.value(1), kGimpFilter);
    QFile written(folder.filePath(QStringLiteral("mine.gpl")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    QVERIFY2(text.startsWith(QStringLiteral("GIMP Palette")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("N2-3")), qPrintable(text));
    QCOMPARE(StateStore().myPaletteSaveFileFormat(), XmlPalette);
}

// An export that cannot be written says so and leaves the last saved file as it was.
void PaletteExchangeTest::exportThatCannotBeWritten()
{
    WidgetDeck deck;
    deck.reset();
    StateStore().setMyPaletteEntry(QPoint(0, 0),
                                   DB::ItemIndex(WidgetDeck::normal, normalChip(2, 3)));
    StateStore().setMyPaletteLastSavePath(QStringLiteral("/tmp/earlier.palette"));
    MainWidget main(&currentMainWidget);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("missing/mine.gpl"));

    FileDialogs::setNextAnswer(path, kGimpFilter);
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
    QTest::newRow("a colour far from every chip")
        << QByteArray("GIMP Palette\n0 255 0 green\n") << QStringList {"N2-4"}
        << "1 colour has no chip closer than \u0394E 0.05; it was still replaced by its nearest "
           "chip.";
    // The colour left out is not counted as replaced.
    QByteArray manyFar("GIMP Palette\n");
    for (int i = 0; i < 25; ++i)
        manyFar += "0 255 0 green\n";
    QTest::newRow("more far colours than cells")
        << manyFar << QStringList {"N2-4"}
        << "24 of the colours have no chip closer than \u0394E 0.05; each was still replaced by "
           "its nearest chip.\n1 more colour did not fit into My Palette and was left out.";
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
    matchLabToRgb(deck);
    StateStore().setMyPaletteEntry(QPoint(0, 0),
                                   DB::ItemIndex(WidgetDeck::normal, normalChip(4, 2)));
    MainWidget main(&currentMainWidget);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("theirs.gpl"));
    writeFile(path, file);

    QAction *import = importEntry(main);
    QVERIFY(import);
    FileDialogs::setNextAnswer(path);
    FileDialogs::setNextButton(QMessageBox::Ok);
    import->trigger();
    QCOMPARE(FileDialogs::lastFileRequest().filters,
             QStringList {paletteFileFilters(WidgetDeck::normal).swatchImportFilter});
    const QString shownText = FileDialogs::lastMessage().text;
    QCOMPARE(shownText.isEmpty(), message.isEmpty());
    QVERIFY2(shownText.startsWith(message), qPrintable(shownText));
    for (int i = 0; i < codes.size(); ++i) {
        const DB::ItemIndex entry = StateStore().myPaletteEntry(QPoint(i, 0));
        DB::ColorEntry chip;
        QCOMPARE(DB::loadRowById(WidgetDeck::normal, entry.rowId, chip), 0);
        QCOMPARE(chip.code(), codes.at(i));
    }
}

void PaletteExchangeTest::importSummary_data()
{
    QTest::addColumn<int>("far");
    QTest::addColumn<int>("ignored");
    QTest::addColumn<QString>("summary");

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
    QCOMPARE(Corvane::importSummary(WidgetDeck::normal, far, 2.5, ignored), summary);
}

void PaletteExchangeTest::openDialogsStartBesideLastFile_data()
{
    QTest::addColumn<QString>("last"); // the last file saved or loaded, in a temporary folder
    QTest::addColumn<QString>("start"); // where a palette open dialog starts; "" the documents

    QTest::newRow("a palette file: proposed") << "mine.palette"
                                              << "mine.palette";
    QTest::newRow("in capitals") << "MINE.PALETTE"
                                 << "MINE.PALETTE";
    QTest::newRow("an export: its folder") << "mine.json"
                                           << ".";
    QTest::newRow("a text export: its folder") << "mine.txt"
                                               << ".";
    QTest::newRow("a palette file since removed: its folder") << "gone.palette"
                                                              << ".";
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
    for (const char *name : {"mine.palette", "MINE.PALETTE", "mine.json", "mine.txt"})
        writeFile(folder.filePath(QLatin1String(name)), "<veltra-palette/>");
    if (!last.isEmpty())
        StateStore().setMyPaletteLastSavePath(folder.filePath(last));

    // Without a last file: the documents folder, or the home folder where there is none.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString expected = !start.isEmpty() ? QFileInfo(folder.filePath(start)).absoluteFilePath()
        : QFileInfo(documents).isDir()        ? documents
                                              : QDir::homePath();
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
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(QFileInfo(documents).dir().absolutePath(), QFileInfo(home.path()).absoluteFilePath());

    const QString withoutFolder = paletteOpenStartPath({QStringLiteral("palette")});
    const QString saveWithoutFolder = QFileInfo(paletteDialogStartPath(WidgetDeck::normal)).path();
    QDir(home.path()).mkdir(QFileInfo(documents).fileName());
    const QString withFolder = paletteOpenStartPath({QStringLiteral("palette")});
    qputenv("HOME", oldHome);

    QCOMPARE(withoutFolder, home.path());
    QCOMPARE(saveWithoutFolder, home.path());
    QCOMPARE(withFolder, documents);
}

// After an export the load dialog opens in the export's folder, showing palette files, with no
// file name filled in.
void PaletteExchangeTest::loadDialogAfterAnExport()
{
    WidgetDeck deck;
    deck.reset();
    const DB::ColorEntry chip = normalChip(2, 3);
    StateStore().setMyPaletteEntry(QPoint(0, 0), DB::ItemIndex(WidgetDeck::normal, chip));
    MainWidget main(&currentMainWidget);
    QTemporaryDir folder;
    FileDialogs::setNextAnswer(folder.filePath(QStringLiteral("mine")), kGimpFilter);
    main.taskButton(kSaveButtonId)->click();
    QCOMPARE(StateStore().myPaletteLastSavePath(), folder.filePath(QStringLiteral("mine.gpl")));

    FileDialogs::setNextAnswer(QString());
    main.taskButton(2)->click();
    const FileDialogs::FileRequest load = FileDialogs::lastFileRequest();
    // Started in a folder, the dialog fills in no file name.
    QCOMPARE(load.directory, folder.path());
    QVERIFY(QFileInfo(load.directory).isDir());
    QVERIFY2(load.selectedFilter.endsWith(QStringLiteral("(*.palette)")),
             qPrintable(load.selectedFilter));
    QCOMPARE(load.filters, QStringList {load.selectedFilter});
    // Cancelled, it changes nothing.
    QCOMPARE(StateStore().myPaletteLastSavePath(), folder.filePath(QStringLiteral("mine.gpl")));
}

// The import entry, the file dialogs' filters and the clear question speak the language of the
// collection on show, also after a switch; a collection without the texts gets English.
void PaletteExchangeTest::textsFollowTheCollection()
{
    WidgetDeck deck;
    deck.reset();
    addText(deck, 2, QStringLiteral("mypalette.import.action"), QStringLiteral("Importer farger"));
    addText(deck, 2, QStringLiteral("common.filedialog.palettefile.filtername"),
            QStringLiteral("Palettfiler"));
    addText(deck, 2, QStringLiteral("common.filedialog.gplfile.filtername"),
            QStringLiteral("GIMP-palett"));
    addText(deck, 2, QStringLiteral("common.yes.button"), QStringLiteral("Ja"));
    addText(deck, 2, QStringLiteral("common.no.button"), QStringLiteral("Nei"));
    StateStore().setMyPaletteEntry(QPoint(0, 0),
                                   DB::ItemIndex(WidgetDeck::normal, normalChip(1, 1)));
    MainWidget main(&currentMainWidget);
    MyPaletteWidget *palette = main.myPalette();
    const auto clearButtons = [palette]() {
        palette->clearButton()->click();
        QMessageBox *question = palette->clearQuestion();
        const QStringList texts {question->button(QMessageBox::Yes)->text(),
                                 question->button(QMessageBox::No)->text()};
        question->button(QMessageBox::No)->click();
        return texts;
    };

    QCOMPARE(importEntry(main)->text(),
             QStringLiteral("Import colours from another program\u2026"));
    QVERIFY(saveDialogNameFilters(main).contains(QStringLiteral("GIMP palette (*.gpl)")));
    QCOMPARE(clearButtons(), (QStringList {QStringLiteral("Yes"), QStringLiteral("No")}));

    main.collectionChangedInteractively(WidgetDeck::duvalin);
    QCOMPARE(importEntry(main)->text(), QStringLiteral("Importer farger"));
    const QStringList filters = saveDialogNameFilters(main);
    QCOMPARE(filters.first(), QStringLiteral("Palettfiler (*.palette)"));
    QVERIFY(filters.contains(QStringLiteral("GIMP-palett (*.gpl)")));
    QCOMPARE(clearButtons(), (QStringList {QStringLiteral("Ja"), QStringLiteral("Nei")}));
}

TESSARY_REGISTER_TEST(PaletteExchangeTest);
