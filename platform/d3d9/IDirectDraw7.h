#pragma once
// DirectDraw 7 as far as the computer check asks it: the video memory of
// the machine's first adapter (D3D9AdapterSetup::uiVideoMemoryMB). Every
// kind of surface is answered from that one figure, and the free amount is
// the whole of it: the stand-in keeps no budget of what resources hold.
#include <cstdint>

#include "platform/d3d9/D3D9Object.h"
#include "platform/win32/ComTypes.h"
#include "platform/win32/Guid.h"

// The surface capability words of a video-memory query.
struct DDSCAPS2 {
  uint32_t dwCaps = 0;
  uint32_t dwCaps2 = 0;
  uint32_t dwCaps3 = 0;
  uint32_t dwCaps4 = 0;
};

constexpr uint32_t DDSCAPS_OFFSCREENPLAIN = 0x00000040;
constexpr uint32_t DDSCAPS_TEXTURE = 0x00001000;
constexpr uint32_t DDSCAPS_3DDEVICE = 0x00002000;
constexpr uint32_t DDSCAPS_VIDEOMEMORY = 0x00004000;
constexpr uint32_t DDSCAPS_LOCALVIDMEM = 0x10000000;

constexpr HRESULT DD_OK = 0;
constexpr HRESULT DDERR_INVALIDPARAMS = static_cast<HRESULT>(0x80070057);
constexpr HRESULT DDERR_NODIRECTDRAWHW = static_cast<HRESULT>(0x88760233);
constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110);

extern const GUID IID_IDirectDraw7;

class IDirectDraw7 : public D3D9Object {
 public:
  // Total and free bytes of the memory the capability words ask for; each
  // out value may be null.
  HRESULT GetAvailableVidMem(const DDSCAPS2* pkCaps, uint32_t* puiTotal, uint32_t* puiFree) const;

 private:
  friend HRESULT DirectDrawCreateEx(const GUID* pkDriver, void** ppvOut, const GUID& kInterface, void* pkOuter);
  explicit IDirectDraw7(uint32_t uiBytes) : m_uiBytes(uiBytes) {}

  uint32_t m_uiBytes;
};

// The object of the primary display driver (a null driver GUID) for the
// interface IID_IDirectDraw7; fails as the machine is set up: without an
// adapter, for another driver or interface, with an outer object, or when
// the failure D3D9Call::DirectDrawCreate is armed.
HRESULT DirectDrawCreateEx(const GUID* pkDriver, void** ppvOut, const GUID& kInterface, void* pkOuter);
