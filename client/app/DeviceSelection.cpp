/*
 * Creates the DX9 renderer, either straight from the caller's options or from choices made in a
 * modal dialog. SelectAndCreateRenderer picks the way and stores the system description in a
 * shared dialog state. The dialog procedure fills the lists from that state, keeps pointers and
 * codes as item data, and refills the dependent lists when a choice changes. On OK it reads the
 * lists back into the state, from which RunDeviceDialog copies the caller's choice. Both ways end
 * in CreateWith.
 */
#include "client/app/DeviceSelection.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "client/app/QdClientSwitches.h"
#include "client/app/QdError.h"
#include "engine/render/NiDX9AdapterDesc.h"
#include "engine/render/NiDX9DeviceDesc.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9SystemDesc.h"
#include "platform/win32/DialogHost.h"
#include "platform/win32/User32.h"
#include "xui/base/CXUI_Globals.h"

namespace {

using ModeDesc = NiDX9AdapterDesc::ModeDesc;

constexpr uint32_t kDeviceKindDefault = 0;
constexpr uint32_t kDeviceKindSoftwareVertex = 3;
constexpr uint32_t kDeviceKindReference = 4;
constexpr uint32_t kDeviceKindPerfHud = 5;
constexpr uint32_t kDeviceKindPerfHudSoftware = 6;
// A different numbering from the kinds above: this is compared with the device description's type,
// while the kinds go into the creation parameters.
constexpr uint32_t kReferenceDeviceType = 2;
// Marks a quality level in the multisample list's item data. Sample counts there run from 2 to 16,
// so the two cannot be mixed up.
constexpr uint32_t kNonMaskable = 0x80000000;

// The dialog's state; the dialog is modal and used by one thread.
struct DeviceDialogState {
  // Set by SelectAndCreateRenderer before the dialog opens; while it is null the adapter list
  // stays empty.
  const NiDX9SystemDesc* pkSystem = nullptr;
  // The size the caller asked for, used to preselect a matching full screen mode.
  uint32_t uiWidth = 0;
  uint32_t uiHeight = 0;
  const NiDX9AdapterDesc* pkAdapter = nullptr;
  const NiDX9DeviceDesc* pkDevice = nullptr;
  const ModeDesc* pkMode = nullptr;
  bool bFullScreen = false;
  bool bDeepZ = false;
  bool bBloom = false;
  uint32_t uiMultisample = 0;
  // True from the dialog's set-up until OK or CANCEL. Combo notices outside that time are ignored,
  // so emptying the lists at the end does not fill them again.
  bool bActive = false;
  std::wstring kLocale;
  std::vector<std::wstring> kLocaleCodes;
};

DeviceDialogState& Dialog() {
  // Static, so the state lives on after the dialog closes, and the next one starts from what the
  // last one left.
  static DeviceDialogState kState;
  return kState;
}

bool HasPerfHud(const NiDX9AdapterDesc* pkAdapter, const char* pcName) {
  // Matches a part of the description, and a null adapter counts as no match. The shorter
  // "PerfHUD" also finds names that hold "NVPerfHUD".
  return pkAdapter && std::strstr(pkAdapter->GetIdentifier().Description, pcName) != nullptr;
}

intptr_t ComboData(HWND hDialog, int32_t iId) {
  const win32::LRESULT iCurrent = win32::SendDlgItemMessageW(hDialog, iId, win32::CB_GETCURSEL, 0, 0);
  // No selection gives 0, the same as an item whose data is 0. Callers read it as a null pointer,
  // windowed mode, the OS locale or no multisampling, depending on the list.
  if (iCurrent == win32::CB_ERR) return 0;
  return win32::SendDlgItemMessageW(hDialog, iId, win32::CB_GETITEMDATA, static_cast<win32::WPARAM>(iCurrent), 0);
}

void AddComboItem(HWND hDialog, int32_t iId, const std::wstring& kText, intptr_t iData) {
  const win32::LRESULT iIndex =
      win32::SendDlgItemMessageW(hDialog, iId, win32::CB_ADDSTRING, 0, reinterpret_cast<win32::LPARAM>(kText.c_str()));
  // The data is attached at the index Windows returned for the new text. It often holds a pointer,
  // whose target must live as long as the list.
  win32::SendDlgItemMessageW(hDialog, iId, win32::CB_SETITEMDATA, static_cast<win32::WPARAM>(iIndex), iData);
}

void EmptyCombo(HWND hDialog, int32_t iId) { win32::SendDlgItemMessageW(hDialog, iId, win32::CB_RESETCONTENT, 0, 0); }

std::wstring WideOf(const char* pcText) {
  std::wstring kWide;
  // Going through unsigned char keeps bytes above 127 positive: 0xE9 becomes U+00E9 and not a
  // sign-extended value.
  for (const char* pc = pcText; *pc; ++pc) kWide.push_back(static_cast<unsigned char>(*pc));
  return kWide;
}

void FillLocales(HWND hDialog) {
  DeviceDialogState& kState = Dialog();
  // Filled on the first dialog and kept for later ones. The item data is the index plus one,
  // because 0 stands for the OS locale: "kor" is 1 and "cht" is 4.
  if (kState.kLocaleCodes.empty()) kState.kLocaleCodes = {L"kor", L"jpn", L"chs", L"cht"};
  AddComboItem(hDialog, DeviceDialogIds::LOCALE, L"OS Locale", 0);
  for (size_t i = 0; i < kState.kLocaleCodes.size(); ++i)
    AddComboItem(hDialog, DeviceDialogIds::LOCALE, kState.kLocaleCodes[i], static_cast<intptr_t>(i + 1));
  win32::SendDlgItemMessageW(hDialog, DeviceDialogIds::LOCALE, win32::CB_SETCURSEL, 0, 0);
}

void FillAdapters(HWND hDialog) {
  DeviceDialogState& kState = Dialog();
  EmptyCombo(hDialog, DeviceDialogIds::ADAPTER);
  // Cleared first, so both stay null when no adapter fits.
  kState.pkAdapter = nullptr;
  kState.pkDevice = nullptr;
  for (uint32_t i = 0; kState.pkSystem && i < kState.pkSystem->GetAdapterCount(); ++i) {
    const NiDX9AdapterDesc* pkAdapter = kState.pkSystem->GetAdapter(i);
    const NiDX9DeviceDesc* pkHal = pkAdapter ? pkAdapter->GetHALDevice() : nullptr;
    // An adapter needs an available HAL device and, outside full screen, one that can render in a
    // window. The list therefore depends on the mode and is rebuilt when that changes.
    if (!pkHal || !pkHal->IsAvailable() || (!kState.bFullScreen && !pkHal->CanRenderWindowed())) continue;
    AddComboItem(hDialog, DeviceDialogIds::ADAPTER, WideOf(pkAdapter->GetIdentifier().Description),
                 reinterpret_cast<intptr_t>(pkAdapter));
  }
  // Selecting the first item fails on an empty list, which is how an empty result is noticed.
  if (win32::SendDlgItemMessageW(hDialog, DeviceDialogIds::ADAPTER, win32::CB_SETCURSEL, 0, 0) == win32::CB_ERR) return;
  kState.pkAdapter = reinterpret_cast<const NiDX9AdapterDesc*>(ComboData(hDialog, DeviceDialogIds::ADAPTER));
  kState.pkDevice = kState.pkAdapter->GetHALDevice();
}

void FillResolutions(HWND hDialog) {
  DeviceDialogState& kState = Dialog();
  EmptyCombo(hDialog, DeviceDialogIds::RESOLUTION);
  kState.pkMode = nullptr;
  // Windowed mode has no resolutions: the list stays empty and the mode null.
  if (!kState.bFullScreen || !kState.pkAdapter) return;
  const POINT2 kScreen = XUI::Globals().screenSize;
  int32_t iPreselect32 = -1, iPreselect16 = -1, iIndex = 0;
  const ModeDesc* pkFirst = nullptr;
  const ModeDesc* pkPreselected32 = nullptr;
  const ModeDesc* pkPreselected16 = nullptr;
  for (const ModeDesc& kMode : kState.pkAdapter->GetModes()) {
    // A mode is dropped only when both its width and its height differ from the screen's. With a
    // 1920 x 1080 screen, 1920 x 1200 is listed and 1280 x 1024 is not.
    if (static_cast<int32_t>(kMode.uiWidth) != kScreen.x && static_cast<int32_t>(kMode.uiHeight) != kScreen.y) continue;
    wchar_t acText[64];
    std::swprintf(acText, 64, L"%u x %u x %u bpp", kMode.uiWidth, kMode.uiHeight,
                  static_cast<uint32_t>(kMode.iBitsPerPixel));
    AddComboItem(hDialog, DeviceDialogIds::RESOLUTION, acText, reinterpret_cast<intptr_t>(&kMode));
    if (!pkFirst) pkFirst = &kMode;
    const bool bRequested = kMode.uiWidth == kState.uiWidth && kMode.uiHeight == kState.uiHeight;
    if (bRequested && kMode.iBitsPerPixel == 32 && iPreselect32 < 0) {
      iPreselect32 = iIndex;
      pkPreselected32 = &kMode;
    }
    if (bRequested && kMode.iBitsPerPixel == 16 && iPreselect16 < 0) {
      iPreselect16 = iIndex;
      pkPreselected16 = &kMode;
    }
    // Counts the listed modes only, so it stays equal to the combo's index of the next item; a
    // skipped mode must not move it.
    ++iIndex;
  }
  // A 32-bit mode of the requested size wins over a 16-bit one. If neither was found the index
  // stays -1 and no item is selected.
  const int32_t iPreselect = iPreselect32 >= 0 ? iPreselect32 : iPreselect16;
  if (iPreselect >= 0)
    win32::SendDlgItemMessageW(hDialog, DeviceDialogIds::RESOLUTION, win32::CB_SETCURSEL,
                               static_cast<win32::WPARAM>(iPreselect), 0);
  kState.pkMode = pkPreselected32 ? pkPreselected32 : pkPreselected16 ? pkPreselected16 : pkFirst;
}

void FillMultisamples(HWND hDialog) {
  DeviceDialogState& kState = Dialog();
  EmptyCombo(hDialog, DeviceDialogIds::MULTISAMPLE);
  kState.uiMultisample = 0;
  if (!kState.pkDevice) return;
  const bool bWindowed = !kState.bFullScreen;
  const uint32_t uiBits = win32::IsDlgButtonChecked(hDialog, DeviceDialogIds::DEEP_Z) == win32::BST_CHECKED ? 32 : 16;
  D3DFORMAT eFormat = 0;
  // A window takes the display format found for the chosen depth, while full screen takes the
  // format of the selected mode. The adapter and the mode must therefore be settled before this
  // list is filled.
  if (bWindowed) {
    eFormat = NiDX9Renderer::GetD3DFormat(kState.pkDevice->FindDisplayFormat(true, uiBits));
  } else if (kState.pkMode) {
    eFormat = kState.pkMode->eFormat;
  }
  // Added before the format is looked up, so the list has a valid selection even when the device
  // offers nothing for that format.
  AddComboItem(hDialog, DeviceDialogIds::MULTISAMPLE, L"No Multisampling", 0);
  win32::SendDlgItemMessageW(hDialog, DeviceDialogIds::MULTISAMPLE, win32::CB_SETCURSEL, 0, 0);
  const NiDX9DisplayFormatDesc* pkEntry = kState.pkDevice->GetDisplayFormat(eFormat);
  if (!pkEntry) return;
  // The 32-bit choice asks for a 24-bit depth format, the other for a 16-bit one.
  const D3DFORMAT eDepth = pkEntry->GetDepthStencilFormat(eFormat, uiBits == 32 ? 24 : 16, 0);
  const uint32_t uiLevels = pkEntry->GetQualityLevels(bWindowed, eFormat, eDepth);
  for (uint32_t uiLevel = 0; uiLevel < uiLevels; ++uiLevel) {
    wchar_t acText[64];
    std::swprintf(acText, 64, L"Nonmaskable Level %d", static_cast<int>(uiLevel));
    // Level 2 is stored as 0x80000002; the OK branch casts it back to 32 bits, which keeps the
    // mark.
    AddComboItem(hDialog, DeviceDialogIds::MULTISAMPLE, acText, static_cast<intptr_t>(kNonMaskable + uiLevel));
  }
  for (uint32_t uiSamples = 2; uiSamples <= 16; ++uiSamples) {
    // Counts from 2 to 16 are tried one by one, and those the device does not support are left
    // out.
    if (!pkEntry->IsMultisampleSupported(bWindowed, uiSamples, eFormat, eDepth)) continue;
    wchar_t acText[64];
    std::swprintf(acText, 64, L"%d Multisamples", static_cast<int>(uiSamples));
    AddComboItem(hDialog, DeviceDialogIds::MULTISAMPLE, acText, static_cast<intptr_t>(uiSamples));
  }
}

// The adapter, resolution and multisample choices as they stand; whether
// the adapter or mode changed.
bool ReadAdapterChoice(HWND hDialog) {
  DeviceDialogState& kState = Dialog();
  // Without a selection the device is dropped and no change is reported, so the caller does not
  // refill the other lists.
  if (win32::SendDlgItemMessageW(hDialog, DeviceDialogIds::ADAPTER, win32::CB_GETCURSEL, 0, 0) == win32::CB_ERR) {
    kState.pkDevice = nullptr;
    return false;
  }
  const auto* pkAdapter = reinterpret_cast<const NiDX9AdapterDesc*>(ComboData(hDialog, DeviceDialogIds::ADAPTER));
  const bool bChanged = pkAdapter != kState.pkAdapter;
  kState.pkAdapter = pkAdapter;
  kState.pkDevice = pkAdapter ? pkAdapter->GetHALDevice() : nullptr;
  return bChanged;
}

bool ReadModeChoice(HWND hDialog) {
  DeviceDialogState& kState = Dialog();
  const auto* pkMode = reinterpret_cast<const ModeDesc*>(ComboData(hDialog, DeviceDialogIds::RESOLUTION));
  // No selection reads as null, so losing the selected mode counts as a change too.
  const bool bChanged = pkMode != kState.pkMode;
  kState.pkMode = pkMode;
  return bChanged;
}

void ReadLocaleChoice(HWND hDialog) {
  DeviceDialogState& kState = Dialog();
  const intptr_t iCode = ComboData(hDialog, DeviceDialogIds::LOCALE);
  // Codes 1 to 4 lead to entries 0 to 3. Code 0, the OS locale, leaves kLocale as it was.
  if (iCode > 0 && static_cast<size_t>(iCode) <= kState.kLocaleCodes.size()) {
    kState.kLocale = kState.kLocaleCodes[static_cast<size_t>(iCode) - 1];
  }
}

void EndDeviceDialog(HWND hDialog, intptr_t iResult) {
  // Emptying the lists throws the item data away, so the choices have to be read before this is
  // called.
  for (int32_t iId : {DeviceDialogIds::MODE, DeviceDialogIds::ADAPTER, DeviceDialogIds::RESOLUTION,
                      DeviceDialogIds::MULTISAMPLE})
    EmptyCombo(hDialog, iId);
  win32::EndDialog(hDialog, iResult);
}

NiDX9Renderer* CreateWith(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiFlags, HWND hDevice, HWND hFocus,
                          uint32_t uiAdapter, uint32_t uiKind, uint32_t uiFrameBuffer, uint32_t uiInterval,
                          uint32_t uiSwap, uint32_t uiMultisample, uint32_t uiRefresh) {
  NiDX9Renderer::CreationParameters kParams;
  kParams.uiWidth = uiWidth;
  kParams.uiHeight = uiHeight;
  kParams.uiFlags = uiFlags;
  kParams.hDeviceWindow = hDevice;
  kParams.hFocusWindow = hFocus;
  kParams.uiAdapter = uiAdapter;
  kParams.uiDeviceTypeCode = uiKind;
  kParams.uiFrameBufferFormat = uiFrameBuffer;
  kParams.uiPresentationInterval = uiInterval;
  kParams.uiSwapEffect = uiSwap;
  kParams.uiMultisample = uiMultisample;
  // One back buffer on each path. The other values come from the caller in a long row of plain
  // numbers, so their order needs care at each call.
  kParams.uiBackBufferCount = 1;
  kParams.uiRefreshRate = uiRefresh;
  return NiDX9Renderer::Create(kParams);
}

}  // namespace

