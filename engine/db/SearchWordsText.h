#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace Corvane::DB {

// How the search box reads a code or a name, and the phrase typed against it. The search
// ignores case and accents, so that a phrase typed on any keyboard finds its chip: the text is
// case-folded as UnicodeCase.h folds it, its accents are dropped ("é" is "e", "å" is "a") and
// the letters that carry no accent to drop are written as people type them without the key:
// "ø" as "o", "æ" as "ae", "œ" as "oe", "ð" and "đ" as "d", "ł" as "l", "þ" as "th", "ı" as
// "i". "Blåbær" is therefore read "blabaer", and "Mørk" "mork".

// `text` as the search reads it.
QString searchForm(QStringView text);

// The words of a search form: its runs between white space.
QStringList searchTokens(QStringView text);

// The words a phrase is matched against in a code or name: each of its words, and the parts of
// a word between the marks inside it ("047-6" also gives "047" and "6", "o'neil" "o" and
// "neil"); a code also gives itself without its blanks ("NL 047-6" gives "nl047-6"). Distinct,
// in order.
QStringList searchWordsOf(const QString &text, bool isCode);

// The whole forms a phrase that names the code or name exactly equals: its words, one blank
// between them, and for a code also the code without its blanks. Empty for a blank text.
QStringList wholeSearchFormsOf(const QString &text, bool isCode);

// The phrase's own whole form: its words, one blank between them.
QString wholeSearchForm(const QString &phrase);

// The word index a collection file keeps, written by the collection builder: table
// SEARCH_WORD (WORD text, SOURCE integer, ITEM_ID integer), one row per word and per whole form
// of every code and name, WORD in the form above. SOURCE says where it comes from: the code,
// a chip's NAMEn or a card's NAMEn, plus kWholeSource for a whole form; ITEM_ID is the chip's
// "ROW".ID, for a card's name the card's PAGE.ID.
inline constexpr int kCodeSource = 0;
inline constexpr int kRowNameSource = 1; // + n for NAMEn
inline constexpr int kPageNameSource = 11; // + n for NAMEn
inline constexpr int kWholeSource = 32;

} // namespace Corvane::DB
