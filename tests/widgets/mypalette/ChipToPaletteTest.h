#pragma once

#include "WidgetDeck.h"

#include <QObject>

#include <memory>

// The chips that go into My Palette from the cards and the pages: a drag carries the chip
// the button was pressed on, and Insert or Ctrl+Return adds the current chip to the first empty
// cell (Shift+Insert onto the selected cells), undoably.
// A deck with schemes, contrast proposals and trend colours for the first chip.
class ChipToPaletteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void dragCarriesPressedChip_data();
    void dragCarriesPressedChip();
    void arrowSteps_data();
    void arrowSteps();
    void insertKeys_data();
    void insertKeys();
    void insertFromNearestDialog();
    void insertIntoFullPalette();

private:
    std::unique_ptr<Corvane::Test::WidgetDeck> m_deck;
    qint64 m_trendGroup = -1;
};
