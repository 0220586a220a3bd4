#pragma once
// The state behind the window functions (User32.h): window classes, windows,
// the message queue, focus, cursor, the asynchronous key table and the
// screen's metrics. One per process. Windows are made, changed and destroyed
// on the thread that pumps messages; messages may be posted from any thread.
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/MessageQueue.h"
#include "platform/win32/WindowBackend.h"
#include "platform/win32/WindowTypes.h"

namespace win32 {

// One window, and the contents of the few built-in controls.
struct WindowState {
  HWND handle = nullptr;
  std::wstring className;
  WNDPROC proc = nullptr;
  uint32_t style = 0;
  uint32_t exStyle = 0;
  // Screen coordinates for top-level windows, parent's client coordinates
  // for children.
  RECT rect;
  std::wstring text;
  HWND parent = nullptr;
  int32_t id = 0;
  HINSTANCE instance = nullptr;
  intptr_t userData = 0;
  bool visible = false;
  bool minimized = false;
  bool disabled = false;
  // Layered windows: the colour key, the constant alpha and which of the
  // two apply.
  uint32_t colourKey = 0;
  uint8_t alpha = 255;
  uint32_t layeredFlags = 0;
  // Combo boxes and list boxes: items with their values and the current
  // item; buttons: the check state.
  std::vector<std::pair<std::wstring, intptr_t>> items;
  int32_t current = -1;
  uint32_t check = 0;
  // List boxes: each item's height, the first item shown and the caret.
  std::vector<int32_t> itemHeights;
  int32_t topIndex = 0;
  int32_t caret = -1;
  // Edits: the most characters typing may make (0: no limit set).
  size_t textLimit = 0;
  // Buttons and edits: the font given by WM_SETFONT (0: the system's).
  WPARAM font = 0;
  // Dialogs.
  DLGPROC dialogProc = nullptr;
  bool dialogEnded = false;
  intptr_t dialogResult = 0;
};

// Frame sizes of the window styles, in pixels.
struct FrameMetrics {
  int32_t caption = 23;
  int32_t dialogFrame = 3;
  int32_t border = 1;
  int32_t sizingFrame = 4;
};

class WindowManager {
 public:
  static WindowManager& Get();
  // Back to a fresh headless state: no windows, classes, messages, keys or
  // backend, the default screen and frame metrics. For tests.
  void Reset();

  // 0 when the class exists already.
  uint16_t RegisterClass(const WNDCLASSEXW& windowClass);
  bool FindClass(const std::wstring& name, WNDCLASSEXW& out) const;
  // The class's background brush replaced; the previous one back (0 for no class).
  uint32_t SetClassBackground(const std::wstring& name, uint32_t brush);

  HWND Add(std::unique_ptr<WindowState> window);
  void Remove(HWND window);
  // Null when the handle names no window.
  WindowState* Find(HWND window);
  std::vector<HWND> Children(HWND parent) const;
  // Windows without a parent (the desktop aside), in handle order.
  std::vector<HWND> TopLevelWindows() const;
  HWND Desktop() const { return m_hDesktop; }

  MessageQueue& Queue() { return m_kQueue; }

  void SetBackend(std::unique_ptr<WindowBackend> backend);
  WindowBackend* Backend() { return m_spBackend.get(); }

  ScreenSetup Screen();
  void SetScreen(const ScreenSetup& screen);
  const FrameMetrics& Frames() const { return m_kFrames; }
  void SetFrames(const FrameMetrics& frames) { m_kFrames = frames; }

  // The asynchronous key table, by virtual key.
  bool IsKeyDown(uint32_t key) const { return key < m_kKeys.size() && m_kKeys[key].load(); }
  void SetKeyDown(uint32_t key, bool down);
  // The key table as of the last key message taken from the queue (high
  // bit: down, low bit: toggled): what the thread has seen so far.
  const std::array<uint8_t, 256>& KeyStates() const { return m_kKeyStates; }
  void SetKeyStates(const std::array<uint8_t, 256>& states) { m_kKeyStates = states; }
  void NoteKeyMessage(uint32_t message, uint32_t key);

  HWND Focus() const { return m_hFocus; }
  void SetFocusHandle(HWND window) { m_hFocus = window; }
  HWND Active() const { return m_hActive; }
  void SetActiveHandle(HWND window) { m_hActive = window; }
  HWND Capture() const { return m_hCapture; }
  void SetCaptureHandle(HWND window) { m_hCapture = window; }

  int ShowCursor(bool show);
  int CursorCount() const { return m_iCursorCount; }
  uintptr_t SetCursor(uintptr_t cursor);
  uintptr_t Cursor() const { return m_uiCursor; }

  // Times the system menu opened from the keyboard.
  uint32_t SystemMenuOpenings() const { return m_uiSystemMenus; }
  void CountSystemMenu() { ++m_uiSystemMenus; }

  // The sticky-keys flags the system reports, and every change asked for
  // (in order). Only recorded: Linux has no such setting to change.
  uint32_t StickyKeyFlags() const { return m_uiStickyKeys; }
  void SetStickyKeyFlags(uint32_t flags);
  std::vector<uint32_t> StickyKeyChanges() const;

 private:
  WindowManager();
  std::unique_ptr<WindowState> MakeDesktop();

  mutable std::mutex m_kLock;
  std::map<std::wstring, WNDCLASSEXW> m_kClasses;
  std::map<HWND, std::unique_ptr<WindowState>> m_kWindows;
  uintptr_t m_uiNextHandle = 0;
  HWND m_hDesktop = nullptr;
  MessageQueue m_kQueue;
  std::unique_ptr<WindowBackend> m_spBackend;
  ScreenSetup m_kScreen;
  FrameMetrics m_kFrames;
  std::array<std::atomic<bool>, 256> m_kKeys{};
  std::array<uint8_t, 256> m_kKeyStates{};
  HWND m_hFocus = nullptr;
  // The foreground window may be set from any thread (a debugger's receive
  // thread brings the game window forward).
  std::atomic<HWND> m_hActive{nullptr};
  HWND m_hCapture = nullptr;
  int m_iCursorCount = 0;
  uintptr_t m_uiCursor = 0;
  uint32_t m_uiSystemMenus = 0;
  uint32_t m_uiStickyKeys = SKF_DEFAULT;
  std::vector<uint32_t> m_kStickyKeyChanges;
};

}  // namespace win32
