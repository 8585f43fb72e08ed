/*
 * Tests how collection settings are read: the typed CollectionSettings accessors with their
 * defaults, case rules and fallbacks, the caching of present values and its reset on a collection
 * switch, and the tab bar pages on offer. It also covers raw value lookups, the display orders,
 * and the tooltip text and chip labels built from them. A table of accessors that return QVariant
 * lets one data-driven test check each accessor against settings written through addSettings. Each
 * test writes into a fresh fixture before activating it, and cleanup resets engine state
 * afterwards.
 */
#include "CollectionSettingsTest.h"

#include "CardQueries.h"
#include "CollectionFixture.h"
#include "CollectionSettings.h"
#include "StatusCodes.h"
#include "TestDecks.h"
#include "TestMain.h"

#include <QSize>
#include <QTest>

#include <algorithm>
#include <functional>
#include <type_traits>

using namespace Corvane;
using namespace Corvane::DB;
using namespace Corvane::Test;

namespace {

using Accessor = std::function<QVariant(const QUuid &)>;

// Turns a result vector into a QVariantList to compare with the data column; enum values become
// int, as the data rows write them.
template<typename T> QVariantList toVariantList(const QVector<T> &values)
{
    QVariantList list;
    for (const T &value : values) {
        if constexpr (std::is_enum_v<T>)
            list.append(int(value));
        else
            list.append(value);
    }
    return list;
}

// The typed accessors under test, by name, with their results as variants.
const QHash<QString, Accessor> &accessors()
{
    // Built once and shared by every data row. savePaletteTextFormat gets true and textureSize
    // gets 7 by 9 as fallbacks, so a row can tell when the fallback is taken.
    static const QHash<QString, Accessor> table {
        {"maxChipsOnAPage", [](const QUuid &c) { return CollectionSettings::maxChipsOnAPage(c); }},
        {"cardType", [](const QUuid &c) { return int(CollectionSettings::cardType(c)); }},
        {"numOfSegments", [](const QUuid &c) { return CollectionSettings::numOfSegments(c); }},
        {"firstSegmentAngle",
         [](const QUuid &c) { return CollectionSettings::firstSegmentAngle(c); }},
        {"segmentIncrementOrientation",
         [](const QUuid &c) { return int(CollectionSettings::segmentIncrementOrientation(c)); }},
        {"modeCard", [](const QUuid &c) { return int(CollectionSettings::modeCard(c)); }},
        {"modeMood", [](const QUuid &c) { return int(CollectionSettings::modeMood(c)); }},
        {"productGroupsMode",
         [](const QUuid &c) { return int(CollectionSettings::productGroupsMode(c)); }},
        {"productGroupSeparator",
         [](const QUuid &c) { return CollectionSettings::productGroupSeparator(c); }},
        {"hasExteriorFilter",
         [](const QUuid &c) { return CollectionSettings::hasExteriorFilter(c); }},
        {"moodVisible", [](const QUuid &c) { return CollectionSettings::moodVisible(c); }},
        {"hasColorSchemesPage",
         [](const QUuid &c) { return CollectionSettings::hasColorSchemesPage(c); }},
        {"showPageName", [](const QUuid &c) { return CollectionSettings::showPageName(c); }},
        {"showRowName", [](const QUuid &c) { return CollectionSettings::showRowName(c); }},
        {"capsureFolderToWatch",
         [](const QUuid &c) { return CollectionSettings::capsureFolderToWatch(c); }},
        {"savePaletteTextFormat",
         [](const QUuid &c) { return CollectionSettings::savePaletteTextFormat(c, true); }},
        {"headerLink", [](const QUuid &c) { return CollectionSettings::headerLink(c); }},
        {"helpLink", [](const QUuid &c) { return CollectionSettings::helpLink(c); }},
        {"tabBarPages",
         [](const QUuid &c) { return toVariantList(CollectionSettings::tabBarPages(c)); }},
        {"schemes", [](const QUuid &c) { return toVariantList(CollectionSettings::schemes(c)); }},
        {"colorVistralChipSize",
         [](const QUuid &c) { return CollectionSettings::colorVistralChipSize(c); }},
        {"textureSize",
         [](const QUuid &c) { return CollectionSettings::textureSize(c, QSize(7, 9)); }},
        {"cie2000DeltaIntervals",
         [](const QUuid &c) {
             return toVariantList(CollectionSettings::cie2000DeltaIntervals(c));
         }},
    };
    return table;
}

// Adds each setting; a list value becomes one row per element, written last index first so
// that the table order differs from the VALUE_INDEX order.
void addSettings(CollectionFixture &fixture, qint64 collectionId, const QVariantMap &settings)
{
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        // A plain value is written as a single row with no index.
        if (it.value().typeId() != QMetaType::QVariantList) {
            fixture.addSetting(kDeckFile, collectionId, it.key(), it.value());
            continue;
        }
        const QVariantList values = it.value().toList();
        // For example, {"2", "0"} is written as index 1 and then index 0, so a reader that returns
        // 2, 0 must be ordering by index.
        for (int index = values.size() - 1; index >= 0; --index)
            fixture.addSetting(kDeckFile, collectionId, it.key(), values.at(index), index);
    }
}

