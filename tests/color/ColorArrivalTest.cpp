/*
 * Tests how an arriving colour lands on a chip: by a code from its label, by an exact colour, as a
 * set of nearest chips to choose among, or not at all. Also tests how copied chip text is split
 * into a colour and codes. initTestCase builds three decks in one deck file through a
 * CollectionFixture, adds the chips, then activates the fixture and calls DB::ensureCollections,
 * all before any row runs. Each land row loads the Lab entries of the collection on show, runs
 * ColorArrival on them and compares a short outcome string.
 */
#include "ColorArrivalTest.h"

#include "CardQueries.h"
#include "ChipLabValues.h"
#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "ColorArrival.h"
#include "ColorMath.h"
#include "StatusCodes.h"
#include "TestDecks.h"
#include "TestMain.h"

#include <QTest>

using namespace Corvane;
using namespace Corvane::Test;

namespace {

// Deck A stands for the first collection (as Tessary Classic), deck B for a later one (as
// Nordlys); both hold a chip of #1E59A3. Deck C, of the same file, is not enabled.
const QUuid kDeckC = QUuid::fromString(QStringLiteral("{dddddddd-0000-4000-8000-000000000004}"));
// Both A and B hold a chip of this colour, so rows that use it show that the collection on show
// decides which of the two chips is chosen.
const QColor kShared(0x1E, 0x59, 0xA3);

// In card order: B's chip within 2 of the shared colour comes before B's chip of exactly it.
const QVector<DeckChip> kChips = {
    {1, "TC 137-6", kShared},
    {1, "TC 001-1", QColor(200, 30, 30)},
    {1, "TC 002-2", QColor(30, 160, 60)},
    {2, "NL 046-5", QColor(0x1F, 0x5A, 0xA4)},
    {2, "NL 047-6", kShared},
    {2, "NL 100-1", QColor(210, 190, 40)},
    {2, "NL 101-2", QColor(120, 120, 120)},
    {2, QStringLiteral("NL \u00D8 1"), QColor(90, 20, 110)},
    {3, "C-1", QColor(10, 200, 200)},
};

// Any collection other than A and B prints as "?", so landing in deck C or anywhere else shows up
// as a mismatch in the expected string.
QString deckName(const QUuid &collection)
{
    return collection == kDeckA ? QStringLiteral("A")
        : collection == kDeckB  ? QStringLiteral("B")
                                : QStringLiteral("?");
}

// Any step not listed falls to the default, which is how the "none" outcome is printed.
const char *stepName(ChipLookup::Step step)
{
    switch (step) {
    case ChipLookup::Code:
        return "code";
    case ChipLookup::Exact:
        return "exact";
    case ChipLookup::Nearest:
        return "nearest";
    case ChipLookup::Choice:
        return "choice";
    default:
        return "none";
    }
}

// "step code@deck" for a chip found, "choice n@deck" for n candidates to choose among.
QString outcome(const ChipLookup &lookUp)
{
    // Produces, for example, "exact NL 047-6@B" for a chip found, "choice 3@A" for three
    // candidates, and just "none" when nothing was found and no choice is needed.
    const QString step = QString::fromLatin1(stepName(lookUp.step));
    if (lookUp.found)
        return step + QLatin1Char(' ') + lookUp.chip.code() + QLatin1Char('@')
            + deckName(lookUp.collection);
    if (lookUp.needsChoice)
        return step + QStringLiteral(" %1@").arg(lookUp.candidates.size())
            + deckName(lookUp.collection);
    return step;
}

} // namespace

void ColorArrivalTest::initTestCase()
{
    m_fixture = std::make_unique<CollectionFixture>();
    createDecks(*m_fixture);
    // Deck C goes into the same file as A and B, which lets addDeckChips place the C-1 chip under
    // deck number 3 with the others.
    m_fixture->addCollection(kDeckFile, 3, kDeckC.toString(), QStringLiteral("C"),
                             QStringLiteral("Deck C"), 3, 0);
    addDeckChips(*m_fixture, {1, 2, 3}, kChips);
    // Activation and DB::ensureCollections come after all decks and chips are added, so every row
    // sees the complete data.
    m_fixture->activate();
    DB::ensureCollections();
}

void ColorArrivalTest::cleanupTestCase()
{
    // Engine state is reset while the fixture still exists; the fixture is released afterwards.
    resetEngineState();
    m_fixture.reset();
}

