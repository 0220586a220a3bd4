/*
 * Builds renderer data from an existing Direct3D texture and links it to the engine texture, whose
 * size and renderer data are set only on success.
 */
#include "engine/render/NiDX9Direct3DTextureData.h"

#include "engine/render/NiDX9Direct3DTexture.h"

NiDX9Direct3DTextureData::NiDX9Direct3DTextureData(NiDX9Direct3DTexture* pkTexture, NiDX9Renderer* pkRenderer)
    : NiDX9TextureData(pkTexture, pkRenderer, 0) {}

NiDX9Direct3DTextureData* NiDX9Direct3DTextureData::Create(NiDX9Direct3DTexture* pkTexture,
                                                           NiDX9Renderer* pkRenderer,
                                                           IDirect3DBaseTexture9* pkD3DTexture) {
  if (!pkTexture || !pkRenderer) return nullptr;
  auto* pkData = new NiDX9Direct3DTextureData(pkTexture, pkRenderer);
  if (!pkData->InitializeFromD3DTexture(pkD3DTexture)) {
    // The texture is given the data only further down, so on failure it has to be deleted by hand
    // here.
    delete pkData;
    return nullptr;
  }
  pkTexture->SetSize(pkData->GetWidth(), pkData->GetHeight());
  pkTexture->SetRendererData(pkData);
  return pkData;
}
