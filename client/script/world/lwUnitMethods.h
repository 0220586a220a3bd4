#pragma once
// Script class "Unit": questions about one game-rules unit. The value
// borrows its unit from the unit factory; every method answers neutrally
// for a value without unit.
#include <cstdint>

#include "client/script/LuaValue.h"
#include "client/script/lwGUID.h"
#include "client/script/values/lwEffect.h"
#include "client/script/values/lwUnit.h"

namespace lwUnitMethods {

bool IsNil(const lwUnit& self);
lua_tinker::Handle<CUnit> GetObject(const lwUnit& self);
lwGUID GetGuid(const lwUnit& self);
lwGUID GetPartyGuid(const lwUnit& self);
lwGUID GetGuildGuid(const lwUnit& self);
// The GUID of the item in the player's pet slot.
lwGUID GetSelectedPet(const lwUnit& self);
lwGUID GetCaller(const lwUnit& self);
void SetCaller(const lwUnit& self, lwGUID caller);
int32_t GetUnitType(const lwUnit& self);
int32_t GetState(const lwUnit& self);
// The unit kind may refuse; scripts are not told.
void SetState(const lwUnit& self, int32_t state);
bool IsDead(const lwUnit& self);
int32_t GetAbil(const lwUnit& self, int32_t type);
int32_t GetFrontDirection(const lwUnit& self);
lwEffect FindEffect(const lwUnit& self, int32_t effectNo);
lwEffect GetEffect(const lwUnit& self, int32_t effectNo, bool sameFamily);
bool IsEffect(const lwUnit& self, int32_t effectNo, bool flag);
// Removes nothing: true when the value holds a unit.
bool DeleteEffect(const lwUnit& self, int32_t effectNo);
bool RegisterWrapper(lua_State* L);

}  // namespace lwUnitMethods
