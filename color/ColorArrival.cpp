/*
 * Lands an arriving colour on a chip by trying three steps in order. Each step fills the same
 * ChipLookup: a code lookup, then an exact or near RGB row, then the CIEDE2000 nearest chips. land
 * stops at the first step that succeeds, and only the last step can ask the user to choose. The
 * Lab values are fetched through the source given at construction, and only when the first two
 * steps fail.
 */
#include "ColorArrival.h"

#include "CardQueries.h"
#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "ColorMath.h"
#include "ColorText.h"
#include "LogCategories.h"
#include "StatusCodes.h"

namespace Corvane {

namespace {

constexpr int kNearestCandidates = 6;
// Below this CIEDE2000 difference a chip counts as the colour itself.
constexpr double kExactMatchDelta = 0.01;

} // namespace

ColorArrival::ColorArrival(const QUuid &shownCollection, LabValuesSource labValues)
    : m_shown(shownCollection), m_labValues(std::move(labValues))
{ }

ChipLookup ColorArrival::land(const QColor &color, const QStringList &codes, Reach reach) const
{
    ChipLookup result;
    // A transparent colour returns an empty lookup with step None.
    if (color == QColor(Qt::transparent))
        return result;
    qCDebug(lcNearest)
        << QStringLiteral("RGB(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
    // A code wins over a colour, so a pasted label lands on its own chip even when another chip
    // has the same colour.
    if (chipOfCode(codes, reach, result) || exactChip(color, result))
        return result;
    nearChips(color, result);
    return result;
}

bool ColorArrival::readColorText(const QString &text, QColor &color, QStringList &codes)
{
    QString label;
    if (!parseColorText(text, color, label))
        return false;
    codes.clear();
    const QString code = DB::chipLabelCode(label);
    if (!code.isEmpty())
        codes.append(code);
    return true;
}

bool ColorArrival::chipOfCode(const QStringList &codes, Reach reach, ChipLookup &result) const
{
    for (const QString &code : codes) {
        if (!code.isEmpty() && DB::loadRowByCode(m_shown, code, result.chip) == DB::StatusOk) {
            result.collection = m_shown;
            result.step = ChipLookup::Code;
            result.found = true;
            return true;
        }
    }
    // Every code is tried in the collection on show before any other collection is searched.
    if (reach != AnyCollectionByCode)
        return false;
    for (const QString &code : codes) {
        if (!code.isEmpty()
            && DB::findRowByCodeInEnabledCollections(code, result.chip) == DB::StatusOk) {
            result.collection = DB::collectionUuidForDbId(result.chip.collectionId);
            result.step = ChipLookup::Code;
            // The first code found in any enabled collection ends the search. If its collection id
            // maps to no collection, found is false.
            result.found = !result.collection.isNull();
            return result.found;
        }
    }
    return false;
}

bool ColorArrival::exactChip(const QColor &color, ChipLookup &result) const
{
    // The exact RGB row is tried first and the near-RGB row second; the first that loads is taken.
    if (DB::loadRowByRgb(m_shown, color, result.chip) != DB::StatusOk
        && DB::loadRowNearRgb(m_shown, color, result.chip) != DB::StatusOk)
        return false;
    result.collection = m_shown;
    result.step = ChipLookup::Exact;
    result.found = true;
    return true;
}

void ColorArrival::nearChips(const QColor &color, ChipLookup &result) const
{
    // Clears any row that the earlier steps may have written into the chip.
    result.chip.clear();
    if (!m_labValues)
        return;
    QVector<ChipMatch> matches;
    Corvane::nearestChips(m_shown, m_labValues(), labFromColor(color), kNearestCandidates, matches);
    if (matches.isEmpty())
        return;
    result.collection = m_shown;
    // A nearest difference of 0.005 lands at once. So does a single match at any difference. Six
    // matches with the nearest at 0.8 go to the user.
    if (matches.first().deltaE < kExactMatchDelta || matches.size() == 1) {
        result.found = matches.first().loaded;
        result.chip = matches.first().chip;
        result.step = result.found ? ChipLookup::Nearest : ChipLookup::None;
        return;
    }
    for (const ChipMatch &match : std::as_const(matches)) {
        if (match.loaded)
            result.candidates.append(match.chip);
    }
    // If no candidate loaded, nothing is offered and the step stays None.
    result.needsChoice = !result.candidates.isEmpty();
    result.step = result.needsChoice ? ChipLookup::Choice : ChipLookup::None;
}

} // namespace Corvane
