#pragma once
// How the application frame makes its Direct3D 9 renderer: straight from
// the requested size, bit depth and switches, or through a small modal
// dialog in which the player picks mode, adapter, resolution, multisampling
// and a few start-up switches, shown again until a renderer could be made
// or the player cancels.
#include <cstdint>
#include <vector>

#include "platform/d3d9/D3D9Types.h"
#include "platform/win32/WindowTypes.h"

class NiDX9AdapterDesc;
class NiDX9DeviceDesc;
class NiDX9Renderer;

// Null when there is no Direct3D, the player cancels, or a windowed
// renderer is wanted but no adapter can render windowed (reported).
NiDX9Renderer* SelectAndCreateRenderer(HWND hMainWindow, HWND hRenderWindow, bool bShowDialog, uint32_t uiBitDepth,
                                       uint32_t uiWidth, uint32_t uiHeight, uint32_t uiRefreshRate, bool bStencil,
                                       bool bMultiThread, bool bRefRast, bool bSWVertex, bool& bPerfHUD,
                                       bool& bFullScreen, bool bVerticalSync);
NiDX9Renderer* CreateRendererFromDialog(HWND hMainWindow, HWND hRenderWindow, uint32_t uiWidth, uint32_t uiHeight,
                                        bool bStencil, bool bMultiThread, bool bRefRast, bool bSWVertex,
                                        bool& bPerfHUD, bool bFullScreen);

// What the player chose in the dialog.
struct DeviceDialogChoice {
  bool bFullScreen = false;
  bool bDeepZBuffer = false;
  const NiDX9AdapterDesc* pkAdapter = nullptr;
  const NiDX9DeviceDesc* pkDevice = nullptr;
  // Null when windowed.
  const void* pkMode = nullptr;
  uint32_t uiModeWidth = 0;
  uint32_t uiModeHeight = 0;
  D3DFORMAT eModeFormat = 0;
  uint32_t uiMultisample = 0;
};

// 0 after OK, 2 after CANCEL or when the dialog cannot be shown.
intptr_t RunDeviceDialog(HWND hOwner, uint32_t uiWidth, uint32_t uiHeight, DeviceDialogChoice& kChoice);
intptr_t DeviceDialogProc(HWND hDialog, uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam);
// The dialog's 1,800-byte template.
std::vector<uint8_t> BuildDeviceDialogTemplate();

// Control ids of the dialog.
namespace DeviceDialogIds {
constexpr int32_t ADAPTER = 1000;
constexpr int32_t MODE = 1001;
constexpr int32_t RESOLUTION = 1002;
constexpr int32_t DEEP_Z = 1003;
constexpr int32_t MULTISAMPLE = 1004;
constexpr int32_t BLOOM = 1005;
constexpr int32_t PACK = 1006;
constexpr int32_t SOUND = 1007;
constexpr int32_t LOCALE = 1008;
constexpr int32_t DEBUG_INFO = 1009;
}  // namespace DeviceDialogIds
