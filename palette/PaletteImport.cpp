/*
 * Matches foreign colours to the nearest chips of a collection. candidatesOf loads the
 * collection's CIELAB values once per call, and matchNearest asks nearestChips for the single
 * closest chip to one reference value. importSwatchFile reads a swatch file, matches every colour
 * through matchSwatches and lays the matches out as palette contents with a warning distance.
 * translatePalette re-maps the chips of an existing palette onto another collection and keeps
 * their cells.
 */
#include "PaletteImport.h"

#include "CardQueries.h"
#include "CollectionSettings.h"
#include "ColorMath.h"
#include "NearestChips.h"
#include "PaletteInterchange.h"
#include "PaletteModel.h"
#include "StatusCodes.h"

namespace Corvane {

namespace {

// The nearest chip of `collection` (whose values `candidates` are) to `reference`; false when
// it does not load.
bool matchNearest(const QUuid &collection, const ChipLabValues &candidates,
                  const DB::LabEntry &reference, SwatchMatch &match)
{
    // Only one result is asked for; any status other than OK, or an empty answer, counts as no
    // match.
    QVector<ChipMatch> nearest;
    if (nearestChips(collection, candidates, reference, 1, nearest) != DB::StatusOk
        || nearest.isEmpty())
        return false;
    match.chip = nearest.first().chip;
    match.deltaE = nearest.first().deltaE;
    return true;
}

// The collection's values, or the status why there are none to match against.
int candidatesOf(const QUuid &collection, std::shared_ptr<const ChipLabValues> &candidates)
{
    // ChipLabValues::of reports through the pointer why nothing loaded; an empty set is also
    // refused, so callers may dereference `candidates` and expect every search to find a chip.
    int status = DB::StatusOk;
    candidates = ChipLabValues::of(collection, &status);
    if (status != DB::StatusOk)
        return status;
    return candidates->isEmpty() ? DB::StatusFailed : DB::StatusOk;
}

} // namespace

int matchSwatches(const QUuid &collection, const QVector<PaletteSwatch> &swatches,
                  QVector<SwatchMatch> &out)
{
    out.clear();
    std::shared_ptr<const ChipLabValues> candidates;
    if (const int status = candidatesOf(collection, candidates); status != DB::StatusOk)
        return status;
    // Matches are gathered locally and copied to `out` only when every swatch matched: one failure
    // returns with `out` still empty from the clear above.
    QVector<SwatchMatch> matches;
    for (const PaletteSwatch &swatch : swatches) {
        SwatchMatch match;
        match.swatch = swatch;
        if (!matchNearest(collection, *candidates, labFromColor(swatch.color), match))
            return DB::StatusFailed;
        matches.append(match);
    }
    out = matches;
    return DB::StatusOk;
}

double swatchWarningDistance(const QUuid &collection)
{
    // Never empty: the collection's values, or the single default.
    return CollectionSettings::cie2000DeltaIntervals(collection).first();
}

PaletteFileContents paletteContentsFromMatches(const QUuid &collection,
                                               const QVector<SwatchMatch> &matches,
                                               const QString &description)
{
    PaletteFileContents contents;
    contents.isPalette = true;
    contents.majorVersion = 3;
    contents.description = description;
    for (int index = 0; index < matches.size(); ++index) {
        // Matches past the last cell are counted, not placed: with N cells, N + 2 matches give N
        // chips and ignoredChips 2.
        if (index >= PaletteModel::cellCount) {
            ++contents.ignoredChips;
            continue;
        }
        const QPoint cell = PaletteModel::cellAt(index);
        PaletteFileChip chip;
        chip.row = cell.y();
        chip.column = cell.x();
        // Marked accepted because translatePalette and the reader skip chips that are not.
        chip.accepted = true;
        chip.collection = collection;
        chip.entry = matches.at(index).chip;
        contents.chips.append(chip);
    }
    return contents;
}

SwatchImport importSwatchFile(const QString &path, const QUuid &collection)
{
    SwatchImport result;
    result.file = readSwatchFile(path);
    if (!result.file.isValid) {
        result.error = result.file.error;
        return result;
    }
    // A file that reads but yields no colour is reported as an error, so an empty palette is never
    // produced.
    if (result.file.swatches.isEmpty()) {
        result.error = QStringLiteral("holds no RGB colour");
        return result;
    }
    const int status = matchSwatches(collection, result.file.swatches, result.matches);
    if (status != DB::StatusOk) {
        result.error = QStringLiteral("no chip of the collection to match (status %1)").arg(status);
        return result;
    }
    // The warning distance and palette are filled only once every colour matched; on any error
    // they keep their defaults.
    result.warningDistance = swatchWarningDistance(collection);
    result.palette = paletteContentsFromMatches(collection, result.matches, result.file.title);
    return result;
}

PaletteTranslation translatePalette(const PaletteFileContents &contents, const QUuid &collection)
{
    PaletteTranslation result;
    std::shared_ptr<const ChipLabValues> candidates;
    if (const int status = candidatesOf(collection, candidates); status != DB::StatusOk) {
        result.error = QStringLiteral("no chip of the collection to match (status %1)").arg(status);
        return result;
    }
    result.warningDistance = swatchWarningDistance(collection);
    // The contents are copied whole to keep the description and the other fields, then the chips
    // are rebuilt; chips not accepted are dropped, so `matches` and `palette.chips` stay one to
    // one.
    result.palette = contents;
    result.palette.chips.clear();
    for (const PaletteFileChip &chip : contents.chips) {
        if (!chip.accepted)
            continue;
        SwatchMatch match;
        match.swatch = {DB::chipLabel(chip.collection, chip.entry), chip.entry.color()};
        // The chip's own CIELAB value, as the picker's nearest-colour searches compare.
        if (!matchNearest(collection, *candidates, chip.entry.lab(), match)) {
            // One chip that fails ends the translation; `palette` and `matches` then hold only the
            // chips translated before it, so callers must check `error`.
            result.error = QStringLiteral("a chip of the collection does not load");
            return result;
        }
        // The copy keeps the chip's row and column, so the nearest chip lands in the same cell.
        PaletteFileChip translated = chip;
        translated.collection = collection;
        translated.entry = match.chip;
        result.palette.chips.append(translated);
        result.matches.append(match);
    }
    return result;
}

} // namespace Corvane
