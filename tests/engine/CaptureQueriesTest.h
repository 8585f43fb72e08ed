/*
 * Declares the capture query test slots; QtTest runs each and calls cleanup after every one.
 */
#pragma once

#include <QObject>

class CaptureQueriesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void captureCollectionsByPriority();
    void matches_data();
    void matches();
    void pageSharedByTwoCaptureCollections();
    void collectGroupsByPriorityAndDropsRepeats();
    void withoutCollectionFile();
};
