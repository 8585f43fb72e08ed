#pragma once

#include <QString>
#include <QStringList>

namespace Corvane {

// The per-machine application-data folder: $TESSARY_COMMON_APPDATA when set, else the first
// folder of $XDG_DATA_DIRS, else /usr/local/share.
QString commonAppDataFolder();

// The system's data folders, in order: the absolute ones of $XDG_DATA_DIRS (/usr/local/share
// and /usr/share when it names none), then the data folder Tessary was installed into.
QStringList systemDataFolders();

// The folder that holds "Contents/Resources" with the collection files:
// "<folder>/Veltra Marnik/Tessary/SQLite" of $TESSARY_COMMON_APPDATA when set, else of the
// first system data folder that holds collections, else of `commonAppDataFolder`.
QString defaultDatabaseFolder();

// The installed folders that hold "help/": share/tessary beside the program's bin folder, then
// "tessary" of each system data folder.
QStringList installedHelpFolders(const QString &moduleFilePath);

} // namespace Corvane
