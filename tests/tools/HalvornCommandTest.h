/*
 * Declares the Qt Test slots for the halvorn command test. Qt Test calls initTestCase once before
 * the other slots, and each slot ending in _data fills the rows for the slot of the same name
 * without it. The fields hold the temporary folder and the paths that initTestCase prepares for
 * all slots to share.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class HalvornCommandTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void collectionsListsInOrder();
    void badInput_data();
    void badInput();
    void pickScreenshot();
    void quietByDefault_data();
    void quietByDefault();
    void searchAndComplete_data();
    void searchAndComplete();
    void searchWithoutCollections();
    void help_data();
    void help();
    void writeErrors_data();
    void writeErrors();
    void damagedCollectionFiles_data();
    void damagedCollectionFiles();

private:
    // The demo folder and a palette made from its first collection, built once.
    QTemporaryDir m_dir;
    QString m_demo;
    QString m_gpl;
    QString m_palette;
};
