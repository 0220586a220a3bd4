/*
 * Builds and owns the surfaces behind a texture: one chain of shrinking levels for each face,
 * stored face after face in a single vector. A derived class constructs the object, then calls
 * Build and gives it up if that fails.
 */
#include "platform/d3d9/IDirect3DBaseTexture9.h"

#include <cstddef>

#include "platform/d3d9/IDirect3DSurface9.h"

IDirect3DBaseTexture9::IDirect3DBaseTexture9(IDirect3DDevice9* pkDevice, uint32_t uiType, const D3DSURFACE_DESC& kTop,
                                             uint32_t uiLevels, uint32_t uiFaces)
    : IDirect3DResource9(pkDevice, kTop.Pool, kTop.Usage),
      m_uiType(uiType),
      m_kTop(kTop),
      m_uiLevels(uiLevels == 0 ? FullChain(kTop.Width, kTop.Height) : uiLevels),
      m_uiFaces(uiFaces) {}

IDirect3DBaseTexture9::~IDirect3DBaseTexture9() {
  // The surfaces share this texture's count: delete them without releasing.
  for (IDirect3DSurface9* pkSurface : m_kSurfaces) delete pkSurface;
}

// Halves both sides, rounding down and stopping each at 1, until both are 1. A 5x3 texture goes
// 5x3, 2x1, 1x1, which makes 3 levels.
uint32_t IDirect3DBaseTexture9::FullChain(uint32_t uiWidth, uint32_t uiHeight) {
  uint32_t uiLevels = 1;
  while (uiWidth > 1 || uiHeight > 1) {
    uiWidth = uiWidth > 1 ? uiWidth / 2 : 1;
    uiHeight = uiHeight > 1 ? uiHeight / 2 : 1;
    ++uiLevels;
  }
  return uiLevels;
}

bool IDirect3DBaseTexture9::Build() {
  // Levels below 1x1 do not exist, so asking for more than the full chain is refused.
  if (m_uiLevels > FullChain(m_kTop.Width, m_kTop.Height)) return false;
  // Default-pool textures are locked only when dynamic; render targets never.
  const bool bLockable = (m_kTop.Pool != 0 || (m_kTop.Usage & D3DUSAGE_DYNAMIC)) &&
                         !(m_kTop.Usage & D3DUSAGE_RENDERTARGET);
  for (uint32_t uiFace = 0; uiFace < m_uiFaces; ++uiFace) {
    D3DSURFACE_DESC kDesc = m_kTop;
    kDesc.Type = D3DRTYPE_SURFACE;
    for (uint32_t uiLevel = 0; uiLevel < m_uiLevels; ++uiLevel) {
      IDirect3DSurface9* pkSurface = IDirect3DSurface9::Create(nullptr, this, kDesc, bLockable);
      // Surfaces made before the failure stay in the vector, and the destructor deletes them.
      if (!pkSurface) return false;
      m_kSurfaces.push_back(pkSurface);
      kDesc.Width = kDesc.Width > 1 ? kDesc.Width / 2 : 1;
      kDesc.Height = kDesc.Height > 1 ? kDesc.Height / 2 : 1;
    }
  }
  return true;
}

HRESULT IDirect3DBaseTexture9::GetLevelDesc(uint32_t uiLevel, D3DSURFACE_DESC* pkDesc) const {
  // Face 0 answers for all faces, since Build gives them the same sizes.
  IDirect3DSurface9* pkSurface = Surface(0, uiLevel);
  if (!pkSurface) return D3DERR_INVALIDCALL;
  return pkSurface->GetDesc(pkDesc);
}

IDirect3DSurface9* IDirect3DBaseTexture9::Surface(uint32_t uiFace, uint32_t uiLevel) const {
  if (uiFace >= m_uiFaces || uiLevel >= m_uiLevels) return nullptr;
  // With 4 levels, level 1 of face 2 is at 2 * 4 + 1 = 9, the order in which Build adds them.
  const size_t uiIndex = static_cast<size_t>(uiFace) * m_uiLevels + uiLevel;
  // After a Build that stopped early the vector is shorter than faces times levels.
  return uiIndex < m_kSurfaces.size() ? m_kSurfaces[uiIndex] : nullptr;
}
