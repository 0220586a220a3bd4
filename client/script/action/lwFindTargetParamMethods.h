#pragma once
// Script class "FindTargetParam": the area record of a target search.
#include <cstdint>

#include "client/script/values/lwFindTargetParam.h"

class lwPoint3;
struct lua_State;

namespace lwFindTargetParamMethods {

void SetParam_1(lwFindTargetParam& param, lwPoint3 position, lwPoint3 direction);
void SetParam_2(lwFindTargetParam& param, float length, float width, float radius, int32_t maxTargets);
void SetParam_3(lwFindTargetParam& param, bool noDuplication, int32_t value);
bool RegisterWrapper(lua_State* L);

}  // namespace lwFindTargetParamMethods
