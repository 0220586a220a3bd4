#include "platform/d3d9/IDirect3DSwapChain9.h"

#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"

IDirect3DSwapChain9* IDirect3DSwapChain9::Create(IDirect3DDevice9* pkDevice, const D3DPRESENT_PARAMETERS& kParams) {
  auto* pkChain = new IDirect3DSwapChain9(pkDevice, kParams);
  if (!pkChain->m_pkBackBuffer) {
    pkChain->Release();
    return nullptr;
  }
  return pkChain;
}

IDirect3DSwapChain9::IDirect3DSwapChain9(IDirect3DDevice9* pkDevice, const D3DPRESENT_PARAMETERS& kParams)
    : IDirect3DResource9(pkDevice, D3DPOOL_DEFAULT, D3DUSAGE_RENDERTARGET), m_kParams(kParams) {
  const D3DSURFACE_DESC kDesc = {kParams.BackBufferFormat, D3DRTYPE_SURFACE, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT,
                                 kParams.MultiSampleType, kParams.MultiSampleQuality, kParams.BackBufferWidth,
                                 kParams.BackBufferHeight};
  m_pkBackBuffer = IDirect3DSurface9::Create(nullptr, this, kDesc,
                                             (kParams.Flags & D3DPRESENTFLAG_LOCKABLE_BACKBUFFER) != 0);
}

IDirect3DSwapChain9::~IDirect3DSwapChain9() { delete m_pkBackBuffer; }

HRESULT IDirect3DSwapChain9::Present(const RECT*, const RECT*, HWND hOverride, const void*, uint32_t) {
  IDirect3DDevice9* pkDevice = GetDeviceRaw();
  if (!pkDevice) return D3DERR_INVALIDCALL;
  return pkDevice->PresentSurface(*m_pkBackBuffer, hOverride ? hOverride : m_kParams.hDeviceWindow);
}

HRESULT IDirect3DSwapChain9::GetBackBuffer(uint32_t uiIndex, uint32_t, IDirect3DSurface9** ppkSurface) {
  if (!ppkSurface || uiIndex >= (m_kParams.BackBufferCount == 0 ? 1 : m_kParams.BackBufferCount))
    return D3DERR_INVALIDCALL;
  m_pkBackBuffer->AddRef();
  *ppkSurface = m_pkBackBuffer;
  return D3D_OK;
}

HRESULT IDirect3DSwapChain9::GetPresentParameters(D3DPRESENT_PARAMETERS* pkParams) const {
  if (!pkParams) return D3DERR_INVALIDCALL;
  *pkParams = m_kParams;
  return D3D_OK;
}
