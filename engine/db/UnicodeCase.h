#pragma once

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Corvane::DB {

// Text compared ignoring case over all of Unicode, in C++ and in SQL alike: what the search
// box, completion and capture names compare. SQLite's own UPPER, LOWER and NOCASE fold ASCII
// letters only, so "Mørk" and "MØRK" would differ there.
//
// Two texts are equal when their case-folded, upper-cased, again case-folded forms are:
// "ø" and "Ø", "ß", "ẞ" and "SS", "ς" and "Σ" each match. The order is that of those forms;
// for ASCII it is the order of SQLite's NOCASE.

// The collation every collection connection carries, as a statement names it
// ("... COLLATE UNICODE_NOCASE").
inline constexpr char kUnicodeNoCase[] = "UNICODE_NOCASE";

// The form `text` is compared in: two texts are equal ignoring case exactly when their forms
// are equal, and sort as their forms do.
QString caseFoldedForm(QStringView text);

// Negative, 0 or positive as `left` sorts before, equal to or after `right` ignoring case.
int compareIgnoringCase(QStringView left, QStringView right);

// Sorts `texts` ascending ignoring case; texts that differ in case only may come in either
// order.
void sortIgnoringCase(QStringList &texts);

// Whether `text` starts with `prefix` ignoring case ("Straße" starts with "STRASS").
bool startsWithIgnoringCase(const QString &text, const QString &prefix);

// Whether every character of `text` is ASCII. Only then do SQLite's NOCASE comparisons, and
// the indexes built with them, find what compareIgnoringCase finds.
bool isAscii(QStringView text);

// The same for UTF-8 text: whether every byte is below 0x80.
bool isAsciiBytes(QByteArrayView bytes);

// A character as SQLite's NOCASE folds it: A to Z become a to z, every other one stays.
constexpr char16_t asciiLower(char16_t character)
{
    return character >= u'A' && character <= u'Z' ? char16_t(character - u'A' + u'a') : character;
}

// `text` as SQLite's NOCASE compares it: ASCII letters folded, every other character as it is.
QString noCaseForm(QStringView text);

// Registers the collation kUnicodeNoCase on an open SQLite connection; false when the
// connection is not an open SQLite one or the registration fails.
bool installUnicodeNoCase(const QSqlDatabase &database);

} // namespace Corvane::DB
