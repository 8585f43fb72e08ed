/*
 * Tests the private drag payload: chipPayload and colorPayload build JSON bytes, and
 * payloadMimeData wraps them in a QMimeData under dragPayloadMimeType. payloadSource,
 * hasChipPayload, decodeChip, decodeColor and decodeNames read the payload back. The rows cover
 * the exact payload text, round trips with escaped and non-ASCII names, the accepted values of
 * "from", and null, foreign, truncated or undecodable input. decodeChip and the mime builders load
 * rows, so those tests first build and activate a CollectionFixture.
 */
#include "DragPayloadTest.h"

#include "CardQueries.h"
#include "CollectionFixture.h"
#include "CollectionSettings.h"
#include "ColorEntry.h"
#include "DragPayload.h"
#include "StatusCodes.h"
#include "TestMain.h"

#include <QMimeData>
#include <QTest>

#include <memory>

using namespace Corvane;
using Corvane::Test::CollectionFixture;

namespace {

const QUuid kCollection
    = QUuid::fromString(QStringLiteral("{1b4e28ba-2fa1-11d2-883f-0016d3cca427}"));
const QString kColorMime = QStringLiteral("application/x-color");
const QString kTextMime = QStringLiteral("text/plain");

// Takes ownership of the raw pointer that payloadMimeData returns, so each test frees the mime
// data at the end of its scope.
std::unique_ptr<QMimeData> mimeWith(const QByteArray &payload)
{
    return std::unique_ptr<QMimeData>(payloadMimeData(payload));
}

} // namespace

void DragPayloadTest::chipPayloadText()
{
    DB::ColorEntry entry;
    // Only the id is set; the payload carries the collection, the row id and the source, and
    // nothing else from the entry.
    entry.id = 1234;
    // "from" is 3 for MyPalette, and the key names must match byte for byte.
    QCOMPARE(chipPayload(MyPalette, kCollection, entry),
             QByteArray("{ \"collectuionUuid\" : \"{1b4e28ba-2fa1-11d2-883f-0016d3cca427}\", "
                        "\"colorId\" : 1234, \"from\" : 3 }"));

    const auto mime = mimeWith(chipPayload(CardRoller, kCollection, entry));
    // A payload-only QMimeData has exactly one format, with no text or colour beside it.
    QCOMPARE(mime->formats(), QStringList {"veltra.marnik.halv/color.chip.dnd.info"});
    QVERIFY(hasChipPayload(mime.get()));
    QCOMPARE(Corvane::payloadSource(mime.get()), int(CardRoller));
}

void DragPayloadTest::colorPayloadRoundTrip()
{
    // The first name holds a quote, a backslash and a newline, all of which JSON must escape; the
    // second holds a non-ASCII letter.
    const QString name1 = QStringLiteral("Say \"red\" \\ twice\nplease");
    const QString name2 = QStringLiteral("Rotkäppchen");
    const QByteArray payload = colorPayload(ColorVistral, QColor(255, 0, 0), name1, name2);
    // 4294901760 is 0xFFFF0000, opaque red as a 32-bit ARGB number.
    QVERIFY2(payload.contains("\"colorRgb\" : 4294901760"), payload.constData());
    QVERIFY2(payload.contains("Rotk\xc3\xa4ppchen"), payload.constData());

    const auto mime = mimeWith(payload);
    QColor color;
    QCOMPARE(decodeColor(mime.get(), color), 0);
    QCOMPARE(color, QColor(255, 0, 0));
    QCOMPARE(color.alpha(), 255);
    QString read1, read2;
    QCOMPARE(decodeNames(mime.get(), read1, read2), 0);
    QCOMPARE(read1, name1);
    QCOMPARE(read2, name2);
    QCOMPARE(Corvane::payloadSource(mime.get()), int(ColorVistral));

    // Without its keys a colour payload is black with empty names.
    const auto bare = mimeWith("{ \"from\" : 4 }");
    // Missing keys are not an error: decodeColor still returns 0 and yields black.
    QCOMPARE(decodeColor(bare.get(), color), 0);
    QCOMPARE(color, QColor(Qt::black));
    QCOMPARE(decodeNames(bare.get(), read1, read2), 0);
    QVERIFY(read1.isEmpty() && read2.isEmpty());
}

void DragPayloadTest::payloadSource_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("source");

    // Only some source values are kept: 2 stays 2, while 7, 0 and -1 fall back to 0, as do a
    // missing key, a value that is not an object and text that does not parse.
    QTest::newRow("schemer") << QByteArray("{\"from\":2}") << 2;
    QTest::newRow("seven") << QByteArray("{\"from\":7}") << 0;
    QTest::newRow("zero") << QByteArray("{\"from\":0}") << 0;
    QTest::newRow("negative") << QByteArray("{\"from\":-1}") << 0;
    QTest::newRow("missing") << QByteArray("{\"colorId\":1}") << 0;
    QTest::newRow("not an object") << QByteArray("[3]") << 0;
    QTest::newRow("does not parse") << QByteArray("{\"from\":3") << 0;
    // The explicit lengths keep the zero bytes. Text after a zero byte is ignored, so the complete
    // object before it still gives 1. A zero byte inside the object cuts it short, so parsing
    // fails.
    QTest::newRow("cut at a zero byte") << QByteArray("{\"from\":1}\0garbage", 18) << 1;
    QTest::newRow("zero byte inside") << QByteArray("{\"from\":\0 1}", 12) << 0;
}

void DragPayloadTest::payloadSource()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, source);

    QCOMPARE(Corvane::payloadSource(mimeWith(payload).get()), source);
}

