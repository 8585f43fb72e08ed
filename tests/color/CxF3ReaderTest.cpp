/*
 * Checks how capture files are read: readCaptureContents turns raw bytes into a
 * CaptureFileContents, and the slots compare its isXml, isCxf3, error, names, objects and notes
 * against expected values. readCaptureFile decides which paths on disk yield bytes at all. Each
 * data-driven slot pairs a _data table, mostly built with cxf3Document or cxf3LabDocument, with a
 * check slot that fetches the columns by name, so column names and types must match between the
 * two. Hostile rows are timed and must come back empty with an error. The capping rows depend on
 * the reader's maxCaptureNames and maxCaptureFileSize.
 */
#include "CxF3ReaderTest.h"

#include "CaptureFiles.h"
#include "CxF3Reader.h"
#include "HostileXml.h"
#include "TestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Corvane;
using namespace Corvane::Test;

namespace {

// Namespace URI other than the CxF3 one; a document using it must not count as CxF3 even though
// its element names match.
const QString kOtherNamespace = QStringLiteral("http://example.invalid/not-cxf3");

// Builds a nested entity bomb: l0 is "lol" and each of l1 to l11 refers ten times to the one
// before, so fully expanding &l11; would give 10^11 copies of "lol", about 300 GB of text.
QByteArray billionLaughs()
{
    QByteArray text = "<?xml version=\"1.0\"?>\n<!DOCTYPE cc:CxF [\n <!ENTITY l0 \"lol\">\n";
    // For i from 1 to 11 each line defines l<i> as ten references to l<i-1>; toLatin1 is enough
    // because the text is plain ASCII.
    for (int i = 1; i < 12; ++i)
        text += QStringLiteral(" <!ENTITY l%1 \"&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;"
                               "&l%2;\">\n")
                    .arg(i)
                    .arg(i - 1)
                    .toLatin1();
    // The object's Name is the last entity, so reading the names would force the whole expansion.
    text += "]>\n<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\">"
            "<cc:Object Name=\"&l11;\"/></cc:CxF>\n";
    return text;
}

// Wraps one CxF3 object in depth unqualified <a> elements; at a depth of 100000 the opening tags
// alone take 300000 bytes, and a reader that recursed once per element would go that many levels
// deep.
QByteArray deepNesting(int depth)
{
    return "<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\">"
        + QByteArray("<a>").repeated(depth) + "<cc:Object Name=\"DEEP\"/>"
        + QByteArray("</a>").repeated(depth) + "</cc:CxF>";
}

} // namespace

void CxF3ReaderTest::names_data()
{
    // Each row gives the raw bytes, whether the root must count as CxF3, and the names expected in
    // document order.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isCxf3");
    QTest::addColumn<QStringList>("names");

    // The second name holds a quote, an ampersand and an apostrophe, so cxf3Document must escape
    // it and the reader must unescape it for the row to pass.
    const QList<QPair<QString, QColor>> two {{"A-100", QColor(1, 2, 3)},
                                             {"Misty \"Blue\" & O'Hara", QColor(4, 5, 6)}};
    QTest::newRow("device file, document order")
        << cxf3Document(two) << true << QStringList {"A-100", "Misty \"Blue\" & O'Hara"};
    // Only the namespace URI decides whether a document is CxF3: another prefix or a default
    // namespace yields the same names.
    QTest::newRow("another prefix") << cxf3Document(two, QStringLiteral("x")) << true
                                    << QStringList {"A-100", "Misty \"Blue\" & O'Hara"};
    QTest::newRow("default namespace")
        << cxf3Document(two, QString()) << true << QStringList {"A-100", "Misty \"Blue\" & O'Hara"};
    // Without the CxF3 namespace the text is still XML but not CxF3, and then no names are
    // expected.
    QTest::newRow("no namespace") << QByteArray("<CxF><Object Name=\"A-100\"/></CxF>") << false
                                  << QStringList();
    QTest::newRow("another namespace")
        << cxf3Document(two, QStringLiteral("cc"), kOtherNamespace) << false << QStringList();
    // Objects count at any depth under the root. Only "deep" and "é" are expected, because an
    // empty Name, a missing Name, an unqualified Object and a namespace-qualified cc:Name are all
    // passed over, and the non-ASCII name must survive decoding.
    QTest::newRow("objects anywhere, empty and missing names skipped")
        << QByteArray("<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\">"
                      "<cc:Object Name=\"\"/><x><y><cc:Object Name=\"deep\"/></y></x>"
                      "<cc:Object Id=\"3\"/><Object Name=\"plain\"/>"
                      "<cc:Object cc:Name=\"qualified\"/><cc:Object Name=\"é\"/></cc:CxF>")
        << true << QStringList {"deep", "é"};
    // Names are still collected from CxF3 objects, but a root other than cc:CxF makes isCxf3
    // false, and names() then expects an error as well.
    QTest::newRow("CxF3 objects under a foreign root")
        << QByteArray("<root><cc:Object xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\" "
                      "Name=\"A-100\"/></root>")
        << false << QStringList {"A-100"};
}

