#pragma once
// Makes sure a texture has its Direct3D data before it is bound (creating
// it for source textures on first use), refreshes data that asks for it, and
// reads texture files whole for loading straight from the file.
#include <cstdint>
#include <memory>

#include "engine/scene/NiRefObject.h"

class IDirect3DBaseTexture9;
class IDirect3DDevice9;
class NiDX9Renderer;
class NiDX9TextureData;
class NiSourceTexture;
class NiTexture;

class NiDX9TextureBinder : public NiRefObject {
 public:
  // Holds a reference on the renderer's device.
  explicit NiDX9TextureBinder(NiDX9Renderer* pkRenderer);
  ~NiDX9TextureBinder() override;

  // The Direct3D texture of the texture, with whether its data was just
  // made, whether it has mipmaps and whether a side is zero or not a power of
  // two; null without data.
  IDirect3DBaseTexture9* PrepareTexture(NiTexture* pkTexture, bool& bCreated, bool& bMipmapped, bool& bNonPow2);
  // Rendered and dynamic textures are ready once their Direct3D texture
  // exists, other textures once they have data.
  bool IsTextureReady(NiTexture* pkTexture);
  // The Direct3D format of the texture's data; X8R8G8B8 (22) without data,
  // which the default shader takes for a texture it cannot use.
  uint32_t GetTextureFormat(NiTexture* pkTexture);

  // The whole file of a source texture that loads straight from a ".bmp",
  // ".tga" or ".dds" file and holds neither pixels nor renderer-ready data;
  // null otherwise.
  static std::unique_ptr<uint8_t[]> ReadTextureFile(const NiSourceTexture& kTexture, uint32_t& uiSize);

 private:
  // The texture's data, made now for a source texture without (bCreated).
  NiDX9TextureData* GetData(NiTexture* pkTexture, bool& bCreated);

  IDirect3DDevice9* m_pkDevice;
  NiDX9Renderer* m_pkRenderer;
};
