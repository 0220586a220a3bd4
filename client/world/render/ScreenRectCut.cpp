#include "client/world/render/ScreenRectCut.h"

#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiScreenTexture.h"

ScreenRectCut ScreenRectCut::Place(float x, float y, int32_t iWidth, int32_t iHeight, uint32_t uiScreenWidth,
                                   uint32_t uiScreenHeight) {
  const auto iCentreX = static_cast<int32_t>(static_cast<float>(uiScreenWidth) * x);
  const auto iCentreY = static_cast<int32_t>(static_cast<float>(uiScreenHeight) * (1.0f - y));
  ScreenRectCut kCut;
  kCut.iLeft = iCentreX - iWidth / 2;
  kCut.iTop = iCentreY - iHeight / 2;
  if (kCut.iLeft < 0) {
    kCut.iTextureLeft = -kCut.iLeft;
    kCut.iLeft = 0;
  }
  if (kCut.iTop < 0) {
    kCut.iTextureTop = -kCut.iTop;
    kCut.iTop = 0;
  }
  kCut.iWidth = iWidth - kCut.iTextureLeft;
  kCut.iHeight = iHeight - kCut.iTextureTop;
  kCut.bVisible = kCut.iTextureLeft < iWidth && kCut.iTextureTop < iHeight;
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
