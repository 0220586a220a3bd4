#include "xui/widgets/CXUI_Cursor.h"

#include "platform/win32/GameWindow.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/SDrawRecord.h"
#include "xui/base/WndType.h"
#include "xui/manager/CXUI_Renderer_Base.h"

namespace XUI {

CXUI_Cursor& CXUI_Cursor::Instance() {
  static CXUI_Cursor* const cursor = new CXUI_Cursor;
  return *cursor;
}

int32_t CXUI_Cursor::VType() const { return TYPE_CURSOR; }

void CXUI_Cursor::VRefresh() {
  CXUI_Wnd::VRefresh();
  DrawIndexSlot() = -1;
  const win32::POINT cursor = win32::GameWindow::CursorPos();
  const win32::RECT window = win32::GameWindow::WindowRect();
  const win32::RECT client = win32::GameWindow::ClientRect();
  if (cursor.x < window.left || cursor.x > window.right || cursor.y < window.top || cursor.y > window.bottom) {
    VVisibleFlag() = false;
  }
  CXUI_Globals& g = Globals();
  const int32_t x = client.right + cursor.x - window.right;
  const int32_t y = client.bottom + cursor.y - window.bottom;
  // Scaled as the mouse's moves are, so both name the same point.
  const POINT2 scaled = g.ScaledCursor(x, y);
  g.mousePos = POINT3INT(scaled.x, scaled.y, 0);
}

bool CXUI_Cursor::VDisplay() {
  if (!VIsVisible()) return false;
  CXUI_Renderer_Base* renderer = Globals().renderer;
  if (Image() != 0 && renderer != nullptr) {
    SDrawRecord record;
    record.position = Globals().mousePos;
    record.imageSize = POINT2(64, 128);
    record.cellSize = POINT2(32, 32);
    record.uv = SUVInfo(2, 4, Cell());
    record.clip = ClipRect();
    record.grayscale = GrayScale();
    record.alpha = 1.0f;
    record.twinkleLit = Twinkle() && TwinkleLit() && !IgnoresTwinkle();
    ResourceHandle image = Image();
    renderer->VRenderSprite(image, DrawIndexSlot(), record, true);
  }
  FireEvent(ON_DISPLAY);
  return true;
}

bool CXUI_Cursor::VPeekEvent(int32_t message, POINT3INT, int32_t& code) {
  if (code == BUTTON_LEFT) {
    leftState_ = message;
    if (message == MSG_BUTTON_DOWN) VSetMouseDown(true);
    if (message == MSG_BUTTON_UP) VSetMouseDown(false);
  } else if (code == BUTTON_RIGHT) {
    rightState_ = message;
  } else {
    return false;
  }
  CXUI_Globals& g = Globals();
  if ((message != MSG_BUTTON_DOWN && message != MSG_BUTTON_UP) || g.cursorClickHook == nullptr) return false;
  POINT2 mouse(g.mousePos.x, g.mousePos.y);
  WndDisposal::Busy busy;
  return g.cursorClickHook(this, &mouse, &g.pickedIcon, leftState_, rightState_);
}

void CXUI_Cursor::ReleaseCursorImage() { ReleaseImage(); }

}  // namespace XUI
