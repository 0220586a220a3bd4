#include "client/features/skillset/SkillSetPort.h"

#include "client/features/skillset/BasicSkillSets.h"
#include "client/features/skillset/SkillSetUse.h"
#include "client/features/skillset/SkillSetWindow.h"

void SkillSetPort::SetSkillSetNextDelay(XUI::CXUI_Wnd* slotIcon, int32_t skillNo) {
  ::SetSkillSetNextDelay(slotIcon, skillNo);
}

void SkillSetPort::ChangeSaveState(bool changed) { ::ChangeSaveState(changed); }

bool SkillSetPort::CheckUseSkillSetNo(int32_t setNo, bool all) { return ::CheckUseSkillSetNo(setNo, all); }

void SkillSetPort::UseSkillSet(int32_t setNo) { ::UseSkillSet(setNo); }

void SkillSetPort::ShowSkillSetToolTip(int32_t setNo) { ::ShowSkillSetToolTip(setNo); }

void SkillSetPort::ShowBasicSkillSetToolTip(int32_t setNo) { ::ShowBasicSkillSetToolTip(setNo); }
