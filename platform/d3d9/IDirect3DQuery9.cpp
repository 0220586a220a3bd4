/*
 * Checks arguments first, then, under the device's call lock, reports the call to the backend;
 * results come from the device, as the query itself records no begin or end.
 */
#include "platform/d3d9/IDirect3DQuery9.h"

#include <cstring>

#include "platform/d3d9/D3D9Backend.h"
#include "platform/d3d9/IDirect3DDevice9.h"

HRESULT IDirect3DQuery9::Issue(uint32_t uiFlags) {
  if (uiFlags != D3DISSUE_BEGIN && uiFlags != D3DISSUE_END) return D3DERR_INVALIDCALL;
  const auto kCall = m_kDevice.CallLock();
  m_kDevice.Backend().OnCall("Issue", {uiFlags});
  return D3D_OK;
}

HRESULT IDirect3DQuery9::GetData(void* pvData, uint32_t uiSize, uint32_t uiFlags) {
  if (uiSize != 0 && (uiSize != sizeof(uint32_t) || !pvData)) return D3DERR_INVALIDCALL;
  const auto kCall = m_kDevice.CallLock();
  m_kDevice.Backend().OnCall("GetData", {uiFlags});
  uint32_t uiPixels = 0;
  const HRESULT hr = m_kDevice.NextQueryAnswer(uiPixels);
  // Any result but D3D_OK leaves pvData untouched, so callers must test it first.
  if (hr == D3D_OK && uiSize) std::memcpy(pvData, &uiPixels, sizeof uiPixels);
  return hr;
}
