#pragma once
// A colour buffer that is level 0 of a render-target texture: bound like
// any target, drawn with as a texture afterwards.
#include "engine/render/NiDX92DBufferData.h"

class IDirect3DTexture9;

class NiDX9TextureBufferData : public NiDX92DBufferData {
 public:
  // Holds a reference on the texture; null (with a warning) when its level
  // 0 cannot be had. A new buffer when rpkBuffer is null, else into it.
  static NiDX9TextureBufferData* Create(IDirect3DTexture9* pkTexture, Ni2DBuffer*& rpkBuffer);
  ~NiDX9TextureBufferData() override;
  IDirect3DTexture9* GetTexture() const { return m_pkTexture; }

 protected:
  void ReleaseReferences() override;

 private:
  NiDX9TextureBufferData() = default;
  IDirect3DTexture9* m_pkTexture = nullptr;
};
