#pragma once
// What the renderer's tests share: a renderer on the default stand-in
// machine and a render-state cache on a bare device.
#include <cstdint>

#include "engine/render/NiD3DShaderFactory.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace rendertest {

// A windowed renderer of the size on a freshly reset machine (multisample
// code 1 gives a lockable back buffer); null when it cannot be made. The
// shader factory exists beside it, as the renderer library's start-up makes
// it in the program.
inline NiDX9Renderer* CreateRenderer(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiMultisample = 0) {
  NiD3DShaderFactory::Create();
  D3D9Machine::Get().Reset();
  NiDX9Renderer::ShutdownDirect3D();
  NiDX9Renderer::CreationParameters kParams;
  kParams.uiWidth = uiWidth;
  kParams.uiHeight = uiHeight;
  kParams.uiMultisample = uiMultisample;
  return NiDX9Renderer::Create(kParams);
}

// A cache with the device's own capabilities, its defaults sent.
inline NiDX9StateCache* CreateStateCache(IDirect3DDevice9* pkDevice) {
  NiDX9StateCache::DeviceSetup kSetup;
  kSetup.pkDevice = pkDevice;
  pkDevice->GetDeviceCaps(&kSetup.kCaps);
  kSetup.uiPixelShaderVersion = kSetup.kCaps.PixelShaderVersion;
  auto* pkCache = new NiDX9StateCache(kSetup);
  pkCache->ResetToDefaults();
  return pkCache;
}

}  // namespace rendertest
