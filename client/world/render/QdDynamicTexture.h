#pragma once
// A texture whose pixels the client writes on the CPU and uploads again when
// they change: 16-bit A4R4G4B4 texels (blue in the low four bits, alpha in
// the high four), one level. Unless made for pixels only, an engine texture
// shows the pixels; it keeps them after uploading, so that they can be
// uploaded again (after every change, and after a device reset).
#include <cstdint>

#include "engine/scene/NiTexture.h"
#include "engine/system/NiPointer.h"

class NiPixelData;
class NiSourceTexture;

class QdDynamicTexture {
 public:
  // Sides below 2 are reported, not refused.
  QdDynamicTexture(uint32_t uiWidth, uint32_t uiHeight, const NiTexture::FormatPrefs& kPrefs, bool bPixelsOnly);
  QdDynamicTexture(const QdDynamicTexture&) = delete;
  QdDynamicTexture& operator=(const QdDynamicTexture&) = delete;
  virtual ~QdDynamicTexture();

  // The first texel; null without pixels.
  uint16_t* GetPixels() const;
  // The texels (zeroed when asked) with the row pitch in bytes; null
  // without pixels.
  uint16_t* Lock(int32_t& iPitch, bool bClear);
  // Uploads the pixels again where the texture is on the device already;
  // nothing for pixels only.
  void Update();
  // Null for pixels only or when the engine texture could not be made.
  NiPointer<NiSourceTexture> GetSourceTexture() const;

  uint32_t GetWidth() const { return m_uiWidth; }
  uint32_t GetHeight() const { return m_uiHeight; }

 private:
  NiPointer<NiPixelData> m_spPixelData;
  NiPointer<NiSourceTexture> m_spTexture;
  uint32_t m_uiWidth;
  uint32_t m_uiHeight;
};
