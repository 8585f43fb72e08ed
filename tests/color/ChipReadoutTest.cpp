/*
 * Tests of relativeLuminance, checked against a known sRGB value and against the same colour's
 * CIELAB form, and of ChipReadout, the lines shown and the text spoken for a chip. Each readout
 * row builds a fixture deck with an English and a Norwegian collection, where only the Norwegian
 * one has readout texts. It adds one page with one row to the chosen collection, activates the
 * deck, loads the chip with loadRowAt, and compares the readout's lines and spoken text for that
 * collection.
 */
#include "ChipReadoutTest.h"

#include "CardQueries.h"
#include "ChipReadout.h"
#include "CollectionFixture.h"
#include "ColorEntry.h"
#include "ColorMath.h"
#include "StatusCodes.h"
#include "TestMain.h"

#include <QTest>

using namespace Corvane;
using Corvane::Test::CollectionFixture;

namespace {

// The collection UUIDs tell the readout which collection's texts and number format to use; the
// readout test maps them to database ids 1 and 2.
const QString kDeck = QStringLiteral("readout.db");
const QUuid kEnglish = QUuid::fromString(QStringLiteral("{41000000-0000-4000-8000-000000000001}"));
const QUuid kNorwegian
    = QUuid::fromString(QStringLiteral("{42000000-0000-4000-8000-000000000002}"));

// Adds one row to the LOCALE table, keyed by collection, language and key; a text such as "LRV %1"
// takes the number at %1.
void addText(CollectionFixture &fixture, qint64 collectionId, const QString &language,
             const QString &key, const QString &text)
{
    fixture.insert(kDeck, QStringLiteral("LOCALE"),
                   {{QStringLiteral("COLLECTION_ID"), collectionId},
                    {QStringLiteral("LOCALE"), language},
                    {QStringLiteral("KEY"), key},
                    {QStringLiteral("STRING"), text}});
}

} // namespace

void ChipReadoutTest::lightReflectance_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("expected");

    QTest::newRow("white") << QColor(255, 255, 255) << 100.0;
    QTest::newRow("black") << QColor(0, 0, 0) << 0.0;
    // 119 / 255 = 0.4667 and ((0.4667 + 0.055) / 1.055)^2.4 = 0.18448, so the percentage is
    // 18.4475.
    QTest::newRow("middle grey") << QColor(119, 119, 119) << 18.4475;
    // Pure red keeps only the red channel's weight, 0.2126, which scales to 21.26.
    QTest::newRow("red: the red weight") << QColor(255, 0, 0) << 21.26;
    // Below the threshold the curve is linear: 10 / 255 / 12.92.
    QTest::newRow("near black") << QColor(10, 10, 10) << 0.3035;
    QTest::newRow("blue grey") << QColor(74, 111, 140) << 14.7182;
}

// 100 Y of the sRGB colour, and the same from the colour's CIELAB values.
void ChipReadoutTest::lightReflectance()
{
    QFETCH(QColor, color);
    QFETCH(double, expected);
    // The tolerance applies on the 0–100 scale, and the failure message prints the value actually
    // computed.
    QVERIFY2(qAbs(100.0 * relativeLuminance(color) - expected) < 1e-4,
             qPrintable(QString::number(100.0 * relativeLuminance(color))));
    // The CIELAB overload must agree with the sRGB one almost exactly, so a chip's LRV is the same
    // whichever form it is computed from.
    QVERIFY(qAbs(relativeLuminance(labFromColor(color)) - relativeLuminance(color)) < 1e-9);
}

