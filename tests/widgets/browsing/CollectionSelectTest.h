/*
 * Declares the collection selector test slots. initTestCase fills m_single with one collection and
 * m_three with three, init reselects m_three before each test, and each `_data` slot feeds rows to
 * its test.
 */
#pragma once

#include "CollectionFixture.h"

#include <QObject>

class CollectionSelectTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void collectionList_data();
    void collectionList();
    void choosing_data();
    void choosing();
    void listNamesStandUnderTheName();
    void choosingByKeys_data();
    void choosingByKeys();
    void closesOnFocusLoss();
    void captureButton_data();
    void captureButton();
    void damagedFilesNote_data();
    void damagedFilesNote();

private:
    Corvane::Test::CollectionFixture m_single;
    Corvane::Test::CollectionFixture m_three;
};
