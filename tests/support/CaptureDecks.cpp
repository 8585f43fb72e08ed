/*
 * Builds the capture-matching fixture and offers two helpers to the tests that use it.
 * buildCaptureDecks creates the two standard decks and adds decks C and D. It then stores the
 * capture and name-search settings and writes one card per deck, holding that deck's chips from
 * kChips in table order. Last it activates the fixture and loads deck A's display orders.
 * setCaptureLab then edits stored CIELAB values, and captureCodes turns results into comparable
 * strings.
 */
#include "CaptureDecks.h"

#include "CollectionFixture.h"
#include "CollectionSettings.h"
#include "ColorEntry.h"
#include "TestDecks.h"

#include <QColor>
#include <QHash>

namespace Corvane::Test {

namespace {

// One row of kChips: its deck id, its code and its NAME0, NAME1 and NAME5 values; an empty string
// leaves that name blank.
struct Chip
{
    qint64 collection;
    const char *code;
    const char *name0;
    const char *name1;
    const char *name5;
};

constexpr Chip kChips[] = {
    {1, "a-100", "Misty Blue", "", ""}, {1, "A-200", "Sand", "", "Hidden Name"},
    {2, "B-300", "Misty Blue", "", ""}, {2, "B-400", "Harbour", "O'Hara", ""},
    {3, "C-500", "Sand", "", ""},       {4, "D-600", "Sand", "", ""},
    {2, "B-700", "Rød Fjord", "", ""},
};

// A null pointer skips that setting, so a deck can lack the enabled flag or the priority.
void addCapture(CollectionFixture &fixture, qint64 id, const char *enabled, const char *priority)
{
    if (enabled)
        fixture.addSetting(kDeckFile, id, QStringLiteral("capsure.enabled"),
                           QString::fromLatin1(enabled));
    if (priority)
        fixture.addSetting(kDeckFile, id, QStringLiteral("capsure.priority"),
                           QString::fromLatin1(priority));
}

} // namespace

void buildCaptureDecks(CollectionFixture &fixture)
{
    createDecks(fixture);
    fixture.addCollection(kDeckFile, 3, QStringLiteral("{cccccccc-0000-4000-8000-000000000013}"),
                          QStringLiteral("C"), QStringLiteral("Deck C"), 3);
    fixture.addCollection(kDeckFile, 4, QStringLiteral("{dddddddd-0000-4000-8000-000000000014}"),
                          QStringLiteral("D"), QStringLiteral("Deck D"), 4);
    addCapture(fixture, 1, "1", "2");
    addCapture(fixture, 2, "1", "1");
    addCapture(fixture, 3, "1", nullptr);
    addCapture(fixture, 4, "0", "0");
    // Two values of one setting, at value indices 0 and 1, limiting deck A's name search to NAME0
    // and NAME1.
    fixture.addSetting(kDeckFile, 1, QStringLiteral("row.name.search.order"), 0, 0);
    fixture.addSetting(kDeckFile, 1, QStringLiteral("row.name.search.order"), 1, 1);
    QHash<qint64, qint64> pages;
    int rowIndex = 0;
    for (const Chip &chip : kChips) {
        // A deck gets its single card at its first chip; its later chips reuse the stored page id.
        if (!pages.contains(chip.collection))
            pages.insert(chip.collection, fixture.addPage(kDeckFile, chip.collection, 1, 1));
        // rowIndex counts across all decks, so every chip gets its own row index and red channel
        // 10 * rowIndex, from 10 up to 70.
        ++rowIndex;
        fixture.addRow(kDeckFile, chip.collection, pages.value(chip.collection), rowIndex,
                       QColor(10 * rowIndex, 20, 30),
                       {{QStringLiteral("CODE"), QString::fromUtf8(chip.code)},
                        {QStringLiteral("NAME0"), QString::fromUtf8(chip.name0)},
                        {QStringLiteral("NAME1"), QString::fromUtf8(chip.name1)},
                        {QStringLiteral("NAME5"), QString::fromUtf8(chip.name5)}});
    }
    fixture.activate();
    // Loading deck A's orders puts its name-search setting into effect.
    DB::loadDisplayOrders(kDeckA);
}

void setCaptureLab(CollectionFixture &fixture, const QString &code, double l, double a, double b)
{
    // Every row whose CODE equals `code` is updated; the values are bound to placeholders rather
    // than spliced into the statement.
    fixture.exec(kDeckFile, QStringLiteral("UPDATE ROW SET L = ?, A = ?, B = ? WHERE CODE = ?"),
                 {l, a, b, code});
}

QStringList captureCodes(const QVector<DB::ColorEntry> &entries)
{
    QStringList codes;
    for (const DB::ColorEntry &entry : entries)
        codes.append(QStringLiteral("%1@%2").arg(entry.code()).arg(entry.collectionId));
    return codes;
}

} // namespace Corvane::Test
