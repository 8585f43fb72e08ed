/*
 * Declares the Qt Test class for My Palette's widget behaviour: layout, selection, drops,
 * clearing, saving and loading, the description edit, drag rearranging, file errors and the
 * enlarged full view, all sharing one WidgetDeck member.
 */
#pragma once

#include "WidgetDeck.h"

#include <QObject>

class MyPaletteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void layout();
    /* Qt Test runs each slot that has a matching _data slot once per row added there, so selection
       runs once for every row selection_data adds. */
    void selection_data();
    void selection();
    void drop_data();
    void drop();
    void dropSources_data();
    void dropSources();
    void eraseKeepsSelection();
    void clearQuestion_data();
    void clearQuestion();
    void restoreAfterRestart();
    void saveButtonFollowsPalette();
    void zoomSlidesFullView();
    void saveAndLoad();
    void descriptionEdit();
    void descriptionPlaceholderReadable();
    void longDescriptionUntouched();
    void rearrangeByDrag();
    void gridButtonShowsState();
    void fileProblems_data();
    void fileProblems();
    void dragPixmap();
    void fullViewGeometry();
    void fullViewCellAt_data();
    void fullViewCellAt();
    void fullViewSlider_data();
    void fullViewSlider();
    void fullViewZoom();
    void saveDialogFilters_data();
    void saveDialogFilters();

private:
    Corvane::Test::WidgetDeck m_deck;
};