intptr_t DeviceDialogProc(HWND hDialog, uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM) {
  DeviceDialogState& kState = Dialog();
  if (uiMessage == win32::WM_INITDIALOG) {
    win32::SetWindowTextW(hDialog, L"Select DX9 Display Device");
    AddComboItem(hDialog, DeviceDialogIds::MODE, L"Windowed", 0);
    AddComboItem(hDialog, DeviceDialogIds::MODE, L"Fullscreen", 1);
    win32::SendDlgItemMessageW(hDialog, DeviceDialogIds::MODE, win32::CB_SETCURSEL, 0, 0);
    // Set to match the "Windowed" item just selected; the fills below depend on it.
    kState.bFullScreen = false;
    kState.bActive = true;
    FillLocales(hDialog);
    // The order matters: the resolutions need the adapter chosen here, and the multisample list
    // needs the device and the mode.
    FillAdapters(hDialog);
    FillResolutions(hDialog);
    FillMultisamples(hDialog);
    win32::CheckDlgButton(hDialog, DeviceDialogIds::DEEP_Z, win32::BST_CHECKED);
    win32::CheckDlgButton(hDialog, DeviceDialogIds::PACK, win32::BST_CHECKED);
    win32::CheckDlgButton(hDialog, DeviceDialogIds::SOUND, win32::BST_CHECKED);
    // For this message, 1 lets Windows put the focus on the first control.
    return 1;
  }
  if (uiMessage != win32::WM_COMMAND) return 0;
  // The low word is the control's id. The notification code in the high word is not looked at, so
  // each notice from a combo arrives in the cases below; comparing with the stored choice keeps
  // those without a change from refilling the lists.
  const int32_t iId = win32::LOWORD(wParam);
  auto kChecked = [hDialog](int32_t iBox) { return win32::IsDlgButtonChecked(hDialog, iBox) == win32::BST_CHECKED; };
  switch (iId) {
    case win32::IDOK_BUTTON: {
      // All choices are read while the lists still hold their items, since EndDeviceDialog empties
      // them.
      ReadLocaleChoice(hDialog);
      ReadAdapterChoice(hDialog);
      ReadModeChoice(hDialog);
      kState.uiMultisample = static_cast<uint32_t>(ComboData(hDialog, DeviceDialogIds::MULTISAMPLE));
      kState.bActive = false;
      kState.bDeepZ = kChecked(DeviceDialogIds::DEEP_Z);
      kState.bBloom = kChecked(DeviceDialogIds::BLOOM);
      // The client's switches change on OK only; CANCEL leaves them as they were.
      ClientSwitches().bUsePack = kChecked(DeviceDialogIds::PACK);
      ClientSwitches().bSound = kChecked(DeviceDialogIds::SOUND);
      ClientSwitches().bPhysXDebug = kChecked(DeviceDialogIds::DEBUG_INFO);
      EmptyCombo(hDialog, DeviceDialogIds::LOCALE);
      EndDeviceDialog(hDialog, 1);
      return 1;
    }
    case win32::IDCANCEL_BUTTON:
      kState.bActive = false;
      EndDeviceDialog(hDialog, 0);
      return 1;
    case DeviceDialogIds::ADAPTER:
      // ReadAdapterChoice stores the new adapter before the lists that depend on it are refilled.
      if (kState.bActive && ReadAdapterChoice(hDialog)) {
        FillResolutions(hDialog);
        FillMultisamples(hDialog);
      }
      return 1;
    case DeviceDialogIds::MODE:
      if (kState.bActive) {
        const bool bFullScreen = ComboData(hDialog, DeviceDialogIds::MODE) != 0;
        if (bFullScreen != kState.bFullScreen) {
          kState.bFullScreen = bFullScreen;
          // Some adapters may fit full screen only, so a mode change rebuilds the whole chain,
          // beginning with the adapters.
          FillAdapters(hDialog);
          FillResolutions(hDialog);
          FillMultisamples(hDialog);
        }
      }
      return 1;
    case DeviceDialogIds::RESOLUTION:
      if (kState.bActive && ReadModeChoice(hDialog)) FillMultisamples(hDialog);
      return 1;
    default:
      return 0;
  }
}

