/*
 * Checks that compareIgnoringCase, startsWithIgnoringCase and the UNICODE_NOCASE collation that
 * installUnicodeNoCase adds to an SQLite connection give the same answers. initTestCase opens one
 * in-memory connection under a fixed name and installs the collation before any test runs. sqlSign
 * reaches that connection by name, and cleanupTestCase closes and removes it after the last test.
 * Comparison rows give the expected sign and are checked in both argument orders against both the
 * C++ function and SQL.
 */
#include "UnicodeCaseTest.h"

#include "TestMain.h"
#include "UnicodeCase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace Corvane::DB;

namespace {

// Shared by initTestCase, sqlSign and cleanupTestCase, which find the same connection through it.
const QString kConnection = QStringLiteral("unicode-case-test");

int sign(int value)
{
    // Reduces any magnitude to -1, 0 or 1: 7 gives 1 - 0 = 1 and -3 gives 0 - 1 = -1.
    return (value > 0) - (value < 0);
}

// The sign of comparing two texts with the collation, as SQLite runs it.
int sqlSign(const QString &left, const QString &right)
{
    QSqlQuery query(QSqlDatabase::database(kConnection));
    // In SQLite a COLLATE on the right operand governs the whole comparison, so both the equality
    // and the less-than use UNICODE_NOCASE.
    query.prepare(QStringLiteral("SELECT CASE WHEN :L = :R COLLATE UNICODE_NOCASE THEN 0 "
                                 "WHEN :L < :R COLLATE UNICODE_NOCASE THEN -1 ELSE 1 END"));
    query.bindValue(QStringLiteral(":L"), left);
    query.bindValue(QStringLiteral(":R"), right);
    // 99 is a sign no row expects, so a failed query fails the comparison instead of passing by
    // chance.
    if (!query.exec() || !query.next())
        return 99;
    return query.value(0).toInt();
}

} // namespace

void UnicodeCaseTest::initTestCase()
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    database.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(database.open());
    // If installing fails, every later sqlSign query fails and returns 99.
    QVERIFY(installUnicodeNoCase(database));
}

void UnicodeCaseTest::cleanupTestCase()
{
    // The temporary handle is gone by the next line, so removeDatabase finds no copy of the
    // connection still in use.
    QSqlDatabase::database(kConnection, false).close();
    QSqlDatabase::removeDatabase(kConnection);
}

void UnicodeCaseTest::comparison_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("expected");

    QTest::newRow("ASCII in another case") << "Ocean"
                                           << "OCEAN" << 0;
    // After folding to lower case, '_' (0x5F) sorts before 'z' (0x7A). Folding to upper case would
    // put 'Z' (0x5A) first and flip the sign.
    QTest::newRow("ASCII in the order of NOCASE") << "a_b"
                                                  << "AZ" << -1;
    QTest::newRow("o with stroke") << "Mørk Rogn Skog"
                                   << "MØRK ROGN SKOG" << 0;
    QTest::newRow("u with diaeresis") << "Rosenholz Düne Hauch"
                                      << "ROSENHOLZ DÜNE HAUCH" << 0;
    QTest::newRow("e with grave and acute") << "crème brûlée"
                                            << "CRÈME BRÛLÉE" << 0;
    // Upper-casing spells ß as "SS", so texts of different lengths still compare equal.
    QTest::newRow("sharp s as upper-casing spells it") << "Große Straße"
                                                       << "GROSSE STRASSE" << 0;
    QTest::newRow("capital sharp s") << "GROẞE"
                                     << "große" << 0;
    QTest::newRow("Greek with final sigma") << "Βαθύς Ωκεανός"
                                            << "ΒΑΘΎΣ ΩΚΕΑΝΌΣ" << 0;
    QTest::newRow("Cyrillic") << "Тёмный лес"
                              << "ТЁМНЫЙ ЛЕС" << 0;
    // 'e' (0x65) sorts before 'è' (0xE8), and folding case does not join them.
    QTest::newRow("an accent is not case") << "Creme"
                                           << "CRÈME" << -1;
    QTest::newRow("o with stroke is not o") << "Mork"
                                            << "MØRK" << -1;
    // A text that is a beginning of the other sorts first.
    QTest::newRow("a beginning sorts first") << "mørk"
                                             << "MØRK ROGN" << -1;
    // 'z' (0x7A) sorts before 'æ' (0xE6), so ASCII letters come before other letters.
    QTest::newRow("ASCII before other letters") << "zebra"
                                                << "Ærø" << -1;
}

// The C++ comparison and the collation SQLite runs agree, both ways round.
void UnicodeCaseTest::comparison()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, expected);

    // Checking both orders with the sign negated also proves that equal rows stay equal when
    // swapped.
    QCOMPARE(sign(compareIgnoringCase(left, right)), expected);
    QCOMPARE(sign(compareIgnoringCase(right, left)), -expected);
    QCOMPARE(sqlSign(left, right), expected);
    QCOMPARE(sqlSign(right, left), -expected);
}

void UnicodeCaseTest::prefix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("expected");

    QTest::newRow("ASCII") << "SW-1"
                           << "sw" << true;
    // An empty prefix matches any text.
    QTest::newRow("empty prefix") << "Ocean"
                                  << "" << true;
    QTest::newRow("o with stroke, lower case") << "Mørk Rogn Skog"
                                               << "mørk rogn s" << true;
    QTest::newRow("o with stroke, upper case") << "Mørk Rogn Skog"
                                               << "MØRK ROGN S" << true;
    // "GROSSE STR" has ten characters against nine in "Große Str", so a match cannot rest on
    // counting characters.
    QTest::newRow("sharp s typed as SS") << "Große Straße"
                                         << "GROSSE STR" << true;
    QTest::newRow("Cyrillic") << "Тёмный лес"
                              << "ТЁМ" << true;
    // È does not fold to E, so "CRE" is no beginning of "Crème".
    QTest::newRow("an accent is not case") << "Crème"
                                           << "CRE" << false;
    // A prefix longer than the text never matches.
    QTest::newRow("longer than the text") << "Rød"
                                          << "RØDE" << false;
}

void UnicodeCaseTest::prefix()
{
    QFETCH(QString, text);
    QFETCH(QString, prefix);
    QFETCH(bool, expected);

    QCOMPARE(startsWithIgnoringCase(text, prefix), expected);
}

TESSARY_REGISTER_TEST(UnicodeCaseTest);
