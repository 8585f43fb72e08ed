/*
 * Turns a palette file's XML into PaletteFileContents. readPalette checks the size and parses
 * through parseUntrustedXml. checkRoot then reads the root's version and system attributes, and
 * readChips resolves each chip element against the installed collections. In version 3, each chip
 * names a collection uuid, a card, a position and a colour code that must match the colour found
 * there. In version 2, the file names one collection by its system id, and each chip's text is
 * looked up as a whole phrase. Every chip is recorded, either accepted or with a skip kind and a
 * reason, so callers place the accepted ones and report the rest.
 */
#include "PaletteReader.h"

#include "CardQueries.h"
#include "CollectionRegistry.h"
#include "SearchQueries.h"
#include "StatusCodes.h"
#include "UntrustedXml.h"
#include "XmlPointer.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <algorithm>

namespace Corvane {

namespace {

// A version must have exactly two dot-separated parts; its major number picks the chip format.
constexpr int kVersionParts = 2;
constexpr int kMultiCollectionVersion = 3;
constexpr int kSingleCollectionVersion = 2;
const QString kMultiCollection = QStringLiteral("multi-collection");
const QString kEntryElement = QStringLiteral("entry");

QString fromXml(const xmlChar *text)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(text));
}

// The XPath result of `expression`; null when evaluation fails.
xmlXPathObject *evaluate(xmlXPathContext *context, const char *expression)
{
    // The returned object is owned by the caller; every caller here wraps it in XmlPointer.
    return xmlXPathEvalExpression(reinterpret_cast<const xmlChar *>(expression), context);
}

// The nodes of a result, empty when it has no node set.
QVector<xmlNode *> nodesOf(const XmlPointer<xmlXPathObject> &result)
{
    QVector<xmlNode *> nodes;
    // A failed evaluation, or a result without a node set, gives an empty list.
    if (result.isNull() || !result->nodesetval)
        return nodes;
    for (int i = 0; i < result->nodesetval->nodeNr; ++i)
        nodes.append(result->nodesetval->nodeTab[i]);
    return nodes;
}

// The content of the first child of the first node when that node is of `type`.
bool firstNodeText(const XmlPointer<xmlXPathObject> &result, xmlElementType type, QString &text)
{
    const QVector<xmlNode *> nodes = nodesOf(result);
    // Only the first node counts, and its text is its first child's content: an attribute's value,
    // or an element's leading text.
    if (nodes.isEmpty() || nodes.first()->type != type || !nodes.first()->children
        || !nodes.first()->children->content)
        return false;
    text = fromXml(nodes.first()->children->content);
    return true;
}

bool attributeText(xmlXPathContext *context, const char *expression, QString &text)
{
    const XmlPointer<xmlXPathObject> result(evaluate(context, expression));
    return firstNodeText(result, XML_ATTRIBUTE_NODE, text);
}

// An attribute of an element; empty when missing.
QString attribute(xmlNode *node, const char *name)
{
    // xmlGetProp hands back an allocated copy, which is freed once converted.
    xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>(name));
    const QString text = value ? fromXml(value) : QString();
    xmlFree(value);
    return text;
}

// "major.0", with empty parts between dots skipped; 0 when the text is no such version.
int majorVersion(const QString &text)
{
    // "3.0" gives 3, and so does "3..0" since empty parts are skipped; "3.1", "3" and "3.0.1" give
    // 0, as does a non-numeric major.
    const QStringList parts = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() != kVersionParts || parts.at(1).toInt() != 0)
        return 0;
    return parts.at(0).toInt();
}

QString statusText(int status, const QUuid &collection)
{
    // Only the three collection-level failures get text; any other status returns empty so the
    // caller can supply a card and position reason.
    switch (status) {
    case DB::StatusNullCollection:
        return QStringLiteral("no collection uuid");
    case DB::StatusUnknownCollection:
        return QStringLiteral("collection %1 is not installed").arg(collection.toString());
    case DB::StatusFileDoesNotOpen:
        return QStringLiteral("the file of collection %1 does not open").arg(collection.toString());
    default:
        return QString();
    }
}

// Collections found missing while reading one file, with their status: asking again would
// scan the collection folder once for every chip.
using UnavailableCollections = QHash<QUuid, int>;

// Any status other than the collection failures counts as a colour missing at its position.
ChipSkip skipOf(int status)
{
    switch (status) {
    case DB::StatusNullCollection:
    case DB::StatusUnknownCollection:
        return ChipSkip::CollectionMissing;
    case DB::StatusFileDoesNotOpen:
        return ChipSkip::CollectionUnreadable;
    default:
        return ChipSkip::ColourMissing;
    }
}

// These statuses hold for a whole collection, which is why readChips caches them per collection
// for the rest of the file.
bool isUnavailable(int status)
{
    return status == DB::StatusNullCollection || status == DB::StatusUnknownCollection
        || status == DB::StatusFileDoesNotOpen;
}

