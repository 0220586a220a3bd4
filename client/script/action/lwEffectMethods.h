#pragma once
// Script class "Effect": one timed effect on a unit. Every method but IsNil
// and GetObject reports a value over no effect through the rules' check
// group and answers neutrally.
#include <cstdint>

#include "client/script/LuaValue.h"
#include "client/script/lwGUID.h"
#include "client/script/values/lwEffect.h"

namespace lwEffectMethods {

bool IsNil(const lwEffect& self);
lua_tinker::Handle<CEffect> GetObject(const lwEffect& self);
int32_t GetValue(const lwEffect& self);
void SetValue(const lwEffect& self, int32_t value);
lwGUID GetCaster(const lwEffect& self);
void SetCaster(const lwEffect& self, lwGUID caster);
int32_t GetAbil(const lwEffect& self, int32_t type);
int32_t GetEffectNo(const lwEffect& self);
int32_t GetEndTime(const lwEffect& self);
int32_t GetDurationTime(const lwEffect& self);
bool RegisterWrapper(lua_State* L);

}  // namespace lwEffectMethods
