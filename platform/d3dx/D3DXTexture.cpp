#include "platform/d3dx/D3DXTexture.h"

#include <fstream>
#include <string>

#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DTexture9.h"

HRESULT D3DXCreateTextureFromFile(IDirect3DDevice9* device, const char* path, IDirect3DTexture9** texture) {
  if (!device || !path || !texture) return D3DERR_INVALIDCALL;
  *texture = nullptr;
  std::string diskPath = path;
  for (char& c : diskPath) {
    if (c == '\\') c = '/';
  }
  if (!std::ifstream(diskPath, std::ios::binary)) return D3DERR_NOTFOUND;
  return device->CreateTexture(1, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, texture, nullptr);
}
