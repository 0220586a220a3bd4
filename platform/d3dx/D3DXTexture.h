#pragma once
// Textures made from image files (DDS, BMP, TGA), decoded by the readers of
// D3DXImage.h into the pool asked for. A missing file fails with
// D3DERR_NOTFOUND, an image the readers refuse with D3DXERR_INVALIDDATA.
// The size, level, usage, format, filter and colour-key arguments are taken
// as given but not applied: the texture has the image's size, levels and
// format. Info and palette must be null.
#include "platform/d3d9/D3D9Types.h"

class IDirect3DDevice9;
class IDirect3DTexture9;
class IDirect3DCubeTexture9;

// A managed texture.
HRESULT D3DXCreateTextureFromFile(IDirect3DDevice9* device, const char* path, IDirect3DTexture9** texture);

constexpr uint32_t D3DX_DEFAULT = 0xFFFFFFFF;
HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice9* device, const char* path, uint32_t width, uint32_t height,
                                     uint32_t levels, uint32_t usage, D3DFORMAT format, uint32_t pool, uint32_t filter,
                                     uint32_t mipFilter, uint32_t colorKey, void* info, void* palette,
                                     IDirect3DTexture9** texture);
HRESULT D3DXCreateCubeTextureFromFileExA(IDirect3DDevice9* device, const char* path, uint32_t size, uint32_t levels,
                                         uint32_t usage, D3DFORMAT format, uint32_t pool, uint32_t filter,
                                         uint32_t mipFilter, uint32_t colorKey, void* info, void* palette,
                                         IDirect3DCubeTexture9** texture);
// The volume texture comes back as an IDirect3DVolumeTexture9.
HRESULT D3DXCreateVolumeTextureFromFileExA(IDirect3DDevice9* device, const char* path, uint32_t width,
                                           uint32_t height, uint32_t depth, uint32_t levels, uint32_t usage,
                                           D3DFORMAT format, uint32_t pool, uint32_t filter, uint32_t mipFilter,
                                           uint32_t colorKey, void* info, void* palette, void** texture);
