#pragma once
// A windowed device of the Direct3D 9 stand-in for benchmarks: X8R8G8B8
// back buffer of the given size with a D24S8 depth surface, hardware vertex
// processing. Null when it cannot be made.
#include <cstdint>

#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace bench {

inline IDirect3DDevice9* CreateDevice(IDirect3D9& kD3D, uint32_t uiWidth, uint32_t uiHeight) {
  D3DPRESENT_PARAMETERS kParams = {};
  kParams.BackBufferWidth = uiWidth;
  kParams.BackBufferHeight = uiHeight;
  kParams.BackBufferFormat = D3DFMT_X8R8G8B8;
  kParams.SwapEffect = D3DSWAPEFFECT_DISCARD;
  kParams.Windowed = 1;
  kParams.EnableAutoDepthStencil = 1;
  kParams.AutoDepthStencilFormat = D3DFMT_D24S8;
  IDirect3DDevice9* pkDevice = nullptr;
  kD3D.CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING, &kParams, &pkDevice);
  return pkDevice;
}

}  // namespace bench
