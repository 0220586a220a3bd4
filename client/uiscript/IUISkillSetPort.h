#pragma once
// What the icon layer asks of the skill sets: a skill placed into or taken
// out of a set slot (and the window's save button enabled), whether a set
// may be used, a set icon or quick slot used, and the tooltips of set
// icons.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

class IUISkillSetPort {
 public:
  virtual ~IUISkillSetPort() = default;

  // The skill placed into the slot's icon, or 0 when it was emptied.
  virtual void SetSkillSetNextDelay(XUI::CXUI_Wnd* slotIcon, int32_t skillNo) = 0;
  virtual void ChangeSaveState(bool changed) = 0;
  // all: every skill of the set learned; else any of them.
  virtual bool CheckUseSkillSetNo(int32_t setNo, bool all) = 0;
  virtual void UseSkillSet(int32_t setNo) = 0;
  virtual void ShowSkillSetToolTip(int32_t setNo) = 0;
  virtual void ShowBasicSkillSetToolTip(int32_t setNo) = 0;
};
