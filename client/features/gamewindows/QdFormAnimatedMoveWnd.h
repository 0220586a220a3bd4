#pragma once
// The icon of an item just gained: it pops out growing along one curve,
// waits, then falls along another shrinking into the inventory, and is not
// drawn before its start or after its flight. Layout element
// "FORM_ANI_MOVE_WND".
#include "xui/base/CXUI_Wnd.h"

class QdFormAnimatedMoveWnd : public XUI::CXUI_Wnd {
 public:
  static constexpr float kFlightTime = 0.91f;

  XUI::CXUI_Wnd* VCreate() override { return new QdFormAnimatedMoveWnd; }
  bool VDisplay() override;
  // From the beginning, with its sound, at the application's time.
  void Start();
  bool IsAnimating() const { return m_bAnimating; }

 private:
  bool m_bPlaySound = false;
  bool m_bAnimating = false;
  float m_fStartTime = 0.0f;
};
