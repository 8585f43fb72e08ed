#include "Collection.h"
#include "CollectionOption.h"
#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "ColorText.h"
#include "CommandLine.h"
#include "Commands.h"
#include "PaletteImport.h"
#include "PaletteInterchange.h"
#include "PaletteModel.h"
#include "PaletteReader.h"
#include "StateStore.h"
#include "StatusCodes.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <optional>

namespace Corvane::Cli {

namespace {

const QString kShow = QStringLiteral("show");
const QString kConvert = QStringLiteral("convert");

// Thrown for a file the command cannot use: "halvorn palette: <message>", exit status 1.
struct FileError
{
    QString message;
};

// The exit status when a palette file read but some of its chips did not load: the rest is
// shown or written all the same.
constexpr int kSkippedChipsStatus = 3;

void warn(const QString &message)
{
    err() << "halvorn palette: " << message << '\n';
}

PaletteFileContents readPaletteArgument(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile())
        throw FileError {QStringLiteral("%1: no such file").arg(path)};
    if (!file.open(QIODevice::ReadOnly))
        throw FileError {QStringLiteral("%1: %2").arg(path, file.errorString())};
    DB::ensureCollections();
    const PaletteFileContents contents = readPalette(file.read(maxPaletteFileSize + 1));
    if (!contents.isPalette)
        throw FileError {QStringLiteral("%1: %2").arg(path, contents.error)};
    return contents;
}

// Whether a later accepted chip of the file takes the same cell, for every chip in file order.
QVector<bool> replacedChips(const PaletteFileContents &contents)
{
    QVector<bool> replaced(contents.chips.size(), false);
    QSet<int> laterCells;
    for (int i = int(contents.chips.size()) - 1; i >= 0; --i) {
        const PaletteFileChip &chip = contents.chips.at(i);
        if (!chip.accepted)
            continue;
        const int cell = chip.row * PaletteModel::columns + chip.column;
        replaced[i] = laterCells.contains(cell);
        laterCells.insert(cell);
    }
    return replaced;
}

QString chipText(const PaletteFileChip &chip)
{
    const QString cell = QStringLiteral("row %1, column %2").arg(chip.row).arg(chip.column);
    return chip.code.isEmpty() ? QStringLiteral("a chip at %1").arg(cell)
                               : QStringLiteral("chip %1 at %2").arg(chip.code, cell);
}

// Names on stderr each chip of the file that does not reach the palette, and each that a
// later chip replaces; the number of chips that did not load, for the exit status.
int reportSkippedChips(const QString &path, const PaletteFileContents &contents)
{
    const QVector<bool> replaced = replacedChips(contents);
    for (int i = 0; i < contents.chips.size(); ++i) {
        const PaletteFileChip &chip = contents.chips.at(i);
        if (!chip.accepted)
            warn(QStringLiteral("%1: skipped %2: %3").arg(path, chipText(chip), chip.reason));
        else if (replaced.at(i))
            warn(QStringLiteral("%1: %2 is replaced by a later chip for the same cell")
                     .arg(path, chipText(chip)));
    }
    if (contents.ignoredChips > 0)
        warn(QStringLiteral("%1: skipped the chips after the first %2 (%3 of them)")
                 .arg(path)
                 .arg(maxPaletteChips)
                 .arg(contents.ignoredChips));
    err().flush();
    return skippedChipCount(contents);
}

QString collectionName(const QUuid &uuid)
{
    QSharedPointer<DB::Collection> collection;
    return DB::loadCollection(uuid, collection) == DB::StatusOk ? collection->name() : QString();
}

// Every chip of the file that the palette takes, in document order: row, column, collection
// name, code, #RRGGBB. The others are named on stderr.
int showPalette(const QString &path)
{
    const PaletteFileContents contents = readPaletteArgument(path);
    const QVector<bool> replaced = replacedChips(contents);
    for (int i = 0; i < contents.chips.size(); ++i) {
        const PaletteFileChip &chip = contents.chips.at(i);
        if (chip.accepted && !replaced.at(i))
            out() << chip.row << '\t' << chip.column << '\t' << collectionName(chip.collection)
                  << '\t' << chip.entry.code() << '\t' << colorText(chip.entry.color()) << '\n';
    }
    out().flush();
    return reportSkippedChips(path, contents) > 0 ? kSkippedChipsStatus : 0;
}

constexpr int kDecimals = 4;

// The format OUT is written in: a palette file format or an export format.
struct OutputFormat
{
    std::optional<PaletteFileFormat> paletteFile;
    std::optional<PaletteExportFormat> exported;
};

OutputFormat formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("palette"), Qt::CaseInsensitive) == 0)
        return {XmlPalette, std::nullopt};
    if (suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return {PlainText, std::nullopt};
    if (const std::optional<PaletteExportFormat> exported = exportFormatForPath(path))
        return {std::nullopt, exported};
    throw UsageError(
        QStringLiteral("%1: OUT must end in .palette, .txt, .gpl, .ase, .css or .json").arg(path));
}

// The palette file IN as the picker would load it; chips that do not resolve are reported
// and counted in `skipped`.
PaletteFileContents readPaletteInput(const QString &input, int &skipped)
{
    const PaletteFileContents contents = readPaletteArgument(input);
    skipped = reportSkippedChips(input, contents);
    return contents;
}

