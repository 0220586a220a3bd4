/*
 * Builds the skill nodes from the definitions that fit the player's class and keeps them in step
 * with what the server reports. Reanalyse empties the map and hands each fitting level to
 * AddSkill, which folds the levels of one skill into the node under their key number. The map
 * holds raw pointers owned by the tree, and GetNode remembers the last node it found, so nodes
 * have to leave through EraseNode or ClearNodes, which also drop that cache. NewSkillLearned,
 * DeleteSkill and SetRemainSkillPoint first throw the plan away and then write the new state.
 */
#include "client/world/skill/QdSkillTree.h"

#include <algorithm>

#include "base/util/NeutralRegistry.h"
#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/skill/SkillClassMask.h"
#include "engine/system/NiLogger.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/skills/QdMySkill.h"
#include "rules/units/QdControlUnit.h"

QdSkillTree g_kSkillTree;

namespace {

// Skills of the tree lie above this number.
constexpr int32_t kTreeSkillFloor = 90000000;
// Levels a skill reaches in the tree without an extension.
constexpr int32_t kBaseLevelCap = 5;

QdMySkill* MySkillOf(CUnit* unit) {
  auto* controlled = dynamic_cast<QdControlUnit*>(unit);
  return controlled != nullptr ? &controlled->GetMySkill() : nullptr;
}

QdMySkill* PlayerMySkill() {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  return registry != nullptr ? MySkillOf(registry->GetPlayerUnit()) : nullptr;
}

// The floor equals PET_SKILL_LAST and the comparison is strict, so skills of the pet range do not
// enter through Reanalyse.
bool BelongsInTree(int32_t skillNo, const CSkillDef& def, int32_t classNo) {
  const int32_t kind = def.GetAbil(2022);
  return skillNo > kTreeSkillFloor && kind >= 2 && kind <= 4 && IsClassInMask(def.GetAbil64(2024), classNo) &&
         def.GetAbil(2079) != 0;
}

}  // namespace

// The default learnedLevel of -1 takes the level from the definition, even for an unlearned skill:
// m_iLearnedLevel is the level the plan starts from, and m_bLearned alone tells whether the player
// has it.
QdSkillTree::stTreeNode::stTreeNode(int32_t keySkillNo, int32_t skillNo, const CSkillDef* def, bool learned,
                                    int32_t learnedLevel)
    : m_iKeySkillNo(keySkillNo),
      m_iSkillNo(skillNo),
      m_iLearnedLevel(learnedLevel >= 0 ? learnedLevel : (def != nullptr ? def->GetAbil(1) : 0)),
      m_pkSkillDef(def),
      m_bLearned(learned),
      m_bTempLearned(learned) {}

// The key number, m_iMaxLevel and m_iOverLevel keep their values, so a reset changes the level
// shown but not the limits of the skill.
void QdSkillTree::stTreeNode::Reset(int32_t skillNo, const CSkillDef* def, bool learned) {
  m_iSkillNo = skillNo;
  m_pkSkillDef = def;
  m_iLearnedLevel = def != nullptr ? def->GetAbil(1) : 0;
  m_bLearned = learned;
  m_bTempLearned = learned;
}

int32_t QdSkillTree::stTreeNode::DefLevel() const { return m_pkSkillDef != nullptr ? m_pkSkillDef->Level : 0; }

// Level n of a skill has the number key + n - 1. With key 90000101, level 3 and m_iOverLevel 2 the
// loop tries 90000105 and then 90000104, and answers 2, 1 or 0 by the first one that has a
// definition.
int32_t QdSkillTree::stTreeNode::GetOverSkillLevel() const {
  if (m_iOverLevel == 0) return 0;
  if (m_pkSkillDef == nullptr) return m_iOverLevel;
  const int32_t level = m_pkSkillDef->GetAbil(1);
  for (int32_t over = m_iOverLevel; over >= 1; --over) {
    if (ActionSkillDef(m_iKeySkillNo + level + over - 1) != nullptr) return over;
  }
  return 0;
}

bool QdSkillTree::stTreeNode::IsTemporaryLevelChanged() const {
  return m_bLearned != m_bTempLearned || (m_pkSkillDef != nullptr && m_pkSkillDef->GetAbil(1) != m_iLearnedLevel);
}

QdSkillTree::~QdSkillTree() { ClearNodes(); }

// The static is built on the first call, so it can be set during static initialisation of another
// file. It starts empty, which is why Reanalyse tests it before the call.
std::function<void(CUnit*)>& QdSkillTree::PetSkillViewRefresh() {
  static std::function<void(CUnit*)> refresh;
  return refresh;
}

