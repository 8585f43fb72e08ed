/*
 * Looks up localised texts with English fallbacks through DB::localeString, either in the last
 * used collection or, for icon-only buttons, in a given collection.
 */
#include "ShownText.h"

#include "StateStore.h"
#include "ThemeResources.h"

#include <QWidget>

namespace Corvane {

QString shownText(const QString &key, const QString &english)
{
    return DB::localeString(StateStore().uuidOfLastUsedCollection(), key, english);
}

void nameIconButton(QWidget *button, const QUuid &collection, const IconButtonWords &words)
{
    // The lambda keeps each lookup to a key and its English text, both given as C strings in
    // IconButtonWords.
    const auto text = [&collection](const char *key, const char *english) {
        return DB::localeString(collection, QLatin1String(key), QString::fromUtf8(english));
    };
    button->setAccessibleName(text(words.nameKey, words.nameEnglish));
    button->setToolTip(text(words.tipKey, words.tipEnglish));
}

} // namespace Corvane
