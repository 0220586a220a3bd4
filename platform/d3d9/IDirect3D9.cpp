/*
 * Answers what each configured adapter can do and creates devices from the machine-wide
 * D3D9Machine setup, which holds the adapters, the sets of refused formats and the armed faults.
 * Queries look an adapter up by index, then its capabilities by device type, and stop there when
 * either is absent. The Check methods treat what the machine does not list as refused as
 * supported, within the basic format rules. CreateDevice runs the same checks over the
 * presentation parameters, so a device is built just from settings those checks accept.
 */
#include "platform/d3d9/IDirect3D9.h"

#include <cstdio>
#include <cstring>

#include "platform/d3d9/D3D9Backend.h"
#include "platform/d3d9/D3D9Format.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {

const D3D9Machine& Machine() { return D3D9Machine::Get(); }

// Bit n-1 of the mask stands for multisample type n. A format without an entry of its own gets the
// machine's default mask.
uint16_t MultisampleMask(D3DFORMAT eFormat) {
  auto kIt = Machine().m_kMultisampleMasks.find(eFormat);
  return kIt == Machine().m_kMultisampleMasks.end() ? Machine().m_usDefaultMultisampleMask : kIt->second;
}

}  // namespace

IDirect3D9* Direct3DCreate9(uint32_t uiSdkVersion) {
  if (uiSdkVersion != D3D_SDK_VERSION) return nullptr;
  if (FAILED(D3D9Machine::Get().m_kFaults.Check(D3D9Call::Direct3DCreate))) return nullptr;
  return new IDirect3D9();
}

// Null for an index past the last adapter. The pointer leads into the machine's own vector, so it
// holds while that list is unchanged.
const D3D9AdapterSetup* IDirect3D9::Adapter(uint32_t uiAdapter) const {
  return uiAdapter < Machine().m_kAdapters.size() ? &Machine().m_kAdapters[uiAdapter] : nullptr;
}

const D3DCAPS9* IDirect3D9::Caps(uint32_t uiAdapter, uint32_t uiDeviceType) const {
  const D3D9AdapterSetup* pkAdapter = Adapter(uiAdapter);
  if (!pkAdapter) return nullptr;
  // Device types other than HAL and REF have no capabilities here. An entry whose DeviceType is
  // still 0 counts as absent, which lets an adapter offer one type without the other.
  const D3DCAPS9* pkCaps = uiDeviceType == D3DDEVTYPE_HAL   ? &pkAdapter->kHalCaps
                           : uiDeviceType == D3DDEVTYPE_REF ? &pkAdapter->kRefCaps
                                                            : nullptr;
  return pkCaps && pkCaps->DeviceType != 0 ? pkCaps : nullptr;
}

uint32_t IDirect3D9::GetAdapterCount() const { return static_cast<uint32_t>(Machine().m_kAdapters.size()); }

HRESULT IDirect3D9::GetAdapterIdentifier(uint32_t uiAdapter, uint32_t, D3DADAPTER_IDENTIFIER9* pkIdentifier) const {
  const D3D9AdapterSetup* pkAdapter = Adapter(uiAdapter);
  if (!pkAdapter || !pkIdentifier) return D3DERR_INVALIDCALL;
  // Clears the fields that are not filled below, so the caller reads zeros there and not its own
  // old memory.
  std::memset(pkIdentifier, 0, sizeof(*pkIdentifier));
  std::snprintf(pkIdentifier->Driver, sizeof(pkIdentifier->Driver), "vaelorn_d3d9");
  // snprintf cuts a long description to the field and still ends it with a null.
  std::snprintf(pkIdentifier->Description, sizeof(pkIdentifier->Description), "%s", pkAdapter->kDescription.c_str());
  // Display names count from one: adapter 0 becomes \\.\DISPLAY1.
  std::snprintf(pkIdentifier->DeviceName, sizeof(pkIdentifier->DeviceName), "\\\\.\\DISPLAY%u", uiAdapter + 1);
  return D3D_OK;
}

// Gives the bound for the uiMode of EnumAdapterModes. Both must filter by format in the same way.
uint32_t IDirect3D9::GetAdapterModeCount(uint32_t uiAdapter, D3DFORMAT eFormat) const {
  const D3D9AdapterSetup* pkAdapter = Adapter(uiAdapter);
  if (!pkAdapter) return 0;
  uint32_t uiCount = 0;
  for (const D3DDISPLAYMODE& kMode : pkAdapter->kModes) uiCount += kMode.Format == eFormat ? 1 : 0;
  return uiCount;
}