// A skill without a parent is its own key, and so is a number without a definition; the result may
// therefore name no node.
int32_t QdSkillTree::GetKeySkillNo(int32_t skillNo) const {
  const CSkillDef* def = ActionSkillDef(skillNo);
  return def != nullptr && def->ParentSkill != 0 ? def->ParentSkill : skillNo;
}

int32_t QdSkillTree::GetKeySkillNoOfAction(const QdAction* action) const {
  if (action == nullptr) return 0;
  const CSkillDef* def = ActionSkillDef(action->GetActionNo());
  if (def == nullptr) return GetKeySkillNo(action->GetActionNo());
  return def->ParentSkill != 0 ? def->ParentSkill : action->GetActionNo();
}

// noCache skips only the reading of the cache: a hit still refills it, and a miss leaves it as it
// was.
QdSkillTree::stTreeNode* QdSkillTree::GetNode(int32_t keyNo, bool noCache) {
  if (!noCache && m_pkCachedNode != nullptr && keyNo == m_iCachedKey) return m_pkCachedNode;
  const auto found = m_kNodes.find(keyNo);
  if (found == m_kNodes.end()) return nullptr;
  m_iCachedKey = keyNo;
  m_pkCachedNode = found->second;
  return found->second;
}

// m_iSkillNo moves with the plan, so a skill learned at 2 and planned to 3 gives the number of
// level 4. The number is not checked against the definitions.
int32_t QdSkillTree::GetNextLevelSkillNo(int32_t keyNo) {
  const stTreeNode* node = GetNode(keyNo);
  if (node == nullptr) return 0;
  return node->m_bLearned ? node->m_iSkillNo + 1 : node->m_iSkillNo;
}

// out needs room for ten numbers. They come from the key level's definition, whichever level was
// asked for. The early exits leave out untouched, while a skill without prerequisites fills it
// with zeros and also answers false.
bool QdSkillTree::GetNeedSkills(int32_t skillNo, int32_t* out) {
  if (skillNo < 0 || out == nullptr) return false;
  const int32_t key = GetKeySkillNo(skillNo);
  if (GetNode(key) == nullptr) return false;
  const CSkillDef* def = ActionSkillDef(key);
  if (def == nullptr) return false;
  bool any = false;
  for (int i = 0; i < 10; ++i) {
    out[i] = def->GetAbil(static_cast<uint16_t>(231 + i));
    any = any || out[i] != 0;
  }
  return any;
}

void QdSkillTree::EraseNode(CONT_NODE::iterator it) {
  // The cache must never point at a deleted node.
  if (m_pkCachedNode == it->second) {
    m_pkCachedNode = nullptr;
    m_iCachedKey = 0;
  }
  delete it->second;
  m_kNodes.erase(it);
}

void QdSkillTree::ClearNodes() {
  for (auto& [key, node] : m_kNodes) delete node;
  m_kNodes.clear();
  m_iUsedSkillPoint = 0;
  m_iRemainSkillPoint = 0;
  m_iCachedKey = 0;
  m_pkCachedNode = nullptr;
}

void QdSkillTree::Reanalyse(CUnit* playerUnit) {
  if (playerUnit == nullptr) {
    client::MessageBox("[Skill Tree]", " Critical Error : NULL Player");
    return;
  }
  // No definitions means the skill table is not loaded: the tree stays.
  if (ActionSkillDefMgr().GetContDef().empty()) {
    client::MessageBox("[Skill Tree]", " Critical Error : Define Skill is NULL");
    return;
  }
  // This has to run before the points are set, because ClearNodes zeroes m_iRemainSkillPoint.
  ClearNodes();
  const int32_t classNo = playerUnit->GetAbil(2);
  m_iSkillPoint = m_iRemainSkillPoint = playerUnit->GetAbil(1001);
  QdMySkill* mySkill = MySkillOf(playerUnit);
  for (const auto& [key, def] : ActionSkillDefMgr().GetContDef()) {
    const int32_t skillNo = def->SkillNo;
    if (BelongsInTree(skillNo, *def, classNo)) AddSkill(mySkill, skillNo, def);
  }
  if (PetSkillViewRefresh()) PetSkillViewRefresh()(playerUnit);
}

