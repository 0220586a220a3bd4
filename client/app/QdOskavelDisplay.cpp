/*
 * Chooses the size, style and place of the window, creates the Direct3D 9 renderer and recreates
 * it when the display mode changes. Three sizes are kept apart: the layout size held by the window
 * library, the display size last applied, and the size last asked for. A mode change compares the
 * request with the stored sizes, restyles the window, moves the layout, recreates the device and
 * only then records the new mode. The monitor's work area is cached in a member that the placement
 * calculation reads, so it must be filled before that runs. Code elsewhere takes part through
 * optional hooks.
 */
#include <algorithm>
#include <functional>
#include <cstdio>

#include "client/app/DeviceSelection.h"
#include "client/app/QdComputerInfo.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdError.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/QdOption.h"
#include "client/app/QdOskavel.h"
#include "engine/render/NiDX9AdapterDesc.h"
#include "engine/render/NiDX9DeviceDesc.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9SystemDesc.h"
#include "engine/scene/NiMaterial.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiLogger.h"
#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/User32.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int kDisplayErrorChannel = 8;
constexpr int kDisplayLifeChannel = 12;
constexpr int kDisplayAssertChannel = 16;
constexpr int kDisplayAdapterChannel = 17;
constexpr uint32_t kFramedStyle = 0x10CA0000;
constexpr uint32_t kPopupStyle = 0x90000000;
constexpr uint32_t kMultisampleAntialias = 161;
constexpr uint32_t kConditionalNonPow2 = 0x100;
constexpr int32_t kLayoutWidth = 1024;
constexpr int32_t kLayoutHeight = 768;
// The layouts are written for 1024 x 768: a smaller window takes that size.
bool BelowSmallestLayout(int64_t iWidth, int64_t iHeight) { return iWidth < kLayoutWidth || iHeight < kLayoutHeight; }

POINT2 LayoutSize() { return XUI::Globals().screenSize; }

// The size is held both in the library's globals and in its manager; changing one alone would let
// LayoutSize and the manager disagree.
void SetLayoutSize(int32_t iWidth, int32_t iHeight) {
  XUI::Globals().screenSize = POINT2{iWidth, iHeight};
  XUI::CXUI_Manager::Instance().VSetScreenSize(POINT2{iWidth, iHeight});
}

// Hooks are optional: an unset std::function would throw when called, so it is skipped.
void RunDisplayHook(const std::function<void()>& kHook) {
  if (kHook) kHook();
}

}  // namespace

namespace {

std::atomic<int32_t> g_iClientWidth{1024};
std::atomic<int32_t> g_iClientHeight{768};

}  // namespace

QdOskavel::ClientSize QdOskavel::GetClientSize() { return ClientSize{g_iClientWidth.load(), g_iClientHeight.load()}; }

void QdOskavel::SetClientSize(int32_t iWidth, int32_t iHeight) {
  g_iClientWidth = iWidth;
  g_iClientHeight = iHeight;
}

// Returns a reference so that CheckComputer can store the count it derives from the device. The
// value stays 4 when the card lacks shader 2.0.
int32_t& QdOskavel::ActorShaderConstants() {
  static int32_t iCount = 4;
  return iCount;
}

