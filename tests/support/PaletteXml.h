#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>

namespace Corvane::Test {

// A version 3 "chip" element for the cell (row, column): the colour at card `page`, position
// `position` of `collection`, whose code the file says is `code`.
inline QByteArray paletteChip(int row, int column, const QUuid &collection, int page, int position,
                              const QByteArray &code)
{
    return "<chip row=\"" + QByteArray::number(row) + "\" col=\"" + QByteArray::number(column)
        + "\"><entry uuid-of-collection=\"" + collection.toString().toUtf8() + "\" page-index=\""
        + QByteArray::number(page) + "\" row-index=\"" + QByteArray::number(position)
        + "\" color-code=\"" + code + "\"/></chip>";
}

// A version 3 palette file with the description and the chip elements.
inline QByteArray paletteXml(const QByteArray &description, const QByteArray &chips)
{
    return "<?xml version=\"1.0\"?>\n<veltra-palette version=\"3.0\" "
           "system=\"multi-collection\"><description>"
        + description + "</description><chips>" + chips + "</chips></veltra-palette>";
}

} // namespace Corvane::Test
