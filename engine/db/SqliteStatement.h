#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QUuid>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace Corvane::DB {

// The SQLite handle behind a connection, or null when the driver is not SQLite's.
sqlite3 *sqliteHandle(const QSqlDatabase &database);

// A statement run straight on SQLite through the handle of a collection's connection, for
// reads of every chip where the toolkit's per-row result cache costs most of the time.
// Values come back as the toolkit's driver would give them, so the usual reading rule
// (int64OrZero, doubleOrZero) applies unchanged. Call ensureConnection first.
class SqliteStatement
{
public:
    SqliteStatement(const QUuid &collection, const QString &statement);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // Binds `pointer` to parameter `index` as a value of `type` that only functions asking
    // for that type can read (sqlite3_bind_pointer); call before the first step.
    void bindPointer(int index, void *pointer, const char *type);
    // False when the statement did not prepare; the SQL error was reported.
    bool isValid() const { return m_statement != nullptr; }
    // Steps to the next row; false at the end or on an error, which is reported.
    bool next();
    // The column of the current row: integer, real, text, bytes or an invalid value for NULL.
    QVariant value(int column) const;
    // The column as a number without a QVariant, for columns the schema types as integers:
    // NULL gives 0, and SQLite converts any other type as its column functions do.
    qint64 int64At(int column) const;

private:
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace Corvane::DB