HRESULT IDirect3D9::EnumAdapterModes(uint32_t uiAdapter, D3DFORMAT eFormat, uint32_t uiMode,
                                     D3DDISPLAYMODE* pkMode) const {
  const D3D9AdapterSetup* pkAdapter = Adapter(uiAdapter);
  if (!pkAdapter || !pkMode) return D3DERR_INVALIDCALL;
  for (const D3DDISPLAYMODE& kMode : pkAdapter->kModes) {
    if (kMode.Format != eFormat) continue;
    // uiMode counts down over the modes of the wanted format. With modes A, B, A and uiMode 1 for
    // format A, the first A lowers it to 0, B is skipped and the second A is returned. An index
    // past the last match falls out of the loop and fails.
    if (uiMode-- == 0) {
      *pkMode = kMode;
      return D3D_OK;
    }
  }
  return D3DERR_INVALIDCALL;
}

HRESULT IDirect3D9::GetAdapterDisplayMode(uint32_t uiAdapter, D3DDISPLAYMODE* pkMode) const {
  const D3D9AdapterSetup* pkAdapter = Adapter(uiAdapter);
  if (!pkAdapter || !pkMode) return D3DERR_INVALIDCALL;
  *pkMode = pkAdapter->kDesktop;
  return D3D_OK;
}

HRESULT IDirect3D9::GetDeviceCaps(uint32_t uiAdapter, uint32_t uiDeviceType, D3DCAPS9* pkCaps) const {
  if (!pkCaps) return D3DERR_INVALIDCALL;
  // An armed failure is returned before the adapter is looked up, so it also wins over an unknown
  // adapter.
  const HRESULT hr = D3D9Machine::Get().m_kFaults.Check(D3D9Call::GetDeviceCaps);
  if (FAILED(hr)) return hr;
  const D3DCAPS9* pkFound = Caps(uiAdapter, uiDeviceType);
  if (!pkFound) return D3DERR_NOTAVAILABLE;
  *pkCaps = *pkFound;
  // The ordinal is set from the request, whatever the configured entry holds.
  pkCaps->AdapterOrdinal = uiAdapter;
  return D3D_OK;
}

HRESULT IDirect3D9::CheckDeviceType(uint32_t uiAdapter, uint32_t uiDeviceType, D3DFORMAT eDisplay,
                                    D3DFORMAT eBackBuffer, int32_t bWindowed) const {
  if (!Caps(uiAdapter, uiDeviceType)) return D3DERR_NOTAVAILABLE;
  // Full screen needs at least one listed mode in the display format. A windowed request does not
  // look at eDisplay.
  if (!bWindowed && GetAdapterModeCount(uiAdapter, eDisplay) == 0) return D3DERR_NOTAVAILABLE;
  if (bWindowed && Machine().m_kRefusedWindowedFormats.count(eBackBuffer)) return D3DERR_NOTAVAILABLE;
  // A back buffer needs a format with a known pixel size that is not a depth format.
  if (Machine().m_kRefusedBackBufferFormats.count(eBackBuffer) || D3D9FormatBits(eBackBuffer) == 0 ||
      D3D9IsDepthFormat(eBackBuffer))
    return D3DERR_NOTAVAILABLE;
  return D3D_OK;
}

HRESULT IDirect3D9::CheckDeviceFormat(uint32_t uiAdapter, uint32_t uiDeviceType, D3DFORMAT, uint32_t uiUsage,
                                      uint32_t uiResourceType, D3DFORMAT eFormat) const {
  if (!Caps(uiAdapter, uiDeviceType)) return D3DERR_INVALIDCALL;
  const D3D9Machine& kMachine = Machine();
  // Depth usage is decided here alone: the render target, filter and resource type tests below are
  // not reached.
  if (uiUsage & D3DUSAGE_DEPTHSTENCIL) {
    return D3D9IsDepthFormat(eFormat) && !kMachine.m_kRefusedDepthFormats.count(eFormat) ? D3D_OK
                                                                                        : D3DERR_NOTAVAILABLE;
  }
  // Block-compressed formats may have no size per pixel, so they are let through by name although
  // their bit count is 0.
  if (D3D9IsDepthFormat(eFormat) || (D3D9FormatBits(eFormat) == 0 && !D3D9IsBlockFormat(eFormat)))
    return D3DERR_NOTAVAILABLE;
  if ((uiUsage & D3DUSAGE_RENDERTARGET) && kMachine.m_kRefusedRenderTargetFormats.count(eFormat))
    return D3DERR_NOTAVAILABLE;
  if ((uiUsage & D3DUSAGE_QUERY_FILTER) && kMachine.m_kUnfilterableFormats.count(eFormat)) return D3DERR_NOTAVAILABLE;
  if (uiResourceType == D3DRTYPE_CUBETEXTURE && kMachine.m_kRefusedCubeFormats.count(eFormat))
    return D3DERR_NOTAVAILABLE;
  if (uiResourceType == D3DRTYPE_TEXTURE && kMachine.m_kRefusedTextureFormats.count(eFormat))
    return D3DERR_NOTAVAILABLE;
  if (uiResourceType == D3DRTYPE_VOLUMETEXTURE && kMachine.m_kRefusedVolumeFormats.count(eFormat))
    return D3DERR_NOTAVAILABLE;
  return D3D_OK;
}

