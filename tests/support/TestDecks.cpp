/*
 * Shared setup and teardown for the database tests. Its functions create the standard deck file
 * with decks A and B and fill one card per collection with chips whose CIELAB values come from
 * their colours. They can also make a registered deck file vanish. They clear the engine state the
 * process keeps between tests.
 */
#include "TestDecks.h"

#include "CollectionFileNotes.h"
#include "CollectionFixture.h"
#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "ColorMath.h"
#include "ModuleValues.h"

#include <QFile>

namespace Corvane::Test {

void createDecks(CollectionFixture &fixture)
{
    fixture.createFile(kDeckFile);
    fixture.addCollection(kDeckFile, 1, kDeckA.toString(), QStringLiteral("A"),
                          QStringLiteral("Deck A"), 1);
    fixture.addCollection(kDeckFile, 2, kDeckB.toString(), QStringLiteral("B"),
                          QStringLiteral("Deck B"), 2);
}

void addDeckChips(CollectionFixture &fixture, const QList<qint64> &collections,
                  const QVector<DeckChip> &chips)
{
    for (qint64 collection : collections) {
        const qint64 pageId = fixture.addPage(kDeckFile, collection, 1, 1);
        // Row indices start at 1 and count only this collection's chips, so each collection's card
        // is numbered on its own.
        int rowIndex = 1;
        for (const DeckChip &chip : chips) {
            if (chip.collection != collection)
                continue;
            // The stored CIELAB comes from labFromColor, so lookups by colour agree with the
            // stored values.
            const DB::LabEntry lab = labFromColor(chip.color);
            fixture.addRow(kDeckFile, collection, pageId, rowIndex++, chip.color,
                           {{QStringLiteral("CODE"), chip.code},
                            {QStringLiteral("L"), lab.l},
                            {QStringLiteral("A"), lab.a},
                            {QStringLiteral("B"), lab.b}});
        }
    }
}

bool discoverThenRemoveDeckFile(CollectionFixture &fixture)
{
    // Activation and registration come before the removal, so the registry records the collections
    // while their file still exists.
    fixture.activate();
    DB::ensureCollections();
    return QFile::remove(fixture.filePath(kDeckFile));
}

void resetEngineState()
{
    CollectionSettings::setCurrentCollection(QUuid());
    DB::loadDisplayOrders(QUuid());
    DB::collectionRegistry().clear();
    DB::clearCollectionFileNotes();
    setDatabaseFolder(QString());
    setProgramDataFolder(QString());
}

} // namespace Corvane::Test
