#pragma once
// An additional swap chain for another window: its own back buffer, which
// its Present hands to the backend. A default-pool object: a device reset
// is refused while one lives.
#include <cstdint>

#include "platform/d3d9/D3D9Types.h"
#include "platform/d3d9/IDirect3DResource9.h"

class IDirect3DSurface9;

class IDirect3DSwapChain9 : public IDirect3DResource9 {
 public:
  // Null when the back buffer cannot be held.
  static IDirect3DSwapChain9* Create(IDirect3DDevice9* pkDevice, const D3DPRESENT_PARAMETERS& kParams);

  HRESULT Present(const RECT* pkSource, const RECT* pkDest, HWND hOverride, const void* pkDirty, uint32_t uiFlags);
  HRESULT GetBackBuffer(uint32_t uiIndex, uint32_t uiType, IDirect3DSurface9** ppkSurface);
  HRESULT GetPresentParameters(D3DPRESENT_PARAMETERS* pkParams) const;

 private:
  IDirect3DSwapChain9(IDirect3DDevice9* pkDevice, const D3DPRESENT_PARAMETERS& kParams);
  ~IDirect3DSwapChain9() override;

  D3DPRESENT_PARAMETERS m_kParams;
  IDirect3DSurface9* m_pkBackBuffer = nullptr;
};
