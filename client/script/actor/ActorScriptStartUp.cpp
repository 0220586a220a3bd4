/*
 * Wires the actor script layer together in two stages. StartUpActorScripts needs no lua_State: it
 * sets a function body, hands over a registration callback and fills ActorServices hooks.
 * RegisterActorScriptClasses is that callback and does the work that needs a state, adding the
 * classes and their method groups to the one it is given.
 */
#include "client/script/actor/ActorScriptStartUp.h"

#include "client/actor/ActorServices.h"
#include "client/script/ScriptCall.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/lwGUID.h"
#include "client/script/actor/ActorEffectHooks.h"
#include "client/script/actor/ActorScriptServices.h"
#include "client/script/actor/lwActorActionMethods.h"
#include "client/script/actor/lwActorHookMethods.h"
#include "client/script/actor/lwActorParticleMethods.h"
#include "client/script/actor/lwActorEffectMethods.h"
#include "client/script/actor/lwActorLookMethods.h"
#include "client/script/actor/lwActorOverheadMethods.h"
#include "client/script/actor/lwActorMoveMethods.h"
#include "client/script/actor/lwActorAnimationMethods.h"
#include "client/script/actor/lwActorCombatMethods.h"
#include "client/script/actor/lwActorFollowMethods.h"
#include "client/script/actor/lwActorFacingMethods.h"
#include "client/script/actor/lwActorPlaceMethods.h"
#include "client/script/actor/lwActorMethods.h"
#include "client/script/actor/lwActorStateMethods.h"
#include "client/script/actor/lwDropBoxMethods.h"
#include "client/script/actor/lwPilotManMethods.h"
#include "client/script/actor/lwPilotMethods.h"
#include "client/script/actor/lwPuppetMethods.h"
#include "client/script/lwBase.h"
#include "client/script/LuaClass.h"

void StartUpActorScripts() {
  lwBase::SetBody("GetPilotMan", &lua_tinker::Body<&lwPilotManMethods::GetPilotMan>::Call);
  // Just the function's address is handed over here; no class exists in a script state until the
  // callback runs with that state.
  AddScriptRegistration(&RegisterActorScriptClasses);
  InstallActorEffectHooks();
  lwActorParticleMethods::InstallActorAttach();
  // The scripts send the follow request to the map server.
  ActorServices::Get().requestFollowing = [](const Kt::GUID& kLeader, int32_t iType) {
    // The type is narrowed to eight bits for the script call, so 3 stays 3 but 257 would arrive as
    // 1.
    CallScript("Net_PT_C_M_REQ_FOLLOWING", lwGUID(kLeader), static_cast<uint8_t>(iType));
  };
  // These hooks are different members from requestFollowing and from those InstallActorEffectHooks
  // fills, so none of the three overwrites another.
  InstallActorScriptServices();
}

void RegisterActorScriptClasses(lua_State* L) {
  lwPilotMethods::RegisterWrapper(L);
  // Keep this ahead of the method groups: a group such as lwActorActionMethods adds to lwActor
  // through AddRawMethod and does not set up a class itself.
  lwActorMethods::RegisterWrapper(L);
  lwActorStateMethods::RegisterMethods(L);
  lwActorActionMethods::RegisterMethods(L);
  lwActorHookMethods::RegisterMethods(L);
  lwActorParticleMethods::RegisterMethods(L);
  lwActorEffectMethods::RegisterMethods(L);
  lwActorLookMethods::RegisterMethods(L);
  lwActorOverheadMethods::RegisterMethods(L);
  lwActorMoveMethods::RegisterMethods(L);
  lwActorAnimationMethods::RegisterMethods(L);
  lwActorCombatMethods::RegisterMethods(L);
  lwActorFollowMethods::RegisterMethods(L);
  lwActorFacingMethods::RegisterMethods(L);
  lwActorPlaceMethods::RegisterMethods(L);
  lwPilotManMethods::RegisterWrapper(L);
  lwDropBoxMethods::RegisterWrapper(L);
  lwPuppetMethods::RegisterWrapper(L);
}