// Builds a QVariantList of ints for stating expected enum lists in the data rows.
QVariantList ints(std::initializer_list<int> values)
{
    QVariantList list;
    for (const int value : values)
        list.append(value);
    return list;
}

} // namespace

void CollectionSettingsTest::cleanup()
{
    resetEngineState();
}

void CollectionSettingsTest::typedValues_data()
{
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QVariantMap>("systemSettings");
    QTest::addColumn<QVariant>("expected");

    const QVariantMap none;
    // The system-wide column is optional, and only the texture size row fills it.
    auto add = [](const char *name, const char *accessor, const QVariantMap &settings,
                  const QVariant &expected, const QVariantMap &systemSettings = QVariantMap()) {
        QTest::newRow(name) << QString::fromLatin1(accessor) << settings << systemSettings
                            << expected;
    };

    // Enumeration names match without regard to case, but a trailing space makes the name unknown
    // and gives 0, the same as a missing setting.
    add("enumeration ignores case", "cardType", {{"card.type", "NORMAL"}}, 1);
    add("enumeration is not trimmed", "cardType", {{"card.type", "duvalin "}}, 0);
    add("enumeration second value", "cardType", {{"card.type", "Duvalin"}}, 2);
    add("enumeration missing", "cardType", none, 0);
    add("setting name ignores case", "cardType", {{"CARD.TYPE", "normal"}}, 1);
    add("orientation", "segmentIncrementOrientation", {{"segment.increment.orientation", "ccw"}},
        2);
    add("card mode", "modeCard", {{"mode.card", "modecardtocard"}}, 3);
    add("mood mode", "modeMood", {{"mode.mood", "MoodModeWarmFreshEquals"}}, 2);
    add("product groups", "productGroupsMode", {{"product.groups.mode", "products"}}, 1);
    add("product groups with tooltip", "productGroupsMode",
        {{"product.groups.mode", "GroupsWithProductTooltip"}}, 0);

    // A missing segment count defaults to 12, while text that is no number gives 0.
    add("segments missing", "numOfSegments", none, 12);
    add("segments not a number", "numOfSegments", {{"num.of.segments", "abc"}}, 0);
    add("segments", "numOfSegments", {{"num.of.segments", "24"}}, 24);
    add("chips missing", "maxChipsOnAPage", none, 0);
    add("chips", "maxChipsOnAPage", {{"max.chips.on.a.page", "7"}}, 7);
    add("angle", "firstSegmentAngle", {{"first.segment.angle", "12.5"}}, 12.5);

    // Without the setting the separator is a colon and a space; the setting's name carries a
    // :string suffix.
    add("separator missing", "productGroupSeparator", none, ": ");
    add("separator", "productGroupSeparator",
        {{"product.group.productname.productcode.separator:string", " / "}}, " / ");
    add("folder", "capsureFolderToWatch", {{"capsure.folder.to.watch.windows", "C:\\In"}},
        "C:\\In");

    // A flag is on only for the text 1, so true and 2 read as off; the row name flag falls back to
    // the color name setting only when its own name is missing.
    add("flag 1", "showRowName", {{"color.tooltip.show.row.name", "1"}}, true);
    add("flag true is off", "showRowName", {{"color.tooltip.show.row.name", "true"}}, false);
    add("flag 2 is off", "showRowName", {{"color.tooltip.show.row.name", "2"}}, false);
    add("flag from the fallback name", "showRowName", {{"color.tooltip.show.color.name", "1"}},
        true);
    add("flag name wins over the fallback", "showRowName",
        {{"color.tooltip.show.row.name", "0"}, {"color.tooltip.show.color.name", "1"}}, false);
    add("card name fallback", "showPageName", {{"color.tooltip.show.card.name", "1"}}, true);
    // When missing, the exterior filter and mood visible flags default to on, and the schemes page
    // flag to off.
    add("exterior filter missing", "hasExteriorFilter", none, true);
    add("exterior filter off", "hasExteriorFilter", {{"has.exterior.filter", "0"}}, false);
    add("mood visible missing", "moodVisible", none, true);
    add("schemes page missing", "hasColorSchemesPage", none, false);
    add("text format missing takes the argument", "savePaletteTextFormat", none, true);
    add("text format off", "savePaletteTextFormat", {{"save.palette.text.format", "0"}}, false);

    add("header link", "headerLink", {{"header.link", "https://example.org"}},
        "https://example.org");
    // An empty help link counts as missing and gives the default.
    add("help link missing", "helpLink", none, "file:///%APP%/Contents/Resources/help/main.html");
    add("help link empty", "helpLink", {{"help.link", ""}},
        "file:///%APP%/Contents/Resources/help/main.html");

    add("tab pages in order", "tabBarPages",
        {{"tab.bar.page", QVariantList {"PageOfTextures", "PageOfColorSchemes", "PageOfProducts"}}},
        ints({1, 8, 2}));
    // Page names are trimmed and matched without regard to case.
    add("tab pages trimmed, unknown and digits", "tabBarPages",
        {{"tab.bar.page", QVariantList {" pageofcolorvistral ", "PageOfNothing", "8"}}},
        ints({1, 4, 0, 8}));
    add("tab pages missing", "tabBarPages", none, ints({1}));
    add("tab pages with a value that is no text", "tabBarPages",
        {{"tab.bar.page", QVariantList {"PageOfTextures", QByteArray("PageOfProducts")}}},
        ints({1, 2, 4, 8}));
    add("schemes", "schemes", {{"schemes", QVariantList {"Dramatic", " harmonic "}}}, ints({5, 1}));
    // The row expects one entry per name, one of them 0, so the unknown name is kept, not dropped.
    add("schemes with an unknown name", "schemes",
        {{"schemes", QVariantList {"natural neutral", "pastel"}}}, ints({9, 0}));
    add("schemes missing", "schemes", none, QVariantList());
    // A QByteArray element is not read as text; for schemes the whole list then comes back empty,
    // as for a missing setting.
    add("schemes with a value that is no text", "schemes",
        {{"schemes", QVariantList {"dynamic", QByteArray("contrast")}}}, QVariantList());

    add("chip size", "colorVistralChipSize",
        {{"widget.color.vistral.chip.width", "80"}, {"widget.color.vistral.chip.height", "60"}},
        QSize(80, 60));
    // A size needs both width and height; if either is missing, the default 64 by 48 is used.
    add("chip size without height", "colorVistralChipSize",
        {{"widget.color.vistral.chip.width", "80"}}, QSize(64, 48));
    add("texture size", "textureSize", {{"texture.size", "256,128"}}, QSize(256, 128));
    // A texture size needs two comma-separated numbers; otherwise the 7 by 9 argument is returned.
    add("texture size one number", "textureSize", {{"texture.size", "256"}}, QSize(7, 9));
    add("texture size not numbers", "textureSize", {{"texture.size", "a,b"}}, QSize(7, 9));
    // When deck A has no texture size, the system-wide collection's value comes before the
    // argument.
    add("texture size of the system-wide collection", "textureSize", none, QSize(32, 16),
        {{"texture.size", "32,16"}});
    // The empty and the negative parts are dropped, so 1.5,,-2,3 gives 1.5 and 3; with no number
    // left, or no setting, the list is the single value 0.05.
    add("delta intervals", "cie2000DeltaIntervals", {{"cie2000.delta.intervals", "1.5,,-2,3"}},
        QVariantList {1.5, 3.0});
    add("delta intervals without a number", "cie2000DeltaIntervals",
        {{"cie2000.delta.intervals", "none"}}, QVariantList {0.05});
    add("delta intervals missing", "cie2000DeltaIntervals", none, QVariantList {0.05});
}

