#pragma once
// The Direct3D object: answers what the configured machine offers (adapters,
// modes, capabilities, formats, depth matches, multisample types) and
// creates devices, refusing what the machine refuses.
#include <cstdint>

#include "platform/d3d9/D3D9Object.h"
#include "platform/d3d9/D3D9Types.h"

class IDirect3DDevice9;
struct D3D9AdapterSetup;

class IDirect3D9 : public D3D9Object {
 public:
  uint32_t GetAdapterCount() const;
  HRESULT GetAdapterIdentifier(uint32_t uiAdapter, uint32_t uiFlags, D3DADAPTER_IDENTIFIER9* pkIdentifier) const;
  uint32_t GetAdapterModeCount(uint32_t uiAdapter, D3DFORMAT eFormat) const;
  HRESULT EnumAdapterModes(uint32_t uiAdapter, D3DFORMAT eFormat, uint32_t uiMode, D3DDISPLAYMODE* pkMode) const;
  HRESULT GetAdapterDisplayMode(uint32_t uiAdapter, D3DDISPLAYMODE* pkMode) const;
  HRESULT GetDeviceCaps(uint32_t uiAdapter, uint32_t uiDeviceType, D3DCAPS9* pkCaps) const;
  HRESULT CheckDeviceType(uint32_t uiAdapter, uint32_t uiDeviceType, D3DFORMAT eDisplay, D3DFORMAT eBackBuffer,
                          int32_t bWindowed) const;
  HRESULT CheckDeviceFormat(uint32_t uiAdapter, uint32_t uiDeviceType, D3DFORMAT eAdapterFormat, uint32_t uiUsage,
                            uint32_t uiResourceType, D3DFORMAT eFormat) const;
  HRESULT CheckDepthStencilMatch(uint32_t uiAdapter, uint32_t uiDeviceType, D3DFORMAT eAdapterFormat,
                                 D3DFORMAT eTargetFormat, D3DFORMAT eDepthFormat) const;
  HRESULT CheckDeviceMultiSampleType(uint32_t uiAdapter, uint32_t uiDeviceType, D3DFORMAT eFormat, int32_t bWindowed,
                                     uint32_t uiType, uint32_t* puiQualityLevels) const;
  // May lower pkParams->BackBufferCount when it refuses a count.
  HRESULT CreateDevice(uint32_t uiAdapter, uint32_t uiDeviceType, HWND hFocus, uint32_t uiBehaviour,
                       D3DPRESENT_PARAMETERS* pkParams, IDirect3DDevice9** ppkDevice);

 private:
  friend IDirect3D9* Direct3DCreate9(uint32_t uiSdkVersion);
  IDirect3D9() = default;

  // The device type's capabilities; null when the adapter or type is absent.
  const D3DCAPS9* Caps(uint32_t uiAdapter, uint32_t uiDeviceType) const;
  const D3D9AdapterSetup* Adapter(uint32_t uiAdapter) const;
  HRESULT CheckPresentParameters(uint32_t uiAdapter, uint32_t uiDeviceType, D3DPRESENT_PARAMETERS& kParams) const;
};

// Null for another SDK version or when a failure is armed.
IDirect3D9* Direct3DCreate9(uint32_t uiSdkVersion);
