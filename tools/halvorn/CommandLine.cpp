/*
 * Parses one subcommand's arguments by removing each option as it is taken, so positionals() sees
 * only what is left and rejects any leftover "--" option; every takeOption and takeFlag must
 * therefore run before positionals. applyDataDir takes "--data-dir" and sets the database and
 * program data folders. Standard output goes through an unbuffered device that writes straight to
 * the descriptor and keeps the errno of the first failed write, which outputError reports after
 * flushing both streams.
 */
#include "CommandLine.h"

#include "ModuleValues.h"
#include "PlatformPaths.h"

#include <QDir>
#include <QFileInfo>

#include <QIODevice>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace Corvane::Cli {

UsageError::UsageError(const QString &message) : std::runtime_error(message.toStdString()) { }

QString UsageError::message() const
{
    return QString::fromStdString(what());
}

CommandLine::CommandLine(const QStringList &arguments) : m_arguments(arguments) { }

std::optional<QString> CommandLine::takeOption(const QString &name, const QString &hint)
{
    // Matched as a prefix, so "--rgb=336699" gives "336699" and "--rgb=" gives an empty value
    // rather than an error.
    const QString prefix = name + QLatin1Char('=');
    for (int i = 0; i < m_arguments.size(); ++i) {
        const QString argument = m_arguments.at(i);
        if (argument.startsWith(prefix)) {
            m_arguments.removeAt(i);
            return argument.mid(prefix.size());
        }
        if (argument == name) {
            // The option is the last argument, so no value follows it.
            if (i + 1 >= m_arguments.size())
                throw UsageError(hint.isEmpty()
                                     ? QStringLiteral("%1 needs a value").arg(name)
                                     : QStringLiteral("%1 needs a value (%2)").arg(name, hint));
            const QString value = m_arguments.at(i + 1);
            // Removes the option and its value together.
            m_arguments.remove(i, 2);
            return value;
        }
        // Arguments after "--" are positionals even if they look like this option.
        if (argument == QLatin1String("--"))
            break;
    }
    return std::nullopt;
}

bool CommandLine::takeFlag(const QString &name)
{
    const int index = m_arguments.indexOf(name);
    if (index < 0)
        return false;
    m_arguments.removeAt(index);
    return true;
}

QStringList CommandLine::positionals() const
{
    QStringList result;
    bool optionsEnded = false;
    for (const QString &argument : m_arguments) {
        // Only the first "--" ends the options; a later one is kept as a positional.
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.startsWith(QLatin1String("--")))
            throw UsageError(QStringLiteral("unknown option %1").arg(argument));
        result.append(argument);
    }
    return result;
}

QStringList CommandLine::positionals(int count, const QString &what) const
{
    const QStringList result = positionals();
    if (result.size() != count)
        throw UsageError(QStringLiteral("expected %1").arg(what));
    return result;
}

void CommandLine::applyDataDir()
{
    const std::optional<QString> given = takeOption(QStringLiteral("--data-dir"));
    const QString folder = given ? *given : defaultDatabaseFolder();
    // Only a folder given on the command line is checked; the default is used as it is.
    if (given && !QFileInfo(folder).isDir())
        throw UsageError(QStringLiteral("data folder %1 does not exist").arg(folder));
    setDatabaseFolder(QDir(folder).absolutePath());
    setProgramDataFolder(commonAppDataFolder());
}

QString fieldText(const QString &text)
{
    QString field = text;
    // Tab and newline are control characters, so a name cannot split a field or a line.
    for (QChar &c : field) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return field;
}

namespace {

// Standard output written straight to its descriptor, so that a write that fails (a full
// disk, a closed pipe reader) is known with its reason instead of being lost in a buffer.
class StandardOutput : public QIODevice
{
public:
    // Unbuffered, so each write QTextStream flushes goes straight to writeData.
    StandardOutput() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    // errno of the first failed write, 0 when none failed.
    int failure() const { return m_failure; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        qint64 written = 0;
        while (written < size) {
            const ssize_t count = ::write(STDOUT_FILENO, data + written, size_t(size - written));
            // An interrupted write is retried, not counted as a failure.
            if (count < 0 && errno == EINTR)
                continue;
            // A write of zero bytes is recorded as EIO; after a partial write the bytes already
            // written are returned.
            if (count <= 0) {
                if (m_failure == 0)
                    m_failure = count < 0 ? errno : EIO;
                return written > 0 ? written : -1;
            }
            written += count;
        }
        return written;
    }

private:
    int m_failure = 0;
};

StandardOutput &standardOutput()
{
    // Created on first use and shared by out() and outputError().
    static StandardOutput device;
    return device;
}

} // namespace

QTextStream &out()
{
    static QTextStream stream(&standardOutput());
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

QString outputError()
{
    out().flush();
    err().flush();
    const int failure = standardOutput().failure();
    // A failure errno from the device comes first; the stream status catches failures the device
    // did not record.
    if (failure != 0)
        return QString::fromLocal8Bit(std::strerror(failure));
    if (out().status() == QTextStream::WriteFailed)
        return QStringLiteral("output could not be written");
    return QString();
}

} // namespace Corvane::Cli
