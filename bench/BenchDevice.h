#pragma once
// Devices of the Direct3D 9 stand-in for benchmarks, made directly or by the
// renderer.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/render/NiDX9Renderer.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace bench {

// X8R8G8B8 back buffer of the given size with a D24S8 depth surface,
// hardware vertex processing, presenting into the window if one is given.
// Null when it cannot be made.
inline IDirect3DDevice9* CreateDevice(IDirect3D9& kD3D, uint32_t uiWidth, uint32_t uiHeight,
                                      HWND hWindow = nullptr) {
  D3DPRESENT_PARAMETERS kParams = {};
  kParams.BackBufferWidth = uiWidth;
  kParams.BackBufferHeight = uiHeight;
  kParams.BackBufferFormat = D3DFMT_X8R8G8B8;
  kParams.SwapEffect = D3DSWAPEFFECT_DISCARD;
  kParams.Windowed = 1;
  kParams.EnableAutoDepthStencil = 1;
  kParams.AutoDepthStencilFormat = D3DFMT_D24S8;
  kParams.hDeviceWindow = hWindow;
  IDirect3DDevice9* pkDevice = nullptr;
  kD3D.CreateDevice(0, D3DDEVTYPE_HAL, hWindow, D3DCREATE_HARDWARE_VERTEXPROCESSING, &kParams, &pkDevice);
  return pkDevice;
}

// A windowed renderer of the given size on a freshly reset machine whose
// devices get their backend from the factory (recording when empty). Null
// when it cannot be made.
inline NiDX9Renderer* CreateRenderer(uint32_t uiWidth, uint32_t uiHeight,
                                     std::function<std::unique_ptr<D3D9Backend>()> kBackendFactory) {
  D3D9Machine::Get().Reset();
  NiDX9Renderer::ShutdownDirect3D();
  D3D9Machine::Get().m_kBackendFactory = std::move(kBackendFactory);
  NiDX9Renderer::CreationParameters kParams;
  kParams.uiWidth = uiWidth;
  kParams.uiHeight = uiHeight;
  return NiDX9Renderer::Create(kParams);
}

}  // namespace bench
