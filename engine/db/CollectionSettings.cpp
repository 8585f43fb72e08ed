/*
 * Reads a collection's settings from its SETTING table and turns them into typed values for the
 * interface. There are two layers of caching. DB::settingValue and settingValues keep raw values
 * per state of the collection's file through KeptPerFile. On top of that, the CollectionSettings
 * accessors use a cache that holds the converted values of one collection at a time and is cleared
 * whenever another collection is asked for. Settings given as names are mapped to enum values
 * through NamedValue tables, compared ignoring case. Order lists, which choose the name indexes to
 * show and search, are read either into one current set by loadDisplayOrders or per collection by
 * orderOf; colorTooltipText and chipLabel build their text from them.
 */
#include "CollectionSettings.h"

#include "CardQueries.h"
#include "Collection.h"
#include "CollectionRegistry.h"
#include "KeptPerFile.h"
#include "QueryHelpers.h"
#include "StatusCodes.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace Corvane {

namespace {

const QString kNameParameter = QStringLiteral(":NAME");

// The setting name is bound, so that any name reads as the text it is.
const QString kSettingValueStatement
    = QStringLiteral("SELECT S.VALUE FROM SETTING S WHERE S.COLLECTION_ID = %1 AND       S.NAME = "
                     ":NAME COLLATE NOCASE AND       S.VALUE_INDEX = 0 ");
// Every value of a name in VALUE_INDEX order; %1 takes the collection's database id from
// collectionDbId, while the name itself is bound.
const QString kSettingValuesStatement
    = QStringLiteral("SELECT S.VALUE FROM SETTING S WHERE S.COLLECTION_ID = %1 AND       S.NAME = "
                     ":NAME COLLATE NOCASE ORDER BY S.VALUE_INDEX ASC ");

// Indexes both OrderLists and kOrderSettings, and OrderListCount sizes both arrays, so a new list
// needs its setting name at the same position.
enum OrderList {
    PageNameSearch,
    PageNameDisplay,
    RowNameSearch,
    RowNameDisplay,
    RowExtraDisplay,
    OrderListCount
};

// Setting names of the order lists, in the order loadDisplayOrders reads them.
const std::array<QString, OrderListCount> kOrderSettings
    = {QStringLiteral("page.name.search.order"), QStringLiteral("page.name.display.order"),
       QStringLiteral("row.name.search.order"), QStringLiteral("row.name.display.order"),
       QStringLiteral("row.extra.display.order")};

using OrderLists = std::array<QVector<qint64>, OrderListCount>;

// The order lists of the collection last given to loadDisplayOrders.
OrderLists &orderLists()
{
    // Overwritten whole by each loadDisplayOrders; the accessors without a collection return
    // references into it, whose contents change at the next load.
    static OrderLists lists;
    return lists;
}

// The order lists of each collection read by orderOf, keyed by file and uuid: collection
// files are only read, so lists once read stay right, and another folder's file holding the
// same uuid has lists of its own.
QHash<QString, OrderLists> &ordersByCollection()
{
    static QHash<QString, OrderLists> orders;
    return orders;
}

// Wraps each auxiliary line of an HTML tooltip; plain-text tooltips leave those lines as they are.
const QString kTooltipItalic = QStringLiteral("<span style=\"font-style:italic;\">%1</span>");
const QString kLabelSeparator = QStringLiteral(" - ");
const QString kTooltipDiv = QStringLiteral("<div style=\"margin:2px;\">%1</div>");
const QString kTooltipHtmlSeparator = QStringLiteral("<br/>");
const QString kTooltipTextSeparator = QStringLiteral("\n");

// Names as stored in SETTING.NAME; the statements match them ignoring case.
const QString kMaxChipsOnAPage = QStringLiteral("max.chips.on.a.page");
const QString kCardType = QStringLiteral("card.type");
const QString kNumOfSegments = QStringLiteral("num.of.segments");
const QString kFirstSegmentAngle = QStringLiteral("first.segment.angle");
const QString kSegmentIncrementOrientation = QStringLiteral("segment.increment.orientation");
const QString kModeCard = QStringLiteral("mode.card");
const QString kModeMood = QStringLiteral("mode.mood");
const QString kProductGroupsMode = QStringLiteral("product.groups.mode");
// The ":string" suffix is part of the stored name.
const QString kProductGroupSeparator
    = QStringLiteral("product.group.productname.productcode.separator:string");
const QString kHasExteriorFilter = QStringLiteral("has.exterior.filter");
const QString kMoodVisible = QStringLiteral("mood.visible");
const QString kHasColorSchemesPage = QStringLiteral("has.color.schemes.page");
const QString kShowCollectionName = QStringLiteral("color.tooltip.show.collection.name");
const QString kShowPageName = QStringLiteral("color.tooltip.show.page.name");
const QString kShowCardName = QStringLiteral("color.tooltip.show.card.name");
const QString kShowRowName = QStringLiteral("color.tooltip.show.row.name");
const QString kShowColorName = QStringLiteral("color.tooltip.show.color.name");
const QString kShowRowCode = QStringLiteral("color.tooltip.show.row.code");
const QString kShowColorCode = QStringLiteral("color.tooltip.show.color.code");
const QString kShowRowAuxiliaryInfo = QStringLiteral("color.tooltip.show.row.auxiliary.info");
const QString kShowAuxiliary = QStringLiteral("color.tooltip.show.auxiliary");
const QString kShowPageIndex = QStringLiteral("color.tooltip.show.page.index");
const QString kShowRowIndex = QStringLiteral("color.tooltip.show.row.row.index");
const QString kExportAppendProductCode = QStringLiteral("export.color.name.append.product.code");
const QString kCapsureEnabled = QStringLiteral("capsure.enabled");
const QString kCapsureFolderToWatch = QStringLiteral("capsure.folder.to.watch.windows");
const QString kCapsureFilenameToWatch = QStringLiteral("capsure.filename.to.watch");
const QString kSavePaletteTextFormat = QStringLiteral("save.palette.text.format");
const QString kHeaderLink = QStringLiteral("header.link");
const QString kHelpLink = QStringLiteral("help.link");
const QString kHasProductGroupsPage = QStringLiteral("has.product.groups.page");
const QString kHasTexturesPage = QStringLiteral("has.textures.page");
const QString kHasColorVistralPage = QStringLiteral("has.color.vistral.page");
const QString kTabBarPage = QStringLiteral("tab.bar.page");
const QString kSchemes = QStringLiteral("schemes");
const QString kVistralChipWidth = QStringLiteral("widget.color.vistral.chip.width");
const QString kVistralChipHeight = QStringLiteral("widget.color.vistral.chip.height");
const QString kTextureSize = QStringLiteral("texture.size");
const QString kDeltaIntervals = QStringLiteral("cie2000.delta.intervals");

// Cache keys that are no setting names.
const QString kExteriorMoodKey = QStringLiteral("hasPageWithExteriorMood:%1");
// These share settingsCache with the settings, so they must differ from every setting name.
// "tab.bar.page", "schemes" and "texture.size", by contrast, are cached under their own names,
// holding converted values. The exterior-mood key takes the mood number, e.g. mood 3 gives
// "hasPageWithExteriorMood:3".
const QString kAvailableTabBarPagesKey = QStringLiteral("availableTabBarPages");
const QString kVistralChipSizeKey = QStringLiteral("ColorVistralChipSize");

const QString kDefaultProductGroupSeparator = QStringLiteral(": ");
// Returned with "%APP%" as it stands.
const QString kDefaultHelpLink = QStringLiteral("file:///%APP%/Contents/Resources/help/main.html");
// Used only when num.of.segments is missing; a value that is present but no number gives 0.
constexpr int kDefaultNumOfSegments = 12;
// Used when either chip dimension is missing or no number.
const QSize kDefaultVistralChipSize(64, 48);
// The single interval given when no part of the setting parses to a positive number.
constexpr double kDefaultDeltaInterval = 0.05;

// One accepted setting text and the enum value it stands for.
struct NamedValue
{
    const char *name;
    int value;
};

// A text matching no entry gives 0 through cachedEnumeration's value_or.
constexpr NamedValue kCardTypes[] = {{"normal", CardTypeNormal}, {"duvalin", CardTypeDuvalin}};
constexpr NamedValue kOrientations[]
    = {{"CW", SegmentsClockwise}, {"CCW", SegmentsCounterClockwise}};
constexpr NamedValue kCardModes[] = {{"ModeColorToColor", ModeColorToColor},
                                     {"ModeColorToCard", ModeColorToCard},
                                     {"ModeCardToCard", ModeCardToCard}};
constexpr NamedValue kMoodModes[]
    = {{"MoodModeNormal", MoodModeNormal}, {"MoodModeWarmFreshEquals", MoodModeWarmFreshEquals}};
constexpr NamedValue kProductGroupsModes[] = {{"Products", Products}};
constexpr NamedValue kTabBarPages[] = {{"PageOfColorSchemes", PageOfColorSchemes},
                                       {"PageOfProducts", PageOfProducts},
                                       {"PageOfColorVistral", PageOfColorVistral},
                                       {"PageOfTextures", PageOfTextures}};
// Only the ends of a list value are trimmed before matching, so inner spaces must match exactly,
// e.g. "wide contrast".
constexpr NamedValue kSchemeKinds[] = {{"harmonic", Harmonic},
                                       {"contrast", Contrast},
                                       {"wide contrast", WideContrast},
                                       {"dynamic", Dynamic},
                                       {"dramatic", Dramatic},
                                       {"neutral", Neutral},
                                       {"tonal neutral", TonalNeutral},
                                       {"complementary neutral", ComplementaryNeutral},
                                       {"natural neutral", NaturalNeutral}};
// Written when a "tab.bar.page" value is no text.
const QVariantList kAllTabBarPages
    = {int(PageOfColorSchemes), int(PageOfProducts), int(PageOfColorVistral), int(PageOfTextures)};

// The value a name stands for (compared ignoring case), if any.
template<std::size_t N>
std::optional<int> valueOfName(const QString &text, const NamedValue (&table)[N])
{
    // Linear search; the first entry whose name equals the text, ignoring case, wins.
    for (const NamedValue &entry : table) {
        if (text.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.value;
    }
    return std::nullopt;
}

bool isText(const QVariant &value)
{
    // Only a QString variant counts; a value read as a number is not text, even though it would
    // convert.
    return value.typeId() == QMetaType::QString;
}

// An integer value; text that is no number gives 0.
int intOrZero(const QVariant &value)
{
    // "12" gives 12; "abc" or a null value fails the conversion and gives 0.
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : 0;
}

std::optional<int> intIfNumber(const QVariant &value)
{
    // Unlike intOrZero, this tells a non-number from a real 0.
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

// Flags are on only for the integer 1.
bool isOne(const QVariant &value)
{
    // Text "1" converts as well; 2, "yes" or a non-number give false.
    return intIfNumber(value) == 1;
}

bool isNonZero(const QVariant &value)
{
    // Any non-zero number is on; a non-number counts as 0.
    return intOrZero(value) != 0;
}

QHash<QString, QVariant> &settingsCache()
{
    static QHash<QString, QVariant> cache;
    return cache;
}

QUuid &cachedCollection()
{
    // Starts as the null uuid, so the first real collection clears an empty cache.
    static QUuid collection;
    return collection;
}

// The cache holds the values of one collection only.
void useCollection(const QUuid &collection)
{
    // Switching A to B and back to A reads A's values again, since each switch empties the cache.
    if (collection == cachedCollection())
        return;
    settingsCache().clear();
    cachedCollection() = collection;
}

// A cached value; a null one stands for a miss.
QVariant cachedValue(const QUuid &collection, const QString &key)
{
    useCollection(collection);
    // QHash::value gives a null QVariant for a missing key, which callers treat as a miss.
    return settingsCache().value(key);
}

void storeValue(const QString &key, const QVariant &value)
{
    settingsCache().insert(key, value);
}

// The value of a setting through the cache, asking `fallbackName` when `name` is missing.
// Missing values are not cached.
QVariant cachedSetting(const QUuid &collection, const QString &name,
                       const QString &fallbackName = QString())
{
    // Example: showPageName reads color.tooltip.show.page.name, then color.tooltip.show.card.name.
    // A value found under the fallback is stored under the primary name, so later calls skip both
    // lookups.
    const QVariant cached = cachedValue(collection, name);
    if (!cached.isNull())
        return cached;
    // A null default makes a missing setting come back null, which is what the fallback and the
    // cache test for.
    QVariant value = DB::settingValue(collection, name, QVariant());
    if (value.isNull() && !fallbackName.isEmpty())
        value = DB::settingValue(collection, fallbackName, QVariant());
    // A setting missing under both names is asked for again on every call.
    if (!value.isNull())
        storeValue(name, value);
    return value;
}

template<std::size_t N>
int cachedEnumeration(const QUuid &collection, const QString &name, const NamedValue (&table)[N])
{
    // A missing setting gives empty text, which matches no name, so the result is 0.
    return valueOfName(cachedSetting(collection, name).toString(), table).value_or(0);
}

bool cachedFlag(const QUuid &collection, const QString &name, bool defaultValue,
                const QString &fallbackName = QString())
{
    const QVariant value = cachedSetting(collection, name, fallbackName);
    // Missing gives the caller's default; present gives true only for 1. For example,
    // has.exterior.filter = 0 is false, and has.exterior.filter missing is true.
    return value.isNull() ? defaultValue : isOne(value);
}

// Values of a list setting, each text trimmed and replaced by the number it names.
template<std::size_t N>
QVariantList namedValues(const QVariantList &values, const NamedValue (&table)[N])
{
    // Values that match no name are kept as they are: {" PageOfProducts ", "Foo"} becomes
    // {PageOfProducts, "Foo"}.
    QVariantList result;
    for (const QVariant &value : values) {
        const std::optional<int> number = valueOfName(value.toString().trimmed(), table);
        result.append(number ? QVariant(*number) : value);
    }
    return result;
}

bool allText(const QVariantList &values)
{
    // An empty list counts as all text.
    return std::all_of(values.cbegin(), values.cend(), isText);
}

// Text split at commas with empty parts dropped.
QStringList commaParts(const QVariant &value)
{
    // "256,,128" gives {"256", "128"}.
    return value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QStringList nonEmptyNames(const QStringList &source, const QVector<qint64> &order)
{
    // Each order entry indexes into source; negative or out-of-range entries and empty names are
    // skipped. Source {"A", "", "C"} with order {2, 1, 5, 0} gives {"C", "A"}.
    QStringList names;
    for (const qint64 number : order) {
        const QString name = (number >= 0 && number < source.size())
            ? source.at(static_cast<int>(number))
            : QString();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

} // namespace

namespace DB {

// Both read once per state of the collection's file (KeptPerFile); a setting that is not
// there is kept as an invalid value.
QVariant settingValue(const QUuid &collection, const QString &name, const QVariant &defaultValue)
{
    if (ensureConnection(collection) < 0)
        return defaultValue;
    static KeptPerFile<QVariant> kept;
    const QVariant value = kept.value(collection, name, [&collection, &name] {
        return firstValue(collection, kSettingValueStatement, kNameParameter, name);
    });
    // An invalid kept value becomes this caller's default, so differing defaults share one kept
    // read.
    return value.isValid() ? value : defaultValue;
}

QVariantList settingValues(const QUuid &collection, const QString &name)
{
    if (ensureConnection(collection) != StatusOk)
        return QVariantList();
    static KeptPerFile<QVariantList> kept;
    return kept.value(collection, name, [&collection, &name] {
        QVariantList values;
        QSqlQuery query = collectionQuery(collection);
        query.prepare(kSettingValuesStatement.arg(collectionDbId(collection)));
        query.bindValue(kNameParameter, name);
        // A failing statement gives an empty list, the same as a name with no rows.
        if (query.exec()) {
            while (query.next())
                values.append(query.value(0));
        }
        return values;
    });
}

namespace {

// Reads every order list of `collection` into `lists`, emptied first. 0, or the negative
// code of ensureConnection.
int readOrderLists(const QUuid &collection, OrderLists &lists)
{
    // Emptied before the connection check, so a collection that does not open leaves empty lists
    // rather than those of the previous collection.
    for (QVector<qint64> &list : lists)
        list.clear();
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    // Walks the lists by enum index, so kOrderSettings must follow OrderList's order.
    for (int list = 0; list < OrderListCount; ++list) {
        for (const QVariant &value : settingValues(collection, kOrderSettings.at(list))) {
            bool ok = false;
            // An entry that is no number becomes 0, which selects the first name.
            const qint64 number = value.toLongLong(&ok);
            lists.at(list).append(ok ? number : 0);
        }
    }
    return StatusOk;
}

// One order list of `collection` itself, read once; empty, and not kept, when the collection
// does not open.
QVector<qint64> orderOf(const QUuid &collection, OrderList list)
{
    if (ensureConnection(collection) != StatusOk)
        return QVector<qint64>();
    const QString key = collectionRegistry().value(collection).fileName + QLatin1Char('|')
        + collection.toString();
    QHash<QString, OrderLists> &orders = ordersByCollection();
    auto found = orders.find(key);
    if (found == orders.end()) {
        OrderLists lists;
        // The status is not checked: ensureConnection has just succeeded, and the lists are kept
        // even when empty.
        readOrderLists(collection, lists);
        found = orders.insert(key, lists);
    }
    return found->at(list);
}

} // namespace

// Gives 0, or ensureConnection's negative code, with every current list left empty in that case.
int loadDisplayOrders(const QUuid &collection)
{
    return readOrderLists(collection, orderLists());
}

// A reference into the current set, whose contents change when loadDisplayOrders runs again.
const QVector<qint64> &pageNameSearchOrder()
{
    return orderLists().at(PageNameSearch);
}

const QVector<qint64> &pageNameDisplayOrder()
{
    return orderLists().at(PageNameDisplay);
}

const QVector<qint64> &rowNameSearchOrder()
{
    return orderLists().at(RowNameSearch);
}

const QVector<qint64> &rowNameDisplayOrder()
{
    return orderLists().at(RowNameDisplay);
}

const QVector<qint64> &rowExtraDisplayOrder()
{
    return orderLists().at(RowExtraDisplay);
}

// Copies of one collection's own lists, independent of loadDisplayOrders.
QVector<qint64> pageNameSearchOrder(const QUuid &collection)
{
    return orderOf(collection, PageNameSearch);
}

QVector<qint64> rowNameSearchOrder(const QUuid &collection)
{
    return orderOf(collection, RowNameSearch);
}

QVector<qint64> pageNameDisplayOrder(const QUuid &collection)
{
    return orderOf(collection, PageNameDisplay);
}

QVector<qint64> rowNameDisplayOrder(const QUuid &collection)
{
    return orderOf(collection, RowNameDisplay);
}

QVector<qint64> rowExtraDisplayOrder(const QUuid &collection)
{
    return orderOf(collection, RowExtraDisplay);
}

QString colorTooltipText(const QUuid &collection, qint64 rowId, bool html)
{
    // These flags go through the one-collection cache, so a tooltip for a collection other than
    // the one on show clears that cache.
    const bool collectionName = CollectionSettings::showCollectionName(collection);
    const bool pageName = CollectionSettings::showPageName(collection);
    const bool rowCode = CollectionSettings::showRowCode(collection);
    const bool rowName = CollectionSettings::showRowName(collection);
    const bool auxiliaryInfo = CollectionSettings::showRowAuxiliaryInfo(collection);
    const bool pageIndex = CollectionSettings::showPageIndex(collection);
    const bool rowIndex = CollectionSettings::showRowIndex(collection);

    ColorEntry entry;
    // A row that does not load gives empty text, not a partial tooltip.
    if (loadRowById(collection, rowId, entry) != StatusOk)
        return QString();

    QStringList lines;
    QSharedPointer<Collection> loaded;
    // The collection's name is shown only when its record loads.
    if (collectionName && loadCollection(collection, loaded) == StatusOk)
        lines.append(loaded->name());
    ColorPage page;
    // The page is loaded only when its name or index is to be shown.
    const bool pageLoaded
        = (pageName || pageIndex) && loadPageById(collection, entry.pageId, true, page) == StatusOk;
    // With display order {1, 0}, the page's second name comes before its first.
    if (pageName && pageLoaded)
        lines += nonEmptyNames(page.names, pageNameDisplayOrder(collection));
    if (rowCode && !entry.code().isEmpty())
        lines.append(entry.code());
    if (rowName)
        lines += nonEmptyNames(entry.names, rowNameDisplayOrder(collection));
    // The colour as "#RRGGBB", always: the form in which it is typed, pasted and compared.
    if (entry.color().isValid())
        lines.append(entry.color().name(QColor::HexRgb).toUpper());
    if (auxiliaryInfo) {
        for (const QString &extra : nonEmptyNames(entry.extras, rowExtraDisplayOrder(collection)))
            lines.append(html ? kTooltipItalic.arg(extra) : extra);
    }
    if (pageIndex && pageLoaded)
        lines.append(QString::number(page.pageIndex));
    if (rowIndex)
        lines.append(QString::number(entry.rowIndex));

    // Lines {"R12", "#FF0000"} give "R12<br/>#FF0000" inside the div, or "R12\n#FF0000" as plain
    // text.
    if (html)
        return kTooltipDiv.arg(lines.join(kTooltipHtmlSeparator));
    return lines.join(kTooltipTextSeparator);
}

namespace {

// "code - name" with the name at the first place of a row name display order.
QString labelByOrder(const ColorEntry &entry, const QVector<qint64> &order)
{
    // Only the first entry of the order chooses the name.
    const qint64 nameIndex = order.isEmpty() ? -1 : order.first();
    const QString name = nameIndex >= 0 && nameIndex < entry.names.size()
        ? entry.names.at(int(nameIndex))
        : QString();
    // Code "R12" with name "Red" gives "R12 - Red"; with no name it gives just "R12".
    return name.isEmpty() ? entry.code() : entry.code() + kLabelSeparator + name;
}

} // namespace

QString chipLabel(const QUuid &collection, const ColorEntry &entry)
{
    return labelByOrder(entry, rowNameDisplayOrder(collection));
}

QString chipLabel(const ColorEntry &entry)
{
    // Uses the current set filled by the last loadDisplayOrders.
    return labelByOrder(entry, rowNameDisplayOrder());
}

QString chipLabelCode(const QString &label)
{
    // Takes the text before the first " - ", trimmed, so "R12 - Red" gives "R12".
    return label.section(kLabelSeparator, 0, 0).trimmed();
}

} // namespace DB

void CollectionSettings::setCurrentCollection(const QUuid &collection)
{
    // Only switches the cache, which is cleared when the collection changes.
    useCollection(collection);
}

int CollectionSettings::maxChipsOnAPage(const QUuid &collection)
{
    const QVariant value = cachedSetting(collection, kMaxChipsOnAPage);
    // Both a missing value and one that is no number give 0.
    return value.isNull() ? 0 : intOrZero(value);
}

CardType CollectionSettings::cardType(const QUuid &collection)
{
    return CardType(cachedEnumeration(collection, kCardType, kCardTypes));
}

int CollectionSettings::numOfSegments(const QUuid &collection)
{
    const QVariant value = cachedSetting(collection, kNumOfSegments);
    // A missing value gives 12; a present value that is no number gives 0.
    return value.isNull() ? kDefaultNumOfSegments : intOrZero(value);
}

double CollectionSettings::firstSegmentAngle(const QUuid &collection)
{
    // A missing value converts to 0.0.
    return cachedSetting(collection, kFirstSegmentAngle).toDouble();
}

SegmentOrientation CollectionSettings::segmentIncrementOrientation(const QUuid &collection)
{
    return SegmentOrientation(
        cachedEnumeration(collection, kSegmentIncrementOrientation, kOrientations));
}

ModeCard CollectionSettings::modeCard(const QUuid &collection)
{
    return ModeCard(cachedEnumeration(collection, kModeCard, kCardModes));
}

MoodMode CollectionSettings::modeMood(const QUuid &collection)
{
    return MoodMode(cachedEnumeration(collection, kModeMood, kMoodModes));
}

ProductGroupsMode CollectionSettings::productGroupsMode(const QUuid &collection)
{
    return ProductGroupsMode(
        cachedEnumeration(collection, kProductGroupsMode, kProductGroupsModes));
}

QString CollectionSettings::productGroupSeparator(const QUuid &collection)
{
    const QVariant value = cachedSetting(collection, kProductGroupSeparator);
    // Only a text value counts; a numeric value falls back to ": " like a missing one.
    return isText(value) ? value.toString() : kDefaultProductGroupSeparator;
}

bool CollectionSettings::hasExteriorFilter(const QUuid &collection)
{
    // The exterior filter and mood visibility are on when the setting is missing; every other flag
    // here is off unless given.
    return cachedFlag(collection, kHasExteriorFilter, true);
}

bool CollectionSettings::moodVisible(const QUuid &collection)
{
    return cachedFlag(collection, kMoodVisible, true);
}

bool CollectionSettings::hasColorSchemesPage(const QUuid &collection)
{
    return cachedFlag(collection, kHasColorSchemesPage, false);
}

bool CollectionSettings::showCollectionName(const QUuid &collection)
{
    return cachedFlag(collection, kShowCollectionName, false);
}

bool CollectionSettings::showPageName(const QUuid &collection)
{
    return cachedFlag(collection, kShowPageName, false, kShowCardName);
}

bool CollectionSettings::showRowName(const QUuid &collection)
{
    return cachedFlag(collection, kShowRowName, false, kShowColorName);
}

bool CollectionSettings::showRowCode(const QUuid &collection)
{
    return cachedFlag(collection, kShowRowCode, false, kShowColorCode);
}

bool CollectionSettings::showRowAuxiliaryInfo(const QUuid &collection)
{
    return cachedFlag(collection, kShowRowAuxiliaryInfo, false, kShowAuxiliary);
}

bool CollectionSettings::showPageIndex(const QUuid &collection)
{
    return cachedFlag(collection, kShowPageIndex, false);
}

bool CollectionSettings::showRowIndex(const QUuid &collection)
{
    return cachedFlag(collection, kShowRowIndex, false);
}

bool CollectionSettings::exportColorNameAppendProductCode(const QUuid &collection)
{
    return cachedFlag(collection, kExportAppendProductCode, false);
}

bool CollectionSettings::capsureEnabled(const QUuid &collection)
{
    return cachedFlag(collection, kCapsureEnabled, false);
}

QString CollectionSettings::capsureFolderToWatch(const QUuid &collection)
{
    return cachedSetting(collection, kCapsureFolderToWatch).toString();
}

QString CollectionSettings::capsureFilenameToWatch(const QUuid &collection)
{
    return cachedSetting(collection, kCapsureFilenameToWatch).toString();
}

bool CollectionSettings::savePaletteTextFormat(const QUuid &collection, bool defaultValue)
{
    return cachedFlag(collection, kSavePaletteTextFormat, defaultValue);
}

QString CollectionSettings::headerLink(const QUuid &collection)
{
    // Not held in the one-collection cache; each call goes to settingValue.
    return DB::settingValue(collection, kHeaderLink, QString()).toString();
}

QString CollectionSettings::helpLink(const QUuid &collection)
{
    const QString link = DB::settingValue(collection, kHelpLink, QString()).toString();
    // An empty or missing link gives the bundled help page.
    return link.isEmpty() ? kDefaultHelpLink : link;
}

bool CollectionSettings::hasPageWithExteriorMood(const QUuid &collection, int mood)
{
    // Each mood is cached under its own key. A false result is stored as well, since a QVariant
    // holding false is not null, so the check does not run again.
    const QString key = kExteriorMoodKey.arg(mood);
    const QVariant cached = cachedValue(collection, key);
    if (!cached.isNull())
        return cached.toBool();
    const bool exists = DB::hasExteriorPageWithMood(collection, mood);
    storeValue(key, exists);
    return exists;
}

int CollectionSettings::availableTabBarPages(const QUuid &collection)
{
    const QVariant cached = cachedValue(collection, kAvailableTabBarPagesKey);
    if (!cached.isNull())
        return cached.toInt();
    // A bit set that always includes the colour schemes page. The other pages are enabled by any
    // non-zero value, unlike the flags, which need exactly 1.
    int pages = PageOfColorSchemes;
    if (isNonZero(DB::settingValue(collection, kHasProductGroupsPage, QVariant())))
        pages |= PageOfProducts;
    // Textures need the shared images of the system-wide collection as well.
    if (isNonZero(DB::settingValue(DB::systemWideCollectionUuid(), kHasTexturesPage, QVariant()))
        && isNonZero(DB::settingValue(collection, kHasTexturesPage, QVariant())))
        pages |= PageOfTextures;
    if (isNonZero(DB::settingValue(collection, kHasColorVistralPage, QVariant())))
        pages |= PageOfColorVistral;
    storeValue(kAvailableTabBarPagesKey, pages);
    return pages;
}

QVector<TabBarPage> CollectionSettings::tabBarPages(const QUuid &collection)
{
    QVariant cached = cachedValue(collection, kTabBarPage);
    if (cached.isNull()) {
        const QVariantList values = DB::settingValues(collection, kTabBarPage);
        // Values that are all text are mapped by name; any non-text value gives all four pages. No
        // values at all leave only the colour schemes page.
        cached = allText(values) ? namedValues(values, kTabBarPages) : kAllTabBarPages;
        storeValue(kTabBarPage, cached);
    }
    // The colour schemes page is always first and is dropped where it is listed again, so
    // {"PageOfTextures", "PageOfColorSchemes"} gives {PageOfColorSchemes, PageOfTextures}.
    QVector<TabBarPage> pages {PageOfColorSchemes};
    for (const QVariant &value : cached.toList()) {
        const int page = intOrZero(value);
        if (page != PageOfColorSchemes)
            pages.append(TabBarPage(page));
    }
    return pages;
}

QVector<SchemeKind> CollectionSettings::schemes(const QUuid &collection)
{
    QVariant cached = cachedValue(collection, kSchemes);
    if (cached.isNull()) {
        const QVariantList values = DB::settingValues(collection, kSchemes);
        // Any non-text value gives an empty list, which is cached, so no schemes are offered.
        cached = allText(values) ? namedValues(values, kSchemeKinds) : QVariantList();
        storeValue(kSchemes, cached);
    }
    QVector<SchemeKind> kinds;
    for (const QVariant &value : cached.toList())
        kinds.append(SchemeKind(intOrZero(value)));
    return kinds;
}

QSize CollectionSettings::colorVistralChipSize(const QUuid &collection)
{
    const QVariant cached = cachedValue(collection, kVistralChipSizeKey);
    // Both dimensions must be numbers, else the default is returned and nothing is cached, so the
    // next call reads again.
    if (!cached.isNull())
        return cached.canConvert<QSize>() ? cached.toSize() : kDefaultVistralChipSize;
    const std::optional<int> width
        = intIfNumber(DB::settingValue(collection, kVistralChipWidth, QVariant()));
    const std::optional<int> height
        = intIfNumber(DB::settingValue(collection, kVistralChipHeight, QVariant()));
    if (!width || !height)
        return kDefaultVistralChipSize;
    const QSize size(*width, *height);
    storeValue(kVistralChipSizeKey, size);
    return size;
}

QSize CollectionSettings::textureSize(const QUuid &collection, const QSize &defaultValue)
{
    const QVariant cached = cachedValue(collection, kTextureSize);
    if (!cached.isNull())
        return cached.toSize();
    QVariant value = DB::settingValue(collection, kTextureSize, QVariant());
    // Falls back to the system-wide collection's texture.size. "256,128" gives 256×128, while
    // "256" or "a,b" give defaultValue.
    if (value.isNull())
        value = DB::settingValue(DB::systemWideCollectionUuid(), kTextureSize, QVariant());
    const QStringList parts = commaParts(value);
    if (parts.size() != 2)
        return defaultValue;
    const std::optional<int> width = intIfNumber(parts.first());
    const std::optional<int> height = intIfNumber(parts.last());
    if (!width || !height)
        return defaultValue;
    // Only a parsed size is cached; defaultValue differs per caller and is not stored.
    const QSize size(*width, *height);
    storeValue(kTextureSize, size);
    return size;
}

// Read through the values kept per file, not the cache of the collection on show: the
// intervals of every collection are asked for when a colour is matched across collections.
QVector<double> CollectionSettings::cie2000DeltaIntervals(const QUuid &collection)
{
    QVector<double> intervals;
    // "0.5,-1,x,2" gives {0.5, 2}: "x" converts to 0, and 0 or negative parts are dropped.
    for (const QString &part :
         commaParts(DB::settingValue(collection, kDeltaIntervals, QVariant()))) {
        const double interval = part.toDouble();
        if (interval > 0)
            intervals.append(interval);
    }
    if (intervals.isEmpty())
        intervals.append(kDefaultDeltaInterval);
    return intervals;
}

} // namespace Corvane
