/*
 * Asks Direct3D once, in the constructor, which render-target and depth-stencil formats work
 * together under one display format, and answers later queries from the stored table. Each target
 * format with at least one matching depth format gets a record: nine depth formats for windowed
 * mode, then the same nine for full screen. Find turns a mode and a format pair into an entry,
 * from which the other queries read support, multisample types or quality levels; a pair without
 * an entry reads as unsupported or zero.
 */
#include "engine/render/NiDX9DisplayFormatDesc.h"

#include <algorithm>
#include <cstdlib>

#include "platform/d3d9/IDirect3D9.h"

// The order matters twice: a format's position is its index in a record, and GetDepthStencilFormat
// gives ties to the later one, so D16 at the end wins over D16_LOCKABLE.
const D3DFORMAT NiDX9DisplayFormatDesc::ms_aeDepthFormats[DEPTH_FORMAT_COUNT] = {
    D3DFMT_D16_LOCKABLE, D3DFMT_D32,           D3DFMT_D15S1,  D3DFMT_D24S8, D3DFMT_D24X8,
    D3DFMT_D24X4S4,      D3DFMT_D32F_LOCKABLE, D3DFMT_D24FS8, D3DFMT_D16};

namespace {

constexpr D3DFORMAT kTargetCandidates[] = {
    D3DFMT_R8G8B8,   D3DFMT_A8R8G8B8,  D3DFMT_X8R8G8B8, D3DFMT_R5G6B5,        D3DFMT_X1R5G5B5, D3DFMT_A1R5G5B5,
    D3DFMT_A4R4G4B4, D3DFMT_R3G3B2,    D3DFMT_A8,       D3DFMT_A8R3G3B2,      D3DFMT_X4R4G4B4, D3DFMT_R16F,
    D3DFMT_G16R16F,  D3DFMT_A16B16G16R16F, D3DFMT_R32F, D3DFMT_G32R32F,       D3DFMT_A32B32G32R32F};
constexpr uint32_t kMaxMultisample = 16;

}  // namespace

// Padding bits do not count: D24X8 gives 24 and 0, D24X4S4 gives 24 and 4.
void NiDX9DisplayFormatDesc::DepthStencilBits(D3DFORMAT eFormat, uint32_t& uiDepth, uint32_t& uiStencil) {
  uiStencil = 0;
  switch (eFormat) {
    case D3DFMT_D16:
    case D3DFMT_D16_LOCKABLE:
      uiDepth = 16;
      break;
    case D3DFMT_D32:
      uiDepth = 32;
      break;
    case D3DFMT_D15S1:
      uiDepth = 15;
      uiStencil = 1;
      break;
    case D3DFMT_D24S8:
      uiDepth = 24;
      uiStencil = 8;
      break;
    case D3DFMT_D24X8:
      uiDepth = 24;
      break;
    case D3DFMT_D24X4S4:
      uiDepth = 24;
      uiStencil = 4;
      break;
    default:  // the float formats are never chosen by bit counts
      uiDepth = 0;
      break;
  }
}

NiDX9DisplayFormatDesc::NiDX9DisplayFormatDesc(IDirect3D9* pkD3D, uint32_t uiAdapter, uint32_t uiDeviceType,
                                               D3DFORMAT eFormat, bool bWindowed, bool bFullScreen)
    : m_eFormat(eFormat), m_bWindowed(bWindowed), m_bFullScreen(bFullScreen) {
  for (D3DFORMAT eTarget : kTargetCandidates) {
    if (pkD3D->CheckDeviceFormat(uiAdapter, uiDeviceType, eFormat, D3DUSAGE_RENDERTARGET, D3DRTYPE_SURFACE,
                                 eTarget) != D3D_OK)
      continue;
    // The target's own multisample types per mode (0 windowed, 1 full screen).
    uint16_t ausTargetMasks[2] = {0, 0};
    const bool abModes[2] = {bWindowed, bFullScreen};
    for (uint32_t uiMode = 0; uiMode < 2; ++uiMode) {
      if (!abModes[uiMode]) continue;
      for (uint32_t uiType = 1; uiType <= kMaxMultisample; ++uiType) {
        // The windowed flag is true for mode 0. Type 1 sets bit 0 and type 16 sets bit 15, so the
        // 16 types fill the mask exactly.
        if (SUCCEEDED(pkD3D->CheckDeviceMultiSampleType(uiAdapter, uiDeviceType, eTarget, uiMode == 0, uiType,
                                                        nullptr)))
          ausTargetMasks[uiMode] |= static_cast<uint16_t>(1u << (uiType - 1));
      }
    }
    Record kRecord;
    bool bAnyDepth = false;
    for (uint32_t uiDepth = 0; uiDepth < DEPTH_FORMAT_COUNT; ++uiDepth) {
      const D3DFORMAT eDepth = ms_aeDepthFormats[uiDepth];
      if (FAILED(pkD3D->CheckDeviceFormat(uiAdapter, uiDeviceType, eFormat, D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE,
                                          eDepth)) ||
          FAILED(pkD3D->CheckDepthStencilMatch(uiAdapter, uiDeviceType, eFormat, eTarget, eDepth)))
        continue;
      bAnyDepth = true;
      for (uint32_t uiMode = 0; uiMode < 2; ++uiMode) {
        // Full-screen entries follow the windowed ones: D24S8, index 3, is entry 3 windowed and
        // entry 12 full screen.
        Entry& kEntry = kRecord[uiMode * DEPTH_FORMAT_COUNT + uiDepth];
        kEntry.bSupported = abModes[uiMode];
        for (uint32_t uiType = 1; uiType <= kMaxMultisample; ++uiType) {
          const uint16_t usBit = static_cast<uint16_t>(1u << (uiType - 1));
          uint32_t uiLevels = 0;
          // A multisample type counts only when both the target and the depth format support it,
          // as the two surfaces are used with the same type. Testing the target's mask first saves
          // a query.
          if (!(ausTargetMasks[uiMode] & usBit) ||
              FAILED(pkD3D->CheckDeviceMultiSampleType(uiAdapter, uiDeviceType, eDepth, uiMode == 0, uiType,
                                                       &uiLevels)))
            continue;
          kEntry.usMultisampleMask |= usBit;
          // Quality levels are kept only for the non-maskable type, and capped at 255 to fit the
          // byte.
          if (uiType == D3DMULTISAMPLE_NONMASKABLE) kEntry.ucQualityLevels = static_cast<uint8_t>(std::min(uiLevels, 255u));
        }
      }
    }
    // A target without a usable depth format is left out, so Find returns null for it.
    if (bAnyDepth) m_kTargets[eTarget] = kRecord;
  }
}

