#pragma once
// A texture the application writes into directly, whole, between Lock and
// UnLock; its device copy is made by the renderer when it is created.
#include <cstdint>

#include "engine/scene/NiTexture.h"

class NiRenderer;

class NiDynamicTexture : public NiTexture {
  NiDeclareTypeRecord

 public:
  // Null without a renderer, for a zero side, or when the renderer cannot
  // make the device data. A tiled texture is refused by renderers that
  // cannot tile dynamic textures.
  static NiDynamicTexture* Create(uint32_t uiWidth, uint32_t uiHeight, NiRenderer* pkRenderer,
                                  const FormatPrefs& kPrefs = GetDefaultFormatPreferences(), bool bTiled = false);

  uint32_t GetWidth() const override { return m_uiWidth; }
  uint32_t GetHeight() const override { return m_uiHeight; }
  bool IsTiled() const { return m_bTiled; }

  // The pixels for writing through the current renderer, with the bytes
  // per row in iPitch; null (pitch 0) when they cannot be had.
  void* Lock(int32_t& iPitch);
  bool UnLock();

 private:
  NiDynamicTexture() = default;

  uint32_t m_uiWidth = 0;
  uint32_t m_uiHeight = 0;
  bool m_bTiled = false;
};
