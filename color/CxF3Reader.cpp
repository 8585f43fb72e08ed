/*
 * Reads the CxF3 files of a capture device: checks and loads a file's bytes, parses them as
 * untrusted XML, and queries them by XPath with "cc" bound to the CxF3 core namespace. Names are
 * collected first, then an Id-to-illuminant table from the ColorSpecifications, then every Object
 * in document order with its first CIELAB value, adapted to D65 through that table. Unusable
 * values become notes, and both the name list and the object list stop at maxCaptureNames.
 */
#include "CxF3Reader.h"

#include "ChromaticAdaptation.h"
#include "UntrustedXml.h"
#include "XmlPointer.h"

#include <libxml/xpathInternals.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cmath>

namespace Corvane {

// Namespaces are compared by exact href, so any other spelling of this URI leaves every element
// unread.
const char cxf3CoreNamespace[] = "http://colorexchangeformat.com/CxF3-core";

namespace {

const xmlChar kPrefix[] = "cc";
const xmlChar kNamesExpression[] = "//cc:Object/@Name";
const xmlChar kObjectsExpression[] = "//cc:Object";
const xmlChar kColorSpecsExpression[] = "//cc:ColorSpecification";
const xmlChar kNameAttribute[] = "Name";
const xmlChar kIdAttribute[] = "Id";
const xmlChar kColorSpecAttribute[] = "ColorSpecification";

// Plausible CIELAB values; anything beyond is a broken measurement, not a colour.
constexpr double kMaxLightness = 110.0;
constexpr double kMaxAxis = 200.0;

QString fromXml(const xmlChar *text)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(text));
}

bool inCxf3Namespace(const xmlNode *node)
{
    return node && node->ns && node->ns->href
        && xmlStrEqual(node->ns->href, reinterpret_cast<const xmlChar *>(cxf3CoreNamespace));
}

// The text of an attribute node whose first child is a text node with content; an empty
// name would match chips without a code.
bool attributeText(const xmlNode *node, QString &text)
{
    // An attribute with an empty value has no text child or empty content, so it is refused just
    // like a node that is not an attribute.
    if (!node || node->type != XML_ATTRIBUTE_NODE || !node->children
        || node->children->type != XML_TEXT_NODE || !node->children->content
        || !*node->children->content)
        return false;
    text = fromXml(node->children->content);
    return true;
}

// The attribute `name` without a namespace, by the same rule.
bool plainAttributeText(const xmlNode *element, const xmlChar *name, QString &text)
{
    // With a null namespace, xmlHasNsProp finds only the attribute without a namespace; a missing
    // one gives null, which attributeText refuses.
    return attributeText(reinterpret_cast<const xmlNode *>(xmlHasNsProp(element, name, nullptr)),
                         text);
}

QVector<const xmlNode *> evaluateNodes(xmlXPathContext *context, const xmlChar *expression)
{
    QVector<const xmlNode *> nodes;
    const XmlPointer<xmlXPathObject> result(xmlXPathEvalExpression(expression, context));
    // A failed evaluation or one that is not a node set yields no nodes rather than an error; the
    // node pointers belong to the document, not to the XPath result.
    if (result.isNull() || result->type != XPATH_NODESET || !result->nodesetval)
        return nodes;
    for (int i = 0; i < result->nodesetval->nodeNr; ++i)
        nodes.append(result->nodesetval->nodeTab[i]);
    return nodes;
}

void collectNames(xmlXPathContext *context, QStringList &names)
{
    for (const xmlNode *node : evaluateNodes(context, kNamesExpression)) {
        QString name;
        // Names stop at maxCaptureNames, but the loop still walks the whole node set; empty names
        // are skipped without taking a place.
        if (names.size() < maxCaptureNames && attributeText(node, name))
            names.append(name);
    }
}

// The first child element of the CxF3 namespace with this local name.
const xmlNode *childElement(const xmlNode *parent, const char *localName)
{
    for (const xmlNode *child = parent ? parent->children : nullptr; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && inCxf3Namespace(child)
            && xmlStrEqual(child->name, reinterpret_cast<const xmlChar *>(localName)))
            return child;
    }
    return nullptr;
}

QString elementText(const xmlNode *element)
{
    if (!element)
        return QString();
    // xmlNodeGetContent joins all descendant text into a copy the caller frees; trimming lets "
    // 52.3 " parse as a number.
    xmlChar *content = xmlNodeGetContent(element);
    const QString text = fromXml(content).trimmed();
    xmlFree(content);
    return text;
}

// The illuminant that each ColorSpecification's TristimulusSpec names, by its Id.
QHash<QString, QString> illuminantsById(xmlXPathContext *context)
{
    QHash<QString, QString> illuminants;
    for (const xmlNode *colorSpec : evaluateNodes(context, kColorSpecsExpression)) {
        QString id;
        const QString illuminant
            = elementText(childElement(childElement(colorSpec, "TristimulusSpec"), "Illuminant"));
        // Among specifications sharing an Id, the first one with an illuminant wins; one lacking
        // an Id or a TristimulusSpec Illuminant adds nothing.
        if (plainAttributeText(colorSpec, kIdAttribute, id) && !illuminant.isEmpty()
            && !illuminants.contains(id))
            illuminants.insert(id, illuminant);
    }
    return illuminants;
}

