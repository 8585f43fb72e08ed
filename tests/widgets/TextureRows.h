/*
 * Adds one texture to widgets.db for a test: a TEXTURE row holding a 148×96 white PNG with base
 * alpha 0.5 under the collection, then a TEXTURE_MAP row that ties that texture to the card at
 * alpha 1.0 under the same name.
 */
#pragma once

#include "CollectionFixture.h"
#include "ImageBytes.h"

namespace Corvane::Test {

// A white texture `name` of the deck's collection `collectionId`, offered by card `pageId`.
inline void addTextureRow(CollectionFixture &fixture, qint64 collectionId, qint64 pageId,
                          const QString &name)
{
    const QString deck = QStringLiteral("widgets.db");
    const qint64 texture
        = fixture.insert(deck, QStringLiteral("TEXTURE"),
                         {{QStringLiteral("COLLECTION_ID"), collectionId},
                          {QStringLiteral("NAME"), name},
                          {QStringLiteral("IMAGE"), pngBytes(QSize(148, 96), Qt::white)},
                          {QStringLiteral("BASE_ALPHA"), 0.5}});
    // Must come after the TEXTURE insert, whose returned id is what ties the map row to the
    // texture.
    fixture.insert(deck, QStringLiteral("TEXTURE_MAP"),
                   {{QStringLiteral("TEXTURE_ID"), texture},
                    {QStringLiteral("PAGE_ID"), pageId},
                    {QStringLiteral("ALPHA"), 1.0},
                    {QStringLiteral("NAME"), name}});
}

} // namespace Corvane::Test
