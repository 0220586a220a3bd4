#pragma once
// What the icon layer asks of the skill sets: a skill placed into or taken
// out of a set slot (and the window's save button enabled), whether a set
// may be used, a set icon or quick slot used, the tooltips of set icons,
// and what the set icons and slots draw.
#include <array>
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
  // The icon of the set's table row; false without the row.
  virtual bool SkillSetIconNo(int32_t setNo, int32_t& iconNo) = 0;
  // The icon of the skill's family in the skill tree and whether the player
  // learned it; false without the family's node or its definition.
  virtual bool TreeSkillIcon(int32_t skillNo, int32_t& resourceNo, bool& learned) = 0;
  // The ten skill numbers of the player actor's set; false without it.
  virtual bool SkillSetSkills(int32_t setNo, std::array<int32_t, 10>& skills) = 0;
  // The set's state for the player (4 and 5: blocked by class tier or not
  // unlocked).
  virtual int32_t SkillSetState(int32_t setNo) = 0;
};