// The entry element of a version 3 chip; null when its first child is none.
xmlNode *entryOf(xmlNode *chipNode)
{
    // Only the first child node is examined, so any node ahead of the entry element makes this
    // null.
    xmlNode *entry = chipNode->children;
    if (!entry || entry->type != XML_ELEMENT_NODE
        || fromXml(entry->name).compare(kEntryElement, Qt::CaseInsensitive) != 0)
        return nullptr;
    return entry;
}

// The search phrase of a version 2 chip; null when its first child is no text.
const xmlChar *phraseOf(xmlNode *chipNode)
{
    const xmlNode *text = chipNode->children;
    return text && text->type == XML_TEXT_NODE ? text->content : nullptr;
}

// The colour code (version 3) or search phrase (version 2) a chip holds; empty without one.
QString codeOf(xmlNode *chipNode, int majorVersion)
{
    // Any major version other than 3 is read as version 2; checkRoot admits only 2 and 3.
    if (majorVersion == kMultiCollectionVersion) {
        xmlNode *entry = entryOf(chipNode);
        return entry ? attribute(entry, "color-code") : QString();
    }
    const xmlChar *phrase = phraseOf(chipNode);
    return phrase ? fromXml(phrase) : QString();
}

// A version 3 chip: the colour at card and position of the named collection, with the code.
void resolveEntryChip(xmlNode *chipNode, UnavailableCollections &unavailable, PaletteFileChip &chip)
{
    xmlNode *entry = entryOf(chipNode);
    if (!entry) {
        chip.skip = ChipSkip::NoColourNamed;
        chip.reason = QStringLiteral("no entry element");
        return;
    }
    // A missing or malformed uuid gives a null QUuid, and missing indices give 0; the load status
    // then decides the skip.
    chip.collection = QUuid::fromString(attribute(entry, "uuid-of-collection"));
    const int pageIndex = attribute(entry, "page-index").toInt();
    const int rowIndex = attribute(entry, "row-index").toInt();
    const QString &code = chip.code;
    // A collection already found unavailable is not asked again, so many chips from one missing
    // collection cost a single lookup.
    const int status = unavailable.contains(chip.collection)
        ? unavailable.value(chip.collection)
        : DB::loadRowAt(chip.collection, pageIndex, rowIndex, chip.entry);
    if (isUnavailable(status))
        unavailable.insert(chip.collection, status);
    if (status != DB::StatusOk) {
        chip.skip = skipOf(status);
        chip.reason = statusText(status, chip.collection);
        // An empty text means the failure is not collection-wide, so the reason names the card and
        // position instead.
        if (chip.reason.isEmpty())
            chip.reason
                = QStringLiteral("no colour at card %1, position %2").arg(pageIndex).arg(rowIndex);
        return;
    }
    // The colour found must match the file's code, ignoring case; otherwise the chip is skipped
    // and the reason carries both codes.
    if (chip.entry.code().compare(code, Qt::CaseInsensitive) != 0) {
        chip.skip = ChipSkip::ColourMissing;
        chip.reason = QStringLiteral("the colour at card %1, position %2 is %3, not %4")
                          .arg(pageIndex)
                          .arg(rowIndex)
                          .arg(chip.entry.code(), code);
        return;
    }
    chip.accepted = true;
}

// A version 2 chip: the chip whose whole code or name its text is, in the file's collection.
void resolvePhraseChip(xmlNode *chipNode, const QUuid &collection, PaletteFileChip &chip)
{
    if (!phraseOf(chipNode)) {
        chip.skip = ChipSkip::NoColourNamed;
        chip.reason = QStringLiteral("no search phrase");
        return;
    }
    const QString &phrase = chip.code;
    // The collection is the single one that checkRoot found from the file's system id.
    chip.collection = collection;
    int pageIndex = -1, rowIndex = -1, segment = -1, mood = 0;
    bool exterior = false;
    const int status
        = DB::findWholePhrase(collection, phrase, pageIndex, rowIndex, segment, mood, exterior);
    // Besides an OK status, positive page and row indices are required before the row is loaded;
    // any failure becomes ColourMissing, with the phrase in the reason.
    if (status != DB::StatusOk || pageIndex <= 0 || rowIndex <= 0
        || DB::loadRowAt(collection, pageIndex, rowIndex, chip.entry) != DB::StatusOk) {
        chip.skip = ChipSkip::ColourMissing;
        chip.reason = QStringLiteral("no colour found for \"%1\"").arg(phrase);
        return;
    }
    chip.accepted = true;
}

