#pragma once
// The game window as the user interface code sees it: its rectangle on the
// screen and the cursor position. There is no display, so both are state that
// the application (or a test) sets; the calls answer from it.
#include "platform/win32/Rect.h"

namespace win32 {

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
