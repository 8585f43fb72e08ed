#include "SchemeChipBuilderTest.h"

#include "CardQueries.h"
#include "CollectionSettings.h"
#include "SchemeChipBuilder.h"
#include "StatusCodes.h"
#include "TestMain.h"

#include <QSet>
#include <QTest>

using namespace Corvane;
using Corvane::Test::WidgetDeck;

namespace {

const QString kDeck = QStringLiteral("widgets.db");
constexpr qint64 kNormalId = 1;
// The schemer's area on a page of 565 × 226.
const QRect kArea(QPoint(24, 88), QPoint(539, 187));

// What the schemer asks for Normal's chip N1-1.
SchemeKey firstChip(int kind, int neutralSubKind = TonalNeutral)
{
    SchemeKey key;
    key.collection = WidgetDeck::normal;
    key.kind = kind;
    key.neutralSubKind = neutralSubKind;
    key.pageIndex = 1;
    key.rowIndex = 1;
    return key;
}

// The number of chips on each line, top to bottom.
QList<int> chipsPerLine(const ChipStrip &chips)
{
    QMap<int, int> lines;
    for (const StripChip &chip : chips)
        ++lines[chip.rect.top()];
    return lines.values();
}

} // namespace

void SchemeChipBuilderTest::init()
{
    m_deck = std::make_unique<WidgetDeck>();
    // Each case builds its own settings: forget those cached from the case before.
    CollectionSettings::setCurrentCollection(QUuid());
}

void SchemeChipBuilderTest::cleanup()
{
    m_deck.reset();
}

qint64 SchemeChipBuilderTest::rowId(int pageIndex, int rowIndex) const
{
    DB::ColorPage page;
    m_deck->fixture.activate();
    if (DB::loadPageByIndex(WidgetDeck::normal, pageIndex, page) != DB::StatusOk
        || rowIndex > int(page.rows.size()))
        return -1;
    return rowIndex == 0 ? page.id : page.rows.at(size_t(rowIndex - 1)).id;
}

void SchemeChipBuilderTest::addSetting(const QString &name, const QVariant &value) const
{
    m_deck->fixture.addSetting(kDeck, kNormalId, name, value);
}

void SchemeChipBuilderTest::addSchemeCards(int scheme, const QList<int> &pageIndexes) const
{
    for (int order = 0; order < pageIndexes.size(); ++order)
        m_deck->fixture.insert(kDeck, QStringLiteral("ROW_TO_PAGE_SCHEME"),
                               {{QStringLiteral("COLLECTION_ID"), kNormalId},
                                {QStringLiteral("ROW_ID"), rowId(1, 1)},
                                {QStringLiteral("SCHEME_ID"), scheme},
                                {QStringLiteral("SCHEME_PAGE_ID"), rowId(pageIndexes.at(order), 0)},
                                {QStringLiteral("ORDER"), order}});
}

void SchemeChipBuilderTest::addCardScheme(int scheme, int schemePageIndex) const
{
    m_deck->fixture.insert(kDeck, QStringLiteral("PAGE_SCHEME"),
                           {{QStringLiteral("COLLECTION_ID"), kNormalId},
                            {QStringLiteral("PAGE_ID"), rowId(1, 0)},
                            {QStringLiteral("SCHEME_PAGE_ID"), rowId(schemePageIndex, 0)},
                            {QStringLiteral("SCHEME_ID"), scheme},
                            {QStringLiteral("ORDER"), 0}});
}

void SchemeChipBuilderTest::chipLines_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QVector<int>>("lineOfChip");
    QTest::addColumn<QVector<QRect>>("expected");

    // g = 32; w = (516 - 1) / 4 - 1 = 127.
    QTest::newRow("three lines fill the area")
        << 3 << 4 << QVector<int> {0, 1, 2}
        << QVector<QRect> {QRect(25, 89, 127, 32), QRect(25, 122, 127, 32),
                           QRect(25, 155, 127, 32)};
    QTest::newRow("two lines start half a line lower")
        << 2 << 4 << QVector<int> {0, 0, 1}
        << QVector<QRect> {QRect(25, 105, 127, 32), QRect(153, 105, 127, 32),
                           QRect(25, 138, 127, 32)};
    QTest::newRow("one line in the middle")
        << 1 << 2 << QVector<int> {0, 0}
        << QVector<QRect> {QRect(25, 122, 256, 32), QRect(282, 122, 256, 32)};
}

void SchemeChipBuilderTest::chipLines()
{
    QFETCH(int, lines);
    QFETCH(int, columns);
    QFETCH(QVector<int>, lineOfChip);
    QFETCH(QVector<QRect>, expected);
    const std::vector<QRect> rects = SchemeChipBuilder::chipLineRects(
        kArea, lines, columns, std::vector<int>(lineOfChip.begin(), lineOfChip.end()));
    QCOMPARE(QVector<QRect>(rects.begin(), rects.end()), expected);
    QCOMPARE(rects.back().bottom() <= kArea.bottom() - 1, true);
}