void CxF3ReaderTest::names()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isCxf3);
    QFETCH(QStringList, names);

    const CaptureFileContents contents = readCaptureContents(bytes);
    // Every row here is well-formed XML, which separates these rows from the broken inputs of
    // hostileDocuments.
    QVERIFY(contents.isXml);
    QCOMPARE(contents.isCxf3, isCxf3);
    // An error is expected exactly when the document is not CxF3, including the foreign-root row
    // that still yields names.
    QCOMPARE(contents.error.isEmpty(), isCxf3);
    QCOMPARE(contents.names, names);
}

void CxF3ReaderTest::hostileDocuments_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // A valid two-object document that the rows below cut in half and pad past the size limit.
    const QByteArray device
        = cxf3Document({{QStringLiteral("A-100"), QColor(1, 2, 3)}, {"B-200", QColor(4, 5, 6)}});
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not XML") << QByteArray("A-100,12,34,56\n");
    // Half of the bytes leaves elements unclosed, and this must end in an error with no names
    // rather than in the names read so far.
    QTest::newRow("truncated") << device.left(device.size() / 2);
    // The explicit length of 9 keeps the leading zero byte, which would otherwise end the literal.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe<cc:CxF", 9);
    QTest::newRow("entity expansion") << billionLaughs();
    // Declares an entity that points at a local system file; its text must never reach a name.
    QTest::newRow("external entity")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE cc:CxF [<!ENTITY x SYSTEM "
                      "\"file:///etc/passwd\">]>\n<cc:CxF xmlns:cc=\"http://"
                      "colorexchangeformat.com/CxF3-core\"><cc:Object Name=\"&x;\"/></cc:CxF>");
    // An external DTD on the loopback address; the row passes only if the document is rejected
    // inside the time limit of hostileDocuments.
    QTest::newRow("external DTD over the network")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE cc:CxF SYSTEM "
                      "\"http://127.0.0.1:9/cxf.dtd\">\n<cc:CxF xmlns:cc=\"http://"
                      "colorexchangeformat.com/CxF3-core\"><cc:Object Name=\"A\"/></cc:CxF>");
    QTest::newRow("deep nesting") << deepNesting(100000);
    // manyAttributes(40000) adds that many attributes to a single element, so any per-attribute
    // cost is multiplied 40000 times.
    QTest::newRow("40000 attributes on one object")
        << "<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"><cc:Object Name=\"A\""
            + Corvane::Test::manyAttributes(40000) + "/></cc:CxF>";
    // One document plus maxCaptureFileSize spaces is over the limit however small the document is.
    QTest::newRow("larger than the limit") << device + QByteArray(int(maxCaptureFileSize), ' ');
}

// Broken and hostile files yield no names, quickly, and nothing beyond the bytes is read.
void CxF3ReaderTest::hostileDocuments()
{
    QFETCH(QByteArray, bytes);

    QElapsedTimer timer;
    timer.start();
    const CaptureFileContents contents = readCaptureContents(bytes);
    // Five seconds bounds every row, so a reader that expanded the entities or fetched the DTD
    // fails here even if it ends with an error.
    QVERIFY2(timer.elapsed() < 5000, "reading took too long");
    QVERIFY(!contents.isCxf3);
    // Empty names alone would not tell a rejected file from an empty one, so the error text must
    // be set as well.
    QVERIFY(!contents.error.isEmpty());
    QVERIFY(contents.names.isEmpty());
}

