/*
 * Creates a texture whose device data the renderer makes at once, then passes locking and
 * unlocking to the current renderer.
 */
#include "engine/scene/NiDynamicTexture.h"

#include "engine/scene/NiRenderer.h"

NiImplementTypeRecord(NiDynamicTexture, NiTexture);

NiDynamicTexture* NiDynamicTexture::Create(uint32_t uiWidth, uint32_t uiHeight, NiRenderer* pkRenderer,
                                           const FormatPrefs& kPrefs, bool bTiled) {
  if (!pkRenderer || uiWidth == 0 || uiHeight == 0) return nullptr;
  auto* pkTexture = new NiDynamicTexture;
  pkTexture->m_kFormatPrefs = kPrefs;
  pkTexture->m_uiWidth = uiWidth;
  pkTexture->m_uiHeight = uiHeight;
  pkTexture->m_bTiled = bTiled;
  // The renderer gets only the texture pointer, so the size, format and tiling must be set before
  // this call.
  if (!pkRenderer->CreateDynamicTextureRendererData(pkTexture)) {
    delete pkTexture;
    return nullptr;
  }
  return pkTexture;
}

void* NiDynamicTexture::Lock(int32_t& iPitch) {
  // Cleared first, so a missing renderer leaves pitch 0 beside the null result.
  iPitch = 0;
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  return pkRenderer ? pkRenderer->LockDynamicTexture(GetRendererData(), iPitch) : nullptr;
}

bool NiDynamicTexture::UnLock() {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  return pkRenderer && pkRenderer->UnLockDynamicTexture(GetRendererData());
}