void CollectionSettingsTest::typedValues()
{
    QFETCH(QString, accessor);
    QFETCH(QVariantMap, settings);
    QFETCH(QVariantMap, systemSettings);
    QFETCH(QVariant, expected);
    // Stops a row naming an accessor missing from the table before it would call an empty
    // std::function.
    QVERIFY(accessors().contains(accessor));

    CollectionFixture fixture;
    createDecks(fixture);
    addSettings(fixture, 1, settings);
    addSettings(fixture, kSystemWideId, systemSettings);
    // The other collection's values must not leak into deck A's answers.
    fixture.addSetting(kDeckFile, 2, QStringLiteral("card.type"), QStringLiteral("duvalin"));
    fixture.activate();

    const QVariant first = accessors().value(accessor)(kDeckA);
    QCOMPARE(first, expected);
    // The second answer comes from the cache where the value was present.
    QCOMPARE(accessors().value(accessor)(kDeckA), expected);
}

void CollectionSettingsTest::cacheFollowsCollection()
{
    CollectionFixture fixture;
    createDecks(fixture);
    fixture.addSetting(kDeckFile, 1, QStringLiteral("card.type"), QStringLiteral("normal"));
    fixture.addSetting(kDeckFile, 2, QStringLiteral("card.type"), QStringLiteral("duvalin"));
    fixture.activate();

    // Reading deck B first shows that a value read for one collection is not handed to another.
    QCOMPARE(CollectionSettings::cardType(kDeckB), CardTypeDuvalin);
    QCOMPARE(CollectionSettings::cardType(kDeckA), CardTypeNormal);

    // A present value is cached; a missing one is asked again on every call.
    QCOMPARE(CollectionSettings::numOfSegments(kDeckA), 12);
    // Both the new row and the updated row are written after the first reads: the missing segment
    // count is read again, while card type still returns the cached normal.
    fixture.addSetting(kDeckFile, 1, QStringLiteral("num.of.segments"), QStringLiteral("16"));
    fixture.exec(kDeckFile,
                 QStringLiteral("UPDATE SETTING SET VALUE = 'duvalin' WHERE NAME = "
                                "'card.type' AND COLLECTION_ID = 1"));
    QCOMPARE(CollectionSettings::numOfSegments(kDeckA), 16);
    QCOMPARE(CollectionSettings::cardType(kDeckA), CardTypeNormal);

    // Another collection empties the cache.
    CollectionSettings::setCurrentCollection(kDeckB);
    // After the switch, deck A's card type is read fresh and shows the duvalin written by the
    // update.
    QCOMPARE(CollectionSettings::cardType(kDeckA), CardTypeDuvalin);
}

