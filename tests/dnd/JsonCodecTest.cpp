/*
 * Table-driven Qt Test cases for JsonCodec: each *_data slot adds named rows, and the matching
 * slot reads one row at a time through QFETCH. serialize turns a QVariant into UTF-8 JSON bytes
 * and reports success through its ok argument; parse reads a QString back into a QVariant the same
 * way. The success rows fix the exact output text and result types. The failure rows check that ok
 * is cleared and the result left empty, and roundTrip feeds serialize's output straight into
 * parse.
 */
#include "JsonCodecTest.h"

#include "JsonCodec.h"
#include "TestMain.h"

#include <QRect>
#include <QTest>
#include <QUuid>

using Corvane::JsonCodec;

void JsonCodecTest::serialize_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("null") << QVariant() << QByteArray("null");
    // Containers put one space inside each bracket, so an empty list comes out as two spaces
    // between them.
    QTest::newRow("empty list") << QVariant(QVariantList()) << QByteArray("[  ]");
    QTest::newRow("list") << QVariant(QVariantList {1, "a", true, QVariant()})
                          << QByteArray("[ 1, \"a\", true, null ]");
    QTest::newRow("string list") << QVariant(QStringList {"x", "y"})
                                 << QByteArray("[ \"x\", \"y\" ]");
    // A QVariantMap keeps its keys sorted, so the text lists a, colorId, from whatever order the
    // initializer gave.
    QTest::newRow("map in key order")
        << QVariant(QVariantMap {{"from", 3}, {"colorId", 1234}, {"a", QVariantMap()}})
        << QByteArray("{ \"a\" : {  }, \"colorId\" : 1234, \"from\" : 3 }");
    // One key only, since a QVariantHash has no fixed order to compare against.
    QTest::newRow("hash") << QVariant(QVariantHash {{"k", false}})
                          << QByteArray("{ \"k\" : false }");
    // Quote, backslash and the short control characters get escapes; the slash and the \x01 byte
    // are written as they are.
    QTest::newRow("escapes") << QVariant(QStringLiteral("a\"b\\c\b\f\n\r\t/\x01"))
                             << QByteArray("\"a\\\"b\\\\c\\b\\f\\n\\r\\t/\x01\"");
    QTest::newRow("non-ASCII once in UTF-8")
        << QVariant(QStringLiteral("Grün")) << QByteArray("\"Gr\xc3\xbcn\"");
    QTest::newRow("byte array") << QVariant(QByteArray("raw")) << QByteArray("\"raw\"");
    QTest::newRow("double with point") << QVariant(12.5) << QByteArray("12.5");
    // A whole double keeps its .0, and parse reads a number with a point as Double.
    QTest::newRow("whole double") << QVariant(3.0) << QByteArray("3.0");
    QTest::newRow("double with exponent") << QVariant(1e21) << QByteArray("1e+21");
    QTest::newRow("negative int") << QVariant(-5) << QByteArray("-5");
    // The value is unsigned, so it prints as 4294901760 rather than as a negative int.
    QTest::newRow("unsigned int") << QVariant(0xFFFF0000u) << QByteArray("4294901760");
    QTest::newRow("64-bit") << QVariant(Q_INT64_C(-9000000000)) << QByteArray("-9000000000");
    QTest::newRow("unsigned 64-bit")
        << QVariant(Q_UINT64_C(18446744073709551615)) << QByteArray("18446744073709551615");
    // A QUuid has no JSON form of its own but converts to QString, so it is written as that quoted
    // text.
    QTest::newRow("convertible to text")
        << QVariant(QUuid::fromString(QStringLiteral("{1b4e28ba-2fa1-11d2-883f-0016d3cca427}")))
        << QByteArray("\"{1b4e28ba-2fa1-11d2-883f-0016d3cca427}\"");
}

void JsonCodecTest::serialize()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, text);

    bool ok = false;
    QCOMPARE(JsonCodec::serialize(value, ok), text);
    QVERIFY(ok);
}

void JsonCodecTest::serializeFailure_data()
{
    QTest::addColumn<QVariant>("value");

    QTest::newRow("rectangle") << QVariant(QRect(1, 2, 3, 4));
    // A bad element anywhere fails the whole call, not only its own slot.
    QTest::newRow("inside a list") << QVariant(QVariantList {1, QRect()});
    QTest::newRow("inside a map") << QVariant(QVariantMap {{"a", 1}, {"b", QRect()}});
}