// Sizes and places the framed window before any mode change. AdjustWindowRect supplies the outer
// and the client rectangle, and the monitor data stored here serves later placement as well.
void QdOskavel::PlaceStartWindow(int32_t iWidth, int32_t iHeight) {
  HWND hWindow = GetWindowReference();
  win32::GetMonitorInfoW(win32::MonitorFromWindow(hWindow, 2), &m_kMonitor);
  uint32_t uiStyle = kFramedStyle;
  win32::RECT kRect{0, 0, iWidth, iHeight};
  win32::RECT kClient;
  bool bTooBig = false;
  GetAppWindow()->AdjustWindowRect(kRect, kClient, uiStyle, bTooBig, true, true);
  win32::SetWindowLongW(hWindow, win32::GWL_STYLE, static_cast<int32_t>(uiStyle));
  int32_t iClientW = kClient.right - kClient.left;
  int32_t iClientH = kClient.bottom - kClient.top;
  if (BelowSmallestLayout(iClientW, iClientH)) {
    iClientW = kLayoutWidth;
    iClientH = kLayoutHeight;
    SetLayoutSize(iClientW, iClientH);
  }
  // The border's share is outer size minus client size, and the final client size is added to it.
  // With an outer width of 806 around a client of 800, the border takes 6, and a client raised to
  // 1024 gives a window 1030 wide. Left and top stay as they were computed for the smaller size.
  const int32_t iWidthOut = (kRect.right - kRect.left) - (kClient.right - kClient.left) + iClientW;
  const int32_t iHeightOut = (kRect.bottom - kRect.top) - (kClient.bottom - kClient.top) + iClientH;
  win32::SetWindowPos(hWindow, win32::HWND_NOTOPMOST(), kRect.left, kRect.top, iWidthOut, iHeightOut,
                      win32::SWP_FRAMECHANGED);
}

// Returns false after telling the player when no renderer could be made; otherwise the result is
// that of CheckComputer. The device takes its size from the layout, so the layout size must be
// settled before this runs.
bool QdOskavel::CreateRenderer() {
  win32::GetMonitorInfoW(win32::MonitorFromWindow(GetWindowReference(), 2), &m_kMonitor);
  NiMaterial::SetDefaultWorkingDirectory("../Shader/Generated");
  LogDisplayAdapters();
  m_uiBitDepth = GetFullscreen() ? 32 : 0;
  // NVPerfHUD is reached through a reference-type device, so asking for it forces that flag on;
  // otherwise the flag keeps its value.
  m_bRefRast = m_bNVPerfHUD ? true : m_bRefRast;
  // A local copy goes into the device selection and is stored back after it, while the refresh
  // value is left as it was.
  bool bVerticalSync = IsVerticalSync();
  m_spRenderer = SelectAndCreateRenderer(GetWindowReference(), GetRenderWindowReference(), m_bShowAllDevices,
                                         m_uiBitDepth, static_cast<uint32_t>(LayoutSize().x),
                                         static_cast<uint32_t>(LayoutSize().y), 0, m_bStencil, m_bMultiThread,
                                         m_bRefRast, m_bSWVertex, m_bNVPerfHUD, m_bFullscreen, bVerticalSync);
  SetDisplayMode(bVerticalSync, GetDisplayRefresh());
  if (!m_spRenderer) {
    QdError("QdOskavel::CreateRenderer", "DX9 Renderer Creation Failed(%s)", NiDX9Renderer::GetLastErrorString());
    win32::MessageBox::Show(L"DX9 Renderer Initialization has been failed. You may reboot this computer, and try again.",
                            L"Renderer Initialization Failed.", 0);
    return false;
  }
  m_spRenderer->SetBackgroundColor(NiColor(0.5f, 0.5f, 0.5f));
  // Registered on this renderer object; ChangeDisplayMode and SwitchFullScreen go on using the
  // same object through Recreate.
  m_spRenderer->RegisterResetCallback(&QdOskavel::OnDeviceReset, 0);
  if (IDirect3DDevice9* pkDevice = m_spRenderer->GetD3DDevice()) pkDevice->SetRenderState(kMultisampleAntialias, 1);
  const uint32_t uiCaps = m_spRenderer->GetFlags();
  // The masked bits are printed unshifted, so a present capability shows as its own bit: hwskin
  // prints 0 or 2, np2ct 0 or 4, aart 0 or 16.
  NiLogger(kDisplayLifeChannel, "[QdOskavel] RendererCreated pal(%d) hwskin(%d) np2ct(%d) np2(%d) aart(%d)\n",
           uiCaps & 1, uiCaps & 2, uiCaps & 4, uiCaps & 8, uiCaps & 16);
  return CheckComputer();
}

