/*
 * Carries traffic both ways between the Windows-style window core and SDL. Pump drains SDL's queue
 * into Handle, which passes each event to the input feeder and then to a handler that posts the
 * matching Windows messages; the On... methods apply the core's changes to the SDL window. Two
 * maps tie the sides together, handle to SDL window and SDL window id to handle; OnCreate fills
 * both, OnDestroy empties both, and m_kLock guards them. An event or call whose window is not in
 * the maps is dropped.
 */
#include "platform/sdl/SdlWindowBackend.h"

#include <SDL2/SDL.h>

#include "platform/sdl/SdlInputFeeder.h"
#include "platform/sdl/SdlKeyTable.h"
#include "platform/win32/GameWindow.h"
#include "platform/win32/User32.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/WindowManager.h"

namespace {

// These five are the key-state bits Windows puts in the low word of a mouse message's first
// parameter; MouseKeyFlags combines them.
constexpr uint32_t kMouseLeft = 0x0001;
constexpr uint32_t kMouseRight = 0x0002;
constexpr uint32_t kMouseShift = 0x0004;
constexpr uint32_t kMouseControl = 0x0008;
constexpr uint32_t kMouseMiddle = 0x0010;
// What one wheel notch counts for in WM_MOUSEWHEEL.
constexpr int32_t kWindowWheelStep = 120;

// WS_CAPTION is made of two style bits, so the whole mask is compared: a style with just one of
// them still counts as borderless.
bool IsBorderless(uint32_t uiStyle) { return (uiStyle & win32::WS_CAPTION) != win32::WS_CAPTION; }

// Records the key under its own code and, for a left or right modifier, under the generic code as
// well. The key table yields only sided modifier codes, so without this a query for VK_SHIFT,
// VK_CONTROL or VK_MENU, such as the one in HandleKey, would not see them.
void SetGenericKey(uint8_t ucVirtualKey, bool bDown) {
  win32::SetAsyncKeyState(ucVirtualKey, bDown);
  if (ucVirtualKey == win32::VK_LSHIFT || ucVirtualKey == win32::VK_RSHIFT) win32::SetAsyncKeyState(win32::VK_SHIFT, bDown);
  if (ucVirtualKey == win32::VK_LCONTROL || ucVirtualKey == win32::VK_RCONTROL)
    win32::SetAsyncKeyState(win32::VK_CONTROL, bDown);
  if (ucVirtualKey == win32::VK_LMENU || ucVirtualKey == win32::VK_RMENU) win32::SetAsyncKeyState(win32::VK_MENU, bDown);
}

}  // namespace

// Reserves one event type of its own for Wake, so that its event cannot be mistaken for real
// input. The feeder is borrowed and may be null; Handle checks for that.
SdlWindowBackend::SdlWindowBackend(SdlInputFeeder* pkFeeder)
    : m_pkFeeder(pkFeeder), m_uiWakeEvent(SDL_RegisterEvents(1)) {
  // SDL sends SDL_TEXTINPUT only while text input is on, and HandleText depends on those events.
  SDL_StartTextInput();
}

// Destroys the windows that OnDestroy has not already removed. The feeder is not deleted here.
SdlWindowBackend::~SdlWindowBackend() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  for (auto& kEntry : m_kWindows) SDL_DestroyWindow(kEntry.second);
}

// On failure nothing enters the maps, so later calls for this handle find no SDL window and do
// nothing.
void SdlWindowBackend::OnCreate(HWND hWindow, const win32::RECT& kClient, uint32_t uiStyle, const std::wstring& kText,
                                bool bVisible) {
  uint32_t uiFlags = bVisible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (IsBorderless(uiStyle)) uiFlags |= SDL_WINDOW_BORDERLESS;
  // An empty or inverted rectangle becomes 1 pixel wide or high. {100, 80, 260, 200} gives 160 x
  // 120.
  const int iWidth = kClient.right - kClient.left > 0 ? kClient.right - kClient.left : 1;
  const int iHeight = kClient.bottom - kClient.top > 0 ? kClient.bottom - kClient.top : 1;
  SDL_Window* pkWindow =
      SDL_CreateWindow(win32::ToUtf8(kText).c_str(), kClient.left, kClient.top, iWidth, iHeight, uiFlags);
  if (!pkWindow) {
    SDL_Log("SdlWindowBackend: the window could not be made: %s", SDL_GetError());
    return;
  }
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_kWindows[hWindow] = pkWindow;
  m_kIds[SDL_GetWindowID(pkWindow)] = hWindow;
}

