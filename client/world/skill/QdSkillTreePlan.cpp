// The skill window's plan: levels raised and lowered against a local copy
// of the skill points, the checks on prerequisites, class and level, and
// the learn requests that confirm it.
#include <map>

#include "client/script/ScriptCall.h"
#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/skill/SkillClassMask.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/units/CUnit.h"

namespace {

// A slot of zero or less holds no prerequisite, and the loops over the slots skip it.
constexpr int kNeedSkillCount = 10;

// The prerequisite numbers of a definition (abilities 231 to 240).
int32_t NeedSkillAt(const CSkillDef& def, int index) { return def.GetAbil(static_cast<uint16_t>(231 + index)); }

}  // namespace

// needNo names one level of the needed skill. For 90000203 with key 90000201, the node under the
// key must stand at level 3 or higher. Planned levels count, because the node's definition moves
// with the plan.
bool QdSkillTree::IsNeedSkillMet(int32_t needNo) {
  const stTreeNode* node = GetNode(GetKeySkillNo(needNo));
  // A prerequisite without definition cannot be compared: it counts as
  // missing.
  const CSkillDef* need = ActionSkillDef(needNo);
  return node != nullptr && node->IsLearnedOrPlanned() && need != nullptr && node->DefLevel() >= need->Level;
}

// No points are refunded here. ResetTemporary copies m_bLearned, so it does not bring a cleared
// flag back; Reset or a rebuild does.
bool QdSkillTree::CheckCurrentNeeds(stTreeNode& node) {
  const CSkillDef* def = node.m_pkSkillDef;
  if (def == nullptr) return true;
  bool met = true;
  for (int i = 0; i < kNeedSkillCount; ++i) {
    const int32_t need = NeedSkillAt(*def, i);
    if (need <= 0 || IsNeedSkillMet(need)) continue;
    node.m_bLearned = node.m_bTempLearned = false;
    met = false;
  }
  return met;
}

void QdSkillTree::ResetTemporary() {
  for (auto& [key, node] : m_kNodes) {
    node->m_bTempLearned = node->m_bLearned;
    // Relies on the levels of a skill having consecutive numbers: key 90000101 learned at level 3
    // gives 90000103. An unlearned node holds its starting level in m_iLearnedLevel and returns to
    // that.
    node->m_iSkillNo = node->m_iKeySkillNo + node->m_iLearnedLevel - 1;
    node->m_pkSkillDef = ActionSkillDef(node->m_iSkillNo);
  }
  m_iRemainSkillPoint = m_iSkillPoint;
}

// Zero means the level can be raised; otherwise the reasons are combined as bits. This is not a
// pure query, since CheckCurrentNeeds may clear the node's flags.
int32_t QdSkillTree::CanLevelUp(int32_t keyNo) {
  stTreeNode* node = GetNode(keyNo);
  if (node == nullptr) return NO_NODE_OR_TOP;
  int32_t flags = 0;
  const bool atTop = node->m_iMaxLevel <= node->DefLevel();
  if (atTop && node->IsLearnedOrPlanned()) flags |= NO_NEXT_LEVEL;
  // An unlearned, unplanned node already shows the level to be bought, so its own definition is
  // tested; otherwise it is the one after it.
  const CSkillDef* next = node->IsLearnedOrPlanned() ? ActionSkillDef(node->m_iSkillNo + 1) : node->m_pkSkillDef;
  if (next == nullptr) return flags | NO_NEXT_LEVEL;
  if (next->GetAbil(2028) > m_iRemainSkillPoint) flags |= LACK_SKILL_POINT;
  for (int i = 0; i < kNeedSkillCount; ++i) {
    const int32_t need = NeedSkillAt(*next, i);
    if (need > 0 && !IsNeedSkillMet(need)) flags |= LACK_NEED_SKILL;
  }
  if (!CheckCurrentNeeds(*node)) flags |= LACK_NEED_SKILL;
  const CUnit* player = IPilotRegistry::CurrentPlayerUnit();
  if (player == nullptr) return flags | NO_NODE_OR_TOP;
  if (!IsClassInMask(next->ClassLimit, player->GetAbil(2))) flags |= CLASS_LIMIT;
  if (player->GetAbil(1) < next->LevelLimit) flags |= LEVEL_LIMIT;
  // A learned skill at 5 of 5 with nothing else lacking gives 0x22 when level 6 has a definition,
  // and 0x02 from the early return when it has none. A skill only planned up to 5 does not get
  // this bit. The flags are read after CheckCurrentNeeds may have cleared them.
  if (node->m_bLearned && node->m_bTempLearned && node->m_iMaxLevel <= node->DefLevel()) flags |= NO_NODE_OR_TOP;
  return flags;
}

