/*
 * Exports My Palette to swatch formats and reads swatch files. The export table pairs each format
 * with its label key, fallback label and extension; exportFormatForPath picks a format from a
 * path's extension. exportPalette collects the filled cells in reading order, turns them into
 * bytes through the matching writer, titled by the description, and writes them with
 * replaceFileContents. On the reading side, isSwatchFile recognises a file by extension or by its
 * first bytes, and readSwatchFile reads a bounded number of bytes and lets readSwatchBytes pick
 * the reader.
 */
#include "PaletteInterchange.h"

#include "AseFormat.h"
#include "CssFormat.h"
#include "GplFormat.h"
#include "JsonPaletteFormat.h"
#include "PaletteModel.h"
#include "PaletteWriter.h"

#include <QFile>
#include <QFileInfo>

namespace Corvane {

namespace {

const QString kGplExtension = QStringLiteral("gpl");
const QString kAseExtension = QStringLiteral("ase");
const QString kDefaultTitle = QStringLiteral("Tessary palette");
const QByteArray kAseSignature("ASEF");
const QByteArray kGplSignature("GIMP Palette");
const QByteArray kByteOrderMark("\xEF\xBB\xBF");
const QString kPaletteExtension = QStringLiteral("palette");

bool hasExtension(const QString &path, const QString &extension)
{
    // The suffix is the text after the last dot, compared without case: "Colours.GPL" and
    // "a.tar.gpl" both match "gpl".
    return QFileInfo(path).suffix().compare(extension, Qt::CaseInsensitive) == 0;
}

} // namespace

const QString swatchImportNameKey = QStringLiteral("common.filedialog.swatchfile.filtername");
const QString swatchImportName = QStringLiteral("GIMP palettes and Adobe Swatch Exchange files");

QVector<PaletteExportFormatInfo> paletteExportFormats()
{
    return {
        {PaletteExportFormat::GimpPalette, QStringLiteral("common.filedialog.gplfile.filtername"),
         QStringLiteral("GIMP palette"), kGplExtension},
        {PaletteExportFormat::AdobeSwatchExchange,
         QStringLiteral("common.filedialog.asefile.filtername"),
         QStringLiteral("Adobe Swatch Exchange"), kAseExtension},
        {PaletteExportFormat::CssProperties, QStringLiteral("common.filedialog.cssfile.filtername"),
         QStringLiteral("CSS custom properties"), QStringLiteral("css")},
        {PaletteExportFormat::JsonPalette, QStringLiteral("common.filedialog.jsonfile.filtername"),
         QStringLiteral("JSON palette"), QStringLiteral("json")},
    };
}

std::optional<PaletteExportFormat> exportFormatForPath(const QString &path)
{
    // The first format whose extension matches wins; a path with no matching extension gives
    // nullopt.
    for (const PaletteExportFormatInfo &info : paletteExportFormats()) {
        if (hasExtension(path, info.extension))
            return info.format;
    }
    return std::nullopt;
}

QVector<PaletteSwatch> paletteSwatches(const PaletteModel &palette)
{
    QVector<PaletteSwatch> swatches;
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        const QPoint cell = PaletteModel::cellAt(index);
        if (palette.hasChip(cell))
            swatches.append({palette.nameAt(cell), palette.colorAt(cell)});
    }
    return swatches;
}

QByteArray exportFileContents(const QVector<PaletteSwatch> &swatches, const QString &title,
                              PaletteExportFormat format)
{
    switch (format) {
    case PaletteExportFormat::GimpPalette:
        return GplFormat::write(swatches, title);
    case PaletteExportFormat::AdobeSwatchExchange:
        return AseFormat::write(swatches);
    case PaletteExportFormat::CssProperties:
        return CssFormat::write(swatches, title);
    case PaletteExportFormat::JsonPalette:
        return JsonPaletteFormat::write(swatches, title);
    }
    // Reached only for a value outside the enumerators; exportPalette reports the empty result as
    // an unknown format.
    return QByteArray();
}

bool exportPalette(const PaletteModel &palette, PaletteExportFormat format, const QString &path,
                   QString *error)
{
    const QVector<PaletteSwatch> swatches = paletteSwatches(palette);
    if (swatches.isEmpty()) {
        if (error)
            *error = QStringLiteral("the palette holds no chip");
        return false;
    }
    // simplified() turns runs of whitespace and line breaks into single spaces, so a description
    // spread over several lines becomes a one-line title; a blank one falls back to the default
    // title.
    const QString description = palette.description().simplified();
    const QByteArray bytes
        = exportFileContents(swatches, description.isEmpty() ? kDefaultTitle : description, format);
    // Any empty result is reported as an unknown format, whether it comes from the fall-through
    // above or from a writer.
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("unknown export format");
        return false;
    }
    return replaceFileContents(bytes, path, error);
}

QStringList swatchFileExtensions()
{
    return {kGplExtension, kAseExtension};
}

bool isSwatchFilePath(const QString &path)
{
    return swatchFileExtensions().contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

bool isSwatchFile(const QString &path)
{
    if (isSwatchFilePath(path))
        return true;
    // A path ending in ".palette" is refused without being opened, even when its bytes would start
    // with a swatch signature.
    if (hasExtension(path, kPaletteExtension))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only enough bytes are read for the optional byte order mark plus the longer signature; one
    // mark is skipped, so a text palette saved with it is still recognised.
    QByteArray start = file.read(kByteOrderMark.size() + kGplSignature.size());
    if (start.startsWith(kByteOrderMark))
        start.remove(0, kByteOrderMark.size());
    return start.startsWith(kAseSignature) || start.startsWith(kGplSignature);
}

SwatchFileContents readSwatchBytes(const QByteArray &bytes, const QString &path)
{
    // The extension decides first. A ".gpl" path, or any other path whose bytes lack the ASE
    // signature, goes to the text reader, so an unrecognised file gets that reader's error;
    // "colours.txt" starting with the signature is read as ASE.
    if (hasExtension(path, kAseExtension))
        return AseFormat::read(bytes);
    if (hasExtension(path, kGplExtension) || !bytes.startsWith(kAseSignature))
        return GplFormat::read(bytes);
    return AseFormat::read(bytes);
}

SwatchFileContents readSwatchFile(const QString &path)
{
    SwatchFileContents contents;
    QFile file(path);
    // Checked before opening, so a folder or a missing path reports "no such file" rather than an
    // open error.
    if (!QFileInfo(path).isFile()) {
        contents.error = QStringLiteral("no such file");
        return contents;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        contents.error = file.errorString();
        return contents;
    }
    // One byte more than allowed is enough to refuse a huge file.
    return readSwatchBytes(file.read(maxSwatchFileSize + 1), path);
}

} // namespace Corvane
