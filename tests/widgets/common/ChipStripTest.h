/*
 * Declares the chip strip tests: hit testing, bounds and drag start.
 */
#pragma once

#include <QObject>

class ChipStripTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void indexAt_data();
    void indexAt();
    void bounds();
    void dragStart_data();
    void dragStart();
};
