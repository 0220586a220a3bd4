#pragma once
// Script class "SkillTargetMan" and its global: the switches of the skill
// target managers and the shape of the area a skill will hit.
#include "client/script/lwPoint3.h"
#include "client/script/values/lwSkillTargetMan.h"

struct lua_State;

namespace lwSkillTargetManMethods {

lwSkillTargetMan GetSkillTargetMan();
void EnableTargetAreaDisplay(const lwSkillTargetMan& self, bool on);
void SetDrawTargetMark(const lwSkillTargetMan& self, bool on);
void SetTargetAreaCircle(const lwSkillTargetMan& self, lwPoint3 centre, float radius);
void SetTargetAreaRectangle(const lwSkillTargetMan& self, lwPoint3 origin, lwPoint3 direction, float width,
                            float length);
void SetTargetAreaTriangle(const lwSkillTargetMan& self, lwPoint3 origin, lwPoint3 direction, float angle,
                           float length);
bool RegisterWrapper(lua_State* L);

}  // namespace lwSkillTargetManMethods
