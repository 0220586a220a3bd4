/*
 * Turns level 0 of a texture, or of one cube face, into a colour buffer. Both factories fetch the
 * surface and pass it with the result code to Wrap, which takes in the surface, adds a texture
 * reference and attaches the data to the caller's buffer. That reference ends in ReleaseReferences
 * or, failing that, in the destructor.
 */
#include "engine/render/NiDX9TextureBufferData.h"

#include "engine/render/NiD3DUtility.h"
#include "engine/scene/NiRenderer.h"
#include "platform/d3d9/IDirect3DCubeTexture9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9/IDirect3DTexture9.h"

NiImplementTypeRecord(NiDX9TextureBufferData, NiDX92DBufferData);

NiDX9TextureBufferData* NiDX9TextureBufferData::Create(IDirect3DTexture9* pkTexture, Ni2DBuffer*& rpkBuffer) {
  if (!pkTexture) return nullptr;
  IDirect3DSurface9* pkSurface = nullptr;
  const HRESULT hr = pkTexture->GetSurfaceLevel(0, &pkSurface);
  return Wrap(pkTexture, hr, pkSurface, rpkBuffer);
}

NiDX9TextureBufferData* NiDX9TextureBufferData::CreateCubeFace(IDirect3DCubeTexture9* pkTexture, uint32_t uiFace,
                                                               Ni2DBuffer*& rpkBuffer) {
  if (!pkTexture) return nullptr;
  IDirect3DSurface9* pkSurface = nullptr;
  const HRESULT hr = pkTexture->GetCubeMapSurface(uiFace, 0, &pkSurface);
  return Wrap(pkTexture, hr, pkSurface, rpkBuffer);
}

NiDX9TextureBufferData* NiDX9TextureBufferData::Wrap(IDirect3DBaseTexture9* pkTexture, HRESULT hrSurface,
                                                     IDirect3DSurface9* pkSurface, Ni2DBuffer*& rpkBuffer) {
  // Neither factory checks its own fetch, so a failure of either ends in this warning, with
  // rpkBuffer untouched.
  if (FAILED(hrSurface)) {
    NiRenderer::ReportWarning("NiDX9TextureBufferData::Create> FAILED- GetSurfaceLevel - %s",
                              NiD3DUtility::GetD3DErrorName(hrSurface));
    return nullptr;
  }
  auto* pkData = new NiDX9TextureBufferData;
  D3DSURFACE_DESC kDesc{};
  if (!pkData->AdoptSurface(pkSurface, kDesc)) {
    NiRenderer::ReportWarning("NiDX9TextureBufferData::Create> FAILED- m_pkSurface::GetDesc - %s",
                              NiD3DUtility::GetD3DErrorName(D3DERR_INVALIDCALL));
    delete pkData;
    return nullptr;
  }
  // Added only after the surface has been described, so the failure paths above have no texture
  // reference to give back.
  pkTexture->AddRef();
  pkData->m_pkTexture = pkTexture;
  Attach(pkData, rpkBuffer, false, kDesc);
  return pkData;
}

NiDX9TextureBufferData::~NiDX9TextureBufferData() {
  if (m_pkTexture) m_pkTexture->Release();
}

void NiDX9TextureBufferData::ReleaseReferences() {
  NiDX92DBufferData::ReleaseReferences();
  if (m_pkTexture) m_pkTexture->Release();
  // Cleared because the destructor tests the same pointer and would otherwise release the texture
  // a second time.
  m_pkTexture = nullptr;
}
