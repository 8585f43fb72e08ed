#pragma once

#include "PaletteSwatch.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace Corvane {

class PaletteModel;

// Exchanging My Palette with other programs: exports to GIMP palettes, Adobe Swatch
// Exchange, CSS custom properties and JSON; imports of GIMP palettes and Adobe Swatch
// Exchange files as named RGB colours (PaletteImport matches them to chips).

enum class PaletteExportFormat { GimpPalette, AdobeSwatchExchange, CssProperties, JsonPalette };

struct PaletteExportFormatInfo
{
    PaletteExportFormat format;
    QString nameKey; // the locale key of the format's name in a file dialog's filter
    QString name; // the English name, e.g. "GIMP palette"
    QString extension; // without the dot, e.g. "gpl"
};

// Every export format in the order a save dialog offers them.
QVector<PaletteExportFormatInfo> paletteExportFormats();

// The export format whose extension `path` ends in, ignoring case.
std::optional<PaletteExportFormat> exportFormatForPath(const QString &path);

// The filled cells of the palette in reading order, each with its chip label and colour.
QVector<PaletteSwatch> paletteSwatches(const PaletteModel &palette);

// The file contents of `swatches` in `format`; `title` names the palette where the format
// has a place for it.
QByteArray exportFileContents(const QVector<PaletteSwatch> &swatches, const QString &title,
                              PaletteExportFormat format);

// Writes the palette's chips (and its description as the title) to `path` through a
// temporary file that replaces the target only when complete. False with `error` set when
// the palette holds no chip or the file cannot be written; an earlier file then stays.
bool exportPalette(const PaletteModel &palette, PaletteExportFormat format, const QString &path,
                   QString *error = nullptr);

// The files readSwatchFile reads: the locale key and English name of their file dialog
// filter, and their extensions without the dot.
extern const QString swatchImportNameKey;
extern const QString swatchImportName;
QStringList swatchFileExtensions();

// Whether `path` ends in an extension readSwatchFile reads (.gpl or .ase, ignoring case).
bool isSwatchFilePath(const QString &path);

// Whether the file at `path` is to be imported rather than loaded as a palette file: it ends in
// an extension readSwatchFile reads, or, under any extension other than ".palette", starts as
// a GIMP palette or a swatch exchange file does.
bool isSwatchFile(const QString &path);

// Reads a GIMP palette or an Adobe Swatch Exchange file: chosen by the extension of `path`,
// else by the file's first bytes.
SwatchFileContents readSwatchBytes(const QByteArray &bytes, const QString &path);

// Opens and reads the file at `path`; files larger than maxSwatchFileSize are refused
// without being read whole.
SwatchFileContents readSwatchFile(const QString &path);

} // namespace Corvane
