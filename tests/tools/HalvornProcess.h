#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace Corvane::Test {

// What one run of the halvorn command line gave back.
struct HalvornResult
{
    int exitCode = -1; // -1 when it crashed or did not finish
    QString out;
    QString err;
};

// Runs the built halvorn with the arguments, in `environment`, and waits for it to end. With
// `standardOutputFile`, standard output goes to that file (and `out` stays empty).
HalvornResult runHalvorn(const QStringList &arguments,
                         const QProcessEnvironment &environment
                         = QProcessEnvironment::systemEnvironment(),
                         const QString &standardOutputFile = QString());

} // namespace Corvane::Test
