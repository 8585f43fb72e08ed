#pragma once

#include "ColorEntry.h"

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <QVector>

namespace Corvane {

// Reading XML palette files ("veltra-palette", versions 3.0 and 2.0) and resolving their
// chips against the installed collections.

// Larger files are not read: a palette of 24 chips takes a few kilobytes, and the parsed
// document of a file takes many times its size.
constexpr qint64 maxPaletteFileSize = 1024 * 1024;

// Chip elements after this many are ignored: the palette has 24 cells, and each chip costs
// database lookups (a collection that is not installed, a scan of the collection folder).
constexpr int maxPaletteChips = 256;

// Why a chip of the file was not accepted.
enum class ChipSkip {
    None, // accepted
    OutsidePalette, // its cell is not one of My Palette's
    NoColourNamed, // no entry element, or no search phrase
    CollectionMissing, // its collection is not installed (or the file names none)
    CollectionUnreadable, // the file of its collection does not open
    ColourMissing // its collection has no such colour (any more), or the code differs
};

// One "chip" element of the file, in document order.
struct PaletteFileChip
{
    int row = 0;
    int column = 0;
    bool accepted = false;
    QUuid collection; // the chip's collection once accepted
    DB::ColorEntry entry; // the colour once accepted
    QString code; // the colour code (version 3) or search phrase (version 2) the file holds
    ChipSkip skip = ChipSkip::None;
    QString reason; // why the chip was not accepted
};

struct PaletteFileContents
{
    bool isPalette = false; // the version and system passed: the palette is to be replaced
    QString error; // why the file is not a palette
    int majorVersion = 0;
    QString description;
    QVector<PaletteFileChip> chips;
    int ignoredChips = 0; // chip elements beyond maxPaletteChips
};

// How many chips of the contents do not reach the palette for want of their colour: those not
// accepted, and those beyond maxPaletteChips. A chip replaced by a later one for the same cell
// did load and is not counted.
int skippedChipCount(const PaletteFileContents &contents);

// How reading a palette file from disk ended.
enum class PaletteFileRead {
    NotOpened, // missing, not a file, read-only or held by another program
    Read // the bytes were read; the contents tell whether they are a palette
};

// Reads the palette file at `path` as the picker loads it: a file that cannot be opened for
// writing too (read-only, or held by another program) is not read; larger files than
// maxPaletteFileSize are refused without being read whole. `error` tells why on NotOpened.
PaletteFileRead readPaletteFile(const QString &path, PaletteFileContents &contents,
                                QString *error = nullptr);

// Parses the bytes of a palette file (no network, no DTD, no entity expansion) and resolves
// each chip: version 3 by collection uuid, card and position, checked against the colour
// code; version 2 by the search phrase in the collection the root's system names.
PaletteFileContents readPalette(const QByteArray &bytes);

} // namespace Corvane
