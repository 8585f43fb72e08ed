#pragma once

#include "ColorEntry.h"
#include "NearestChips.h"

#include <QColor>
#include <QStringList>
#include <QUuid>
#include <QVector>

namespace Corvane {

// Where an arriving colour leads: a chip found outright, or the near chips the user must
// choose among.
struct ChipLookup
{
    // The step of the rule that found the chip.
    enum Step { None, Code, Exact, Nearest, Choice };

    Step step = None;
    bool found = false; // `chip`, of `collection`, is the chip of the colour
    QUuid collection;
    DB::ColorEntry chip;
    bool needsChoice = false; // the user chooses among `candidates`
    QVector<DB::ColorEntry> candidates; // of the collection on show, nearest first
};

// The one rule by which a colour that arrives in the picker lands on a chip, whichever way it
// came: typed or pasted into the search box, pasted onto the cards or into My Palette, picked
// from the screen, handed over by the host, or captured.
//
// 1. A chip whose code is one of `codes` (the code of a pasted label, a captured chip's
//    code), in the collection on show; with AnyCollectionByCode, failing that, in any
//    enabled collection (My Palette holds chips of every collection).
// 2. A chip of exactly the colour in the collection on show, else one within 2 of each of
//    red, green and blue.
// 3. Among the 6 chips of the collection on show nearest by CIEDE2000, one below 0.01 or the
//    only one; else the user chooses among them (a chip that does not load is left out).
//
// The collection on show is never left for another one that holds the same colour.
class ColorArrival
{
public:
    enum Reach { CollectionOnShow, AnyCollectionByCode };

    ColorArrival(const QUuid &shownCollection, LabValuesSource labValues);

    // Qt::transparent names no colour. Empty codes are passed over; without `labValues` no
    // nearest chip is sought.
    ChipLookup land(const QColor &color, const QStringList &codes = QStringList(),
                    Reach reach = CollectionOnShow) const;

    // A colour text as a chip's Ctrl+C copies it: "#RRGGBB", optionally followed by a tab and
    // the chip's label, whose code (before " - ") goes into `codes`. False for any other text.
    static bool readColorText(const QString &text, QColor &color, QStringList &codes);

private:
    bool chipOfCode(const QStringList &codes, Reach reach, ChipLookup &result) const;
    bool exactChip(const QColor &color, ChipLookup &result) const;
    void nearChips(const QColor &color, ChipLookup &result) const;

    QUuid m_shown;
    LabValuesSource m_labValues;
};

} // namespace Corvane