void SdlWindowBackend::OnDestroy(HWND hWindow) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  auto kIt = m_kWindows.find(hWindow);
  if (kIt == m_kWindows.end()) return;
  // The id has to be read while the SDL window still exists, so this comes before
  // SDL_DestroyWindow.
  m_kIds.erase(SDL_GetWindowID(kIt->second));
  SDL_DestroyWindow(kIt->second);
  m_kWindows.erase(kIt);
}

// The lock covers the lookup, not the use of the returned pointer, which stays good until
// OnDestroy. The mutex is not recursive: calling this while holding m_kLock would deadlock.
SDL_Window* SdlWindowBackend::WindowOf(HWND hWindow) const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  auto kIt = m_kWindows.find(hWindow);
  return kIt == m_kWindows.end() ? nullptr : kIt->second;
}

HWND SdlWindowBackend::HandleOfId(uint32_t uiWindowId) const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  auto kIt = m_kIds.find(uiWindowId);
  return kIt == m_kIds.end() ? nullptr : kIt->second;
}

void SdlWindowBackend::OnShow(HWND hWindow, bool bVisible, bool bMinimized) {
  SDL_Window* pkWindow = WindowOf(hWindow);
  if (!pkWindow) return;
  if (!bVisible) {
    SDL_HideWindow(pkWindow);
    return;
  }
  SDL_ShowWindow(pkWindow);
  // The window is shown first and then minimized. Restoring is limited to a minimized window
  // because SDL_RestoreWindow would also undo a maximized one.
  if (bMinimized) {
    SDL_MinimizeWindow(pkWindow);
  } else if (SDL_GetWindowFlags(pkWindow) & SDL_WINDOW_MINIMIZED) {
    SDL_RestoreWindow(pkWindow);
  }
}

void SdlWindowBackend::OnText(HWND hWindow, const std::wstring& kText) {
  if (SDL_Window* pkWindow = WindowOf(hWindow)) SDL_SetWindowTitle(pkWindow, win32::ToUtf8(kText).c_str());
}

// SDL measures a window by its client area, so the client rectangle is passed on without adding
// the frame. GameWindow is given the same rectangle to keep its copy in step.
void SdlWindowBackend::OnPlace(HWND hWindow, const win32::RECT& kClient, uint32_t uiStyle) {
  SDL_Window* pkWindow = WindowOf(hWindow);
  if (!pkWindow) return;
  SDL_SetWindowBordered(pkWindow, IsBorderless(uiStyle) ? SDL_FALSE : SDL_TRUE);
  SDL_SetWindowSize(pkWindow, kClient.right - kClient.left, kClient.bottom - kClient.top);
  SDL_SetWindowPosition(pkWindow, kClient.left, kClient.top);
  win32::GameWindow::SetWindowRect(kClient);
}

void SdlWindowBackend::OnCursorShown(bool bShown) { SDL_ShowCursor(bShown ? SDL_ENABLE : SDL_DISABLE); }

void SdlWindowBackend::Pump() {
  SDL_Event kEvent;
  while (SDL_PollEvent(&kEvent)) Handle(kEvent);
}

// With a null event SDL leaves what arrived in the queue for the next Pump. A timeout of
// 0xFFFFFFFF becomes -1, which SDL takes as waiting without limit.
void SdlWindowBackend::Wait(uint32_t uiTimeoutMs) { SDL_WaitEventTimeout(nullptr, static_cast<int>(uiTimeoutMs)); }

// SDL_PushEvent may be called from another thread. The event ends a Wait and then falls into the
// default case of Handle, so no window message comes of it.
void SdlWindowBackend::Wake() {
  SDL_Event kEvent{};
  kEvent.type = m_uiWakeEvent;
  SDL_PushEvent(&kEvent);
}

