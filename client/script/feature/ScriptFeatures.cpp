/*
 * Wires the feature bindings into the program in two stages. InstallScriptFeatures runs without a
 * Lua state: it sets the bodies of global functions, queues registration functions, and hooks the
 * event timer into the frame and into world removal. RegisterScriptFeatures is one of the queued
 * functions and adds the script classes once it is given a state.
 */
#include "client/script/feature/ScriptFeatures.h"

#include "client/app/QdFrameRegistry.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/feature/AbilityListGlobals.h"
#include "client/script/feature/ActorEventServices.h"
#include "client/script/lwBase.h"
#include "client/script/feature/CameraGlobals.h"
#include "client/script/feature/CombatGlobals.h"
#include "client/script/feature/DebugSwitchGlobals.h"
#include "client/script/feature/ManagerGlobals.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/script/feature/RendererGlobals.h"
#include "client/script/feature/TriggerScriptCall.h"
#include "client/script/feature/lwCameraModeEvent.h"
#include "client/script/feature/lwEventScriptCmd.h"
#include "client/script/feature/lwEventScriptSystem.h"
#include "client/script/feature/lwEventTimer.h"
#include "client/script/feature/lwInputSlotInfo.h"
#include "client/script/feature/lwLinkedPlaneGroupMan.h"
#include "client/script/values/lwObject.h"
#include "client/script/feature/lwParticle.h"
#include "client/script/feature/lwMovieMgr.h"
#include "client/script/feature/lwParticleMan.h"
#include "client/script/feature/lwRenderMan.h"
#include "client/script/feature/lwRope.h"
#include "client/script/feature/lwTrigger.h"
#include "client/script/feature/lwWorldFeatureMethods.h"
#include "client/world/render/QdIScene.h"
#include "client/world/render/QdRenderMan.h"

void InstallScriptFeatures() {
  // The flag outlives the call and guards the whole body, so the registrations and the frame entry
  // below are added once.
  static bool s_bInstalled = false;
  if (s_bInstalled) return;
  // Set before the work starts, so a call that came back here from one of the installers would
  // return at once.
  s_bInstalled = true;
  AbilityListGlobals::Install();
  CameraGlobals::Install();
  InstallActorEventServices();
  // Only the function's address is handed over here, since registering needs a lua_State and this
  // function has none.
  AddScriptRegistration(&RegisterWorldFeatureMethods);
  CombatGlobals::Install();
  DebugSwitchGlobals::Install();
  ManagerGlobals::Install();
  RendererGlobals::Install();
  InstallTriggerScriptCall();
  lwBase::SetBody("GetParticleMan", lua_tinker::Body<&lwParticleMan::GetParticleMan>::Call);
  lwBase::SetBody("GetMovieMgr", lua_tinker::Body<&lwMovieMgr::GetMovieMgr>::Call);
  AddScriptRegistration(&RegisterScriptFeatures);
  // The two floats the registry passes are ignored: the timer is updated with its own clock,
  // QdEventTimer::Now().
  QdFrameRegistry::Instance().Add(QdFrameRegistry::SCRIPTED_EVENTS, [](float, float) { QdEventTimer::Instance().Update(QdEventTimer::Now()); });
  // A map's timers go with its world.
  QdRenderMan::GetInstance().SetWorldRemovedHook(
      [](const std::string& kWorldID) { QdEventTimer::Instance().DelWorldTimers(kWorldID); });
}

// Takes the state as a parameter and keeps nothing, so what it registers belongs to that state
// alone. A new script class of this library needs its RegisterWrapper call here to be seen by
// scripts.
void RegisterScriptFeatures(lua_State* L) {
  lwEventScriptCmd::RegisterWrapper(L);
  lwEventScriptSystem::RegisterWrapper(L);
  lwEventTimer::RegisterWrapper(L);
  lwInputSlotInfo::RegisterWrapper(L);
  lwRenderMan::RegisterWrapper(L);
  lwTrigger::RegisterWrapper(L);
  lwLinkedPlane::RegisterWrapper(L);
  lwLinkedPlaneGroup::RegisterWrapper(L);
  lwLinkedPlaneGroupMan::RegisterWrapper(L);
  lwCameraModeEvent::RegisterWrapper(L);
  lwRope::RegisterWrapper(L);
  lwParticleMan::RegisterWrapper(L);
  RegisterMovieMgrScript(L);
  lwParticle::RegisterWrapper(L);
  lwObject::RegisterWrapper(L);
}
