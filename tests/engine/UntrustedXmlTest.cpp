/*
 * Table-driven checks of parseUntrustedXml, which scans raw bytes before parsing. Each row gives a
 * document, the XmlRefusal it expects and the start of the expected message. The element helper
 * builds a self-closing tag from manyAttributes, so rows can sit just under or just over the
 * 64-attribute and 256-namespace-declaration limits. markupBounds parses once per row. It checks
 * the refusal, that a document comes back only when nothing was refused, and that the message
 * starts with the expected text and is empty exactly when that text is empty.
 */
#include "UntrustedXmlTest.h"

#include "HostileXml.h"
#include "TestMain.h"
#include "UntrustedXml.h"
#include "XmlPointer.h"

#include <QTest>

using namespace Corvane;

// Registers XmlRefusal with Qt's meta-type system so QTest::addColumn and QFETCH can carry it as a
// data column.
Q_DECLARE_METATYPE(Corvane::XmlRefusal)

using Corvane::Test::manyAttributes;
using Corvane::Test::namespaceDeclarations;

namespace {

// Builds "<name", then count attributes (each with value when one is given), then "/>". With an
// empty name it yields "<" and the attributes, which the namespace row strips with mid(1) so they
// attach to its own open tag.
QByteArray element(const QByteArray &name, int count, const QByteArray &value = QByteArray())
{
    return "<" + name + manyAttributes(count, value) + "/>";
}

} // namespace

void UntrustedXmlTest::markupBounds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<XmlRefusal>("refusal");
    QTest::addColumn<QString>("error");

    const QString crowded = QStringLiteral("element \"%1\" has more than 64 attributes");
    QTest::newRow("64 attributes")
        << "<r>" + element("e", 64) + "</r>" << XmlRefusal::None << QString();
    QTest::newRow("65 attributes")
        << "<r>" + element("e", 65) + "</r>" << XmlRefusal::TooManyAttributes
        << "line 1: " + crowded.arg("e");
    QTest::newRow("40000 attributes on the third line")
        << "<?xml version=\"1.0\"?>\n<cc:CxF xmlns:cc=\"urn:x\">\n" + element("cc:Object", 40000)
            + "</cc:CxF>"
        << XmlRefusal::TooManyAttributes << "line 3: " + crowded.arg("cc:Object");
    // The xmlns on r plus 64 attributes from element make 65, one over the limit.
    QTest::newRow("namespace declarations count as attributes")
        << QByteArray("<r xmlns=\"urn:r\"") + element("", 64).mid(1)
        << XmlRefusal::TooManyAttributes << "line 1: " + crowded.arg("r");
    // '=' in text, values, comments, CDATA and processing instructions is no attribute.
    const QByteArray equals(1000, '=');
    QTest::newRow("equal signs outside tags") << "<r>" + equals + "<!--<e " + equals
            + "--><![CDATA[<e " + equals + "]]><?pi " + equals + "?>" + element("e", 2, equals)
            + "</r>" << XmlRefusal::None << QString();
    // Every value is ">", so the count must go on past each quoted '>' to reach 65.
    QTest::newRow("'>' inside values does not end the tag") << "<r>" + element("e", 65, ">")
            + "</r>" << XmlRefusal::TooManyAttributes << "line 1: " + crowded.arg("e");
    // The value of a opens with '<' and the 65 attributes follow it; the refusal still comes,
    // though the message names no element.
    QTest::newRow("attributes after a value the parser stops at")
        << "<r><e a=\"<" + element("x", 65).mid(2) << XmlRefusal::TooManyAttributes
        << "line 1: a tag has more than 64 attributes";
    // chopped(2) drops the closing "/>", so the tag runs to the end of the input and must still be
    // counted.
    QTest::newRow("a start tag that never ends")
        << "<r>" + element("e", 100).chopped(2) << XmlRefusal::TooManyAttributes
        << "line 1: " + crowded.arg("e");
    QTest::newRow("256 namespace declarations")
        << "<r>" + namespaceDeclarations(256) + "</r>" << XmlRefusal::None << QString();
    // One declaration over the document-wide 256, and the message names the element that crosses
    // it.
    QTest::newRow("257 namespace declarations")
        << "<r>" + namespaceDeclarations(257) + "</r>" << XmlRefusal::TooManyAttributes
        << "line 1: element \"e\" brings the document beyond 256 namespace declarations";
    // Refused even though the input breaks off inside the root tag.
    QTest::newRow("a document type, even one that is not well-formed")
        << QByteArray("<!DOCTYPE r [<!ATTLIST r a CDATA \"x\">\n<r") << XmlRefusal::DocumentType
        << "it has a document type declaration";
    // Mismatched tags pass the scan but fail the parser; only the fixed prefix of the message is
    // compared.
    QTest::newRow("not XML") << QByteArray("<r><e></r>") << XmlRefusal::NotXml
                             << "not an XML file: line 1:";
}

// The scan before parsing refuses what would take the parser too long, and names the element
// and its line; it does not count what is no attribute.
void UntrustedXmlTest::markupBounds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(XmlRefusal, refusal);
    QFETCH(QString, error);

    // Starts at a value no row expects, so a parser that never writes refused fails the
    // comparison.
    XmlRefusal refused = XmlRefusal::OutOfMemory;
    QString message;
    // A null document here must go with every refusal other than None.
    const XmlPointer<xmlDoc> document(parseUntrustedXml(bytes, refused, message));
    QCOMPARE(refused, refusal);
    QCOMPARE(document.isNull(), refusal != XmlRefusal::None);
    QVERIFY2(message.startsWith(error), qPrintable(message));
    // startsWith passes any message against an empty expectation, so this forces an empty message
    // exactly when none is expected.
    QCOMPARE(message.isEmpty(), error.isEmpty());
}

TESSARY_REGISTER_TEST(UntrustedXmlTest);
