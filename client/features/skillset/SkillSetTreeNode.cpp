/*
 * Finds tree nodes and definitions for skill numbers, with g_kSkillTree and the definition manager
 * as the two sources. Lookups in the tree first turn the number into its key skill number.
 */
#include "client/features/skillset/SkillSetTreeNode.h"

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDef.h"

QdSkillTree::stTreeNode* SkillSetKeyNode(int32_t iSkillNo) { return g_kSkillTree.GetNode(g_kSkillTree.GetKeySkillNo(iSkillNo)); }

const CSkillDef* SkillSetTreeDef(int32_t iSkillNo) {
  const QdSkillTree::stTreeNode* pkNode = SkillSetKeyNode(iSkillNo);
  return pkNode != nullptr ? pkNode->m_pkSkillDef : nullptr;
}

const CSkillDef* SkillSetOwnDef(int32_t iSkillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo);
}

// The name text number is used like a skill number here, so it too passes through GetKeySkillNo.
QdSkillTree::stTreeNode* SkillSetNameNode(const CSkillDef& kDef) { return SkillSetKeyNode(kDef.GetNameNo()); }

QdSkillTree::stTreeNode* SkillSetNode(int32_t iSkillNo) {
  // The key node wins even when it has no definition, so callers must still test m_pkSkillDef.
  if (QdSkillTree::stTreeNode* pkNode = SkillSetKeyNode(iSkillNo)) return pkNode;
  const CSkillDef* pkOwn = SkillSetOwnDef(iSkillNo);
  return pkOwn != nullptr ? SkillSetNameNode(*pkOwn) : nullptr;
}
