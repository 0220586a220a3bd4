#pragma once
// The Direct3D cube texture of a source cube map: six square faces of a
// power-of-two edge in the renderer's cube-map format, mipmapped when the
// device mipmaps cube maps; an error cube stands in when the pixels do not fit.
#include "engine/render/NiDX9SourceTextureData.h"

class NiPersistentSrcTextureRendererData;
class NiSourceCubeMap;

class NiDX9SourceCubeMapData : public NiDX9SourceTextureData {
 public:
  // Made and given to the cube map; null when the device has no cube-map
  // format or the cube texture cannot be made.
  static NiDX9SourceCubeMapData* Create(NiSourceCubeMap* pkCubeMap, NiDX9Renderer* pkRenderer);
  void Update() override;

 private:
  NiDX9SourceCubeMapData(NiSourceCubeMap* pkCubeMap, NiDX9Renderer* pkRenderer);
  // 0 when the cube is made, else the error code.
  uint32_t FromPersistentData(const NiPersistentSrcTextureRendererData& kData);
  uint32_t FromPixelData(NiPixelData& kPixels);
  // Six faces, square, of a power-of-two edge.
  template <typename Source>
  static bool IsSquareCube(const Source& kSource);
  // Makes the cube texture (when there is none) and copies every face.
  template <typename Source>
  bool Fill(const Source& kPixels, uint32_t uiByteSize);
};