// Builds ten objects more than maxCaptureNames, named N-0 upward; the red channel wraps with i %
// 256 so that every QColor stays valid.
void CxF3ReaderTest::manyObjectsAreCapped()
{
    QList<QPair<QString, QColor>> objects;
    for (int i = 0; i < maxCaptureNames + 10; ++i)
        objects.append({QStringLiteral("N-%1").arg(i), QColor(i % 256, 0, 0)});
    const CaptureFileContents contents = readCaptureContents(cxf3Document(objects));
    // The cap keeps the first names in document order: with a cap of n the last name kept is
    // N-(n-1), so it is the later objects that are dropped.
    QCOMPARE(contents.names.size(), maxCaptureNames);
    QCOMPARE(contents.names.last(), QStringLiteral("N-%1").arg(maxCaptureNames - 1));
}

void CxF3ReaderTest::labValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("objects"); // name, index among the names, L/a/b or "none"
    // A substring expected in the joined notes; an empty note means no notes may be made at all.
    QTest::addColumn<QString>("note");

    // Expected strings are "name:nameIndex:L/a/b" with two decimals, matching how labValues
    // formats each object.
    QTest::newRow("D65 and no illuminant are taken as they are")
        << cxf3LabDocument({{"A", 52.1, 24.3, 6.8, "D65"}, {"B", 30, -40, 20, ""}})
        << QStringList {"A:0:52.10/24.30/6.80", "B:1:30.00/-40.00/20.00"} << "";
    // Rose's D50 value 52.1/24.3/6.8 is expected as 51.87/23.86/6.33 after adaptation to D65; this
    // is the only row whose values change.
    QTest::newRow("D50 is adapted to D65") << cxf3LabDocument({{"Rose", 52.1, 24.3, 6.8, "D50"}})
                                           << QStringList {"Rose:0:51.87/23.86/6.33"} << "";
    // An object without a name gets nameIndex -1 but keeps its value, and it takes up no index:
    // the next named object is still 0.
    QTest::newRow("object without a name")
        << cxf3LabDocument({{QString(), 40, 1, 2, ""}, {"Named", 41, 1, 2, ""}})
        << QStringList {":-1:40.00/1.00/2.00", "Named:0:41.00/1.00/2.00"} << "";
    // An illuminant the reader does not know drops that object's value and adds a note naming both
    // the object and the illuminant.
    QTest::newRow("unknown illuminant")
        << cxf3LabDocument({{"X", 50, 0, 0, "F12"}}) << QStringList {"X:0:none"}
        << "\"X\": unknown illuminant \"F12\"";
    // L of 500 is outside the range of CIELAB lightness, so the row expects the same note as a
    // missing component.
    QTest::newRow("lightness out of range")
        << cxf3LabDocument({{"X", 500, 0, 0, ""}}) << QStringList {"X:0:none"}
        << "\"X\": its ColorCIELab has no usable L, A and B";
    // The raw documents below bypass cxf3LabDocument so that they can leave out components or put
    // odd text in them.
    const QByteArray head("<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\">");
    QTest::newRow("component missing") << head
            + "<cc:Object Name=\"X\"><cc:ColorValues><cc:ColorCIELab><cc:L>5</cc:L>"
              "<cc:A>1</cc:A></cc:ColorCIELab></cc:ColorValues></cc:Object></cc:CxF>"
                                       << QStringList {"X:0:none"} << "no usable L, A and B";
    // The text nan must not be taken as a value; a non-finite number counts as unusable, like a
    // missing one.
    QTest::newRow("not a number") << head
            + "<cc:Object Name=\"X\"><cc:ColorValues><cc:ColorCIELab><cc:L>nan</cc:L>"
              "<cc:A>1</cc:A><cc:B>1</cc:B></cc:ColorCIELab></cc:ColorValues></cc:Object>"
              "</cc:CxF>" << QStringList {"X:0:none"}
                                  << "no usable L, A and B";
    // A ColorSpecification naming no defined specification does not stop the value from being read
    // as it stands. An object with only sRGB values keeps its index but has no CIELAB value.
    // Neither case adds a note.
    QTest::newRow("undefined ColorSpecification id, sRGB-only object")
        << head
            + "<cc:Object Name=\"X\"><cc:ColorValues><cc:ColorCIELab ColorSpecification="
              "\"Lab-D50\"><cc:L>5</cc:L><cc:A>1</cc:A><cc:B>2</cc:B></cc:ColorCIELab>"
              "</cc:ColorValues></cc:Object><cc:Object Name=\"Y\"><cc:ColorValues>"
              "<cc:ColorSRGB><cc:R>1</cc:R><cc:G>2</cc:G><cc:B>3</cc:B></cc:ColorSRGB>"
              "</cc:ColorValues></cc:Object></cc:CxF>"
        << QStringList {"X:0:5.00/1.00/2.00", "Y:1:none"} << "";
}

