#pragma once
// The client's mouse, driven by the main window's mouse messages: moves,
// the left, right and middle buttons and the wheel are reported at once
// with the mouse semantics as application data.
#include "client/app/NiInputMouse.h"
#include "platform/win32/WindowTypes.h"

class QdInputMouse : public NiInputMouse {
  NiDeclareTypeRecord

 public:
  // A description of type mouse on port 0.
  QdInputMouse();

  uint32_t UpdateActionMappedDevice(NiInputSystem*) override { return 0; }

  // Messages 0x200 to 0x20A; true when used (double-clicks are not).
  bool HandleMouseMessage(NiInputSystem* pkSystem, uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam);
  float GetLastX() const { return m_fLastX; }
  float GetLastY() const { return m_fLastY; }

 private:
  bool HandleMove(NiInputSystem* pkSystem, win32::LPARAM lParam);

  float m_fLastX = 0.0f;
  float m_fLastY = 0.0f;
};
