#pragma once

#include <QFuture>
#include <QHash>
#include <QRgb>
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

    // A chip that a typed phrase matches, as the search box lists it.
    struct Match
    {
        qint64 rowId = 0;
        Hit hit; // the chip's card and row
        QString code;
        QString name; // the name at the first place of the row name display order
        QRgb rgb = 0;
        // MatchRank: how well the phrase names the chip.
        int rank = 0;
        // The phrase is the name of the chip's card (and not the chip's own code or name).
        bool namesCard = false;
    };
    // How well a phrase names a chip, best first.
    enum MatchRank {
        // The phrase is the chip's code (also without its blanks), one of its searched names or
        // a searched name of its card.
        WholeText = 0,
        // Each word of the phrase is a whole word of the chip.
        WholeWords = 1,
        // Each word of the phrase begins a word of the chip.
        WordPrefixes = 2,
    };

    // Every distinct non-blank code and searched name, sorted ignoring case; of words that
    // differ in case only, one is listed.
    const QStringList &completionWords() const { return m_words; }
    // The hit of `phrase`, or nullptr when no code or searched name equals it.
    const Hit *find(const QString &phrase) const;
    // The chips whose words the words of `phrase` begin (as SearchWordsText.h reads them: the
    // chip's code, its searched names and its card's), best rank first, then in card order
    // (card index, then position on the card); at most `limit` (all for a negative limit).
    // `total`, when given, is the number of all matches.
    QVector<Match> matches(const QString &phrase, int limit = -1, int *total = nullptr) const;
    int chipCount() const { return int(m_chips.size()); }

    // The collection's words: kept ones, else those a build under way gives, else built now
    // on this thread. Null with `status` the negative code of ensureConnection when the
    // collection does not open, or -1 when its file cannot be read.
    static std::shared_ptr<const SearchWords> of(const QUuid &collection, int *status = nullptr);
    // The same without waiting: a build off the calling thread, on a connection of its own,
    // when the words are not kept or under way. The future gives null when the collection
    // does not open or its file cannot be read.
    static QFuture<std::shared_ptr<const SearchWords>> prepare(const QUuid &collection);
    // The collection's words when they are built already, else null; starts no build.
    static std::shared_ptr<const SearchWords> ifBuilt(const QUuid &collection);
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

    // The chips in card order, and the words of the search: each word with the chips it is a
    // word of, as runs of consecutive chips (a card's name is a word of all its chips).
    struct Run
    {
        quint32 first = 0;
        quint32 end = 0;
        bool card = false;
    };
    QVector<Match> m_chips;
    QStringList m_searchWords; // sorted
    QVector<QVector<Run>> m_wordRuns; // per word of m_searchWords
    QHash<QString, QVector<Run>> m_wholeRuns; // per whole form
};

} // namespace Corvane::DB