intptr_t RunDeviceDialog(HWND hOwner, uint32_t uiWidth, uint32_t uiHeight, DeviceDialogChoice& kChoice) {
  DeviceDialogState& kState = Dialog();
  kState.uiWidth = uiWidth;
  kState.uiHeight = uiHeight;
  const std::vector<uint8_t> kTemplate = BuildDeviceDialogTemplate();
  const intptr_t iResult = win32::DialogBoxIndirectParamW(nullptr, kTemplate.data(), kTemplate.size(), hOwner,
                                                          &DeviceDialogProc, 0);
  // Any result but OK, such as CANCEL or a dialog that could not open, returns 2 and leaves
  // kChoice untouched.
  if (iResult != 1) return 2;
  kChoice.pkAdapter = kState.pkAdapter;
  kChoice.pkDevice = kState.pkDevice;
  kChoice.bFullScreen = kState.bFullScreen;
  // A windowed choice carries no mode, so the mode's size and format are not filled in either.
  kChoice.pkMode = kState.bFullScreen ? kState.pkMode : nullptr;
  if (kChoice.pkMode) {
    kChoice.uiModeWidth = kState.pkMode->uiWidth;
    kChoice.uiModeHeight = kState.pkMode->uiHeight;
    kChoice.eModeFormat = kState.pkMode->eFormat;
  }
  kChoice.bDeepZBuffer = kState.bDeepZ;
  kChoice.uiMultisample = kState.uiMultisample;
  return 0;
}

