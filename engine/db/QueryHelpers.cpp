/*
 * Gives every statement of a collection a forward-only query on its file's connection, and reports
 * SQL errors in one place before returning false.
 */
#include "QueryHelpers.h"

#include "CollectionRegistry.h"

namespace Corvane::DB {

QSqlQuery collectionQuery(const QUuid &collection)
{
    QSqlQuery query(connectionFor(collection));
    // Every statement reads forwards once; this keeps SQLite from caching whole results.
    query.setForwardOnly(true);
    return query;
}

bool execReported(QSqlQuery &query, const QString &statement)
{
    if (query.exec(statement))
        return true;
    reportSqlError(query);
    return false;
}

bool execPreparedReported(QSqlQuery &query)
{
    if (query.exec())
        return true;
    reportSqlError(query);
    return false;
}

QVariant firstValue(const QUuid &collection, const QString &statement, const QString &parameter,
                    const QString &value)
{
    QSqlQuery query = collectionQuery(collection);
    // %1 is filled with the collection's id before preparing, so only `value` is bound. A failed
    // prepare shows up as the failed exec that follows.
    query.prepare(statement.arg(collectionDbId(collection)));
    query.bindValue(parameter, value);
    if (!execPreparedReported(query) || !query.next())
        return QVariant();
    return query.value(0);
}

} // namespace Corvane::DB
