/*
 * Builds the spoken text for a colour chip from its code, its display name or colour text, and its
 * non-empty extra fields in the collection's configured order. The row-id overload loads the chip
 * first and then shares the same path.
 */
#include "SpokenNames.h"

#include "CardQueries.h"
#include "CollectionMatches.h"
#include "CollectionSettings.h"
#include "ColorText.h"
#include "StatusCodes.h"

namespace Corvane {

QString spokenChipName(const QUuid &collection, const DB::ColorEntry &chip)
{
    const QString name = chipDisplayName(collection, chip);
    QStringList parts {chip.code() + QLatin1Char(' ')
                       + (name.isEmpty() ? colorText(chip.color()) : name)};
    // Extras follow the collection's display order; an empty extra adds no part, so no doubled
    // commas appear.
    for (qint64 extra : DB::rowExtraDisplayOrder(collection)) {
        const QString text = chip.extra(int(extra));
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(QStringLiteral(", "));
}

QString spokenChipName(const QUuid &collection, qint64 rowId)
{
    DB::ColorEntry chip;
    // Any status other than StatusOk yields an empty name.
    if (DB::loadRowById(collection, rowId, chip) != DB::StatusOk)
        return QString();
    return spokenChipName(collection, chip);
}

} // namespace Corvane
