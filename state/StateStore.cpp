/*
 * Keeps the picker's state in an INI settings file. Per-collection navigation values sit under a
 * group named by the collection's uuid, the My Palette values under one group, and the last-used
 * collection and host PID at the top level. Every accessor gets its QSettings from open(), which
 * hands out the one a WriteBatch holds for the same path on this thread, or else opens the file
 * anew. Reads pass raw values through toInt, toBool and oneOf, so missing, mistyped or
 * out-of-range entries fall back to defaults, and several setters normalize or remove keys the
 * same way. The last-used collection is also cached in memory, per path.
 */
#include "StateStore.h"

#include "ModuleValues.h"

#include <QHash>
#include <QSettings>

namespace Corvane {

namespace {

const QString kLastUsedCollectionKey = QStringLiteral("UuidOfLastUsedCollection");
const QString kHostPidKey = QStringLiteral("HostApplicationPID");
const QString kSegmentIndexKey = QStringLiteral("SegmentIndex");
const QString kMoodFilterKey = QStringLiteral("MoodFilter");
const QString kExteriorColorsKey = QStringLiteral("ExteriorColors");
const QString kShowMtoKey = QStringLiteral("ShowMto");
const QString kPageIndexKey = QStringLiteral("PageIndex");
const QString kRowIndexKey = QStringLiteral("RowIndex");
const QString kTabPageIndexKey = QStringLiteral("TabPageIndex");
const QString kSchemeKindKey = QStringLiteral("SchemeKind");
const QString kSchemeNeutralSubKindKey = QStringLiteral("SchemeNeutralSubKind");
// There is one key per group id inside the collection's group: group 12 gives
// ColorVistralGroup_12_OpenState.
const QString kVistralGroupKey = QStringLiteral("ColorVistralGroup_%1_OpenState");

const QString kPaletteGroup = QStringLiteral("MyPalette");
const QString kCellKey = QStringLiteral("(%1,%2)");
const QString kEntrySuffix = QStringLiteral(".Entry");
const QString kSelectedSuffix = QStringLiteral(".Selected");
const QString kGridVisibleKey = QStringLiteral("MyPaletteGridVisible");
const QString kZoomedKey = QStringLiteral("MyPaletteZoomed");
const QString kSaveFileFormatKey = QStringLiteral("MyPaletteSaveFileFormat");
const QString kLastSavePathKey = QStringLiteral("MyPaletteLastSavePath");
const QString kDescriptionKey = QStringLiteral("MyPaletteDescription");
const QString kFullBackgroundKey = QStringLiteral("MyPaletteFullBackgroundColor");

// With nothing stored, a collection starts at segment 1, card 1 and row 1.
constexpr int kDefaultSegmentIndex = 1;
constexpr int kDefaultPageIndex = 1;
constexpr int kDefaultRowIndex = 1;
constexpr int kDefaultFullBackground = 176;
const QPoint kDefaultZoomed(-1, -1);

// The last-used collection of each settings file (keyed by the store's path, empty for the
// user's file); null until first read or written.
QHash<QString, QUuid> &lastUsedCollectionCache()
{
    static QHash<QString, QUuid> cache;
    return cache;
}

// The settings a write batch holds open on this thread, by store path: every access in the
// batch reads and writes them, and the file is written once, when the batch ends.
QHash<QString, std::shared_ptr<QSettings>> &heldSettings()
{
    // Being thread_local, a batch on one thread does not capture the accesses of another thread,
    // which open their own settings.
    thread_local QHash<QString, std::shared_ptr<QSettings>> held;
    return held;
}

QString inGroup(const QString &group, const QString &key)
{
    // For example, the group "{uuid}" and the key SegmentIndex give "{uuid}/SegmentIndex".
    return group + QLatin1Char('/') + key;
}

// An absent value, or one of a type that does not convert, gives the default; a text that
// is no number gives 0.
int toInt(const QVariant &value, int defaultValue)
{
    if (!value.isValid() || !value.canConvert<int>())
        return defaultValue;
    return value.toInt();
}

// Texts are "true" or "false" as written, or numbers (non-zero is true); other text is false.
bool toBool(const QVariant &value, bool defaultValue)
{
    if (!value.isValid() || !value.canConvert<bool>())
        return defaultValue;
    // Non-text values convert directly with QVariant::toBool.
    if (value.typeId() != QMetaType::QString)
        return value.toBool();
    // The text is trimmed and compared case-insensitively: " True " gives true, "2" gives true,
    // and "yes" gives false.
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return text.toLongLong() != 0;
}

// `value` when it is one of `allowed`, else `fallback`.
int oneOf(int value, std::initializer_list<int> allowed, int fallback)
{
    // A linear scan; every caller here passes at most four values.
    for (int candidate : allowed) {
        if (value == candidate)
            return value;
    }
    return fallback;
}

// The row comes first: a cell with x 3 and y 2 and the entry suffix gives "(2,3).Entry", which
// then sits under the MyPalette group.
QString cellKey(const QPoint &cell, const QString &suffix)
{
    return kCellKey.arg(cell.y()).arg(cell.x()) + suffix;
}

} // namespace

StateStore::StateStore() = default;

StateStore::StateStore(const QString &iniFilePath) : m_iniFilePath(iniFilePath) { }

QString StateStore::fileName() const
{
    return open()->fileName();
}

std::shared_ptr<QSettings> StateStore::open() const
{
    // Inside a batch on this thread, every access shares the held settings, so the batch's writes
    // reach the file together.
    if (const std::shared_ptr<QSettings> held = heldSettings().value(m_iniFilePath))
        return held;
    // Without a path, the user-scope INI file named by the organization and the settings
    // application name is used.
    if (!m_iniFilePath.isEmpty())
        return std::make_shared<QSettings>(m_iniFilePath, QSettings::IniFormat);
    return std::make_shared<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       organizationName(), settingsApplicationName());
}