// One line per match on stdout (name, #RRGGBB, difference, code and #RRGGBB of the chip), and
// a warning for each match farther than `limit`.
void reportMatches(const QVector<SwatchMatch> &matches, double limit)
{
    for (const SwatchMatch &match : matches) {
        const QString name = fieldText(match.swatch.name);
        const QString difference = QString::number(match.deltaE, 'f', kDecimals);
        out() << name << '\t' << colorText(match.swatch.color) << '\t' << difference << '\t'
              << match.chip.code() << '\t' << colorText(match.chip.color()) << '\n';
        if (match.deltaE <= limit)
            continue;
        const QString colour = name.isEmpty()
            ? colorText(match.swatch.color)
            : QStringLiteral("\"%1\" %2").arg(name, colorText(match.swatch.color));
        warn(QStringLiteral("%1 is %2 from the nearest chip %3, farther than %4; it is taken all "
                            "the same")
                 .arg(colour, difference, match.chip.code())
                 .arg(limit));
    }
    out().flush();
}

// The colours of a GIMP palette or swatch exchange file IN, each turned into the nearest chip
// of the collection and reported; a match farther than the collection's first
// "cie2000.delta.intervals" value gets a warning.
PaletteFileContents readSwatchInput(const QString &input, const std::optional<QString> &option)
{
    const QUuid collection = resolveCollection(option);
    DB::loadDisplayOrders(collection);
    CollectionSettings::setCurrentCollection(collection);
    const SwatchImport imported = importSwatchFile(input, collection);
    for (const QString &note : imported.file.notes)
        warn(QStringLiteral("%1: skipped %2").arg(input, note));
    if (imported.file.ignoredSwatches > 0)
        warn(QStringLiteral("%1: ignored %2 colours after the first %3")
                 .arg(input)
                 .arg(imported.file.ignoredSwatches)
                 .arg(maxSwatches));
    if (!imported.error.isEmpty())
        throw FileError {QStringLiteral("%1: %2").arg(input, imported.error)};
    reportMatches(imported.matches, imported.warningDistance);
    if (imported.palette.ignoredChips > 0)
        warn(QStringLiteral("only the first %1 colours fit the palette; %2 more %3 left out")
                 .arg(PaletteModel::cellCount)
                 .arg(imported.palette.ignoredChips)
                 .arg(imported.palette.ignoredChips == 1 ? QStringLiteral("is")
                                                         : QStringLiteral("are")));
    return imported.palette;
}

// The palette file IN with each chip replaced by the nearest chip of the collection named by
// `option`, in the same cell; each is reported as a .gpl colour is.
PaletteFileContents translatePaletteInput(const QString &input, const QString &option, int &skipped)
{
    const PaletteFileContents contents = readPaletteInput(input, skipped);
    const QUuid collection = resolveCollection(option);
    DB::loadDisplayOrders(collection);
    CollectionSettings::setCurrentCollection(collection);
    const PaletteTranslation translated = translatePalette(contents, collection);
    if (!translated.error.isEmpty())
        throw FileError {QStringLiteral("%1: %2").arg(input, translated.error)};
    reportMatches(translated.matches, translated.warningDistance);
    return translated.palette;
}

// The contents OUT is written from: a swatch file's colours as chips, a palette file as it
// is, or translated into the collection given. `skipped` counts the palette file's chips that
// did not load.
PaletteFileContents readInput(const QString &input, const std::optional<QString> &collection,
                              int &skipped)
{
    skipped = 0;
    if (isSwatchFilePath(input))
        return readSwatchInput(input, collection);
    return collection ? translatePaletteInput(input, *collection, skipped)
                      : readPaletteInput(input, skipped);
}

// Loads IN into a palette on a scratch store, so the user's My Palette stays as it is, and
// writes it to OUT in the format its extension names; chips of IN that did not load give
// their own exit status once OUT is written.
int convertPalette(const QString &input, const QString &output,
                   const std::optional<QString> &collectionOption)
{
    const OutputFormat format = formatOf(output);
    int skipped = 0;
    const PaletteFileContents contents = readInput(input, collectionOption, skipped);
    err().flush();

    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw FileError {QStringLiteral("cannot create a temporary folder")};
    PaletteModel palette(StateStore(scratch.filePath(QStringLiteral("state.ini"))));
    palette.load(contents);
    QString error;
    const bool written = format.exported ? exportPalette(palette, *format.exported, output, &error)
                                         : palette.saveTo(*format.paletteFile, output, &error);
    if (!written)
        throw FileError {QStringLiteral("%1: not written: %2").arg(output, error)};
    return skipped > 0 ? kSkippedChipsStatus : 0;
}

} // namespace

int runPalette(CommandLine &commandLine)
{
    commandLine.applyDataDir();
    const std::optional<QString> collection
        = commandLine.takeOption(QStringLiteral("--collection"));
    const QStringList arguments = commandLine.positionals();
    try {
        if (arguments.size() == 2 && arguments.first() == kShow && !collection)
            return showPalette(arguments.at(1));
        if (arguments.size() == 3 && arguments.first() == kConvert)
            return convertPalette(arguments.at(1), arguments.at(2), collection);
    } catch (const FileError &error) {
        err() << "halvorn palette: " << error.message << '\n';
        err().flush();
        return 1;
    }
    throw UsageError(QStringLiteral("expected show FILE or convert IN OUT [--collection C]"));
}

} // namespace Corvane::Cli
