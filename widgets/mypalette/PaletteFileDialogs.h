#pragma once

#include "Enums.h"
#include "PaletteInterchange.h"
#include "PaletteReader.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVector>

#include <optional>

namespace Corvane {

// The choices behind the save, load and import dialogs of My Palette.

// The file dialog filters of the palette files, named in the language of a collection: the
// name, then the patterns in parentheses.
struct PaletteFileFilters
{
    QString paletteFileFilter; // the palette files, "*.palette"
    QString textFileFilter; // the text export, "*.txt"
    // The formats other programs read, in the order of paletteExportFormats.
    QVector<QPair<PaletteExportFormat, QString>> exportFilters;
    QString swatchImportFilter; // the files an import reads
    QString allPalettesFilter; // every file the load dialog opens: palette files and imports
};

PaletteFileFilters paletteFileFilters(const QUuid &collection);

// Where the save dialog opens: the last saved or loaded file while it and its folder exist,
// else the collection's default file name in the user's documents folder.
QString paletteDialogStartPath(const QUuid &collection);

// Where a dialog that opens files with one of `extensions` starts: the last saved or loaded
// file when it exists and has one of them; else that file's folder while it exists; else the
// user's documents folder. So the dialog never proposes a name its filter hides.
QString paletteOpenStartPath(const QStringList &extensions);

struct SaveDialogFilters
{
    QStringList filters;
    QString selected;
};

// The palette filter, plus the text filter when the collection allows text exports, then
// the filters of the formats other programs read. Preselected is the export filter of the
// file the dialog proposes when it names an export format, else the text filter when it is
// offered and was the last format saved, else the palette filter.
SaveDialogFilters saveDialogFilters(const PaletteFileFilters &filters, bool textAllowed,
                                    PaletteFileFormat lastFormat,
                                    const QString &proposedPath = QString());

// The filters of the load dialog: all palettes first, then the palette files and each format
// an import reads.
QStringList loadDialogFilters(const PaletteFileFilters &filters);

// The format of the filter the user chose.
PaletteFileFormat chosenSaveFormat(const QString &chosenFilter, const QString &textFilter,
                                   bool textAllowed);

// The export format of the filter the user chose, when it is one of them.
std::optional<PaletteExportFormat> chosenExportFormat(const QString &chosenFilter,
                                                      const PaletteFileFilters &filters);

// `path` with the format's extension added when it does not end in it already.
QString withExportExtension(const QString &path, PaletteExportFormat format);

// What a save writes where: a palette file or text export, or an export for other programs.
struct SaveTarget
{
    std::optional<PaletteFileFormat> paletteFile;
    std::optional<PaletteExportFormat> exported;
    QString path;
};

// The extension the user typed chooses the format when it is one the dialog offers (".txt"
// only when the collection allows text exports); a name without such an extension gets the
// chosen filter's format and extension.
SaveTarget saveTarget(const QString &path, const QString &chosenFilter,
                      const PaletteFileFilters &filters, bool textAllowed);

// The note after loading a palette file some of whose chips did not load, in the language of
// `collection`: how many, and for each cause the chips' codes (or cells); empty when every
// chip loaded.
QString skippedChipsNote(const QUuid &collection, const PaletteFileContents &contents);

// The question before an import into a palette that holds chips, its buttons in the order of
// ImportChoice, and the question before a save replaces a file the user did not name as such.
enum class ImportChoice { Replace, FillEmptyCells, Cancel };
QString importQuestionText(const QUuid &collection);
QStringList importQuestionButtons(const QUuid &collection);
QString replaceFileQuestionText(const QUuid &collection, const QString &path);

// Writes `contents` as a palette file at `path`, so that an imported palette is loaded like
// any palette file. False with `error` set when it cannot be written.
bool writeImportedPalette(const PaletteFileContents &contents, const QString &path, QString *error);

// The user's summary of an import, in the language of `collection`: how many colours found no
// close chip (and were still replaced by their nearest chip) and how many did not fit; empty
// when there is nothing to say.
QString importSummary(const QUuid &collection, int farColors, double warningDistance,
                      int ignoredColors);

enum class PaletteFileProblem {
    NotSaved, // the palette could not be written
    NotOpened, // the file is missing, read-only or in use
    NotAPalette, // the file opened but holds no palette
    NotImported // no colours could be read from another program's file
};

// The message of a file problem in the language of `collection`, naming the file.
QString paletteFileProblemText(const QUuid &collection, PaletteFileProblem problem,
                               const QString &path);

} // namespace Corvane
