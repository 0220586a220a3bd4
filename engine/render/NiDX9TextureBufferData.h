#pragma once
// A colour buffer that is level 0 of a render-target texture or of one face
// of a render-target cube texture: bound like any target, drawn with as a
// texture afterwards.
#include "engine/render/NiDX92DBufferData.h"

class IDirect3DBaseTexture9;
class IDirect3DCubeTexture9;
class IDirect3DTexture9;

class NiDX9TextureBufferData : public NiDX92DBufferData {
  NiDeclareTypeRecord

 public:
  // Hold a reference on the texture; null (with a warning) when the level
  // 0 surface cannot be had. A new buffer when rpkBuffer is null, else
  // into it.
  static NiDX9TextureBufferData* Create(IDirect3DTexture9* pkTexture, Ni2DBuffer*& rpkBuffer);
  static NiDX9TextureBufferData* CreateCubeFace(IDirect3DCubeTexture9* pkTexture, uint32_t uiFace,
                                                Ni2DBuffer*& rpkBuffer);
  ~NiDX9TextureBufferData() override;
  IDirect3DBaseTexture9* GetTexture() const { return m_pkTexture; }

 protected:
  void ReleaseReferences() override;

 private:
  NiDX9TextureBufferData() = default;
  // Takes over the surface of the texture's level (or face) 0.
  static NiDX9TextureBufferData* Wrap(IDirect3DBaseTexture9* pkTexture, HRESULT hrSurface,
                                      IDirect3DSurface9* pkSurface, Ni2DBuffer*& rpkBuffer);

  IDirect3DBaseTexture9* m_pkTexture = nullptr;
};
