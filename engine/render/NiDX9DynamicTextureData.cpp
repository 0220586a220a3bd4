/*
 * Creates the texture that lives on the device and runs the write cycle on it: Lock hands out a
 * pointer, the caller fills the pixels, UnLock makes them usable for drawing. Whether
 * m_pkSystemMemory is set decides the path, since Written picks the twin when there is one and the
 * device texture otherwise. Create fills in the object, links it to the engine texture and enters
 * that texture in the renderer's list, which the destructor leaves again. m_bLocked keeps Lock and
 * UnLock strictly paired.
 */
#include "engine/render/NiDX9DynamicTextureData.h"

#include "engine/render/NiD3DUtility.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiDynamicTexture.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DTexture9.h"

NiDX9DynamicTextureData::NiDX9DynamicTextureData(NiDynamicTexture* pkTexture, NiDX9Renderer* pkRenderer)
    : NiDX9TextureData(pkTexture, pkRenderer, KIND_DYNAMIC) {}

NiDX9DynamicTextureData::~NiDX9DynamicTextureData() {
  // Undoes the RememberDynamicTexture call of Create, so the renderer's list does not keep a
  // texture whose data is gone.
  m_pkRenderer->ForgetDynamicTexture(m_pkTexture);
  if (m_pkSystemMemory) m_pkSystemMemory->Release();
}

NiDX9DynamicTextureData* NiDX9DynamicTextureData::Create(NiDynamicTexture* pkTexture, NiDX9Renderer* pkRenderer) {
  if (!pkTexture || !pkRenderer) return nullptr;
  if (pkTexture->IsTiled()) {
    NiRenderer::ReportWarning("NiDX9DynamicTextureData Failed> Can not create a tiled dynamic texture.\n");
    return nullptr;
  }
  const NiPixelFormatDesc* pkFormat =
      FindTargetFormat(*pkRenderer, NiDX9Renderer::TEXTURE_ROW, pkTexture->GetFormatPreferences());
  if (!pkFormat) return nullptr;
  const uint32_t uiWidth = pkTexture->GetWidth(), uiHeight = pkTexture->GetHeight();
  const D3DFORMAT eFormat = pkFormat->GetRendererFormat();
  const bool bDynamic = pkRenderer->SupportsDynamicTextures();
  IDirect3DDevice9* pkDevice = pkRenderer->GetD3DDevice();
  IDirect3DTexture9* pkTexture9 = nullptr;
  IDirect3DTexture9* pkTwin = nullptr;
  HRESULT hr = pkDevice->CreateTexture(uiWidth, uiHeight, 1, bDynamic ? D3DUSAGE_DYNAMIC : 0, eFormat,
                                       D3DPOOL_DEFAULT, &pkTexture9, nullptr);
  // UpdateTexture copies only from system memory to the default pool, so the twin needs the same
  // size, format and single level as the device texture.
  if (SUCCEEDED(hr) && !bDynamic)
    hr = pkDevice->CreateTexture(uiWidth, uiHeight, 1, 0, eFormat, D3DPOOL_SYSTEMMEM, &pkTwin, nullptr);
  if (FAILED(hr)) {
    NiRenderer::ReportWarning("NiDX9DynamicTextureData::CreateSurf> Failed CreateImageSurface - %s",
                              NiD3DUtility::GetD3DErrorName(hr));
    // When the twin is what failed, the device texture already exists and would leak without this
    // release.
    if (pkTexture9) pkTexture9->Release();
    return nullptr;
  }
  auto* pkData = new NiDX9DynamicTextureData(pkTexture, pkRenderer);
  pkData->m_kFormat = *pkFormat;
  pkData->m_usLevels = 1;
  pkData->m_uiWidth = uiWidth;
  pkData->m_uiHeight = uiHeight;
  // Whole bytes per pixel times the area: 32 bits at 256 x 128 gives 4 x 256 x 128 = 131072.
  pkData->m_uiByteSize = pkFormat->GetBitsPerPixel() / 8 * uiWidth * uiHeight;
  pkData->SetD3DTexture(pkTexture9);
  pkData->m_pkSystemMemory = pkTwin;
  pkTexture->SetRendererData(pkData);
  pkRenderer->RememberDynamicTexture(pkTexture);
  return pkData;
}

IDirect3DTexture9* NiDX9DynamicTextureData::Written() const {
  return m_pkSystemMemory ? m_pkSystemMemory : static_cast<IDirect3DTexture9*>(m_pkD3DTexture);
}

void* NiDX9DynamicTextureData::Lock(int32_t& iPitch) {
  iPitch = 0;
  if (m_bLocked || !m_pkD3DTexture) return nullptr;
  D3DLOCKED_RECT kLocked{};
  // Discard is valid only on a texture made with dynamic usage, and it drops the old contents, so
  // the caller must write all the pixels. The twin is locked without flags.
  const HRESULT hr = Written()->LockRect(0, &kLocked, nullptr, m_pkSystemMemory ? 0 : D3DLOCK_DISCARD);
  if (FAILED(hr)) {
    NiRenderer::ReportWarning("NiDX9Renderer::LockDynamicTexture Failed> LockRect - %s",
                              NiD3DUtility::GetD3DErrorName(hr));
    return nullptr;
  }
  iPitch = kLocked.Pitch;
  m_bLocked = true;
  return kLocked.pBits;
}

bool NiDX9DynamicTextureData::UnLock() {
  if (!m_bLocked) return false;
  HRESULT hr = Written()->UnlockRect(0);
  if (FAILED(hr)) {
    NiRenderer::ReportWarning("NiDX9Renderer::UnLockDynamicTexture Failed> UnlockRect - %s",
                              NiD3DUtility::GetD3DErrorName(hr));
    return false;
  }
  // Cleared only after UnlockRect succeeds, so after a failure the texture still counts as locked
  // and UnLock may be called again. A failed UpdateTexture below also returns false, but by then
  // the lock has ended.
  m_bLocked = false;
  if (m_pkSystemMemory) {
    hr = m_pkRenderer->GetD3DDevice()->UpdateTexture(m_pkSystemMemory, m_pkD3DTexture);
    if (FAILED(hr)) {
      NiRenderer::ReportWarning("NiDX9Renderer::UnLockDynamicTexture Failed> UpdateTexture - %s",
                                NiD3DUtility::GetD3DErrorName(hr));
      return false;
    }
  }
  return true;
}
