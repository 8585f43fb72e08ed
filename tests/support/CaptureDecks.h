#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace Corvane::DB {
class ColorEntry;
}

namespace Corvane::Test {

class CollectionFixture;

// The decks of the capture tests in kDeckFile: deck A (id 1, capture priority 2) and deck B
// (id 2, priority 1) take part in capture matching; deck C (id 3) is capture-enabled without
// a priority and deck D (id 4) has a priority but capture switched off. Both A and B have a
// chip named "Misty Blue"; every deck has a chip named "Sand"; B has "Rød Fjord". Names are
// searched in NAME0 and NAME1 only (A's orders are loaded). The chips, by code:
//   A: a-100 "Misty Blue", A-200 "Sand" (NAME5 "Hidden Name")
//   B: B-300 "Misty Blue", B-400 "Harbour" (NAME1 "O'Hara"), B-700 "Rød Fjord"
//   C: C-500 "Sand"; D: D-600 "Sand"
void buildCaptureDecks(CollectionFixture &fixture);

// Sets the stored CIELAB value of the chip with `code`.
void setCaptureLab(CollectionFixture &fixture, const QString &code, double l, double a, double b);

// "code@collectionId" of each entry, in order.
QStringList captureCodes(const QVector<DB::ColorEntry> &entries);

} // namespace Corvane::Test
