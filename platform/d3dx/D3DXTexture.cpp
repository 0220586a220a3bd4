/*
 * Loads 2D, cube and volume textures from image files by reading the whole file into memory and
 * handing the bytes to the matching in-memory loader. The file loaders share one helper that
 * checks the arguments, clears the output pointer and reads the file, so they fail alike before
 * decoding starts. Of the creation settings only the pool is passed on, which is why the other
 * parameters are unnamed.
 */
#include "platform/d3dx/D3DXTexture.h"

#include <string>

#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/d3d9/IDirect3DVolumeTexture9.h"
#include "platform/d3dx/D3DXFile.h"
#include "platform/d3dx/D3DXImage.h"

namespace {

// The checks every file loader makes, then the file's bytes.
template <typename Texture>
HRESULT D3DXTextureFileBytes(IDirect3DDevice9* device, const char* path, Texture** texture, void* info, void* palette,
                             std::string& bytes) {
  // Rejected arguments leave the caller's pointer untouched; once past this check it is null until
  // a texture is made.
  if (!device || !path || !texture || info || palette) return D3DERR_INVALIDCALL;
  *texture = nullptr;
  if (!D3DXReadFile(path, bytes)) return D3DERR_NOTFOUND;
  // Larger than an image can say it is: never a texture.
  return bytes.size() > 0xFFFFFFFFu ? D3DXERR_INVALIDDATA : D3D_OK;
}

}  // namespace

// The values given here for size, levels and filters have no effect; only the managed pool reaches
// the loader.
HRESULT D3DXCreateTextureFromFile(IDirect3DDevice9* device, const char* path, IDirect3DTexture9** texture) {
  return D3DXCreateTextureFromFileExA(device, path, D3DX_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, 0, D3DFMT_UNKNOWN,
                                      D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr, texture);
}

HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice9* device, const char* path, uint32_t, uint32_t, uint32_t,
                                     uint32_t, D3DFORMAT, uint32_t pool, uint32_t, uint32_t, uint32_t, void* info,
                                     void* palette, IDirect3DTexture9** texture) {
  std::string bytes;
  const HRESULT read = D3DXTextureFileBytes(device, path, texture, info, palette, bytes);
  if (FAILED(read)) return read;
  // The cast cannot cut the size short, because the helper has already refused files of more than
  // 0xFFFFFFFF bytes.
  return D3DXCreateTextureFromFileInMemoryEx(device, bytes.data(), static_cast<uint32_t>(bytes.size()), pool, texture);
}

HRESULT D3DXCreateCubeTextureFromFileExA(IDirect3DDevice9* device, const char* path, uint32_t, uint32_t, uint32_t,
                                         D3DFORMAT, uint32_t pool, uint32_t, uint32_t, uint32_t, void* info,
                                         void* palette, IDirect3DCubeTexture9** texture) {
  std::string bytes;
  const HRESULT read = D3DXTextureFileBytes(device, path, texture, info, palette, bytes);
  if (FAILED(read)) return read;
  return D3DXCreateCubeTextureFromFileInMemoryEx(device, bytes.data(), static_cast<uint32_t>(bytes.size()), pool,
                                                 texture);
}

HRESULT D3DXCreateVolumeTextureFromFileExA(IDirect3DDevice9* device, const char* path, uint32_t, uint32_t, uint32_t,
                                           uint32_t, uint32_t, D3DFORMAT, uint32_t pool, uint32_t, uint32_t, uint32_t,
                                           void* info, void* palette, void** texture) {
  std::string bytes;
  const HRESULT read = D3DXTextureFileBytes(device, path, texture, info, palette, bytes);
  if (FAILED(read)) return read;
  // The caller's pointer is a void**, so the loader gets a typed local instead. It starts as null,
  // so a failure that leaves it alone hands null back along with the error code.
  IDirect3DVolumeTexture9* volume = nullptr;
  const HRESULT made = D3DXCreateVolumeTextureFromFileInMemoryEx(device, bytes.data(),
                                                                 static_cast<uint32_t>(bytes.size()), pool, &volume);
  *texture = volume;
  return made;
}
