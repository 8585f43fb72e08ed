#include "ThemeResources.h"

#include "CollectionFileNotes.h"
#include "CollectionRegistry.h"
#include "KeptPerFile.h"
#include "QueryHelpers.h"
#include "StatusCodes.h"
#include "UnicodeCase.h"

#include <QBuffer>
#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace Corvane::DB {

namespace {

// Keys are bound rather than written into the statement, so any key reads as itself.
// Every text of a collection at once, in the order the lookup of one key by its index (key,
// then row) or by the table (row) would meet them.
const QString kLocaleStringsStatement = QStringLiteral(
    "SELECT L.\"KEY\", L.STRING FROM LOCALE L WHERE L.COLLECTION_ID = %1 ORDER BY L.ID");
const QString kLanguageStatement
    = QStringLiteral("SELECT L.LOCALE FROM LOCALE L WHERE L.COLLECTION_ID = %1 AND "
                     "L.LOCALE <> '' ORDER BY L.ID LIMIT 1");
const QString kThemeStatement
    = QStringLiteral("SELECT T.ITEM_DATA FROM THEME T WHERE T.COLLECTION_ID = %1 AND        "
                     "T.ITEM_KEY = :KEY COLLATE NOCASE");
const QString kKeyParameter = QStringLiteral(":KEY");
// An image item with its size, the bytes only when they are few enough to decode: a crafted
// file can hold an image of hundreds of megabytes.
const QString kThemeImageStatement = QStringLiteral(
    "SELECT CASE WHEN length(T.ITEM_DATA) <= %2 THEN T.ITEM_DATA END, length(T.ITEM_DATA), "
    "typeof(T.ITEM_DATA) FROM THEME T WHERE T.COLLECTION_ID = %1 AND        "
    "T.ITEM_KEY = :KEY COLLATE NOCASE");

// The largest theme image read and decoded: far above any background or banner of a
// collection (a few hundred kilobytes, at most 2000 pixels wide), far below what stalls a
// picker.
constexpr qint64 kMaxImageBytes = 16 * 1024 * 1024;
constexpr int kMaxImageSide = 8192;
constexpr qint64 kMaxImagePixels = 16 * 1024 * 1024;

constexpr int kOpaque = 255;
// Decoded theme images kept, in KiB: the backgrounds and banners of a few collections.
constexpr int kImageCacheKiB = 64 * 1024;
constexpr int kBytesPerKiB = 1024;
constexpr int kMinimumColorParts = 3;
constexpr int kMaximumColorParts = 4;

// The collection's texts by noCaseForm, the first row of a key winning: a switch asks for a few
// dozen of them, and one statement costs less than one per key.
QHash<QString, QVariant> readLocaleStrings(const QUuid &collection)
{
    QHash<QString, QVariant> strings;
    QSqlQuery query = collectionQuery(collection);
    if (!execReported(query, kLocaleStringsStatement.arg(collectionDbId(collection))))
        return strings;
    while (query.next()) {
        const QString key = noCaseForm(query.value(0).toString());
        if (!strings.contains(key))
            strings.insert(key, query.value(1));
    }
    return strings;
}

// A white image with a red outline one pixel inside its border, marking a missing image.
QImage placeholderImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(255, 0, 0), 0));
    painter.setBrush(Qt::NoBrush);
    // An aliased outline covers the rectangle's size plus one pixel to the right and below.
    painter.drawRect(QRect(QPoint(1, 1), QPoint(size.width() - 3, size.height() - 3)));
    return image;
}

// Names one theme item in one state of its file: a rewritten file gives new names, so an
// image cached from it is never handed out after the file changed.
QString imageCacheKey(const QUuid &collection, const QString &key)
{
    return collectionFileStamp(collection) + QLatin1Char('|') + key.toLower();
}

// Notes that the collection's file holds an image too large to show.
void noteImageTooLarge(const QUuid &collection, const QString &key, const QString &size)
{
    addCollectionFileNote(
        {collectionRegistry().value(collection).fileName, FileProblem::ImageTooLarge, {key, size}});
}

// The encoded bytes of an image item, or empty when it is missing, not a blob or too large.
QByteArray themeImageBytes(const QUuid &collection, const QString &key)
{
    QSqlQuery query = collectionQuery(collection);
    query.prepare(kThemeImageStatement.arg(collectionDbId(collection)).arg(kMaxImageBytes));
    query.bindValue(kKeyParameter, key);
    if (!execPreparedReported(query) || !query.next()
        || query.value(2).toString() != QLatin1String("blob"))
        return QByteArray();
    const qint64 length = query.value(1).toLongLong();
    if (length > kMaxImageBytes) {
        noteImageTooLarge(collection, key, QStringLiteral("%1 bytes").arg(length));
        return QByteArray();
    }
    return query.value(0).toByteArray();
}

