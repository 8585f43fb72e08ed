/*
 * Declares a Qt Test class: QtTest runs initTestCase once, then init and cleanup around each test
 * slot, and each _data slot feeds rows to the slot of the same name.
 */
#pragma once

#include "WidgetDeck.h"

#include <QObject>

#include <memory>

class PagesAccessibleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void paletteCells_data();
    void paletteCells();
    void paletteFollowsChanges();
    void fullViewReadsStore();
    void schemerItems();
    void schemerActionsAndEvents();
    void emptySchemeDescribed_data();
    void emptySchemeDescribed();
    void contrastProposals();
    void trendItems();
    void textureTiles();
    void productsPageNamed();

private:
    void addHarmonicScheme();

    /* Held through a pointer, unlike the roller tests' deck held by value. */
    std::unique_ptr<Corvane::Test::WidgetDeck> m_deck;
};
