#include "NearestChipsTest.h"

#include "CardQueries.h"
#include "ChipLabValues.h"
#include "CollectionMatches.h"
#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "ColorMath.h"
#include "NearestChips.h"
#include "StatusCodes.h"
#include "TestDecks.h"
#include "TestMain.h"

#include <QDateTime>
#include <QFile>
#include <QTest>

using namespace Corvane;
using namespace Corvane::Test;

namespace {

// Deck C is a collection of the same file that is not enabled.
const QUuid kDeckC = QUuid::fromString(QStringLiteral("{dddddddd-0000-4000-8000-000000000004}"));
constexpr double kFirstInterval = 3.0;

// The chips' CIELAB values are those of their colours, as in a real collection.
const QVector<DeckChip> kChips = {
    {1, "A-1", QColor(200, 30, 30)},  {1, "A-2", QColor(30, 160, 60)},
    {1, "A-3", QColor(40, 60, 200)},  {2, "B-1", QColor(120, 120, 120)},
    {2, "B-2", QColor(210, 190, 40)}, {3, "C-1", QColor(90, 20, 110)},
};

QVector<DB::LabEntry> labEntriesOf(const QUuid &collection)
{
    QVector<DB::LabEntry> entries;
    if (DB::loadLabEntries(collection, entries) != DB::StatusOk)
        qFatal("no CIELAB values");
    return entries;
}

// "code@deck" of a chip of decks A to C, as the tables name the expected chips.
QString nameOf(const QUuid &collection, const DB::ColorEntry &chip)
{
    const QString deck = collection == kDeckA ? QStringLiteral("A")
        : collection == kDeckB                ? QStringLiteral("B")
                                              : QStringLiteral("?");
    return chip.code() + QLatin1Char('@') + deck;
}

} // namespace

void NearestChipsTest::initTestCase()
{
    m_fixture = std::make_unique<CollectionFixture>();
    createDecks(*m_fixture);
    m_fixture->addCollection(kDeckFile, 3, kDeckC.toString(), QStringLiteral("C"),
                             QStringLiteral("Deck C"), 3, 0);
    m_fixture->addSetting(kDeckFile, 1, QStringLiteral("cie2000.delta.intervals"),
                          QStringLiteral("%1,6").arg(kFirstInterval));
    addDeckChips(*m_fixture, {1, 2, 3}, kChips);
    m_fixture->activate();
    DB::ensureCollections();
    CollectionSettings::setCurrentCollection(kDeckA);
}

void NearestChipsTest::cleanupTestCase()
{
    resetEngineState();
    m_fixture.reset();
}

void NearestChipsTest::nearestChips_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("withMissingRow");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("status");

    QTest::newRow("the nearest chip")
        << QColor(40, 150, 70) << 1 << false << QStringList {"A-2"} << 0;
    QTest::newRow("nearest first")
        << QColor(190, 40, 60) << 3 << false << QStringList {"A-1", "A-3", "A-2"} << 0;
    QTest::newRow("more places than chips")
        << QColor(190, 40, 60) << 5 << false << QStringList {"A-1", "A-3", "A-2"} << 0;
    QTest::newRow("no place") << QColor(190, 40, 60) << 0 << false << QStringList() << 0;
    // A CIELAB value whose row is gone keeps its place, empty, and the failure is reported.
    QTest::newRow("a row that does not load")
        << QColor(30, 160, 60) << 3 << true << QStringList {"A-2", "", "A-3"} << -1;
}

// The chips come from the collection searched, each with its difference to the colour.
void NearestChipsTest::nearestChips()
{
    QFETCH(QColor, color);
    QFETCH(int, count);
    QFETCH(bool, withMissingRow);
    QFETCH(QStringList, codes);
    QFETCH(int, status);

    QVector<DB::LabEntry> entries = labEntriesOf(kDeckA);
    if (withMissingRow)
        entries.append({labFromColor(color).l, labFromColor(color).a, labFromColor(color).b, 9999});
    QVector<ChipMatch> matches {ChipMatch()};
    QCOMPARE(
        Corvane::nearestChips(kDeckA, ChipLabValues(entries), labFromColor(color), count, matches),
        status);
    QStringList found;
    double previous = 0.0;
    for (const ChipMatch &match : std::as_const(matches)) {
        found << match.chip.code();
        QVERIFY(match.deltaE >= previous);
        previous = match.deltaE;
        QCOMPARE(match.loaded, !match.chip.code().isEmpty());
        if (!match.loaded)
            continue;
        QCOMPARE(match.deltaE, deltaE2000(labFromColor(color), labFromColor(match.chip.color())));
        QCOMPARE(DB::collectionUuidForDbId(match.chip.collectionId), kDeckA);
    }
    QCOMPARE(found, codes);
}

