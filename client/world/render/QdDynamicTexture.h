#pragma once
// A CPU-written texture of 16-bit A4R4G4B4 texels (blue in the low four
// bits): the pixels live in memory, and unless made for pixels only an
// engine texture shows them, refreshed on the device after each Unlock.
#include <cstdint>

#include "engine/scene/NiTexture.h"
#include "engine/system/NiPointer.h"

class NiPixelData;
class NiSourceTexture;

class QdDynamicTexture {
 public:
  QdDynamicTexture(uint32_t uiWidth, uint32_t uiHeight, const NiTexture::FormatPrefs& kPrefs, bool bPixelDataOnly);
  QdDynamicTexture(const QdDynamicTexture&) = delete;
  QdDynamicTexture& operator=(const QdDynamicTexture&) = delete;
  ~QdDynamicTexture();

  // The pixels (zeroed when asked) with the row pitch in bytes; null
  // without pixels.
  uint16_t* Lock(int32_t& iPitch, bool bClear);
  // The device copy is refreshed before the next draw.
  void Unlock();

  uint32_t GetWidth() const { return m_uiWidth; }
  uint32_t GetHeight() const { return m_uiHeight; }
  const uint16_t* GetPixels() const;
  // A new reference; null for a page of pixels only.
  NiPointer<NiSourceTexture> GetSourceTexture() const;

 private:
  uint32_t m_uiWidth;
  uint32_t m_uiHeight;
  NiPointer<NiPixelData> m_spPixels;
  NiPointer<NiSourceTexture> m_spTexture;
};
