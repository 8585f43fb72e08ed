/*
 * Swaps the translator for Qt's own texts. useQtTranslations first removes and deletes the one
 * installed before. It then tries the files named by qtTranslationLanguages, best first, and
 * installs the first that loads. Each translator is parented to the application and tracked by a
 * QPointer, which turns null if the application deletes it first.
 */
#include "QtTranslations.h"

#include "ThemeResources.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace Corvane {

namespace {

const QString kQtBaseFile = QStringLiteral("qtbase_");

// The one translator of Qt's texts; the application owns it.
QPointer<QTranslator> &installedTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

} // namespace

QStringList qtTranslationLanguages(const QString &language)
{
    // Accepts "nb-NO" as "nb_NO", the form QLocale parses and the file names use; surrounding
    // spaces are dropped.
    const QString code = language.trimmed().replace(QLatin1Char('-'), QLatin1Char('_'));
    if (code.isEmpty())
        return {};
    const QLocale locale(code);
    QStringList languages {code};
    // "nb_NO" and "no" name Norwegian Bokmål as "nb" does.
    if (locale.language() != QLocale::C)
        languages << QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
    if (locale.language() == QLocale::NorwegianBokmal)
        languages << QStringLiteral("no") << QStringLiteral("nn");
    // Keeps the first of each repeat: "nb" gives nb, nb, no, nn before this and nb, no, nn after,
    // so no file is tried twice.
    languages.removeDuplicates();
    return languages;
}

bool useQtTranslations(const QString &language)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return false;
    // The old translator goes even when no candidate loads later, which leaves Qt's texts in
    // English.
    if (QTranslator *old = installedTranslator()) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &candidate : qtTranslationLanguages(language)) {
        // English is Qt's own language: nothing to install.
        if (candidate == QLatin1String("en"))
            return false;
        auto *translator = new QTranslator(application);
        if (translator->load(kQtBaseFile + candidate, folder)) {
            QCoreApplication::installTranslator(translator);
            installedTranslator() = translator;
            return true;
        }
        delete translator;
    }
    return false;
}

bool useQtTranslationsOf(const QUuid &collection)
{
    return useQtTranslations(DB::localeLanguage(collection));
}

} // namespace Corvane
