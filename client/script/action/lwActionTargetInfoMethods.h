#pragma once
// Script class "ActionTargetInfo": one target of a target list. A value over
// no entry (a position past the end, a list gone) answers neutrally.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/script/values/lwActionResult.h"
#include "client/script/values/lwActionTargetInfo.h"

struct QdActionTargetInfo;
struct lua_State;

namespace lwActionTargetInfoMethods {

// The entry the value names, or null.
QdActionTargetInfo* Resolve(const lwActionTargetInfo& self);

bool IsNil(const lwActionTargetInfo& self);
// A value naming the same entry; calling the class table with it gives it back.
lwGUID GetTargetGUID(const lwActionTargetInfo& self);
int32_t GetABVIndex(const lwActionTargetInfo& self);
int32_t GetRemainHP(const lwActionTargetInfo& self);
lwActionResult GetActionResult(const lwActionTargetInfo& self);
// The whole result copied in; later changes of the source stay there.
void SetActionResult(const lwActionTargetInfo& self, lwActionResult result);
bool RegisterWrapper(lua_State* L);

}  // namespace lwActionTargetInfoMethods
