#include "client/script/actor/ActorScriptStartUp.h"

#include "client/script/ScriptRegistrations.h"
#include "client/script/actor/lwActorMethods.h"
#include "client/script/actor/lwPilotMethods.h"

void StartUpActorScripts() { AddScriptRegistration(&RegisterActorScriptClasses); }

void RegisterActorScriptClasses(lua_State* L) {
  lwPilotMethods::RegisterWrapper(L);
  lwActorMethods::RegisterWrapper(L);
}
