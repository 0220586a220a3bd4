// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>
#include <jpeglib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/DocumentsFolder.h"
#include "client/app/GameTitle.h"
#include "client/app/NiFrameRateDisplay.h"
#include "client/app/NiInputGamePad.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdIInputManager.h"
#include "client/app/QdInputSystem.h"
#include "client/app/QdLocalManager.h"
#include "client/app/QdMainThreadTasks.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdRemoteManager.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/system/NiDiskPath.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "base/util/Clock.h"
#include "platform/win32/User32.h"
#include "rules/time/QdGameClock.h"

namespace {

constexpr int kFrameLifeChannel = 12;
// The frame counter runs from 0 to 9999, then starts again at 0.
constexpr uint32_t kFrameCounterModulo = 10000;
constexpr uint32_t kPrintScreenKey = 44;
constexpr uint32_t kF4Key = 115;
constexpr uint32_t kF10Key = 121;
// Bit 29 of a key message's lParam, which Windows sets while Alt is held.
constexpr uint32_t kAltContextBit = 0x20000000;
constexpr int kIdlePriority = -15;
constexpr int kJpegQuality = 90;

void RunFrameSlot(QdFrameRegistry::Slot eSlot, float fAccum, float fFrame) {
  QdFrameRegistry::Instance().Run(eSlot, fAccum, fFrame);
}

// Null while there is no local manager, or when its input system is not a QdInputSystem, so
// callers test the result before use.
QdInputSystem* FrameInputSystem() {
  QdLocalManager* pkLocal = QdLocalManager::GetSelf();
  return pkLocal ? NiDynamicCast<QdInputSystem>(pkLocal->GetInputSystem()) : nullptr;
}

// The back buffer's pixels as 24-bit RGB rows; false when it cannot be read.
// Read as the image library reads a surface: whether the surface could be
// locked does not matter.
bool ReadBackBuffer(IDirect3DDevice9* pkDevice, std::vector<uint8_t>& kRgb, uint32_t& uiWidth, uint32_t& uiHeight) {
  IDirect3DSurface9* pkSurface = nullptr;
  // A successful call hands over a reference to the surface, which is why both the read and the
  // refused format go on to the one Release below.
  if (pkDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &pkSurface) != 0 || !pkSurface) return false;
  const D3DSURFACE_DESC& kDesc = pkSurface->Desc();
  // Only these two 32-bit layouts are unpacked. Any other format returns false and leaves the
  // caller's buffer and sizes untouched.
  const bool bRead = kDesc.Format == D3DFMT_A8R8G8B8 || kDesc.Format == D3DFMT_X8R8G8B8;
  if (bRead) {
    uiWidth = kDesc.Width;
    uiHeight = kDesc.Height;
    kRgb.resize(static_cast<size_t>(uiWidth) * uiHeight * 3);
    for (uint32_t y = 0; y < uiHeight; ++y) {
      // Rows are stepped by the surface's pitch, not by width * 4, because the driver may pad each
      // row. The output has no padding.
      const uint8_t* pbyRow = pkSurface->Bits() + static_cast<size_t>(y) * pkSurface->Pitch();
      for (uint32_t x = 0; x < uiWidth; ++x) {
        // Three bytes per pixel, rows packed end to end: at width 800, pixel x = 2, y = 1 starts
        // at (1 * 800 + 2) * 3 = 2406. The size_t cast keeps the product out of 32-bit arithmetic.
        uint8_t* pbyOut = &kRgb[(static_cast<size_t>(y) * uiWidth + x) * 3];
        // In memory the source pixel lies as blue, green, red, then alpha or an unused byte. Red
        // and blue are swapped into RGB order and the fourth byte is dropped.
        pbyOut[0] = pbyRow[x * 4 + 2];
        pbyOut[1] = pbyRow[x * 4 + 1];
        pbyOut[2] = pbyRow[x * 4];
      }
    }
  }
  pkSurface->Release();
  return bRead;
}

