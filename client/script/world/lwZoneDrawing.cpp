/*
 * Gives scripts a ZoneDrawer object whose switches act on the shared QdZoneDrawing, and supplies
 * the registration that adds it to a Lua state together with the unit classes and home town
 * globals.
 */
#include "client/script/world/lwZoneDrawing.h"

#include "base/memory/TSingleton.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/world/HomeTownGlobals.h"
#include "client/script/world/UnitScriptClasses.h"
#include "client/script/world/lwUNIT_PTR_ARRAYMethods.h"
#include "client/world/render/QdZoneDrawing.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

void RegisterWorldScriptValues(lua_State* L) {
  lwZoneDrawing::RegisterWrapper(L);
  RegisterUnitScriptClasses(L);
  HomeTownGlobals::Register(L);
}

}  // namespace

bool lwZoneDrawing::RegisterWrapper(lua_State* L) {
  // Each call makes a new wrapper, but all of them change the same drawing settings.
  lua_tinker::def(L, "GetZoneDrawer", +[] { return lwZoneDrawing(); });
  lua_tinker::ClassChain<lwZoneDrawing>(L, "ZoneDrawer")
      .SetConstructor<>()
      .AddMethod("SetZoneDraw", &lwZoneDrawing::SetZoneDraw)
      .AddMethod("SetWholeDraw", &lwZoneDrawing::SetWholeDraw);
  return true;
}

void lwZoneDrawing::SetZoneDraw(bool on) { QdZoneDrawing::Instance().SetDrawEnabled(on); }

void lwZoneDrawing::SetWholeDraw(bool on) { QdZoneDrawing::Instance().SetWholeDraw(on); }

void InstallWorldScriptLibrary() {
  AddScriptRegistration(&RegisterWorldScriptValues);
  // When a unit goes, ForgetUnit is called, so script-side unit arrays need not keep it.
  Kt::TSingleton<QdTotalObjectMgr>::Instance().SetUnitGoneHook(&lwUNIT_PTR_ARRAYMethods::ForgetUnit);
}
