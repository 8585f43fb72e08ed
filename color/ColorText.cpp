/*
 * Writes colours and chips as upper-case "#RRGGBB" text, optionally with a tab and a label, and
 * reads such text back, also straight from pasted or dropped mime data. The writers and the
 * pattern share one shape, so a chip's own text reads back as its colour and label.
 */
#include "ColorText.h"

#include "CollectionSettings.h"
#include "ColorEntry.h"

#include <QMimeData>
#include <QRegularExpression>

namespace Corvane {

namespace {

// The colour, optionally followed by a tab and a label on the same line: the picker's own
// chip text comes back as its colour.
const QRegularExpression
    kColorPattern(QStringLiteral("^\\s*#([0-9A-Fa-f]{6})(?:\\t([^\\r\\n]*))?\\s*$"));
constexpr int kHexBase = 16;

} // namespace

QString colorText(const QColor &color)
{
    // name(HexRgb) gives lower case without alpha, so upper-casing turns "#1a2b3c" into "#1A2B3C".
    return color.name(QColor::HexRgb).toUpper();
}

QString labelledColorText(const QColor &color, const QString &label)
{
    return colorText(color) + QLatin1Char('\t') + label;
}

QString chipText(const QUuid &collection, const DB::ColorEntry &entry)
{
    return labelledColorText(entry.color(), DB::chipLabel(collection, entry));
}

QString chipText(const DB::ColorEntry &entry)
{
    return labelledColorText(entry.color(), DB::chipLabel(entry));
}

bool parseColorText(const QString &text, QColor &color)
{
    QString label;
    return parseColorText(text, color, label);
}

bool parseColorText(const QString &text, QColor &color, QString &label)
{
    const QRegularExpressionMatch match = kColorPattern.match(text);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    // The pattern admits exactly six hex digits, so "1A2B3C" reads as 0x1A2B3C.
    const uint rgb = match.captured(1).toUInt(&ok, kHexBase);
    if (!ok)
        return false;
    color = QColor::fromRgb(QRgb(rgb));
    // The greedy label capture keeps trailing blanks, which trimming drops: "#1A2B3C\tRed  " gives
    // the label "Red".
    label = match.captured(2).trimmed();
    return true;
}

bool colorFromMimeText(const QMimeData *mime, QColor &color)
{
    return mime && mime->hasText() && parseColorText(mime->text(), color);
}

} // namespace Corvane
