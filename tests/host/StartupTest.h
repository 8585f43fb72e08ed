/*
 * Declares the startup tests, data rows included, as QtTest slots; cleanup clears the collection
 * registry after each.
 */
#pragma once

#include <QObject>

class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void noCollection_data();
    void noCollection();
    void newHostProcessStartsOnFirstCollection();
    void hostFoldersFromCommonDataFolder();
    void databaseFolderFromSystemDataFolders_data();
    void databaseFolderFromSystemDataFolders();
    void installedHelpFoldersBesideProgram();
};
