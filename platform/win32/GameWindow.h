#pragma once
// The game window as the user interface code sees it: its rectangle on the
// screen and the cursor position. There is no display, so both are state that
// the application (or a test) sets; the calls answer from it.
#include <cstdint>

namespace win32 {

struct POINT {
  int32_t x = 0;
  int32_t y = 0;
};

struct RECT {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

class GameWindow {
 public:
  // GetCursorPos: the cursor in screen coordinates.
  static POINT CursorPos();
  static void SetCursorPos(POINT position);

  // GetWindowRect: the window's rectangle in screen coordinates.
  static RECT WindowRect();
  static void SetWindowRect(RECT rect);

  // GetClientRect: the client area, origin at (0, 0).
  static RECT ClientRect();

  // ScreenToClient, taking the client area to start at the window's corner.
  static POINT ScreenToClient(POINT screen);
};

}  // namespace win32
