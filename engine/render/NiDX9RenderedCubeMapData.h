#pragma once
// The Direct3D cube texture of a rendered cube map: one level, a render
// target in the default pool, each face's surface that face's colour
// buffer. Made again after a device reset.
#include "engine/render/NiDX9TextureData.h"
#include "engine/scene/Ni2DBuffer.h"
#include "engine/system/NiPointer.h"

class NiRenderedCubeMap;

class NiDX9RenderedCubeMapData : public NiDX9TextureData {
 public:
  static constexpr uint32_t FACE_COUNT = 6;

  // Made and given to the cube map; null (with a warning) on failure.
  static NiDX9RenderedCubeMapData* Create(NiRenderedCubeMap* pkCubeMap, NiDX9Renderer* pkRenderer);
  // Leaves the renderer's lists and takes its records off the face buffers.
  ~NiDX9RenderedCubeMapData() override;

 private:
  NiDX9RenderedCubeMapData(NiRenderedCubeMap* pkCubeMap, NiDX9Renderer* pkRenderer);

  // Held so that the records can be taken off them even while the cube map goes.
  NiPointer<Ni2DBuffer> m_aspFaces[FACE_COUNT];
};