void CollectionSettingsTest::availableTabBarPages_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<bool>("systemTextures");
    QTest::addColumn<int>("pages");

    QTest::newRow("nothing") << QVariantMap() << true << 1;
    QTest::newRow("products and trend colours")
        << QVariantMap {{"has.product.groups.page", "1"}, {"has.color.vistral.page", "2"}} << false
        << 7;
    QTest::newRow("textures") << QVariantMap {{"has.textures.page", "1"}} << true << 9;
    // The textures page is offered only when the system-wide collection has it turned on as well.
    QTest::newRow("textures missing in the system-wide collection")
        << QVariantMap {{"has.textures.page", "1"}} << false << 1;
    QTest::newRow("zero values") << QVariantMap {{"has.product.groups.page", "0"}} << true << 1;
}

void CollectionSettingsTest::availableTabBarPages()
{
    QFETCH(QVariantMap, settings);
    QFETCH(bool, systemTextures);
    QFETCH(int, pages);

    CollectionFixture fixture;
    createDecks(fixture);
    addSettings(fixture, 1, settings);
    // The system-wide texture flag is written only when the row asks for it.
    if (systemTextures)
        fixture.addSetting(kDeckFile, kSystemWideId, QStringLiteral("has.textures.page"), 1);
    fixture.activate();

    QCOMPARE(CollectionSettings::availableTabBarPages(kDeckA), pages);
}

