#pragma once
// The mission score's sense or ability badge flying to its place; the add
// type (1 sense, 2 ability) chooses the path, any other keeps it still and
// undrawn. Layout element "FORM_MISSION_ANI_MOVE_WND".
#include <cstdint>

#include "xui/base/CXUI_Wnd.h"

class QdMissionFormAnimatedMoveWnd : public XUI::CXUI_Wnd {
 public:
  static constexpr float kFlightTime = 1.45f;

  XUI::CXUI_Wnd* VCreate() override { return new QdMissionFormAnimatedMoveWnd; }
  bool VDisplay() override;
  void Start();
  void SetAddType(int32_t iType) { m_iAddType = iType; }
  int32_t GetAddType() const { return m_iAddType; }
  bool IsAnimating() const { return m_bAnimating; }

 private:
  int32_t m_iAddType = 0;
  bool m_bPlaySound = false;
  bool m_bAnimating = false;
  float m_fStartTime = 0.0f;
};
