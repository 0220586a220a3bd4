#pragma once
// The renderer data of a texture made around an existing Direct3D texture.
#include "engine/render/NiDX9TextureData.h"

class NiDX9Direct3DTexture;

class NiDX9Direct3DTextureData : public NiDX9TextureData {
 public:
  // Describes the Direct3D texture (a reference is added), gives the data
  // to the texture and sets the texture's size; null when it cannot be
  // described.
  static NiDX9Direct3DTextureData* Create(NiDX9Direct3DTexture* pkTexture, NiDX9Renderer* pkRenderer,
                                          IDirect3DBaseTexture9* pkD3DTexture);

 private:
  NiDX9Direct3DTextureData(NiDX9Direct3DTexture* pkTexture, NiDX9Renderer* pkRenderer);
};
