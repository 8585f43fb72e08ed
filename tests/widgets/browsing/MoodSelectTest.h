/*
 * Declares Qt Test slots; Qt Test runs them in declaration order, and each _data slot fills the
 * row table for the test slot named after it.
 */
#pragma once

#include "WidgetDeck.h"

#include <QObject>

class MoodSelectTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutNormal_data();
    void layoutNormal();
    void layoutDuvalin();
    void press_data();
    void press();
    void mtoTick_data();
    void mtoTick();
    void switchesShowTheirState_data();
    void switchesShowTheirState();

private:
    Corvane::Test::WidgetDeck m_deck;
};
