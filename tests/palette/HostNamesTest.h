/*
 * Declares the QTest slots for the host colour name checks.
 */
#pragma once

#include <QObject>

class HostNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void productCodesComeFromTheChipsCollection_data();
    void productCodesComeFromTheChipsCollection();
};
