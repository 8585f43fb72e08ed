/*
 * Holds process-wide paths, each in a function-local static created on first use, so no file
 * depends on another's static initialisation order. Getters return copies, setters replace the
 * whole value, and nothing locks them, so setting and reading from different threads must not
 * overlap. A value never set reads as empty.
 */
#include "ModuleValues.h"

namespace Corvane {

namespace {

QString &moduleFilePathValue()
{
    static QString value;
    return value;
}

QStringList &installedHelpFoldersValue()
{
    static QStringList value;
    return value;
}

QString &databaseFolderValue()
{
    static QString value;
    return value;
}

QString &programDataFolderValue()
{
    static QString value;
    return value;
}

} // namespace

QString moduleFilePath()
{
    return moduleFilePathValue();
}

void setModuleFilePath(const QString &path)
{
    moduleFilePathValue() = path;
}

QStringList installedHelpFolders()
{
    return installedHelpFoldersValue();
}

void setInstalledHelpFolders(const QStringList &folders)
{
    installedHelpFoldersValue() = folders;
}

QString databaseFolder()
{
    return databaseFolderValue();
}

void setDatabaseFolder(const QString &folder)
{
    databaseFolderValue() = folder;
}

QString programDataFolder()
{
    return programDataFolderValue();
}

void setProgramDataFolder(const QString &folder)
{
    programDataFolderValue() = folder;
}

// Built from two literals joined by a dot; the result does not depend on any value set here.
QString settingsApplicationName()
{
    return QStringLiteral("Tessary") + QLatin1Char('.') + QStringLiteral("SketchUp");
}

QString organizationName()
{
    return QStringLiteral("Veltra Marnik");
}

} // namespace Corvane
