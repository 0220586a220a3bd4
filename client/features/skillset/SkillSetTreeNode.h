#pragma once
// The skill tree's node for a skill of a set: the node of the skill's key
// skill number; without one, the node of the key of its own definition's
// name text number.
#include <cstdint>

#include "client/world/skill/QdSkillTree.h"

class CSkillDef;

QdSkillTree::stTreeNode* SkillSetKeyNode(int32_t iSkillNo);
// The definition of the key node, or null.
const CSkillDef* SkillSetTreeDef(int32_t iSkillNo);
// The skill's own definition, or null.
const CSkillDef* SkillSetOwnDef(int32_t iSkillNo);
QdSkillTree::stTreeNode* SkillSetNameNode(const CSkillDef& kDef);
// The key node, else the name node of the skill's own definition; or null.
QdSkillTree::stTreeNode* SkillSetNode(int32_t iSkillNo);