void ColorArrivalTest::land_data()
{
    QTest::addColumn<QUuid>("shown");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("anyCollection"); // a label's code may name a chip anywhere
    QTest::addColumn<bool>("withLabValues");
    QTest::addColumn<QString>("expected");

    // far is a near-white that lies well away from every chip, so rows using it end in a choice or
    // in nothing.
    const QStringList nordlysCode {"NL 047-6"};
    const QColor far(250, 250, 250);
    // The same colour in two collections: each arrival stays in the collection on show.
    QTest::newRow("B's chip text pasted in B")
        << kDeckB << kShared << nordlysCode << false << true << "code NL 047-6@B";
    QTest::newRow("B's colour typed in B")
        << kDeckB << kShared << QStringList() << false << true << "exact NL 047-6@B";
    // With CollectionOnShow, a code from B is ignored in A and the colour lands exactly on A's
    // chip.
    QTest::newRow("B's chip text pasted in A")
        << kDeckA << kShared << nordlysCode << false << true << "exact TC 137-6@A";
    QTest::newRow("A's colour typed in A")
        << kDeckA << kShared << QStringList() << false << true << "exact TC 137-6@A";
    QTest::newRow("A's chip text pasted in B")
        << kDeckB << kShared << QStringList {"TC 137-6"} << false << true << "exact NL 047-6@B";
    // My Palette holds chips of every collection: there the code names the chip copied.
    QTest::newRow("B's chip text into My Palette in A")
        << kDeckA << kShared << nordlysCode << true << true << "code NL 047-6@B";
    QTest::newRow("the collection on show first for a code")
        << kDeckB << kShared << nordlysCode << true << true << "code NL 047-6@B";
    // C-1 exists only in deck C, so even with AnyCollectionByCode its code is passed over and the
    // colour lands on B's chip.
    QTest::newRow("no code of a disabled collection")
        << kDeckB << QColor(0x1F, 0x5A, 0xA4) << QStringList {"C-1"} << true << true
        << "exact NL 046-5@B";

    QTest::newRow("the label's code before its colour")
        << kDeckB << kShared << QStringList {"NL 100-1"} << false << true << "code NL 100-1@B";
    // The black colour matches no chip, so only a code match that ignores case beyond ASCII, here
    // ø against Ø, can give this result.
    QTest::newRow("a code ignoring case, also beyond ASCII")
        << kDeckB << QColor(0, 0, 0) << QStringList {"nl \u00F8 1"} << false << true
        << "code NL \u00D8 1@B";
    // An empty code and a code that no chip has both fall through to matching by colour.
    QTest::newRow("a code nothing has")
        << kDeckB << kShared << QStringList {"", "XX 1"} << true << true << "exact NL 047-6@B";
    QTest::newRow("exactly the colour before a chip within 2")
        << kDeckB << kShared << QStringList() << false << false << "exact NL 047-6@B";
    // This colour is 2 away in each channel from NL 046-5 and 3 away from the shared colour, and
    // it still counts as "exact". So "exact" allows up to 2 per channel. The row before shows that
    // a chip of exactly the colour wins over one within 2.
    QTest::newRow("within 2 of each of red, green and blue")
        << kDeckB << QColor(0x21, 0x5C, 0xA6) << QStringList() << false << false
        << "exact NL 046-5@B";
    // Deck A holds three chips, and all three are offered as candidates without leaving A.
    QTest::newRow("the nearest chips of the collection on show to choose among")
        << kDeckA << far << QStringList() << false << true << "choice 3@A";
    QTest::newRow("a code of another collection does not leave it")
        << kDeckA << far << nordlysCode << false << true << "choice 3@A";
    // With no Lab source there is no nearest search, and no chip lies within 2, so the lookup ends
    // with nothing found.
    QTest::newRow("without CIELAB values no near chip")
        << kDeckB << far << QStringList() << false << false << "none";
    // A transparent colour gives nothing, even with a code that exists.
    QTest::newRow("transparent names no colour")
        << kDeckB << QColor(Qt::transparent) << nordlysCode << true << true << "none";
}

void ColorArrivalTest::land()
{
    QFETCH(QUuid, shown);
    QFETCH(QColor, color);
    QFETCH(QStringList, codes);
    QFETCH(bool, anyCollection);
    QFETCH(bool, withLabValues);
    QFETCH(QString, expected);

    QVector<DB::LabEntry> entries;
    // Only the entries of the collection on show are loaded, so any nearest candidates must come
    // from it; the check at the end of the slot enforces this.
    QCOMPARE(DB::loadLabEntries(shown, entries), int(DB::StatusOk));
    const ChipLabValues values(entries);
    // When withLabValues is false, the source stays default-constructed. The lambda captures
    // values by reference, and values outlives the land call.
    LabValuesSource source;
    if (withLabValues)
        source = [&values]() -> const ChipLabValues & { return values; };
    const ChipLookup lookUp = ColorArrival(shown, source)
                                  .land(color, codes,
                                        anyCollection ? ColorArrival::AnyCollectionByCode
                                                      : ColorArrival::CollectionOnShow);
    QCOMPARE(outcome(lookUp), expected);
    // The collection reported with a found chip must match the chip's own collection id.
    if (lookUp.found)
        QCOMPARE(DB::collectionUuidForDbId(lookUp.chip.collectionId), lookUp.collection);
    for (const DB::ColorEntry &candidate : lookUp.candidates)
        QCOMPARE(DB::collectionUuidForDbId(candidate.collectionId), shown);
}

void ColorArrivalTest::readColorText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QStringList>("codes");

    // The label runs up to the first " - ", which gives the code.
    QTest::newRow("a chip's Ctrl+C")
        << QStringLiteral("#1E59A3\tNL 047-6 - Dyp Bl\u00E5b\u00E6r Kyst") << true << kShared
        << QStringList {"NL 047-6"};
    // The same text upper-cased must still yield the code in its original form.
    QTest::newRow("as the search box upper-cases it")
        << QStringLiteral("#1E59A3\tNL 047-6 - DYP BL\u00C5B\u00C6R KYST") << true << kShared
        << QStringList {"NL 047-6"};
    QTest::newRow("a label that is only a code")
        << QStringLiteral("#1e59a3\tTC 137-6\n") << true << kShared << QStringList {"TC 137-6"};
    // A colour with no label gives an empty code list.
    QTest::newRow("the colour alone")
        << QStringLiteral(" #1e59a3 ") << true << kShared << QStringList();
    QTest::newRow("no colour text")
        << QStringLiteral("NL 047-6") << false << QColor() << QStringList();
}

void ColorArrivalTest::readColorText()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(QColor, color);
    QFETCH(QStringList, codes);

    QColor readColor;
    // The list starts non-empty, so rows expecting no codes prove the list is replaced, not
    // appended to; the outputs are not checked when reading fails.
    QStringList readCodes {"left over"};
    QCOMPARE(ColorArrival::readColorText(text, readColor, readCodes), read);
    if (!read)
        return;
    QCOMPARE(readColor, color);
    QCOMPARE(readCodes, codes);
}

TESSARY_REGISTER_TEST(ColorArrivalTest);