StateStore::WriteBatch::WriteBatch(const StateStore &store) : m_iniFilePath(store.m_iniFilePath)
{
    // operator[] leaves a null entry for a path not yet held, which is filled just below. A batch
    // that finds settings already held is nested and owns nothing.
    std::shared_ptr<QSettings> &held = heldSettings()[m_iniFilePath];
    if (held)
        return;
    held = store.open();
    // Only the outermost batch releases the held settings in its destructor.
    m_outermost = true;
}

StateStore::WriteBatch::~WriteBatch()
{
    // Destroying the last handle of the held settings writes what the batch changed.
    if (m_outermost)
        heldSettings().remove(m_iniFilePath);
}

QUuid StateStore::uuidOfLastUsedCollection() const
{
    // operator[] inserts a null entry for a path not seen before.
    QUuid &cached = lastUsedCollectionCache()[m_iniFilePath];
    // Null means not read yet. A file without the key, or with text that QUuid::fromString
    // rejects, leaves the entry null, so the file is read again on each call until a uuid is
    // stored.
    if (cached.isNull()) {
        const std::shared_ptr<QSettings> settings = open();
        if (settings->contains(kLastUsedCollectionKey))
            cached = QUuid::fromString(settings->value(kLastUsedCollectionKey).toString());
    }
    return cached;
}

void StateStore::setUuidOfLastUsedCollection(const QUuid &collection) const
{
    open()->setValue(kLastUsedCollectionKey, collection.toString());
    // The file and the cache are updated together, so later reads skip the file.
    lastUsedCollectionCache()[m_iniFilePath] = collection;
}

qint64 StateStore::hostApplicationPID() const
{
    const QVariant value = open()->value(kHostPidKey);
    // An absent value or a non-numeric type gives 0, which openAtStart treats as no host.
    if (!value.isValid() || !value.canConvert<qlonglong>())
        return 0;
    return value.toLongLong();
}

void StateStore::setHostApplicationPID(qint64 pid) const
{
    open()->setValue(kHostPidKey, pid);
}

QVariant StateStore::collectionValue(const QUuid &collection, const QString &key) const
{
    // Per-collection values sit under the collection's uuid in its default braced text form.
    return open()->value(inGroup(collection.toString(), key));
}

void StateStore::setCollectionValue(const QUuid &collection, const QString &key,
                                    const QVariant &value) const
{
    open()->setValue(inGroup(collection.toString(), key), value);
}

