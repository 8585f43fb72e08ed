#pragma once

#include <QObject>

// The watch of the capture device's folder and file, without widgets.
class CaptureWatchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void expandedFolder_data();
    void expandedFolder();
    void watchOff_data();
    void watchOff();
    void folderThatAppearsLater();
    void fileAppearsChangesAndDisappears();
    void reportBlocksTheWatcher();
    void watchCollection();
};
