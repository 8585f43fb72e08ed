#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QUuid>
#include <QVector>

namespace Corvane::Test {

class CollectionFixture;

// The collection file and collections most database tests build on.
inline const QString kDeckFile = QStringLiteral("deck.db");
inline const QUuid kDeckA
    = QUuid::fromString(QStringLiteral("{aaaaaaaa-0000-4000-8000-000000000001}"));
inline const QUuid kDeckB
    = QUuid::fromString(QStringLiteral("{bbbbbbbb-0000-4000-8000-000000000002}"));
// A uuid that no file holds.
inline const QUuid kUnknownDeck
    = QUuid::fromString(QStringLiteral("{cccccccc-0000-4000-8000-000000000003}"));
constexpr qint64 kSystemWideId = 0;

// Creates kDeckFile with the enabled decks A (id 1, system id "A", name "Deck A", order 1)
// and B (id 2, "B", "Deck B", order 2).
void createDecks(CollectionFixture &fixture);

// One chip of a deck; its CIELAB values are those of its colour, as in a real collection.
struct DeckChip
{
    qint64 collection;
    QString code;
    QColor color;
};

// Adds to kDeckFile a card (page index 1, segment 1) to each of `collections`, holding that
// collection's chips of `chips` in order.
void addDeckChips(CollectionFixture &fixture, const QList<qint64> &collections,
                  const QVector<DeckChip> &chips);

// Activates the fixture, registers its collections and then deletes kDeckFile, so that its
// collections stay registered but their file no longer opens. False when the file remains.
bool discoverThenRemoveDeckFile(CollectionFixture &fixture);

// Forgets the process-wide state a test leaves behind: the collection registry, the database
// and program data folders, the settings cache and the order lists.
void resetEngineState();

} // namespace Corvane::Test
