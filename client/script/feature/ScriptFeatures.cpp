#include "client/script/feature/ScriptFeatures.h"

#include "client/script/ScriptRegistrations.h"
#include "client/script/feature/CameraGlobals.h"
#include "client/script/feature/CombatGlobals.h"
#include "client/script/feature/ManagerGlobals.h"
#include "client/script/feature/RendererGlobals.h"
#include "client/script/feature/lwRenderMan.h"

void InstallScriptFeatures() {
  CameraGlobals::Install();
  CombatGlobals::Install();
  ManagerGlobals::Install();
  RendererGlobals::Install();
  AddScriptRegistration(&RegisterScriptFeatures);
}

void RegisterScriptFeatures(lua_State* L) { lwRenderMan::RegisterWrapper(L); }
