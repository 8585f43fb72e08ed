#pragma once

#include "WidgetDeck.h"

#include <QObject>

// My Palette from the keyboard: the current cell, selecting it, and pasting a copied colour
// into it as a chip.
class MyPaletteKeyboardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void keys_data();
    void keys();
    void currentCellMark();
    void paste_data();
    void paste();

private:
    Corvane::Test::WidgetDeck m_deck;
};
