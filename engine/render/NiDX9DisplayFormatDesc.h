#pragma once
// One back-buffer format that works as a display mode on a device: whether
// it works windowed on the desktop and full screen, and for each render
// target format usable on it the depth-stencil formats that match, with
// their multisample types, per windowed and full-screen use.
#include <array>
#include <cstdint>
#include <map>

#include "platform/d3d9/D3D9Types.h"

class IDirect3D9;

class NiDX9DisplayFormatDesc {
 public:
  // The depth formats in the order every table and choice uses.
  static constexpr uint32_t DEPTH_FORMAT_COUNT = 9;
  static const D3DFORMAT ms_aeDepthFormats[DEPTH_FORMAT_COUNT];
  static void DepthStencilBits(D3DFORMAT eFormat, uint32_t& uiDepth, uint32_t& uiStencil);

  NiDX9DisplayFormatDesc(IDirect3D9* pkD3D, uint32_t uiAdapter, uint32_t uiDeviceType, D3DFORMAT eFormat,
                         bool bWindowed, bool bFullScreen);

  D3DFORMAT GetFormat() const { return m_eFormat; }
  bool IsWindowed() const { return m_bWindowed; }
  bool IsFullScreen() const { return m_bFullScreen; }

  // The depth-stencil format nearest to the wanted bits among those
  // supported full screen with the render target; 0 when none.
  D3DFORMAT GetDepthStencilFormat(D3DFORMAT eTargetFormat, uint32_t uiDepthBits, uint32_t uiStencilBits) const;
  bool IsDepthStencilSupported(bool bWindowed, D3DFORMAT eTargetFormat, D3DFORMAT eDepthFormat) const;
  uint32_t GetQualityLevels(bool bWindowed, D3DFORMAT eTargetFormat, D3DFORMAT eDepthFormat) const;
  // The highest multisample type of the pair, 0 when none.
  uint32_t GetMaxMultisampleType(bool bWindowed, D3DFORMAT eTargetFormat, D3DFORMAT eDepthFormat) const;
  // True for type 0.
  bool IsMultisampleSupported(bool bWindowed, uint32_t uiType, D3DFORMAT eTargetFormat, D3DFORMAT eDepthFormat) const;

 private:
  struct Entry {
    bool bSupported = false;
    uint8_t ucQualityLevels = 0;
    uint16_t usMultisampleMask = 0;  // bit t-1 for type t
  };
  // Entries 0-8 windowed, 9-17 full screen, in depth-format order.
  using Record = std::array<Entry, 2 * DEPTH_FORMAT_COUNT>;

  const Entry* Find(bool bWindowed, D3DFORMAT eTargetFormat, D3DFORMAT eDepthFormat) const;

  D3DFORMAT m_eFormat;
  bool m_bWindowed;
  bool m_bFullScreen;
  std::map<D3DFORMAT, Record> m_kTargets;
};
