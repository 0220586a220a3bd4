#pragma once
// Script class "UNIT_PTR_ARRAY" and its two globals: scripts make lists of
// units, fill and walk them, and delete the lists they made. Lists native
// code lends stay native: scripts read them and cannot delete them.
#include <cstdint>

#include "client/script/LuaValue.h"
#include "client/script/values/lwUNIT_PTR_ARRAY.h"
#include "client/script/values/lwUnit.h"

namespace lwUNIT_PTR_ARRAYMethods {

lwUNIT_PTR_ARRAY NewUNIT_PTR_ARRAY();
// Only a live list NewUNIT_PTR_ARRAY made, once; anything else is logged.
void DeleteUNIT_PTR_ARRAY(lwUNIT_PTR_ARRAY list);
bool IsNil(const lwUNIT_PTR_ARRAY& self);
lua_tinker::Handle<UNIT_PTR_ARRAY> GetObject(const lwUNIT_PTR_ARRAY& self);
// Appends without owning the unit.
void AddUnit(const lwUNIT_PTR_ARRAY& self, lwUnit unit);
// The unit at the position from 0; a value over nothing outside the list.
lwUnit GetUnit(const lwUNIT_PTR_ARRAY& self, int32_t index);
bool RegisterWrapper(lua_State* L);
// A unit the factory destroys: script values that kept it read nil and the
// lists scripts made drop it.
void ForgetUnit(const CUnit* unit);

}  // namespace lwUNIT_PTR_ARRAYMethods
