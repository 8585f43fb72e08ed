#pragma once

#include "WidgetDeck.h"

#include <QObject>

// My Palette's full view in the picker: it keeps the keyboard to itself while it shows and
// Escape closes it without cancelling the pick; each chip shows its code, name and tool tip,
// under the palette's description.
class MyPaletteFullViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void keysStayInFullView_data();
    void keysStayInFullView();
    void escapeClosesInnermostFirst();
    void chipLabels();
    void chipTooltip();
    void description_data();
    void description();

private:
    Corvane::Test::WidgetDeck m_deck;
};
