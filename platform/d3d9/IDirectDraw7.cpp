#include "platform/d3d9/IDirectDraw7.h"

#include <algorithm>

#include "platform/d3d9/D3D9Machine.h"

const GUID IID_IDirectDraw7 = {0x15E65EC0, 0x3B9C, 0x11D2, {0xB9, 0x2F, 0x00, 0x60, 0x97, 0x97, 0xEA, 0x5B}};

HRESULT IDirectDraw7::GetAvailableVidMem(const DDSCAPS2* pkCaps, uint32_t* puiTotal, uint32_t* puiFree) const {
  if (pkCaps == nullptr) return DDERR_INVALIDPARAMS;
  if (puiTotal != nullptr) *puiTotal = m_uiBytes;
  if (puiFree != nullptr) *puiFree = m_uiBytes;
  return DD_OK;
}

HRESULT DirectDrawCreateEx(const GUID* pkDriver, void** ppvOut, const GUID& kInterface, void* pkOuter) {
  if (ppvOut == nullptr) return DDERR_INVALIDPARAMS;
  *ppvOut = nullptr;
  if (pkOuter != nullptr) return CLASS_E_NOAGGREGATION;
  if (kInterface != IID_IDirectDraw7 || (pkDriver != nullptr && *pkDriver != GUID{})) return DDERR_INVALIDPARAMS;
  D3D9Machine& kMachine = D3D9Machine::Get();
  if (const HRESULT hr = kMachine.m_kFaults.Check(D3D9Call::DirectDrawCreate); FAILED(hr)) return hr;
  if (kMachine.m_kAdapters.empty()) return DDERR_NODIRECTDRAWHW;
  // The answer is in bytes of 32 bits: 4 GB and more is told as the most it holds.
  const uint64_t ulBytes = uint64_t{kMachine.m_kAdapters.front().uiVideoMemoryMB} * 1024 * 1024;
  *ppvOut = new IDirectDraw7(static_cast<uint32_t>(std::min<uint64_t>(ulBytes, UINT32_MAX)));
  return DD_OK;
}
