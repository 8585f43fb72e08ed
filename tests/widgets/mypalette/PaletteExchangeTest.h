#pragma once

#include <QObject>

// Exporting My Palette for other programs through the save dialog, importing their palettes
// through the load button's import entry, and the file dialogs' start and texts; the dialogs
// are answered through FileDialogs.
class PaletteExchangeTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void exportChoices_data();
    void exportChoices();
    void exportThroughSaveDialog();
    void exportThatCannotBeWritten();
    void importThroughImportEntry_data();
    void importThroughImportEntry();
    void importSummary_data();
    void importSummary();
    void openDialogsStartBesideLastFile_data();
    void openDialogsStartBesideLastFile();
    void dialogsStartHomeWithoutDocumentsFolder();
    void loadDialogAfterAnExport();
    void textsFollowTheCollection();
};
