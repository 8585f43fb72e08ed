/*
 * Resolves colours to chips: nearestChips turns the row ids of a CIEDE2000 search into loaded
 * chips, and chipForColor tries three lookups in turn, a chip code, an exact RGB match, then the
 * nearest chip of the shown collection within its first delta interval. The CIELAB values are
 * fetched through the source only in that last step.
 */
#include "NearestChips.h"

#include "CardQueries.h"
#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "ColorMath.h"
#include "StatusCodes.h"

namespace Corvane {

namespace {

bool chipOfCode(const QStringList &codes, DB::ColorEntry &chip)
{
    for (const QString &code : codes) {
        // Codes are tried in their given order; the first one found in an enabled collection wins.
        if (!code.isEmpty() && DB::findRowByCodeInEnabledCollections(code, chip) == DB::StatusOk)
            return true;
    }
    return false;
}

// The nearest chip of the collection on show, when it differs by less than the first
// difference interval of that collection.
bool nearChip(const QColor &color, const QUuid &shownCollection, const LabValuesSource &labValues,
              DB::ColorEntry &chip)
{
    if (!labValues)
        return false;
    const QVector<double> intervals = CollectionSettings::cie2000DeltaIntervals(shownCollection);
    QVector<ChipMatch> matches;
    if (nearestChips(shownCollection, labValues(), labFromColor(color), 1, matches) != DB::StatusOk
        || matches.isEmpty() || intervals.isEmpty() || matches.first().deltaE >= intervals.first())
        return false;
    chip = matches.first().chip;
    return true;
}

} // namespace

int nearestChips(const QUuid &collection, const ChipLabValues &labValues,
                 const DB::LabEntry &reference, int count, QVector<ChipMatch> &out)
{
    out.clear();
    QVector<NearestMatch> nearest;
    labValues.findNearest(reference, count, nearest);
    int status = DB::StatusOk;
    for (const NearestMatch &match : std::as_const(nearest)) {
        ChipMatch chipMatch;
        chipMatch.deltaE = match.deltaE;
        const int loaded = DB::loadRowById(collection, match.rowId, chipMatch.chip);
        chipMatch.loaded = loaded == DB::StatusOk;
        if (!chipMatch.loaded && status == DB::StatusOk)
            status = loaded;
        out.append(chipMatch);
    }
    return status;
}

bool chipForColor(const QColor &color, const QStringList &codes, const QUuid &shownCollection,
                  const LabValuesSource &labValues, QUuid &collection, DB::ColorEntry &chip)
{
    const bool found = chipOfCode(codes, chip)
        || DB::findRowByRgbInEnabledCollections(color, chip) == DB::StatusOk
        || nearChip(color, shownCollection, labValues, chip);
    if (!found)
        return false;
    // Each of the three lookups fills chip, so its collection id gives the uuid for any path.
    collection = DB::collectionUuidForDbId(chip.collectionId);
    return true;
}

} // namespace Corvane
