#include "platform/win32/GameWindow.h"

namespace win32 {
namespace {

struct State {
  POINT cursor;
  RECT window{0, 0, 1024, 768};
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

POINT GameWindow::CursorPos() { return Current().cursor; }

void GameWindow::SetCursorPos(POINT position) { Current().cursor = position; }

RECT GameWindow::WindowRect() { return Current().window; }

void GameWindow::SetWindowRect(RECT rect) { Current().window = rect; }

RECT GameWindow::ClientRect() {
  const RECT& w = Current().window;
  return RECT{0, 0, w.right - w.left, w.bottom - w.top};
}

POINT GameWindow::ScreenToClient(POINT screen) {
  const RECT& w = Current().window;
  return POINT{screen.x - w.left, screen.y - w.top};
}

}  // namespace win32
