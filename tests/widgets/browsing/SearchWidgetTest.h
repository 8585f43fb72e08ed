/*
 * Declares the Qt Test slots that check the search strip: upper-casing, Escape handling, Return
 * and colour searches, the marking of a miss, the drop-down list, the roll buttons and the layout.
 */
#pragma once

#include "WidgetDeck.h"

#include <QObject>

class SearchWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completerComesWithTheWords();
    void wordsArriveAtNoBoxThatWent();
    void upperCase_data();
    void upperCase();
    void escapeClears();
    void keysOnTheStripGoToTheEdit_data();
    void keysOnTheStripGoToTheEdit();
    void returnHandsPhrase_data();
    void returnHandsPhrase();
    void colorTextSearchesColor_data();
    void colorTextSearchesColor();
    void missIsMarked_data();
    void missIsMarked();
    void dropDownFollowsTyping_data();
    void dropDownFollowsTyping();
    void dropDownKeys();
    void escapeClosesTheInnermostFirst();
    void dropDownShowsTheChips();
    void rollButtons();
    void rollButtonRepeats();
    void layout();

private:
    /* Each test calls reset on it first, so no test sees the collection state that an earlier test
       left behind. */
    Corvane::Test::WidgetDeck m_deck;
};
