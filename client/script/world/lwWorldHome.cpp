/*
 * Lets scripts reach the current world's home: the world is looked up anew on each call, and its
 * home pointer is returned in an lwHome, built from null when there is no world.
 */
#include "client/script/LuaClass.h"
#include "client/script/world/lwWorld.h"
#include "client/world/QdWorld.h"

void lwWorld::RegisterHomeMethods(lua_State* L) {
  lwHome::RegisterWrapper(L);
  lua_tinker::AddMethod<lwWorld>(L, "GetHome", &lwWorld::GetHome);
  lua_tinker::AddMethod<lwWorld>(L, "CreateHome", &lwWorld::CreateHome);
  lua_tinker::AddMethod<lwWorld>(L, "ReleaseHome", &lwWorld::CreateHome);
}

lwHome lwWorld::GetHome() const {
  QdWorld* pkWorld = World();
  return lwHome(pkWorld != nullptr ? pkWorld->GetHome() : nullptr);
}

lwHome lwWorld::CreateHome() {
  QdWorld* pkWorld = World();
  return lwHome(pkWorld != nullptr ? pkWorld->CreateHome() : nullptr);
}
