#pragma once

#include "CaptureQueries.h"
#include "ChipLabValues.h"
#include "ColorEntry.h"
#include "CxF3Reader.h"
#include "LabEntry.h"

#include <QVector>

#include <memory>

namespace Corvane {

// One chip that a capture file finds, by name or by colour.
struct CaptureMatch
{
    DB::ColorEntry chip; // collectionId: the capture collection it was found through
    bool byColor = false; // found as the nearest chip to an object's CIELAB value
    double deltaE = 0.0; // CIEDE2000 to that value, for a chip found by colour
    QString objectName; // the object that found it by colour
};

// One capture collection's chips with their kept CIELAB values.
struct CaptureCandidates
{
    qint64 collectionId = 0;
    std::shared_ptr<const ChipLabValues> values;
};

// Every capture collection with chips, in priority order, with the values kept for its file
// (ChipLabValues::of); a collection that does not open contributes nothing.
int loadCaptureCandidates(QVector<CaptureCandidates> &out);

// The chip of `candidates` nearest to `reference` by CIEDE2000, with `deltaE` its difference;
// among equal differences the collection of higher priority (listed first) wins. Its
// collectionId is the capture collection it was found through. -1 when there is no candidate
// or the chip does not load.
int findNearestCaptureChip(const QVector<CaptureCandidates> &candidates,
                           const DB::LabEntry &reference, DB::ColorEntry &out, double &deltaE);

// The chips the names of a capture file find (DB::collectCaptureMatches), then, for every
// object whose name finds no chip (or that has no name) but that carries a CIELAB value,
// the nearest chip of the capture collections, in object order. Each chip is listed once,
// where it was first found. 0, or the negative status of the capture queries.
int matchCaptureContents(const CaptureFileContents &contents, QVector<CaptureMatch> &out);

// The same chips alone, as the capture selection dialog lists them.
int captureChips(const CaptureFileContents &contents, QVector<DB::ColorEntry> &out);

} // namespace Corvane
