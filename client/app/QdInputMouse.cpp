/*
 * Turns the window's mouse messages into action reports on the input system. HandleMouseMessage
 * sorts them into moves, wheel steps and button changes, and passes moves to HandleMove, which
 * keeps the last position. Nothing is polled: each report goes out while its message is being
 * handled.
 */
#include "client/app/QdInputMouse.h"

#include "client/app/NiInputSystem.h"
#include "client/app/QdOskavel.h"
#include "xui/base/CXUI_Globals.h"

NiImplementTypeRecord(QdInputMouse, NiInputMouse);

QdInputMouse::QdInputMouse() : NiInputMouse(new Description(NIID_MOUSE, 0, 0, nullptr, nullptr)) {}

bool QdInputMouse::HandleMove(NiInputSystem* pkSystem, win32::LPARAM lParam) {
  int32_t iX = win32::GET_X_LPARAM(lParam);
  int32_t iY = win32::GET_Y_LPARAM(lParam);
  if (static_cast<float>(iX) == m_fLastX && static_cast<float>(iY) == m_fLastY) return false;
  if (g_pkApp && g_pkApp->IsCursorScaling()) {
    const POINT2 kScaled = XUI::Globals().ScaledCursor(iX, iY);
    iX = kScaled.x;
    iY = kScaled.y;
  }
  // A stored position of (0, 0) counts as not known yet, so the move is stored without a report.
  // From the start, a move to (100, 50) reports nothing; a following one to (104, 50) reports 104
  // and 50, positions and not distances.
  if (m_fLastX != 0.0f || m_fLastY != 0.0f) {
    pkSystem->ReportAction(this, NiAction::MOUSE_AXIS_X, 0, iX, 0);
    pkSystem->ReportAction(this, NiAction::MOUSE_AXIS_Y, 0, iY, 0);
  }
  m_fLastX = static_cast<float>(iX);
  m_fLastY = static_cast<float>(iY);
  return true;
}

bool QdInputMouse::HandleMouseMessage(NiInputSystem* pkSystem, uint32_t uiMessage, win32::WPARAM wParam,
                                      win32::LPARAM lParam) {
  struct ButtonMessage {
    uint32_t uiMessage;
    uint32_t uiButton;
    bool bDown;
  };
  static constexpr ButtonMessage akButtons[] = {
      {win32::WM_LBUTTONDOWN, 0, true}, {win32::WM_LBUTTONUP, 0, false}, {win32::WM_RBUTTONDOWN, 1, true},
      {win32::WM_RBUTTONUP, 1, false},  {win32::WM_MBUTTONDOWN, 2, true}, {win32::WM_MBUTTONUP, 2, false},
  };
  if (uiMessage == win32::WM_MOUSEMOVE) return HandleMove(pkSystem, lParam);
  if (uiMessage == win32::WM_MOUSEWHEEL) {
    // The high word is signed: 0xFF88 becomes -120, a turn towards the user, where an unsigned
    // reading would give 65416.
    const auto iDelta = static_cast<int16_t>(win32::HIWORD(wParam));
    pkSystem->ReportAction(this, NiAction::MOUSE_AXIS_Z, 0, iDelta, 0);
    return true;
  }
  for (const ButtonMessage& kButton : akButtons) {
    if (kButton.uiMessage != uiMessage) continue;
    if (kButton.bDown) {
      ButtonDown(kButton.uiButton);
    } else {
      ButtonUp(kButton.uiButton);
    }
    // The button number is added to the first button's semantic, so the right button reports
    // MOUSE_BUTTON_0 + 1. The state is changed before the report goes out.
    pkSystem->ReportAction(this, NiAction::MOUSE_BUTTON_0 + kButton.uiButton, 0, kButton.bDown ? 1 : 0, 0);
    return true;
  }
  return false;
}
