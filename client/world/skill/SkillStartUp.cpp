#include "client/world/skill/SkillStartUp.h"

#include "client/world/actions/ActionSeams.h"
#include "client/world/skill/QdSkillTree.h"

void StartUpSkills() {
  ActionSeams& seams = ActionSeams::Get();
  seams.keySkillNo = [](int32_t skillNo) { return g_kSkillTree.GetKeySkillNo(skillNo); };
  seams.skillTreeNode = [](int32_t skillNo, SActionSkillTreeNode& out) {
    const QdSkillTree::stTreeNode* node = g_kSkillTree.GetNode(skillNo);
    if (node == nullptr) return false;
    out.iSkillNo = node->m_iSkillNo;
    out.iLevel = node->m_iLearnedLevel;
    out.pkDef = node->m_pkSkillDef;
    return true;
  };
}
