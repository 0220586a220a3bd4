#include "platform/d3d9/IDirect3DVolumeTexture9.h"

#include <algorithm>

#include "platform/d3d9/IDirect3DVolume9.h"

namespace {

D3DSURFACE_DESC VolumeTopAsSurface(const D3DVOLUME_DESC& kTop) {
  return {kTop.Format, D3DRTYPE_VOLUMETEXTURE, kTop.Usage, kTop.Pool, 0, 0, kTop.Width, kTop.Height};
}

uint32_t HalfSide(uint32_t uiSide) { return uiSide > 1 ? uiSide / 2 : 1; }

}  // namespace

IDirect3DVolumeTexture9* IDirect3DVolumeTexture9::Create(IDirect3DDevice9* pkDevice, const D3DVOLUME_DESC& kTop,
                                                         uint32_t uiLevels) {
  const uint32_t uiChain = FullVolumeChain(kTop.Width, kTop.Height, kTop.Depth);
  if (uiLevels > uiChain) return nullptr;
  auto* pkTexture = new IDirect3DVolumeTexture9(pkDevice, kTop, uiLevels == 0 ? uiChain : uiLevels);
  if (!pkTexture->BuildVolumes(kTop)) {
    pkTexture->Release();
    return nullptr;
  }
  return pkTexture;
}

uint32_t IDirect3DVolumeTexture9::FullVolumeChain(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiDepth) {
  // The longest side sets the chain, as for a plain texture.
  return std::max(FullChain(uiWidth, uiHeight), FullChain(uiDepth, 1));
}

// No surfaces: the levels are volumes.
IDirect3DVolumeTexture9::IDirect3DVolumeTexture9(IDirect3DDevice9* pkDevice, const D3DVOLUME_DESC& kTop,
                                                 uint32_t uiLevels)
    : IDirect3DBaseTexture9(pkDevice, D3DRTYPE_VOLUMETEXTURE, VolumeTopAsSurface(kTop), uiLevels, 0) {}

IDirect3DVolumeTexture9::~IDirect3DVolumeTexture9() {
  // The volumes share this texture's count: delete them without releasing.
  for (IDirect3DVolume9* pkVolume : m_kVolumes) delete pkVolume;
}

bool IDirect3DVolumeTexture9::BuildVolumes(const D3DVOLUME_DESC& kTop) {
  // Default-pool volumes are locked only when dynamic.
  const bool bLockable = kTop.Pool != D3DPOOL_DEFAULT || (kTop.Usage & D3DUSAGE_DYNAMIC);
  D3DVOLUME_DESC kDesc = kTop;
  kDesc.Type = D3DRTYPE_VOLUME;
  for (uint32_t uiLevel = 0; uiLevel < GetLevelCount(); ++uiLevel) {
    IDirect3DVolume9* pkVolume = IDirect3DVolume9::Create(this, kDesc, bLockable);
    if (!pkVolume) return false;
    m_kVolumes.push_back(pkVolume);
    kDesc.Width = HalfSide(kDesc.Width);
    kDesc.Height = HalfSide(kDesc.Height);
    kDesc.Depth = HalfSide(kDesc.Depth);
  }
  return true;
}

IDirect3DVolume9* IDirect3DVolumeTexture9::Volume(uint32_t uiLevel) const {
  return uiLevel < m_kVolumes.size() ? m_kVolumes[uiLevel] : nullptr;
}

HRESULT IDirect3DVolumeTexture9::GetLevelDesc(uint32_t uiLevel, D3DVOLUME_DESC* pkDesc) const {
  IDirect3DVolume9* pkVolume = Volume(uiLevel);
  return pkVolume ? pkVolume->GetDesc(pkDesc) : D3DERR_INVALIDCALL;
}

HRESULT IDirect3DVolumeTexture9::GetVolumeLevel(uint32_t uiLevel, IDirect3DVolume9** ppkVolume) {
  IDirect3DVolume9* pkVolume = Volume(uiLevel);
  if (!ppkVolume || !pkVolume) return D3DERR_INVALIDCALL;
  pkVolume->AddRef();
  *ppkVolume = pkVolume;
  return D3D_OK;
}

HRESULT IDirect3DVolumeTexture9::LockBox(uint32_t uiLevel, D3DLOCKED_BOX* pkLocked, const D3DBOX* pkBox,
                                         uint32_t uiFlags) {
  IDirect3DVolume9* pkVolume = Volume(uiLevel);
  return pkVolume ? pkVolume->LockBox(pkLocked, pkBox, uiFlags) : D3DERR_INVALIDCALL;
}

HRESULT IDirect3DVolumeTexture9::UnlockBox(uint32_t uiLevel) {
  IDirect3DVolume9* pkVolume = Volume(uiLevel);
  return pkVolume ? pkVolume->UnlockBox() : D3DERR_INVALIDCALL;
}
