/*
 * Passes one Lua state to the RegisterWrapper of four classes; a class left out here is not
 * registered by this call.
 */
#include "client/script/world/UnitScriptClasses.h"

#include "client/script/world/lwUNIT_PTR_ARRAYMethods.h"
#include "client/script/world/lwUnitMethods.h"
#include "client/script/world/lwWorldActionMan.h"
#include "client/script/world/lwWorldActionObject.h"

void RegisterUnitScriptClasses(lua_State* L) {
  lwUnitMethods::RegisterWrapper(L);
  lwUNIT_PTR_ARRAYMethods::RegisterWrapper(L);
  lwWorldActionMan::RegisterWrapper(L);
  lwWorldActionObject::RegisterWrapper(L);
}
