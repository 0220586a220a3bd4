/*
 * Fills three hooks of the action code: two look up key skill numbers and learned nodes in the
 * skill tree, the third passes a shown search on to the caster areas. The lambdas capture nothing
 * and reach the global managers only when called.
 */
#include "client/world/skill/SkillStartUp.h"

#include "client/world/actions/ActionSeams.h"
#include "client/world/skill/QdSkillOptionMan.h"
#include "client/world/skill/QdSkillTargetMan.h"
#include "client/world/skill/QdSkillTree.h"

void StartUpSkills() {
  ActionSeams& seams = ActionSeams::Get();
  seams.keySkillNo = [](int32_t skillNo) { return g_kSkillTree.GetKeySkillNo(skillNo); };
  // A skill without a node returns false and leaves out untouched.
  seams.skillTreeNode = [](int32_t skillNo, SActionSkillTreeNode& out) {
    const QdSkillTree::stTreeNode* node = g_kSkillTree.GetNode(skillNo);
    if (node == nullptr) return false;
    out.iSkillNo = node->m_iSkillNo;
    out.iLevel = node->m_iLearnedLevel;
    out.pkDef = node->m_pkSkillDef;
    return true;
  };
  // A shown search becomes its caster's area.
  seams.recordSearchArea = [](const Kt::GUID& caster, int32_t actionNo, int32_t findType, const NiPoint3& direction,
                              const NiPoint3& start, float sizeA, float sizeB, float sizeC) {
    g_kSkillTargetMan.SetTargetArea(caster, actionNo, findType, direction, start, sizeA, sizeB, sizeC);
  };
}

