#include "CaptureMatchingTest.h"

#include "CaptureDecks.h"
#include "CaptureFiles.h"
#include "CaptureMatching.h"
#include "CardQueries.h"
#include "CollectionFixture.h"
#include "CollectionRegistry.h"
#include "StatusCodes.h"
#include "TestDecks.h"
#include "TestMain.h"

#include <QTest>

using namespace Corvane;
using namespace Corvane::DB;
using namespace Corvane::Test;

namespace {

// The row id of the chip with `code` in the capture decks; -1 for a code they lack.
qint64 rowIdOf(const QString &code)
{
    for (qint64 collection : {1, 2, 3, 4}) {
        ColorPage page;
        if (loadPageByIndex(collectionUuidForDbId(collection), 1, page) != StatusOk)
            continue;
        for (const ColorEntry &row : page.rows) {
            if (row.code() == code)
                return row.id;
        }
    }
    return -1;
}

// Candidates from "collectionId code L a b" items; consecutive items of one collection form
// one group, in the order given (the capture priority order).
QVector<CaptureCandidates> candidatesOf(const QStringList &items)
{
    QVector<std::pair<qint64, QVector<LabEntry>>> groups;
    for (const QString &item : items) {
        const QStringList parts = item.split(QLatin1Char(' '));
        const qint64 collection = parts.at(0).toLongLong();
        if (groups.isEmpty() || groups.last().first != collection)
            groups.append({collection, QVector<LabEntry>()});
        groups.last().second.append({parts.at(2).toDouble(), parts.at(3).toDouble(),
                                     parts.at(4).toDouble(), rowIdOf(parts.at(1))});
    }
    QVector<CaptureCandidates> candidates;
    for (const auto &[collection, entries] : std::as_const(groups))
        candidates.append({collection, std::make_shared<const ChipLabValues>(entries)});
    return candidates;
}

} // namespace

void CaptureMatchingTest::cleanup()
{
    resetEngineState();
}

void CaptureMatchingTest::nearestCaptureChip_data()
{
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("exact");

    QTest::newRow("nearest over every collection")
        << QStringList {"2 B-300 70 0 40", "2 B-400 30 -20 -30", "1 a-100 60 20 10"} << "a-100@1"
        << true;
    QTest::newRow("nearest within the first collection")
        << QStringList {"2 B-300 62 20 10", "2 B-400 60 20 10", "1 a-100 90 0 0"} << "B-400@2"
        << true;
    QTest::newRow("equal difference: the collection listed first wins")
        << QStringList {"2 B-300 50 0 0", "1 a-100 50 0 0"} << "B-300@2" << false;
    QTest::newRow("equal difference, the other order")
        << QStringList {"1 a-100 50 0 0", "2 B-300 50 0 0"} << "a-100@1" << false;
    QTest::newRow("no candidate") << QStringList() << QString() << false;
    QTest::newRow("chip that does not load")
        << QStringList {"1 X-999 60 20 10"} << QString() << false;
}

// The chip nearest to (60, 20, 10) among the candidates, named with the capture collection it
// was found through; a tie goes to the collection of higher priority.
void CaptureMatchingTest::nearestCaptureChip()
{
    QFETCH(QStringList, candidates);
    QFETCH(QString, found);
    QFETCH(bool, exact);

    CollectionFixture fixture;
    buildCaptureDecks(fixture);
    ColorEntry chip;
    chip.id = 77;
    double deltaE = -1.0;
    const int status
        = findNearestCaptureChip(candidatesOf(candidates), {60, 20, 10, -1}, chip, deltaE);
    if (found.isEmpty()) {
        QCOMPARE(status, int(StatusFailed));
        QCOMPARE(chip.id, ColorEntry().id);
        QCOMPARE(deltaE, 0.0);
        return;
    }
    QCOMPARE(status, int(StatusOk));
    QCOMPARE(captureCodes({chip}), QStringList {found});
    QCOMPARE(deltaE == 0.0, exact);
    QVERIFY(deltaE >= 0.0);
}

// Objects whose names find nothing are matched by their CIELAB value to the nearest chip of
// the capture collections, after the name matches; a D50 value is adapted to D65 first, and
// chips of collections outside capture matching are never chosen.
void CaptureMatchingTest::colorFallbackAfterNameMatches()
{
    CollectionFixture fixture;
    buildCaptureDecks(fixture);
    setCaptureLab(fixture, "a-100", 60, 20, 10);
    setCaptureLab(fixture, "A-200", 30, -20, -30);
    setCaptureLab(fixture, "B-300", 70, 0, 40);
    // Where the D50 value of A-200's colour lies without adaptation.
    setCaptureLab(fixture, "B-400", 29.4144, -26.1093, -30.8789);
    const qint64 page = fixture.addPage(kDeckFile, 2, 5, 1);
    fixture.addRow(kDeckFile, 2, page, 1, QColor(1, 2, 3),
                   {{QStringLiteral("CODE"), QStringLiteral("B-500")},
                    {QStringLiteral("L"), 45.0},
                    {QStringLiteral("A"), 5.0},
                    {QStringLiteral("B"), 5.0}});
    setCaptureLab(fixture, "C-500", 46, 5, 5);
    setCaptureLab(fixture, "D-600", 46, 5, 5);

    const CaptureFileContents contents = readCaptureContents(cxf3LabDocument({
        {"misty blue", 0, 0, 0, "D65"},
        {"Nothing", 29.4144, -26.1093, -30.8789, "D50"},
        {QString(), 60.5, 19, 10, ""}, // nearest is a-100, already listed by name
        {"Near B-500", 46, 5, 5, "D65"},
    }));
    QVector<CaptureMatch> matches;
    QCOMPARE(matchCaptureContents(contents, matches), int(StatusOk));
    QStringList found;
    for (const CaptureMatch &match : matches)
        found.append(
            QStringLiteral("%1@%2%3")
                .arg(match.chip.code())
                .arg(match.chip.collectionId)
                .arg(match.byColor ? QStringLiteral(" by ") + match.objectName : QString()));
    QCOMPARE(found,
             (QStringList {"B-300@2", "a-100@1", "A-200@1 by Nothing", "B-500@2 by Near B-500"}));
    QVERIFY2(matches.at(2).deltaE < 0.01, qPrintable(QString::number(matches.at(2).deltaE)));
    QVERIFY(matches.at(3).deltaE > 0.5);

    QVector<ColorEntry> chips;
    QCOMPARE(captureChips(contents, chips), int(StatusOk));
    QCOMPARE(captureCodes(chips), (QStringList {"B-300@2", "a-100@1", "A-200@1", "B-500@2"}));
}

TESSARY_REGISTER_TEST(CaptureMatchingTest);