// Writes to the log and changes nothing. Adapters without a description are passed over, and one
// without a hardware device is reported before the loop goes on to the next.
void QdOskavel::LogDisplayAdapters() {
  const NiDX9SystemDesc* pkSystem = NiDX9Renderer::GetSystemDescription();
  if (!pkSystem) {
    NiLogger(kDisplayErrorChannel, "[QdOskavel] Can't Get System Description\n");
    return;
  }
  NiLogger(kDisplayAdapterChannel, "[QdOskavel] AdapterCount : %d\n", static_cast<int>(pkSystem->GetAdapterCount()));
  for (uint32_t i = 0; i < pkSystem->GetAdapterCount(); ++i) {
    const NiDX9AdapterDesc* pkAdapter = pkSystem->GetAdapter(i);
    if (!pkAdapter) continue;
    NiLogger(kDisplayAdapterChannel, "[QdOskavel] %d adpater - %s\n", static_cast<int>(i),
             pkAdapter->GetIdentifier().Description);
    const NiDX9DeviceDesc* pkDevice = pkAdapter->GetHALDevice();
    if (!pkDevice) {
      NiLogger(kDisplayErrorChannel, "[QdOskavel] Can't Get HAL Device from %d adpater, \n", static_cast<int>(i));
      continue;
    }
    // In a window the desktop decides the mode, so the check is whether the device can render
    // windowed, and the mode list is left out.
    if (!GetFullscreen()) {
      if (!pkDevice->CanRenderWindowed())
        NiLogger(kDisplayErrorChannel, "[QdOskavel] Can't Render Windowed at %d adpater, \n", static_cast<int>(i));
      continue;
    }
    const auto& kModes = pkAdapter->GetModes();
    NiLogger(kDisplayAdapterChannel, "[QdOskavel] %d Adapter has %d mode, \n", static_cast<int>(i),
             static_cast<int>(kModes.size()));
    for (size_t m = 0; m < kModes.size(); ++m) {
      // A mode is left out when both its width and its height differ from the layout. For 1024 x
      // 768, a mode of 1024 x 600 is logged and one of 800 x 600 is not.
      if (static_cast<int32_t>(kModes[m].uiWidth) != LayoutSize().x &&
          static_cast<int32_t>(kModes[m].uiHeight) != LayoutSize().y)
        continue;
      NiLogger(kDisplayAdapterChannel, "[QdOskavel] %d Adapter %d mode: %u x %u x %u bpp \n", static_cast<int>(i),
               static_cast<int>(m), kModes[m].uiWidth, kModes[m].uiHeight,
               static_cast<unsigned>(kModes[m].iBitsPerPixel));
    }
  }
}

