/*
 * Hands the icon layer's calls on to the global skill-set functions, and answers three queries
 * itself from the skill tree and the player's actor. It holds no state, so each answer reflects
 * the moment of the call.
 */
#include "client/features/skillset/SkillSetPort.h"

#include "client/actor/QdActor.h"
#include "client/features/skillset/BasicSkillSets.h"
#include "client/features/skillset/SkillSetPlayer.h"
#include "client/features/skillset/SkillSetTreeNode.h"
#include "client/features/skillset/SkillSetUse.h"
#include "client/features/skillset/SkillSetWindow.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/SSkillSet.h"
#include "rules/units/QdControlUnit.h"

// The leading :: picks the global function; without it the method would call itself. The other
// forwarding methods rely on the same.
void SkillSetPort::SetSkillSetNextDelay(XUI::CXUI_Wnd* slotIcon, int32_t skillNo) {
  ::SetSkillSetNextDelay(slotIcon, skillNo);
}

void SkillSetPort::ChangeSaveState(bool changed) { ::ChangeSaveState(changed); }

bool SkillSetPort::CheckUseSkillSetNo(int32_t setNo, bool all) { return ::CheckUseSkillSetNo(setNo, all); }

void SkillSetPort::UseSkillSet(int32_t setNo) { ::UseSkillSet(setNo); }

void SkillSetPort::ShowSkillSetToolTip(int32_t setNo) { ::ShowSkillSetToolTip(setNo); }

void SkillSetPort::ShowBasicSkillSetToolTip(int32_t setNo) { ::ShowBasicSkillSetToolTip(setNo); }

bool SkillSetPort::SkillSetIconNo(int32_t setNo, int32_t& iconNo) { return ::SkillSetIconNo(setNo, iconNo); }

bool SkillSetPort::TreeSkillIcon(int32_t skillNo, int32_t& resourceNo, bool& learned) {
  // Looks at the key node only, without the fallback to the name node that SkillSetNode has.
  const QdSkillTree::stTreeNode* node = SkillSetKeyNode(skillNo);
  // On false both outputs keep the caller's values.
  if (node == nullptr || node->m_pkSkillDef == nullptr) return false;
  resourceNo = node->m_pkSkillDef->GetResNo();
  learned = node->m_bLearned;
  return true;
}

bool SkillSetPort::SkillSetSkills(int32_t setNo, std::array<int32_t, 10>& skills) {
  const QdActor* actor = SkillSetPlayerActor();
  const SSkillSet* set = actor != nullptr ? PlayerSkillSet(*actor, setNo) : nullptr;
  // On false the caller's array is left unchanged.
  if (set == nullptr) return false;
  for (size_t i = 0; i < skills.size(); ++i) skills[i] = set->iSkillNo[i];  // packed: copied one by one
  return true;
}

int32_t SkillSetPort::SkillSetState(int32_t setNo) {
  const QdActor* actor = SkillSetPlayerActor();
  // Without an actor the state is 0; otherwise it is the actor's own check result, the same one
  // UseSkillSet tests.
  return actor != nullptr ? actor->CheckUseSkillSet(SkillSetPlayerUnit(), setNo) : 0;
}