void CollectionSettingsTest::rawLookupsAndOrders()
{
    CollectionFixture fixture;
    createDecks(fixture);
    // The stored orders hold a non-numeric x, and a name with a quote shows that names are passed
    // as values.
    addSettings(fixture, 1,
                {{"row.name.display.order", QVariantList {"2", "0", "x", "7"}},
                 {"page.name.search.order", QVariantList {"1"}},
                 {"it's quoted", "yes"}});
    fixture.activate();

    // Several values come in VALUE_INDEX order; the single lookup sees index 0 only.
    QCOMPARE(settingValues(kDeckA, QStringLiteral("ROW.NAME.DISPLAY.ORDER")),
             (QVariantList {"2", "0", "x", "7"}));
    QCOMPARE(settingValue(kDeckA, QStringLiteral("row.name.display.order"), QVariant()),
             QVariant(QStringLiteral("2")));
    QCOMPARE(settingValue(kDeckA, QStringLiteral("it's quoted"), QVariant()),
             QVariant(QStringLiteral("yes")));
    // A missing name returns the given default, and the list lookup returns an empty list.
    QCOMPARE(settingValue(kDeckA, QStringLiteral("missing"), 42), QVariant(42));
    QVERIFY(settingValues(kDeckA, QStringLiteral("missing")).isEmpty());

    QCOMPARE(loadDisplayOrders(kDeckA), 0);
    // The x reads as 0: the stored 2, 0, x, 7 gives 2, 0, 0, 7.
    QCOMPARE(rowNameDisplayOrder(), (QVector<qint64> {2, 0, 0, 7}));
    QCOMPARE(pageNameSearchOrder(), (QVector<qint64> {1}));
    // Orders with no setting come back empty.
    QVERIFY(rowNameSearchOrder().isEmpty());
    QVERIFY(pageNameDisplayOrder().isEmpty());
    QVERIFY(rowExtraDisplayOrder().isEmpty());

    // Another collection replaces the lists, a failing one empties them.
    QCOMPARE(loadDisplayOrders(kDeckB), 0);
    QVERIFY(rowNameDisplayOrder().isEmpty());
    QCOMPARE(loadDisplayOrders(kDeckA), 0);
    // A null id fails with -2 and empties every order list rather than keeping deck A's.
    QCOMPARE(loadDisplayOrders(QUuid()), -2);
    QVERIFY(rowNameDisplayOrder().isEmpty());
    QVERIFY(pageNameSearchOrder().isEmpty());
}

// A chip's names read in its own collection's display orders, whichever collection's orders
// are loaded: A shows NAME1 then NAME0 with the extra EXTRA0, B shows NAME0 without extras.
void CollectionSettingsTest::ownDisplayOrders()
{
    CollectionFixture fixture;
    createDecks(fixture);
    addSettings(fixture, 1,
                {{"color.tooltip.show.row.name", 1},
                 {"color.tooltip.show.row.auxiliary.info", 1},
                 {"page.name.display.order", QVariantList {"1"}},
                 {"row.name.display.order", QVariantList {"1", "0"}},
                 {"row.extra.display.order", QVariantList {"0"}}});
    addSettings(fixture, 2,
                {{"color.tooltip.show.row.name", 1},
                 {"color.tooltip.show.row.auxiliary.info", 1},
                 {"row.name.display.order", QVariantList {"0"}}});
    const QVariantMap names {{"NAME0", "Ocean"}, {"NAME1", "Meer"}, {"EXTRA0", "matt"}};
    const qint64 rowA
        = fixture.addRow(kDeckFile, 1, fixture.addPage(kDeckFile, 1, 1, 1), 1, Qt::blue, names);
    const qint64 rowB
        = fixture.addRow(kDeckFile, 2, fixture.addPage(kDeckFile, 2, 1, 1), 1, Qt::blue, names);
    fixture.activate();

    // Whichever orders are loaded, A's, B's or none, the per-collection getters and tooltips must
    // give the same answers.
    for (const QUuid &onShow : {kDeckA, kDeckB, QUuid()}) {
        loadDisplayOrders(onShow);
        QCOMPARE(rowNameDisplayOrder(kDeckA), (QVector<qint64> {1, 0}));
        QCOMPARE(pageNameDisplayOrder(kDeckA), QVector<qint64> {1});
        QCOMPARE(rowExtraDisplayOrder(kDeckA), QVector<qint64> {0});
        QCOMPARE(rowNameDisplayOrder(kDeckB), QVector<qint64> {0});
        QVERIFY(rowExtraDisplayOrder(kDeckB).isEmpty());
        // Meer is NAME1 and Ocean NAME0, so A's order 1, 0 puts Meer first; the colour follows the
        // names and the extra comes last.
        QCOMPARE(colorTooltipText(kDeckA, rowA, false),
                 QStringLiteral("Meer\nOcean\n#0000FF\nmatt"));
        QCOMPARE(colorTooltipText(kDeckB, rowB, false), QStringLiteral("Ocean\n#0000FF"));
    }
    // A null or unknown collection has no orders.
    QVERIFY(rowNameDisplayOrder(QUuid()).isEmpty());
    QVERIFY(rowNameDisplayOrder(kUnknownDeck).isEmpty());
}

