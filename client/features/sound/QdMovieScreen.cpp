/*
 * Puts movie pictures and browser pages on the screen through the game's Direct3D 9 device.
 * Install hooks one callback into the DirectShow side and one into the browser side, and both end
 * in DrawPixels. That maps window coordinates to the back buffer, uploads the pixels to a new
 * texture, stretches them into place and presents at once. Nothing is kept between pictures, so
 * each call takes and releases its own surfaces.
 */
#include "client/features/sound/QdMovieScreen.h"

#include <algorithm>
#include <cstring>

#include "client/app/NiApplication.h"
#include "engine/render/NiDX9Renderer.h"
#include "platform/browser/BrowserMachine.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/dshow/DShowMachine.h"
#include "platform/win32/User32.h"

namespace {

constexpr D3DCOLOR kBlack = 0xFF000000u;

// Multiplies before dividing, in 64 bits, to keep precision without overflow. With an 800 wide
// client area and a 1024 wide back buffer, a left edge of 186 becomes 238; a negative one becomes
// 0. iFrom must not be 0, which DrawPixels makes sure of by refusing an empty client area.
int32_t Scaled(int32_t iValue, int32_t iFrom, int32_t iTo) {
  return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(iValue) * iTo / iFrom, 0, iTo));
}

// The window's part in back-buffer pixels: the back buffer covers the
// client area whatever their sizes.
RECT BackBufferPart(const win32::RECT& kPart, const win32::RECT& kClient, const D3DSURFACE_DESC& kBack) {
  const int32_t iWidth = kClient.right - kClient.left, iHeight = kClient.bottom - kClient.top;
  const auto iBackWidth = static_cast<int32_t>(kBack.Width), iBackHeight = static_cast<int32_t>(kBack.Height);
  return {Scaled(kPart.left - kClient.left, iWidth, iBackWidth), Scaled(kPart.top - kClient.top, iHeight, iBackHeight),
          Scaled(kPart.right - kClient.left, iWidth, iBackWidth),
          Scaled(kPart.bottom - kClient.top, iHeight, iBackHeight)};
}

// Keeps the source inside the picture: for one 640 wide, a right edge of 700 becomes 640. A source
// wholly outside collapses to an empty rectangle, which IsEmpty catches.
RECT PicturePart(const win32::RECT& kPart, int32_t iWidth, int32_t iHeight) {
  return {std::clamp(kPart.left, 0, iWidth), std::clamp(kPart.top, 0, iHeight), std::clamp(kPart.right, 0, iWidth),
          std::clamp(kPart.bottom, 0, iHeight)};
}

bool IsEmpty(const RECT& kRect) { return kRect.right <= kRect.left || kRect.bottom <= kRect.top; }

// The picture in a system-memory texture the device copies from.
IDirect3DTexture9* Upload(IDirect3DDevice9& kDevice, int32_t iWidth, int32_t iHeight,
                          const std::vector<uint32_t>& kPixels) {
  // The caller owns the returned texture and must release it; on failure nothing is left held and
  // the result is null. kPixels must hold width times height values, as DrawPixels checks
  // beforehand.
  IDirect3DTexture9* pkTexture = nullptr;
  if (FAILED(kDevice.CreateTexture(static_cast<uint32_t>(iWidth), static_cast<uint32_t>(iHeight), 1, 0,
                                   D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &pkTexture, nullptr)))
    return nullptr;
  D3DLOCKED_RECT kLocked;
  if (FAILED(pkTexture->LockRect(0, &kLocked, nullptr, 0))) {
    pkTexture->Release();
    return nullptr;
  }
  // Copied row by row because the texture's Pitch may be wider than the picture: a row of 640
  // pixels is 2560 bytes, while the next one starts Pitch bytes on.
  const size_t uiRow = static_cast<size_t>(iWidth) * sizeof(uint32_t);
  for (int32_t y = 0; y < iHeight; ++y)
    std::memcpy(static_cast<uint8_t*>(kLocked.pBits) + static_cast<size_t>(y) * kLocked.Pitch,
                kPixels.data() + static_cast<size_t>(y) * iWidth, uiRow);
  pkTexture->UnlockRect(0);
  return pkTexture;
}

}  // namespace

