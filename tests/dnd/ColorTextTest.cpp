/*
 * Tests the plain-text form of colours and the mime data built for drags. parseColorText reads
 * "#RRGGBB" with an optional label after a tab, colorText writes that form back, and
 * colorFromMimeText reads it from a QMimeData. The mime tests build a one-page collection in a
 * CollectionFixture, activate it and load its display orders before reading rows. They then check
 * that chipMimeData and colorMimeData carry the private payload, a text form and a colour
 * together.
 */
#include "ColorTextTest.h"

#include "CardQueries.h"
#include "CollectionFixture.h"
#include "CollectionSettings.h"
#include "ColorEntry.h"
#include "ColorText.h"
#include "DragPayload.h"
#include "StatusCodes.h"

#include <QMimeData>
#include <QTest>

#include <memory>

using namespace Corvane;
using Corvane::Test::CollectionFixture;

namespace {

const QUuid kCollection
    = QUuid::fromString(QStringLiteral("{6f1c2d3e-4a5b-4c6d-8e7f-901a2b3c4d5e}"));
// Formats that Qt uses for setColorData and setText, checked by name below.
const QString kColorMime = QStringLiteral("application/x-color");
const QString kTextMime = QStringLiteral("text/plain");

} // namespace

void ColorTextTest::parseColorText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("label");

    // The accepted form is exactly "#" plus six hex digits in either case, with outer whitespace
    // trimmed; alpha is never read from the text.
    QTest::newRow("upper case") << "#0A14FF" << true << QColor(10, 20, 255) << QString();
    QTest::newRow("lower case") << "#0a14ff" << true << QColor(10, 20, 255) << QString();
    QTest::newRow("surrounding whitespace") << " \t#FFFFFF \r\n"
                                            << true << QColor(255, 255, 255) << QString();
    QTest::newRow("black") << "#000000" << true << QColor(0, 0, 0) << QString();
    // Any digit count other than six is refused, including the three-digit form and the
    // eight-digit alpha form that QColor itself accepts.
    QTest::newRow("five digits") << "#12345" << false << QColor() << QString();
    QTest::newRow("seven digits") << "#1234567" << false << QColor() << QString();
    QTest::newRow("eight digits, alpha") << "#FF123456" << false << QColor() << QString();
    QTest::newRow("three digits") << "#FFF" << false << QColor() << QString();
    QTest::newRow("without hash") << "123456" << false << QColor() << QString();
    QTest::newRow("not hex") << "#12345G" << false << QColor() << QString();
    QTest::newRow("space inside") << "# 123456" << false << QColor() << QString();
    // A label may follow only after a tab on the same line, and the trailing newline is trimmed
    // off it.
    QTest::newRow("with a label, as copied") << "#123456\tA-1 - Red\n"
                                             << true << QColor(0x12, 0x34, 0x56) << "A-1 - Red";
    // A space is not a separator, so the whole text fails to match.
    QTest::newRow("label after a space") << "#123456 A-1" << false << QColor() << QString();
    QTest::newRow("label with spaces around") << "#123456\t A-2 \r\n"
                                              << true << QColor(0x12, 0x34, 0x56) << "A-2";
    // A tab with nothing after it still yields a colour, and the label stays empty.
    QTest::newRow("tab without a label")
        << "#123456\t" << true << QColor(0x12, 0x34, 0x56) << QString();
    // A newline before the tab starts a second line, which makes the whole text invalid.
    QTest::newRow("label on the next line") << "#123456\n\tA-1" << false << QColor() << QString();
    QTest::newRow("two colours") << "#123456\n#654321" << false << QColor() << QString();
    QTest::newRow("colour name") << "red" << false << QColor() << QString();
    QTest::newRow("empty") << "" << false << QColor() << QString();
}

