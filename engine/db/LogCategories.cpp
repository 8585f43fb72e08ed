/*
 * Defines four logging categories; each shows only warnings and worse until logging rules enable
 * more.
 */
#include "LogCategories.h"

namespace Corvane {

Q_LOGGING_CATEGORY(lcSql, "tessary.sql", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRecords, "tessary.records", QtWarningMsg)
Q_LOGGING_CATEGORY(lcNearest, "tessary.nearest", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSchemes, "tessary.schemes", QtWarningMsg)

} // namespace Corvane
