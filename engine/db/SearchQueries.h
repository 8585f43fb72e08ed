#pragma once

#include "SearchWords.h"

#include <QString>
#include <QStringList>
#include <QUuid>

namespace Corvane::DB {

// Searching a collection by colour code and by the card and chip names that the
// collection's search orders name (pageNameSearchOrder, rowNameSearchOrder; loaded by
// loadDisplayOrders). Case is ignored over all of Unicode (UnicodeCase.h).

// Every distinct non-blank code and searched name, sorted ignoring case; words that differ in
// case only are listed once. 0 when the list is not empty, -1 when it is, or the negative
// code of ensureConnection.
int loadCompletionWords(const QUuid &collection, QStringList &out);

// The chips `phrase` matches, best first (SearchWords::matches): at most `limit` (all for a
// negative limit), `total` (when given) the number of all. Answered by the word index a
// collection file keeps (SEARCH_WORD), or in a file without one by the collection's
// SearchWords: the same chips in the same order. 0 with at least one match; -6 none; -1 a
// statement failed; or the negative code of ensureConnection.
int searchMatches(const QUuid &collection, const QString &phrase, int limit,
                  QVector<SearchWords::Match> &out, int *total = nullptr);
// The same from the stored word index alone; -1 also when the file keeps none.
int searchMatchesByIndex(const QUuid &collection, const QString &phrase, int limit,
                         QVector<SearchWords::Match> &out, int *total = nullptr);
// Whether the collection's file keeps a word index.
bool hasSearchWordIndex(const QUuid &collection);

// Where the best match of `phrase` leads (searchMatches): its card and chip; when the phrase is
// the name of the chip's card, the card itself, with `rowIndex` -1. 0 found; -6 nothing
// matches; -1 the statement failed; or the negative code of ensureConnection.
int searchPhrase(const QUuid &collection, const QString &phrase, int &pageIndex, int &rowIndex,
                 int &segment, int &mood, bool &exterior);

// Where a whole code or searched name leads, ignoring case only (SearchWords::find): the first
// card and chip whose code or name equals `phrase`; no word or prefix matching. What palette
// files that name their chips by text rely on. The status codes of searchPhrase.
int findWholePhrase(const QUuid &collection, const QString &phrase, int &pageIndex, int &rowIndex,
                    int &segment, int &mood, bool &exterior);

// `pattern` filled with each name-column number of a search order, skipping numbers outside
// 0 to 9 ("P.NAME%1" gives "P.NAME1" for 1).
QStringList perNameColumn(const QString &pattern, const QVector<qint64> &order);
// A card's MOOD as a search reports it: 1 to 6, anything else 0.
int searchedMood(int mood);

// The completion words come from the collection's SearchWords, built once per state of its file
// and search orders. The same answers from statements over every chip, one per call: the
// reference the words are checked and measured against; the phrase statement finds only a
// whole code or name (the first rank of searchMatches).
int loadCompletionWordsByStatement(const QUuid &collection, QStringList &out);
int searchPhraseByStatement(const QUuid &collection, const QString &phrase, int &pageIndex,
                            int &rowIndex, int &segment, int &mood, bool &exterior);

} // namespace Corvane::DB