void QdMovieScreen::Install() {
  DShowMachine& kMachine = DShowMachine::Get();
  kMachine.UseSteadyClock(true);
  kMachine.m_kVideoOutput = [](HWND hWindow, const DShowMovieFile::Picture& kPicture, const win32::RECT& kSource,
                               const win32::RECT& kDestination) {
    // Looked up for every picture instead of captured, so Install can run before the renderer
    // exists and a later renderer is picked up.
    NiApplication* pkApplication = NiApplication::ms_pkApplication;
    Draw(pkApplication ? pkApplication->GetRenderer() : nullptr, hWindow, kPicture, kSource, kDestination);
  };
  // A page covers its host window, which covers the main window's client
  // area.
  BrowserMachine& kBrowser = BrowserMachine::Get();
  kBrowser.m_bControlAvailable = true;
  kBrowser.m_kPageOutput = [](HWND hHost, const HtmlCanvas& kPage) {
    NiApplication* pkApplication = NiApplication::ms_pkApplication;
    win32::RECT kWhole;
    kWhole.right = kPage.Width();
    kWhole.bottom = kPage.Height();
    // The page's full size serves as source and destination alike, so a page as large as its
    // host's client area fills it.
    DrawPixels(pkApplication ? pkApplication->GetRenderer() : nullptr, hHost, kPage.Width(), kPage.Height(),
               kPage.Pixels(), kWhole, kWhole);
  };
}

void QdMovieScreen::Draw(NiDX9Renderer* pkRenderer, HWND hWindow, const DShowMovieFile::Picture& kPicture,
                         const win32::RECT& kSource, const win32::RECT& kDestination) {
  DrawPixels(pkRenderer, hWindow, kPicture.iWidth, kPicture.iHeight, kPicture.kPixels, kSource, kDestination);
}

void QdMovieScreen::DrawPixels(NiDX9Renderer* pkRenderer, HWND hWindow, int32_t iWidth, int32_t iHeight,
                               const std::vector<uint32_t>& kPixels, const win32::RECT& kSource,
                               const win32::RECT& kDestination) {
  IDirect3DDevice9* pkDevice = pkRenderer ? pkRenderer->GetD3DDevice() : nullptr;
  // A picture arriving while the device is lost is dropped; a later call draws again once it is
  // back.
  if (!pkDevice || pkRenderer->IsDeviceLost()) return;
  // Guards the row copies in Upload, which would otherwise read past the end of a short buffer.
  if (kPixels.size() != static_cast<size_t>(iWidth) * static_cast<size_t>(iHeight)) return;
  win32::RECT kClient;
  if (!win32::GetClientRect(hWindow, &kClient) || kClient.right <= kClient.left || kClient.bottom <= kClient.top)
    return;
  IDirect3DSurface9* pkBack = nullptr;
  if (FAILED(pkDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &pkBack))) return;
  const RECT kTo = BackBufferPart(kDestination, kClient, pkBack->Desc());
  const RECT kFrom = PicturePart(kSource, iWidth, iHeight);
  // When either rectangle is empty the upload is skipped, and the null texture leads past the
  // drawing to the release of the back buffer.
  IDirect3DTexture9* pkTexture = IsEmpty(kTo) || IsEmpty(kFrom) ? nullptr : Upload(*pkDevice, iWidth, iHeight, kPixels);
  IDirect3DSurface9* pkPicture = nullptr;
  if (pkTexture && SUCCEEDED(pkTexture->GetSurfaceLevel(0, &pkPicture))) {
    // Blackens what surrounds the picture. Clear works on the current render target while
    // StretchRect names the back buffer, so the two have to be the same surface here.
    pkDevice->Clear(0, nullptr, D3DCLEAR_TARGET, kBlack, 1.0f, 0);
    pkDevice->StretchRect(pkPicture, &kFrom, pkBack, &kTo, D3DTEXF_LINEAR);
    // Shows the picture right away, without waiting for the game's own frame.
    pkDevice->Present(nullptr, nullptr, nullptr, nullptr);
    pkPicture->Release();
  }
  if (pkTexture) pkTexture->Release();
  // GetBackBuffer added a reference; keeping it would make a later device reset fail.
  pkBack->Release();
}
