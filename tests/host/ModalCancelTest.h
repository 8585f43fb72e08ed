/*
 * Declares the test that a cancel from another thread ends modal dialog loops.
 */
#pragma once

#include <QObject>

class ModalCancelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void cancelFromAnotherThreadEndsTheLoop_data();
    void cancelFromAnotherThreadEndsTheLoop();
};
