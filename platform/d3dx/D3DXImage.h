#pragma once
// Images read from the bytes of a file (DDS, BMP, TGA) into textures, as
// the extension library's in-memory loaders do. Covered: DDS plain and cube
// textures with their mipmap levels in the DXT1/3/5, 8888, 888, 565, 555,
// 1555, 4444, L8, A8L8, A8 and V8U8 layouts; uncompressed 24- and 32-bit
// BMP and TGA (one level); DDS volume textures with their levels (each level
// halving the depth too). Anything else fails with D3DXERR_INVALIDDATA.
#include <cstdint>

#include "platform/d3d9/D3D9Types.h"
#include "platform/d3dx/D3DXEffectTypes.h"

class IDirect3DCubeTexture9;
class IDirect3DDevice9;
class IDirect3DTexture9;
class IDirect3DVolumeTexture9;

enum D3DXIMAGE_FILEFORMAT : uint32_t { D3DXIFF_BMP = 0, D3DXIFF_TGA = 3, D3DXIFF_DDS = 4 };

struct D3DXIMAGE_INFO {
  uint32_t Width;
  uint32_t Height;
  uint32_t Depth;
  uint32_t MipLevels;
  D3DFORMAT Format;
  uint32_t ResourceType;
  D3DXIMAGE_FILEFORMAT ImageFileFormat;
};

HRESULT D3DXGetImageInfoFromFileInMemory(const void* data, uint32_t size, D3DXIMAGE_INFO* info);
// A managed texture of the image's format and levels, its pixels copied.
HRESULT D3DXCreateTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, uint32_t size,
                                          IDirect3DTexture9** texture);
HRESULT D3DXCreateCubeTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, uint32_t size,
                                              IDirect3DCubeTexture9** texture);
HRESULT D3DXCreateVolumeTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, uint32_t size,
                                                IDirect3DVolumeTexture9** texture);
// The same in the pool asked for (D3DPOOL_*).
HRESULT D3DXCreateTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data, uint32_t size, uint32_t pool,
                                            IDirect3DTexture9** texture);
HRESULT D3DXCreateCubeTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data, uint32_t size,
                                                uint32_t pool, IDirect3DCubeTexture9** texture);
HRESULT D3DXCreateVolumeTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data, uint32_t size,
                                                  uint32_t pool, IDirect3DVolumeTexture9** texture);
