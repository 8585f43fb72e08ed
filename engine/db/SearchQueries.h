#pragma once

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

// The card or chip whose code or searched name equals `phrase` ignoring case. When the
// phrase names a card, `rowIndex` stays -1. 0 found; -6 nothing matches; -1 the statement
// failed; or the negative code of ensureConnection.
int searchPhrase(const QUuid &collection, const QString &phrase, int &pageIndex, int &rowIndex,
                 int &segment, int &mood, bool &exterior);

// `pattern` filled with each name-column number of a search order, skipping numbers outside
// 0 to 9 ("P.NAME%1" gives "P.NAME1" for 1).
QStringList perNameColumn(const QString &pattern, const QVector<qint64> &order);
// A card's MOOD as a search reports it: 1 to 6, anything else 0.
int searchedMood(int mood);

// Both come from the collection's SearchWords, built once per state of its file and search
// orders. The same answers from statements over every chip, one per call: the reference the
// words are checked and measured against.
int loadCompletionWordsByStatement(const QUuid &collection, QStringList &out);
int searchPhraseByStatement(const QUuid &collection, const QString &phrase, int &pageIndex,
                            int &rowIndex, int &segment, int &mood, bool &exterior);

} // namespace Corvane::DB
