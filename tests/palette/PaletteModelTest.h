#pragma once

#include <QObject>

class PaletteModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void freshPaletteIsEmpty();
    void cellsPersistAndRestore();
    void unresolvableChipsRestoreEmptyAndKeepTheirKeys();
    void labelsFollowEachChipsCollection_data();
    void labelsFollowEachChipsCollection();
    void selectionIsStored();
    void dropFillsTheSelection();
    void insertFillsTheSelectionOrTheFirstEmptyCell();
    void eraseAndClear();
};
