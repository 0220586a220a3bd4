#pragma once
// A cube texture: six faces of surface levels.
#include <cstdint>

#include "platform/d3d9/IDirect3DBaseTexture9.h"

class IDirect3DCubeTexture9 : public IDirect3DBaseTexture9 {
 public:
  // Null when a level cannot be held.
  static IDirect3DCubeTexture9* Create(IDirect3DDevice9* pkDevice, const D3DSURFACE_DESC& kTop, uint32_t uiLevels);

  HRESULT GetCubeMapSurface(uint32_t uiFace, uint32_t uiLevel, IDirect3DSurface9** ppkSurface);

 private:
  using IDirect3DBaseTexture9::IDirect3DBaseTexture9;
};
