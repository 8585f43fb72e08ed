#pragma once

#include <QColor>

namespace Corvane {

// The picker's own colours, those that no collection's theme gives: each defined once, named for
// what it paints.

// The dark frame grey: the outline of chips and of the cards and blocks they stand in, with the
// two soft shadow lines around it; the lines between chips; the mood panel's frame.
inline constexpr QColor kChipFrame(64, 64, 64);
inline constexpr QColor kChipShadowOuter(64, 64, 64, 24);
inline constexpr QColor kChipShadowInner(64, 64, 64, 48);

// My Palette's full view, on its lighter ground: the chips' outline and frame.
inline constexpr QColor kGridFrame(176, 176, 176);
inline constexpr QColor kGridShadowOuter(176, 176, 176, 24);
inline constexpr QColor kGridShadowInner(176, 176, 176, 64);
inline constexpr QColor kGridFrameLine(176, 176, 176, 192);
// The full view's codes, names and description: dark on a light ground, light on a dark one.
inline constexpr QColor kFullViewTextOnLight(32, 32, 32);
inline constexpr QColor kFullViewTextOnDark(236, 236, 236);

// The textures page's frame around a tile: a faint line outside, the frame, a light line inside.
inline constexpr QColor kTextureFrame(96, 96, 96);
inline constexpr QColor kTextureFrameFaint(96, 96, 96, 32);
inline constexpr QColor kTextureFrameLight(255, 255, 255, 32);

// The selected chips of the card roller and My Palette, and the cell a drag would drop on.
inline constexpr QColor kSelectionWhite(255, 255, 255, 224);
inline constexpr QColor kDropBlue(0, 151, 251, 192);

// Captions and notes on the dark ground, the lines between the parts of the window and the
// mood panel's dividers.
inline constexpr QColor kCaptionGrey(188, 188, 188);
inline constexpr QColor kDividerGrey(159, 159, 159);
// The glow around the selected scheme's caption, outer and inner ring.
inline constexpr QColor kCaptionGlowOuter(255, 255, 255, 12);
inline constexpr QColor kCaptionGlowInner(255, 255, 255, 24);
// The boxes under the duvalin scheme page's captions.
inline constexpr QColor kCaptionBox(99, 99, 99);

// The tab bar: the current tab's fill and text, and the other tabs' text.
inline constexpr QColor kTabCurrentFill(255, 255, 255, 178);
inline constexpr QColor kTabCurrentText(55, 55, 55);
inline constexpr QColor kTabOtherText(128, 128, 128);

// The readout of the chip on show: light text on the dark ground.
inline constexpr QColor kReadoutText(236, 240, 244);

// A placeholder text: the text colour at half strength, readable on the dark ground.
inline constexpr QColor kPlaceholderWhite(255, 255, 255, 128);

// The search box's list of matching chips: its dark ground and frame, the current row, the
// codes and the names.
inline constexpr QColor kSearchListGround(40, 40, 40);
inline constexpr QColor kSearchListFrame(96, 96, 96);
inline constexpr QColor kSearchListCurrent(255, 255, 255, 56);
inline constexpr QColor kSearchListText(255, 255, 255);
inline constexpr QColor kSearchListName(210, 210, 210);

// The loupe of screen colour picking: its dark ground, the frames around it and its parts, and
// its text.
inline constexpr QColor kLoupeGround(36, 40, 46);
inline constexpr QColor kLoupeFrame(128, 128, 128);
inline constexpr QColor kLoupeText(235, 235, 235);

} // namespace Corvane