int32_t QdSkillTree::LevelUpTemporary(int32_t keyNo) {
  const int32_t flags = CanLevelUp(keyNo);
  if (flags != 0) return flags;
  // The price has to be taken before the node changes, because GetNeedSkillPoint works from the
  // node's current state and would otherwise answer for the level after.
  const int32_t cost = GetNeedSkillPoint(keyNo);
  if (cost >= 0) m_iRemainSkillPoint -= cost;
  if (stTreeNode* node = GetNode(keyNo)) {
    // The first step of a new skill only sets the flag, as the node already shows that level;
    // later steps move the number. CanLevelUp has made sure that the next definition exists.
    if (node->m_bTempLearned) {
      ++node->m_iSkillNo;
      node->m_pkSkillDef = ActionSkillDef(node->m_iSkillNo);
    } else {
      node->m_bTempLearned = true;
    }
  }
  return 0;
}

// Refunds the cost of the level being left, read before the definition changes. Learned at 2 and
// planned to 4, the first call refunds level 4, the second level 3, and a third does nothing. A
// new skill gives its first level back by clearing m_bTempLearned.
void QdSkillTree::LevelDownTemporary(int32_t keyNo) {
  stTreeNode* node = GetNode(keyNo);
  const CSkillDef* def = node != nullptr ? node->m_pkSkillDef : nullptr;
  if (def == nullptr) return;
  const int32_t level = def->GetAbil(1);
  if (level == node->m_iLearnedLevel) {
    if (node->m_bTempLearned && !node->m_bLearned) {
      m_iRemainSkillPoint += def->GetAbil(2028);
      node->m_bTempLearned = false;
    }
  } else if (node->m_iLearnedLevel < level) {
    m_iRemainSkillPoint += def->GetAbil(2028);
    --node->m_iSkillNo;
    node->m_pkSkillDef = ActionSkillDef(node->m_iSkillNo);
  }
}

// Like CanLevelUp this can change the node: the first unmet prerequisite clears both flags.
// Otherwise it is true when there is a planned level to take back.
bool QdSkillTree::CanLevelDown(int32_t keyNo) {
  stTreeNode* node = GetNode(keyNo);
  if (node == nullptr || node->m_pkSkillDef == nullptr) return false;
  for (int i = 0; i < kNeedSkillCount; ++i) {
    const int32_t need = NeedSkillAt(*node->m_pkSkillDef, i);
    if (need <= 0 || IsNeedSkillMet(need)) continue;
    node->m_bLearned = node->m_bTempLearned = false;
    return false;
  }
  if (node->m_iLearnedLevel < node->m_pkSkillDef->GetAbil(1)) return true;
  return node->m_bLearned != node->m_bTempLearned;
}

bool QdSkillTree::CheckAllNeedSkill(int32_t keyNo) {
  const CSkillDef* keyDef = ActionSkillDef(keyNo);
  if (keyDef == nullptr) return true;
  for (int i = 0; i < kNeedSkillCount; ++i) {
    const int32_t need = NeedSkillAt(*keyDef, i);
    if (need <= 0) continue;
    const stTreeNode* needNode = GetNode(GetKeySkillNo(need));
    // Compares numbers instead of levels, which works because the numbers of one skill rise with
    // its levels.
    if (needNode != nullptr && needNode->m_iSkillNo >= need && needNode->IsLearnedOrPlanned()) continue;
    // The plan loses this skill's planned levels.
    stTreeNode* node = GetNode(keyNo);
    if (node != nullptr && node->m_bTempLearned) {
      // The counter is a copy, since LevelDownTemporary moves m_iSkillNo itself. A node shown at
      // level 3 gets three calls, and those past the learned level have no effect.
      for (int32_t skillNo = node->m_iSkillNo; skillNo >= keyNo; --skillNo) LevelDownTemporary(keyNo);
    }
    return false;
  }
  return true;
}

