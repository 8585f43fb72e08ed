#pragma once

#include "WidgetDeck.h"

#include <QObject>

// Screen picking on a real X server: real pointer moves, clicks and keys (XTest through
// xdotool) while the pointer and keyboard are grabbed.
class ScreenPickX11Test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pickFromAnotherWindow();
    void escapeCancels();
    void nearestCommandReadsTheScreen_data();
    void nearestCommandReadsTheScreen();

private:
    Corvane::Test::WidgetDeck m_deck;
};
