/*
 * Declares the nearest-chip test slots. initTestCase builds the shared collection fixture held in
 * m_fixture before the other slots run, and cleanupTestCase resets engine state and then releases
 * the fixture.
 */
#pragma once

#include "CollectionFixture.h"

#include <QObject>

#include <memory>

class NearestChipsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void nearestChips_data();
    void nearestChips();
    void chipForColor_data();
    void chipForColor();
    void labValuesAreKeptPerFile();
    void nearestInEachCollection_data();
    void nearestInEachCollection();
    void closenessRank_data();
    void closenessRank();

private:
    std::unique_ptr<Corvane::Test::CollectionFixture> m_fixture;
};
