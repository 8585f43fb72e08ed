#pragma once

#include <QString>

namespace Corvane {

// The longest description of My Palette, in UTF-16 code units: what the description box takes
// from typing and what a palette file's description gives when it is read. A longer description
// already in the settings (from another program or written by hand) is shown and kept whole
// until the user edits it: the picker never changes stored text the user did not touch.
constexpr int maxPaletteDescriptionLength = 65536;

// `description` cut to maxPaletteDescriptionLength, never between the halves of a surrogate pair.
inline QString boundedPaletteDescription(const QString &description)
{
    if (description.size() <= maxPaletteDescriptionLength)
        return description;
    int length = maxPaletteDescriptionLength;
    if (description.at(length - 1).isHighSurrogate())
        --length;
    return description.left(length);
}

} // namespace Corvane
