#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

namespace Corvane {

// Qt's own texts (the buttons and labels of file dialogs and message boxes) in the language
// of the collection on show, from Qt's translation files ("qtbase_<language>.qm" in
// QLibraryInfo::TranslationsPath). The picker's own texts come from the collection.

// Installs the translation of Qt's texts for the language of `collection`'s texts in place
// of the one installed before; English, a language without a translation file, or no
// application leaves Qt's texts in English. True when a translation is installed.
bool useQtTranslationsOf(const QUuid &collection);
// The same for a language code such as "en", "nb" or "de".
bool useQtTranslations(const QString &language);
// The translation files' language suffixes tried for `language`, best first. Norwegian
// Bokmål falls back on Nynorsk, for which Qt has a translation where it has none of its own.
QStringList qtTranslationLanguages(const QString &language);

} // namespace Corvane
