#include "client/world/render/ScreenRectCut.h"

#include <algorithm>

#include "client/script/LuaConvert.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiScreenTexture.h"

ScreenRectCut ScreenRectCut::Place(float x, float y, int32_t iWidth, int32_t iHeight, uint32_t uiScreenWidth,
                                   uint32_t uiScreenHeight) {
  // The points come from scripts: a centre no int32 holds (NaN, the
  // infinities, far off the screen) reads as the binding layer reads it, and
  // the edges are worked out wide, so that no step can overflow.
  const int64_t iCentreX = lua_tinker::ToInt32(static_cast<float>(uiScreenWidth) * x);
  const int64_t iCentreY = lua_tinker::ToInt32(static_cast<float>(uiScreenHeight) * (1.0f - y));
  const int64_t iLeft = iCentreX - iWidth / 2;
  const int64_t iTop = iCentreY - iHeight / 2;
  const int64_t iTextureLeft = iLeft < 0 ? -iLeft : 0;
  const int64_t iTextureTop = iTop < 0 ? -iTop : 0;
  ScreenRectCut kCut;
  if (iTextureLeft >= iWidth || iTextureTop >= iHeight) return kCut;
  // Something is left: every value below now fits its field.
  kCut.iLeft = static_cast<int32_t>(std::max<int64_t>(iLeft, 0));
  kCut.iTop = static_cast<int32_t>(std::max<int64_t>(iTop, 0));
  kCut.iTextureLeft = static_cast<int32_t>(iTextureLeft);
  kCut.iTextureTop = static_cast<int32_t>(iTextureTop);
  kCut.iWidth = iWidth - kCut.iTextureLeft;
  kCut.iHeight = iHeight - kCut.iTextureTop;
  kCut.bVisible = true;
  return kCut;
}

ScreenRectCut ScreenRectCut::PlaceOnScreen(float x, float y, int32_t iWidth, int32_t iHeight) {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  const NiRenderTargetGroup* pkScreen = pkRenderer ? pkRenderer->GetDefaultRenderTargetGroup() : nullptr;
  return Place(x, y, iWidth, iHeight, pkScreen ? pkScreen->GetWidth(0) : 0, pkScreen ? pkScreen->GetHeight(0) : 0);
}

uint32_t ScreenRectCut::AddTo(NiScreenTexture& kScreen) const {
  return kScreen.AddScreenRect(static_cast<int16_t>(iTop), static_cast<int16_t>(iLeft), static_cast<uint16_t>(iWidth),
                               static_cast<uint16_t>(iHeight), static_cast<uint16_t>(iTextureTop),
                               static_cast<uint16_t>(iTextureLeft), NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
}
