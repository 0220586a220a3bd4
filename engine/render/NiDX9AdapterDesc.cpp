/*
 * Lists an adapter's display modes and describes its hardware and reference devices. The
 * constructor does the enumeration, folding modes that differ just in refresh rate into one entry;
 * FindMode later searches that list and snaps a wanted rate to a listed one.
 */
#include "engine/render/NiDX9AdapterDesc.h"

#include <cstdlib>

#include "engine/render/NiDX9SystemDesc.h"
#include "platform/d3d9/IDirect3D9.h"

NiDX9AdapterDesc::NiDX9AdapterDesc(IDirect3D9* pkD3D, uint32_t uiAdapter,
                                   const std::vector<D3DFORMAT>& kDisplayFormats)
    : m_uiAdapter(uiAdapter) {
  pkD3D->GetAdapterIdentifier(uiAdapter, 0, &m_kIdentifier);
  std::vector<D3DFORMAT> kModeFormats;
  for (D3DFORMAT eFormat : kDisplayFormats) {
    if (eFormat == D3DFMT_UNKNOWN) continue;
    const uint32_t uiCount = pkD3D->GetAdapterModeCount(uiAdapter, eFormat);
    for (uint32_t i = 0; i < uiCount; ++i) {
      D3DDISPLAYMODE kMode;
      if (FAILED(pkD3D->EnumAdapterModes(uiAdapter, eFormat, i, &kMode))) continue;
      ModeDesc* pkFound = nullptr;
      for (ModeDesc& kDesc : m_kModes) {
        if (kDesc.eFormat == kMode.Format && kDesc.uiWidth == kMode.Width && kDesc.uiHeight == kMode.Height)
          pkFound = &kDesc;
      }
      if (pkFound) {
        pkFound->kRefreshRates.push_back(kMode.RefreshRate);
      } else {
        m_kModes.push_back({kMode.Width, kMode.Height, NiDX9SystemDesc::GetBitsPerPixel(kMode.Format), kMode.Format,
                            {kMode.RefreshRate}});
        // Modes arrive grouped by format, so comparing with the last entry is enough to keep this
        // list free of repeats.
        if (kModeFormats.empty() || kModeFormats.back() != kMode.Format) kModeFormats.push_back(kMode.Format);
      }
    }
  }
  D3DDISPLAYMODE kDesktop = {};
  pkD3D->GetAdapterDisplayMode(uiAdapter, &kDesktop);
  m_spHal = std::make_unique<NiDX9DeviceDesc>(pkD3D, uiAdapter, D3DDEVTYPE_HAL, kDesktop.Format, kModeFormats);
  m_spRef = std::make_unique<NiDX9DeviceDesc>(pkD3D, uiAdapter, D3DDEVTYPE_REF, kDesktop.Format, kModeFormats);
}

const NiDX9AdapterDesc::ModeDesc* NiDX9AdapterDesc::FindMode(D3DFORMAT eFormat, uint32_t uiWidth, uint32_t uiHeight,
                                                             uint32_t& uiRefreshRate) const {
  const ModeDesc* pkFound = nullptr;
  for (const ModeDesc& kMode : m_kModes) {
    if (kMode.eFormat == eFormat && kMode.uiWidth == uiWidth && kMode.uiHeight == uiHeight) pkFound = &kMode;
  }
  // A rate of 0 asks for no match and stays 0; the rate is also untouched when no mode is found.
  if (!pkFound || uiRefreshRate == 0) return pkFound;
  uint32_t uiBest = pkFound->kRefreshRates.front();
  for (uint32_t uiRate : pkFound->kRefreshRates) {
    // The signed 64-bit difference avoids unsigned wrap-around when a listed rate is below the
    // wanted one. Asked for 70 with 60 and 75 listed, the distances are 10 and 5, so 75 is chosen.
    if (std::llabs(static_cast<int64_t>(uiRate) - uiRefreshRate) <
        std::llabs(static_cast<int64_t>(uiBest) - uiRefreshRate))
      uiBest = uiRate;
  }
  uiRefreshRate = uiBest;
  return pkFound;
}