const NiDX9DisplayFormatDesc::Entry* NiDX9DisplayFormatDesc::Find(bool bWindowed, D3DFORMAT eTargetFormat,
                                                                  D3DFORMAT eDepthFormat) const {
  auto kIt = m_kTargets.find(eTargetFormat);
  if (kIt == m_kTargets.end()) return nullptr;
  for (uint32_t i = 0; i < DEPTH_FORMAT_COUNT; ++i) {
    if (ms_aeDepthFormats[i] == eDepthFormat) return &kIt->second[(bWindowed ? 0 : DEPTH_FORMAT_COUNT) + i];
  }
  return nullptr;
}

// The full-screen entries decide, whatever the mode the device runs in. A
// format replaces the best so far unless the best is strictly nearer in
// depth or in stencil, so ties go to the later format.
D3DFORMAT NiDX9DisplayFormatDesc::GetDepthStencilFormat(D3DFORMAT eTargetFormat, uint32_t uiDepthBits,
                                                        uint32_t uiStencilBits) const {
  D3DFORMAT eBest = D3DFMT_UNKNOWN;
  int64_t iBestDepth = INT64_MAX, iBestStencil = INT64_MAX;
  for (D3DFORMAT eDepth : ms_aeDepthFormats) {
    const Entry* pkEntry = Find(false, eTargetFormat, eDepth);
    if (!pkEntry || !pkEntry->bSupported) continue;
    uint32_t uiDepth = 0, uiStencil = 0;
    DepthStencilBits(eDepth, uiDepth, uiStencil);
    // Signed 64-bit arithmetic keeps a format with fewer bits than wanted from wrapping to a huge
    // distance.
    const int64_t iDepth = std::llabs(static_cast<int64_t>(uiDepth) - uiDepthBits);
    const int64_t iStencil = std::llabs(static_cast<int64_t>(uiStencil) - uiStencilBits);
    // With every format supported, a wish for 24/8 goes from D16_LOCKABLE to D32, a tie at
    // distances 8 and 8, then to D24S8 at 0 and 0, and nothing later replaces it. D24X8 fails
    // because its stencil distance is 8.
    if (iBestDepth < iDepth || iBestStencil < iStencil) continue;
    eBest = eDepth;
    iBestDepth = iDepth;
    iBestStencil = iStencil;
  }
  return eBest;
}

bool NiDX9DisplayFormatDesc::IsDepthStencilSupported(bool bWindowed, D3DFORMAT eTargetFormat,
                                                     D3DFORMAT eDepthFormat) const {
  const Entry* pkEntry = Find(bWindowed, eTargetFormat, eDepthFormat);
  return pkEntry && pkEntry->bSupported;
}

uint32_t NiDX9DisplayFormatDesc::GetQualityLevels(bool bWindowed, D3DFORMAT eTargetFormat,
                                                  D3DFORMAT eDepthFormat) const {
  const Entry* pkEntry = Find(bWindowed, eTargetFormat, eDepthFormat);
  return pkEntry ? pkEntry->ucQualityLevels : 0;
}

uint32_t NiDX9DisplayFormatDesc::GetMaxMultisampleType(bool bWindowed, D3DFORMAT eTargetFormat,
                                                       D3DFORMAT eDepthFormat) const {
  const Entry* pkEntry = Find(bWindowed, eTargetFormat, eDepthFormat);
  if (!pkEntry) return 0;
  // Searches down from 16, so a mask with types 2 and 4 gives 4; 0 means no multisampling.
  for (uint32_t uiType = kMaxMultisample; uiType > 0; --uiType) {
    if (pkEntry->usMultisampleMask & (1u << (uiType - 1))) return uiType;
  }
  return 0;
}

bool NiDX9DisplayFormatDesc::IsMultisampleSupported(bool bWindowed, uint32_t uiType, D3DFORMAT eTargetFormat,
                                                    D3DFORMAT eDepthFormat) const {
  const Entry* pkEntry = Find(bWindowed, eTargetFormat, eDepthFormat);
  if (!pkEntry) return false;
  if (uiType == 0) return true;
  // The range test has to come before the shift, since shifting by 32 or more is undefined.
  return uiType <= kMaxMultisample && (pkEntry->usMultisampleMask & (1u << (uiType - 1))) != 0;
}