// The work area starts as the whole of display 0 and is then narrowed to the part free of panels.
// If a query fails, the values set before it stand. Usable bounds of x 0, y 40, 1920 x 1040 become
// the rectangle {0, 40, 1920, 1080}.
win32::ScreenSetup SdlWindowBackend::Screen() {
  win32::ScreenSetup kScreen;
  SDL_DisplayMode kMode;
  if (SDL_GetDesktopDisplayMode(0, &kMode) == 0) {
    kScreen.width = kMode.w;
    kScreen.height = kMode.h;
    kScreen.work = win32::RECT{0, 0, kMode.w, kMode.h};
  }
  SDL_Rect kUsable;
  if (SDL_GetDisplayUsableBounds(0, &kUsable) == 0)
    kScreen.work = win32::RECT{kUsable.x, kUsable.y, kUsable.x + kUsable.w, kUsable.y + kUsable.h};
  return kScreen;
}

void SdlWindowBackend::Handle(const SDL_Event& kEvent) {
  // The feeder gets the event before the window lookup, so input reaches the devices even when no
  // known window matches.
  if (m_pkFeeder) m_pkFeeder->Handle(kEvent);
  switch (kEvent.type) {
    case SDL_WINDOWEVENT: HandleWindowEvent(kEvent); break;
    case SDL_KEYDOWN: HandleKey(kEvent, true); break;
    case SDL_KEYUP: HandleKey(kEvent, false); break;
    case SDL_TEXTINPUT: HandleText(kEvent); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: HandleMouse(kEvent); break;
    default: break;
  }
}

void SdlWindowBackend::HandleWindowEvent(const SDL_Event& kEvent) {
  HWND hWindow = HandleOfId(kEvent.window.windowID);
  win32::WindowState* pkState = win32::WindowManager::Get().Find(hWindow);
  if (!pkState) return;
  switch (kEvent.window.event) {
    case SDL_WINDOWEVENT_CLOSE: win32::PostMessageW(hWindow, win32::WM_CLOSE, 0, 0); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // The foreground window is set before the messages are posted, so a procedure that asks for
      // it while handling WM_ACTIVATE finds this window. WM_NCACTIVATE goes ahead of WM_ACTIVATE,
      // the order Windows uses.
      win32::SetForegroundWindow(hWindow);
      win32::PostMessageW(hWindow, win32::WM_NCACTIVATE, 1, 0);
      win32::PostMessageW(hWindow, win32::WM_ACTIVATE, win32::WA_ACTIVE, 0);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      win32::PostMessageW(hWindow, win32::WM_NCACTIVATE, 0, 0);
      win32::PostMessageW(hWindow, win32::WM_ACTIVATE, win32::WA_INACTIVE, 0);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      pkState->minimized = true;
      win32::PostMessageW(hWindow, win32::WM_SIZE, win32::SIZE_MINIMIZED, 0);
      break;
    case SDL_WINDOWEVENT_RESTORED: {
      // The state changes before the message is posted, so the procedure sees the window as
      // restored. A client rectangle starts at 0, 0, which makes its right and bottom the width
      // and height sent.
      pkState->minimized = false;
      win32::RECT kClient;
      win32::GetClientRect(hWindow, &kClient);
      win32::PostMessageW(hWindow, win32::WM_SIZE, win32::SIZE_RESTORED, win32::MAKELPARAM(kClient.right, kClient.bottom));
      break;
    }
    case SDL_WINDOWEVENT_MOVED: {
      win32::RECT kWindow;
      win32::GetWindowRect(hWindow, &kWindow);
      win32::RECT kClient;
      win32::GetClientRect(hWindow, &kClient);
      win32::POINT kOrigin{0, 0};
      win32::ClientToScreen(hWindow, &kOrigin);
      // The event reports where the client area now is. If the recorded origin already agrees, as
      // after a move the program made itself, there is nothing to update and no WM_MOVE.
      if (kOrigin.x == kEvent.window.data1 && kOrigin.y == kEvent.window.data2) break;
      const int32_t iDx = kEvent.window.data1 - kOrigin.x;
      const int32_t iDy = kEvent.window.data2 - kOrigin.y;
      // Shifting all four edges by the same distance keeps the size and the frame. A client origin
      // going from 100, 80 to 300, 200 adds 200 to left and right and 120 to top and bottom.
      pkState->rect = win32::RECT{kWindow.left + iDx, kWindow.top + iDy, kWindow.right + iDx, kWindow.bottom + iDy};
      win32::GameWindow::SetWindowRect(
          win32::RECT{kEvent.window.data1, kEvent.window.data2, kEvent.window.data1 + kClient.right,
                      kEvent.window.data2 + kClient.bottom});
      win32::PostMessageW(hWindow, win32::WM_MOVE, 0, win32::MAKELPARAM(kEvent.window.data1, kEvent.window.data2));
      break;
    }
    default: break;
  }
}

