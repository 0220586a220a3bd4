/*
 * Declares a stateless adapter that lets icon code use skill sets through the IUISkillSetPort
 * interface.
 */
#pragma once
// The skill sets as the icon layer reaches them.
#include "client/uiscript/IUISkillSetPort.h"

class SkillSetPort : public IUISkillSetPort {
 public:
  void SetSkillSetNextDelay(XUI::CXUI_Wnd* slotIcon, int32_t skillNo) override;
  void ChangeSaveState(bool changed) override;
  bool CheckUseSkillSetNo(int32_t setNo, bool all) override;
  void UseSkillSet(int32_t setNo) override;
  void ShowSkillSetToolTip(int32_t setNo) override;
  void ShowBasicSkillSetToolTip(int32_t setNo) override;
  bool SkillSetIconNo(int32_t setNo, int32_t& iconNo) override;
  // Both outputs are written only when the result is true.
  bool TreeSkillIcon(int32_t skillNo, int32_t& resourceNo, bool& learned) override;
  // Gives the slots' own skill numbers, not their check numbers.
  bool SkillSetSkills(int32_t setNo, std::array<int32_t, 10>& skills) override;
  // Gives 0 without a player actor.
  int32_t SkillSetState(int32_t setNo) override;
};
