#pragma once

#include <QString>
#include <QUuid>

class QWidget;

namespace Corvane {

// A text of the collection on show by `key`, in English (`english`) where the collection lacks
// it: what the picker's newer texts fall back to.
QString shownText(const QString &key, const QString &english);

// The words of a button that shows only an image or a sign: the name a screen reader says and
// the tool tip the pointer shows, each a locale key with its English fallback.
struct IconButtonWords
{
    const char *nameKey;
    const char *nameEnglish;
    const char *tipKey;
    const char *tipEnglish;
};

// Gives `button` its words in the language of `collection`.
void nameIconButton(QWidget *button, const QUuid &collection, const IconButtonWords &words);

} // namespace Corvane
