#pragma once

#include <QObject>

// Saving and exporting My Palette through the save dialog, loading palette files and importing
// other programs' palettes through the load dialog and the import entry, the notes and
// questions on the way, and the file dialogs' start and texts; the dialogs are answered
// through FileDialogs.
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
    void saveChoosesFormatByExtension_data();
    void saveChoosesFormatByExtension();
    void saveAsksBeforeReplacingUnnamedFile();
    void loadOpensEveryPalette_data();
    void loadOpensEveryPalette();
    void loadNamesSkippedChips_data();
    void loadNamesSkippedChips();
    void importAsksReplaceOrFill_data();
    void importAsksReplaceOrFill();
};
