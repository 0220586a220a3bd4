#pragma once
// Script class "ActionResultVector" with the globals that make and delete
// vectors: the results of one action by target GUID. Scripts delete only
// vectors they made, once; a deleted vector reads as nil everywhere.
#include "client/script/LuaValue.h"
#include "client/script/lwGUID.h"
#include "client/script/values/lwActionResult.h"
#include "client/script/values/lwActionResultVector.h"

namespace lwActionResultVectorMethods {

lwActionResultVector NewActionResultVector();
void DeleteActionResultVector(lwActionResultVector vector);
// With create, a missing target gets a fresh result; else a value over none.
lwActionResult GetResult(const lwActionResultVector& self, lwGUID target, bool create);
lua_tinker::Handle<QdActionResultVector> GetObject(const lwActionResultVector& self);
bool IsNil(const lwActionResultVector& self);
bool RegisterWrapper(lua_State* L);

}  // namespace lwActionResultVectorMethods
