/*
 * Declares data-driven tests of case-insensitive comparison and prefix matching.
 */
#pragma once

#include <QObject>

class UnicodeCaseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void comparison_data();
    void comparison();
    void prefix_data();
    void prefix();
};
