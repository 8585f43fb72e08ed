/*
 * Declares a QtTest suite. Each private slot runs as a test, and each slot ending in _data fills
 * the table of rows that the slot of the same name without the suffix runs once per row.
 */
#pragma once

#include <QObject>

class PaletteCommandTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showListsChipsAsLoaded();
    void convertWritesBothFormats();
    void badInput_data();
    void badInput();
    void skippedChips_data();
    void skippedChips();
    void convertsToEveryExportFormat_data();
    void convertsToEveryExportFormat();
    void importWarnsAboutFarColours_data();
    void importWarnsAboutFarColours();
    void translatesIntoAnotherCollection();
    void importCountsColoursLeftOut_data();
    void importCountsColoursLeftOut();
};
