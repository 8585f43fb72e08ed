#pragma once

#include <QString>

namespace Corvane {

// The action, besides a click's press, that a chip offers assistive technology: what Insert
// or Ctrl+Return does on it (the card roller, the scheme and trend pages, the nearest-colour
// dialog). Its name is fixed for scripts; its localised name comes from the collection.
inline QString addToPaletteAction()
{
    return QStringLiteral("addToMyPalette");
}

} // namespace Corvane
