#pragma once

#include "LabEntry.h"

#include <QString>
#include <QStringList>
#include <QUuid>

namespace Corvane {

namespace DB {
class ColorEntry;
}

// What the picker shows of the chip on show for reading and copying: its code and name, its
// "#RRGGBB", its light reflectance value and, where the collection keeps them, its CIELAB
// values; the labels in the collection's language.
struct ChipReadout
{
    QString code;
    QString name;
    QString hex; // "#RRGGBB", upper case
    bool hasLab = false;
    DB::LabEntry lab;
    // The light reflectance value: 100 times the relative luminance, from the CIELAB values
    // where the chip has them (measured colours), else from its sRGB colour.
    double lightReflectance = 0.0;

    // Whether a chip carries CIELAB values of its own: a file that leaves L, A and B empty
    // reads as 0, 0, 0, which only a black chip truly has.
    static bool hasStoredLab(const DB::ColorEntry &chip);
    static ChipReadout of(const QUuid &collection, const DB::ColorEntry &chip);

    // The lines shown: "code name", "#RRGGBB  LRV n", and "L* l  a* a  b* b" with CIELAB; the
    // numbers written the way the collection's language writes them.
    QStringList lines(const QUuid &collection) const;
    // The same on one line with the caption first, as assistive technology speaks it.
    QString spoken(const QUuid &collection) const;
};

// The caption of the readout and its text when no chip is on show, in the collection's
// language.
QString chipReadoutCaption(const QUuid &collection);
QString noChipReadoutText(const QUuid &collection);

} // namespace Corvane
