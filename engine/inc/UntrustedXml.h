#pragma once

#include <QByteArray>
#include <QString>

#include <libxml/tree.h>

namespace Corvane {

enum class XmlRefusal { None, OutOfMemory, NotXml, DocumentType, TooManyAttributes };

// Bounds far above what the palette and capture formats need, checked before parsing: the
// parser's work grows with the square of an element's attributes, and with the namespace
// declarations in scope times the prefixed names it looks up.
constexpr int maxXmlAttributesPerElement = 64;
constexpr int maxXmlNamespaceDeclarations = 256;

// Parses XML from a file that a user or another program wrote: whitespace-only text dropped,
// nothing fetched from the network, no entity expansion, and a document with a document type
// declaration refused, which keeps entities out of reach. A document with an element of more
// than maxXmlAttributesPerElement attributes (namespace declarations included), or with more
// than maxXmlNamespaceDeclarations namespace declarations, is refused before parsing, as is
// one with a document type declaration. Any document under the readers' 1 MiB limit thus
// parses in a fraction of a second. Errors are kept, not printed. The caller owns the document
// (XmlPointer); null with `refusal` and `error` set on failure.
xmlDoc *parseUntrustedXml(const QByteArray &bytes, XmlRefusal &refusal, QString &error);

} // namespace Corvane
