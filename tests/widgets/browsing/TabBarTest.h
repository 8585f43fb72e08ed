/*
 * Declares the tab bar test; QtTest runs each _data slot before its namesake, and m_fixture keeps
 * the test database for all slots.
 */
#pragma once

#include "CollectionFixture.h"

#include <QObject>

class TabBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void visiblePages_data();
    void visiblePages();
    void shortcuts_data();
    void shortcuts();
    void pageSwitchKeys_data();
    void pageSwitchKeys();
    void arrowKeys_data();
    void arrowKeys();
    void clicks();

private:
    Corvane::Test::CollectionFixture m_fixture;
};
