#pragma once

#include <QByteArray>

namespace Corvane::Test {

// The attributes a0="value" a1="value" … of one crowded element, each after a blank; the
// parser's work grows with the square of their count.
inline QByteArray manyAttributes(int count, const QByteArray &value = QByteArray())
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += " a" + QByteArray::number(i) + "=\"" + value + "\"";
    return bytes;
}

// `count` elements <e xmlns:pN="urn:N"/>, each declaring a namespace of its own: the parser
// looks a prefix up among all those in scope.
inline QByteArray namespaceDeclarations(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "<e xmlns:p" + QByteArray::number(i) + "=\"urn:" + QByteArray::number(i) + "\"/>";
    return bytes;
}

// `depth` nested elements, each declaring `perElement` namespaces of its own, around `inner`:
// the parser looks every prefixed name inside up among all of them.
inline QByteArray nestedNamespaces(int depth, int perElement, const QByteArray &inner)
{
    QByteArray bytes;
    for (int level = 0; level < depth; ++level) {
        bytes += "<n";
        for (int i = 0; i < perElement; ++i)
            bytes += " xmlns:p" + QByteArray::number(level * perElement + i) + "=\"u\"";
        bytes += ">";
    }
    return bytes + inner + QByteArray("</n>").repeated(depth);
}

} // namespace Corvane::Test
