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

const QString kDefaultFileNameKey = QStringLiteral("common.filedialog.palettefile.defaultfilename");
const QString kPaletteFilterKey = QStringLiteral("common.filedialog.palettefile.filtername");
const QString kTextFilterKey = QStringLiteral("common.filedialog.textfile.filtername");
const QString kPalettePatterns = QStringLiteral("*.palette");
const QString kTextPatterns = QStringLiteral("*.txt");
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

struct ProblemText
{
    PaletteFileProblem problem;
    QString key;
    QString english;
};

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
    for (const PaletteExportFormatInfo &info : paletteExportFormats()) {
        const QString name = DB::localeString(collection, info.nameKey, info.name);
        filters.exportFilters.append(
            {info.format, kFilter.arg(name, QStringLiteral("*.") + info.extension)});
    }
    filters.swatchImportFilter
        = kFilter.arg(DB::localeString(collection, swatchImportNameKey, swatchImportName),
                      QStringLiteral("*.") + swatchFileExtensions().join(QStringLiteral(" *.")));
    return filters;
}

QString paletteDialogStartPath(const QUuid &collection)
{
    const QString lastPath = StateStore().myPaletteLastSavePath();
    const QFileInfo last(lastPath);
    if (!lastPath.isEmpty() && last.isFile() && last.dir().exists())
        return lastPath;
    return documentsFolder() + QDir::separator()
        + DB::localeString(collection, kDefaultFileNameKey);
}

QString paletteOpenStartPath(const QStringList &extensions)
{
    const QString lastPath = StateStore().myPaletteLastSavePath();
    const QFileInfo last(lastPath);
    if (lastPath.isEmpty() || !last.dir().exists())
        return documentsFolder();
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
    result.selected = textAllowed && lastFormat == PlainText ? filters.textFileFilter
                                                             : filters.paletteFileFilter;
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
    if (exportFormatForPath(path) == format)
        return path;
    for (const PaletteExportFormatInfo &info : paletteExportFormats()) {
        if (info.format == format)
            return path + QLatin1Char('.') + info.extension;
    }
    return path;
}

// The contents go through a palette model on a scratch store, which writes them as the
// palette file format; the user's own palette and settings stay untouched.
bool writeImportedPalette(const PaletteFileContents &contents, const QString &path, QString *error)
{
    QTemporaryDir scratch;
    PaletteModel palette(StateStore(scratch.filePath(QStringLiteral("state.ini"))));
    palette.load(contents);
    return writePaletteFile(paletteXml(palette), path, error);
}

QString importSummary(const QUuid &collection, int farColors, double warningDistance,
                      int ignoredColors)
{
    QStringList lines;
    if (farColors > 0)
        lines << countedText(collection, farColors, kFarOneKey, kFarOneEnglish, kFarManyKey,
                             kFarManyEnglish)
                     .arg(warningDistance);
    if (ignoredColors > 0)
        lines << countedText(collection, ignoredColors, kLeftOutOneKey, kLeftOutOneEnglish,
                             kLeftOutManyKey, kLeftOutManyEnglish);
    return lines.join(QLatin1Char('\n'));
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
