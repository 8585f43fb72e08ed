#pragma once

#include <QObject>
#include <QTemporaryDir>

// The help pages as a build leaves them: each demo collection's help link finds its page next
// to the Ruby extension and next to the command line.
class HelpPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pageNextToTheProgram_data();
    void pageNextToTheProgram();

private:
    QTemporaryDir m_demo;
};
