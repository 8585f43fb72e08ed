/*
 * Matches a capture file's contents to colour chips. Names are looked up first; then each object
 * whose name finds nothing but that carries a CIELAB value is matched by colour against the kept
 * values of every capture collection. loadCaptureCandidates gathers those values at most once per
 * matchCaptureContents call. findNearestCaptureChip picks the single nearest chip across them and
 * loads its row, and isListed keeps each chip to one entry. captureChips keeps only the chips, for
 * callers that need nothing else.
 */
#include "CaptureMatching.h"

#include "CardQueries.h"
#include "CollectionRegistry.h"
#include "ColorMath.h"
#include "StatusCodes.h"

namespace Corvane {

namespace {

// A chip is identified by its id together with its collection, so equal ids from two collections
// count as different chips.
bool isListed(const QVector<CaptureMatch> &matches, const DB::ColorEntry &chip)
{
    for (const CaptureMatch &match : matches) {
        if (match.chip.id == chip.id && match.chip.collectionId == chip.collectionId)
            return true;
    }
    return false;
}

// True for an object with a CIELAB value whose name index is negative, is past the end of
// nameFound, or points at a name that found no chip.
bool needsColorMatch(const CaptureObject &object, const QVector<bool> &nameFound)
{
    return object.hasLab
        && (object.nameIndex < 0 || object.nameIndex >= nameFound.size()
            || !nameFound.at(object.nameIndex));
}

} // namespace

int loadCaptureCandidates(QVector<CaptureCandidates> &out)
{
    out.clear();
    QVector<qint64> collectionIds;
    const int status = DB::loadCaptureCollectionIds(collectionIds);
    if (status != DB::StatusOk)
        return status;
    // Empty collections are left out, so every entry kept can yield a nearest chip; the order
    // follows the collection ids as loaded.
    for (qint64 id : collectionIds) {
        CaptureCandidates collection {id, ChipLabValues::of(DB::collectionUuidForDbId(id))};
        if (!collection.values->isEmpty())
            out.append(collection);
    }
    return DB::StatusOk;
}

int findNearestCaptureChip(const QVector<CaptureCandidates> &candidates,
                           const DB::LabEntry &reference, DB::ColorEntry &out, double &deltaE)
{
    // The outputs are reset first, so a failed search leaves a default entry and a difference of
    // 0.
    out = DB::ColorEntry();
    deltaE = 0.0;
    const CaptureCandidates *bestCollection = nullptr;
    NearestMatch best;
    for (const CaptureCandidates &collection : candidates) {
        QVector<NearestMatch> nearest;
        collection.values->findNearest(reference, 1, nearest);
        // Strictly nearer only: a tie stays with the collection of higher priority.
        if (!nearest.isEmpty() && (!bestCollection || nearest.first().deltaE < best.deltaE)) {
            best = nearest.first();
            bestCollection = &collection;
        }
    }
    // With no candidate at all, or a row that does not load, the result is StatusFailed.
    if (!bestCollection
        || DB::loadRowById(DB::collectionUuidForDbId(bestCollection->collectionId), best.rowId, out)
            != DB::StatusOk)
        return DB::StatusFailed;
    out.collectionId = bestCollection->collectionId;
    deltaE = best.deltaE;
    return DB::StatusOk;
}

int matchCaptureContents(const CaptureFileContents &contents, QVector<CaptureMatch> &out)
{
    out.clear();
    QVector<DB::ColorEntry> byName;
    QVector<bool> nameFound;
    const int status = DB::collectCaptureMatches(contents.names, byName, &nameFound);
    if (status != DB::StatusOk)
        return status;
    // Name matches come first and are marked as not found by colour.
    for (const DB::ColorEntry &chip : byName)
        out.append({chip, false, 0.0, QString()});

    QVector<CaptureCandidates> candidates;
    bool candidatesLoaded = false;
    for (const CaptureObject &object : contents.objects) {
        if (!needsColorMatch(object, nameFound))
            continue;
        // Loaded once, and only when some object needs them.
        if (!candidatesLoaded && loadCaptureCandidates(candidates) != DB::StatusOk)
            return DB::StatusOk;
        candidatesLoaded = true;
        CaptureMatch match;
        match.byColor = true;
        match.objectName = object.name;
        // An object whose nearest chip is already listed, by name or by an earlier object, adds
        // nothing. With an empty candidate list the search fails and the object is skipped.
        if (findNearestCaptureChip(candidates, object.lab, match.chip, match.deltaE) == DB::StatusOk
            && !isListed(out, match.chip))
            out.append(match);
    }
    return DB::StatusOk;
}

int captureChips(const CaptureFileContents &contents, QVector<DB::ColorEntry> &out)
{
    out.clear();
    QVector<CaptureMatch> matches;
    // On a failed match, `matches` is left empty, so `out` is empty too and the status passes
    // through.
    const int status = matchCaptureContents(contents, matches);
    for (const CaptureMatch &match : matches)
        out.append(match.chip);
    return status;
}

} // namespace Corvane
