#include "SearchQueriesTest.h"

#include "CollectionFixture.h"
#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "DemoCollections.h"
#include "ModuleValues.h"
#include "SearchQueries.h"
#include "SearchWords.h"
#include "SearchWordsText.h"
#include "TestDecks.h"
#include "TestMain.h"
#include "UnicodeCase.h"

#include <QDir>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

using namespace Corvane;
using namespace Corvane::DB;
using namespace Corvane::Test;

namespace {

// Deck A: card 1 "Sunrise" (NAME1) with chips SW-1 "Ocean" and O'Neil "crème"; card 2 with
// chip a-7 "Ocean" and a blank name; card 3 "Lonely" (NAME1) without chips. NAME3 "Hidden"
// is never searched. With `withOrders` the page search order is 1 and the row search order
// 0, 12, -1, 2; otherwise there are no search orders. Deck B holds chip "B-1" only.
void buildDeck(CollectionFixture &fixture, bool withOrders)
{
    createDecks(fixture);
    if (withOrders) {
        fixture.addSetting(kDeckFile, 1, QStringLiteral("page.name.search.order"), 1);
        int index = 0;
        for (const int column : {0, 12, -1, 2})
            fixture.addSetting(kDeckFile, 1, QStringLiteral("row.name.search.order"), column,
                               index++);
    }
    const qint64 sunrise = fixture.addPage(kDeckFile, 1, 1, 4,
                                           {{QStringLiteral("NAME1"), QStringLiteral("Sunrise")},
                                            {QStringLiteral("MOOD"), 3},
                                            {QStringLiteral("EXTERIOR"), 1}});
    fixture.addRow(kDeckFile, 1, sunrise, 1, Qt::blue,
                   {{QStringLiteral("CODE"), QStringLiteral("SW-1")},
                    {QStringLiteral("NAME0"), QStringLiteral("Ocean")},
                    {QStringLiteral("NAME3"), QStringLiteral("Hidden")}});
    fixture.addRow(kDeckFile, 1, sunrise, 2, Qt::red,
                   {{QStringLiteral("CODE"), QStringLiteral("O'Neil")},
                    {QStringLiteral("NAME0"), QString::fromUtf8("crème")}});
    const qint64 second = fixture.addPage(kDeckFile, 1, 2, 6, {{QStringLiteral("MOOD"), 7}});
    fixture.addRow(kDeckFile, 1, second, 3, Qt::green,
                   {{QStringLiteral("CODE"), QStringLiteral("a-7")},
                    {QStringLiteral("NAME0"), QStringLiteral("Ocean")},
                    {QStringLiteral("NAME2"), QStringLiteral("   ")}});
    fixture.addPage(kDeckFile, 1, 3, 8, {{QStringLiteral("NAME1"), QStringLiteral("Lonely")}});
    const qint64 other = fixture.addPage(kDeckFile, 2, 1, 1);
    fixture.addRow(kDeckFile, 2, other, 1, Qt::black,
                   {{QStringLiteral("CODE"), QStringLiteral("B-1")}});
    fixture.activate();
    QCOMPARE(loadDisplayOrders(kDeckA), 0);
}

// Deck A with card 1 "Ærøskøbing" (NAME1) whose chips carry names in several scripts
// (NAME0) and codes "TC-1" to "TC-6", and chip 7 with the code "Rød" and the name "RØD";
// page search order 1, row search order 0.
const char *const kUnicodeNames[] = {"Mørk Rogn Skog", "Rosenholz Düne Hauch", "Große Straße",
                                     "Crème Brûlée",   "Βαθύς Ωκεανός",        "Тёмный лес"};

void buildUnicodeDeck(CollectionFixture &fixture)
{
    createDecks(fixture);
    fixture.addSetting(kDeckFile, 1, QStringLiteral("page.name.search.order"), 1);
    fixture.addSetting(kDeckFile, 1, QStringLiteral("row.name.search.order"), 0);
    const qint64 page = fixture.addPage(
        kDeckFile, 1, 1, 2, {{QStringLiteral("NAME1"), QString::fromUtf8("Ærøskøbing")}});
    int rowIndex = 0;
    for (const char *name : kUnicodeNames) {
        ++rowIndex;
        fixture.addRow(kDeckFile, 1, page, rowIndex, QColor(rowIndex, 0, 0),
                       {{QStringLiteral("CODE"), QStringLiteral("TC-%1").arg(rowIndex)},
                        {QStringLiteral("NAME0"), QString::fromUtf8(name)}});
    }
    fixture.addRow(kDeckFile, 1, page, 7, QColor(7, 0, 0),
                   {{QStringLiteral("CODE"), QString::fromUtf8("Rød")},
                    {QStringLiteral("NAME0"), QString::fromUtf8("RØD")}});
    fixture.activate();
    QCOMPARE(loadDisplayOrders(kDeckA), 0);
}

// Deck A: card 1 "Harbour" (NAME1) with chip "TEAL-1"; card 2 "Teal" (NAME1) with chips
// "teal" and "X-2" named "Harbour"; card 3 with chip "Y-3" named "teal". Page search order
// 1, row search order 0.
void buildOverlappingDeck(CollectionFixture &fixture)
{
    createDecks(fixture);
    fixture.addSetting(kDeckFile, 1, QStringLiteral("page.name.search.order"), 1);
    fixture.addSetting(kDeckFile, 1, QStringLiteral("row.name.search.order"), 0);
    const qint64 harbour = fixture.addPage(kDeckFile, 1, 1, 2,
                                           {{QStringLiteral("NAME1"), QStringLiteral("Harbour")}});
    fixture.addRow(kDeckFile, 1, harbour, 1, Qt::blue,
                   {{QStringLiteral("CODE"), QStringLiteral("TEAL-1")}});
    const qint64 teal
        = fixture.addPage(kDeckFile, 1, 2, 3, {{QStringLiteral("NAME1"), QStringLiteral("Teal")}});
    fixture.addRow(kDeckFile, 1, teal, 1, Qt::cyan,
                   {{QStringLiteral("CODE"), QStringLiteral("teal")}});
    fixture.addRow(kDeckFile, 1, teal, 2, Qt::darkCyan,
                   {{QStringLiteral("CODE"), QStringLiteral("X-2")},
                    {QStringLiteral("NAME0"), QStringLiteral("Harbour")}});
    const qint64 third = fixture.addPage(kDeckFile, 1, 3, 5);
    fixture.addRow(kDeckFile, 1, third, 1, Qt::green,
                   {{QStringLiteral("CODE"), QStringLiteral("Y-3")},
                    {QStringLiteral("NAME0"), QStringLiteral("teal")}});
    fixture.activate();
    QCOMPARE(loadDisplayOrders(kDeckA), 0);
}

const QUuid kNordlys = QUuid::fromString(u"{9D4E6F70-1A2B-4C3D-8E5F-607182930A4B}");
const QUuid kClassic = QUuid::fromString(u"{6A1C3E52-8D0B-4F6E-9A47-1C2D3E4F5A61}");

// The demo folder, built by the collection builder (with its word index) once for the tests
// that search the demo collections, and made the database folder with `collection` on show.
QString openDemo(const QUuid &collection)
{
    static QTemporaryDir folder;
    static const bool built = Builder::buildDemoFolder(folder.path());
    if (!built)
        return QString();
    setDatabaseFolder(folder.path());
    collectionRegistry().clear();
    ensureCollections();
    loadDisplayOrders(collection);
    return folder.path();
}

QString describe(const QVector<SearchWords::Match> &matches)
{
    QStringList lines;
    for (const SearchWords::Match &match : matches)
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(match.code, match.name)
                     .arg(match.rank)
                     .arg(match.namesCard)
                     .arg(match.hit.pageIndex);
    return lines.join(QLatin1Char('\n'));
}

// What users type into the demo collections' search boxes: starts of words, whole words,
// words in another order, codes with and without blanks, card names, no match.
const QStringList kTypedPhrases {"b",          "bla",     "blabaer",     "Blåbær",
                                 "fjell",      "MØRK",    "mork",        "mork blabaer fjell",
                                 "fjell mork", "NL047-6", "047-6",       "NL 047-6",
                                 "nl 047",     "047",     "Blåbær Kyst", "bilberry coast",
                                 "dark",       "rich",    "rich rose",   "ROSEWOOD VELVET",
                                 "TC",         "tc0",     "TC 001-1",    "tc001-1",
                                 "velvet 2",   "zz",      "dyp-blabaer", "-"};

} // namespace

