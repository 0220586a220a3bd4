/*
 * Maps each script-made object to the deleter that disposes of it, and ties the leftovers to the
 * life of a Lua state. Take only forgets an object, Release forgets and disposes, and DeleteAll
 * disposes of what is left.
 */
#include "client/script/action/ScriptMadeObjects.h"

#include <lua.hpp>

#include <utility>

namespace {

int DeleteScriptMadeObjects(lua_State*) {
  ScriptMadeObjects::Instance().DeleteAll();
  return 0;
}

}  // namespace

ScriptMadeObjects& ScriptMadeObjects::Instance() {
  static ScriptMadeObjects objects;
  return objects;
}

void ScriptMadeObjects::BindToState(lua_State* L) {
  // The block's content is not used: it exists to carry a "__gc" that runs DeleteAll. The registry
  // reference keeps it from being collected before lua_close.
  lua_newuserdata(L, 1);
  lua_newtable(L);
  lua_pushcfunction(L, DeleteScriptMadeObjects);
  lua_setfield(L, -2, "__gc");
  lua_setmetatable(L, -2);
  lua_setfield(L, LUA_REGISTRYINDEX, "ScriptMadeObjects");
}

bool ScriptMadeObjects::Release(const void* object) {
  const auto found = m_kObjects.find(object);
  if (found == m_kObjects.end()) return false;
  // The deleter is copied first because erase invalidates found, and the entry is gone before the
  // deleter runs.
  const Deleter deleter = found->second;
  m_kObjects.erase(found);
  deleter(object);
  return true;
}

void ScriptMadeObjects::DeleteAll() {
  std::map<const void*, Deleter> objects;
  // The swap empties the member first, so a deleter that calls Take or Release cannot disturb this
  // loop.
  objects.swap(m_kObjects);
  for (const auto& [object, deleter] : objects) deleter(object);
}