void NearestChipsTest::chipForColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("withLabEntries");
    QTest::addColumn<QString>("found");

    const QColor nearA2(33, 157, 63); // within the first interval of A-2
    const QColor farFromAll(250, 250, 250);
    QTest::newRow("a code before the colour") << nearA2 << QStringList {"B-2"} << true << "B-2@B";
    QTest::newRow("the second name as the code")
        << nearA2 << QStringList {"X-9", "b-1"} << true << "B-1@B";
    QTest::newRow("empty names are passed over")
        << QColor(120, 120, 120) << QStringList {"", ""} << true << "B-1@B";
    QTest::newRow("unknown code: exactly the colour in any enabled collection")
        << QColor(210, 190, 40) << QStringList {"X-9"} << true << "B-2@B";
    QTest::newRow("no code of a disabled collection")
        << nearA2 << QStringList {"C-1"} << true << "A-2@A";
    QTest::newRow("no colour of a disabled collection")
        << QColor(90, 20, 110) << QStringList() << true << QString();
    QTest::newRow("the nearest chip within the first interval")
        << nearA2 << QStringList() << true << "A-2@A";
    QTest::newRow("the nearest chip beyond it") << farFromAll << QStringList() << true << QString();
    // The nearest chip is sought in the collection on show only.
    QTest::newRow("near a chip of another collection")
        << QColor(122, 119, 121) << QStringList() << true << QString();
    QTest::newRow("without CIELAB values no nearest chip")
        << nearA2 << QStringList() << false << QString();
}

void NearestChipsTest::chipForColor()
{
    QFETCH(QColor, color);
    QFETCH(QStringList, codes);
    QFETCH(bool, withLabEntries);
    QFETCH(QString, found);

    const ChipLabValues values(labEntriesOf(kDeckA));
    int reads = 0;
    LabValuesSource source;
    if (withLabEntries) {
        source = [&]() -> const ChipLabValues & {
            ++reads;
            return values;
        };
    }
    QUuid collection;
    DB::ColorEntry chip;
    const bool ok = Corvane::chipForColor(color, codes, kDeckA, source, collection, chip);
    QCOMPARE(ok ? nameOf(collection, chip) : QString(), found);
    // The CIELAB values are read only when neither a code nor the exact colour finds a chip.
    const bool outright = ok && collection == kDeckB;
    if (outright)
        QCOMPARE(reads, 0);
}

// A collection's CIELAB values are read once and kept while its file stays as it is; a file
// that changed is read again. A collection that does not open gives no values.
void NearestChipsTest::labValuesAreKeptPerFile()
{
    const std::shared_ptr<const ChipLabValues> first = ChipLabValues::of(kDeckA);
    QCOMPARE(first->entries().size(), labEntriesOf(kDeckA).size());
    QCOMPARE(ChipLabValues::of(kDeckA).get(), first.get());
    QVERIFY(ChipLabValues::of(kDeckB).get() != first.get());

    QFile file(m_fixture->filePath(kDeckFile));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                             QFileDevice::FileModificationTime));
    file.close();
    const std::shared_ptr<const ChipLabValues> again = ChipLabValues::of(kDeckA);
    QVERIFY(again.get() != first.get());
    QCOMPARE(again->entries().size(), first->entries().size());

    QVERIFY(ChipLabValues::of(QUuid::createUuid())->isEmpty());
}

void NearestChipsTest::nearestInEachCollection_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QUuid>("excluded");
    QTest::addColumn<QStringList>("nearest"); // per collection: "code@deck rank"

    // Deck A's intervals are 3 and 6; deck B has none of its own (the default, 0.05); deck C
    // is not selectable.
    QTest::newRow("a match, and far in a collection with one interval")
        << QColor(32, 160, 60) << QUuid() << QStringList {"A-2@A 0", "B-1@B 1"};
    QTest::newRow("between the intervals")
        << QColor(200, 55, 55) << QUuid() << QStringList {"A-1@A 1", "B-1@B 1"};
    QTest::newRow("past the last interval")
        << QColor(215, 120, 40) << QUuid() << QStringList {"A-1@A 2", "B-1@B 1"};
    QTest::newRow("the chip's own collection passed over")
        << QColor(120, 120, 120) << kDeckA << QStringList {"B-1@B 0"};
}

// The nearest chip of each collection, with how near it lies by that collection's intervals.
void NearestChipsTest::nearestInEachCollection()
{
    QFETCH(QColor, color);
    QFETCH(QUuid, excluded);
    QFETCH(QStringList, nearest);

    QStringList found;
    for (const CollectionNearest &each :
         Corvane::nearestInEachCollection(labFromColor(color), 1, excluded)) {
        QCOMPARE(each.status, 0);
        QCOMPARE(each.matches.size(), 1);
        const ChipMatch &match = each.matches.first();
        found << nameOf(each.collection, match.chip) + QLatin1Char(' ')
                + QString::number(Corvane::closenessRank(match.deltaE, each.intervals));
    }
    QCOMPARE(found, nearest);
}

void NearestChipsTest::closenessRank_data()
{
    QTest::addColumn<double>("deltaE");
    QTest::addColumn<int>("rank");

    QTest::newRow("exact") << 0.0 << 0;
    QTest::newRow("on the first limit: a match") << 3.0 << 0;
    QTest::newRow("past the first") << 3.01 << 1;
    QTest::newRow("on the last limit") << 6.0 << 1;
    QTest::newRow("past the last: far") << 6.5 << 2;
}

void NearestChipsTest::closenessRank()
{
    QFETCH(double, deltaE);
    QFETCH(int, rank);

    QCOMPARE(Corvane::closenessRank(deltaE, {3.0, 6.0}), rank);
}

TESSARY_REGISTER_TEST(NearestChipsTest);