void SearchQueriesTest::cleanup()
{
    resetEngineState();
}

void SearchQueriesTest::completionWords_data()
{
    QTest::addColumn<bool>("withOrders");
    QTest::addColumn<QStringList>("words");

    // Names listed once, blanks and unsearched columns left out, sorted ignoring case.
    const QStringList all {
        "a-7", QString::fromUtf8("crème"), "Lonely", "O'Neil", "Ocean", "Sunrise", "SW-1"};
    QTest::newRow("search orders") << true << all;
    QTest::newRow("codes alone") << false << QStringList {"a-7", "O'Neil", "SW-1"};
}

void SearchQueriesTest::completionWords()
{
    QFETCH(bool, withOrders);
    QFETCH(QStringList, words);

    CollectionFixture fixture;
    buildDeck(fixture, withOrders);

    QStringList completion {QStringLiteral("stale")};
    QCOMPARE(loadCompletionWords(kDeckA, completion), 0);
    QCOMPARE(completion, words);
}

void SearchQueriesTest::searchPhrase_data()
{
    QTest::addColumn<bool>("withOrders");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<int>("status");
    // page index, row index, segment, mood, exterior
    QTest::addColumn<QList<int>>("found");

    const QList<int> nothing {-1, -1, -1, 0, 0};
    QTest::newRow("card name") << true << "sunrise" << 0 << QList<int> {1, -1, 4, 3, 1};
    QTest::newRow("chip code") << true << "sw-1" << 0 << QList<int> {1, 1, 4, 3, 1};
    QTest::newRow("chip code with a quote") << true << "o'neil" << 0 << QList<int> {1, 2, 4, 3, 1};
    QTest::newRow("chip name, mood 7 reads as none")
        << true << "A-7" << 0 << QList<int> {2, 3, 6, 0, 0};
    QTest::newRow("unsearched column") << true << "Hidden" << -6 << nothing;
    QTest::newRow("the start of a card's name leads to its first chip")
        << true << "Sun" << 0 << QList<int> {1, 1, 4, 3, 1};
    QTest::newRow("card without chips") << true << "Lonely" << -6 << nothing;
    QTest::newRow("other collection") << true << "B-1" << -6 << nothing;
    QTest::newRow("accented letter")
        << true << QString::fromUtf8("CRÈME") << 0 << QList<int> {1, 2, 4, 3, 1};
    QTest::newRow("card name without orders") << false << "Sunrise" << -6 << nothing;
    QTest::newRow("code without orders") << false << "SW-1" << 0 << QList<int> {1, 1, 4, 3, 1};
}

