#pragma once
// Where the window core sends what a real window would show, and where it
// gets the events of a real display. Without a backend the core is headless:
// windows are state only and messages come from whoever posts them. A
// backend (the SDL one in platform/sdl) makes a real window for each
// top-level window and posts the messages of its events.
#include <cstdint>
#include <string>

#include "platform/win32/WindowTypes.h"

namespace win32 {

// The screen as the system metrics describe it.
struct ScreenSetup {
  int32_t width = 1920;
  int32_t height = 1080;
  RECT work{0, 0, 1920, 1040};
};

class WindowBackend {
 public:
  virtual ~WindowBackend() = default;

  // A top-level window was made; its client area in screen coordinates.
  virtual void OnCreate(HWND window, const RECT& client, uint32_t style, const std::wstring& text, bool visible) = 0;
  virtual void OnDestroy(HWND window) = 0;
  virtual void OnShow(HWND window, bool visible, bool minimized) = 0;
  virtual void OnText(HWND window, const std::wstring& text) = 0;
  virtual void OnPlace(HWND window, const RECT& client, uint32_t style) = 0;
  virtual void OnCursorShown(bool shown) = 0;

  // Turns the display's pending events into posted messages (main thread).
  virtual void Pump() = 0;
  // Waits up to the time for a display event or Wake (main thread).
  virtual void Wait(uint32_t timeoutMs) = 0;
  // Ends a running Wait; any thread.
  virtual void Wake() = 0;
  virtual ScreenSetup Screen() = 0;
};

}  // namespace win32
