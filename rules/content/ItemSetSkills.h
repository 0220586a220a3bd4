#pragma once
// Item set skills: wearing enough pieces of a set grants the skill of the
// set's step (ability 53000). Only the two equipment containers (7 and 11)
// count, each on its own; items whose use time is over are not worn pieces.
#include <cstdint>
#include <set>

class CUnit;

// The skill of the item's set; 0 for an item without definition or set.
int32_t ItemSet_GetSkill(int32_t itemNo);
// Whether the set of the first worn item with that skill reaches a step
// that grants it.
bool ItemSet_IsSkillActive(CUnit* unit, int32_t skillNo, uint8_t invenType);
bool ItemSet_IsSkillActiveAnywhere(CUnit* unit, int32_t skillNo);
// Adds the skills of the steps the worn sets reach; false without a unit
// inventory or for a container other than the two.
bool ItemSet_CollectSkills(CUnit* unit, std::set<int32_t>& skills, uint8_t invenType);
