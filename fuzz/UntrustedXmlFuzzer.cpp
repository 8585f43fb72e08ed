// Feeds arbitrary bytes to the parser that every palette and capture file goes through, and
// checks what the scan before parsing promises: a document it lets through has no element
// with more attributes, and no more namespace declarations, than the bounds allow.
#include "UntrustedXml.h"
#include "XmlPointer.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

int namespaceDeclarations(const xmlNode *element)
{
    int count = 0;
    for (const xmlNs *ns = element->nsDef; ns; ns = ns->next)
        ++count;
    return count;
}

int attributes(const xmlNode *element)
{
    int count = 0;
    for (const xmlAttr *attribute = element->properties; attribute; attribute = attribute->next)
        ++count;
    return count;
}

// Walks the tree without recursion: the parser allows deep documents.
void checkBounds(const xmlNode *root)
{
    int declarations = 0;
    const xmlNode *node = root;
    while (node) {
        if (node->type == XML_ELEMENT_NODE) {
            const int own = namespaceDeclarations(node);
            declarations += own;
            if (attributes(node) + own > Corvane::maxXmlAttributesPerElement
                || declarations > Corvane::maxXmlNamespaceDeclarations)
                std::abort();
        }
        if (node->children) {
            node = node->children;
            continue;
        }
        while (node != root && !node->next)
            node = node->parent;
        node = node == root ? nullptr : node->next;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Corvane::XmlRefusal refusal = Corvane::XmlRefusal::None;
    QString error;
    const Corvane::XmlPointer<xmlDoc> document(Corvane::parseUntrustedXml(
        QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), refusal, error));
    if (!document.isNull())
        checkBounds(xmlDocGetRootElement(document.get()));
    else if (error.isEmpty())
        std::abort();
    return 0;
}