// Needs the renderer, since the shader limits come from its capabilities. Beyond logging it has
// two lasting effects: it may apply a graphic set to the options, and it sets the actors' constant
// count. Weak hardware is only logged; it does not make the result false.
bool QdOskavel::CheckComputer() {
  if (!m_spRenderer) return false;
  NiLogger(kDisplayLifeChannel, "Start CheckComputer\n");
  // A separate Direct3D object used for collecting the computer's data; it is released at once,
  // and the record is read afterwards from QdComputerInfo.
  IDirect3D9* pkD3D = Direct3DCreate9(32);
  QdComputerInfo::Collect(pkD3D, true, true, true);
  if (pkD3D) pkD3D->Release();
  const QdComputerInfo::Record& kInfo = QdComputerInfo::Get();
  NiLogger(kDisplayLifeChannel, "CPU : %dMHz(%d), RAM : %dMB, Graphic %s(%s), VRAM %dMB\n", kInfo.iProcessorClock,
           kInfo.iProcessorCount, kInfo.iMemoryMB, kInfo.acAdapterName, kInfo.acDriverVersion, kInfo.iVideoMemoryMB);
  NiLogger(kDisplayLifeChannel, "End CheckComputer Initialization\n");
  QdOption& kOptions = QdOption::Instance();
  const int32_t iLauncher = QdLoginSettings::Instance().GetGraphicOption();
  // The launcher counts its graphic sets from 0 and the option from 1, with -1 meaning that the
  // launcher made no choice. Launcher value 2 becomes set 3; with -1 the stored option decides. A
  // result of 0 leaves the options untouched.
  const int32_t iSet = iLauncher == -1 ? kOptions.GetValue("OPTION", "GRAPHIC_SET") : iLauncher + 1;
  if (iSet != 0) {
    kOptions.SetValue("OPTION", "GRAPHIC_SET", iSet, nullptr);
    kOptions.ApplyConfig();
  }
  const D3DCAPS9& kCaps = m_spRenderer->GetDeviceCaps();
  if (!(kCaps.TextureCaps & kConditionalNonPow2))
    NiLogger(kDisplayLifeChannel, "[QdOskavel] this graphic card doesn't support NONPOW2CONDTEXT\n");
  // Direct3D packs a shader version as a type word above a major and a minor byte: 0xFFFE0101 is
  // vertex shader 1.1, and pixel shaders use 0xFFFF. Versions of the same type can therefore be
  // compared as plain numbers.
  if (kCaps.VertexShaderVersion < 0xFFFE0101u)
    NiLogger(kDisplayLifeChannel, "[QdOskavel] this graphic card doesn't support vertexShader 1.1\n");
  NiLogger(kDisplayLifeChannel, "[QdOskavel] this graphic card support %d.%d vertexShader\n",
           static_cast<int>((kCaps.VertexShaderVersion >> 8) & 0xFF), static_cast<int>(kCaps.VertexShaderVersion & 0xFF));
  if (kCaps.PixelShaderVersion < 0xFFFF0101u)
    NiLogger(kDisplayLifeChannel, "[QdOskavel] this graphic card doesn't support pixelShader 1.1\n");
  NiLogger(kDisplayLifeChannel, "[QdOskavel] this graphic card support %d.%d pixelShader\n",
           static_cast<int>((kCaps.PixelShaderVersion >> 8) & 0xFF), static_cast<int>(kCaps.PixelShaderVersion & 0xFF));
  if (kCaps.VertexShaderVersion < 0xFFFE0200u || kCaps.PixelShaderVersion < 0xFFFF0200u) {
    NiLogger(kDisplayLifeChannel, "[QdOskavel] this graphic card doesn't support vertex/pixelShader 2.0\n");
  } else {
    // 70 constants are set aside and the rest is divided by three. With 256 constants this gives
    // (256 - 70) / 3 = 62, which is cut to 30. Shader 2.0 hardware has at least 256, so the
    // unsigned subtraction does not wrap inside this branch.
    const uint32_t uiCount = (kCaps.MaxVertexShaderConst - 70u) / 3u;
    ActorShaderConstants() = static_cast<int32_t>(std::clamp<uint32_t>(uiCount, 4u, 30u));
  }
  return true;
}

