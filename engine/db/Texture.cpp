/*
 * Builds a Texture from one database record: first the base fields through AbstractBase, then the
 * collection id, name, base alpha and the encoded image, which is decoded only when bytes are
 * present.
 */
#include "Texture.h"

#include "LogCategories.h"
#include "RecordReader.h"

#include <QDebug>
#include <QSqlRecord>
#include <QVariant>

namespace Corvane::DB {

Texture::Texture(const QSqlRecord &record)
{
    AbstractBase::load(record);
    if (!readInt64(record, QStringLiteral("COLLECTION_ID"), collectionId))
        qCDebug(lcRecords) << "Oops.";
    readText(record, QStringLiteral("NAME"), m_name);
    readDouble(record, QStringLiteral("BASE_ALPHA"), baseAlpha);
    const QByteArray bytes = record.value(QStringLiteral("IMAGE")).toByteArray();
    if (!bytes.isEmpty())
        image = QImage::fromData(bytes);
}

bool Texture::isValid() const
{
    // Only a texture whose id differs from -1 counts as valid.
    return id != -1;
}

} // namespace Corvane::DB
