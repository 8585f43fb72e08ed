/*
 * Exercises PickResult, a fixed-size result of colours and names. The tests cover reset with or
 * without an initial colour, adding up to Capacity colours in order, reading outside the picked
 * range, and cutting long names to fit a slot without splitting a UTF-8 character. Several tests
 * first fill memory with 0x5A so any field that reset or addColor leaves untouched shows up.
 */
#include "PickResultTest.h"

#include "PickResult.h"
#include "TestMain.h"

#include <QTest>

#include <cstring>

void PickResultTest::resetKeepsInitialColor_data()
{
    QTest::addColumn<quint32>("initial");
    QTest::addColumn<int>("hasInitial");

    // 0xFFFFFFFF gives hasInitialColor 0, while black, value 0, still counts as an initial colour.
    QTest::newRow("none") << quint32(0xFFFFFFFF) << 0;
    QTest::newRow("pure red") << quint32(0x0000FF) << 1;
    QTest::newRow("black") << quint32(0) << 1;
}

void PickResultTest::resetKeepsInitialColor()
{
    QFETCH(quint32, initial);
    QFETCH(int, hasInitial);

    PickResult result;
    // Fills the whole struct with a non-zero byte so the checks see only what reset itself clears.
    std::memset(&result, 0x5A, sizeof result);
    result.reset(initial);
    QCOMPARE(result.hasInitialColor, hasInitial);
    QCOMPARE(result.initialColor, initial);
    QCOMPARE(result.append, 0);
    QCOMPARE(result.count, 0u);
    // The last colour slot and the last byte of the last name are zero too, so reset reaches the
    // ends of both arrays.
    QCOMPARE(result.colors[23], 0u);
    QCOMPARE(result.names[23][255], '\0');
}

void PickResultTest::colorsInOrderUpToCapacity()
{
    PickResult result;
    result.reset(PickResult::NoInitialColor);
    for (int i = 0; i < PickResult::Capacity; ++i)
        QVERIFY(result.addColor(qRgb(i, 0, 0), QByteArray("chip ") + QByteArray::number(i)));
    // Once count reaches Capacity, addColor returns false and count stays 24.
    QVERIFY(!result.addColor(qRgb(1, 2, 3), "one too many"));
    QCOMPARE(result.count, 24u);
    // colorAt returns qRgb's value with alpha 0xFF: qRgb(0,0,0) gives 0xFF000000, and qRgb(23,0,0)
    // gives 0xFF170000 since 23 is 0x17.
    QCOMPARE(result.colorAt(0), 0xFF000000u);
    QCOMPARE(result.colorAt(23), 0xFF170000u);
    QCOMPARE(QByteArray(result.nameAt(5)), QByteArray("chip 5"));
}

void PickResultTest::indexOutsidePicked_data()
{
    QTest::addColumn<quint64>("index");
    QTest::newRow("at count") << quint64(2);
    QTest::newRow("at capacity") << quint64(24);
    // -1 wraps to the largest quint64, which must still count as out of range.
    QTest::newRow("negative as unsigned") << quint64(-1);
}

void PickResultTest::indexOutsidePicked()
{
    QFETCH(quint64, index);

    PickResult result;
    result.reset(PickResult::NoInitialColor);
    result.addColor(qRgb(255, 0, 0), "Red");
    result.addColor(qRgb(0, 255, 0), "Green");
    QCOMPARE(result.colorAt(1), 0xFF00FF00u);
    // Out of range gives colour 0 and a null name pointer.
    QCOMPARE(result.colorAt(index), 0u);
    QVERIFY(!result.nameAt(index));
}

void PickResultTest::longNamesAreCut_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("storedBytes");

    QTest::newRow("fits") << QByteArray("Sand - A1, B2") << 13;
    QTest::newRow("exactly 255") << QByteArray(255, 'a') << 255;
    QTest::newRow("ascii cut at 255") << QByteArray(400, 'a') << 255;
    // 254 ASCII bytes and a two-byte "ü": the "ü" would be split, so it goes whole.
    QTest::newRow("two-byte character at the edge")
        << QByteArray(254, 'a') + QByteArray("\xc3\xbc") << 254;
    // 85 three-byte characters fill exactly 255 bytes, so the cut falls between characters.
    QTest::newRow("three-byte characters") << QByteArray("\xe2\x82\xac").repeated(100) << 255;
    // 253 ASCII bytes leave two free bytes, too few for the four-byte character, so only the ASCII
    // part is stored.
    QTest::newRow("four-byte character at the edge")
        << QByteArray(253, 'a') + QByteArray("\xf0\x9f\x8e\xa8") << 253;
}

void PickResultTest::longNamesAreCut()
{
    QFETCH(QByteArray, name);
    QFETCH(int, storedBytes);

    PickResult result;
    result.reset(PickResult::NoInitialColor);
    // Marks the next slot so any byte written past this slot's NameSize would show there.
    std::memset(result.names[1], 0x5A, PickResult::NameSize);
    result.addColor(qRgb(1, 1, 1), name);
    const QByteArray stored(result.nameAt(0));
    QCOMPARE(stored.size(), storedBytes);
    QVERIFY(name.startsWith(stored));
    QVERIFY(QString::fromUtf8(stored).toUtf8() == stored); // still valid UTF-8
    QCOMPARE(result.names[1][0], '\x5A'); // nothing beyond the slot
}

TESSARY_REGISTER_TEST(PickResultTest);
