#pragma once
// The Direct3D texture of a rendered texture: one level, a render target in
// the default pool, its surface the rendered texture's colour buffer. Made
// again after a device reset.
#include "engine/render/NiDX9TextureData.h"
#include "engine/scene/Ni2DBuffer.h"
#include "engine/system/NiPointer.h"

class NiRenderedTexture;

class NiDX9RenderedTextureData : public NiDX9TextureData {
 public:
  // Made and given to the texture; null (with a warning) on failure.
  static NiDX9RenderedTextureData* Create(NiRenderedTexture* pkTexture, NiDX9Renderer* pkRenderer);
  // Leaves the renderer's list of rendered textures and takes its record
  // off the colour buffer.
  ~NiDX9RenderedTextureData() override;

 private:
  NiDX9RenderedTextureData(NiRenderedTexture* pkTexture, NiDX9Renderer* pkRenderer);

  // Held so that the record can be taken off it even while the texture goes.
  NiPointer<Ni2DBuffer> m_spBuffer;
};
