#include "client/world/render/QdDynamicTextureMan.h"

#include <algorithm>

#include "client/world/render/QdDynamicTexture.h"
#include "engine/scene/NiSourceTexture.h"

QdDynamicTextureMan g_DynamicTextureMan;

// Shut-down destroys the textures while the engine still runs; what is left
// at exit would outlive the engine and its renderer, so it is not touched.
QdDynamicTextureMan::~QdDynamicTextureMan() = default;

QdDynamicTexture* QdDynamicTextureMan::Create(uint32_t uiWidth, uint32_t uiHeight, const NiTexture::FormatPrefs& kPrefs,
                                              bool bPixelsOnly) {
  auto* pkTexture = new QdDynamicTexture(uiWidth, uiHeight, kPrefs, bPixelsOnly);
  if (!bPixelsOnly && !pkTexture->GetSourceTexture()) {
    delete pkTexture;
    return nullptr;
  }
  m_kTextures.push_back(pkTexture);
  return pkTexture;
}

void QdDynamicTextureMan::Destroy(QdDynamicTexture* pkTexture) {
  const auto kFound = std::find(m_kTextures.begin(), m_kTextures.end(), pkTexture);
  if (kFound == m_kTextures.end()) return;
  delete *kFound;
  m_kTextures.erase(kFound);
}

void QdDynamicTextureMan::UpdateAll() {
  for (QdDynamicTexture* pkTexture : m_kTextures) pkTexture->Update();
}

void QdDynamicTextureMan::DestroyAll() {
  for (QdDynamicTexture* pkTexture : m_kTextures) delete pkTexture;
  m_kTextures.clear();
  m_bAlive = false;
}
