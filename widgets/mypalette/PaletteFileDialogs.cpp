/*
 * Supplies the texts and decisions behind My Palette's file dialogs. These are the localised
 * filter strings, the start folders, how a typed path and chosen filter map to a save target, and
 * the notes, questions and warnings after saves, loads and imports. Texts come from the
 * collection's strings, with the English given here as the fallback where one exists.
 * paletteFileFilters builds every filter for a collection once. The other functions recognise a
 * chosen filter by comparing it with those strings, case-insensitively. writeImportedPalette
 * produces a palette file from imported contents through a throwaway store.
 */
#include "PaletteFileDialogs.h"

#include "PaletteModel.h"
#include "PaletteWriter.h"
#include "StateStore.h"
#include "ThemeResources.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace Corvane {

namespace {

// This key has no English fallback; paletteDialogStartPath appends the name to the documents
// folder.
const QString kDefaultFileNameKey = QStringLiteral("common.filedialog.palettefile.defaultfilename");
const QString kPaletteFilterKey = QStringLiteral("common.filedialog.palettefile.filtername");
const QString kTextFilterKey = QStringLiteral("common.filedialog.textfile.filtername");
const QString kAllPalettesFilterKey = QStringLiteral("common.filedialog.allpalettes.filtername");
const QString kAllPalettesEnglish = QStringLiteral("All palettes");
const QString kPaletteExtension = QStringLiteral("palette");
const QString kTextExtension = QStringLiteral("txt");
const QString kPalettePatterns = QStringLiteral("*.palette");
const QString kTextPatterns = QStringLiteral("*.txt");
// Produces the "name (patterns)" form that file dialogs split into a label and its patterns.
const QString kFilter = QStringLiteral("%1 (%2)");
// The import summary; the collection's texts, or these for collections made before them.
const QString kFarOneKey = QStringLiteral("mypalette.import.far.one");
const QString kFarOneEnglish = QStringLiteral(
    "%1 colour has no chip closer than \u0394E %2; it was still replaced by its nearest chip.");
const QString kFarManyKey = QStringLiteral("mypalette.import.far.many");
const QString kFarManyEnglish
    = QStringLiteral("%1 of the colours have no chip closer than \u0394E %2; each was still "
                     "replaced by its nearest chip.");
const QString kLeftOutOneKey = QStringLiteral("mypalette.import.leftout.one");
const QString kLeftOutOneEnglish
    = QStringLiteral("%1 more colour did not fit into My Palette and was left out.");
const QString kLeftOutManyKey = QStringLiteral("mypalette.import.leftout.many");
const QString kLeftOutManyEnglish
    = QStringLiteral("%1 more colours did not fit into My Palette and were left out.");

// The note on chips of a loaded file that did not load.
const QString kSkippedOneKey = QStringLiteral("mypalette.load.skipped.one");
const QString kSkippedOneEnglish
    = QStringLiteral("%1 chip of the file could not be loaded; its cell stays empty.");
const QString kSkippedManyKey = QStringLiteral("mypalette.load.skipped.many");
const QString kSkippedManyEnglish
    = QStringLiteral("%1 chips of the file could not be loaded; their cells stay empty.");
const QString kSkippedCellKey = QStringLiteral("mypalette.load.skipped.cell");
const QString kSkippedCellEnglish = QStringLiteral("row %1, column %2");
const QString kSkippedBeyondKey = QStringLiteral("mypalette.load.skipped.beyond");
// QString::arg fills %1 first, so %1 gets the count of chips left out and %2 the limit
// maxPaletteChips. A translation can put them in either order.
const QString kSkippedBeyondEnglish = QStringLiteral("Beyond the first %2 chips of the file: %1");
// A cause lists this many chips at most.
constexpr int kSkippedChipsShown = 6;

struct SkipText
{
    // One cause of an unloaded chip, with its text; %1 receives the list from skippedChipList.
    ChipSkip skip;
    QString key;
    QString english;
};

// In the order the note lists the causes.
const SkipText kSkipTexts[] = {
    {ChipSkip::CollectionMissing, QStringLiteral("mypalette.load.skipped.notinstalled"),
     QStringLiteral("Collection not installed: %1")},
    {ChipSkip::CollectionUnreadable, QStringLiteral("mypalette.load.skipped.unreadable"),
     QStringLiteral("Collection file cannot be read: %1")},
    {ChipSkip::ColourMissing, QStringLiteral("mypalette.load.skipped.colourgone"),
     QStringLiteral("Colour no longer in its collection: %1")},
    {ChipSkip::OutsidePalette, QStringLiteral("mypalette.load.skipped.outside"),
     QStringLiteral("Cell outside My Palette: %1")},
    {ChipSkip::NoColourNamed, QStringLiteral("mypalette.load.skipped.nocolour"),
     QStringLiteral("No colour named: %1")},
};

// The question before an import into a palette with chips, and its buttons.
const QString kImportQuestionKey = QStringLiteral("mypalette.import.question");
const QString kImportQuestionEnglish
    = QStringLiteral("My Palette already holds colours. Replace them with the imported colours, "
                     "or put the imported colours into the empty cells?");
const QString kReplaceKey = QStringLiteral("mypalette.import.replace");
const QString kReplaceEnglish = QStringLiteral("Replace");
const QString kFillKey = QStringLiteral("mypalette.import.fill");
const QString kFillEnglish = QStringLiteral("Fill empty cells");
const QString kCancelKey = QStringLiteral("common.cancel.button");
const QString kCancelEnglish = QStringLiteral("Cancel");
const QString kReplaceFileKey = QStringLiteral("mypalette.save.replace.question");
const QString kReplaceFileEnglish
    = QStringLiteral("\u201C%1\u201D already exists. Do you want to replace it?");

struct ProblemText
{
    PaletteFileProblem problem;
    QString key;
    QString english;
};

// Each problem's text takes the file's path as %1. A problem missing from this table shows the
// bare path (see paletteFileProblemText).
const ProblemText kProblemTexts[] = {
    {PaletteFileProblem::NotSaved, QStringLiteral("mypalette.save.error"),
     QStringLiteral("The palette could not be saved as \u201C%1\u201D.")},
    {PaletteFileProblem::NotOpened, QStringLiteral("mypalette.load.error.notopened"),
     QStringLiteral("\u201C%1\u201D cannot be opened: it is missing, read-only or in use.")},
    {PaletteFileProblem::NotAPalette, QStringLiteral("mypalette.load.error.notapalette"),
     QStringLiteral("\u201C%1\u201D is not a palette file.")},
    {PaletteFileProblem::NotImported, QStringLiteral("mypalette.import.error"),
     QStringLiteral("No colours could be imported from \u201C%1\u201D.")},
};

// The user's documents folder, or the home folder where there is none: a dialog told to start
// in a folder that does not exist opens elsewhere and proposes the folder's name as a file.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The text of `oneKey` for a count of one, else of `manyKey`, with the count as %1.
QString countedText(const QUuid &collection, int count, const QString &oneKey,
                    const QString &oneEnglish, const QString &manyKey, const QString &manyEnglish)
{
    // Any count other than one takes the plural text, zero included. For example, 3 gives the
    // "many" text with %1 as 3.
    const QString text = count == 1 ? DB::localeString(collection, oneKey, oneEnglish)
                                    : DB::localeString(collection, manyKey, manyEnglish);
    return text.arg(count);
}

} // namespace

