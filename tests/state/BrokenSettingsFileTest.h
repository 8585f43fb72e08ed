#pragma once

#include "CollectionFixture.h"

#include <QObject>

#include <memory>

// The state store over a settings file that is corrupt, unreadable or cannot be written: the
// readers give their defaults, the writers fail quietly and nothing crashes; a file written
// half-way still opens the picker on a collection it offers.
class BrokenSettingsFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void corruptFile_data();
    void corruptFile();
    void unreadableFile();
    void unwritableFolder();
    void partialFileOpensOnACollection_data();
    void partialFileOpensOnACollection();
    void noCollectionOffered();

private:
    std::unique_ptr<Corvane::Test::CollectionFixture> m_fixture;
};
