#pragma once

#include "CollectionFixture.h"

#include <QObject>

#include <memory>

// The one rule by which an arriving colour lands on a chip.
class ColorArrivalTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void land_data();
    void land();
    void readColorText_data();
    void readColorText();

private:
    std::unique_ptr<Corvane::Test::CollectionFixture> m_fixture;
};
