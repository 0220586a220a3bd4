#pragma once
// What textures and cube textures share: their levels of surfaces (per face
// for cubes), created together with real memory.
#include <cstdint>
#include <vector>

#include "platform/d3d9/D3D9Types.h"
#include "platform/d3d9/IDirect3DResource9.h"

class IDirect3DSurface9;

class IDirect3DBaseTexture9 : public IDirect3DResource9 {
 public:
  uint32_t GetType() const { return m_uiType; }
  uint32_t GetLevelCount() const { return m_uiLevels; }
  HRESULT GetLevelDesc(uint32_t uiLevel, D3DSURFACE_DESC* pkDesc) const;
  // The surface of a level of a face (face 0 for plain textures); null when
  // out of range. Not referenced.
  IDirect3DSurface9* Surface(uint32_t uiFace, uint32_t uiLevel) const;

 protected:
  IDirect3DBaseTexture9(IDirect3DDevice9* pkDevice, uint32_t uiType, const D3DSURFACE_DESC& kTop, uint32_t uiLevels,
                        uint32_t uiFaces);
  ~IDirect3DBaseTexture9() override;
  // False when a level could not be made.
  bool Build();
  // The count of levels down to 1x1 (0 requested means all).
  static uint32_t FullChain(uint32_t uiWidth, uint32_t uiHeight);

 private:
  uint32_t m_uiType;
  D3DSURFACE_DESC m_kTop;
  uint32_t m_uiLevels;
  uint32_t m_uiFaces;
  std::vector<IDirect3DSurface9*> m_kSurfaces;
};
