// The "World" methods that add a puppet of the map's description and take
// the map's small-area grid for the zone drawing.
#include "client/script/LuaClass.h"
#include "client/script/world/lwWorld.h"
#include "client/world/QdPuppet.h"
#include "client/world/QdWorld.h"

void lwWorld::RegisterPuppetAndAreaMethods(lua_State* L) {
  lua_tinker::AddMethod<lwWorld>(L, "AddPuppet", &lwWorld::AddPuppet);
  lua_tinker::AddMethod<lwWorld>(L, "InitSmallAreaInfo", &lwWorld::InitSmallAreaInfo);
}

// The world registers the puppet under a GUID of its own.
lwPuppet lwWorld::AddPuppet(lwGUID /*kGuid*/, const char* pcId, lwPoint3 kPosition, lwQuaternion kRotation) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr || pcId == nullptr) return lwPuppet();
  return lwPuppet(pkWorld->AddPuppet(pcId, kPosition(), kRotation()));
}

void lwWorld::InitSmallAreaInfo(lwPacket kPacket) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr || kPacket.GetPacket() == nullptr) return;
  pkWorld->InitSmallAreaInfo(*kPacket.GetPacket());
}