HRESULT IDirect3D9::CheckDepthStencilMatch(uint32_t uiAdapter, uint32_t uiDeviceType, D3DFORMAT,
                                           D3DFORMAT eTargetFormat, D3DFORMAT eDepthFormat) const {
  if (!Caps(uiAdapter, uiDeviceType)) return D3DERR_INVALIDCALL;
  // A pair matches unless the machine refuses it. Whether eDepthFormat is a depth format is not
  // asked here.
  return Machine().m_kRefusedDepthMatches.count({eTargetFormat, eDepthFormat}) ? D3DERR_NOTAVAILABLE : D3D_OK;
}

HRESULT IDirect3D9::CheckDeviceMultiSampleType(uint32_t uiAdapter, uint32_t uiDeviceType, D3DFORMAT eFormat,
                                               int32_t, uint32_t uiType, uint32_t* puiQualityLevels) const {
  // Types above 16 have no bit in the 16-bit mask.
  if (!Caps(uiAdapter, uiDeviceType) || uiType > 16) return D3DERR_INVALIDCALL;
  // Set to zero first, so that a refusal below leaves no stale level count with the caller.
  if (puiQualityLevels) *puiQualityLevels = 0;
  if (uiType == D3DMULTISAMPLE_NONE) {
    if (puiQualityLevels) *puiQualityLevels = 1;
    return D3D_OK;
  }
  // Type 4 tests bit 3, the value 8. The shift is sound because type 0 has returned above.
  if (!(MultisampleMask(eFormat) & (1u << (uiType - 1)))) return D3DERR_NOTAVAILABLE;
  if (puiQualityLevels) *puiQualityLevels = uiType == D3DMULTISAMPLE_NONMASKABLE ? Machine().m_uiNonMaskableLevels : 1;
  return D3D_OK;
}

// Settles and checks kParams in place, so the caller must pass a copy it may change. The adapter
// must exist, as its pointer is used without a test; CreateDevice makes sure of that through Caps.
HRESULT IDirect3D9::CheckPresentParameters(uint32_t uiAdapter, uint32_t uiDeviceType,
                                           D3DPRESENT_PARAMETERS& kParams) const {
  const D3D9AdapterSetup& kAdapter = *Adapter(uiAdapter);
  // A window may leave its format open and takes the desktop's. A full-screen request may not, and
  // fails in CheckDeviceType if the unknown format has no mode.
  if (kParams.Windowed && kParams.BackBufferFormat == D3DFMT_UNKNOWN)
    kParams.BackBufferFormat = kAdapter.kDesktop.Format;
  const D3DFORMAT eDisplay = kParams.Windowed ? kAdapter.kDesktop.Format : kParams.BackBufferFormat;
  if (FAILED(CheckDeviceType(uiAdapter, uiDeviceType, eDisplay, kParams.BackBufferFormat, kParams.Windowed)))
    return D3DERR_INVALIDCALL;
  if (kParams.SwapEffect < D3DSWAPEFFECT_DISCARD || kParams.SwapEffect > D3DSWAPEFFECT_COPY) return D3DERR_INVALIDCALL;
  // Multisampling needs the discard swap effect and a back buffer that is not lockable. Quality
  // counts from zero: with 4 levels, 0 to 3 pass.
  if (kParams.MultiSampleType != D3DMULTISAMPLE_NONE) {
    uint32_t uiLevels = 0;
    if (FAILED(CheckDeviceMultiSampleType(uiAdapter, uiDeviceType, kParams.BackBufferFormat, kParams.Windowed,
                                          kParams.MultiSampleType, &uiLevels)) ||
        kParams.MultiSampleQuality >= uiLevels || kParams.SwapEffect != D3DSWAPEFFECT_DISCARD ||
        (kParams.Flags & D3DPRESENTFLAG_LOCKABLE_BACKBUFFER))
      return D3DERR_INVALIDCALL;
  }
  if (kParams.EnableAutoDepthStencil &&
      (!D3D9IsDepthFormat(kParams.AutoDepthStencilFormat) ||
       Machine().m_kRefusedDepthFormats.count(kParams.AutoDepthStencilFormat)))
    return D3DERR_INVALIDCALL;
  if (!kParams.Windowed) {
    bool bFound = false;
    for (const D3DDISPLAYMODE& kMode : kAdapter.kModes) {
      // Size and format must equal a listed mode exactly. A refresh rate of 0 accepts whichever
      // rate the mode has.
      bFound |= kMode.Format == kParams.BackBufferFormat && kMode.Width == kParams.BackBufferWidth &&
                kMode.Height == kParams.BackBufferHeight &&
                (kParams.FullScreen_RefreshRateInHz == 0 || kMode.RefreshRate == kParams.FullScreen_RefreshRateInHz);
    }
    if (!bFound) return D3DERR_INVALIDCALL;
  } else if (kParams.FullScreen_RefreshRateInHz != 0) {
    // A window runs at the desktop's rate, so asking for one is an error.
    return D3DERR_INVALIDCALL;
  }
  return D3D_OK;
}

