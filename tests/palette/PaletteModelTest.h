/*
 * Declares the Qt Test slots of the palette model tests: QtTest runs each private slot as a test
 * function, feeds each *_data slot's rows to the slot of the same name, and calls cleanup after
 * every test function.
 */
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
    void insertPlacesTheChip_data();
    void insertPlacesTheChip();
    void moveChip_data();
    void moveChip();
    void loadedDescriptionIsBounded_data();
    void loadedDescriptionIsBounded();
    void eraseAndClear();
};
