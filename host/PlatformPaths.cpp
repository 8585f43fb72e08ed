/*
 * Works out where the program looks for its data from the environment. $TESSARY_COMMON_APPDATA,
 * when set, names the common data folder and decides the database folder outright. Otherwise the
 * absolute entries of $XDG_DATA_DIRS, or fixed fallbacks, plus the install folder are searched in
 * order for the first one that holds collection files. The help folders are listed the same way,
 * after the one beside the module.
 */
#include "PlatformPaths.h"

#include "ModuleValues.h"

#include <QDir>
#include <QFileInfo>

namespace Corvane {

namespace {

// "<data folder>/Veltra Marnik/Tessary/SQLite".
QString databaseFolderIn(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(organizationName() + QStringLiteral("/Tessary/SQLite"));
}

// True only when "Contents/Resources" exists under the folder as a directory; a plain file of that
// name does not count.
bool holdsCollections(const QString &databaseFolder)
{
    return QFileInfo(QDir(databaseFolder).filePath(QStringLiteral("Contents/Resources"))).isDir();
}

// $TESSARY_COMMON_APPDATA, which names the common data folder outright; empty when unset.
QString commonAppDataOverride()
{
    return qEnvironmentVariable("TESSARY_COMMON_APPDATA");
}

// The entries of $XDG_DATA_DIRS as written, empty ones left out.
QStringList listedDataFolders()
{
    return qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

} // namespace

QString commonAppDataFolder()
{
    const QString overridden = commonAppDataOverride();
    if (!overridden.isEmpty())
        return overridden;
    const QStringList dataDirs = listedDataFolders();
    // The first entry is taken as written, even a relative one, unlike systemDataFolders:
    // XDG_DATA_DIRS="data:/opt/share" gives "data" here but "/opt/share" first there.
    if (!dataDirs.isEmpty())
        return dataDirs.first();
    return QStringLiteral("/usr/local/share");
}

QStringList systemDataFolders()
{
    // Relative folders in the list are invalid and passed over, as the XDG base directory
    // rules ask.
    QStringList folders;
    for (const QString &folder : listedDataFolders()) {
        if (QDir::isAbsolutePath(folder))
            folders.append(QDir::cleanPath(folder));
    }
    if (folders.isEmpty())
        folders = QStringList {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    // The install folder goes last, after the environment's folders, and only when not already
    // listed; the listed entries were cleaned, so "/usr/share/" already counts as "/usr/share".
    const QString installed = QStringLiteral(TESSARY_INSTALL_DATADIR);
    if (!folders.contains(installed))
        folders.append(installed);
    return folders;
}

QString defaultDatabaseFolder()
{
    // With the override set, no folder is searched: its database folder is used even when it holds
    // no collections.
    if (commonAppDataOverride().isEmpty()) {
        for (const QString &dataFolder : systemDataFolders()) {
            const QString folder = databaseFolderIn(dataFolder);
            if (holdsCollections(folder))
                return folder;
        }
    }
    return databaseFolderIn(commonAppDataFolder());
}

QStringList installedHelpFolders(const QString &moduleFilePath)
{
    const QDir moduleFolder = QFileInfo(moduleFilePath).absoluteDir();
    QStringList folders {
        QDir::cleanPath(moduleFolder.filePath(QStringLiteral(TESSARY_BIN_TO_DATADIR "/tessary")))};
    // A folder already in the list, compared as exact strings, is not added twice, so the order
    // stays: beside the module first, then each system folder.
    for (const QString &dataFolder : systemDataFolders()) {
        const QString folder = QDir(dataFolder).filePath(QStringLiteral("tessary"));
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

} // namespace Corvane