void SearchQueriesTest::searchPhrase()
{
    QFETCH(bool, withOrders);
    QFETCH(QString, phrase);
    QFETCH(int, status);
    QFETCH(QList<int>, found);

    CollectionFixture fixture;
    buildDeck(fixture, withOrders);

    int pageIndex = 99;
    int rowIndex = 99;
    int segment = 99;
    int mood = 99;
    bool exterior = true;
    QCOMPARE(DB::searchPhrase(kDeckA, phrase, pageIndex, rowIndex, segment, mood, exterior),
             status);
    QCOMPARE((QList<int> {pageIndex, rowIndex, segment, mood, int(exterior)}), found);
}

void SearchQueriesTest::connectionErrors()
{
    QStringList words {QStringLiteral("stale")};
    QCOMPARE(loadCompletionWords(QUuid(), words), -2);
    QVERIFY(words.isEmpty());
    int pageIndex = 5;
    int rowIndex = 5;
    int segment = 5;
    int mood = 5;
    bool exterior = true;
    QCOMPARE(DB::searchPhrase(QUuid(), QStringLiteral("x"), pageIndex, rowIndex, segment, mood,
                              exterior),
             -2);
    QCOMPARE((QList<int> {pageIndex, rowIndex, segment, mood, int(exterior)}),
             (QList<int> {-1, -1, -1, 0, 0}));
}