NiDX9Renderer* CreateRendererFromDialog(HWND hMainWindow, HWND hRenderWindow, uint32_t uiWidth, uint32_t uiHeight,
                                        bool bStencil, bool bMultiThread, bool bRefRast, bool bSWVertex,
                                        bool& bPerfHUD, bool) {
  // The dialog comes up again after a failed creation, so another choice can be tried. CANCEL ends
  // the loop with null.
  for (;;) {
    // Remembered so that a failed attempt can be followed by putting the window back where it was.
    win32::RECT kRemembered;
    win32::GetWindowRect(hMainWindow, &kRemembered);
    uint32_t uiFlags = (bStencil ? NiDX9Renderer::USE_STENCIL : 0) | (bMultiThread ? NiDX9Renderer::USE_MULTITHREADED : 0);
    DeviceDialogChoice kChoice;
    if (RunDeviceDialog(hMainWindow, uiWidth, uiHeight, kChoice) != 0) return nullptr;
    if (!kChoice.bDeepZBuffer) uiFlags |= NiDX9Renderer::USE_16BITBUFFERS;
    uint32_t uiKind = kDeviceKindDefault;
    // The reference device wins over software vertex processing when both are asked for.
    if (bRefRast || (kChoice.pkDevice && kChoice.pkDevice->GetDeviceType() == kReferenceDeviceType)) {
      uiKind = kDeviceKindReference;
    } else if (bSWVertex) {
      uiKind = kDeviceKindSoftwareVertex;
    }
    const uint32_t uiMultisample = kChoice.uiMultisample | 1;
    NiDX9Renderer* pkRenderer = nullptr;
    if (kChoice.bFullScreen && kChoice.pkAdapter && kChoice.pkDevice && kChoice.pkMode) {
      if (HasPerfHud(kChoice.pkAdapter, "NVPerfHUD")) {
        bPerfHUD = true;
        // Full screen uses the PerfHUD kind only if neither the reference device nor software
        // vertices were asked for; either of them leads to the reference kind.
        uiKind = !bRefRast && !bSWVertex ? kDeviceKindPerfHud : kDeviceKindReference;
      }
      pkRenderer = CreateWith(kChoice.uiModeWidth, kChoice.uiModeHeight, uiFlags | NiDX9Renderer::USE_FULLSCREEN,
                              hMainWindow, hMainWindow, kChoice.pkAdapter->GetAdapter(), uiKind,
                              NiDX9Renderer::GetFrameBufferFormat(kChoice.eModeFormat), 1, 1, uiMultisample, 0);
    } else if (kChoice.bFullScreen) {
      // Full screen with the adapter, device or mode missing falls back to 640 x 480 on adapter 0
      // with the default kind.
      pkRenderer = CreateWith(640, 480, uiFlags | NiDX9Renderer::USE_FULLSCREEN, hMainWindow, hMainWindow, 0,
                              kDeviceKindDefault, 0, 1, 0, 0, 0);
    } else {
      // An empty adapter list leaves nothing to create in a window, so this ends with an error
      // instead of showing the dialog again.
      if (!kChoice.pkAdapter) {
        QdError("CreateRendererFromDialog", "No display adapter can render in a window");
        return nullptr;
      }
      if (HasPerfHud(kChoice.pkAdapter, "NVPerfHUD")) {
        // In a window, software vertices have a PerfHUD kind of their own; the reference device
        // still comes first.
        uiKind = bRefRast ? kDeviceKindReference : !bSWVertex ? kDeviceKindPerfHud : kDeviceKindPerfHudSoftware;
      }
      pkRenderer = CreateWith(0, 0, uiFlags, hRenderWindow, hMainWindow, kChoice.pkAdapter->GetAdapter(), uiKind, 0, 1,
                              1, uiMultisample, 0);
    }
    if (pkRenderer) return pkRenderer;
    // MoveWindow takes a width and a height, so they are worked out from the remembered edges.
    win32::MoveWindow(hMainWindow, kRemembered.left, kRemembered.top, kRemembered.right - kRemembered.left,
                      kRemembered.bottom - kRemembered.top, true);
  }
}

