#pragma once

#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>

namespace Corvane::DB {

// A query on the connection of the file that holds `collection`. Call ensureConnection first.
QSqlQuery collectionQuery(const QUuid &collection);

// Executes a fixed statement; on failure reports the SQL error and returns false.
bool execReported(QSqlQuery &query, const QString &statement);

// Executes a prepared statement with its bound values; on failure reports and returns false.
bool execPreparedReported(QSqlQuery &query);

// The first column of the first row `statement` gives for `collection`: its "%1" is the
// collection's id in the file, and `value` is bound to `parameter`. Invalid when the statement
// fails (reported) or gives no row.
QVariant firstValue(const QUuid &collection, const QString &statement, const QString &parameter,
                    const QString &value);

} // namespace Corvane::DB
