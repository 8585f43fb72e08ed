// Timings of the engine on a synthetic collection of 50,000 chips, printed as a table.
// Build in Release: the numbers of a debug build say little.

#include "BenchTable.h"
#include "CardQueries.h"
#include "ChipLabValues.h"
#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "ColorMath.h"
#include "ColorPage.h"
#include "SearchQueries.h"
#include "SearchWords.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "SyntheticCollection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

using namespace Corvane;
using Bench::Measurement;

constexpr int kChipCount = 50000;
// The budgets, in milliseconds unless said otherwise.
constexpr double kNearestSpeedUp = 50.0; // times the plain pass
constexpr double kFirstLabReadBudget = 10.0;
constexpr int kFirstLabReads = 5;
constexpr double kKeptBudget = 0.1;
constexpr double kSearchBudget = 2.0;
constexpr int kStatementCalls = 20;
constexpr int kSettingsCalls = 20;
constexpr int kMaxMatches = 6;
constexpr int kReferenceCount = 200;

constexpr quint32 kReferenceSeed = 4711u;
constexpr int kQueryCalls = 10;
constexpr int kPageCalls = 1000;
constexpr int kSearchCalls = 200;
constexpr int kAllMoods = 7;
constexpr double kSearchProcessBudget = 150.0;
constexpr int kSearchProcessRuns = 5;
constexpr int kMatchCalls = 20;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void zeroUpperHalvesWithAvx()
{
    _mm256_zeroupper();
}
#endif

// Loading the SQLite plug-in leaves the upper halves of the AVX registers dirty here, after
// which every call into the maths library's AVX code pays a transition penalty (about ten
// times slower cos and atan2). Clearing them shows what the search itself costs.
void zeroUpperVectorHalves()
{
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx"))
        zeroUpperHalvesWithAvx();
#endif
}

bool sameMatches(const QVector<NearestMatch> &first, const QVector<NearestMatch> &second)
{
    if (first.size() != second.size())
        return false;
    for (int i = 0; i < first.size(); ++i) {
        if (first.at(i).rowId != second.at(i).rowId || first.at(i).deltaE != second.at(i).deltaE)
            return false;
    }
    return true;
}

// The grid search of a collection's kept values against the plain pass, on the same
// references in the same process; a result that differs marks the row wrong.
Measurement measureNearestColors(const QString &name, const ChipLabValues &values,
                                 int referenceCount)
{
    const QVector<DB::LabEntry> &candidates = values.entries();
    QRandomGenerator random(kReferenceSeed);
    QVector<NearestMatch> grid;
    QVector<NearestMatch> plain;
    // One call of each first, so that neither pays for cold caches.
    values.findNearest(candidates.first(), kMaxMatches, grid);
    findNearestColorsPlain(candidates.first(), candidates, plain, kMaxMatches);

    qint64 gridNanoseconds = 0;
    qint64 plainNanoseconds = 0;
    int mismatches = 0;
    QElapsedTimer timer;
    for (int i = 0; i < referenceCount; ++i) {
        const DB::LabEntry reference = labFromColor(QColor::fromRgb(random.bounded(0x1000000u)));
        timer.start();
        findNearestColorsPlain(reference, candidates, plain, kMaxMatches);
        plainNanoseconds += timer.nsecsElapsed();
        timer.start();
        values.findNearest(reference, kMaxMatches, grid);
        gridNanoseconds += timer.nsecsElapsed();
        if (!sameMatches(grid, plain))
            ++mismatches;
    }

    Measurement measurement;
    measurement.name = name;
    measurement.calls = referenceCount;
    measurement.milliseconds = gridNanoseconds / 1e6 / referenceCount;
    measurement.referenceMilliseconds = plainNanoseconds / 1e6 / referenceCount;
    measurement.budget = Bench::Budget {kNearestSpeedUp, true};
    measurement.figure = double(plainNanoseconds) / double(std::max<qint64>(1, gridNanoseconds));
    measurement.failed = mismatches > 0;
    measurement.note = mismatches == 0
        ? QStringLiteral("results identical to the plain pass")
        : QStringLiteral("RESULTS DIFFER for %1 references").arg(mismatches);
    return measurement;
}

