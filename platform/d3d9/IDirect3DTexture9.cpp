#include "platform/d3d9/IDirect3DTexture9.h"

#include "platform/d3d9/IDirect3DSurface9.h"

IDirect3DTexture9* IDirect3DTexture9::Create(IDirect3DDevice9* pkDevice, const D3DSURFACE_DESC& kTop,
                                             uint32_t uiLevels) {
  auto* pkTexture = new IDirect3DTexture9(pkDevice, D3DRTYPE_TEXTURE, kTop, uiLevels, 1);
  if (!pkTexture->Build()) {
    pkTexture->Release();
    return nullptr;
  }
  return pkTexture;
}

HRESULT IDirect3DTexture9::GetSurfaceLevel(uint32_t uiLevel, IDirect3DSurface9** ppkSurface) {
  IDirect3DSurface9* pkSurface = Surface(0, uiLevel);
  if (!ppkSurface || !pkSurface) return D3DERR_INVALIDCALL;
  pkSurface->AddRef();
  *ppkSurface = pkSurface;
  return D3D_OK;
}

HRESULT IDirect3DTexture9::LockRect(uint32_t uiLevel, D3DLOCKED_RECT* pkLocked, const RECT* pkRect, uint32_t uiFlags) {
  IDirect3DSurface9* pkSurface = Surface(0, uiLevel);
  return pkSurface ? pkSurface->LockRect(pkLocked, pkRect, uiFlags) : D3DERR_INVALIDCALL;
}

HRESULT IDirect3DTexture9::UnlockRect(uint32_t uiLevel) {
  IDirect3DSurface9* pkSurface = Surface(0, uiLevel);
  return pkSurface ? pkSurface->UnlockRect() : D3DERR_INVALIDCALL;
}