void ColorTextTest::parseColorText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QColor, color);
    QFETCH(QString, label);

    // The sentinel colour shows that a failed parse leaves the output untouched.
    const QColor untouched(1, 2, 3);
    QColor parsed = untouched;
    QCOMPARE(Corvane::parseColorText(text, parsed), valid);
    QCOMPARE(parsed, valid ? color : untouched);
    // The overload that also returns a label must give the same verdict and colour on every row.
    QString parsedLabel;
    parsed = untouched;
    QCOMPARE(Corvane::parseColorText(text, parsed, parsedLabel), valid);
    QCOMPARE(parsed, valid ? color : untouched);
    QCOMPARE(parsedLabel, label);
    // Valid results are opaque, and the output of colorText must parse back to the same colour.
    if (valid) {
        QCOMPARE(parsed.alpha(), 255);
        QCOMPARE(Corvane::parseColorText(colorText(parsed), parsed), true);
        QCOMPARE(parsed, color);
    }

    QMimeData mime;
    mime.setText(text);
    parsed = untouched;
    // colorFromMimeText gives the same verdict as parsing the text directly, and it returns false
    // for a null QMimeData.
    QCOMPARE(colorFromMimeText(&mime, parsed), valid);
    QVERIFY(!colorFromMimeText(nullptr, parsed));
}

// A dragged chip carries the private payload unchanged, its colour, and its colour and
// label as text.
void ColorTextTest::chipMimeData()
{
    CollectionFixture fixture;
    const QString file = QStringLiteral("deck.db");
    fixture.createFile(file);
    fixture.addCollection(file, 1, kCollection.toString(), "DECK", "Deck", 1);
    // Name order setting 1 is why the named chip's text uses NAME1, "Blue", rather than NAME0.
    fixture.addSetting(file, 1, QStringLiteral("row.name.display.order"), 1);
    const qint64 page = fixture.addPage(file, 1, 1, 1);
    // 10, 20 and 171 are 0A, 14 and AB in hex, the colour part of the expected text.
    const qint64 named = fixture.addRow(file, 1, page, 1, QColor(10, 20, 171),
                                        {{"CODE", "A-1"}, {"NAME0", "Blau"}, {"NAME1", "Blue"}});
    const qint64 unnamed = fixture.addRow(file, 1, page, 2, QColor(0, 0, 0), {{"CODE", "A-2"}});
    fixture.activate();
    // Display orders are loaded before any row is read, so the label can follow the configured
    // name order.
    QCOMPARE(DB::loadDisplayOrders(kCollection), int(DB::StatusOk));

    const struct
    {
        qint64 row;
        QString text;
    } cases[] = {{named, QStringLiteral("#0A14AB\tA-1 - Blue")},
                 {unnamed, QStringLiteral("#000000\tA-2")}};
    for (const auto &expected : cases) {
        DB::ColorEntry entry;
        QCOMPARE(DB::loadRowById(kCollection, expected.row, entry), int(DB::StatusOk));
        const std::unique_ptr<QMimeData> mime(Corvane::chipMimeData(MyPalette, kCollection, entry));
        QVERIFY(mime->hasFormat(dragPayloadMimeType()));
        QVERIFY(mime->hasFormat(kTextMime));
        QVERIFY(mime->hasFormat(kColorMime));
        // The payload in the drag must equal what chipPayload builds for the same source,
        // collection and row.
        QCOMPARE(mime->data(dragPayloadMimeType()), chipPayload(MyPalette, kCollection, entry));
        QCOMPARE(mime->text(), expected.text);
        QCOMPARE(qvariant_cast<QColor>(mime->colorData()), entry.color());
        QCOMPARE(Corvane::payloadSource(mime.get()), int(MyPalette));
    }
}

// A bare colour's text is the colour alone; its names stay in the payload.
void ColorTextTest::colorMimeData()
{
    const QColor color(200, 100, 50);
    const std::unique_ptr<QMimeData> mime(Corvane::colorMimeData(
        ColorVistral, color, QStringLiteral("Rust"), QStringLiteral("Rost")));
    QCOMPARE(mime->data(dragPayloadMimeType()),
             colorPayload(ColorVistral, color, QStringLiteral("Rust"), QStringLiteral("Rost")));
    // 200, 100 and 50 are C8, 64 and 32 in hex; Rust and Rost appear only in the payload.
    QCOMPARE(mime->text(), QStringLiteral("#C86432"));
    QCOMPARE(qvariant_cast<QColor>(mime->colorData()), color);
    QColor decoded;
    // 0 is the success status of decodeColor.
    QCOMPARE(decodeColor(mime.get(), decoded), 0);
    QCOMPARE(decoded, color);
}