void SchemeChipBuilderTest::colorToCard_data()
{
    QTest::addColumn<QList<int>>("schemeCards");
    QTest::addColumn<QList<int>>("expectedLines");

    // Normal's cards 1 and 3 have three chips, card 4 two; three chips to a line.
    QTest::newRow("a line per scheme card") << QList<int> {3, 1} << QList<int> {3, 3};
    QTest::newRow("one card") << QList<int> {3} << QList<int> {3};
    QTest::newRow("chips that leave a line short: none") << QList<int> {3, 4} << QList<int>();
}

// Colour-to-card: the chips of the chip's scheme cards, a line for each card in the cards'
// order, and only when they fill whole lines.
void SchemeChipBuilderTest::colorToCard()
{
    QFETCH(QList<int>, schemeCards);
    QFETCH(QList<int>, expectedLines);
    addSetting(QStringLiteral("mode.card"), QStringLiteral("ModeColorToCard"));
    addSetting(QStringLiteral("max.chips.on.a.page"), 3);
    addSchemeCards(Contrast, schemeCards);
    m_deck->reset();

    SchemeChipBuilder builder(WidgetDeck::normal);
    const SchemeChips &built = builder.build(firstChip(Contrast), kArea);
    QCOMPARE(chipsPerLine(built.chips), expectedLines);
    QList<QColor> colors;
    for (const StripChip &chip : built.chips) {
        QCOMPARE(chip.collection, WidgetDeck::normal);
        QVERIFY(kArea.contains(chip.rect));
        colors.append(chip.color);
    }
    if (!expectedLines.isEmpty())
        QCOMPARE(colors.first(), WidgetDeck::deckColor(schemeCards.first(), 1));
    QCOMPARE(built.neutralSubKind, int(TonalNeutral));
}

void SchemeChipBuilderTest::cardToCardNeutral_data()
{
    QTest::addColumn<bool>("complementary");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("built");
    QTest::addColumn<int>("chipCount");

    // The tonal scheme is card 2 (four chips), the complementary one card 3 (three chips).
    QTest::newRow("complementary asked, none on the card: tonal")
        << false << int(ComplementaryNeutral) << int(TonalNeutral) << 4;
    QTest::newRow("complementary asked and on the card")
        << true << int(ComplementaryNeutral) << int(ComplementaryNeutral) << 3;
    QTest::newRow("tonal asked") << true << int(TonalNeutral) << int(TonalNeutral) << 4;
}

// Card-to-card with the neutral kind: the card's scheme card of the asked sub-kind, tonal
// where the card has no complementary one; the schemer stores what was built.
void SchemeChipBuilderTest::cardToCardNeutral()
{
    QFETCH(bool, complementary);
    QFETCH(int, asked);
    QFETCH(int, built);
    QFETCH(int, chipCount);
    addSetting(QStringLiteral("mode.card"), QStringLiteral("ModeCardToCard"));
    addCardScheme(TonalNeutral, 2);
    if (complementary)
        addCardScheme(ComplementaryNeutral, 3);
    m_deck->reset();

    SchemeChipBuilder builder(WidgetDeck::normal);
    const SchemeChips &chips = builder.build(firstChip(Neutral, asked), kArea);
    QCOMPARE(chips.complementaryAvailable, complementary);
    QCOMPARE(chips.neutralSubKind, built);
    QCOMPARE(chips.chips.size(), chipCount);
    QCOMPARE(chips.chips.at(0).color, WidgetDeck::deckColor(built == TonalNeutral ? 2 : 3, 1));
}

// The same chip in another area, as after a resize of the schemer, is laid out in that area.
void SchemeChipBuilderTest::areaChange()
{
    addSetting(QStringLiteral("mode.card"), QStringLiteral("ModeCardToCard"));
    addCardScheme(Harmonic, 2);
    m_deck->reset();

    SchemeChipBuilder builder(WidgetDeck::normal);
    QCOMPARE(builder.build(firstChip(Harmonic), kArea).chips.size(), 4);
    const QRect wider = kArea.adjusted(0, 0, 200, 0);
    const std::vector<QRect> expected = SchemeChipBuilder::chipLineRects(wider, 1, 4, {0, 0, 0, 0});
    QCOMPARE(builder.build(firstChip(Harmonic), wider).chips.rects(), expected);
    QCOMPARE(builder.chips().chips.rects(), expected);
}

TESSARY_REGISTER_TEST(SchemeChipBuilderTest);
