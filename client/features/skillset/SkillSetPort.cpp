#include "client/features/skillset/SkillSetPort.h"

#include "client/features/skillset/SkillSetUse.h"
#include "client/features/skillset/SkillSetWindow.h"

void SkillSetPort::SetSkillSetNextDelay(XUI::CXUI_Wnd* slotIcon, int32_t skillNo) {
  ::SetSkillSetNextDelay(slotIcon, skillNo);
}

void SkillSetPort::UseSkillSet(int32_t setNo) { ::UseSkillSet(setNo); }

void SkillSetPort::ShowSkillSetToolTip(int32_t setNo) { ::ShowSkillSetToolTip(setNo); }

void SkillSetPort::ShowBasicSkillSetToolTip(int32_t setNo) { ::ShowBasicSkillSetToolTip(setNo); }
