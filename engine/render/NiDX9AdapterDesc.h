#pragma once
// One Direct3D adapter: its identifier, display modes with their refresh
// rates, and its hardware and reference device descriptions.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/NiDX9DeviceDesc.h"
#include "platform/d3d9/D3D9Types.h"

class IDirect3D9;

class NiDX9AdapterDesc {
 public:
  struct ModeDesc {
    uint32_t uiWidth;
    uint32_t uiHeight;
    int32_t iBitsPerPixel;
    D3DFORMAT eFormat;
    std::vector<uint32_t> kRefreshRates;  // in enumeration order
  };

  // Modes are listed for each display format given (0 entries skipped).
  NiDX9AdapterDesc(IDirect3D9* pkD3D, uint32_t uiAdapter, const std::vector<D3DFORMAT>& kDisplayFormats);

  uint32_t GetAdapter() const { return m_uiAdapter; }
  const D3DADAPTER_IDENTIFIER9& GetIdentifier() const { return m_kIdentifier; }
  const std::vector<ModeDesc>& GetModes() const { return m_kModes; }
  // The last mode of that format and size, null when none; a non-zero rate
  // becomes the nearest listed one (the earliest on ties).
  const ModeDesc* FindMode(D3DFORMAT eFormat, uint32_t uiWidth, uint32_t uiHeight, uint32_t& uiRefreshRate) const;
  const NiDX9DeviceDesc* GetHALDevice() const { return m_spHal.get(); }
  const NiDX9DeviceDesc* GetRefDevice() const { return m_spRef.get(); }

 private:
  uint32_t m_uiAdapter;
  D3DADAPTER_IDENTIFIER9 m_kIdentifier{};
  std::vector<ModeDesc> m_kModes;
  std::unique_ptr<NiDX9DeviceDesc> m_spHal;
  std::unique_ptr<NiDX9DeviceDesc> m_spRef;
};