PaletteFileFilters paletteFileFilters(const QUuid &collection)
{
    PaletteFileFilters filters;
    filters.paletteFileFilter
        = kFilter.arg(DB::localeString(collection, kPaletteFilterKey), kPalettePatterns);
    filters.textFileFilter
        = kFilter.arg(DB::localeString(collection, kTextFilterKey), kTextPatterns);
    // Each export filter stays paired with its format, so chosenExportFormat can map the filter
    // the user picked back to a format.
    for (const PaletteExportFormatInfo &info : paletteExportFormats()) {
        const QString name = DB::localeString(collection, info.nameKey, info.name);
        filters.exportFilters.append(
            {info.format, kFilter.arg(name, QStringLiteral("*.") + info.extension)});
    }
    // For extensions {"x","y"} this gives "*.x *.y".
    const QString swatchPatterns
        = QStringLiteral("*.") + swatchFileExtensions().join(QStringLiteral(" *."));
    filters.swatchImportFilter = kFilter.arg(
        DB::localeString(collection, swatchImportNameKey, swatchImportName), swatchPatterns);
    // Lets the open dialog show palette files and every importable format at once.
    filters.allPalettesFilter
        = kFilter.arg(DB::localeString(collection, kAllPalettesFilterKey, kAllPalettesEnglish),
                      kPalettePatterns + QLatin1Char(' ') + swatchPatterns);
    return filters;
}

QStringList loadDialogFilters(const PaletteFileFilters &filters)
{
    // The first entry is what load preselects. After it come palette files, then only those export
    // formats whose extension can also be imported, in paletteExportFormats order.
    QStringList result {filters.allPalettesFilter, filters.paletteFileFilter};
    for (const PaletteExportFormatInfo &info : paletteExportFormats()) {
        if (!swatchFileExtensions().contains(info.extension))
            continue;
        for (const auto &[format, filter] : filters.exportFilters) {
            if (format == info.format)
                result << filter;
        }
    }
    return result;
}