// Carries out one display change from start to end. The order matters: the old layout size is
// saved first, the window and layout are prepared, the device is recreated, and the mode members
// are written last because the comparisons need the old mode. A width or height of 0 is refused,
// which also protects the divisions in AdjustWindowRectForFullScreenToWindowMode.
void QdOskavel::ChangeDisplayMode(bool bFullScreen, bool bBorderless, uint32_t uiWidth, uint32_t uiHeight,
                                  uint32_t uiRefresh, bool bVerticalSync) {
  if (uiWidth == 0 || uiHeight == 0) return;
  // Kept before anything writes the layout size; the interface is later moved by the difference
  // from it.
  const POINT2 kOld = LayoutSize();
  // A borderless window covers the primary screen, so the requested size is replaced before it is
  // compared with the stored ones.
  if (bBorderless) {
    uiWidth = static_cast<uint32_t>(win32::GetSystemMetrics(win32::SM_CXSCREEN));
    uiHeight = static_cast<uint32_t>(win32::GetSystemMetrics(win32::SM_CYSCREEN));
  }
  // The loading screen's placement stores the layout's size as the display
  // size, so a window asked below the smallest layout would count as changed
  // whenever the options are applied again and jump out of its scaled place:
  // the size this change last carried out counts as unchanged too.
  const bool bSizeChanged = (static_cast<int32_t>(uiWidth) != m_aiDisplaySize[0] ||
                             static_cast<int32_t>(uiHeight) != m_aiDisplaySize[1]) &&
                            (static_cast<int32_t>(uiWidth) != m_aiAskedSize[0] ||
                             static_cast<int32_t>(uiHeight) != m_aiAskedSize[1]);
  if (GetFullscreen() == bFullScreen && IsVerticalSync() == bVerticalSync && !bSizeChanged) return;
  const bool bModeChanged = GetFullscreen() != bFullScreen || m_bBorderless != bBorderless;
  if (uiWidth != static_cast<uint32_t>(kLayoutWidth) || uiHeight != static_cast<uint32_t>(kLayoutHeight))
    XUI::Globals().fixedResolution = false;
  NiDX9Renderer* pkRenderer = GetRenderer();
  if (!pkRenderer || !GetAppWindow()) return;
  // Recorded only once the renderer and the window are known to exist, so a request that stopped
  // earlier does not count as carried out. It is also recorded before the raise to 1024 x 768
  // below: asking for 800 x 600 stores 800 x 600, and the same request then compares equal.
  m_aiAskedSize[0] = static_cast<int32_t>(uiWidth);
  m_aiAskedSize[1] = static_cast<int32_t>(uiHeight);
  NiDX9Renderer::CreationParameters kParams = pkRenderer->GetCreationParameters();
  kParams.uiWidth = uiWidth;
  kParams.uiHeight = uiHeight;
  // A refresh of 0 keeps the rate in the current creation parameters.
  if (uiRefresh != 0) kParams.uiRefreshRate = uiRefresh;
  kParams.uiPresentationInterval = bVerticalSync ? 1 : 0;
  if (bFullScreen) {
    RunDisplayHook(ClientHooks().closeChatWindow);
    kParams.uiFlags |= NiDX9Renderer::USE_FULLSCREEN;
  } else {
    kParams.uiFlags &= ~NiDX9Renderer::USE_FULLSCREEN;
  }
  const bool bPlainWindow = !bFullScreen && !bBorderless;
  // Set when full screen or borderless gives way to a framed window. Only the placement is
  // calculated at that point; the frame style is applied after the device has been recreated.
  bool bRestyle = false;
  if (bModeChanged) {
    SetLayoutSize(static_cast<int32_t>(uiWidth), static_cast<int32_t>(uiHeight));
    if (bPlainWindow) {
      AdjustWindowRectForFullScreenToWindowMode(m_akPlacement[0], m_akPlacement[1], static_cast<uint32_t>(LayoutSize().x),
                                                static_cast<uint32_t>(LayoutSize().y));
      bRestyle = true;
    } else {
      win32::GetMonitorInfoW(win32::MonitorFromWindow(GetWindowReference(), 2), &m_kMonitor);
      ApplyWindowStyle(true, static_cast<int32_t>(uiWidth), static_cast<int32_t>(uiHeight), !bFullScreen);
    }
  }
  if (bPlainWindow) {
    if (!bModeChanged) {
      // Must come before ApplyWindowStyle, which compares the client area with the layout size to
      // decide on cursor scaling.
      SetLayoutSize(static_cast<int32_t>(uiWidth), static_cast<int32_t>(uiHeight));
      ApplyWindowStyle(false, static_cast<int32_t>(uiWidth), static_cast<int32_t>(uiHeight), true);
    }
    // Below the smallest layout the device and the layout take 1024 x 768.
    if (BelowSmallestLayout(uiWidth, uiHeight)) {
      uiWidth = kLayoutWidth;
      uiHeight = kLayoutHeight;
      kParams.uiWidth = uiWidth;
      kParams.uiHeight = uiHeight;
    }
  } else {
    // Needed here as well because ApplyWindowStyle, which also stores the display size, is not
    // called for these modes when only the size changes.
    m_aiDisplaySize[0] = static_cast<int32_t>(uiWidth);
    m_aiDisplaySize[1] = static_cast<int32_t>(uiHeight);
  }
  // Repeated because the size may have been raised since the earlier calls; the layout must match
  // the device that is about to be recreated.
  SetLayoutSize(static_cast<int32_t>(uiWidth), static_cast<int32_t>(uiHeight));
  // Passes the change in size, not the new size: going from 1024 x 768 to 1280 x 1024 passes 256
  // and 256.
  XUI::CXUI_Manager::Instance().RelocateForScreen(
      POINT2{static_cast<int32_t>(uiWidth) - kOld.x, static_cast<int32_t>(uiHeight) - kOld.y});
  kParams.hDeviceWindow = GetRenderWindowReference();
  kParams.hFocusWindow = GetWindowReference();
  pkRenderer->Recreate(kParams);
  if (bRestyle) ApplyWindowStyle(false, static_cast<int32_t>(uiWidth), static_cast<int32_t>(uiHeight), true);
  // Runs while the full-screen and borderless members still hold the old mode, but after the
  // device and the layout have the new size.
  if (bSizeChanged || bModeChanged) RunDisplayHook(ClientHooks().afterDisplaySizeChange);
  SetFullscreen(bFullScreen);
  m_bBorderless = bBorderless;
  SetDisplayMode(bVerticalSync, static_cast<int32_t>(uiRefresh));
}

