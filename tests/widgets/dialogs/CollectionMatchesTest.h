/*
 * Declares the collection-matches popup tests. QtTest runs init before each test function and
 * cleanup after it.
 */
#pragma once

#include "WidgetDeck.h"

#include <QObject>

#include <memory>

class CollectionMatchesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void rowsSayHowNear_data();
    void rowsSayHowNear();
    void rightClickOnAChip_data();
    void rightClickOnAChip();
    void clickGoesToTheMatch();
    void dragCarriesTheMatch();
    void choosingFromTheNearestDialogClosesIt();

private:
    /* init builds this anew and cleanup drops it, so each test starts from a fresh deck. */
    std::unique_ptr<Corvane::Test::WidgetDeck> m_deck;
};
