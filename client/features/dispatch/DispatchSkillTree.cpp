/*
 * Applies the state handlers' changes to the one program-wide skill tree and holds nothing itself,
 * so a change made here shows wherever that tree is read. A skill number without a node is
 * refused, and a combo number of 0 counts as no combo.
 */
#include "client/features/dispatch/DispatchSkillTree.h"

#include "client/net/ports/ScriptObject.h"
#include "client/world/skill/QdSkillTree.h"

void DispatchSkillTree::Reanalyse(CUnit& player) { g_kSkillTree.Reanalyse(&player); }

void DispatchSkillTree::ResetNodeValues() {
  for (const auto& [key, node] : g_kSkillTree.GetNodes()) node->m_iSkillNo = 0;
}

bool DispatchSkillTree::SetNodeValue(int32_t skillNo, int32_t value) {
  QdSkillTree::stTreeNode* node = g_kSkillTree.GetNode(skillNo);
  if (node == nullptr) return false;
  node->m_iSkillNo = value;
  return true;
}

void DispatchSkillTree::SetRemainSkillPoint(int32_t points) { g_kSkillTree.SetRemainSkillPoint(points); }

bool DispatchSkillTree::FindBasicComboAlarm(int32_t comboKey, int32_t level, int32_t classNo, ScriptObject& entry) {
  const int32_t comboId = g_kSkillTree.GetBasicCombo().GetComboIDByLevel(comboKey, level, classNo);
  if (comboId == 0) return false;
  // The number is captured by value, because the script value may be pushed long after this call's
  // locals are gone.
  entry = ScriptObject([comboId](lua_State* L) { lua_pushinteger(L, comboId); });
  return true;
}
