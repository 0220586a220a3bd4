#pragma once
// Rectangles of screen textures cut at the screen's left and top edges:
// whatever crosses them keeps its visible part and moves its texel
// position by the part cut off; the right and bottom edges are left to the
// device.
#include <cstdint>

#include "base/util/POINT2.h"

class NiScreenTexture;

// False when the rectangle starts at or beyond the maximum corner or ends
// at or before the minimum corner; otherwise the position moves up to the
// minimum corner where it starts before it, the size shrinks by as much and
// that is the texel shift.
bool ClipScreenRect(POINT2& kPosition, POINT2& kSize, POINT2& kShift, const POINT2& kMinimum, const POINT2& kMaximum);
// Clips against (0, 0) and the screen size and adds what is left in white;
// false when nothing was added.
bool AddClippedScreenRect(NiScreenTexture* pkTexture, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight,
                          int32_t iTexLeft, int32_t iTexTop, const POINT2& kScreen);