void CollectionSettingsTest::tooltipText_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<bool>("knownRow");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");

    // Every tooltip flag; tooltipText writes each with the value 1.
    const QStringList all {"color.tooltip.show.collection.name",    "color.tooltip.show.page.name",
                           "color.tooltip.show.row.code",           "color.tooltip.show.row.name",
                           "color.tooltip.show.row.auxiliary.info", "color.tooltip.show.page.index",
                           "color.tooltip.show.row.row.index"};
    // In order: collection name, card name, code, names in row order 1 then 0 (NAME4 is not set
    // and is skipped), colour, the extra EXTRA0 (EXTRA5 is not set), card index 3 and chip
    // position 2; the HTML form uses line breaks inside a margin div and sets the extra in
    // italics.
    QTest::newRow("every item")
        << all << true << "Deck A\nCard name\nSW-1\nMeer\nOcean\n#0000FF\nmatt\n3\n2"
        << "<div style=\"margin:2px;\">Deck A<br/>Card name<br/>SW-1<br/>Meer<br/>Ocean<br/>"
           "#0000FF<br/><span style=\"font-style:italic;\">matt</span><br/>3<br/>2</div>";
    // The code flag is given under its color.code name and is read in place of the row.code name,
    // which is not set.
    QTest::newRow("code and names")
        << QStringList {"color.tooltip.show.color.code", "color.tooltip.show.row.name"} << true
        << "SW-1\nMeer\nOcean\n#0000FF"
        << "<div style=\"margin:2px;\">SW-1<br/>Meer<br/>Ocean<br/>#0000FF</div>";
    // The colour shows whatever the settings say.
    QTest::newRow("every flag off") << QStringList() << true << "#0000FF"
                                    << "<div style=\"margin:2px;\">#0000FF</div>";
    // An unknown row gives empty text in both forms, whatever the flags.
    QTest::newRow("unknown row") << all << false << ""
                                 << "";
}

void CollectionSettingsTest::tooltipText()
{
    QFETCH(QStringList, flags);
    QFETCH(bool, knownRow);
    QFETCH(QString, text);
    QFETCH(QString, html);

    CollectionFixture fixture;
    createDecks(fixture);
    for (const QString &flag : flags)
        fixture.addSetting(kDeckFile, 1, flag, 1);
    addSettings(fixture, 1,
                {{"page.name.display.order", QVariantList {"0"}},
                 {"row.name.display.order", QVariantList {"1", "4", "0"}},
                 {"row.extra.display.order", QVariantList {"0", "5"}}});
    const qint64 pageId = fixture.addPage(kDeckFile, 1, 3, 1, {{"NAME0", "Card name"}});
    const qint64 rowId = fixture.addRow(
        kDeckFile, 1, pageId, 2, Qt::blue,
        {{"CODE", "SW-1"}, {"NAME0", "Ocean"}, {"NAME1", "Meer"}, {"EXTRA0", "matt"}});
    fixture.activate();
    QCOMPARE(loadDisplayOrders(kDeckA), 0);

    // An id 100 past the only chip names no row.
    const qint64 asked = knownRow ? rowId : rowId + 100;
    QCOMPARE(colorTooltipText(kDeckA, asked, false), text);
    QCOMPARE(colorTooltipText(kDeckA, asked, true), html);
}

