#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QUuid>

namespace Corvane::DB {

// Localised texts (LOCALE table) and theme resources (THEME table) of a collection. Keys
// are compared ignoring case. Decoded images are cached for as long as their file is unchanged;
// nothing else is cached.

// The text stored for `key`, or the key itself when there is none.
QString localeString(const QUuid &collection, const QString &key);
// The text stored for `key`, or `fallback` when there is none: for texts that collections
// made before the key existed lack.
QString localeString(const QUuid &collection, const QString &key, const QString &fallback);

// The language of the collection's texts (the LOCALE column, e.g. "en" or "nb"): that of its
// first text that names one; empty when none does or the collection does not open.
QString localeLanguage(const QUuid &collection);

// 0 with the item's bytes in `out`; -1 when the item is missing or not stored as a blob;
// or the negative code of ensureConnection.
int themeData(const QUuid &collection, const QString &key, QByteArray &out);

// The decoded image; when missing, a white placeholder of `placeholderSize` with a red
// outline one pixel inside its border, or a null image when that size is empty.
QImage themeImage(const QUuid &collection, const QString &key, const QSize &placeholderSize);
QImage systemThemeImage(const QString &key, const QSize &placeholderSize);

// An image drawn at twice the size for HiDPI screens is stored under its key followed by this.
inline constexpr char kDoubleSizeSuffix[] = "@2x";

// The system theme's image for a screen of device pixel ratio `ratio`: above 1 its double-size
// variant where the theme has one, marked with device pixel ratio 2 so that it takes the
// place of the plain image at the same logical size; else the plain image or its placeholder.
QImage systemThemeIcon(const QString &key, const QSize &placeholderSize, qreal ratio);
// An image's size in device-independent pixels: what it covers on screen.
QSize logicalSize(const QImage &image);

// The colour stored as "red,green,blue[,alpha]" in decimal, or `defaultColor` when it is
// missing or malformed.
QColor themeColor(const QUuid &collection, const QString &key, const QColor &defaultColor);
QColor systemThemeColor(const QString &key, const QColor &defaultColor);

} // namespace Corvane::DB