void QdSkillTree::AddSkill(QdMySkill* mySkill, int32_t skillNo, const CSkillDef* def) {
  const bool learned = mySkill != nullptr && mySkill->IsExist(skillNo, false);
  // Counts one for each learned level, whatever the level cost.
  if (learned) ++m_iUsedSkillPoint;
  const int32_t level = def->GetAbil(1);
  client::OutputDebug("ulSkillNo : %u Learned : %d iSkillLevel : %d\n", static_cast<uint32_t>(skillNo),
                      learned ? 1 : 0, level);
  const int32_t key = def->ParentSkill != 0 ? def->ParentSkill : skillNo;
  const auto found = m_kNodes.find(key);
  if (found == m_kNodes.end()) {
    m_kNodes.emplace(key, new stTreeNode(key, skillNo, def, learned));
    return;
  }
  stTreeNode& node = *found->second;
  const int32_t over = mySkill != nullptr ? mySkill->GetOverSkillLevel(skillNo) : 0;
  // Zero is not written, so a level without an over-level cannot wipe the value another level set;
  // ClearOverLevels does the zeroing.
  if (over != 0) node.m_iOverLevel = over;
  const int32_t nodeLevel = node.m_pkSkillDef != nullptr ? node.m_pkSkillDef->GetAbil(1) : 0;
  // A learned skill shows its highest learned level, an unlearned one its
  // lowest level.
  if (learned) {
    // With levels 1 to 3 of 5 learned and visited upwards, the node moves from 1 to 2 to 3, then
    // ignores 4 and 5 because it is already learned.
    if (!node.m_bLearned || nodeLevel < level) node.Reset(skillNo, def, true);
  } else if (!node.m_bLearned && nodeLevel > level) {
    node.Reset(skillNo, def, false);
  }
  const int32_t cap = kBaseLevelCap + (mySkill != nullptr ? mySkill->GetExtendLevel(skillNo) : 0);
  // Visited upwards, levels 1 to 7 bring the maximum to 5 without an extension and to 6 with an
  // extension of 1.
  if (node.m_iMaxLevel < level) node.m_iMaxLevel = std::min(level, cap);
}

// An existing node under the parent's number wins and is not refreshed. The new node keeps
// m_iMaxLevel at 1, and no skill points are counted.
void QdSkillTree::AddLearnedNode(int32_t skillNo, const CSkillDef* def) {
  if (skillNo == 0 || def == nullptr || m_kNodes.count(def->ParentSkill) != 0) return;
  m_kNodes.emplace(def->ParentSkill, new stTreeNode(def->ParentSkill, skillNo, def, true));
}

void QdSkillTree::RemoveSkillsInRange() {
  for (auto it = m_kNodes.begin(); it != m_kNodes.end();) {
    const CSkillDef* def = it->second->m_pkSkillDef;
    const int32_t skillNo = def != nullptr ? def->SkillNo : 0;
    if (skillNo >= PET_SKILL_FIRST && skillNo <= PET_SKILL_LAST) {
      // The iterator steps on before the call, since erasing from a map invalidates only the
      // erased position.
      EraseNode(it++);
    } else {
      ++it;
    }
  }
}

void QdSkillTree::ClearOverLevels() {
  for (auto& [key, node] : m_kNodes) node->m_iOverLevel = 0;
}

// Both callers run ResetTemporary first, so when the definition is missing the node stays at its
// learned state, without leftovers of the plan.
void QdSkillTree::ResetNodeFromServer(int32_t skillNo, bool learned, const char* function) {
  stTreeNode* node = GetNode(GetKeySkillNo(skillNo));
  if (node == nullptr) return;
  const CSkillDef* def = ActionSkillDef(skillNo);
  if (def == nullptr) {
    NiLogger(16, "[ASSERT](%s-%d) pkSkillDef\n", function, __LINE__);
    return;
  }
  node->Reset(skillNo, def, learned);
}

void QdSkillTree::NewSkillLearned(int32_t skillNo, int32_t skillPoint) {
  ResetTemporary();
  m_iSkillPoint = m_iRemainSkillPoint = skillPoint;
  if (QdMySkill* mySkill = PlayerMySkill()) mySkill->AddSkill(skillNo, 0);
  ResetNodeFromServer(skillNo, true, "QdSkillTree::NewSkillLearned");
}

void QdSkillTree::DeleteSkill(int32_t skillNo) {
  ResetTemporary();
  if (QdMySkill* mySkill = PlayerMySkill()) mySkill->RemoveSkill(skillNo);
  ResetNodeFromServer(skillNo, false, "QdSkillTree::DeleteSkill");
}

void QdSkillTree::SetRemainSkillPoint(int32_t points) {
  ResetTemporary();
  m_iSkillPoint = m_iRemainSkillPoint = points;
}

NEUTRAL_HOOK(QdSkillTree, PetSkillViewRefresh, [] { return static_cast<bool>(QdSkillTree::PetSkillViewRefresh()); });