void CollectionSettingsTest::chipLabel_data()
{
    QTest::addColumn<QVariantList>("displayOrder");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");

    QTest::newRow("no order") << QVariantList() << "A-101"
                              << "A-101";
    // Only the first entry of the order is used: 0 gives the NAME0 value Rot.
    QTest::newRow("name 0") << QVariantList {0, 1} << "A-101"
                            << "A-101 - Rot";
    QTest::newRow("name 1") << QVariantList {1} << "A-101"
                            << "A-101 - Red";
    // A-102 has no names, so the label is the code alone.
    QTest::newRow("empty name") << QVariantList {0} << "A-102"
                                << "A-102";
    // When the first name in the order is empty, the label is the code, and the later 0 is not
    // tried.
    QTest::newRow("name 3 is empty") << QVariantList {3, 0} << "A-101"
                                     << "A-101";
    // Index 12 names no column and gives the code alone.
    QTest::newRow("out of range") << QVariantList {12} << "A-101"
                                  << "A-101";
}

// "code - name" with the first name of the row name display order, else the code; the code
// comes back out of the label.
void CollectionSettingsTest::chipLabel()
{
    QFETCH(QVariantList, displayOrder);
    QFETCH(QString, code);
    QFETCH(QString, label);

    CollectionFixture fixture;
    createDecks(fixture);
    addSettings(fixture, 1, {{"row.name.display.order", displayOrder}});
    const qint64 page = fixture.addPage(kDeckFile, 1, 1, 1);
    fixture.addRow(kDeckFile, 1, page, 1, Qt::red,
                   {{"CODE", "A-101"}, {"NAME0", "Rot"}, {"NAME1", "Red"}});
    fixture.addRow(kDeckFile, 1, page, 2, Qt::green, {{"CODE", "A-102"}});
    fixture.activate();
    ColorPage card;
    QCOMPARE(loadPageByIndex(kDeckA, 1, card), int(StatusOk));
    // The chip is found by code among the rows of a real card load, so its fields are what queries
    // return.
    const auto found = std::find_if(card.rows.cbegin(), card.rows.cend(),
                                    [&code](const ColorEntry &row) { return row.code() == code; });
    QVERIFY(found != card.rows.cend());

    // The chip's own collection decides, whether or not its orders are loaded.
    QCOMPARE(DB::chipLabel(kDeckA, *found), label);
    QCOMPARE(loadDisplayOrders(kDeckA), 0);
    QCOMPARE(DB::chipLabel(*found), label);
    // chipLabelCode takes the code back out: A-101 - Rot gives A-101, and a bare code gives
    // itself.
    QCOMPARE(chipLabelCode(label), code);
}

void CollectionSettingsTest::unopenableCollection()
{
    CollectionFixture fixture;
    createDecks(fixture);
    fixture.addSetting(kDeckFile, 1, QStringLiteral("num.of.segments"), 20);
    fixture.addSetting(kDeckFile, 1, QStringLiteral("has.exterior.filter"), 0);
    // The settings are written before the file is removed, so every answer below is a default, not
    // a value from the file.
    QVERIFY(discoverThenRemoveDeckFile(fixture));

    QCOMPARE(CollectionSettings::numOfSegments(kDeckA), 12);
    QVERIFY(CollectionSettings::hasExteriorFilter(kDeckA));
    // Tab pages fall back to PageOfColorSchemes alone.
    QCOMPARE(CollectionSettings::tabBarPages(kDeckA), QVector<TabBarPage> {PageOfColorSchemes});
    // Raw lookups return the caller's default or an empty list.
    QCOMPARE(settingValue(kDeckA, QStringLiteral("num.of.segments"), 5), QVariant(5));
    QVERIFY(settingValues(kDeckA, QStringLiteral("num.of.segments")).isEmpty());
    // Loading orders gives -5, as the card queries do for a removed file.
    QCOMPARE(loadDisplayOrders(kDeckA), -5);
    QVERIFY(colorTooltipText(kDeckA, 1, true).isEmpty());
}

TESSARY_REGISTER_TEST(CollectionSettingsTest);