// The version and system tests; false with `contents.error` when the file is no palette.
bool checkRoot(xmlXPathContext *context, PaletteFileContents &contents, QUuid &collection)
{
    QString version;
    if (!attributeText(context, "/veltra-palette/@version", version)) {
        contents.error = QStringLiteral("not a palette file: no veltra-palette version");
        return false;
    }
    // This is stored before the system check. An unparseable version is 0, which ends in the
    // unsupported-version error once a system is present.
    contents.majorVersion = majorVersion(version);
    QString system;
    if (!attributeText(context, "/veltra-palette/@system", system)) {
        contents.error = QStringLiteral("not a palette file: no system");
        return false;
    }
    if (contents.majorVersion == kMultiCollectionVersion) {
        if (system.compare(kMultiCollection, Qt::CaseInsensitive) == 0)
            return true;
        contents.error = QStringLiteral("a version 3 palette must name the system "
                                        "multi-collection, not \"%1\"")
                             .arg(system);
        return false;
    }
    if (contents.majorVersion == kSingleCollectionVersion) {
        // The system id must map to an installed collection, whose uuid comes back through
        // `collection` for every chip.
        if (DB::collectionUuidForSystemId(system, collection) == DB::StatusOk)
            return true;
        contents.error
            = QStringLiteral("no installed collection has the system id \"%1\"").arg(system);
        return false;
    }
    contents.error = QStringLiteral("unsupported palette version \"%1\"").arg(version);
    return false;
}

void readChips(xmlXPathContext *context, const QUuid &collection, PaletteFileContents &contents)
{
    const XmlPointer<xmlXPathObject> result(evaluate(context, "/veltra-palette/chips/chip"));
    UnavailableCollections unavailable;
    for (xmlNode *node : nodesOf(result)) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        // Once maxPaletteChips chips are recorded, later ones are only counted. Skipped chips
        // count toward the limit too.
        if (contents.chips.size() == maxPaletteChips) {
            ++contents.ignoredChips;
            continue;
        }
        PaletteFileChip chip;
        chip.row = attribute(node, "row").toInt();
        chip.column = attribute(node, "col").toInt();
        // The code is read for every chip, even those skipped below, so reports can name it.
        chip.code = codeOf(node, contents.majorVersion);
        // These bounds are the grid's 6 columns and 4 rows; a missing attribute reads as 0. A chip
        // outside the grid is recorded as skipped without any collection lookup.
        if (chip.column < 0 || chip.column > 5 || chip.row < 0 || chip.row > 3) {
            chip.skip = ChipSkip::OutsidePalette;
            chip.reason = QStringLiteral("cell outside the palette");
        } else if (contents.majorVersion == kMultiCollectionVersion) {
            resolveEntryChip(node, unavailable, chip);
        } else {
            resolvePhraseChip(node, collection, chip);
        }
        contents.chips.append(chip);
    }
}

} // namespace

PaletteFileContents readPalette(const QByteArray &bytes)
{
    PaletteFileContents contents;
    // Oversized input is refused before parsing, and isPalette stays false.
    if (bytes.size() > maxPaletteFileSize) {
        contents.error
            = QStringLiteral("not a palette file: larger than %1 bytes").arg(maxPaletteFileSize);
        return contents;
    }
    XmlRefusal refusal = XmlRefusal::None;
    // The parser receives contents.error, so a failed parse returns with whatever message it left
    // there.
    const XmlPointer<xmlDoc> document(parseUntrustedXml(bytes, refusal, contents.error));
    if (document.isNull()) {
        // Palette files have no document type and few attributes.
        if (refusal == XmlRefusal::DocumentType || refusal == XmlRefusal::TooManyAttributes)
            contents.error = QStringLiteral("not a palette file: ") + contents.error;
        return contents;
    }
    const XmlPointer<xmlXPathContext> xpath(xmlXPathNewContext(document.get()));
    if (xpath.isNull()) {
        contents.error = QStringLiteral("out of memory");
        return contents;
    }
    QUuid collection;
    if (!checkRoot(xpath.get(), contents, collection))
        return contents;
    // This is set once the root passes, even if every chip is later skipped; the model's load
    // relies on this flag alone.
    contents.isPalette = true;
    const XmlPointer<xmlXPathObject> description(
        evaluate(xpath.get(), "/veltra-palette/description"));
    // A missing description leaves the text empty.
    firstNodeText(description, XML_ELEMENT_NODE, contents.description);
    readChips(xpath.get(), collection, contents);
    return contents;
}

int skippedChipCount(const PaletteFileContents &contents)
{
    // Chips recorded but not accepted, plus those past the limit: 2 rejected and 3 ignored give 5.
    const auto skipped = std::count_if(contents.chips.cbegin(), contents.chips.cend(),
                                       [](const PaletteFileChip &chip) { return !chip.accepted; });
    return int(skipped) + contents.ignoredChips;
}

PaletteFileRead readPaletteFile(const QString &path, PaletteFileContents &contents, QString *error)
{
    // Contents are reset first, so a failed open leaves no earlier result behind.
    contents = PaletteFileContents();
    QFile file(path);
    // The path must be a regular file, opened for both reading and writing; otherwise the result
    // is NotOpened with Qt's error text.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadWrite | QIODevice::Text)) {
        if (error)
            *error = file.errorString();
        return PaletteFileRead::NotOpened;
    }
    // One byte more than a palette may have is enough to refuse a huge file.
    const QByteArray bytes = file.read(maxPaletteFileSize + 1);
    file.close();
    contents = readPalette(bytes);
    // The library keeps no state between loads.
    xmlCleanupParser();
    // Read means only that bytes were read; whether they are a palette is in contents.isPalette.
    return PaletteFileRead::Read;
}

} // namespace Corvane
