/*
 * Builds the name under which a picked chip goes to the host, adding product codes when the chip's
 * collection asks for them.
 */
#include "HostNames.h"

#include "CollectionSettings.h"
#include "VistralQueries.h"

#include <QStringList>

#include <vector>

namespace Corvane {

QString hostColorName(const DB::ItemIndex &chip, const QString &label)
{
    if (!CollectionSettings::exportColorNameAppendProductCode(chip.collection))
        return label;
    std::vector<QString> codes;
    // A failed load or an empty list leaves the plain label.
    if (DB::loadProductCodes(chip.collection, chip.rowId, codes) != 0 || codes.empty())
        return label;
    return label + QStringLiteral(" - ")
        + QStringList(codes.begin(), codes.end()).join(QStringLiteral(", "));
}

} // namespace Corvane