void JsonCodecTest::serializeFailure()
{
    QFETCH(QVariant, value);

    bool ok = true;
    // On failure the result is a null QByteArray, not merely an empty one.
    QVERIFY(JsonCodec::serialize(value, ok).isNull());
    QVERIFY(!ok);
}

void JsonCodecTest::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("type");

    // UnknownType marks rows whose result is the invalid QVariant; a type of -1 marks rows where
    // parse must fail.
    const int invalid = QMetaType::UnknownType;
    // A null QString parses as JSON null with ok set, while the empty string in the next row
    // fails.
    QTest::newRow("null text") << QString() << QVariant() << invalid;
    QTest::newRow("empty text fails") << QString("") << QVariant() << -1;
    QTest::newRow("null") << "null" << QVariant() << invalid;
    // Leading blanks are skipped, and text after the first complete value is ignored.
    QTest::newRow("true, rest ignored") << "  true false" << QVariant(true) << int(QMetaType::Bool);
    QTest::newRow("false") << "false" << QVariant(false) << int(QMetaType::Bool);
    QTest::newRow("double") << "12.50" << QVariant(12.5) << int(QMetaType::Double);
    // A leading minus gives LongLong, digits alone give ULongLong and a point gives Double; 1e5
    // has no point, so it is taken as ULongLong.
    QTest::newRow("signed") << "-3" << QVariant(Q_INT64_C(-3)) << int(QMetaType::LongLong);
    QTest::newRow("unsigned") << "3" << QVariant(Q_UINT64_C(3)) << int(QMetaType::ULongLong);
    QTest::newRow("large unsigned")
        << "18446744073709551615" << QVariant(Q_UINT64_C(18446744073709551615))
        << int(QMetaType::ULongLong);
    QTest::newRow("exponent without point")
        << "1e5" << QVariant(Q_UINT64_C(0)) << int(QMetaType::ULongLong);
    QTest::newRow("exponent with point") << "1.5e3" << QVariant(1500.0) << int(QMetaType::Double);
    QTest::newRow("overflowing double") << "1.0e999" << QVariant(0.0) << int(QMetaType::Double);
    QTest::newRow("two points") << "1.2.3" << QVariant(0.0) << int(QMetaType::Double);
    // Empty slots between commas are skipped, so [1,,2,] yields two entries.
    QTest::newRow("sparse list") << "[1,,2,]" << QVariant(QVariantList {1u, 2u})
                                 << int(QMetaType::QVariantList);
    QTest::newRow("list without commas")
        << "[ \"a\" \"b\" ]" << QVariant(QVariantList {"a", "b"}) << int(QMetaType::QVariantList);
    QTest::newRow("empty object") << "{}" << QVariant(QVariantMap()) << int(QMetaType::QVariantMap);
    QTest::newRow("object with stray commas")
        << "{ , \"a\" : [ ], , \"b\":null, }"
        << QVariant(QVariantMap {{"a", QVariantList()}, {"b", QVariant()}})
        << int(QMetaType::QVariantMap);
    // Keys go into the map in reading order, so the second k replaces the first.
    QTest::newRow("later duplicate wins")
        << "{\"k\":1,\"k\":2}" << QVariant(QVariantMap {{"k", 2u}}) << int(QMetaType::QVariantMap);
    QTest::newRow("escapes") << "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\u20AC\""
                             << QVariant(QStringLiteral("\"\\/\b\f\n\r\t\u00e9\u20ac"))
                             << int(QMetaType::QString);
    // An unknown escape such as \q is dropped together with its backslash, leaving ab.
    QTest::newRow("unknown escape dropped")
        << "\"a\\qb\"" << QVariant("ab") << int(QMetaType::QString);
    QTest::newRow("non-hex escape gives zero")
        << "\"\\uzzzz\"" << QVariant(QString(QChar(0))) << int(QMetaType::QString);
    QTest::newRow("non-ASCII") << QStringLiteral("\"Grün\"") << QVariant(QStringLiteral("Grün"))
                               << int(QMetaType::QString);
    QTest::newRow("nested") << "{\"a\":{\"b\":[{\"c\":-1.0}]}}"
                            << QVariant(QVariantMap {
                                   {"a",
                                    QVariantMap {{"b", QVariantList {QVariantMap {{"c", -1.0}}}}}}})
                            << int(QMetaType::QVariantMap);
    // 100 levels of nesting parse. The expected value is invalid, so parse() compares only the
    // type.
    QTest::newRow("deep but allowed")
        << QString(100, '[') + QString(100, ']') << QVariant() << int(QMetaType::QVariantList);
}

