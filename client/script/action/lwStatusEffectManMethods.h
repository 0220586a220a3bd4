#pragma once
// Script class "StatusEffectMan" and its global: status effects put on and
// taken off actors named by their pilots' GUIDs. A GUID that names no pilot,
// or a value over no manager, does nothing (adding to an actor gives -1).
#include <cstdint>

#include "client/script/LuaValue.h"
#include "client/script/lwGUID.h"
#include "client/script/values/lwStatusEffectMan.h"

namespace lwStatusEffectManMethods {

lwStatusEffectMan GetStatusEffectMan();
bool IsNil(const lwStatusEffectMan& self);
lua_tinker::Handle<IStatusEffectMan> GetObject(const lwStatusEffectMan& self);
void AddStatusEffect(const lwStatusEffectMan& self, lwGUID pilot, lwGUID caster, int32_t actionInstanceID,
                     int32_t effectNo, int32_t value);
void RemoveStatusEffect(const lwStatusEffectMan& self, lwGUID pilot, int32_t effectNo);
// A repeated call replaces the instance of the number rather than stacking.
int32_t AddStatusEffectToActor(const lwStatusEffectMan& self, lwGUID pilot, const char* name, int32_t effectNo,
                               int32_t scriptParam, int32_t value);
void RemoveStatusEffectFromActor(const lwStatusEffectMan& self, lwGUID pilot, int32_t effectNo);
// A negative key does nothing.
void RemoveStatusEffectFromActor2(const lwStatusEffectMan& self, lwGUID pilot, int32_t key);
void RemoveAllStatusEffect(const lwStatusEffectMan& self, lwGUID pilot);
bool RegisterWrapper(lua_State* L);

}  // namespace lwStatusEffectManMethods