bool parseComponent(const xmlNode *value, double limitLow, double limitHigh, double &component)
{
    bool ok = false;
    component = elementText(value).toDouble(&ok);
    return ok && std::isfinite(component) && component >= limitLow && component <= limitHigh;
}

// The object's first ColorCIELab value, relative to D65; a value that cannot be used gets a
// note instead.
void readLab(const xmlNode *object, const QHash<QString, QString> &illuminants,
             CaptureObject &capture, QStringList &notes)
{
    const xmlNode *value = childElement(childElement(object, "ColorValues"), "ColorCIELab");
    if (!value)
        return;
    const QString who = capture.name.isEmpty() ? QStringLiteral("an object without a name")
                                               : QStringLiteral("\"%1\"").arg(capture.name);
    DB::LabEntry lab;
    if (!parseComponent(childElement(value, "L"), 0.0, kMaxLightness, lab.l)
        || !parseComponent(childElement(value, "A"), -kMaxAxis, kMaxAxis, lab.a)
        || !parseComponent(childElement(value, "B"), -kMaxAxis, kMaxAxis, lab.b)) {
        notes.append(QStringLiteral("%1: its ColorCIELab has no usable L, A and B").arg(who));
        return;
    }
    QString colorSpec;
    // Without a ColorSpecification attribute, colorSpec stays empty; the table holds only
    // non-empty ids, so the lookup gives no illuminant and the value is kept unchanged as D65.
    plainAttributeText(value, kColorSpecAttribute, colorSpec);
    // Stored even when the illuminant then proves unknown, in which case hasLab stays false.
    capture.illuminant = illuminants.value(colorSpec);
    if (capture.illuminant.isEmpty()) {
        capture.lab = lab;
        capture.hasLab = true;
        return;
    }
    const std::optional<WhitePoint> white = standardIlluminantWhite(capture.illuminant);
    if (!white) {
        notes.append(QStringLiteral("%1: unknown illuminant \"%2\"").arg(who, capture.illuminant));
        return;
    }
    capture.lab = adaptLabToD65(lab, *white);
    capture.hasLab = true;
}

void collectObjects(xmlXPathContext *context, CaptureFileContents &contents)
{
    const QHash<QString, QString> illuminants = illuminantsById(context);
    int nameCount = 0;
    for (const xmlNode *node : evaluateNodes(context, kObjectsExpression)) {
        // The cap counts every object, named or not, so an unnamed object also takes a place.
        if (contents.objects.size() >= maxCaptureNames)
            break;
        CaptureObject object;
        // Named objects come in the same document order as collectNames listed their names, so the
        // n-th named object takes index n; the bound keeps the index inside names should the two
        // lists differ.
        if (plainAttributeText(node, kNameAttribute, object.name)
            && nameCount < contents.names.size())
            object.nameIndex = nameCount++;
        readLab(node, illuminants, object, contents.notes);
        contents.objects.append(object);
    }
}

} // namespace

CaptureFileContents readCaptureContents(const QByteArray &bytes)
{
    CaptureFileContents contents;
    if (bytes.size() > maxCaptureFileSize) {
        contents.error = QStringLiteral("larger than %1 bytes").arg(maxCaptureFileSize);
        return contents;
    }
    XmlRefusal refusal = XmlRefusal::None;
    const XmlPointer<xmlDoc> document(parseUntrustedXml(bytes, refusal, contents.error));
    if (document.isNull())
        return contents;
    contents.isXml = true;
    // A document with another root is still searched: CxF3 Objects nested anywhere are collected,
    // and error only records why it is not CxF3.
    contents.isCxf3 = inCxf3Namespace(xmlDocGetRootElement(document.get()));
    if (!contents.isCxf3)
        contents.error = QStringLiteral("no CxF3 root element");
    const XmlPointer<xmlXPathContext> xpath(xmlXPathNewContext(document.get()));
    if (xpath.isNull()
        || xmlXPathRegisterNs(xpath.get(), kPrefix,
                              reinterpret_cast<const xmlChar *>(cxf3CoreNamespace))
            != 0)
        return contents;
    collectNames(xpath.get(), contents.names);
    collectObjects(xpath.get(), contents);
    return contents;
}

bool isCaptureFileReadable(const QString &path)
{
    // Opening for writing would create a missing file; a folder or a pipe is no capture file.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text))
        return false;
    file.close();
    return true;
}

bool readCaptureFile(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    if (!isCaptureFileReadable(path))
        return false;
    QFile file(path);
    // The size is checked twice, once from the reported size and again by reading one byte beyond
    // the limit, which catches a file that grew in between.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxCaptureFileSize)
        return false;
    bytes = file.read(maxCaptureFileSize + 1);
    return bytes.size() <= maxCaptureFileSize;
}

} // namespace Corvane
