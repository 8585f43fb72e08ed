#pragma once

#include "CollectionFixture.h"

#include <QObject>
#include <QTemporaryDir>

// The navigation rules over a small deck and a store of its own, with the signals each
// action gives and the state the store holds when they arrive.
class NavigatorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void prepareCollection_data();
    void prepareCollection();
    void switchTo_data();
    void switchTo();
    void wheelSegment_data();
    void wheelSegment();
    void rollCards_data();
    void rollCards();
    void filters_data();
    void filters();
    void search_data();
    void search();
    void arrival_data();
    void arrival();
    void goToChipElsewhere();
    void schemeKinds_data();
    void schemeKinds();
    void tabPage();
    void lookUp_data();
    void lookUp();
    void qtTranslationLanguages_data();
    void qtTranslationLanguages();
    void qtTranslationsFollowTheCollection();

private:
    Corvane::Test::CollectionFixture m_fixture;
    QTemporaryDir m_stateFolder;
};