// Expects kRgb to hold uiWidth * uiHeight * 3 bytes, as ReadBackBuffer fills it. The file is
// written straight to its final name, and an existing file of that name is overwritten.
bool WriteJpeg(const std::string& kPath, const std::vector<uint8_t>& kRgb, uint32_t uiWidth, uint32_t uiHeight) {
  FILE* pkFile = std::fopen(NiDiskPath(kPath.c_str(), true).c_str(), "wb");
  if (!pkFile) return false;
  jpeg_compress_struct kJpeg;
  jpeg_error_mgr kErrors;
  // The error manager must be in place before jpeg_create_compress, since the library reports
  // through it from its first call on.
  kJpeg.err = jpeg_std_error(&kErrors);
  jpeg_create_compress(&kJpeg);
  jpeg_stdio_dest(&kJpeg, pkFile);
  kJpeg.image_width = uiWidth;
  kJpeg.image_height = uiHeight;
  kJpeg.input_components = 3;
  kJpeg.in_color_space = JCS_RGB;
  // The defaults are derived from in_color_space, so that is set first. The quality comes after,
  // because the defaults would replace its tables.
  jpeg_set_defaults(&kJpeg);
  jpeg_set_quality(&kJpeg, kJpegQuality, TRUE);
  jpeg_start_compress(&kJpeg, TRUE);
  // The library advances next_scanline itself with each row written, so the loop needs no counter
  // of its own.
  while (kJpeg.next_scanline < kJpeg.image_height) {
    JSAMPROW pbyRow = const_cast<uint8_t*>(&kRgb[static_cast<size_t>(kJpeg.next_scanline) * uiWidth * 3]);
    jpeg_write_scanlines(&kJpeg, &pbyRow, 1);
  }
  jpeg_finish_compress(&kJpeg);
  jpeg_destroy_compress(&kJpeg);
  // The library flushes its data into the stream but does not close it. Closing can still fail
  // when the last buffered bytes do not fit on the disk, so its result decides success.
  return std::fclose(pkFile) == 0;
}

}  // namespace

// Advances the wrapped counter and stores the frame's start time in milliseconds. OnIdle calls it
// once per frame that runs, just before the update begins.
uint32_t QdOskavel::NextFrameStamp() {
  m_uiFrameCounter = (m_uiFrameCounter + 1) % kFrameCounterModulo;
  m_uiFrameStartTime = Kt::TimeGetTime();
  return m_uiFrameStartTime;
}

// Runs one frame: main-thread tasks, clocks, input, the update slots, the draw, then the slots
// outside both timings. The slot order is the order in which the systems see each other's changes,
// so moving one changes what the later ones work with.
void QdOskavel::OnIdle() {
  // When the base class says no frame is due, nothing below runs: no tasks, no input and no frame
  // count.
  if (!MeasureTime()) return;
  QdMainThreadTasks::Instance().RunPending();
  const uint32_t uiGameTime = Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime();
  // On the first frame the previous time is set to the current one, so the delta is 0 and not the
  // whole time elapsed on the server clock.
  if (!m_bGameTimeStarted) {
    m_uiPreviousGameTime = uiGameTime;
    m_bGameTimeStarted = true;
  }
  // Taken before the previous time is overwritten: game times of 5000 and then 5016 give a delta
  // of 16.
  m_uiGameFrameDelta = uiGameTime - m_uiPreviousGameTime;
  m_uiPreviousGameTime = uiGameTime;
  NiApplication::UpdateInput();
  ResetFrameTimings();
  if (QdInputSystem* pkSystem = FrameInputSystem()) {
    if (auto* pkPad = NiDynamicCast<NiInputGamePad>(pkSystem->GetGamePad(0))) pkSystem->UpdateGamePadKeys(pkPad);
  }
  if (m_pkFrameRate && m_bFrameRateEnabled) {
    m_pkFrameRate->TakeSample();
    m_pkFrameRate->Update();
  }
  const float fFrameTime = GetFrameTime();
  const float fAccum = GetAccumTime();
  // A frame time of zero keeps the last rate and avoids a division by zero.
  if (fFrameTime > 0.0f) m_fFrameRate = 1.0f / fFrameTime;
  NextFrameStamp();
  BeginUpdate();
  RunFrameSlot(QdFrameRegistry::SKILL_CAST_GAUGE, fAccum, fFrameTime);
  RunFrameSlot(QdFrameRegistry::SOUND_MANAGER, fAccum, fFrameTime);
  // Remote actors take their input first, then the observers are applied, then the local player.
  // Both managers can be absent, so each is tested.
  if (g_pkRemoteManager) g_pkRemoteManager->UpdateInput();
  QdIInputManager::ApplyObservers();
  if (QdLocalManager* pkLocal = QdLocalManager::GetSelf()) pkLocal->UpdateInput();
  for (QdFrameRegistry::Slot eSlot : {QdFrameRegistry::RENDER_UPDATE, QdFrameRegistry::ACTOR_MANAGER_POOL,
                                      QdFrameRegistry::MOVIES, QdFrameRegistry::CHAT, QdFrameRegistry::BATTLE_SQUARE,
                                      QdFrameRegistry::ACHIEVEMENTS, QdFrameRegistry::PLAY_TIME})
    RunFrameSlot(eSlot, fAccum, fFrameTime);
  EndUpdate();
  BeginRender();
  // While a movie plays the scene is not drawn, but the render bracket and the script reload still
  // run.
  if (!QdFrameRegistry::Instance().IsMoviePlaying()) RunFrameSlot(QdFrameRegistry::DRAW, fAccum, fFrameTime);
  RunFrameSlot(QdFrameRegistry::SCRIPT_RELOAD, fAccum, fFrameTime);
  EndRender();
  // Seconds become whole milliseconds with the fraction cut off, so the frame's sum can fall
  // short: 4.8 ms and 7.9 ms are stored as 4 and 7, giving 11.
  m_iUpdateMs = static_cast<int32_t>(GetUpdateTime() * 1000.0f);
  m_iRenderMs = static_cast<int32_t>(GetRenderTime() * 1000.0f);
  m_iFrameMs = m_iUpdateMs + m_iRenderMs;
  if (ClientSwitches().bSound) RunFrameSlot(QdFrameRegistry::ENGINE_AUDIO, fAccum, fFrameTime);
  RunFrameSlot(QdFrameRegistry::SCRIPTED_EVENTS, fAccum, fFrameTime);
  RunFrameSlot(QdFrameRegistry::DELAYED_LOGIN, fAccum, fFrameTime);
  RunFrameSlot(QdFrameRegistry::SCRIPT_DEBUGGER, fAccum, fFrameTime);
  // A one-shot request: the flag is cleared after the flush, so a disconnect is handled in one
  // frame and not repeated in the next.
  if (g_bSwitchDisconnected) {
    RunFrameSlot(QdFrameRegistry::DISCONNECT_FLUSH, fAccum, fFrameTime);
    g_bSwitchDisconnected = false;
  }
  ++m_uiFramesRun;
  // A limit of 0 means no limit. The test is for equality, so the quit is asked for in one frame
  // only, even if more frames run before the application ends.
  if (m_uiFrameLimit != 0 && m_uiFramesRun == m_uiFrameLimit) QuitApplication();
}

