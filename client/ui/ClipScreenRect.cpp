/*
 * Clipping works on in-out references, so the caller's rectangle is already moved and shrunk when
 * the texel shift is applied to it. The second function uses copies of its arguments and draws
 * texels one to one with screen pixels.
 */
#include "client/ui/ClipScreenRect.h"

#include "engine/scene/NiScreenTexture.h"

bool ClipScreenRect(POINT2& kPosition, POINT2& kSize, POINT2& kShift, const POINT2& kMinimum,
                    const POINT2& kMaximum) {
  // On an axis that gets cut, this test also keeps the remaining size above zero, because the far
  // end lies beyond the minimum.
  if (kPosition.x >= kMaximum.x || kPosition.y >= kMaximum.y || kPosition.x + kSize.x <= kMinimum.x ||
      kPosition.y + kSize.y <= kMinimum.y)
    return false;
  // The shift has to be taken before the position changes. With x = -10, width 50 and minimum 0
  // the shift is 10, leaving x = 0 and width 40.
  kShift = POINT2(kPosition.x < kMinimum.x ? kMinimum.x - kPosition.x : 0,
                  kPosition.y < kMinimum.y ? kMinimum.y - kPosition.y : 0);
  kPosition = POINT2(kPosition.x + kShift.x, kPosition.y + kShift.y);
  kSize = POINT2(kSize.x - kShift.x, kSize.y - kShift.y);
  return true;
}

bool AddClippedScreenRect(NiScreenTexture* pkTexture, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight,
                          int32_t iTexLeft, int32_t iTexTop, const POINT2& kScreen) {
  if (!pkTexture) return false;
  POINT2 kPosition(x, y), kSize(iWidth, iHeight), kShift;
  if (!ClipScreenRect(kPosition, kSize, kShift, POINT2(0, 0), kScreen)) return false;
  // AddScreenRect takes the vertical value before the horizontal one for both the position and the
  // texels, but width before height.
  pkTexture->AddScreenRect(static_cast<int16_t>(kPosition.y), static_cast<int16_t>(kPosition.x),
                           static_cast<uint16_t>(kSize.x), static_cast<uint16_t>(kSize.y),
                           static_cast<uint16_t>(iTexTop + kShift.y), static_cast<uint16_t>(iTexLeft + kShift.x),
                           NiColorA(1, 1, 1, 1));
  return true;
}