QString paletteDialogStartPath(const QUuid &collection)
{
    const QString lastPath = StateStore().myPaletteLastSavePath();
    const QFileInfo last(lastPath);
    // The last path is proposed only while it still names an existing file; otherwise the dialog
    // starts at the default name in the documents folder.
    if (!lastPath.isEmpty() && last.isFile() && last.dir().exists())
        return lastPath;
    return documentsFolder() + QDir::separator()
        + DB::localeString(collection, kDefaultFileNameKey);
}

QString paletteOpenStartPath(const QStringList &extensions)
{
    const QString lastPath = StateStore().myPaletteLastSavePath();
    const QFileInfo last(lastPath);
    // Without a last path, or when its folder is gone, the dialog starts in the documents folder.
    if (lastPath.isEmpty() || !last.dir().exists())
        return documentsFolder();
    // The last file is proposed only when its extension is one of those offered. For example, an
    // earlier export whose type is not openable yields just its folder, so the dialog proposes no
    // file its filters hide.
    if (last.isFile() && extensions.contains(last.suffix(), Qt::CaseInsensitive))
        return lastPath;
    return last.absolutePath();
}

SaveDialogFilters saveDialogFilters(const PaletteFileFilters &filters, bool textAllowed,
                                    PaletteFileFormat lastFormat, const QString &proposedPath)
{
    SaveDialogFilters result;
    result.filters << filters.paletteFileFilter;
    if (textAllowed)
        result.filters << filters.textFileFilter;
    // Text is preselected only when it is offered and was also the last format saved.
    result.selected = textAllowed && lastFormat == PlainText ? filters.textFileFilter
                                                             : filters.paletteFileFilter;
    // A proposed path with an export format's extension preselects that export filter over the
    // choice above, so a repeated export keeps its format.
    const std::optional<PaletteExportFormat> proposedFormat = exportFormatForPath(proposedPath);
    for (const auto &[format, filter] : filters.exportFilters) {
        result.filters << filter;
        if (proposedFormat == format)
            result.selected = filter;
    }
    return result;
}

PaletteFileFormat chosenSaveFormat(const QString &chosenFilter, const QString &textFilter,
                                   bool textAllowed)
{
    // Any filter other than the offered text filter yields the palette format, export filters
    // included. saveTarget checks exports before calling this.
    return textAllowed && chosenFilter.compare(textFilter, Qt::CaseInsensitive) == 0 ? PlainText
                                                                                     : XmlPalette;
}

std::optional<PaletteExportFormat> chosenExportFormat(const QString &chosenFilter,
                                                      const PaletteFileFilters &filters)
{
    for (const auto &[format, filter] : filters.exportFilters) {
        if (chosenFilter.compare(filter, Qt::CaseInsensitive) == 0)
            return format;
    }
    return std::nullopt;
}

QString withExportExtension(const QString &path, PaletteExportFormat format)
{
    // The extension is appended even when another one is present. For example, "a.txt" chosen for
    // an export becomes "a.txt" plus the export's extension.
    if (exportFormatForPath(path) == format)
        return path;
    for (const PaletteExportFormatInfo &info : paletteExportFormats()) {
        if (info.format == format)
            return path + QLatin1Char('.') + info.extension;
    }
    // Reached only for a format with no entry in paletteExportFormats; the path then stays as
    // typed.
    return path;
}

SaveTarget saveTarget(const QString &path, const QString &chosenFilter,
                      const PaletteFileFilters &filters, bool textAllowed)
{
    const QString suffix = QFileInfo(path).suffix();
    // The typed extension takes precedence over the chosen filter. ".palette" always means the
    // palette format.
    if (suffix.compare(kPaletteExtension, Qt::CaseInsensitive) == 0)
        return {XmlPalette, std::nullopt, path};
    // When text is not offered, ".txt" is not recognised here. "a.txt" with the palette filter
    // then becomes "a.txt.palette".
    if (textAllowed && suffix.compare(kTextExtension, Qt::CaseInsensitive) == 0)
        return {PlainText, std::nullopt, path};
    if (const std::optional<PaletteExportFormat> typed = exportFormatForPath(path))
        return {std::nullopt, typed, path};
    // A name with no known extension takes the chosen export filter's format and extension.
    if (const std::optional<PaletteExportFormat> chosen = chosenExportFormat(chosenFilter, filters))
        return {std::nullopt, chosen, withExportExtension(path, *chosen)};
    const PaletteFileFormat format
        = chosenSaveFormat(chosenFilter, filters.textFileFilter, textAllowed);
    const QString &extension = format == PlainText ? kTextExtension : kPaletteExtension;
    // Otherwise the chosen filter picks palette or text. For example, "colours" with the offered
    // text filter becomes "colours.txt" in text format.
    return {format, std::nullopt, path + QLatin1Char('.') + extension};
}

