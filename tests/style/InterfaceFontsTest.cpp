/*
 * Checks the interface-font helpers: parsing a stored list of family,size pairs, picking the first
 * preferred family that is installed, and deriving normal, bold and italic fonts in size steps
 * from a list stored in a theme. The two data-driven tests feed rows through QFETCH columns. The
 * theme test builds a collection file holding a THEME row and activates it. It clears the family
 * chosen for the process both before and after, so the result does not depend on which tests ran
 * first.
 */
#include "InterfaceFontsTest.h"

#include "CollectionFixture.h"
#include "InterfaceFonts.h"
#include "TestMain.h"

#include <QTest>

using namespace Corvane;

using Preferences = QList<FontPreference>;
// Registers the list type with Qt's meta-type system so it can serve as a QTest data column and be
// compared with QCOMPARE.
Q_DECLARE_METATYPE(Preferences)

namespace {

// The list parseFontPreferences is expected to return whenever the text yields no usable list;
// several data rows compare against it.
const Preferences kBuiltIn = {{"Myriad Pro", 10}, {"Arial", 8}};

} // namespace

void InterfaceFontsTest::parsePreferences_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Preferences>("expected");

    // Only the first entry survives: an empty entry, a non-numeric size and a size of 0 are each
    // dropped, so a size must be a positive whole number.
    QTest::newRow("malformed entries dropped")
        << QByteArray("Tahoma,9;;Arial,x;Verdana,0") << Preferences {{"Tahoma", 9}};
    // Duplicates are found case-sensitively: names differing in case are both kept.
    QTest::newRow("names differing in case are two")
        << QByteArray("Arial,8;arial,9") << Preferences {{"Arial", 8}, {"arial", 9}};
    // An exact repeat of a family does not keep the first entry; the whole text is discarded in
    // favour of kBuiltIn.
    QTest::newRow("a family twice gives the built-in list")
        << QByteArray("Arial,8;Arial,9") << kBuiltIn;
    QTest::newRow("nothing valid gives the built-in list") << QByteArray("x;y,;,3") << kBuiltIn;
    QTest::newRow("empty gives the built-in list") << QByteArray() << kBuiltIn;
    QTest::newRow("three pieces dropped")
        << QByteArray("A,1,2;Liberation Sans,9") << Preferences {{"Liberation Sans", 9}};
    // The explicit length of 21 keeps the embedded zero byte in the array; parsing stops there, so
    // the entry after it is ignored.
    QTest::newRow("text ends at a zero byte")
        << QByteArray("DejaVu Sans,8\0Arial,9", 21) << Preferences {{"DejaVu Sans", 8}};
    // The bytes are decoded as UTF-8, so a non-ASCII family name comes through intact.
    QTest::newRow("utf-8 family") << QByteArray("Grünschrift,11")
                                  << Preferences {{QString::fromUtf8("Grünschrift"), 11}};
}

void InterfaceFontsTest::parsePreferences()
{
    QFETCH(QByteArray, data);
    QFETCH(Preferences, expected);

    QCOMPARE(parseFontPreferences(data), expected);
}

void InterfaceFontsTest::chooseInstalled_data()
{
    QTest::addColumn<Preferences>("preferences");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");

    // The order of the preferences decides, not the order of the installed list: kBuiltIn's first
    // entry wins although it is listed second among the installed families.
    QTest::newRow("first installed wins")
        << kBuiltIn << QStringList {"Arial", "Myriad Pro"} << "Myriad Pro" << 10;
    QTest::newRow("only the second installed") << kBuiltIn << QStringList {"Arial"} << "Arial" << 8;
    // Matching against installed families ignores case, yet the result keeps the spelling from the
    // preference list.
    QTest::newRow("other case keeps the list's spelling")
        << Preferences {{"liberation sans", 9}} << QStringList {"Liberation Sans"}
        << "liberation sans" << 9;
    // With no match the result is an empty family with point size 0.
    QTest::newRow("none installed") << kBuiltIn << QStringList {"DejaVu Sans"} << QString() << 0;
}

void InterfaceFontsTest::chooseInstalled()
{
    QFETCH(Preferences, preferences);
    QFETCH(QStringList, installed);
    QFETCH(QString, family);
    QFETCH(int, pointSize);

    const FontPreference chosen = chooseInstalledFont(preferences, installed);
    QCOMPARE(chosen.family, family);
    QCOMPARE(chosen.pointSize, pointSize);
}

void InterfaceFontsTest::sizeStepsFromTheme()
{
    Test::CollectionFixture fixture;
    fixture.createFile(QStringLiteral("shared.db"));
    // The first family is expected to be absent, so the choice falls through to the second, whose
    // size 9 becomes the base size.
    fixture.insert(QStringLiteral("shared.db"), QStringLiteral("THEME"),
                   {{"COLLECTION_ID", 0},
                    {"ITEM_KEY", "list.of.preferred.font.faces"},
                    {"ITEM_DATA", QByteArray("No Such Family,12;DejaVu Sans,9")}});
    fixture.activate();
    // The family is chosen once per process; a test that ran before may have chosen it.
    forgetInterfaceFont();

    QCOMPARE(interfaceFontFamily(), QStringLiteral("DejaVu Sans"));
    // Steps 0 to 4 give sizes 7 to 11, one point per step, with the base size 9 at step 2.
    const QList<int> expected = {7, 8, 9, 10, 11};
    for (int step = 0; step < expected.size(); ++step)
        QCOMPARE(normalFont(step).pointSize(), expected.at(step));
    // Steps outside 0..4, above or below, give the base size 9 rather than a size at either end.
    QCOMPARE(normalFont(9).pointSize(), 9);
    QCOMPARE(normalFont(-1).pointSize(), 9);
    QCOMPARE(boldFont(4).weight(), QFont::Bold);
    QVERIFY(italicFont().italic());
    QCOMPARE(normalFont().weight(), QFont::Normal);
    // Two calls with the same step give equal fonts, so callers may compare them.
    QCOMPARE(boldFont(4), boldFont(4));
    QCOMPARE(boldFont(4).family(), QStringLiteral("DejaVu Sans"));
    // Reset again so a later test does not inherit this test's family.
    forgetInterfaceFont();
}

TESSARY_REGISTER_TEST(InterfaceFontsTest);
