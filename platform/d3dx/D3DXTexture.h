#pragma once
// Textures made from image files. No image is decoded: an existing file
// gives a 1x1 managed texture; a missing one fails with D3DERR_NOTFOUND.
#include "platform/d3d9/D3D9Types.h"

class IDirect3DDevice9;
class IDirect3DTexture9;
class IDirect3DCubeTexture9;

HRESULT D3DXCreateTextureFromFile(IDirect3DDevice9* device, const char* path, IDirect3DTexture9** texture);

// The size, level, usage, format, filter and colour-key arguments are taken
// as given but not applied: an existing file gives the same 1x1 texture in
// the pool asked for. Info and palette must be null.
constexpr uint32_t D3DX_DEFAULT = 0xFFFFFFFF;
HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice9* device, const char* path, uint32_t width, uint32_t height,
                                     uint32_t levels, uint32_t usage, D3DFORMAT format, uint32_t pool, uint32_t filter,
                                     uint32_t mipFilter, uint32_t colorKey, void* info, void* palette,
                                     IDirect3DTexture9** texture);
HRESULT D3DXCreateCubeTextureFromFileExA(IDirect3DDevice9* device, const char* path, uint32_t size, uint32_t levels,
                                         uint32_t usage, D3DFORMAT format, uint32_t pool, uint32_t filter,
                                         uint32_t mipFilter, uint32_t colorKey, void* info, void* palette,
                                         IDirect3DCubeTexture9** texture);
// The device stand-in has no volume textures: D3DERR_NOTAVAILABLE for an
// existing file.
HRESULT D3DXCreateVolumeTextureFromFileExA(IDirect3DDevice9* device, const char* path, uint32_t width,
                                           uint32_t height, uint32_t depth, uint32_t levels, uint32_t usage,
                                           D3DFORMAT format, uint32_t pool, uint32_t filter, uint32_t mipFilter,
                                           uint32_t colorKey, void* info, void* palette, void** texture);
