/*
 * Runs SQL straight on the SQLite handle beneath a collection's toolkit connection. The
 * constructor prepares the statement, bindPointer binds before the first step, next steps through
 * the rows, and value or int64At read columns of the current row. The destructor finalizes the
 * statement. When preparation fails, the statement stays null: next then returns false and
 * bindPointer does nothing.
 */
#include "SqliteStatement.h"

#include "CollectionRegistry.h"
#include "LogCategories.h"

#include <QByteArray>
#include <QDebug>
#include <QSqlDriver>

#include <sqlite3.h>

namespace Corvane::DB {

namespace {

// "number : text" of the handle's last error on the debug output, as for the toolkit's queries.
void reportError(sqlite3 *handle)
{
    qCDebug(lcSql).noquote() << QString::number(sqlite3_errcode(handle)) + QStringLiteral(" : ")
            + QString::fromUtf8(sqlite3_errmsg(handle));
}

} // namespace

sqlite3 *sqliteHandle(const QSqlDatabase &database)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    // The driver hands its handle back as a QVariant. Checking the type name "sqlite3*" means only
    // the SQLite driver's handle is cast before the pointer is read out of the variant's storage.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.data());
}

SqliteStatement::SqliteStatement(const QUuid &collection, const QString &statement)
{
    // Without a SQLite handle, because no connection is open or the driver is another, the
    // statement stays null and isValid is false.
    sqlite3 *handle = sqliteHandle(connectionFor(collection));
    if (!handle)
        return;
    const QByteArray text = statement.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &m_statement, nullptr)
        != SQLITE_OK) {
        reportError(handle);
        // sqlite3_finalize accepts null, so this holds whatever prepare left behind; resetting to
        // null keeps isValid false.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    // Finalizing a null statement does nothing, so a statement that never prepared needs no check
    // here.
    sqlite3_finalize(m_statement);
}

void SqliteStatement::bindPointer(int index, void *pointer, const char *type)
{
    if (m_statement)
        sqlite3_bind_pointer(m_statement, index, pointer, type, nullptr);
}

bool SqliteStatement::next()
{
    if (!m_statement)
        return false;
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    // SQLITE_DONE is the normal end and is not reported; any other code is an error, reported
    // through the statement's own connection.
    if (result != SQLITE_DONE)
        reportError(sqlite3_db_handle(m_statement));
    return false;
}

QVariant SqliteStatement::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_TEXT:
        // Text is read with its byte count, so an embedded NUL does not cut it short.
        return QVariant(QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
            sqlite3_column_bytes(m_statement, column)));
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                       sqlite3_column_bytes(m_statement, column)));
    // SQLITE_NULL lands here and gives an invalid QVariant.
    default:
        return QVariant();
    }
}

qint64 SqliteStatement::int64At(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

} // namespace Corvane::DB
