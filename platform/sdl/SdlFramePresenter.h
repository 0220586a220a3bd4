#pragma once
// A backend of the Direct3D 9 stand-in that passes every call on to the
// drawing backend and, at each present, copies the back buffer into the
// device window's SDL window, stretched when the sizes differ. Back buffers
// in 32-bit (X8R8G8B8, A8R8G8B8) and R5G6B5 formats are shown; another
// format is said once on standard error. Presents come from the thread
// that pumps the windows.
#include <memory>

#include "platform/d3d9/D3D9Backend.h"

class SdlWindowBackend;

class SdlFramePresenter : public D3D9Backend {
 public:
  SdlFramePresenter(std::unique_ptr<D3D9Backend> spInner, SdlWindowBackend& kWindows);

  void OnCall(const char* pcMethod, std::initializer_list<uint32_t> kArgs) override;
  void OnDraw(const D3D9DrawCall& kDraw) override;
  void OnClear(const D3D9DeviceState& kState, uint32_t uiCount, const D3DRECT* pkRects, uint32_t uiFlags,
               D3DCOLOR uiColour, float fZ, uint32_t uiStencil) override;
  void OnPresent(const IDirect3DSurface9& kBackBuffer) override;
  void OnPresentTo(HWND hWindow, const IDirect3DSurface9& kBackBuffer) override;

  D3D9Backend& Inner() { return *m_spInner; }

 private:
  std::unique_ptr<D3D9Backend> m_spInner;
  SdlWindowBackend& m_kWindows;
  bool m_bToldFormat = false;
};
