#pragma once
// Script class "SkillDef" and the global "GetSkillDef": skill definitions,
// read only. Ability 2011 holds a skill's attribute bits.
#include <cstdint>

#include "client/script/lwWString.h"
#include "client/script/values/lwSkillDef.h"

struct lua_State;

namespace lwSkillDefMethods {

// The global: a value over nothing when the number has no definition.
lwSkillDef GetSkillDefByNo(int32_t skillNo);
lwSkillDef GetSkillDef(const lwSkillDef& self);
bool IsNil(const lwSkillDef& self);
int32_t GetAbil(const lwSkillDef& self, int32_t type);
// Any bit of the mask in ability 2011.
bool GetSkillType(const lwSkillDef& self, int32_t mask);
// Every bit of the mask in ability 2011; true for 0.
bool IsSkillAtt(const lwSkillDef& self, int32_t mask);
int32_t GetEffectNo(const lwSkillDef& self);
lwWString GetActionName(const lwSkillDef& self);
bool RegisterWrapper(lua_State* L);

}  // namespace lwSkillDefMethods
