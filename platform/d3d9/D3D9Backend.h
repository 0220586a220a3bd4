#pragma once
// Where a device sends each call that passed its checks. The recording
// backend logs them for tests; a backend that draws pixels receives in each
// draw everything it needs (vertex and index memory, layout, shaders,
// constants, textures, states, transforms, lights, viewport, scissor and
// target memory) without asking the device for more.
#include <cstdint>
#include <initializer_list>

#include "platform/d3d9/D3D9Types.h"

struct D3D9DeviceState;
struct D3D9DrawCall;
class IDirect3DSurface9;

class D3D9Backend {
 public:
  virtual ~D3D9Backend() = default;

  // Every call, with its whole-number arguments (floats as their bits).
  virtual void OnCall(const char* pcMethod, std::initializer_list<uint32_t> kArgs) = 0;
  virtual void OnDraw(const D3D9DrawCall& kDraw) = 0;
  // The device has written the cleared values into the target memory:
  // the viewport, or its parts the uiCount rectangles cover.
  virtual void OnClear(const D3D9DeviceState& kState, uint32_t uiCount, const D3DRECT* pkRects, uint32_t uiFlags,
                       D3DCOLOR uiColour, float fZ, uint32_t uiStencil) = 0;
  virtual void OnPresent(const IDirect3DSurface9& kBackBuffer) = 0;
  // The device presents into a window; a backend that shows frames takes
  // this one.
  virtual void OnPresentTo(HWND, const IDirect3DSurface9& kBackBuffer) { OnPresent(kBackBuffer); }
};
