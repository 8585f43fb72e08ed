#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVector>

#include <memory>

namespace Corvane::DB {

// The words of a collection that the search box completes and finds, built in one pass over
// the collection's cards and chips and kept for as long as the collection's file and search
// orders stay as they are: completion and search then cost a lookup instead of statements
// over every chip. The words are those of the search orders of the collection on show
// (pageNameSearchOrder, rowNameSearchOrder) when asked for. Case is ignored over all of
// Unicode, as UnicodeCase.h compares.
class SearchWords
{
public:
    // Where a phrase leads: the first card and chip, in the order the chips are stored, whose
    // code or searched name equals it.
    struct Hit
    {
        int pageIndex = -1;
        int rowIndex = -1; // -1 when the phrase names the card itself
        int segment = -1;
        int mood = 0;
        bool exterior = false;
    };

    // Every distinct non-blank code and searched name, sorted ignoring case; of words that
    // differ in case only, one is listed.
    const QStringList &completionWords() const { return m_words; }
    // The hit of `phrase`, or nullptr when no code or searched name equals it.
    const Hit *find(const QString &phrase) const;

    // The collection's words: kept ones, else those a build under way gives, else built now
    // on this thread. Null with `status` the negative code of ensureConnection when the
    // collection does not open, or -1 when its file cannot be read.
    static std::shared_ptr<const SearchWords> of(const QUuid &collection, int *status = nullptr);
    // The same without waiting: a build off the calling thread, on a connection of its own,
    // when the words are not kept or under way. The future gives null when the collection
    // does not open or its file cannot be read.
    static QFuture<std::shared_ptr<const SearchWords>> prepare(const QUuid &collection);
    // Builds, one after another off the calling thread, the words of `collections` with each
    // one's own search orders, the words a switch to it asks for: a switch then finds them.
    static void prepareAhead(const QList<QUuid> &collections);

private:
    friend class SearchWordsBuilder;

    QStringList m_words;
    // Every distinct form (caseFoldedForm) of a code or name, in order, one after another:
    // form i is m_forms[m_formStarts[i], m_formStarts[i + 1]); its hit is m_hits[i] when
    // m_hasHit[i] (a card name without chips has none).
    QString m_forms;
    QVector<int> m_formStarts;
    QVector<Hit> m_hits;
    QVector<bool> m_hasHit;
};

} // namespace Corvane::DB
