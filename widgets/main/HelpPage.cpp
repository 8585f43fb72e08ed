/*
 * Turns collection help links that may hold "%APP%" into URLs, opens URLs through a replaceable
 * desktop opener, and reports pages or links that could not be shown. helpPageUrl(collection)
 * tries the module's own folder first, then each installed help folder, and falls back to the
 * module's folder. openDesktopUrl uses the opener set by setDesktopUrlOpener, or QDesktopServices
 * when none is set.
 */
#include "HelpPage.h"

#include "CollectionSettings.h"
#include "FileDialogs.h"
#include "ModuleValues.h"
#include "ThemeResources.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Corvane {

namespace {

const QString kAppPlaceholder = QStringLiteral("%APP%");
// "file:" and the slashes before the placeholder: the folder's own path brings its root.
const QRegularExpression kFileLinkAtApp(QStringLiteral("^file:/*%APP%"),
                                        QRegularExpression::CaseInsensitiveOption);
const QString kHelpCaptionKey = QStringLiteral("help.page.caption");
const QString kHelpCaptionText = QStringLiteral("Help");

// A function-local static, empty by default, so openDesktopUrl falls back to QDesktopServices
// until a test sets an opener.
std::function<bool(const QUrl &)> &desktopUrlOpener()
{
    static std::function<bool(const QUrl &)> opener;
    return opener;
}

} // namespace

QUrl helpPageUrl(const QUuid &collection)
{
    const QString link = CollectionSettings::helpLink(collection);
    // The canonical path of the module's folder, with symbolic links resolved.
    const QUrl besideModule = helpPageUrl(link, QFileInfo(moduleFilePath()).canonicalPath());
    // A non-file URL is returned as it is, since its existence cannot be checked on disk.
    if (!besideModule.isLocalFile() || QFileInfo::exists(besideModule.toLocalFile()))
        return besideModule;
    // An installed module lies apart from its help pages: take the first installed folder
    // that holds the page, and otherwise the module's own folder as the link says.
    for (const QString &folder : installedHelpFolders()) {
        const QUrl installed = helpPageUrl(link, folder);
        if (QFileInfo::exists(installed.toLocalFile()))
            return installed;
    }
    // When no folder holds the page, the module-folder URL is returned so the report names that
    // path.
    return besideModule;
}

QUrl helpPageUrl(const QString &helpLink, const QString &appFolder)
{
    // "/opt/app" gives "/opt/app"; "C:/Prog Files/App" gives "/C:/Prog%20Files/App", the leading
    // slash and encoding coming from the file URL.
    const QString folderPath = QUrl::fromLocalFile(appFolder).path(QUrl::FullyEncoded);
    QString link = helpLink;
    const QRegularExpressionMatch fileLink = kFileLinkAtApp.match(link);
    if (fileLink.hasMatch())
        link = QStringLiteral("file://") + folderPath + link.mid(fileLink.capturedLength());
    // Any other "%APP%" in the link is replaced by the encoded folder path too, in any letter
    // case.
    return QUrl(link.replace(kAppPlaceholder, folderPath, Qt::CaseInsensitive));
}

bool openDesktopUrl(const QUrl &url)
{
    const std::function<bool(const QUrl &)> &opener = desktopUrlOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

void setDesktopUrlOpener(std::function<bool(const QUrl &)> opener)
{
    desktopUrlOpener() = std::move(opener);
}

void reportLinkProblem(QWidget *parent, const QUuid &collection, const QString &textKey,
                       const QString &englishText, const QUrl &url)
{
    // A local page is named by its native path, any other URL by its display form.
    const QString page
        = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toDisplayString();
    FileDialogs::warning(parent, DB::localeString(collection, kHelpCaptionKey, kHelpCaptionText),
                         DB::localeString(collection, textKey, englishText).arg(page));
}

} // namespace Corvane
