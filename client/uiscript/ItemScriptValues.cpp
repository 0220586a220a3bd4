/*
 * Exposes SItemPos and QdBase_Item to Lua as named classes; Install queues Register, which adds
 * both classes to the state it is given.
 */
#include "client/uiscript/ItemScriptValues.h"

#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

namespace ItemScriptValues {

void Register(lua_State* L) {
  lua_tinker::AddClass<SItemPos>(L, "SItemPos", false);
  lua_tinker::AddClass<QdBase_Item>(L, "QdBase_Item", false);
}

void Install() { AddScriptRegistration(&Register); }

}  // namespace ItemScriptValues
