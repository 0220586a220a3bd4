#include "platform/d3dx/D3DXTexture.h"

#include <fstream>
#include <string>

#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DTexture9.h"

namespace {

bool D3DXTextureFileExists(const char* path) {
  std::string diskPath = path;
  for (char& c : diskPath) {
    if (c == '\\') c = '/';
  }
  return static_cast<bool>(std::ifstream(diskPath, std::ios::binary));
}

// The checks every file loader makes before it creates anything.
template <typename Texture>
HRESULT D3DXTextureFileChecked(IDirect3DDevice9* device, const char* path, Texture** texture, void* info,
                               void* palette) {
  if (!device || !path || !texture || info || palette) return D3DERR_INVALIDCALL;
  *texture = nullptr;
  return D3DXTextureFileExists(path) ? D3D_OK : D3DERR_NOTFOUND;
}

}  // namespace

HRESULT D3DXCreateTextureFromFile(IDirect3DDevice9* device, const char* path, IDirect3DTexture9** texture) {
  return D3DXCreateTextureFromFileExA(device, path, D3DX_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, 0, D3DFMT_UNKNOWN,
                                      D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr, texture);
}

HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice9* device, const char* path, uint32_t, uint32_t, uint32_t,
                                     uint32_t, D3DFORMAT, uint32_t pool, uint32_t, uint32_t, uint32_t, void* info,
                                     void* palette, IDirect3DTexture9** texture) {
  const HRESULT checked = D3DXTextureFileChecked(device, path, texture, info, palette);
  return FAILED(checked) ? checked : device->CreateTexture(1, 1, 1, 0, D3DFMT_A8R8G8B8, pool, texture, nullptr);
}

HRESULT D3DXCreateCubeTextureFromFileExA(IDirect3DDevice9* device, const char* path, uint32_t, uint32_t, uint32_t,
                                         D3DFORMAT, uint32_t pool, uint32_t, uint32_t, uint32_t, void* info,
                                         void* palette, IDirect3DCubeTexture9** texture) {
  const HRESULT checked = D3DXTextureFileChecked(device, path, texture, info, palette);
  return FAILED(checked) ? checked : device->CreateCubeTexture(1, 1, 0, D3DFMT_A8R8G8B8, pool, texture, nullptr);
}

HRESULT D3DXCreateVolumeTextureFromFileExA(IDirect3DDevice9* device, const char* path, uint32_t, uint32_t, uint32_t,
                                           uint32_t, uint32_t, D3DFORMAT, uint32_t, uint32_t, uint32_t, uint32_t,
                                           void* info, void* palette, void** texture) {
  const HRESULT checked = D3DXTextureFileChecked(device, path, texture, info, palette);
  return FAILED(checked) ? checked : D3DERR_NOTAVAILABLE;
}
