/*
 * Declares the screen pick tests: QtTest calls initTestCase once, which builds the 800 × 600 fake
 * screen in m_screen that every later test reads.
 */
#pragma once

#include "WidgetDeck.h"

#include <QImage>
#include <QObject>

class ScreenPickTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loupe_data();
    void loupe();
    void loupePlacement_data();
    void loupePlacement();
    void unavailableWithoutScreen();
    void cancel_data();
    void cancel();
    void click_data();
    void click();

private:
    Corvane::Test::WidgetDeck m_deck;
    QImage m_screen;
};