void ChipReadoutTest::readout_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QVariantMap>("columns");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("spoken");

    const QColor blueGrey(74, 111, 140);
    // The CIELAB values are shown with two decimals, so -3.1 becomes -3.10 and 20.456 becomes
    // 20.46.
    const QVariantMap measured {{"CODE", "TC 120-5"},
                                {"NAME0", "Mid Harbour Blue"},
                                {"L", 60.0},
                                {"A", -3.1},
                                {"B", 20.456}};
    // The LRV comes from the measured L* (60: 28.12), not from the sRGB colour (14.72).
    QTest::newRow("measured CIELAB")
        << kEnglish << blueGrey << measured
        << QStringList {"TC 120-5  Mid Harbour Blue", "#4A6F8C  LRV 28",
                        "L* 60.00  a* -3.10  b* 20.46"}
        << "Colour on show: TC 120-5  Mid Harbour Blue, #4A6F8C, LRV 28, "
           "L* 60.00  a* -3.10  b* 20.46";
    QVariantMap withoutLab = measured;
    withoutLab.insert("L", 0.0);
    withoutLab.insert("A", 0.0);
    withoutLab.insert("B", 0.0);
    // For a blue-grey chip, all-zero CIELAB values are not shown; the LRV then comes from sRGB,
    // where 14.72 rounds to 15.
    QTest::newRow("without CIELAB: LRV from sRGB")
        << kEnglish << blueGrey << withoutLab
        << QStringList {"TC 120-5  Mid Harbour Blue", "#4A6F8C  LRV 15"}
        << "Colour on show: TC 120-5  Mid Harbour Blue, #4A6F8C, LRV 15";
    // For a black chip, the same zeros do form a measurement and are shown, with LRV 0.
    QTest::newRow("black has CIELAB 0, 0, 0")
        << kEnglish << QColor(0, 0, 0)
        << QVariantMap {{"CODE", "TC 1-1"}, {"NAME0", "Night"}, {"L", 0.0}, {"A", 0.0}, {"B", 0.0}}
        << QStringList {"TC 1-1  Night", "#000000  LRV 0", "L* 0.00  a* 0.00  b* 0.00"}
        << "Colour on show: TC 1-1  Night, #000000, LRV 0, L* 0.00  a* 0.00  b* 0.00";
    // With no NAME0, the first line holds only the code; a* and b* round to 0.01 and -0.01.
    QTest::newRow("code without a name")
        << kEnglish << QColor(255, 255, 255)
        << QVariantMap {{"CODE", "TC 0-1"}, {"L", 100.0}, {"A", 0.0053}, {"B", -0.0104}}
        << QStringList {"TC 0-1", "#FFFFFF  LRV 100", "L* 100.00  a* 0.01  b* -0.01"}
        << "Colour on show: TC 0-1, #FFFFFF, LRV 100, L* 100.00  a* 0.01  b* -0.01";
    // Norwegian output uses a decimal comma and a minus sign (−) rather than a hyphen, and takes
    // the caption and the LRV template from collection 2's nb texts.
    QVariantMap norwegian = measured;
    norwegian.insert("CODE", "NL 047-6");
    norwegian.insert("NAME0", "Dyp Blåbær Kyst");
    QTest::newRow("Norwegian") << kNorwegian << blueGrey << norwegian
                               << QStringList {"NL 047-6  Dyp Blåbær Kyst", "#4A6F8C  LRV 28",
                                               "L* 60,00  a* −3,10  b* 20,46"}
                               << "Valgt farge: NL 047-6  Dyp Blåbær Kyst, #4A6F8C, LRV 28, "
                                  "L* 60,00  a* −3,10  b* 20,46";
}

// The lines shown and the text spoken for a chip, with the collection's labels and numbers.
void ChipReadoutTest::readout()
{
    QFETCH(QUuid, collection);
    QFETCH(QColor, color);
    QFETCH(QVariantMap, columns);
    QFETCH(QStringList, lines);
    QFETCH(QString, spoken);

    CollectionFixture fixture;
    fixture.createFile(kDeck);
    fixture.addCollection(kDeck, 1, kEnglish.toString(), QStringLiteral("E"),
                          QStringLiteral("English"), 1);
    fixture.addCollection(kDeck, 2, kNorwegian.toString(), QStringLiteral("N"),
                          QStringLiteral("Norsk"), 2);
    // The English collection has none of the readout's texts: the English ones stand in.
    addText(fixture, 1, QStringLiteral("en"), QStringLiteral("color.palette.caption"),
            QStringLiteral("Picker"));
    addText(fixture, 2, QStringLiteral("nb"), QStringLiteral("readout.caption"),
            QStringLiteral("Valgt farge"));
    addText(fixture, 2, QStringLiteral("nb"), QStringLiteral("readout.lrv"),
            QStringLiteral("LRV %1"));
    // Matches the database ids that the two addCollection calls give.
    const qint64 collectionId = collection == kEnglish ? 1 : 2;
    const qint64 page = fixture.addPage(kDeck, collectionId, 1, 1);
    // The row is placed so that loadRowAt(collection, 1, 1) below reads it back.
    fixture.addRow(kDeck, collectionId, page, 1, color, columns);
    fixture.activate();

    DB::ColorEntry chip;
    QCOMPARE(DB::loadRowAt(collection, 1, 1, chip), int(DB::StatusOk));
    const ChipReadout readout = ChipReadout::of(collection, chip);
    // lines and spoken take the collection again, which picks the texts and number format used for
    // the output.
    QCOMPARE(readout.lines(collection), lines);
    QCOMPARE(readout.spoken(collection), spoken);
}

TESSARY_REGISTER_TEST(ChipReadoutTest);
