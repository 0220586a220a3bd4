#pragma once
// Where a rectangle centred at a point of the screen goes: the point is a
// pair of fractions of the screen with y measured from the bottom, and a
// rectangle reaching past the left or top edge is cut there (the texture
// starts further in). Rectangles are not cut at the right or bottom edge.
#include <cstdint>

class NiScreenTexture;

struct ScreenRectCut {
  int32_t iLeft = 0;
  int32_t iTop = 0;
  int32_t iWidth = 0;
  int32_t iHeight = 0;
  int32_t iTextureLeft = 0;
  int32_t iTextureTop = 0;
  // Something of the rectangle is left after the cuts.
  bool bVisible = false;

  static ScreenRectCut Place(float x, float y, int32_t iWidth, int32_t iHeight, uint32_t uiScreenWidth,
                             uint32_t uiScreenHeight);
  // On the renderer wrapper's default target (a screen of no size without
  // one).
  static ScreenRectCut PlaceOnScreen(float x, float y, int32_t iWidth, int32_t iHeight);
  // Adds the rectangle in white; its index.
  uint32_t AddTo(NiScreenTexture& kScreen) const;
};