// Reads the player's options and hands them to ChangeDisplayMode with refresh 0, so the device's
// rate stays. The world refresh runs even when that call found nothing to change.
void QdOskavel::ApplyGraphicOptions() {
  QdOption& kOptions = QdOption::Instance();
  ChangeDisplayMode(kOptions.GetValue("GAME", "FULL_SCREEN") == 1, kOptions.GetValue("GAME", "BORDERLESS") == 1,
                    static_cast<uint32_t>(kOptions.GetValue("GAME", "RESOLUTION_WIDTH")),
                    static_cast<uint32_t>(kOptions.GetValue("GAME", "RESOLUTION_HEIGHT")), 0,
                    kOptions.GetGraphicValue("REFRESH_RATE_SYNC") == 1);
  RunDisplayHook(ClientHooks().refreshWorldObjects);
}

// Switches the mode at the window's present size instead of choosing a new one, and ends any
// borderless state. The device is recreated before the window is restyled, and the layout size is
// not touched.
void QdOskavel::SwitchFullScreen(bool bFullScreen, uint32_t uiPresentationInterval) {
  NiDX9Renderer* pkRenderer = GetRenderer();
  NiAppWindow* pkWindow = GetAppWindow();
  if (!pkRenderer || !pkWindow) return;
  NiDX9Renderer::CreationParameters kParams = pkRenderer->GetCreationParameters();
  // A window without an area, such as a minimised one, would give the device a zero size; the size
  // in the creation parameters is kept then.
  if (pkWindow->GetWidth() != 0 && pkWindow->GetHeight() != 0) {
    kParams.uiWidth = pkWindow->GetWidth();
    kParams.uiHeight = pkWindow->GetHeight();
  }
  if (bFullScreen) {
    kParams.uiFlags |= NiDX9Renderer::USE_FULLSCREEN;
  } else {
    kParams.uiFlags &= ~NiDX9Renderer::USE_FULLSCREEN;
  }
  kParams.uiPresentationInterval = uiPresentationInterval;
  pkRenderer->Recreate(kParams);
  ApplyWindowStyle(bFullScreen, static_cast<int32_t>(kParams.uiWidth), static_cast<int32_t>(kParams.uiHeight),
                   !bFullScreen);
  SetFullscreen(bFullScreen);
  m_bBorderless = false;
}

