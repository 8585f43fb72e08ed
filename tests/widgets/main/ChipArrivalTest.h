#pragma once

#include "WidgetDeck.h"

#include <QObject>

// A drop or paste on the card roller leaves the colour wheel on the chip's segment; the other
// ways of arriving at a chip are the navigator's. Every way a colour arrives keeps the
// collection on show.
class ChipArrivalTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wheelFollowsTheChip_data();
    void wheelFollowsTheChip();
    void colorStaysInTheCollectionOnShow_data();
    void colorStaysInTheCollectionOnShow();
    void searchedColorWithoutChipAsks();

private:
    Corvane::Test::WidgetDeck m_deck;
};