void SearchQueriesTest::searchUnicodeNames_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("rowIndex");

    QTest::newRow("o with stroke, as stored") << "Mørk Rogn Skog" << 0 << 1;
    QTest::newRow("o with stroke, upper case") << "MØRK ROGN SKOG" << 0 << 1;
    QTest::newRow("o with stroke, lower case") << "mørk rogn skog" << 0 << 1;
    QTest::newRow("u with diaeresis") << "ROSENHOLZ DÜNE HAUCH" << 0 << 2;
    QTest::newRow("sharp s as the search box upper-cases it") << "GROSSE STRASSE" << 0 << 3;
    QTest::newRow("capital sharp s") << "GROẞE STRAẞE" << 0 << 3;
    QTest::newRow("accents") << "crème brûlée" << 0 << 4;
    QTest::newRow("Greek with final sigma") << "ΒΑΘΎΣ ΩΚΕΑΝΌΣ" << 0 << 5;
    QTest::newRow("Cyrillic") << "ТЁМНЫЙ ЛЕС" << 0 << 6;
    QTest::newRow("code and name outside ASCII") << "rød" << 0 << 7;
    QTest::newRow("card name") << "ÆRØSKØBING" << 0 << -1;
    QTest::newRow("accents ignored") << "Creme Brulee" << 0 << 4;
    QTest::newRow("o with stroke read as o") << "Mork Rogn Skog" << 0 << 1;
    QTest::newRow("the first words of a name") << "Mørk Rogn" << 0 << 1;
    QTest::newRow("the start of a word") << "DÜN" << 0 << 2;
    QTest::newRow("a word that is in no name") << "Mørk Hav" << -6 << -1;
}

// Names are found ignoring case over all of Unicode, as typed or as the search box
// upper-cases them.
void SearchQueriesTest::searchUnicodeNames()
{
    QFETCH(QString, phrase);
    QFETCH(int, status);
    QFETCH(int, rowIndex);

    CollectionFixture fixture;
    buildUnicodeDeck(fixture);
    int pageIndex = 99;
    int foundRow = 99;
    int segment = 99;
    int mood = 99;
    bool exterior = true;
    QCOMPARE(DB::searchPhrase(kDeckA, phrase, pageIndex, foundRow, segment, mood, exterior),
             status);
    QCOMPARE(foundRow, rowIndex);
    QCOMPARE(pageIndex, status == 0 ? 1 : -1);
}

// Words that differ in case only ("Rød" and "RØD") are listed once; the words are sorted
// ignoring case, ASCII first.
void SearchQueriesTest::unicodeCompletionWords()
{
    CollectionFixture fixture;
    buildUnicodeDeck(fixture);
    QStringList words;
    QCOMPARE(loadCompletionWords(kDeckA, words), 0);
    QStringList upperCase;
    for (const QString &word : std::as_const(words))
        upperCase.append(word.toUpper());
    QCOMPARE(
        upperCase,
        QString::fromUtf8("CRÈME BRÛLÉE|GROSSE STRASSE|MØRK ROGN SKOG|ROSENHOLZ DÜNE HAUCH|RØD|"
                          "TC-1|TC-2|TC-3|TC-4|TC-5|TC-6|ÆRØSKØBING|ΒΑΘΎΣ ΩΚΕΑΝΌΣ|"
                          "ТЁМНЫЙ ЛЕС")
            .split(QLatin1Char('|')));
}

// A connection closed behind the registry's back is reopened with its collation.
void SearchQueriesTest::searchOnReopenedConnection()
{
    CollectionFixture fixture;
    buildUnicodeDeck(fixture);
    QVERIFY(ensureConnection(kDeckA) == 0);
    connectionFor(kDeckA).close();

    int pageIndex = 0;
    int rowIndex = 0;
    int segment = 0;
    int mood = 0;
    bool exterior = false;
    QCOMPARE(DB::searchPhrase(kDeckA, QStringLiteral("MØRK ROGN SKOG"), pageIndex, rowIndex,
                              segment, mood, exterior),
             0);
    QCOMPARE(rowIndex, 1);
}

