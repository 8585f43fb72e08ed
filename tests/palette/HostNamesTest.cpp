/*
 * Checks that hostColorName appends product codes taken from the chip's own collection file, not
 * from whichever collection is on show. Each data row adds products and the append setting to both
 * fixture files and sets the collection on show. It then loads the chip, builds its label as the
 * code alone or the code and first name, and compares the host name. cleanup clears the current
 * collection after every row, so no row inherits another's.
 */
#include "HostNamesTest.h"

#include "CollectionSettings.h"
#include "ColorEntry.h"
#include "HostNames.h"
#include "PaletteDecks.h"
#include "TestMain.h"

#include <QTest>

using namespace Corvane;

namespace {

// Setting key read per collection file, with value 1 or 0; both files get it, under collection id
// 1, before hostColorName runs.
const QString kAppendCodes = QStringLiteral("export.color.name.append.product.code");

// Inserts a PRODUCT row named "Paint " plus the code and links it to the chip's row through
// ROW_PRODUCT_MAP under collection id 1. Calling it twice for one row gives that row two codes, as
// B-1 gets BZ-7 and BZ-8.
void addProduct(PaletteDecks &decks, const QString &file, qint64 rowId, const QString &code)
{
    const qint64 product
        = decks.fixture.insert(file, QStringLiteral("PRODUCT"),
                               {{QStringLiteral("NAME"), QStringLiteral("Paint ") + code},
                                {QStringLiteral("PRODUCT_CODE"), code}});
    decks.fixture.insert(file, QStringLiteral("ROW_PRODUCT_MAP"),
                         {{QStringLiteral("COLLECTION_ID"), 1},
                          {QStringLiteral("ROW_ID"), rowId},
                          {QStringLiteral("PRODUCT_ID"), product}});
}

} // namespace

void HostNamesTest::cleanup()
{
    CollectionSettings::setCurrentCollection(QUuid());
}

void HostNamesTest::productCodesComeFromTheChipsCollection_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QUuid>("onShow");
    QTest::addColumn<bool>("betaAppends");
    QTest::addColumn<QString>("expected");

    const QUuid alpha = PaletteDecks::alpha();
    const QUuid beta = PaletteDecks::beta();
    QTest::newRow("Alpha chip, Alpha on show") << "A-101" << alpha << true << "A-101 - Rot - AX-1";
    QTest::newRow("Alpha chip, Beta on show") << "A-101" << beta << true << "A-101 - Rot - AX-1";
    QTest::newRow("Beta chip, Alpha on show")
        << "B-1" << alpha << true << "B-1 - Blau - BZ-7, BZ-8";
    QTest::newRow("Beta chip, nothing on show")
        << "B-1" << QUuid() << true << "B-1 - Blau - BZ-7, BZ-8";
    // Beta's setting is off while Alpha's is on, so the switch too must be read from the chip's
    // own file.
    QTest::newRow("Beta does not append, Alpha on show") << "B-1" << alpha << false << "B-1 - Blau";
    QTest::newRow("chip without products") << "A-102" << beta << true << "A-102";
}

// Alpha's A-101 and Beta's B-1 have the same row id in their own files, each with products of
// its own: a chip's name carries its own collection's codes, whichever collection is on show.
void HostNamesTest::productCodesComeFromTheChipsCollection()
{
    QFETCH(QString, code);
    QFETCH(QUuid, onShow);
    QFETCH(bool, betaAppends);
    QFETCH(QString, expected);

    PaletteDecks decks;
    // The two chips share a row id, so a lookup by row id in the wrong file would return the other
    // chip's products.
    QCOMPARE(decks.a101, decks.b1);
    addProduct(decks, QStringLiteral("alpha.db"), decks.a101, QStringLiteral("AX-1"));
    addProduct(decks, QStringLiteral("beta.db"), decks.b1, QStringLiteral("BZ-7"));
    addProduct(decks, QStringLiteral("beta.db"), decks.b1, QStringLiteral("BZ-8"));
    decks.fixture.addSetting(QStringLiteral("alpha.db"), 1, kAppendCodes, 1);
    decks.fixture.addSetting(QStringLiteral("beta.db"), 1, kAppendCodes, betaAppends ? 1 : 0);
    CollectionSettings::setCurrentCollection(onShow);

    const QUuid collection
        = code.startsWith(QLatin1Char('B')) ? PaletteDecks::beta() : PaletteDecks::alpha();
    const DB::ColorEntry entry = decks.entry(collection, code);
    const QString label
        = entry.name(0).isEmpty() ? code : code + QStringLiteral(" - ") + entry.name(0);
    QCOMPARE(hostColorName(DB::ItemIndex(collection, entry), label), expected);
}

TESSARY_REGISTER_TEST(HostNamesTest);
