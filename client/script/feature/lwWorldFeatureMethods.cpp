/*
 * Registers five raw methods on the Lua class of lwWorld and implements them as free functions
 * that take the world value first. Each function unwraps the QdWorld pointer, looks something up
 * through it and returns the result in a script value by copy. A missing world, a null text or a
 * failed lookup does not raise an error: the script gets a value built over null or by default.
 */
#include "client/script/feature/lwWorldFeatureMethods.h"

#include "client/script/LuaClass.h"
#include "client/script/QdIScriptObject.h"
#include "client/script/world/lwWorld.h"
#include "client/world/QdRope.h"
#include "client/world/QdWorld.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/camera/QdCameraModeEvent.h"
#include "client/world/objects/QdIWorldObject.h"
#include "engine/scene/NiNode.h"

namespace {

constexpr int32_t kEventCamera = 9;

}  // namespace

void RegisterWorldFeatureMethods(lua_State* L) {
  lua_tinker::AddRawMethod<lwWorld>(L, "FindObject", &lua_tinker::FreeMethod<&World_FindObject>::Call);
  lua_tinker::AddRawMethod<lwWorld>(L, "GetTriggerByID", &lua_tinker::FreeMethod<&World_GetTriggerByID>::Call);
  lua_tinker::AddRawMethod<lwWorld>(L, "GetTriggerByIndex", &lua_tinker::FreeMethod<&World_GetTriggerByIndex>::Call);
  lua_tinker::AddRawMethod<lwWorld>(L, "GetRope", &lua_tinker::FreeMethod<&World_GetRope>::Call);
  lua_tinker::AddRawMethod<lwWorld>(L, "GetCameraModeEvent", &lua_tinker::FreeMethod<&World_GetCameraModeEvent>::Call);
}

lwObject World_FindObject(lwWorld& kWorld, lwGUID kGuid) {
  QdWorld* pkWorld = kWorld.World();
  // A null world, a lookup that gives null and an object that is no QdIScriptObject all end as the
  // same null, because dynamic_cast passes null through.
  QdIWorldObject* pkObject = pkWorld != nullptr ? pkWorld->FindObject(kGuid.GetGUID()) : nullptr;
  return lwObject(dynamic_cast<QdIScriptObject*>(pkObject));
}

lwTrigger World_GetTriggerByID(lwWorld& kWorld, const char* pcID) {
  QdWorld* pkWorld = kWorld.World();
  return lwTrigger(pkWorld != nullptr && pcID != nullptr ? pkWorld->GetTriggerByID(pcID) : nullptr);
}

lwTrigger World_GetTriggerByIndex(lwWorld& kWorld, int32_t iIndex) {
  QdWorld* pkWorld = kWorld.World();
  return lwTrigger(pkWorld != nullptr ? pkWorld->GetTriggerByIndex(iIndex) : nullptr);
}

lwRope World_GetRope(lwWorld& kWorld, const char* pcName) {
  QdWorld* pkWorld = kWorld.World();
  NiNode* pkRoot = pkWorld != nullptr ? pkWorld->GetSceneRoot() : nullptr;
  // The root is tested before the search because it is null both without a world and in a world
  // that has no scene root.
  if (pkRoot == nullptr || pcName == nullptr) return lwRope();
  return lwRope(dynamic_cast<QdRope*>(pkRoot->FindByName(pcName)));
}

lwCameraModeEvent World_GetCameraModeEvent(lwWorld& kWorld) {
  QdWorld* pkWorld = kWorld.World();
  // The mode type is read only after the null test, which the short-circuit guarantees; in any
  // other camera mode the script gets a default value.
  if (pkWorld == nullptr || pkWorld->GetCameraMan().GetCameraModeType() != kEventCamera) return lwCameraModeEvent();
  return lwCameraModeEvent(dynamic_cast<QdCameraModeEvent*>(pkWorld->GetCameraMan().GetCameraMode()));
}