// Stores the display size, restyles and moves the window, keeps both rectangles for the getters
// and updates the cursor scaling. The centring flag counts only for the framed style; a popup is
// centred in any case.
void QdOskavel::ApplyWindowStyle(bool bPopup, int32_t iWidth, int32_t iHeight, bool bCentre) {
  HWND hWindow = GetWindowReference();
  win32::RECT kRect{0, 0, iWidth, iHeight};
  win32::RECT kClient = kRect;
  m_aiDisplaySize[0] = iWidth;
  m_aiDisplaySize[1] = iHeight;
  bool bTooBig = false;
  if (!bPopup) {
    uint32_t uiStyle = kFramedStyle;
    GetAppWindow()->AdjustWindowRect(kRect, kClient, uiStyle, bTooBig, bCentre, false);
    win32::SetWindowLongW(hWindow, win32::GWL_STYLE, static_cast<int32_t>(uiStyle));
    win32::SetWindowPos(hWindow, win32::HWND_NOTOPMOST(), kRect.left, kRect.top, kRect.right - kRect.left,
                        kRect.bottom - kRect.top, win32::SWP_FRAMECHANGED);
  } else {
    uint32_t uiStyle = kPopupStyle;
    win32::SetWindowLongW(hWindow, win32::GWL_STYLE, static_cast<int32_t>(uiStyle));
    GetAppWindow()->AdjustWindowRect(kRect, kClient, uiStyle, bTooBig, false, false);
    const int32_t iScreenW = win32::GetSystemMetrics(win32::SM_CXSCREEN);
    const int32_t iScreenH = win32::GetSystemMetrics(win32::SM_CYSCREEN);
    const int32_t iWindowW = iWidth;
    const int32_t iWindowH = iHeight;
    // Centred on the primary screen: a width of 1024 on a screen of 1920 gives left (1920 - 1024)
    // / 2 = 448 and right 1472. A popup that fills the screen starts at 0.
    kRect = win32::RECT{(iScreenW - iWindowW) / 2, (iScreenH - iWindowH) / 2, (iScreenW - iWindowW) / 2 + iWindowW,
                        (iScreenH - iWindowH) / 2 + iWindowH};
    kClient = kRect;
    win32::SetWindowPos(hWindow, win32::HWND_TOP(), kRect.left, kRect.top, iWindowW, iWindowH,
                        win32::SWP_FRAMECHANGED);
  }
  m_akPlacement[0] = kRect;
  m_akPlacement[1] = kClient;
  const int32_t iClientW = kClient.right - kClient.left;
  const int32_t iClientH = kClient.bottom - kClient.top;
  const POINT2 kLayout = LayoutSize();
  // Scaling is on when the client area is smaller than the layout in either direction. A layout of
  // 1024 x 768 in a client of 800 x 600 gives 1.28 both ways. The tests for a positive size keep
  // an empty client from causing a division by zero.
  if (iClientW > 0 && iClientH > 0 && (iClientW < kLayout.x || iClientH < kLayout.y)) {
    SetCursorScaling(true, static_cast<float>(kLayout.x) / static_cast<float>(iClientW),
                     static_cast<float>(kLayout.y) / static_cast<float>(iClientH));
  } else {
    SetCursorScaling(false, 1.0f, 1.0f);
  }
}

