#include "HelpPage.h"

#include "CollectionSettings.h"
#include "ModuleValues.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace Corvane {

namespace {

const QString kAppPlaceholder = QStringLiteral("%APP%");
// "file:" and the slashes before the placeholder: the folder's own path brings its root.
const QRegularExpression kFileLinkAtApp(QStringLiteral("^file:/*%APP%"),
                                        QRegularExpression::CaseInsensitiveOption);

} // namespace

QUrl helpPageUrl(const QUuid &collection)
{
    const QString link = CollectionSettings::helpLink(collection);
    const QUrl besideModule = helpPageUrl(link, QFileInfo(moduleFilePath()).canonicalPath());
    if (!besideModule.isLocalFile() || QFileInfo::exists(besideModule.toLocalFile()))
        return besideModule;
    // An installed module lies apart from its help pages: take the first installed folder
    // that holds the page, and otherwise the module's own folder as the link says.
    for (const QString &folder : installedHelpFolders()) {
        const QUrl installed = helpPageUrl(link, folder);
        if (QFileInfo::exists(installed.toLocalFile()))
            return installed;
    }
    return besideModule;
}

QUrl helpPageUrl(const QString &helpLink, const QString &appFolder)
{
    const QString folderPath = QUrl::fromLocalFile(appFolder).path(QUrl::FullyEncoded);
    QString link = helpLink;
    const QRegularExpressionMatch fileLink = kFileLinkAtApp.match(link);
    if (fileLink.hasMatch())
        link = QStringLiteral("file://") + folderPath + link.mid(fileLink.capturedLength());
    return QUrl(link.replace(kAppPlaceholder, folderPath, Qt::CaseInsensitive));
}

} // namespace Corvane
