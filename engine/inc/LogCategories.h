#pragma once

#include <QLoggingCategory>

namespace Corvane {

// The picker's diagnostics. The host's console is the user's, so they are off by default
// (only warnings would pass, and none are written); QT_LOGGING_RULES turns them on, for
// example QT_LOGGING_RULES="tessary.sql.debug=true" or "tessary.*.debug=true".

// "tessary.sql": the scheme statements as they run, and SQL errors as "number : text".
Q_DECLARE_LOGGING_CATEGORY(lcSql)
// "tessary.records": records read without a column they should have ("Oops.").
Q_DECLARE_LOGGING_CATEGORY(lcRecords)
// "tessary.nearest": the colours located by nearest colour ("RGB(r,g,b)").
Q_DECLARE_LOGGING_CATEGORY(lcNearest)
// "tessary.schemes": a chip not found in the scheme collection ("fake").
Q_DECLARE_LOGGING_CATEGORY(lcSchemes)

} // namespace Corvane