// Each object's CIELAB value, relative to D65; values that cannot be used are noted.
void CxF3ReaderTest::labValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, objects);
    QFETCH(QString, note);

    const CaptureFileContents contents = readCaptureContents(bytes);
    // Prints the reader's error if a row is unexpectedly not CxF3.
    QVERIFY2(contents.isCxf3, qPrintable(contents.error));
    QStringList found;
    for (const CaptureObject &object : contents.objects) {
        const QString lab = object.hasLab ? QStringLiteral("%1/%2/%3")
                                                .arg(object.lab.l, 0, 'f', 2)
                                                .arg(object.lab.a, 0, 'f', 2)
                                                .arg(object.lab.b, 0, 'f', 2)
                                          : QStringLiteral("none");
        found.append(QStringLiteral("%1:%2:%3").arg(object.name).arg(object.nameIndex).arg(lab));
    }
    QCOMPARE(found, objects);
    // contains() with an empty note is always true, so the next check is the one that proves no
    // notes were made.
    QCOMPARE(contents.notes.join(QLatin1Char('|')).contains(note), true);
    QCOMPARE(contents.notes.isEmpty(), note.isEmpty());
}

void CxF3ReaderTest::captureFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("readable");

    QTest::newRow("regular file") << "file" << true;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("pipe") << "pipe" << false;
    // A file the user cannot write to counts as held and must not be read.
    QTest::newRow("held: not writable") << "read-only" << false;
    QTest::newRow("larger than the limit") << "huge" << false;
}

// What counts as a capture file that can be imported; a missing one is not created.
void CxF3ReaderTest::captureFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, readable);

    // Root is not held back by file permissions, so the read-only row would not hold when the
    // effective user id is 0.
    if (kind == QLatin1String("read-only") && geteuid() == 0)
        QSKIP("permissions do not hold a file back from root");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("capsure.cxf"));
    const QByteArray device = cxf3Document({{QStringLiteral("A-100"), QColor(1, 2, 3)}});
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("pipe")) {
        // Opening a FIFO for reading blocks until a writer appears, so this row only finishes if
        // the pipe is refused without such an open.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind != QLatin1String("missing")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The huge file is one byte over maxCaptureFileSize, the smallest size that must be
        // refused.
        file.write(kind == QLatin1String("huge") ? QByteArray(int(maxCaptureFileSize) + 1, ' ')
                                                 : device);
        file.close();
        if (kind == QLatin1String("read-only"))
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
    }

    // Starts the buffer with stale content so the test can see that a failed read empties it
    // instead of leaving it unchanged.
    QByteArray bytes("left over");
    QCOMPARE(readCaptureFile(path, bytes), readable);
    QCOMPARE(bytes, readable ? device : QByteArray());
    // A failed read of a missing path must not create the file.
    if (kind == QLatin1String("missing"))
        QVERIFY(!QFile::exists(path));
}

TESSARY_REGISTER_TEST(CxF3ReaderTest);
