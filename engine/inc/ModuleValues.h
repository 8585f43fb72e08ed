#pragma once

#include <QString>
#include <QStringList>

namespace Corvane {

// Process-wide values set once at start-up by the host bridge or the command line.

// Full path of the loaded library (or program) file.
QString moduleFilePath();
void setModuleFilePath(const QString &path);

// Installed folders that "%APP%" of a help link may stand for when the pages are not next to
// the module, tried in order (an installed program keeps its help under share/tessary).
QStringList installedHelpFolders();
void setInstalledHelpFolders(const QStringList &folders);

// The per-machine data folder that holds "Contents/Resources" with the collection files.
QString databaseFolder();
void setDatabaseFolder(const QString &folder);

// The per-machine application-data folder, for which "%PROGRAMDATA%" stands in a
// collection's capture folder.
QString programDataFolder();
void setProgramDataFolder(const QString &folder);

// The application name of the per-user settings file: "Tessary.SketchUp".
QString settingsApplicationName();

// The organisation name of the per-user settings file and the data folder.
QString organizationName();

} // namespace Corvane