void DragPayloadTest::unreadablePayloads_data()
{
    QTest::addColumn<bool>("withMime");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("payload");

    // Without mime data at all, the format and payload columns go unused.
    QTest::newRow("null data") << false << QString() << QByteArray();
    QTest::newRow("other format") << true << "text/plain" << QByteArray("{\"from\":1}");
    // Truncated JSON and bytes that are not UTF-8 carry the right format but must still be
    // refused.
    QTest::newRow("truncated") << true << dragPayloadMimeType() << QByteArray("{ \"colorRgb\" : 1");
    QTest::newRow("not UTF-8 JSON") << true << dragPayloadMimeType() << QByteArray("\xff\xfe{");
}

void DragPayloadTest::unreadablePayloads()
{
    QFETCH(bool, withMime);
    QFETCH(QString, format);
    QFETCH(QByteArray, payload);

    QMimeData data;
    data.setData(format.isEmpty() ? QStringLiteral("text/plain") : format, payload);
    const QMimeData *mime = withMime ? &data : nullptr;
    // hasChipPayload checks only the format, so it is true for the truncated and non-UTF-8 rows
    // even though nothing in them decodes.
    QCOMPARE(hasChipPayload(mime), withMime && format == dragPayloadMimeType());
    QCOMPARE(Corvane::payloadSource(mime), 0);
    QUuid collection = kCollection;
    DB::ColorEntry entry;
    // Every decoder returns -1 on every row, including rows where the format is right but the
    // bytes do not decode.
    QCOMPARE(decodeChip(mime, collection, entry), -1);
    QColor color;
    QCOMPARE(decodeColor(mime, color), -1);
    QString name1, name2;
    QCOMPARE(decodeNames(mime, name1, name2), -1);
}

void DragPayloadTest::decodeChipLoadsTheRow()
{
    CollectionFixture fixture;
    const QString file = QStringLiteral("deck.db");
    fixture.createFile(file);
    fixture.addCollection(file, 1, kCollection.toString(), "DECK", "Deck", 1);
    const qint64 page = fixture.addPage(file, 1, 1, 1);
    const qint64 row = fixture.addRow(file, 1, page, 2, QColor(10, 20, 30), {{"CODE", "A-2"}});
    fixture.activate();

    DB::ColorEntry entry;
    // Only the id is set, so the code and colour read back below can only come from the
    // collection's row.
    entry.id = row;
    QUuid collection;
    DB::ColorEntry loaded;
    QCOMPARE(
        decodeChip(mimeWith(chipPayload(CardRoller, kCollection, entry)).get(), collection, loaded),
        0);
    QCOMPARE(collection, kCollection);
    QCOMPARE(loaded.id, row);
    QCOMPARE(loaded.code(), QStringLiteral("A-2"));
    QCOMPARE(loaded.color(), QColor(10, 20, 30));

    // A collection that is not installed, or a payload without one, names nothing.
    QVERIFY(decodeChip(mimeWith(chipPayload(CardRoller, QUuid::createUuid(), entry)).get(),
                       collection, loaded)
            < 0);
    // A payload without a collection key is refused too, and the failures clear the collection
    // that the earlier successful decode had set.
    QVERIFY(decodeChip(mimeWith("{\"colorId\":1}").get(), collection, loaded) < 0);
    QVERIFY(collection.isNull());
}

// A dragged chip carries the private payload unchanged, its colour, and its colour and
// label as text.
void DragPayloadTest::chipMimeData()
{
    CollectionFixture fixture;
    const QString file = QStringLiteral("deck.db");
    fixture.createFile(file);
    fixture.addCollection(file, 1, kCollection.toString(), "DECK", "Deck", 1);
    // Name order setting 1 is what puts NAME1, "Blue", into the named chip's text.
    fixture.addSetting(file, 1, QStringLiteral("row.name.display.order"), 1);
    const qint64 page = fixture.addPage(file, 1, 1, 1);
    // 10, 20 and 171 are 0A, 14 and AB in hex.
    const qint64 named = fixture.addRow(file, 1, page, 1, QColor(10, 20, 171),
                                        {{"CODE", "A-1"}, {"NAME0", "Blau"}, {"NAME1", "Blue"}});
    const qint64 unnamed = fixture.addRow(file, 1, page, 2, QColor(0, 0, 0), {{"CODE", "A-2"}});
    fixture.activate();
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
        QCOMPARE(mime->data(dragPayloadMimeType()), chipPayload(MyPalette, kCollection, entry));
        // The named chip's text is the colour, a tab, the code, " - " and the name; the unnamed
        // one ends after its code.
        QCOMPARE(mime->text(), expected.text);
        QCOMPARE(qvariant_cast<QColor>(mime->colorData()), entry.color());
        QCOMPARE(Corvane::payloadSource(mime.get()), int(MyPalette));
    }
}

// A bare colour's text is the colour alone; its names stay in the payload.
void DragPayloadTest::colorMimeData()
{
    // 200, 100 and 50 are C8, 64 and 32 in hex, and the text carries neither name.
    const QColor color(200, 100, 50);
    const std::unique_ptr<QMimeData> mime(Corvane::colorMimeData(
        ColorVistral, color, QStringLiteral("Rust"), QStringLiteral("Rost")));
    QCOMPARE(mime->data(dragPayloadMimeType()),
             colorPayload(ColorVistral, color, QStringLiteral("Rust"), QStringLiteral("Rost")));
    QCOMPARE(mime->text(), QStringLiteral("#C86432"));
    QCOMPARE(qvariant_cast<QColor>(mime->colorData()), color);
    QColor decoded;
    QCOMPARE(decodeColor(mime.get(), decoded), 0);
    QCOMPARE(decoded, color);
}

TESSARY_REGISTER_TEST(DragPayloadTest);