// With needKeyNo below 1 it tells whether the skill itself is learned. Otherwise it judges the
// first prerequisite slot belonging to needKeyNo, and is false when no slot does.
bool QdSkillTree::GetCanLearn(int32_t keyNo, int32_t needKeyNo) {
  const stTreeNode* node = GetNode(keyNo);
  if (node == nullptr) return false;
  if (needKeyNo < 1) return node->m_bLearned;
  const CSkillDef* keyDef = ActionSkillDef(node->m_iKeySkillNo);
  if (keyDef == nullptr) return false;
  for (int i = 0; i < kNeedSkillCount; ++i) {
    const int32_t need = NeedSkillAt(*keyDef, i);
    if (need <= 0 || GetKeySkillNo(need) != needKeyNo) continue;
    const stTreeNode* needNode = GetNode(needKeyNo);
    return needNode != nullptr && needNode->IsLearnedOrPlanned() && needNode->m_iSkillNo >= need;
  }
  return false;
}

// The price of the next step: an unlearned skill gives the cost of the level shown, a learned or
// planned one that of the level after. The result is 0 without a node and -1 when no further level
// can be bought, so callers must test the sign before subtracting.
int32_t QdSkillTree::GetNeedSkillPoint(int32_t skillNo) {
  const stTreeNode* node = GetNode(GetKeySkillNo(skillNo));
  if (node == nullptr) return 0;
  if (!node->IsLearnedOrPlanned()) return node->m_pkSkillDef != nullptr ? node->m_pkSkillDef->GetAbil(2028) : 0;
  if (node->m_pkSkillDef != nullptr && node->m_pkSkillDef->GetAbil(1) == node->m_iMaxLevel) return -1;
  const CSkillDef* next = ActionSkillDef(node->m_iSkillNo + 1);
  return next != nullptr ? next->GetAbil(2028) : -1;
}

bool QdSkillTree::IsTemporaryRemainSkillPoint(int32_t skillNo) {
  const stTreeNode* node = skillNo > 0 ? GetNode(GetKeySkillNo(skillNo)) : nullptr;
  if (node == nullptr) return false;
  if (node->m_pkSkillDef != nullptr && node->m_pkSkillDef->GetAbil(2022) == 3) {
    for (const auto& [key, one] : m_kNodes) {
      if (one == nullptr) {
        client::MessageBox("ERROR", "QdSkillTree::IsTemporaryRemainSkillPoint()\n TreeNode Is NULL");
        return false;
      }
      if (one->m_pkSkillDef == nullptr) {
        client::MessageBox("ERROR", "QdSkillTree::IsTemporaryRemainSkillPoint()\n%d DefSkill Is NULL", one->m_iSkillNo);
        return false;
      }
      // m_bTempLearned is also set for skills already learned, so a learned one satisfies this as
      // well as a planned one.
      if (one->m_pkSkillDef->GetAbil(2022) == 3 && one->m_pkSkillDef->GetAbil(2092) <= 1 && one->m_bTempLearned) {
        return true;
      }
    }
  }
  return m_iRemainSkillPoint != m_iSkillPoint;
}

void QdSkillTree::ConfirmTemporary() {
  // Sorted by depth, and a multimap because several skills may share one. Each node sends only its
  // final number: key 90000101 raised from 2 to 4 sends 90000104. Points and flags are left alone
  // here.
  std::multimap<int32_t, const stTreeNode*> byDepth;
  for (const auto& [key, node] : m_kNodes) {
    const CSkillDef* def = node->m_pkSkillDef;
    if (def == nullptr) continue;
    if (node->m_bLearned == node->m_bTempLearned && def->GetAbil(1) == node->m_iLearnedLevel) continue;
    int32_t depth = -1;
    ActionSkillDefMgr().GetNeedSkillDepth(node->m_iKeySkillNo, depth);
    // Nodes whose depth stays negative are left out of the requests.
    if (depth >= 0) byDepth.emplace(depth, node);
  }
  // Prerequisites first; the server's answers come through NewSkillLearned.
  for (const auto& [depth, node] : byDepth) CallScript("Net_C_M_REQ_LEARN_SKILL", node->m_iSkillNo);
}
