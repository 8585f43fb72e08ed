#pragma once

#include "WidgetDeck.h"

#include <QObject>

// Every way of arriving at a chip leaves the colour wheel on the chip's segment.
class ChipArrivalTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wheelFollowsTheChip_data();
    void wheelFollowsTheChip();

private:
    Corvane::Test::WidgetDeck m_deck;
};