// Decodes an image whose size, as its header gives it, is within the limits.
QImage decodeBoundedImage(const QUuid &collection, const QString &key, const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid()
        && (size.width() > kMaxImageSide || size.height() > kMaxImageSide
            || qint64(size.width()) * size.height() > kMaxImagePixels)) {
        noteImageTooLarge(collection, key,
                          QStringLiteral("%1 × %2 pixels").arg(size.width()).arg(size.height()));
        return QImage();
    }
    return reader.read();
}

// Decoding the large theme images is the slowest part of painting a collection, and every
// page that continues the main background asks for the same image.
QImage decodedThemeImage(const QUuid &collection, const QString &key)
{
    static QCache<QString, QImage> cache(kImageCacheKiB);
    if (ensureConnection(collection) < 0)
        return QImage();
    const QString cacheKey = imageCacheKey(collection, key);
    if (const QImage *cached = cache.object(cacheKey))
        return *cached;
    const QByteArray data = themeImageBytes(collection, key);
    if (data.isEmpty())
        return QImage();
    auto *image = new QImage(decodeBoundedImage(collection, key, data));
    const QImage decoded = *image;
    cache.insert(cacheKey, image, std::max<qsizetype>(1, image->sizeInBytes() / kBytesPerKiB));
    return decoded;
}

std::optional<int> colorComponent(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < 0 || value > kOpaque)
        return std::nullopt;
    return value;
}

} // namespace

QString localeString(const QUuid &collection, const QString &key)
{
    return localeString(collection, key, key);
}

QString localeString(const QUuid &collection, const QString &key, const QString &fallback)
{
    if (ensureConnection(collection) < 0)
        return fallback;
    static KeptPerFile<QHash<QString, QVariant>> kept;
    const QHash<QString, QVariant> strings
        = kept.value(collection, QStringLiteral("texts"),
                     [&collection] { return readLocaleStrings(collection); });
    const QVariant value = strings.value(noCaseForm(key));
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

QString localeLanguage(const QUuid &collection)
{
    if (ensureConnection(collection) < 0)
        return QString();
    QSqlQuery query = collectionQuery(collection);
    if (!execReported(query, kLanguageStatement.arg(collectionDbId(collection))) || !query.next())
        return QString();
    return query.value(0).toString().trimmed();
}

int themeData(const QUuid &collection, const QString &key, QByteArray &out)
{
    out.clear();
    const int status = ensureConnection(collection);
    if (status < 0)
        return status;
    // Only a blob counts: an item stored as text is treated as missing.
    const QVariant value = firstValue(collection, kThemeStatement, kKeyParameter, key);
    if (value.typeId() != QMetaType::QByteArray)
        return StatusFailed;
    out.append(value.toByteArray());
    return StatusOk;
}

QImage themeImage(const QUuid &collection, const QString &key, const QSize &placeholderSize)
{
    const QImage image = decodedThemeImage(collection, key);
    if (!image.isNull())
        return image;
    if (placeholderSize.width() <= 0 || placeholderSize.height() <= 0)
        return QImage();
    return placeholderImage(placeholderSize);
}

QImage systemThemeImage(const QString &key, const QSize &placeholderSize)
{
    return themeImage(systemWideCollectionUuid(), key, placeholderSize);
}

QImage systemThemeIcon(const QString &key, const QSize &placeholderSize, qreal ratio)
{
    if (ratio > 1.0) {
        QImage doubled = systemThemeImage(key + QLatin1String(kDoubleSizeSuffix), QSize());
        if (!doubled.isNull()) {
            doubled.setDevicePixelRatio(2.0);
            return doubled;
        }
    }
    return systemThemeImage(key, placeholderSize);
}

QSize logicalSize(const QImage &image)
{
    return image.deviceIndependentSize().toSize();
}

QColor themeColor(const QUuid &collection, const QString &key, const QColor &defaultColor)
{
    QByteArray data;
    if (themeData(collection, key, data) != StatusOk)
        return defaultColor;
    const QStringList parts = QString::fromLatin1(data).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() < kMinimumColorParts || parts.size() > kMaximumColorParts)
        return defaultColor;
    std::optional<int> components[kMaximumColorParts]
        = {std::nullopt, std::nullopt, std::nullopt, kOpaque};
    for (int i = 0; i < parts.size(); ++i) {
        components[i] = colorComponent(parts.at(i));
        if (!components[i])
            return defaultColor;
    }
    return QColor(*components[0], *components[1], *components[2], *components[3]);
}

QColor systemThemeColor(const QString &key, const QColor &defaultColor)
{
    return themeColor(systemWideCollectionUuid(), key, defaultColor);
}

} // namespace Corvane::DB
