#include "QueryGuard.h"

#include "CollectionFileNotes.h"
#include "SqliteStatement.h"

#include <QHash>
#include <QMutex>
#include <QSet>

#include <sqlite3.h>

#include <memory>

namespace Corvane::DB {

namespace {

using Clock = std::chrono::steady_clock;

// Far above what any statement of the largest collections takes with its caller's work
// between rows (the slowest, every chip of a million, well under a second), far below a hang.
constexpr std::chrono::milliseconds kDefaultLimit(10000);
// SQLite asks the progress handler after this many virtual machine steps.
constexpr int kStepsBetweenChecks = 10000;

// The time of one connection's current statement.
struct Guard
{
    QString fileName;
    Clock::time_point started;
    bool refused = false;
};

// Connections may live on other threads than the user interface's.
struct Guards
{
    QMutex mutex;
    std::chrono::milliseconds limit = kDefaultLimit;
    QSet<QString> refusedFiles;
    // One guard per SQLite handle, kept after the handle closes: a new handle at the same
    // address replaces it.
    QHash<sqlite3 *, std::shared_ptr<Guard>> byHandle;
};

Guards &guards()
{
    static Guards all;
    return all;
}

int traced(unsigned type, void *context, void *, void *)
{
    if (type == SQLITE_TRACE_STMT)
        static_cast<Guard *>(context)->started = Clock::now();
    return 0;
}

int progressed(void *context)
{
    auto *guard = static_cast<Guard *>(context);
    if (guard->refused)
        return 1;
    Guards &all = guards();
    const QMutexLocker locker(&all.mutex);
    if (Clock::now() - guard->started <= all.limit)
        return 0;
    guard->refused = true;
    all.refusedFiles.insert(guard->fileName);
    // From now on asked at every step, so that even the shortest statement fails.
    for (auto it = all.byHandle.cbegin(); it != all.byHandle.cend(); ++it) {
        if (it.value().get() == guard)
            sqlite3_progress_handler(it.key(), 1, progressed, guard);
    }
    addCollectionFileNote({guard->fileName,
                           FileProblem::QueryTooLong,
                           {QString::number(double(all.limit.count()) / 1000.0)}});
    return 1;
}

} // namespace

void guardQueries(const QSqlDatabase &database)
{
    sqlite3 *handle = database.isOpen() ? sqliteHandle(database) : nullptr;
    if (!handle)
        return;
    Guards &all = guards();
    const QMutexLocker locker(&all.mutex);
    auto guard = std::make_shared<Guard>();
    guard->fileName = database.databaseName();
    guard->started = Clock::now();
    guard->refused = all.refusedFiles.contains(guard->fileName);
    all.byHandle.insert(handle, guard);
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, traced, guard.get());
    sqlite3_progress_handler(handle, guard->refused ? 1 : kStepsBetweenChecks, progressed,
                             guard.get());
}

bool queriesRefused(const QString &fileName)
{
    const QMutexLocker locker(&guards().mutex);
    return guards().refusedFiles.contains(fileName);
}

std::chrono::milliseconds queryTimeLimit()
{
    const QMutexLocker locker(&guards().mutex);
    return guards().limit;
}

void setQueryTimeLimit(std::chrono::milliseconds limit)
{
    const QMutexLocker locker(&guards().mutex);
    guards().limit = limit;
    guards().refusedFiles.clear();
}

} // namespace Corvane::DB