// The toolkit spreads large fills of a paint over its global thread pool and waits for them:
// words built there would hold up painting, and a busy pool would hold up the words.
void SearchQueriesTest::wordsAreBuiltBesideTheToolkitsPool()
{
    CollectionFixture fixture;
    buildUnicodeDeck(fixture);
    QThreadPool *toolkitPool = QThreadPool::globalInstance();
    QSemaphore release;
    for (int thread = 0; thread < toolkitPool->maxThreadCount(); ++thread)
        toolkitPool->start([&release] { release.acquire(); });
    QFuture<std::shared_ptr<const SearchWords>> words = SearchWords::prepare(kDeckA);
    const bool built = QTest::qWaitFor([&words] { return words.isFinished(); }, 5000);
    release.release(toolkitPool->maxThreadCount());
    toolkitPool->waitForDone();
    QVERIFY(built);
    QVERIFY(words.result());
}

void SearchQueriesTest::keptWordsAnswerAsTheStatements_data()
{
    QTest::addColumn<int>("deck");
    QTest::newRow("search orders") << 0;
    QTest::newRow("codes alone") << 1;
    QTest::newRow("names in several scripts") << 2;
    QTest::newRow("a card name that is also a later chip's code") << 3;
}

// The words kept for completion and search give, for every word in any case and for words that
// are none, exactly what the statements over every chip give; a blank phrase finds nothing.
void SearchQueriesTest::keptWordsAnswerAsTheStatements()
{
    QFETCH(int, deck);
    CollectionFixture fixture;
    if (deck < 2)
        buildDeck(fixture, deck == 0);
    else if (deck == 2)
        buildUnicodeDeck(fixture);
    else
        buildOverlappingDeck(fixture);

    // Of words that differ in case only, either may be the one listed.
    QStringList kept;
    QStringList stated;
    QCOMPARE(loadCompletionWords(kDeckA, kept), loadCompletionWordsByStatement(kDeckA, stated));
    const auto forms = [](const QStringList &words) {
        QStringList folded;
        for (const QString &word : words)
            folded << caseFoldedForm(word);
        return folded;
    };
    QCOMPARE(forms(kept), forms(stated));

    QStringList phrases {QString(), QStringLiteral(" "), QStringLiteral("Nothing"),
                         QStringLiteral("   ")};
    for (const QString &word : std::as_const(stated))
        phrases << word << word.toUpper() << word.toLower();
    for (const QString &phrase : std::as_const(phrases)) {
        QList<int> found {0, 0, 0, 0, 0, 0};
        QList<int> expected {0, 0, 0, 0, 0, 0};
        bool exterior = false;
        found[0]
            = DB::searchPhrase(kDeckA, phrase, found[1], found[2], found[3], found[4], exterior);
        found[5] = exterior;
        if (phrase.trimmed().isEmpty()) {
            QCOMPARE(found, (QList<int> {-6, -1, -1, -1, 0, 0}));
            continue;
        }
        expected[0] = searchPhraseByStatement(kDeckA, phrase, expected[1], expected[2], expected[3],
                                              expected[4], exterior);
        expected[5] = exterior;
        QVERIFY2(found == expected, qPrintable(phrase));
    }
}

void SearchQueriesTest::searchForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isCode");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("wholes");

    QTest::newRow("a with ring, ae")
        << "Blåbær" << false << QStringList {"blabaer"} << QStringList {"blabaer"};
    QTest::newRow("o with stroke, in capitals")
        << "MØRK BLÅBÆR FJELL" << false << QStringList {"mork", "blabaer", "fjell"}
        << QStringList {"mork blabaer fjell"};
    QTest::newRow("sharp s") << "Große Straße" << false << QStringList {"grosse", "strasse"}
                             << QStringList {"grosse strasse"};
    QTest::newRow("accents") << "Crème Brûlée" << false << QStringList {"creme", "brulee"}
                             << QStringList {"creme brulee"};
    QTest::newRow("Greek accents and final sigma")
        << "Βαθύς" << false << QStringList {"βαθυσ"} << QStringList {"βαθυσ"};
    QTest::newRow("a ligature") << "ﬁne" << false << QStringList {"fine"} << QStringList {"fine"};
    QTest::newRow("a code: its words, their parts, without blanks")
        << "NL 047-6" << true << QStringList {"nl", "047-6", "047", "6", "nl047-6"}
        << QStringList {"nl 047-6", "nl047-6"};
    QTest::newRow("a name is not joined")
        << "Dyp Blåbær" << false << QStringList {"dyp", "blabaer"} << QStringList {"dyp blabaer"};
    QTest::newRow("a quote inside a word")
        << "O'Neil" << true << QStringList {"o'neil", "o", "neil"} << QStringList {"o'neil"};
    QTest::newRow("blanks around and between")
        << "  Deep \t Rose  " << false << QStringList {"deep", "rose"} << QStringList {"deep rose"};
    QTest::newRow("blank") << "   " << true << QStringList {} << QStringList {};
}

