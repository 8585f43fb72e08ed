/*
 * Checks parseColorText, which accepts only a "#RRGGBB" colour, optionally followed by a tab and a
 * label, with whitespace around it trimmed. It also checks the round trip through colorText and
 * reading colour text from QMimeData. Every row runs through both parseColorText overloads and the
 * MIME path.
 */
#include "ColorTextTest.h"

#include "ColorText.h"
#include "TestMain.h"

#include <QMimeData>
#include <QTest>

using namespace Corvane;

void ColorTextTest::parseColorText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("label");

    QTest::newRow("upper case") << "#0A14FF" << true << QColor(10, 20, 255) << QString();
    QTest::newRow("lower case") << "#0a14ff" << true << QColor(10, 20, 255) << QString();
    QTest::newRow("surrounding whitespace") << " \t#FFFFFF \r\n"
                                            << true << QColor(255, 255, 255) << QString();
    QTest::newRow("black") << "#000000" << true << QColor(0, 0, 0) << QString();
    QTest::newRow("five digits") << "#12345" << false << QColor() << QString();
    QTest::newRow("seven digits") << "#1234567" << false << QColor() << QString();
    // Only six hex digits are accepted, so an alpha component is rejected.
    QTest::newRow("eight digits, alpha") << "#FF123456" << false << QColor() << QString();
    QTest::newRow("three digits") << "#FFF" << false << QColor() << QString();
    QTest::newRow("without hash") << "123456" << false << QColor() << QString();
    QTest::newRow("not hex") << "#12345G" << false << QColor() << QString();
    QTest::newRow("space inside") << "# 123456" << false << QColor() << QString();
    QTest::newRow("with a label, as copied") << "#123456\tA-1 - Red\n"
                                             << true << QColor(0x12, 0x34, 0x56) << "A-1 - Red";
    // A label must follow a tab; after a space, the whole text is rejected.
    QTest::newRow("label after a space") << "#123456 A-1" << false << QColor() << QString();
    QTest::newRow("label with spaces around") << "#123456\t A-2 \r\n"
                                              << true << QColor(0x12, 0x34, 0x56) << "A-2";
    // A tab with nothing after it is still valid and gives an empty label.
    QTest::newRow("tab without a label")
        << "#123456\t" << true << QColor(0x12, 0x34, 0x56) << QString();
    // A newline before the label makes the text invalid, as do two colours on separate lines.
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

    // The sentinel shows that a failed parse leaves the output colour as it was.
    const QColor untouched(1, 2, 3);
    QColor parsed = untouched;
    QCOMPARE(Corvane::parseColorText(text, parsed), valid);
    QCOMPARE(parsed, valid ? color : untouched);
    QString parsedLabel;
    parsed = untouched;
    QCOMPARE(Corvane::parseColorText(text, parsed, parsedLabel), valid);
    QCOMPARE(parsed, valid ? color : untouched);
    // For invalid rows the expected label is an empty QString, so a failed parse must leave the
    // label empty.
    QCOMPARE(parsedLabel, label);
    if (valid) {
        // A valid parse must be fully opaque, and colorText of the result must parse back to the
        // same colour.
        QCOMPARE(parsed.alpha(), 255);
        QCOMPARE(Corvane::parseColorText(colorText(parsed), parsed), true);
        QCOMPARE(parsed, color);
    }

    QMimeData mime;
    mime.setText(text);
    parsed = untouched;
    QCOMPARE(colorFromMimeText(&mime, parsed), valid);
    // A null QMimeData pointer must give false.
    QVERIFY(!colorFromMimeText(nullptr, parsed));
}

TESSARY_REGISTER_TEST(ColorTextTest);
