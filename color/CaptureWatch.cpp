/*
 * Keeps a QFileSystemWatcher pointed at a collection's capture folder and file, and turns its
 * change signals into captureFileMayHaveChanged. watch and watchCollection store the paths and
 * call rearm, which rebuilds the watch list and the connections from scratch. folderChanged keeps
 * the file's watch in step with whether the file exists. The watcher starts blocked and is
 * unblocked only by a rearm that finds the folder.
 */
#include "CaptureWatch.h"

#include "CollectionSettings.h"
#include "ModuleValues.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QUuid>

namespace Corvane {

namespace {

const QString kProgramDataPlaceholder = QStringLiteral("%PROGRAMDATA%");

} // namespace

CaptureWatch::CaptureWatch(QObject *parent) : QObject(parent)
{
    m_watcher = new QFileSystemWatcher(this);
    // The watcher is blocked until a watch is set, so nothing is reported before then.
    m_watcher->blockSignals(true);
}

QString CaptureWatch::expandedFolder(const QString &setting)
{
    return expandedFolder(setting, programDataFolder());
}

QString CaptureWatch::expandedFolder(const QString &setting, const QString &programData)
{
    // The replacement ignores letter case: "%programdata%\Capture" with programData "D:\Data"
    // gives "D:\Data\Capture".
    return QString(setting).replace(kProgramDataPlaceholder, programData, Qt::CaseInsensitive);
}

void CaptureWatch::watchCollection(const QUuid &collection)
{
    if (!CollectionSettings::capsureEnabled(collection)) {
        // An empty folder makes rearm clear the watcher and leave it blocked.
        watch(QString(), QString());
        return;
    }
    const QString folder = expandedFolder(CollectionSettings::capsureFolderToWatch(collection));
    watch(folder,
          folder + QDir::separator() + CollectionSettings::capsureFilenameToWatch(collection));
}

void CaptureWatch::watch(const QString &folder, const QString &file)
{
    m_folder = folder;
    m_file = file;
    rearm();
}

void CaptureWatch::rearm()
{
    m_watcher->blockSignals(true);
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    // Every connection is dropped before new ones are made, so repeated rearms do not connect the
    // slots twice.
    disconnect(m_watcher, nullptr, this, nullptr);
    if (m_folder.isEmpty() || !QFileInfo(m_folder).isDir())
        return;
    m_watcher->addPath(m_folder);
    // A path that does not exist cannot be added to the watcher; folderChanged adds the file once
    // it appears.
    if (QFileInfo::exists(m_file))
        m_watcher->addPath(m_file);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &CaptureWatch::fileChanged);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &CaptureWatch::folderChanged);
    m_watcher->blockSignals(false);
}

// A watch that is off stays blocked.
void CaptureWatch::report()
{
    // blockSignals returns the previous state, which is restored afterwards so that a watch that
    // was off stays off.
    const bool wasBlocked = m_watcher->blockSignals(true);
    emit captureFileMayHaveChanged(m_file);
    m_watcher->blockSignals(wasBlocked);
}

void CaptureWatch::folderChanged(const QString &)
{
    const bool wasBlocked = m_watcher->blockSignals(true);
    // The watch list is updated while signals are blocked, then the file is reported whether or
    // not its entry changed.
    const bool watched = m_watcher->files().contains(m_file);
    const bool exists = QFileInfo::exists(m_file);
    if (exists && !watched)
        m_watcher->addPath(m_file);
    else if (!exists && watched)
        m_watcher->removePath(m_file);
    m_watcher->blockSignals(wasBlocked);
    report();
}

void CaptureWatch::fileChanged(const QString &)
{
    report();
}

} // namespace Corvane
