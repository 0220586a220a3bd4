/*
 * Makes a one-level texture that can be rendered to and ties it to the colour buffer of a rendered
 * texture. Create chooses a format, makes the texture and its buffer record, and registers the
 * result with the renderer last, when nothing can fail any more. The destructor undoes these ties
 * and also serves as the clean-up of a failed Create.
 */
#include "engine/render/NiDX9RenderedTextureData.h"

#include "engine/render/NiD3DUtility.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9TextureBufferData.h"
#include "engine/scene/NiRenderedTexture.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DTexture9.h"

NiDX9RenderedTextureData::NiDX9RenderedTextureData(NiRenderedTexture* pkTexture, NiDX9Renderer* pkRenderer)
    : NiDX9TextureData(pkTexture, pkRenderer, KIND_RENDERED) {}

NiDX9RenderedTextureData::~NiDX9RenderedTextureData() {
  m_pkRenderer->ForgetRenderedTexture(m_pkTexture);
  auto* pkRecord = m_spBuffer ? dynamic_cast<NiDX9TextureBufferData*>(m_spBuffer->GetRendererData()) : nullptr;
  // The buffer may have been given a record of another texture since; that one is left alone.
  if (pkRecord && pkRecord->GetTexture() == m_pkD3DTexture) m_spBuffer->SetRendererData(nullptr);
}

NiDX9RenderedTextureData* NiDX9RenderedTextureData::Create(NiRenderedTexture* pkTexture, NiDX9Renderer* pkRenderer) {
  Ni2DBuffer* pkBuffer = pkTexture ? pkTexture->GetBuffer() : nullptr;
  if (!pkBuffer || !pkRenderer) return nullptr;
  const NiPixelFormatDesc* pkFormat =
      FindTargetFormat(*pkRenderer, NiDX9Renderer::TARGET_ROW, pkTexture->GetFormatPreferences());
  if (!pkFormat) return nullptr;
  IDirect3DTexture9* pkD3DTexture = nullptr;
  const HRESULT hr = pkRenderer->GetD3DDevice()->CreateTexture(
      pkBuffer->GetWidth(), pkBuffer->GetHeight(), 1, D3DUSAGE_RENDERTARGET, pkFormat->GetRendererFormat(),
      D3DPOOL_DEFAULT, &pkD3DTexture, nullptr);
  if (FAILED(hr)) {
    NiRenderer::ReportWarning("NiDX9RenderedTextureData::CreateSurf> Failed CreateImageSurface - %s",
                              NiD3DUtility::GetD3DErrorName(hr));
    return nullptr;
  }
  auto* pkData = new NiDX9RenderedTextureData(pkTexture, pkRenderer);
  // A copy, because the renderer rebuilds its format table after a device reset and the pointer
  // would not survive that.
  pkData->m_kFormat = *pkFormat;
  pkData->m_usLevels = 1;
  pkData->m_uiWidth = pkBuffer->GetWidth();
  pkData->m_uiHeight = pkBuffer->GetHeight();
  // Texture and buffer are both set before the record is made, so that the destructor can compare
  // and detach it.
  pkData->SetD3DTexture(pkD3DTexture);
  pkData->m_spBuffer = pkBuffer;
  if (!NiDX9TextureBufferData::Create(pkD3DTexture, pkBuffer)) {
    NiRenderer::ReportWarning("NiDX9RenderedTextureData::Create> Failed NiDX92DBufferData::Create - %s", "");
    delete pkData;
    return nullptr;
  }
  pkTexture->SetRendererData(pkData);
  pkRenderer->RememberRenderedTexture(pkTexture);
  return pkData;
}