int StateStore::segmentIndex(const QUuid &collection) const
{
    return toInt(collectionValue(collection, kSegmentIndexKey), kDefaultSegmentIndex);
}

void StateStore::setSegmentIndex(const QUuid &collection, int segment) const
{
    setCollectionValue(collection, kSegmentIndexKey, segment);
}

Mood StateStore::moodFilter(const QUuid &collection) const
{
    const int mood = toInt(collectionValue(collection, kMoodFilterKey), MoodAll);
    // Numbers outside MoodFresh to MoodAll, for example from a hand-edited file, read as MoodAll.
    return mood >= MoodFresh && mood <= MoodAll ? Mood(mood) : MoodAll;
}

void StateStore::setMoodFilter(const QUuid &collection, Mood mood) const
{
    setCollectionValue(collection, kMoodFilterKey, int(mood));
}

bool StateStore::exteriorColors(const QUuid &collection) const
{
    return toBool(collectionValue(collection, kExteriorColorsKey), false);
}

void StateStore::setExteriorColors(const QUuid &collection, bool exterior) const
{
    setCollectionValue(collection, kExteriorColorsKey, exterior);
}

bool StateStore::showMto(const QUuid &collection) const
{
    return toBool(collectionValue(collection, kShowMtoKey), false);
}

void StateStore::setShowMto(const QUuid &collection, bool show) const
{
    setCollectionValue(collection, kShowMtoKey, show);
}

int StateStore::pageIndex(const QUuid &collection) const
{
    return toInt(collectionValue(collection, kPageIndexKey), kDefaultPageIndex);
}

void StateStore::setPageIndex(const QUuid &collection, int page) const
{
    setCollectionValue(collection, kPageIndexKey, page);
}

int StateStore::rowIndex(const QUuid &collection) const
{
    return toInt(collectionValue(collection, kRowIndexKey), kDefaultRowIndex);
}

void StateStore::setRowIndex(const QUuid &collection, int row) const
{
    setCollectionValue(collection, kRowIndexKey, row);
}

TabBarPage StateStore::tabPageIndex(const QUuid &collection) const
{
    const int page = toInt(collectionValue(collection, kTabPageIndexKey), NoPage);
    // Only the four real pages pass. Anything else reads as NoPage, which makes prepareCollection
    // choose a page again.
    return TabBarPage(oneOf(
        page, {PageOfColorSchemes, PageOfProducts, PageOfColorVistral, PageOfTextures}, NoPage));
}

void StateStore::setTabPageIndex(const QUuid &collection, TabBarPage page) const
{
    setCollectionValue(collection, kTabPageIndexKey, int(page));
}

SchemeKind StateStore::schemeKind(const QUuid &collection) const
{
    const int kind = toInt(collectionValue(collection, kSchemeKindKey), SchemeNone);
    // Values outside Harmonic to NaturalNeutral read as SchemeNone.
    return kind >= Harmonic && kind <= NaturalNeutral ? SchemeKind(kind) : SchemeNone;
}

void StateStore::setSchemeKind(const QUuid &collection, SchemeKind kind) const
{
    setCollectionValue(collection, kSchemeKindKey, int(kind));
}

SchemeKind StateStore::schemeNeutralSubKind(const QUuid &collection) const
{
    const int kind = toInt(collectionValue(collection, kSchemeNeutralSubKindKey), TonalNeutral);
    // TonalNeutral is the fallback, so it needs no place in the list.
    return SchemeKind(oneOf(kind, {ComplementaryNeutral, NaturalNeutral}, TonalNeutral));
}

void StateStore::setSchemeNeutralSubKind(const QUuid &collection, SchemeKind kind) const
{
    // The value is normalized on write as well, so this setter only ever writes one of the three
    // sub-kinds.
    setCollectionValue(
        collection, kSchemeNeutralSubKindKey,
        oneOf(kind, {TonalNeutral, ComplementaryNeutral, NaturalNeutral}, TonalNeutral));
}

