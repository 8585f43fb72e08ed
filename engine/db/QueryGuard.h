#pragma once

#include <QSqlDatabase>
#include <QString>

#include <chrono>

namespace Corvane::DB {

// Bounds the time of any one statement of a collection file's connection, from its first step
// to its last row, so that a crafted file (a view that recurses without end, or yields rows
// without end) cannot hang the picker or a command. A statement that runs past the limit is
// interrupted (it fails), and every later statement on its connection, or on any connection
// opened to the file afterwards, fails at once: the file is noted as refused.
void guardQueries(const QSqlDatabase &database);

// Whether a statement of the file ran past the limit in this process.
bool queriesRefused(const QString &fileName);

std::chrono::milliseconds queryTimeLimit();
// For tests: a short limit shows the guard without waiting seconds. Forgets refused files.
void setQueryTimeLimit(std::chrono::milliseconds limit);

} // namespace Corvane::DB