// One call that can only be timed once, since what it reads is kept afterwards.
Measurement timeOnce(const QString &name, double budget, const std::function<void()> &call)
{
    QElapsedTimer timer;
    timer.start();
    call();
    Measurement measurement;
    measurement.name = name;
    measurement.calls = 1;
    measurement.milliseconds = timer.nsecsElapsed() / 1e6;
    return Bench::withBudget(measurement, budget);
}

// First reads of the file's CIELAB values, with nothing kept, each on a connection opened
// anew as at a switch to the collection. The median of several, since one alone says as much
// about this machine's moment as about the read.
Measurement measureFirstLabReads(const QUuid &collection, QVector<DB::LabEntry> &entries)
{
    QVector<double> milliseconds;
    for (int read = 0; read < kFirstLabReads; ++read) {
        DB::connectionFor(collection).close();
        DB::ensureConnection(collection);
        QElapsedTimer timer;
        timer.start();
        DB::loadLabEntries(collection, entries);
        milliseconds.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    Measurement measurement;
    measurement.name = QStringLiteral("loadLabEntries, first read (%1 chips)").arg(kChipCount);
    measurement.calls = kFirstLabReads;
    measurement.milliseconds = milliseconds.at(kFirstLabReads / 2);
    measurement = Bench::withBudget(measurement, kFirstLabReadBudget);
    measurement.note = QStringLiteral("median of %1, each on a newly opened connection; "
                                      "slowest %2 ms")
                           .arg(kFirstLabReads)
                           .arg(milliseconds.last(), 0, 'f', 2);
    return measurement;
}

// The CIELAB values: the first read of the file and the kept values a switch back finds.
void addLabValueMeasurements(Bench::BenchTable &table, const QUuid &collection)
{
    QVector<DB::LabEntry> entries;
    table.add(measureFirstLabReads(collection, entries));
    table.add(Bench::timeCalls(QStringLiteral("loadLabEntries, read again"), kQueryCalls, [&] {
        QVector<DB::LabEntry> again;
        DB::loadLabEntries(collection, again);
    }));
    table.add(Bench::timeCalls(QStringLiteral("ChipLabValues, the grid of the values"), kQueryCalls,
                               [&] { const ChipLabValues grid(entries); }));
    std::shared_ptr<const ChipLabValues> values = ChipLabValues::of(collection);
    table.add(Bench::withBudget(
        Bench::timeCalls(QStringLiteral("ChipLabValues::of, kept (a switch back)"), kPageCalls,
                         [&] { values = ChipLabValues::of(collection); }),
        kKeptBudget));
    table.add(measureNearestColors(
        QStringLiteral("nearest %1 by CIEDE2000 (%2 chips)").arg(kMaxMatches).arg(kChipCount),
        *values, kReferenceCount));
}

// The card queries a user's click runs, on cards spread over the collection.
void addCardMeasurements(Bench::BenchTable &table, const QUuid &collection, int cardCount)
{
    int call = 0;
    // Steps through the cards with a stride, so that no two calls read the same card.
    const auto nextCard = [&call, cardCount] { return 1 + (call++ * 7919) % cardCount; };
    table.add(Bench::timeCalls(QStringLiteral("loadPageByIndex"), kPageCalls, [&] {
        DB::ColorPage page;
        DB::loadPageByIndex(collection, nextCard(), page);
    }));
    table.add(
        Bench::timeCalls(QStringLiteral("loadNeighbourPage (forward, all moods)"), kPageCalls, [&] {
            DB::ColorPage page;
            DB::loadNeighbourPage(collection, nextCard(), false, kAllMoods, false, page);
        }));
    table.add(
        Bench::timeCalls(QStringLiteral("loadNeighbourPage (backward, exterior)"), kPageCalls, [&] {
            DB::ColorPage page;
            DB::loadNeighbourPage(collection, nextCard(), true, kAllMoods, true, page);
        }));
}

struct Found
{
    int status = 0;
    int pageIndex = 0;
    int rowIndex = 0;
    int segment = 0;
    int mood = 0;
    bool exterior = false;

    bool operator==(const Found &other) const
    {
        return status == other.status && pageIndex == other.pageIndex && rowIndex == other.rowIndex
            && segment == other.segment && mood == other.mood && exterior == other.exterior;
    }
};

using Search = int (*)(const QUuid &, const QString &, int &, int &, int &, int &, bool &);

Found searchWith(Search search, const QUuid &collection, const QString &phrase)
{
    Found found;
    found.status = search(collection, phrase, found.pageIndex, found.rowIndex, found.segment,
                          found.mood, found.exterior);
    return found;
}

// Completion and search: the first build of the words, then searches for codes and names
// through the kept words against the statements, which must find the same.
void addSearchMeasurements(Bench::BenchTable &table, const QUuid &collection, int cardCount)
{
    // Built off the user-interface thread, and ahead for every collection when the picker
    // starts; how soon a switch finds them is held in the picker's benchmark.
    Measurement build = timeOnce(QStringLiteral("search words, first build (off the UI thread)"),
                                 0.0, [&] { DB::SearchWords::of(collection); });
    build.budget.reset();
    build.note = QStringLiteral("built ahead at the picker's start");
    table.add(build);
    QStringList phrases;
    for (int i = 0; i < kSearchCalls; ++i) {
        DB::ColorEntry chip;
        DB::loadRowAt(collection, 1 + (i * 7919) % cardCount, 1 + i % 7, chip);
        const QVector<qint64> &names = DB::rowNameSearchOrder();
        phrases.append(i % 2 || names.isEmpty() ? chip.code() : chip.name(int(names.first())));
    }
    int mismatches = 0;
    for (const QString &phrase : std::as_const(phrases)) {
        if (!(searchWith(DB::searchPhrase, collection, phrase)
              == searchWith(DB::searchPhraseByStatement, collection, phrase)))
            ++mismatches;
    }
    int next = 0;
    Measurement kept = Bench::withBudget(
        Bench::timeCalls(
            QStringLiteral("searchPhrase (a code or name), words kept"), kSearchCalls,
            [&] { searchWith(DB::searchPhrase, collection, phrases.at(next++ % kSearchCalls)); }),
        kSearchBudget);
    const Measurement stated = Bench::timeCalls(
        QStringLiteral("searchPhraseByStatement"), kStatementCalls, [&] {
            searchWith(DB::searchPhraseByStatement, collection, phrases.at(next++ % kSearchCalls));
        });
    kept.referenceMilliseconds = stated.milliseconds;
    kept.failed = mismatches > 0;
    kept.note = mismatches == 0 ? QStringLiteral("the same hits as the statement, the reference")
                                : QStringLiteral("HITS DIFFER for %1 phrases").arg(mismatches);
    table.add(kept);

    QStringList words;
    QStringList statedWords;
    Measurement completion
        = Bench::timeCalls(QStringLiteral("loadCompletionWords, words kept"), kQueryCalls,
                           [&] { DB::loadCompletionWords(collection, words); });
    completion.referenceMilliseconds
        = Bench::timeCalls(QStringLiteral("loadCompletionWordsByStatement"), 2, [&] {
              DB::loadCompletionWordsByStatement(collection, statedWords);
          }).milliseconds;
    completion.failed = words.size() != statedWords.size();
    completion.note = QStringLiteral("%1 words%2")
                          .arg(words.size())
                          .arg(completion.failed
                                   ? QStringLiteral(", STATEMENT GIVES %1").arg(statedWords.size())
                                   : QStringLiteral(", as the statement gives"));
    table.add(completion);
}

// The phrases a user types: a word's start, whole words, a code without its blanks.
QStringList typedPhrases(const QUuid &collection)
{
    DB::ColorEntry chip;
    DB::loadRowAt(collection, 100, 3, chip);
    const QVector<qint64> &names = DB::rowNameDisplayOrder();
    const QString name = names.isEmpty() ? chip.code() : chip.name(int(names.first()));
    return {name.left(1), name.section(QLatin1Char(' '), 0, 1).toLower(), name,
            chip.code().remove(QLatin1Char(' '))};
}

// The matches of typed phrases: from the word index the builder keeps in the file against the
// chips' words kept in memory (what a file without the index is searched by), which must list
// the same chips in the same order.
void addMatchMeasurements(Bench::BenchTable &table, const QUuid &collection)
{
    const QStringList phrases = typedPhrases(collection);
    const std::shared_ptr<const DB::SearchWords> words = DB::SearchWords::of(collection);
    int mismatches = 0;
    for (const QString &phrase : phrases) {
        QVector<DB::SearchWords::Match> stored;
        DB::searchMatchesByIndex(collection, phrase, -1, stored);
        const QVector<DB::SearchWords::Match> kept = words->matches(phrase);
        bool same = stored.size() == kept.size();
        for (int i = 0; same && i < stored.size(); ++i)
            same = stored.at(i).rowId == kept.at(i).rowId && stored.at(i).rank == kept.at(i).rank;
        mismatches += same ? 0 : 1;
    }
    int next = 0;
    QVector<DB::SearchWords::Match> found;
    Measurement byIndex = Bench::timeCalls(
        QStringLiteral("searchMatches, best 500, by the file's word index"), kMatchCalls, [&] {
            DB::searchMatchesByIndex(collection, phrases.at(next++ % phrases.size()), 500, found);
        });
    byIndex.referenceMilliseconds
        = Bench::timeCalls(QStringLiteral("SearchWords::matches"), kMatchCalls, [&] {
              words->matches(phrases.at(next++ % phrases.size()), 500);
          }).milliseconds;
    byIndex.failed = mismatches > 0;
    byIndex.note
        = (mismatches == 0 ? QStringLiteral("the same chips as the words in memory, the reference")
                           : QStringLiteral("CHIPS DIFFER for %1 phrases").arg(mismatches))
        + QStringLiteral("; phrases \"%1\"").arg(phrases.join(QStringLiteral("\", \"")));
    table.add(byIndex);
}

// The CPU time (user and system) of the finished child processes so far, in milliseconds.
double childrenCpuMilliseconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto milliseconds
        = [](const timeval &time) { return time.tv_sec * 1000.0 + time.tv_usec / 1000.0; };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

struct ProcessTime
{
    double cpu = 0.0;
    double wall = 0.0;
};

// `halvorn search` as a whole process: the medians of several runs, in CPU time (what the
// process costs; on a shared machine the wall clock mostly measures the others) and wall time.
ProcessTime searchProcessMilliseconds(const QString &folder, const QString &phrase, QString *output)
{
    QVector<double> cpu;
    QVector<double> wall;
    for (int run = 0; run < kSearchProcessRuns; ++run) {
        QProcess process;
        QElapsedTimer timer;
        const double cpuBefore = childrenCpuMilliseconds();
        timer.start();
        process.start(QStringLiteral(TESSARY_HALVORN),
                      {QStringLiteral("search"), phrase, QStringLiteral("--data-dir"), folder});
        process.waitForFinished(60000);
        wall.append(timer.nsecsElapsed() / 1e6);
        cpu.append(childrenCpuMilliseconds() - cpuBefore);
        if (output)
            *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    std::sort(cpu.begin(), cpu.end());
    std::sort(wall.begin(), wall.end());
    return {cpu.at(kSearchProcessRuns / 2), wall.at(kSearchProcessRuns / 2)};
}

// `halvorn search` on the file with its word index, against a copy of the file without it.
void addSearchProcessMeasurement(Bench::BenchTable &table,
                                 const Bench::SyntheticCollection &synthetic)
{
    const QString phrase = typedPhrases(synthetic.uuid()).at(1);
    QString indexed;
    Measurement process;
    process.name
        = QStringLiteral("halvorn search, whole process (%1 chips, word index)").arg(kChipCount);
    process.calls = kSearchProcessRuns;
    const ProcessTime withIndex = searchProcessMilliseconds(synthetic.folder(), phrase, &indexed);
    process.milliseconds = withIndex.wall;
    process = Bench::withBudget(process, kSearchProcessBudget);
    process.figure = withIndex.cpu;

    // The same file without the index, as written before the builder kept one.
    QTemporaryDir older;
    const QString resources = QStringLiteral("Contents/Resources");
    QDir(older.path()).mkpath(resources);
    const QString copy = QDir(older.path()).filePath(resources + QStringLiteral("/synthetic.db"));
    QFile::copy(QDir(synthetic.folder()).filePath(resources + QStringLiteral("/synthetic.db")),
                copy);
    {
        const QString name = QStringLiteral("bench-older-file");
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(copy);
        if (database.open())
            QSqlQuery(database).exec(QStringLiteral("DROP TABLE SEARCH_WORD"));
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-older-file"));
    QString unindexed;
    const ProcessTime withoutIndex = searchProcessMilliseconds(older.path(), phrase, &unindexed);
    process.referenceMilliseconds = withoutIndex.wall;
    process.failed = process.failed || indexed.isEmpty() || indexed != unindexed;
    process.note = QStringLiteral("CPU time held, wall in the table; median of %1 runs of \"%2\"; "
                                  "the reference: the file without the index (%3 ms CPU)%4")
                       .arg(kSearchProcessRuns)
                       .arg(phrase)
                       .arg(withoutIndex.cpu, 0, 'f', 1)
                       .arg(indexed == unindexed && !indexed.isEmpty()
                                ? QStringLiteral(", the same line printed")
                                : QStringLiteral(", A DIFFERENT LINE PRINTED"));
    table.add(process);
}

// Writes in a temporary folder of the settings' file system, with a sync after each, for as
// long as `running` is set: a disk that other programs keep busy.
void loadTheDisk(const QString &folder, const std::atomic<bool> &running)
{
    QByteArray block(1 << 20, 'x');
    int round = 0;
    while (running) {
        QFile file(QDir(folder).filePath(QStringLiteral("load-%1").arg(round++ % 4)));
        if (!file.open(QIODevice::WriteOnly))
            return;
        for (int i = 0; i < 8 && running; ++i)
            file.write(block);
        file.flush();
        ::fsync(file.handle());
    }
}

// A navigation step writes about four values; each write of the settings file syncs it to
// the disk. Wall time per step, one write per value against one batch, on a loaded disk.
void addSettingsMeasurements(Bench::BenchTable &table)
{
    QTemporaryDir folder;
    const StateStore store(folder.filePath(QStringLiteral("settings.ini")));
    const QUuid collection = QUuid::createUuid();
    std::atomic<bool> running {true};
    std::thread load(loadTheDisk, folder.path(), std::cref(running));
    int step = 0;
    const auto writeStep = [&] {
        ++step;
        store.setSegmentIndex(collection, 1 + step % 12);
        store.setPageIndex(collection, step);
        store.setRowIndex(collection, 1 + step % 7);
        store.setMoodFilter(collection, Mood(1 + step % 6));
    };
    Measurement single = Bench::timeCalls(
        QStringLiteral("a navigation step's settings, each value written (loaded disk)"),
        kSettingsCalls, writeStep);
    Measurement batched = Bench::timeCalls(
        QStringLiteral("a navigation step's settings in one batch (loaded disk)"), kSettingsCalls,
        [&] {
            const StateStore::WriteBatch batch(store);
            writeStep();
        });
    running = false;
    load.join();
    batched.referenceMilliseconds = single.milliseconds;
    batched.note = QStringLiteral("wall time; the reference writes each value");
    table.add(single);
    table.add(batched);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const bool markdown = application.arguments().contains(QStringLiteral("--markdown"));

    err() << "Writing a synthetic collection of " << kChipCount << " chips...\n";
    err().flush();
    const Bench::SyntheticCollection collection(kChipCount);
    if (!collection.isValid() || DB::ensureConnection(collection.uuid()) != DB::StatusOk) {
        std::fprintf(stderr, "tessary_bench: %s\n", qPrintable(collection.error()));
        return 2;
    }
    // Loading the SQLite plug-in can leave the vector registers in a slow state (above).
    zeroUpperVectorHalves();

    Bench::BenchTable table;
    addLabValueMeasurements(table, collection.uuid());
    DB::loadDisplayOrders(collection.uuid());
    addSearchMeasurements(table, collection.uuid(), kChipCount / 7);
    addMatchMeasurements(table, collection.uuid());
    addSearchProcessMeasurement(table, collection);
    addCardMeasurements(table, collection.uuid(), kChipCount / 7);
    addSettingsMeasurements(table);

    out() << (markdown ? table.toMarkdown() : table.toText());
    out().flush();
    return table.allHold() ? 0 : 1;
}
