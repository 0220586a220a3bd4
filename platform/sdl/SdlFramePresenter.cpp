/*
 * Wraps another backend, forwarding each call and adding a copy to the screen in OnPresentTo
 * alone. That copy finds the SDL window for the handle, describes the back buffer's pixels as an
 * SDL surface, and scales them over the whole window surface.
 */
#include "platform/sdl/SdlFramePresenter.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/sdl/SdlWindowBackend.h"

namespace {

// A 32-bit window surface whose red, green and blue lie where the back
// buffer's do (X8R8G8B8 or A8R8G8B8): the frame can be read in its format.
bool HoldsBackBufferLayout(const SDL_PixelFormat& kFormat) {
  return kFormat.BytesPerPixel == 4 && kFormat.Rmask == 0x00FF0000u && kFormat.Gmask == 0x0000FF00u &&
         kFormat.Bmask == 0x000000FFu;
}

}  // namespace

SdlFramePresenter::SdlFramePresenter(std::unique_ptr<D3D9Backend> spInner, SdlWindowBackend& kWindows)
    : m_spInner(std::move(spInner)), m_kWindows(kWindows) {}

void SdlFramePresenter::OnCall(const char* pcMethod, std::initializer_list<uint32_t> kArgs) {
  m_spInner->OnCall(pcMethod, kArgs);
}

void SdlFramePresenter::OnDraw(const D3D9DrawCall& kDraw) { m_spInner->OnDraw(kDraw); }

void SdlFramePresenter::OnClear(const D3D9DeviceState& kState, uint32_t uiCount, const D3DRECT* pkRects,
                                uint32_t uiFlags, D3DCOLOR uiColour, float fZ, uint32_t uiStencil) {
  m_spInner->OnClear(kState, uiCount, pkRects, uiFlags, uiColour, fZ, uiStencil);
}

void SdlFramePresenter::OnPresent(const IDirect3DSurface9& kBackBuffer) { m_spInner->OnPresent(kBackBuffer); }

void SdlFramePresenter::OnPresentTo(HWND hWindow, const IDirect3DSurface9& kBackBuffer) {
  // The inner backend gets the present before any early return, so it still sees frames that have
  // no window or an unsupported format.
  m_spInner->OnPresentTo(hWindow, kBackBuffer);
  SDL_Window* pkWindow = m_kWindows.WindowOf(hWindow);
  if (!pkWindow) return;
  const D3DSURFACE_DESC& kDesc = kBackBuffer.Desc();
  uint32_t uiFormat = 0;
  int iDepth = 0;
  if (kDesc.Format == D3DFMT_X8R8G8B8 || kDesc.Format == D3DFMT_A8R8G8B8) {
    uiFormat = SDL_PIXELFORMAT_ARGB8888;
    iDepth = 32;
  } else if (kDesc.Format == D3DFMT_R5G6B5) {
    uiFormat = SDL_PIXELFORMAT_RGB565;
    iDepth = 16;
  } else {
    if (!m_bToldFormat) std::fprintf(stderr, "sdl: back buffers of format %u are not shown\n", kDesc.Format);
    m_bToldFormat = true;
    return;
  }
  // Fetched anew at each present, because SDL invalidates a window's surface when the window is
  // resized.
  SDL_Surface* pkTarget = SDL_GetWindowSurface(pkWindow);
  if (!pkTarget) return;
  // A frame larger than the window (the 1024 x 768 layout on a low screen)
  // is shrunk linearly: picking the nearest pixels would drop whole rows
  // and columns of its letters.
  const bool bShrink = static_cast<int>(kDesc.Width) > pkTarget->w || static_cast<int>(kDesc.Height) > pkTarget->h;
  // One oversized dimension is enough: a 1024 x 768 frame on a 1024 x 700 surface counts as
  // shrinking.
  const bool bLinear = bShrink && iDepth == 32 && HoldsBackBufferLayout(*pkTarget->format);
  // SDL_SoftStretchLinear wants both surfaces in the same format. The colour masks already agree,
  // so relabelling the frame changes no pixel.
  if (bLinear) uiFormat = pkTarget->format->format;
  // The surface borrows the back buffer's memory rather than copying it, so it is freed within
  // this call, which leaves the pixels alone.
  SDL_Surface* pkFrame = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(kBackBuffer.Bits()),
                                                            static_cast<int>(kDesc.Width), static_cast<int>(kDesc.Height),
                                                            iDepth, static_cast<int>(kBackBuffer.Pitch()), uiFormat);
  if (pkFrame) {
    // SDL blends surfaces with an alpha channel by default. Without this, the back buffer's alpha
    // byte would let the previous frame show through the scaled blit.
    SDL_SetSurfaceBlendMode(pkFrame, SDL_BLENDMODE_NONE);
    if (bLinear) {
      SDL_SoftStretchLinear(pkFrame, nullptr, pkTarget, nullptr);
    } else {
      SDL_BlitScaled(pkFrame, nullptr, pkTarget, nullptr);
    }
    SDL_UpdateWindowSurface(pkWindow);
  }
  if (pkFrame) SDL_FreeSurface(pkFrame);
}
