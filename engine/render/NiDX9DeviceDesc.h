#pragma once
// What one device type of an adapter can do: its capabilities and the
// back-buffer formats it can display, windowed on the desktop or full
// screen, with their render-target and depth-stencil combinations.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/NiDX9DisplayFormatDesc.h"
#include "platform/d3d9/D3D9Types.h"

class IDirect3D9;

class NiDX9DeviceDesc {
 public:
  // Formats of the adapter's display modes, in the order first met.
  NiDX9DeviceDesc(IDirect3D9* pkD3D, uint32_t uiAdapter, uint32_t uiDeviceType, D3DFORMAT eDesktopFormat,
                  const std::vector<D3DFORMAT>& kModeFormats);

  uint32_t GetDeviceType() const { return m_uiDeviceType; }
  // All zero when the query failed.
  const D3DCAPS9& GetCaps() const { return m_kCaps; }
  bool IsAvailable() const { return m_kCaps.DeviceType != 0; }
  bool CanRenderWindowed() const { return m_bRendersWindowed; }
  const NiDX9DisplayFormatDesc* GetDisplayFormat(D3DFORMAT eFormat) const;

  // The depth-stencil format for a display and render-target format nearest
  // to the wanted bits; 0 when nothing fits. A stencil request asks for 15/1
  // (at most 16 depth bits and 1 stencil bit) or 24/8.
  D3DFORMAT GetDepthStencilFormat(D3DFORMAT eDisplayFormat, D3DFORMAT eTargetFormat, uint32_t uiDepthBits,
                                  uint32_t uiStencilBits) const;
  // The frame-buffer code of the first display format usable in the mode
  // with that many bits per pixel; 0 when none.
  uint32_t FindDisplayFormat(bool bWindowed, uint32_t uiBitsPerPixel) const;

 private:
  uint32_t m_uiDeviceType;
  D3DCAPS9 m_kCaps{};
  std::vector<std::unique_ptr<NiDX9DisplayFormatDesc>> m_kDisplayFormats;
  bool m_bRendersWindowed = false;
};