// Takes activation from WM_ACTIVATE and deactivation from WM_NCACTIVATE, both in OnDefault. Thread
// priorities are touched only once start-up is complete; Terminate clears that mark, so late
// messages leave them alone.
void QdOskavel::OnActivate(bool bActive) {
  m_bActive = bActive;
  if (ClientHooks().activationSound) ClientHooks().activationSound(bActive);
  if (bActive) {
    HideCursor();
    if (IsStartUpComplete()) {
      SetMainThreadPriority(1);
      SetThreadSetPriority(0, 0);
      SetThreadSetPriority(-1, 1);
      SetThreadSetPriority(0, 2);
    }
    NiLogger(kFrameLifeChannel, "Application Activated\n");
    return;
  }
  // Keys released while another window has the focus send no key-up here, so all input is let go
  // now or it would seem held on return.
  if (QdInputSystem* pkSystem = FrameInputSystem()) pkSystem->ReleaseAllInput();
  ShowCursor();
  if (IsStartUpComplete()) {
    SetMainThreadPriority(-1);
    SetThreadSetPriority(-1, 0);
    SetThreadSetPriority(-2, 1);
    SetThreadSetPriority(-1, 2);
  }
  NiLogger(kFrameLifeChannel, "Application Deactivated\n");
}

bool QdOskavel::OnResize(int32_t iWidth, int32_t iHeight, uint32_t uiSizeType, HWND hWindow) {
  NiApplication::OnResize(iWidth, iHeight, uiSizeType, hWindow);
  // A minimized client drops the main thread and thread sets 0 to 2 to idle priority. Nothing here
  // raises them on restore; OnActivate(true) sets them again.
  if (GetMinimized() && IsStartUpComplete()) {
    SetMainThreadPriority(kIdlePriority);
    for (int iSet = 0; iSet <= 2; ++iSet) SetThreadSetPriority(kIdlePriority, iSet);
  }
  return true;
}

// Stops the background work as soon as the window is gone. Terminate calls StopAllWork again
// later, so that method has to bear being run twice.
bool QdOskavel::OnWindowDestroy(HWND hWindow, bool bFlag) {
  NiApplication::OnWindowDestroy(hWindow, bFlag);
  StopAllWork();
  return true;
}