HRESULT IDirect3D9::CreateDevice(uint32_t uiAdapter, uint32_t uiDeviceType, HWND, uint32_t uiBehaviour,
                                 D3DPRESENT_PARAMETERS* pkParams, IDirect3DDevice9** ppkDevice) {
  if (!pkParams || !ppkDevice) return D3DERR_INVALIDCALL;
  *ppkDevice = nullptr;
  const D3DCAPS9* pkCaps = Caps(uiAdapter, uiDeviceType);
  if (!pkCaps) return D3DERR_NOTAVAILABLE;
  // Exactly one kind of vertex processing must be chosen. None, or two together, equals none of
  // the three values tested.
  const uint32_t uiProcessing = uiBehaviour & (D3DCREATE_SOFTWARE_VERTEXPROCESSING |
                                               D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_MIXED_VERTEXPROCESSING);
  if (uiProcessing != D3DCREATE_SOFTWARE_VERTEXPROCESSING && uiProcessing != D3DCREATE_HARDWARE_VERTEXPROCESSING &&
      uiProcessing != D3DCREATE_MIXED_VERTEXPROCESSING)
    return D3DERR_INVALIDCALL;
  if ((uiBehaviour & D3DCREATE_PUREDEVICE) && uiProcessing != D3DCREATE_HARDWARE_VERTEXPROCESSING)
    return D3DERR_INVALIDCALL;
  for (const D3D9DeviceRefusal& kRefusal : Machine().m_kDeviceRefusals) {
    // A refusal with uiVertexProcessing 0 covers the whole device type. The mask 0xF0 also keeps
    // the pure device flag, so a pure hardware device compares as 0x50 and a plain one as 0x40.
    if (kRefusal.uiDeviceType == uiDeviceType &&
        (kRefusal.uiVertexProcessing == 0 || kRefusal.uiVertexProcessing == (uiBehaviour & 0xF0)))
      return D3DERR_NOTAVAILABLE;
  }
  if (pkParams->BackBufferCount > Machine().m_uiMaxBackBuffers) {
    // The call fails but leaves the largest allowed count with the caller, which can try again
    // with it.
    pkParams->BackBufferCount = Machine().m_uiMaxBackBuffers;
    return D3DERR_INVALIDCALL;
  }
  // The checks fill in a copy, so a refusal from here on leaves the caller's parameters as they
  // were.
  D3DPRESENT_PARAMETERS kParams = *pkParams;
  const HRESULT hr = CheckPresentParameters(uiAdapter, uiDeviceType, kParams);
  if (FAILED(hr)) return hr;
  *ppkDevice = IDirect3DDevice9::Create(*pkCaps, uiBehaviour, kParams);
  if (!*ppkDevice) return D3DERR_OUTOFVIDEOMEMORY;
  // The backend is replaced before the caller receives the device, so the caller's first call
  // already reaches the new one.
  if (Machine().m_kBackendFactory) (*ppkDevice)->SetBackend(Machine().m_kBackendFactory());
  *pkParams = (*ppkDevice)->PresentParameters();
  return D3D_OK;
}
