#pragma once

#include "WidgetDeck.h"

#include <QObject>

// What assistive technology is told of the browsing widgets: the card roller, the wheel, the
// mood panel, the tab bar and the collection bar, with their items, states, actions and the
// events that follow the current item.
class BrowsingAccessibleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void items_data();
    void items();
    void actions_data();
    void actions();
    void addToPalette();
    void events_data();
    void events();
    void collectionBar();

private:
    Corvane::Test::WidgetDeck m_deck;
};