// Calculates rectangles without touching the window. It relies on m_kMonitor having been filled by
// an earlier GetMonitorInfoW call and on a width and height above zero. The cases are tried in
// order: exactly the work area, fitting with its frame, and otherwise shrunk with the proportions
// kept.
void QdOskavel::AdjustWindowRectForFullScreenToWindowMode(win32::RECT& kWindow, win32::RECT& kClient,
                                                          uint32_t uiWidth, uint32_t uiHeight) {
  const int32_t iCaption = win32::GetSystemMetrics(win32::SM_CYCAPTION);
  const int32_t iFrameX = win32::GetSystemMetrics(win32::SM_CXFIXEDFRAME);
  const int32_t iFrameY = win32::GetSystemMetrics(win32::SM_CYFIXEDFRAME);
  const int32_t iWidth = static_cast<int32_t>(uiWidth);
  const int32_t iHeight = static_cast<int32_t>(uiHeight);
  kClient = win32::RECT{0, 0, iWidth, iHeight};
  kWindow = win32::RECT{0, 0, iWidth + 2 * iFrameX, iHeight + 2 * iFrameY + iCaption};
  const int32_t iWorkW = m_kMonitor.rcWork.right - m_kMonitor.rcWork.left;
  const int32_t iWorkH = m_kMonitor.rcWork.bottom - m_kMonitor.rcWork.top;
  // A size equal to the work area leaves no room for a frame, so window and client both become the
  // whole area.
  if (iWidth == iWorkW && iHeight == iWorkH) {
    kWindow = win32::RECT{0, 0, iWorkW, iWorkH};
    return;
  }
  const int32_t iWindowW = kWindow.right;
  const int32_t iWindowH = kWindow.bottom;
  if (iWorkH > iWindowH && iWorkW > iWindowW) {
    // With a work area of 1920 x 1040, frames of 3 and a caption of 23, a 1024 x 768 client needs
    // 1030 x 797 outside. That gives left 445 and top 122, and a client from 448, 148 to 1472,
    // 916.
    const int32_t iLeft = iWorkW / 2 - iWindowW / 2;
    const int32_t iTop = iWorkH / 2 - iWindowH / 2;
    kWindow = win32::RECT{iLeft, iTop, iLeft + iWindowW, iTop + iWindowH};
    kClient = win32::RECT{iLeft + iFrameX, iTop + iFrameY + iCaption, iLeft + iWindowW - iFrameX, iTop + iWindowH - iFrameY};
    return;
  }
  // Each value is the other side that keeps the proportions when one side fills the work area,
  // after frames and caption are taken off. For 1280 x 1024 in a work area of 1280 x 984, with
  // frames of 3 and a caption of 23, they are 1019 and 1193. 1019 + 29 exceeds 984, so the full
  // height is used with a client width of 1193.
  const uint32_t uiHeightForWidth = static_cast<uint32_t>(iWorkW - 2 * iFrameX) * uiHeight / uiWidth;
  const uint32_t uiWidthForHeight = static_cast<uint32_t>(iWorkH - 2 * iFrameY - iCaption) * uiWidth / uiHeight;
  bool bFullWidth = false;
  bool bFullHeight = false;
  int32_t iClientW = 0;
  int32_t iClientH = 0;
  // The full width only when the caption and the frames fit as well.
  if (uiHeightForWidth + static_cast<uint32_t>(2 * iFrameY + iCaption) <= static_cast<uint32_t>(iWorkH)) {
    bFullWidth = true;
    iClientW = iWorkW;
    iClientH = static_cast<int32_t>(uiHeightForWidth);
  } else if (uiWidthForHeight <= static_cast<uint32_t>(iWorkW)) {
    bFullHeight = true;
    // In this case the width is the client's, while the height is the whole window's; the
    // full-width case is the reverse. The frames and the caption come off the full side in the
    // last statement.
    iClientW = static_cast<int32_t>(uiWidthForHeight);
    iClientH = iWorkH;
  } else {
    NiLogger(kDisplayAssertChannel, "[ASSERT](%s-%d) 0\n", "QdOskavel::AdjustWindowRectForFullScreenToWindowMode",
             __LINE__);
  }
  if (bFullHeight) {
    // Continuing the example, (1280 - 1193) / 2 is cut to 43, and the frame moves left to 40.
    // Right is 40 + 1193 + 6 = 1239, and the client ends up as 1193 x 955.
    kWindow.left = static_cast<int32_t>(static_cast<float>(iWorkW - iClientW) / 2.0f) - iFrameX;
    kWindow.right = kWindow.left + iClientW + 2 * iFrameX;
  } else {
    kWindow.left = 0;
    kWindow.right = iClientW;
  }
  if (bFullWidth) {
    // Centred in the work area: the caption and a frame above the client
    // height, a frame below.
    const int32_t iOuterH = std::min(iWorkH, iClientH + 2 * iFrameY + iCaption);
    kWindow.top = (iWorkH - iOuterH) / 2;
    kWindow.bottom = kWindow.top + iOuterH;
  } else {
    kWindow.top = 0;
    kWindow.bottom = iClientH;
  }
  kClient = win32::RECT{kWindow.left + iFrameX, kWindow.top + iFrameY + iCaption, kWindow.right - iFrameX,
                        kWindow.bottom - iFrameY};
}

// Static, so that it can be registered as a plain function. It passes the two moments of a reset
// on to their hooks and reports success for both, also when no hook is set.
bool QdOskavel::OnDeviceReset(bool bBeforeReset, uint32_t) {
  if (bBeforeReset) {
    RunDisplayHook(ClientHooks().beforeDeviceReset);
  } else {
    RunDisplayHook(ClientHooks().afterDeviceReset);
  }
  return true;
}