// Codes and names are read as the search reads them: case and accents folded, split into words
// and the parts of words, codes also without their blanks.
void SearchQueriesTest::searchForms()
{
    QFETCH(QString, text);
    QFETCH(bool, isCode);
    QFETCH(QStringList, words);
    QFETCH(QStringList, wholes);
    QCOMPARE(searchWordsOf(text, isCode), words);
    QCOMPARE(wholeSearchFormsOf(text, isCode), wholes);
    // What a user types is read alike.
    QCOMPARE(wholeSearchForm(text), wholes.value(0));
}

void SearchQueriesTest::matchesInDemoCollections_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<QString>("phrase");
    // The best match: code and rank; then how many chips match.
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("count");

    // Norwegian (Nordlys, names in bokmål, then English).
    QTest::newRow("nb: a whole word with Norwegian letters") << kNordlys << "Blåbær"
                                                             << "NL 046-1" << 1 << 35;
    QTest::newRow("nb: the same typed without them") << kNordlys << "blabaer"
                                                     << "NL 046-1" << 1 << 35;
    QTest::newRow("nb: the start of it") << kNordlys << "bla"
                                         << "NL 046-1" << 2 << 35;
    QTest::newRow("nb: a card's word") << kNordlys << "fjell"
                                       << "NL 003-1" << 1 << 84;
    QTest::newRow("nb: o with stroke read as o") << kNordlys << "mork"
                                                 << "NL 001-7" << 1 << 60;
    QTest::newRow("nb: three words without their letters") << kNordlys << "mork blabaer fjell"
                                                           << "NL 048-7" << 0 << 1;
    QTest::newRow("nb: words in another order") << kNordlys << "fjell mork"
                                                << "NL 003-7" << 1 << 12;
    QTest::newRow("nb: a code without its blank") << kNordlys << "NL047-6"
                                                  << "NL 047-6" << 0 << 1;
    QTest::newRow("nb: a code without its prefix") << kNordlys << "047-6"
                                                   << "NL 047-6" << 1 << 1;
    QTest::newRow("nb: a code as printed") << kNordlys << "NL 047-6"
                                           << "NL 047-6" << 0 << 1;
    QTest::newRow("nb: a card's number") << kNordlys << "047"
                                         << "NL 047-1" << 1 << 7;
    QTest::newRow("nb: a card's name") << kNordlys << "Blåbær Kyst"
                                       << "NL 047-1" << 0 << 7;
    QTest::newRow("nb: an English name") << kNordlys << "bilberry coast"
                                         << "NL 047-1" << 0 << 7;
    QTest::newRow("nb: nothing") << kNordlys << "zz"
                                 << "" << -1 << 0;
    // English (Tessary Classic, names in English, then German).
    QTest::newRow("en: the start of a shade") << kClassic << "rich"
                                              << "TC 001-5" << 1 << 180;
    QTest::newRow("en: two starts") << kClassic << "rich rose"
                                    << "TC 001-5" << 2 << 15;
    QTest::newRow("en: a card's name, in capitals") << kClassic << "ROSEWOOD VELVET"
                                                    << "TC 001-1" << 0 << 7;
    QTest::newRow("en: a code's start without its blank") << kClassic << "tc0"
                                                          << "TC 001-1" << 2 << 693;
    QTest::newRow("en: a German name") << kClassic << "dunkel"
                                       << "TC 001-7" << 1 << 180;
}

