#include "ShownText.h"

#include "StateStore.h"
#include "ThemeResources.h"

namespace Corvane {

QString shownText(const QString &key, const QString &english)
{
    return DB::localeString(StateStore().uuidOfLastUsedCollection(), key, english);
}

} // namespace Corvane