bool StateStore::colorVistralGroupOpenState(const QUuid &collection, qint64 groupId,
                                            bool defaultValue) const
{
    // The caller's default applies while the group's key is absent.
    return toBool(collectionValue(collection, kVistralGroupKey.arg(groupId)), defaultValue);
}

void StateStore::setColorVistralGroupOpenState(const QUuid &collection, qint64 groupId,
                                               bool open) const
{
    setCollectionValue(collection, kVistralGroupKey.arg(groupId), open);
}

QVariant StateStore::paletteValue(const QString &key) const
{
    return open()->value(inGroup(kPaletteGroup, key));
}

void StateStore::setPaletteValue(const QString &key, const QVariant &value) const
{
    open()->setValue(inGroup(kPaletteGroup, key), value);
}

void StateStore::removePaletteValue(const QString &key) const
{
    open()->remove(inGroup(kPaletteGroup, key));
}

DB::ItemIndex StateStore::myPaletteEntry(const QPoint &cell) const
{
    return DB::ItemIndex::fromText(paletteValue(cellKey(cell, kEntrySuffix)).toString());
}

void StateStore::setMyPaletteEntry(const QPoint &cell, const DB::ItemIndex &item) const
{
    const QString key = cellKey(cell, kEntrySuffix);
    // Only items with a positive rowId are stored. Any other item removes the key, so an empty
    // cell has no entry in the file.
    if (item.rowId > 0)
        setPaletteValue(key, item.toText());
    else
        removePaletteValue(key);
}

bool StateStore::myPaletteSelected(const QPoint &cell) const
{
    return toBool(paletteValue(cellKey(cell, kSelectedSuffix)), false);
}

void StateStore::setMyPaletteSelected(const QPoint &cell, bool selected) const
{
    const std::shared_ptr<QSettings> settings = open();
    const QString key = inGroup(kPaletteGroup, cellKey(cell, kSelectedSuffix));
    // The key is removed first and written only when selected, so unselected cells keep no key,
    // and reading an absent key gives false.
    settings->remove(key);
    if (selected)
        settings->setValue(key, true);
}

bool StateStore::myPaletteGridVisible() const
{
    // The grid shows until it has been hidden explicitly.
    return toBool(paletteValue(kGridVisibleKey), true);
}

void StateStore::setMyPaletteGridVisible(bool visible) const
{
    setPaletteValue(kGridVisibleKey, visible);
}

QPoint StateStore::myPaletteZoomed() const
{
    const QVariant value = paletteValue(kZoomedKey);
    // Only a stored QPoint counts; a value of any other type gives (-1, -1).
    return value.typeId() == QMetaType::QPoint ? value.toPoint() : kDefaultZoomed;
}

PaletteFileFormat StateStore::myPaletteSaveFileFormat() const
{
    // Any value other than PlainText, a missing one included, reads as XmlPalette.
    return toInt(paletteValue(kSaveFileFormatKey), XmlPalette) == PlainText ? PlainText
                                                                            : XmlPalette;
}

void StateStore::setMyPaletteSaveFileFormat(PaletteFileFormat format) const
{
    setPaletteValue(kSaveFileFormatKey, int(format));
}

QString StateStore::myPaletteLastSavePath() const
{
    return paletteValue(kLastSavePathKey).toString();
}

void StateStore::setMyPaletteLastSavePath(const QString &path) const
{
    setPaletteValue(kLastSavePathKey, path);
}

QString StateStore::myPaletteDescription() const
{
    return paletteValue(kDescriptionKey).toString();
}

void StateStore::setMyPaletteDescription(const QString &description) const
{
    setPaletteValue(kDescriptionKey, description);
}

int StateStore::myPaletteFullBackgroundColor() const
{
    // A stored text that is no number gives 0 rather than the default, by toInt's rule.
    return toInt(paletteValue(kFullBackgroundKey), kDefaultFullBackground);
}

void StateStore::setMyPaletteFullBackgroundColor(int gray) const
{
    setPaletteValue(kFullBackgroundKey, gray);
}

QUuid currentCollection()
{
    // A default store reads the user's settings file and shares the cached entry of the empty path
    // with every other default store.
    return StateStore().uuidOfLastUsedCollection();
}

} // namespace Corvane
