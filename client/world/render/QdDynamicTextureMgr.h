#pragma once
// Makes and owns the CPU-written texture pages; inactive (nothing can be
// made) until the device exists, and again after it is released.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/NiTexture.h"

class QdDynamicTexture;

class QdDynamicTextureMgr {
 public:
  static QdDynamicTextureMgr& Instance();

  // Null while inactive, for a side below 2, or when the engine texture
  // cannot be made.
  QdDynamicTexture* Create(uint32_t uiWidth, uint32_t uiHeight, const NiTexture::FormatPrefs& kPrefs,
                           bool bPixelDataOnly);
  // Deletes a texture this manager made; others are left alone.
  void Destroy(QdDynamicTexture* pkTexture);

  bool IsActive() const { return m_bActive; }
  void SetActive(bool bActive) { m_bActive = bActive; }
  size_t GetCount() const { return m_kTextures.size(); }

 private:
  bool m_bActive = false;
  std::vector<std::unique_ptr<QdDynamicTexture>> m_kTextures;
};
