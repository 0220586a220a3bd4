#pragma once
// A volume texture: a chain of volume levels, each halving width, height and
// depth down to 1.
#include <cstdint>
#include <vector>

#include "platform/d3d9/IDirect3DBaseTexture9.h"

class IDirect3DVolume9;

class IDirect3DVolumeTexture9 : public IDirect3DBaseTexture9 {
 public:
  // 0 levels asks for the whole chain; null when a level cannot be held or
  // more levels are asked than the chain has.
  static IDirect3DVolumeTexture9* Create(IDirect3DDevice9* pkDevice, const D3DVOLUME_DESC& kTop, uint32_t uiLevels);
  // The count of levels down to 1x1x1.
  static uint32_t FullVolumeChain(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiDepth);

  HRESULT GetLevelDesc(uint32_t uiLevel, D3DVOLUME_DESC* pkDesc) const;
  HRESULT GetVolumeLevel(uint32_t uiLevel, IDirect3DVolume9** ppkVolume);
  HRESULT LockBox(uint32_t uiLevel, D3DLOCKED_BOX* pkLocked, const D3DBOX* pkBox, uint32_t uiFlags);
  HRESULT UnlockBox(uint32_t uiLevel);
  // Null when out of range. Not referenced.
  IDirect3DVolume9* Volume(uint32_t uiLevel) const;

 private:
  IDirect3DVolumeTexture9(IDirect3DDevice9* pkDevice, const D3DVOLUME_DESC& kTop, uint32_t uiLevels);
  ~IDirect3DVolumeTexture9() override;
  bool BuildVolumes(const D3DVOLUME_DESC& kTop);

  std::vector<IDirect3DVolume9*> m_kVolumes;
};
