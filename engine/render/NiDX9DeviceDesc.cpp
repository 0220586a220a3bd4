/*
 * Collects at construction what a device type of the adapter supports: capabilities first, then a
 * description for each mode format that works as a back buffer in a window, full screen or both.
 * Later queries search this list in its order and leave the finer choices to the format's own
 * description.
 */
#include "engine/render/NiDX9DeviceDesc.h"

#include <cstring>

#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9SystemDesc.h"
#include "platform/d3d9/IDirect3D9.h"

NiDX9DeviceDesc::NiDX9DeviceDesc(IDirect3D9* pkD3D, uint32_t uiAdapter, uint32_t uiDeviceType,
                                 D3DFORMAT eDesktopFormat, const std::vector<D3DFORMAT>& kModeFormats)
    : m_uiDeviceType(uiDeviceType) {
  if (FAILED(pkD3D->GetDeviceCaps(uiAdapter, uiDeviceType, &m_kCaps))) {
    // Clearing makes IsAvailable false even if the failed call wrote part of the structure, and no
    // formats are listed.
    std::memset(&m_kCaps, 0, sizeof(m_kCaps));
    return;
  }
  for (D3DFORMAT eFormat : kModeFormats) {
    // Several display modes can share a format; one entry for it is enough.
    if (GetDisplayFormat(eFormat)) continue;
    const bool bFullScreen = pkD3D->CheckDeviceType(uiAdapter, uiDeviceType, eFormat, eFormat, 0) == D3D_OK;
    const bool bWindowed = pkD3D->CheckDeviceType(uiAdapter, uiDeviceType, eDesktopFormat, eFormat, 1) == D3D_OK;
    if (bFullScreen || bWindowed) {
      m_kDisplayFormats.push_back(std::make_unique<NiDX9DisplayFormatDesc>(pkD3D, uiAdapter, uiDeviceType, eFormat,
                                                                           bWindowed, bFullScreen));
    }
  }
  // The desktop format has to be among kModeFormats, or windowed rendering is reported as
  // impossible.
  const NiDX9DisplayFormatDesc* pkDesktop = GetDisplayFormat(eDesktopFormat);
  m_bRendersWindowed = pkDesktop && pkDesktop->IsWindowed();
}

const NiDX9DisplayFormatDesc* NiDX9DeviceDesc::GetDisplayFormat(D3DFORMAT eFormat) const {
  for (const auto& spFormat : m_kDisplayFormats) {
    if (spFormat->GetFormat() == eFormat) return spFormat.get();
  }
  return nullptr;
}

D3DFORMAT NiDX9DeviceDesc::GetDepthStencilFormat(D3DFORMAT eDisplayFormat, D3DFORMAT eTargetFormat,
                                                 uint32_t uiDepthBits, uint32_t uiStencilBits) const {
  const NiDX9DisplayFormatDesc* pkFormat = GetDisplayFormat(eDisplayFormat);
  if (!pkFormat) return D3DFMT_UNKNOWN;
  // A wish for 16/1 becomes 15/1, while 24/1 and 16/8 both become 24/8; without stencil the depth
  // bits pass unchanged.
  if (uiStencilBits > 0) {
    const bool bSmall = uiDepthBits <= 16 && uiStencilBits == 1;
    uiDepthBits = bSmall ? 15 : 24;
    uiStencilBits = bSmall ? 1 : 8;
  }
  return pkFormat->GetDepthStencilFormat(eTargetFormat, uiDepthBits, uiStencilBits);
}

uint32_t NiDX9DeviceDesc::FindDisplayFormat(bool bWindowed, uint32_t uiBitsPerPixel) const {
  for (const auto& spFormat : m_kDisplayFormats) {
    const bool bUsable = bWindowed ? spFormat->IsWindowed() : spFormat->IsFullScreen();
    if (bUsable && NiDX9SystemDesc::GetBitsPerPixel(spFormat->GetFormat()) == static_cast<int32_t>(uiBitsPerPixel))
      return NiDX9Renderer::GetFrameBufferFormat(spFormat->GetFormat());
  }
  return 0;
}