NiDX9Renderer* SelectAndCreateRenderer(HWND hMainWindow, HWND hRenderWindow, bool bShowDialog, uint32_t uiBitDepth,
                                       uint32_t uiWidth, uint32_t uiHeight, uint32_t uiRefreshRate, bool bStencil,
                                       bool bMultiThread, bool bRefRast, bool bSWVertex, bool& bPerfHUD,
                                       bool& bFullScreen, bool bVerticalSync) {
  const NiDX9SystemDesc* pkSystem = NiDX9Renderer::GetSystemDescription();
  if (!pkSystem) return nullptr;
  // Must be set before the dialog opens, since FillAdapters reads the adapters from it.
  Dialog().pkSystem = pkSystem;
  // A given bit depth already settles the format, so the dialog is shown only when the depth is 0.
  if (bShowDialog && uiBitDepth == 0)
    return CreateRendererFromDialog(hMainWindow, hRenderWindow, uiWidth, uiHeight, bStencil, bMultiThread, bRefRast,
                                    bSWVertex, bPerfHUD, bFullScreen);
  const uint32_t uiFlags =
      (bStencil ? NiDX9Renderer::USE_STENCIL : 0) | (bMultiThread ? NiDX9Renderer::USE_MULTITHREADED : 0);
  uint32_t uiAdapter = 0;
  uint32_t uiKind = kDeviceKindDefault;
  // bPerfHUD goes in as a wish and comes out as the result: true only if a matching adapter was
  // found. The first match supplies the adapter and switches to the reference kind.
  if (bPerfHUD) {
    for (uint32_t i = 0; i < pkSystem->GetAdapterCount(); ++i) {
      if (HasPerfHud(pkSystem->GetAdapter(i), "PerfHUD")) {
        uiAdapter = pkSystem->GetAdapter(i)->GetAdapter();
        uiKind = kDeviceKindReference;
        break;
      }
    }
    bPerfHUD = uiKind == kDeviceKindReference;
  }
  const uint32_t uiInterval = bVerticalSync ? 1 : 0;
  // A depth of 16 or 32 means full screen even when bFullScreen is false; with other depths that
  // flag decides.
  if (uiBitDepth == 16)
    return CreateWith(uiWidth, uiHeight, uiFlags | NiDX9Renderer::USE_FULLSCREEN | NiDX9Renderer::USE_16BITBUFFERS,
                      hMainWindow, hMainWindow, uiAdapter, uiKind, 0, uiInterval, 1, 2, uiRefreshRate);
  if (uiBitDepth == 32 || bFullScreen)
    return CreateWith(uiWidth, uiHeight, uiFlags | NiDX9Renderer::USE_FULLSCREEN, hMainWindow, hMainWindow, uiAdapter,
                      uiKind, 0, uiInterval, 1, 2, uiRefreshRate);
  // The windowed case passes 0 x 0 as its size and uses the render window for both device and
  // focus, while the dialog's windowed case gives the focus to the main window.
  return CreateWith(0, 0, uiFlags, hRenderWindow, hRenderWindow, uiAdapter, uiKind, 0, uiInterval, 1, 2,
                    uiRefreshRate);
}