void JsonCodecTest::parse()
{
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    QFETCH(int, type);

    bool ok = false;
    const QVariant parsed = JsonCodec::parse(text, ok);
    // Example: the empty-text row has type -1, so ok must be false and the slot returns before any
    // type check.
    QCOMPARE(ok, type >= 0);
    if (type < 0)
        return;
    QCOMPARE(parsed.typeId(), type);
    // Rows whose expected value is the invalid QVariant check only the type, such as null and the
    // 100-deep list.
    if (value.isValid())
        QCOMPARE(parsed, value);
}

void JsonCodecTest::parseFailure_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("open bracket") << "[";
    QTest::newRow("tru") << "tru";
    QTest::newRow("nul") << "nul";
    // A number may not start with a plus sign.
    QTest::newRow("plus sign") << "+1";
    QTest::newRow("colon") << ":";
    QTest::newRow("closing brace") << "}";
    QTest::newRow("unterminated string") << "\"abc";
    QTest::newRow("backslash at the end") << "\"abc\\";
    QTest::newRow("short unicode escape") << "\"\\u12\"";
    QTest::newRow("key without colon") << "{\"a\" 1}";
    QTest::newRow("unterminated object") << "{\"a\":1";
    QTest::newRow("bad value in object") << "{\"a\":x}";
    QTest::newRow("bad value in list") << "[1, :]";
    QTest::newRow("unterminated nested list") << "[[1], [2";
    // Nesting 100000 levels fails, even when every bracket is closed, while 100 levels pass.
    QTest::newRow("100000 nested lists") << QString(100000, '[');
    // replace turns each { into {"k": so that every object holds the next one as its value.
    QTest::newRow("100000 nested objects") << QString(100000, '{').replace("{", "{\"k\":");
    QTest::newRow("100000 closed lists") << QString(100000, '[') + QString(100000, ']');
}

void JsonCodecTest::parseFailure()
{
    QFETCH(QString, text);

    // ok starts true, so the next check shows that parse cleared it.
    bool ok = true;
    const QVariant parsed = JsonCodec::parse(text, ok);
    QVERIFY(!ok);
    // A failed container is empty, never half filled.
    QVERIFY(parsed.toList().isEmpty() && parsed.toMap().isEmpty());
}

void JsonCodecTest::roundTrip()
{
    const QVariantMap value {{"names", QStringList {"Quote \" and \\ and\nline", "Grün €"}},
                             {"numbers", QVariantList {Q_INT64_C(-7), 0.25}},
                             {"flag", true}};
    bool ok = false;
    const QByteArray text = JsonCodec::serialize(value, ok);
    QVERIFY(ok);
    const QVariant parsed = JsonCodec::parse(QString::fromUtf8(text), ok);
    QVERIFY(ok);
    // parse returns lists as QVariantList, so the strings are compared through toStringList.
    QCOMPARE(parsed.toMap().value("names").toStringList(), value.value("names").toStringList());
    // -7 reads back as LongLong and 0.25 as Double, matching the qint64 and double that went in,
    // so the lists compare equal.
    QCOMPARE(parsed.toMap().value("numbers"), value.value("numbers"));
    QCOMPARE(parsed.toMap().value("flag"), QVariant(true));

    // A huge text is read in one pass.
    const QString huge
        = QLatin1Char('"') + QString(10 * 1024 * 1024, QLatin1Char('x')) + QLatin1Char('"');
    QCOMPARE(JsonCodec::parse(huge, ok).toString().size(), 10 * 1024 * 1024);
    QVERIFY(ok);
}

TESSARY_REGISTER_TEST(JsonCodecTest);
