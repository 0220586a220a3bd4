#pragma once
// A texture: a chain of surface levels.
#include <cstdint>

#include "platform/d3d9/IDirect3DBaseTexture9.h"

class IDirect3DTexture9 : public IDirect3DBaseTexture9 {
 public:
  // Null when a level cannot be held.
  static IDirect3DTexture9* Create(IDirect3DDevice9* pkDevice, const D3DSURFACE_DESC& kTop, uint32_t uiLevels);

  HRESULT GetSurfaceLevel(uint32_t uiLevel, IDirect3DSurface9** ppkSurface);
  HRESULT LockRect(uint32_t uiLevel, D3DLOCKED_RECT* pkLocked, const RECT* pkRect, uint32_t uiFlags);
  HRESULT UnlockRect(uint32_t uiLevel);

 private:
  using IDirect3DBaseTexture9::IDirect3DBaseTexture9;
};
