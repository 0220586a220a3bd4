#pragma once
// Script class "AttackEffect": read access to one attack-effect record of an
// item model. A value over no record answers nil texts and the scale 1.
#include "client/script/values/lwAttackEffect.h"

struct lua_State;

namespace lwAttackEffectMethods {

bool IsNil(const lwAttackEffect& self);
const char* GetActionID(const lwAttackEffect& self);
const char* GetNodeName(const lwAttackEffect& self);
const char* GetEffectName(const lwAttackEffect& self);
float GetScale(const lwAttackEffect& self);
bool RegisterWrapper(lua_State* L);

}  // namespace lwAttackEffectMethods
