/*
 * Starts the built halvorn as a child process with the given environment and optionally appends
 * its standard output to a file. It waits for the process to end, then packs the exit code and
 * both decoded output streams into a HalvornResult.
 */
#include "HalvornProcess.h"

#include <QProcess>

namespace Corvane::Test {

HalvornResult runHalvorn(const QStringList &arguments, const QProcessEnvironment &environment,
                         const QString &standardOutputFile)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!standardOutputFile.isEmpty())
        process.setStandardOutputFile(standardOutputFile, QIODevice::Append);
    process.start(QStringLiteral(HALVORN_PATH), arguments);
    // Waits at most 60000 ms, that is 60 seconds, for the process to end.
    process.waitForFinished(60000);
    // A crash reports QProcess::CrashExit, which is mapped to -1 so that a test cannot mistake it
    // for a real exit code. Both streams are decoded as UTF-8.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace Corvane::Test
