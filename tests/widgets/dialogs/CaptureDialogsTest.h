/*
 * Declares the Qt Test slots for the capture dialogs. QtTest calls init before every test
 * function, and each _data slot supplies the rows for the slot of the same name.
 */
#pragma once

#include "WidgetDeck.h"

#include <QObject>

// The nearest-colour dialog and the capture selection dialog.
class CaptureDialogsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void nearestSwatchLayout_data();
    void nearestSwatchLayout();
    void nearestFrames();
    void nearestClicks_data();
    void nearestClicks();
    void nearestKeys_data();
    void nearestKeys();
    void nearestTexts_data();
    void nearestTexts();
    void captureListTexts_data();
    void captureListTexts();
    void captureSelection();
    void captureByColourAndCancel();
    void captureEmptyList();

private:
    // Held by value, so one deck lasts as long as the test object.
    Corvane::Test::WidgetDeck m_deck;
};
