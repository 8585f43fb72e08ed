/*
 * Declares a Qt Test case: the test runner calls initTestCase and cleanupTestCase once around the
 * run, init and cleanup around each test function, and each _data slot supplies rows to the slot
 * of the same name.
 */
#pragma once

#include "WidgetDeck.h"

#include <QObject>

#include <memory>

class DialogsAccessibleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void interfaces_data();
    void interfaces();
    void nearestKeysMoveTheFocus_data();
    void nearestKeysMoveTheFocus();
    void nearestActions_data();
    void nearestActions();
    void nearestKeepsItsWidgets();
    void matchesFollowUpAndDown();
    void matchesPressGoesToTheChip();
    void loupeNameFollowsTheSample();
    void captureSwatchFollowsTheList();

private:
    std::unique_ptr<Corvane::Test::WidgetDeck> m_deck;
};