// The contents go through a palette model on a scratch store, which writes them as the
// palette file format; the user's own palette and settings stay untouched.
bool writeImportedPalette(const PaletteFileContents &contents, const QString &path, QString *error)
{
    QTemporaryDir scratch;
    // The store's file lives in a temporary folder that is deleted when this function returns.
    PaletteModel palette(StateStore(scratch.filePath(QStringLiteral("state.ini"))));
    palette.load(contents);
    return writePaletteFile(paletteXml(palette), path, error);
}

QString importSummary(const QUuid &collection, int farColors, double warningDistance,
                      int ignoredColors)
{
    QStringList lines;
    // The far-colour text gets its count as %1, then the warning distance as %2.
    if (farColors > 0)
        lines << countedText(collection, farColors, kFarOneKey, kFarOneEnglish, kFarManyKey,
                             kFarManyEnglish)
                     .arg(warningDistance);
    if (ignoredColors > 0)
        lines << countedText(collection, ignoredColors, kLeftOutOneKey, kLeftOutOneEnglish,
                             kLeftOutManyKey, kLeftOutManyEnglish);
    // Returns an empty string when there is nothing to report, and callers show nothing.
    return lines.join(QLatin1Char('\n'));
}

// The chips of one cause, by their codes where the file holds them, else by their cells.
QString skippedChipList(const QUuid &collection, const QVector<const PaletteFileChip *> &chips)
{
    QStringList names;
    for (const PaletteFileChip *chip : chips.mid(0, kSkippedChipsShown)) {
        // A chip whose code the file does not give is named by its row and column instead.
        names << (chip->code.isEmpty()
                      ? DB::localeString(collection, kSkippedCellKey, kSkippedCellEnglish)
                            .arg(chip->row)
                            .arg(chip->column)
                      : chip->code);
    }
    if (chips.size() > kSkippedChipsShown)
        names << QStringLiteral("\u2026");
    return names.join(QStringLiteral(", "));
}

QString skippedChipsNote(const QUuid &collection, const PaletteFileContents &contents)
{
    const int count = skippedChipCount(contents);
    // A file whose chips all loaded gets no note.
    if (count == 0)
        return QString();
    QStringList lines {countedText(collection, count, kSkippedOneKey, kSkippedOneEnglish,
                                   kSkippedManyKey, kSkippedManyEnglish)};
    // Causes follow kSkipTexts' order, and only causes with at least one unaccepted chip get a
    // line.
    for (const SkipText &text : kSkipTexts) {
        QVector<const PaletteFileChip *> chips;
        for (const PaletteFileChip &chip : contents.chips) {
            if (!chip.accepted && chip.skip == text.skip)
                chips.append(&chip);
        }
        if (!chips.isEmpty())
            lines << DB::localeString(collection, text.key, text.english)
                         .arg(skippedChipList(collection, chips));
    }
    // The chips counted in ignoredChips get a line of their own, after the causes.
    if (contents.ignoredChips > 0)
        lines << DB::localeString(collection, kSkippedBeyondKey, kSkippedBeyondEnglish)
                     .arg(contents.ignoredChips)
                     .arg(maxPaletteChips);
    return lines.join(QLatin1Char('\n'));
}

QString importQuestionText(const QUuid &collection)
{
    return DB::localeString(collection, kImportQuestionKey, kImportQuestionEnglish);
}

QStringList importQuestionButtons(const QUuid &collection)
{
    // The indices here are the ones importFrom casts to ImportChoice, so this order must not
    // change.
    return {DB::localeString(collection, kReplaceKey, kReplaceEnglish),
            DB::localeString(collection, kFillKey, kFillEnglish),
            DB::localeString(collection, kCancelKey, kCancelEnglish)};
}

QString replaceFileQuestionText(const QUuid &collection, const QString &path)
{
    // The path is shown with the platform's own separators.
    return DB::localeString(collection, kReplaceFileKey, kReplaceFileEnglish)
        .arg(QDir::toNativeSeparators(path));
}

QString paletteFileProblemText(const QUuid &collection, PaletteFileProblem problem,
                               const QString &path)
{
    for (const ProblemText &text : kProblemTexts) {
        if (text.problem == problem)
            return DB::localeString(collection, text.key, text.english)
                .arg(QDir::toNativeSeparators(path));
    }
    return QDir::toNativeSeparators(path);
}

} // namespace Corvane
