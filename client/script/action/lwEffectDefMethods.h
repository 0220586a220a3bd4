#pragma once
// Script class "EffectDef" and the global "GetEffectDef": effect
// definitions, read only.
#include <cstdint>

#include "client/script/values/lwEffectDef.h"

struct lua_State;

namespace lwEffectDefMethods {

// The global: a value over nothing when the number has no definition.
lwEffectDef GetEffectDefByNo(int32_t effectNo);
lwEffectDef GetEffectDef(const lwEffectDef& self);
int32_t GetAbil(const lwEffectDef& self, int32_t type);
int32_t GetDurationTime(const lwEffectDef& self);
bool IsNil(const lwEffectDef& self);
bool RegisterWrapper(lua_State* L);

}  // namespace lwEffectDefMethods
