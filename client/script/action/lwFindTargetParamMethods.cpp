/*
 * Fills the search record that the FindTargets methods of "Action" take. Each setter writes its
 * own fields and leaves the rest alone, so their order is free.
 */
#include "client/script/action/lwFindTargetParamMethods.h"

#include "client/script/LuaClass.h"
#include "client/script/lwPoint3.h"

namespace lwFindTargetParamMethods {

// The record is taken by non-const reference because the script's own value is edited, unlike
// wrappers that only point at an object.
void SetParam_1(lwFindTargetParam& param, lwPoint3 position, lwPoint3 direction) {
  param.kPos = position();
  param.kDir = direction();
}

void SetParam_2(lwFindTargetParam& param, float length, float width, float radius, int32_t maxTargets) {
  param.fLength = length;
  param.fWidth = width;
  param.fRadius = radius;
  param.iMaxTargets = maxTargets;
}

void SetParam_3(lwFindTargetParam& param, bool noDuplication, int32_t value) {
  param.bNoDuplication = noDuplication;
  param.iValue = value;
}

// The empty constructor lets a script create the record itself.
bool RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwFindTargetParam>(L, "FindTargetParam")
      .SetConstructor<>()
      .AddFunction<&SetParam_1>("SetParam_1")
      .AddFunction<&SetParam_2>("SetParam_2")
      .AddFunction<&SetParam_3>("SetParam_3");
  return true;
}

}  // namespace lwFindTargetParamMethods
