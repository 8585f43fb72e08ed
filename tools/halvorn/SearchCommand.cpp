#include "CollectionOption.h"
#include "CollectionSettings.h"
#include "CommandLine.h"
#include "Commands.h"
#include "SearchQueries.h"
#include "StatusCodes.h"

#include <QColor>

namespace Corvane::Cli {

// The card or chip a phrase finds: page index, row index, segment, mood, exterior, then the
// chip's code, name and #RRGGBB (empty for a card).
int runSearch(CommandLine &commandLine)
{
    commandLine.applyDataDir();
    const QUuid collection = resolveCollectionOption(commandLine);
    const QString phrase = commandLine.positionals(1, QStringLiteral("one PHRASE")).first();
    // The search looks at the name columns the collection's search orders name.
    DB::loadDisplayOrders(collection);
    CollectionSettings::setCurrentCollection(collection);

    // The best of the chips the phrase matches (its words begin the chip's words).
    QVector<DB::SearchWords::Match> found;
    const int status = DB::searchMatches(collection, phrase, 1, found);
    if (status == DB::StatusNoCardPasses) {
        err() << "halvorn search: no card or colour matches \"" << phrase << "\"\n";
        err().flush();
        return 1;
    }
    if (status != DB::StatusOk) {
        err() << "halvorn search: " << describeStatus(status) << '\n';
        err().flush();
        return 1;
    }
    // The first five fields are what scripts read; a phrase that names a card leads to the
    // card, with row index -1 and no chip.
    const DB::SearchWords::Match &match = found.first();
    const DB::SearchWords::Hit &hit = match.hit;
    out() << hit.pageIndex << '\t' << (match.namesCard ? -1 : hit.rowIndex) << '\t' << hit.segment
          << '\t' << hit.mood << '\t' << (hit.exterior ? 1 : 0);
    if (match.namesCard)
        out() << "\t\t\t\n";
    else
        out() << '\t' << match.code << '\t' << match.name << '\t'
              << QColor(match.rgb).name(QColor::HexRgb).toUpper() << '\n';
    out().flush();
    return 0;
}

} // namespace Corvane::Cli