void SdlWindowBackend::HandleKey(const SDL_Event& kEvent, bool bDown) {
  HWND hWindow = HandleOfId(kEvent.key.windowID);
  if (!hWindow) return;
  const int iScancode = kEvent.key.keysym.scancode;
  const SdlKey kKey = SdlKeyOfScancode(iScancode);
  const uint8_t ucVirtualKey = SdlVirtualKey(iScancode, kEvent.key.keysym.sym);
  if (ucVirtualKey == 0) return;
  // The state is updated before bAlt is worked out, so pressing Alt itself already counts as Alt
  // being down and goes out as WM_SYSKEYDOWN.
  SetGenericKey(ucVirtualKey, bDown);
  // The modifiers as they were when this key moved; the live state may
  // already be past events still waiting in the queue.
  const bool bAlt = (kEvent.key.keysym.mod & KMOD_ALT) != 0 || (win32::GetAsyncKeyState(win32::VK_MENU) & 0x8000) != 0;
  // Low word: a repeat count of 1. Bits 16 to 23: the scan code. The flags go above. Pressing A
  // gives 0x001E0001 and releasing it 0xC01E0001.
  uint32_t uiParam = 1u | (static_cast<uint32_t>(kKey.ucScanCode) << 16);
  if (kKey.bExtended) uiParam |= win32::KF_EXTENDED_BIT;
  if (bAlt) uiParam |= win32::KF_ALTDOWN_BIT;
  // This bit says the key was down before the message, which holds for a repeat and for a release.
  if (kEvent.key.repeat || !bDown) uiParam |= win32::KF_REPEAT_BIT;
  if (!bDown) uiParam |= win32::KF_UP_BIT;
  // Windows treats F10 as a system key even without Alt.
  const bool bSystem = bAlt || ucVirtualKey == win32::VK_F10;
  const uint32_t uiMessage = bSystem ? (bDown ? win32::WM_SYSKEYDOWN : win32::WM_SYSKEYUP)
                                     : (bDown ? win32::WM_KEYDOWN : win32::WM_KEYUP);
  win32::PostMessageW(hWindow, uiMessage, ucVirtualKey, static_cast<win32::LPARAM>(uiParam));
  // Keys whose characters are control codes type them too, as on Windows.
  if (bDown && !bSystem &&
      (ucVirtualKey == win32::VK_RETURN || ucVirtualKey == win32::VK_BACK || ucVirtualKey == win32::VK_TAB ||
       ucVirtualKey == win32::VK_ESCAPE))
    win32::PostMessageW(hWindow, win32::WM_CHAR, ucVirtualKey, static_cast<win32::LPARAM>(uiParam));
}

