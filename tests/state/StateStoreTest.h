/*
 * Declares the StateStore test slots. QTest calls init before each of them, so every test starts
 * with the default state file removed.
 */
#pragma once

#include <QObject>

class StateStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void userStoreLivesInConfigHome();
    void freshStoreDefaults();
    void storedValuesAreClamped_data();
    void storedValuesAreClamped();
    void writersStoreWhatReadersRead();
    void neutralSubKindWriterStoresOnlySubKinds();
    void paletteCellKeys();
    void lastUsedCollectionIsCached();
    void writeBatchWritesTheFileOnceAtItsEnd();
};
