#include "UntrustedXml.h"

#include "XmlPointer.h"

#include <cstring>

namespace Corvane {

namespace {

constexpr int kParseOptions = XML_PARSE_NOBLANKS | XML_PARSE_NONET | XML_PARSE_COMPACT
    | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
// An element name longer than this is cut in the message.
constexpr int kShownNameLength = 40;

const QString kDocumentTypeError = QStringLiteral("it has a document type declaration");

QString parseError(xmlParserCtxt *context)
{
    const xmlError *error = xmlCtxtGetLastError(context);
    if (!error || !error->message)
        return QStringLiteral("not an XML file");
    return QStringLiteral("not an XML file: line %1: %2")
        .arg(error->line)
        .arg(QString::fromUtf8(error->message).trimmed());
}

bool startsWithAt(const QByteArray &bytes, qsizetype at, const char *text)
{
    const qsizetype length = qsizetype(std::strlen(text));
    return at + length <= bytes.size() && std::memcmp(bytes.constData() + at, text, length) == 0;
}

// The offset just past the first `end` at or after `from`; the end of the bytes without one.
qsizetype skipPast(const QByteArray &bytes, qsizetype from, const char *end)
{
    const qsizetype found = bytes.indexOf(end, from);
    return found < 0 ? bytes.size() : found + qsizetype(std::strlen(end));
}

// What the scan before parsing found wrong with the markup.
struct MarkupProblem
{
    XmlRefusal refusal = XmlRefusal::None;
    qsizetype offset = 0; // where the element or declaration starts
    bool namespaces = false; // too many namespace declarations rather than attributes
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameEnd(char c)
{
    return isSpace(c) || c == '>' || c == '/' || c == '<';
}

// "xmlns" or "xmlns:prefix" starts at `at`.
bool isNamespaceDeclaration(const QByteArray &bytes, qsizetype at)
{
    if (at < 0 || !startsWithAt(bytes, at, "xmlns"))
        return false;
    const char next = at + 5 < bytes.size() ? bytes.at(at + 5) : 0;
    return next == ':' || next == '=' || isSpace(next);
}

// Counts the attributes of the start tag at `start` by their '=' outside quoted values, up to
// its '>' outside quotes or the next '<' wherever it stands: a value cannot hold '<', and the
// parser takes up its work again at that '<' after the error. Returns where the scan goes on;
// `problem` is set when a count goes beyond its limit.
qsizetype scanStartTag(const QByteArray &bytes, qsizetype start, int &namespaces,
                       MarkupProblem &problem)
{
    int attributes = 0;
    char quote = 0;
    qsizetype nameStart = -1;
    bool newWord = true;
    for (qsizetype at = start + 1; at < bytes.size(); ++at) {
        const char c = bytes.at(at);
        if (c == '<')
            return at;
        if (quote) {
            if (c == quote) {
                quote = 0;
                newWord = true;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return at + 1;
        } else if (c == '=') {
            const bool declaration = isNamespaceDeclaration(bytes, nameStart);
            if (++attributes > maxXmlAttributesPerElement
                || (declaration && ++namespaces > maxXmlNamespaceDeclarations)) {
                problem = {XmlRefusal::TooManyAttributes, start,
                           attributes <= maxXmlAttributesPerElement};
                return at;
            }
            nameStart = -1;
            newWord = true;
        } else if (isSpace(c)) {
            newWord = true;
        } else if (newWord) {
            nameStart = at;
            newWord = false;
        }
    }
    return bytes.size();
}

// A scan of the markup, linear in the bytes, for what the parser would spend too long on: an
// element with more attributes than the formats need, too many namespace declarations, or a
// document type declaration, which is refused anyway and whose internal subset is then not
// parsed at all. Comments, CDATA sections and processing instructions are skipped as the
// parser skips them; any other tag is scanned as a start tag, so the scan never counts fewer
// attributes than the parser reads, even in a document that is not well-formed.
MarkupProblem scanMarkup(const QByteArray &bytes)
{
    MarkupProblem problem;
    int namespaces = 0;
    qsizetype at = 0;
    while ((at = bytes.indexOf('<', at)) >= 0) {
        if (startsWithAt(bytes, at, "<!--")) {
            at = skipPast(bytes, at + 4, "-->");
        } else if (startsWithAt(bytes, at, "<![CDATA[")) {
            at = skipPast(bytes, at + 9, "]]>");
        } else if (startsWithAt(bytes, at, "<?")) {
            at = skipPast(bytes, at + 2, "?>");
        } else if (startsWithAt(bytes, at, "<!DOCTYPE")) {
            return {XmlRefusal::DocumentType, at};
        } else {
            at = scanStartTag(bytes, at, namespaces, problem);
            if (problem.refusal != XmlRefusal::None)
                return problem;
        }
    }
    return problem;
}

// Where the scan refused the document, and why: "line N: element "name" has more than …".
QString crowdedElementError(const QByteArray &bytes, const MarkupProblem &problem)
{
    const qsizetype offset = problem.offset;
    const qsizetype line = 1 + bytes.left(offset).count('\n');
    qsizetype end = offset + 1;
    while (end < bytes.size() && end - offset - 1 < kShownNameLength && !isNameEnd(bytes.at(end)))
        ++end;
    const QString name = QString::fromUtf8(bytes.mid(offset + 1, end - offset - 1));
    const QString what = problem.namespaces
        ? QStringLiteral("brings the document beyond %1 namespace declarations")
              .arg(maxXmlNamespaceDeclarations)
        : QStringLiteral("has more than %1 attributes").arg(maxXmlAttributesPerElement);
    const QString element
        = name.isEmpty() ? QStringLiteral("a tag") : QStringLiteral("element \"%1\"").arg(name);
    return QStringLiteral("line %1: %2 %3").arg(line).arg(element, what);
}

} // namespace

xmlDoc *parseUntrustedXml(const QByteArray &bytes, XmlRefusal &refusal, QString &error)
{
    refusal = XmlRefusal::None;
    error.clear();
    const MarkupProblem problem = scanMarkup(bytes);
    if (problem.refusal != XmlRefusal::None) {
        refusal = problem.refusal;
        error = problem.refusal == XmlRefusal::DocumentType ? kDocumentTypeError
                                                            : crowdedElementError(bytes, problem);
        return nullptr;
    }
    xmlInitParser();
    const XmlPointer<xmlParserCtxt> parser(xmlNewParserCtxt());
    if (parser.isNull()) {
        refusal = XmlRefusal::OutOfMemory;
        error = QStringLiteral("out of memory");
        return nullptr;
    }
    xmlDoc *document = xmlCtxtReadMemory(parser.get(), bytes.constData(), int(bytes.size()), "",
                                         "UTF-8", kParseOptions);
    if (!document) {
        refusal = XmlRefusal::NotXml;
        error = parseError(parser.get());
        return nullptr;
    }
    // The scan finds every declaration the parser reads; this stays as the parser's word.
    if (document->intSubset || document->extSubset) {
        xmlFreeDoc(document);
        refusal = XmlRefusal::DocumentType;
        error = kDocumentTypeError;
        return nullptr;
    }
    return document;
}

} // namespace Corvane