// Phrases typed into the demo collections find their chips by words and starts of words,
// ignoring case and accents, codes also without their blanks; the best match comes first.
void SearchQueriesTest::matchesInDemoCollections()
{
    QFETCH(QUuid, collection);
    QFETCH(QString, phrase);
    QFETCH(QString, code);
    QFETCH(int, rank);
    QFETCH(int, count);
    QVERIFY(!openDemo(collection).isEmpty());
    QVERIFY(hasSearchWordIndex(collection));
    QVector<SearchWords::Match> found;
    int total = -1;
    QCOMPARE(searchMatches(collection, phrase, 3, found, &total), count > 0 ? 0 : -6);
    QCOMPARE(total, count);
    QCOMPARE(found.size(), std::min(count, 3));
    if (count == 0)
        return;
    QCOMPARE(found.first().code, code);
    QCOMPARE(found.first().rank, rank);
}

void SearchQueriesTest::storedIndexAnswersAsTheWords_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::newRow("Nordlys") << kNordlys;
    QTest::newRow("Tessary Classic") << kClassic;
}

// The word index the builder keeps in the file lists, for every phrase, the same chips in the
// same order with the same ranks as the words read from the chips (a file without the index).
void SearchQueriesTest::storedIndexAnswersAsTheWords()
{
    QFETCH(QUuid, collection);
    QVERIFY(!openDemo(collection).isEmpty());
    const std::shared_ptr<const SearchWords> words = SearchWords::of(collection);
    QVERIFY(words);
    for (const QString &phrase : kTypedPhrases) {
        QVector<SearchWords::Match> stored;
        int total = -1;
        const int status = searchMatchesByIndex(collection, phrase, -1, stored, &total);
        const QVector<SearchWords::Match> kept = words->matches(phrase);
        QCOMPARE(status, kept.isEmpty() ? -6 : 0);
        QCOMPARE(total, int(kept.size()));
        QVERIFY2(describe(stored) == describe(kept), qPrintable(phrase));
        // The best alone, as a search asks for it, first among whole words.
        QVector<SearchWords::Match> best;
        QCOMPARE(searchMatchesByIndex(collection, phrase, 1, best), status);
        QVERIFY2(describe(best) == describe(kept.mid(0, 1)), qPrintable(phrase));
        for (int i = 0; i < stored.size(); ++i) {
            QCOMPARE(stored.at(i).rowId, kept.at(i).rowId);
            QCOMPARE(stored.at(i).rgb, kept.at(i).rgb);
            QCOMPARE(stored.at(i).hit.rowIndex, kept.at(i).hit.rowIndex);
            QCOMPARE(stored.at(i).hit.segment, kept.at(i).hit.segment);
            QCOMPARE(stored.at(i).hit.mood, kept.at(i).hit.mood);
            QCOMPARE(stored.at(i).hit.exterior, kept.at(i).hit.exterior);
        }
    }
}

// A file written before the builder kept a word index is searched through its chips, with the
// same chips found.
void SearchQueriesTest::fileWithoutIndexAnswersTheSame()
{
    const QString folder = openDemo(kNordlys);
    QVERIFY(!folder.isEmpty());
    QTemporaryDir older;
    const QString file = collectionRegistry().value(kNordlys).fileName;
    const QString copy = QDir(older.path()).filePath(QStringLiteral("Contents/Resources/older.db"));
    QVERIFY(QDir(older.path()).mkpath(QStringLiteral("Contents/Resources")));
    QVERIFY(QFile::copy(file, copy));
    {
        QSqlDatabase database
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        database.setDatabaseName(copy);
        QVERIFY(database.open());
        QVERIFY(QSqlQuery(database).exec(QStringLiteral("DROP TABLE SEARCH_WORD")));
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));

    QHash<QString, QString> indexed;
    for (const QString &phrase : kTypedPhrases) {
        QVector<SearchWords::Match> found;
        searchMatches(kNordlys, phrase, -1, found);
        indexed.insert(phrase, describe(found));
    }
    setDatabaseFolder(older.path());
    collectionRegistry().clear();
    ensureCollections();
    loadDisplayOrders(kNordlys);
    QVERIFY(!hasSearchWordIndex(kNordlys));
    for (const QString &phrase : kTypedPhrases) {
        QVector<SearchWords::Match> found;
        searchMatches(kNordlys, phrase, -1, found);
        QVERIFY2(describe(found) == indexed.value(phrase), qPrintable(phrase));
    }
}

TESSARY_REGISTER_TEST(SearchQueriesTest);
