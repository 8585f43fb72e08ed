#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QUuid;

namespace Corvane {

// The watch of the folder into which the capture device's software writes its measurements,
// and of the capture file in it. Whenever the file may have appeared, changed or gone, the
// watch reports it; the report is made with the watcher's signals blocked, so that a receiver
// cannot re-enter the watch.
class CaptureWatch : public QObject
{
    Q_OBJECT

public:
    explicit CaptureWatch(QObject *parent = nullptr);

    // `setting` with every "%PROGRAMDATA%", in any letter case, standing for the per-machine
    // application-data folder (`programData` where given).
    static QString expandedFolder(const QString &setting);
    static QString expandedFolder(const QString &setting, const QString &programData);

    // Watches the capture folder and file of `collection`; nothing when capture is off there.
    void watchCollection(const QUuid &collection);
    // Watches `file` in `folder`; an empty folder, or one that does not exist, turns the
    // watch off.
    void watch(const QString &folder, const QString &file);
    // Arms the watcher again for the folder and file: the file is watched only when it exists
    // now. With no folder, or one that does not exist, nothing is watched and the watcher's
    // signals stay blocked; a folder made later counts from the next call.
    void rearm();
    // Reports the capture file, whatever became of it.
    void report();

    QString folder() const { return m_folder; }
    // The capture file's path; empty when capture is off.
    QString file() const { return m_file; }
    QFileSystemWatcher *watcher() const { return m_watcher; }

public slots:
    // The folder changed: the capture file may have appeared or gone.
    void folderChanged(const QString &path);
    void fileChanged(const QString &path);

signals:
    void captureFileMayHaveChanged(const QString &path);

private:
    QFileSystemWatcher *m_watcher = nullptr;
    QString m_folder;
    QString m_file;
};

} // namespace Corvane
