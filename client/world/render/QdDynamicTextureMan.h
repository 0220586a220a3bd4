#pragma once
// Makes, owns and destroys the dynamic textures (the text layer's pages), and
// uploads them all again after the device was reset. Alive from program
// start until DestroyAll at shut-down; the text layer makes no texture once
// it is not.
#include <cstdint>
#include <list>

#include "engine/scene/NiTexture.h"

class QdDynamicTexture;

class QdDynamicTextureMan {
 public:
  QdDynamicTextureMan() = default;
  QdDynamicTextureMan(const QdDynamicTextureMan&) = delete;
  QdDynamicTextureMan& operator=(const QdDynamicTextureMan&) = delete;
  ~QdDynamicTextureMan();

  // Null when the engine texture cannot be made (never for pixels only).
  QdDynamicTexture* Create(uint32_t uiWidth, uint32_t uiHeight, const NiTexture::FormatPrefs& kPrefs, bool bPixelsOnly);
  // Deletes a texture of this manager; any other pointer changes nothing.
  void Destroy(QdDynamicTexture* pkTexture);
  void UpdateAll();
  void DestroyAll();
  bool IsAlive() const { return m_bAlive; }
  size_t GetCount() const { return m_kTextures.size(); }

 private:
  std::list<QdDynamicTexture*> m_kTextures;
  bool m_bAlive = true;
};

extern QdDynamicTextureMan g_DynamicTextureMan;
