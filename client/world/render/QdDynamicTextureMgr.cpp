/*
 * Hands out raw pointers to textures it owns through unique_ptr. The vector may move its entries
 * as it grows, but the textures stay where they are, so those pointers hold until Destroy or
 * program exit.
 */
#include "client/world/render/QdDynamicTextureMgr.h"

#include <algorithm>

#include "client/world/render/QdDynamicTexture.h"
#include "engine/scene/NiSourceTexture.h"

QdDynamicTextureMgr& QdDynamicTextureMgr::Instance() {
  static QdDynamicTextureMgr kInstance;
  return kInstance;
}

QdDynamicTexture* QdDynamicTextureMgr::Create(uint32_t uiWidth, uint32_t uiHeight,
                                              const NiTexture::FormatPrefs& kPrefs, bool bPixelDataOnly) {
  // Being inactive only stops new textures; those already made remain and can still be destroyed.
  if (!m_bActive || uiWidth < 2 || uiHeight < 2) return nullptr;
  auto spTexture = std::make_unique<QdDynamicTexture>(uiWidth, uiHeight, kPrefs, bPixelDataOnly);
  if (!bPixelDataOnly && !spTexture->GetSourceTexture()) return nullptr;
  m_kTextures.push_back(std::move(spTexture));
  return m_kTextures.back().get();
}

void QdDynamicTextureMgr::Destroy(QdDynamicTexture* pkTexture) {
  m_kTextures.erase(std::remove_if(m_kTextures.begin(), m_kTextures.end(),
                                   [pkTexture](const std::unique_ptr<QdDynamicTexture>& spOwned) {
                                     return spOwned.get() == pkTexture;
                                   }),
                    m_kTextures.end());
}
