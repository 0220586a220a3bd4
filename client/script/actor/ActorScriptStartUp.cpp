#include "client/script/actor/ActorScriptStartUp.h"

#include "client/script/ScriptRegistrations.h"
#include "client/script/actor/lwActorActionMethods.h"
#include "client/script/actor/lwActorMethods.h"
#include "client/script/actor/lwActorStateMethods.h"
#include "client/script/actor/lwDropBoxMethods.h"
#include "client/script/actor/lwPilotManMethods.h"
#include "client/script/actor/lwPilotMethods.h"
#include "client/script/lwBase.h"
#include "client/script/LuaClass.h"

void StartUpActorScripts() {
  lwBase::SetBody("GetPilotMan", &lua_tinker::Body<&lwPilotManMethods::GetPilotMan>::Call);
  AddScriptRegistration(&RegisterActorScriptClasses);
}

void RegisterActorScriptClasses(lua_State* L) {
  lwPilotMethods::RegisterWrapper(L);
  lwActorMethods::RegisterWrapper(L);
  lwActorStateMethods::RegisterMethods(L);
  lwActorActionMethods::RegisterMethods(L);
  lwPilotManMethods::RegisterWrapper(L);
  lwDropBoxMethods::RegisterWrapper(L);
}
