// The input-method overlay's drawing: solid rectangles drawn at once.
#include "client/ui/Qd2DString.h"
#include "client/ui/QdUIScene.h"

void QdUIScene::FillRect(QdRenderer* pkContext, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight,
                         const NiColorA& kColor) {
  if (!m_spFillTexture || iWidth <= 0 || iHeight <= 0) return;
  m_spFillTexture->RemoveAllScreenRects();
  constexpr int32_t kTile = 64;
  const int32_t iColumns = iWidth / kTile, iRows = iHeight / kTile;
  const int32_t iRestWidth = iWidth % kTile, iRestHeight = iHeight % kTile;
  auto kTileAt = [&](int32_t iLeft, int32_t iTop, int32_t w, int32_t h) {
    m_spFillTexture->AddScreenRect(static_cast<int16_t>(iTop), static_cast<int16_t>(iLeft), static_cast<uint16_t>(w),
                                   static_cast<uint16_t>(h), 0, 0, kColor);
  };
  auto kBand = [&](int32_t iTop, int32_t h) {
    for (int32_t j = 0; j < iColumns; ++j) kTileAt(x + kTile * j, iTop, kTile, h);
    if (iRestWidth > 0) kTileAt(x + kTile * iColumns, iTop, iRestWidth, h);
  };
  for (int32_t i = 0; i < iRows; ++i) kBand(y + kTile * i, kTile);
  if (iRestHeight > 0) kBand(y + kTile * iRows, iRestHeight);
  m_spFillTexture->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
  Qd2DString::DrawToRenderer(pkContext, m_spFillTexture, 0, Qd2DString::DrawInfo());
}