// The local manager sees each message first, and one it takes ends here, so none of the cases
// below run for it. True reports the message as handled.
bool QdOskavel::OnDefault(const EventRecord* pkRecord) {
  if (!pkRecord) return false;
  if (QdLocalManager* pkLocal = QdLocalManager::GetSelf()) {
    if (pkLocal->OnWindowMessage(pkRecord->uiMessage, pkRecord->wParam, pkRecord->lParam)) return true;
  }
  const uint32_t uiParam = static_cast<uint32_t>(pkRecord->wParam);
  switch (pkRecord->uiMessage) {
    case win32::WM_MOVE: {
      const uintptr_t uiPacked = static_cast<uintptr_t>(pkRecord->lParam);
      m_kWindowPosition.x = static_cast<int32_t>(uiPacked & 0xFFFF);
      m_kWindowPosition.y = static_cast<int32_t>((uiPacked >> 16) & 0xFFFF);
      if (ClientHooks().moveChatWindow) ClientHooks().moveChatWindow();
      return false;
    }
    case win32::WM_ACTIVATE:
      // The low word is zero when the window loses activation. That case only clears the held
      // keys; the rest of the deactivation follows from WM_NCACTIVATE.
      if ((uiParam & 0xFFFF) != 0) {
        OnActivate(true);
      } else {
        if (ClientHooks().clearHeldKeys) ClientHooks().clearHeldKeys();
      }
      return false;
    case win32::WM_KILLFOCUS: {
      // For this message wParam is the window that gets the focus. If it is a child of the main
      // window, the focus is taken back.
      HWND hFocus = reinterpret_cast<HWND>(pkRecord->wParam);
      if (hFocus && win32::IsChild(GetWindowReference(), hFocus)) win32::SetFocus(GetWindowReference());
      return false;
    }
    case win32::WM_ERASEBKGND:
      return !IsEraseBackground();
    case win32::WM_NCACTIVATE:
      if (uiParam == 0) OnActivate(false);
      return false;
    case win32::WM_KEYUP:
      // Windows sends no ordinary key-down for Print Screen, so the shot is taken on release.
      if (uiParam == kPrintScreenKey) SaveScreenShot();
      return false;
    case win32::WM_SYSKEYDOWN:
      // Alt+F4 is left unhandled so that the default handling can close the window. F10 is
      // swallowed, since by default it would activate the window menu.
      if (uiParam == kF4Key) return false;
      if (uiParam == kF10Key) return true;
      [[fallthrough]];
    case win32::WM_SYSKEYUP:
      return (static_cast<uint32_t>(pkRecord->lParam) & kAltContextBit) != 0;
    default:
      return false;
  }
}

// Falls back to the working directory when no documents folder is known. The folder is created on
// each call, and the returned path keeps its closing slash so a file name can be appended.
std::wstring QdOskavel::GetScreenShotFolder() {
  const std::string kDocuments = DocumentsFolder();
  std::string kFolder;
  if (kDocuments.empty()) {
    kFolder = "./ScreenShots/";
  } else {
    kFolder = kDocuments + "/" + GetGameTitle() + "/ScreenShots/";
  }
  // The closing slash is cut off for the creation only.
  NiFile::CreateDirectoryRecursive(kFolder.substr(0, kFolder.size() - 1).c_str());
  return UNI(kFolder);
}

int QdOskavel::SaveScreenShot() {
  // Counts for the whole run and sets apart shots taken within one second. It also advances when
  // the shot then fails, so numbers can be skipped.
  static int32_t s_iScreenShots = 0;
  const std::time_t kNow = std::time(nullptr);
  std::tm kLocal{};
  localtime_r(&kNow, &kLocal);
  char acTime[24];
  // Twelve digits, two each from year down to second. The counter follows directly, so the third
  // shot of a run ends in 02.jpg.
  std::strftime(acTime, sizeof acTime, "%y%m%d%H%M%S", &kLocal);
  const int32_t iCounter = s_iScreenShots++;
  char acPath[260];
  std::snprintf(acPath, sizeof acPath, "%s%s%s%02d.jpg", MB(GetScreenShotFolder()).c_str(), GetGameTitle(), acTime,
                iCounter);
  NiDX9Renderer* pkRenderer = GetRenderer();
  IDirect3DDevice9* pkDevice = pkRenderer ? pkRenderer->GetD3DDevice() : nullptr;
  if (!pkDevice) return 0;
  std::vector<uint8_t> kRgb;
  uint32_t uiWidth = 0;
  uint32_t uiHeight = 0;
  if (!ReadBackBuffer(pkDevice, kRgb, uiWidth, uiHeight) || !WriteJpeg(acPath, kRgb, uiWidth, uiHeight)) return 0;
  if (ClientHooks().screenShotSaved) ClientHooks().screenShotSaved(UNI(acPath));
  return 1;
}

void QdOskavel::ToggleFrameRate() {
  // The display object is made when the rate is first switched on, and reused by later toggles.
  if (!GetFrameRateEnabled() && !GetFrameRateDisplay()) {
    auto* pkDisplay = new NiFrameRateDisplay;
    pkDisplay->Init(true, 0, nullptr);
    SetFrameRateDisplay(pkDisplay);
  }
  EnableFrameRate(!GetFrameRateEnabled());
}
