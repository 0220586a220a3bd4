/*
 * Makes six-faced textures on top of the shared surface chains and hands out single faces by
 * reference.
 */
#include "platform/d3d9/IDirect3DCubeTexture9.h"

#include "platform/d3d9/IDirect3DSurface9.h"

IDirect3DCubeTexture9* IDirect3DCubeTexture9::Create(IDirect3DDevice9* pkDevice, const D3DSURFACE_DESC& kTop,
                                                     uint32_t uiLevels) {
  auto* pkTexture = new IDirect3DCubeTexture9(pkDevice, D3DRTYPE_CUBETEXTURE, kTop, uiLevels, 6);
  if (!pkTexture->Build()) {
    pkTexture->Release();
    return nullptr;
  }
  return pkTexture;
}

HRESULT IDirect3DCubeTexture9::GetCubeMapSurface(uint32_t uiFace, uint32_t uiLevel, IDirect3DSurface9** ppkSurface) {
  IDirect3DSurface9* pkSurface = Surface(uiFace, uiLevel);
  if (!ppkSurface || !pkSurface) return D3DERR_INVALIDCALL;
  // Surface gives no reference, so the caller's is added here. On failure ppkSurface is left
  // unwritten.
  pkSurface->AddRef();
  *ppkSurface = pkSurface;
  return D3D_OK;
}