// Posts one WM_CHAR per UTF-16 unit. Where wchar_t has 32 bits, a character above 0xFFFF is split
// into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits give 0xD800 + 0x3D = 0xD83D and
// lower ten 0xDC00 + 0x200 = 0xDE00.
void SdlWindowBackend::HandleText(const SDL_Event& kEvent) {
  HWND hWindow = HandleOfId(kEvent.text.windowID);
  if (!hWindow) return;
  for (wchar_t cCharacter : win32::FromUtf8(kEvent.text.text)) {
    const auto uiPoint = static_cast<uint32_t>(cCharacter);
    if (uiPoint < 0x10000) {
      win32::PostMessageW(hWindow, win32::WM_CHAR, uiPoint, 1);
      continue;
    }
    const uint32_t uiRest = uiPoint - 0x10000;
    win32::PostMessageW(hWindow, win32::WM_CHAR, 0xD800 + (uiRest >> 10), 1);
    win32::PostMessageW(hWindow, win32::WM_CHAR, 0xDC00 + (uiRest & 0x3FF), 1);
  }
}

// The left button held with Ctrl gives 0x0001 | 0x0008 = 0x0009.
uint32_t SdlWindowBackend::MouseKeyFlags() const {
  const uint32_t uiButtons = SDL_GetMouseState(nullptr, nullptr);
  const SDL_Keymod eMods = SDL_GetModState();
  uint32_t uiFlags = 0;
  if (uiButtons & SDL_BUTTON_LMASK) uiFlags |= kMouseLeft;
  if (uiButtons & SDL_BUTTON_RMASK) uiFlags |= kMouseRight;
  if (uiButtons & SDL_BUTTON_MMASK) uiFlags |= kMouseMiddle;
  if (eMods & KMOD_SHIFT) uiFlags |= kMouseShift;
  if (eMods & KMOD_CTRL) uiFlags |= kMouseControl;
  return uiFlags;
}

void SdlWindowBackend::HandleMouse(const SDL_Event& kEvent) {
  // Motion and button events hold windowID at the same offset, so one read serves both.
  HWND hWindow = HandleOfId(kEvent.type == SDL_MOUSEWHEEL ? kEvent.wheel.windowID : kEvent.button.windowID);
  if (!hWindow) return;
  int iX = 0, iY = 0;
  SDL_GetMouseState(&iX, &iY);
  win32::POINT kScreen{iX, iY};
  win32::ClientToScreen(hWindow, &kScreen);
  // GameWindow's cursor is kept in screen coordinates and is updated before the message goes out,
  // including for buttons that post none.
  win32::GameWindow::SetCursorPos(kScreen);
  if (kEvent.type == SDL_MOUSEMOTION) {
    win32::PostMessageW(hWindow, win32::WM_MOUSEMOVE, MouseKeyFlags(), win32::MAKELPARAM(kEvent.motion.x, kEvent.motion.y));
    return;
  }
  if (kEvent.type == SDL_MOUSEWHEEL) {
    const int32_t iDelta = kEvent.wheel.y * kWindowWheelStep;
    // The cast to 16 bits keeps a negative delta within its word: one notch back is -120, stored
    // as 0xFF88, with no sign bits spilling above it.
    const win32::WPARAM uiParam = (static_cast<win32::WPARAM>(static_cast<uint16_t>(iDelta)) << 16) | MouseKeyFlags();
    // The wheel message carries screen coordinates, as on Windows, unlike the move and button
    // messages.
    win32::PostMessageW(hWindow, win32::WM_MOUSEWHEEL, uiParam, win32::MAKELPARAM(kScreen.x, kScreen.y));
    return;
  }
  const bool bDown = kEvent.type == SDL_MOUSEBUTTONDOWN;
  uint32_t uiMessage = 0;
  switch (kEvent.button.button) {
    case SDL_BUTTON_LEFT: uiMessage = bDown ? win32::WM_LBUTTONDOWN : win32::WM_LBUTTONUP; break;
    case SDL_BUTTON_RIGHT: uiMessage = bDown ? win32::WM_RBUTTONDOWN : win32::WM_RBUTTONUP; break;
    case SDL_BUTTON_MIDDLE: uiMessage = bDown ? win32::WM_MBUTTONDOWN : win32::WM_MBUTTONUP; break;
    // Further buttons, such as the side ones, post no message.
    default: return;
  }
  win32::PostMessageW(hWindow, uiMessage, MouseKeyFlags(), win32::MAKELPARAM(kEvent.button.x, kEvent.button.y));
}
