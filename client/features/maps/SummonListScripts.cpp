/*
 * Binds four script names to the summon list's functions. Those without parameters are registered
 * directly; the other two pass through small wrappers that unwrap the script's window, GUID and
 * point objects into the types summonlist takes.
 */
#include "client/features/maps/SummonListScripts.h"

#include "client/features/maps/SummonList.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/lwPoint2.h"
#include "client/uiscript/lwUIWnd.h"

namespace {

void ScriptSummonListMinimize(lwUIWnd kSelf) { summonlist::Minimize(kSelf.GetWnd()); }

void ScriptCallSummonToolTip(lwGUID kSummon, lwPoint2 kAt) { summonlist::CallSummonToolTip(kSummon.GetGUID(), kAt()); }

}  // namespace

void RegisterSummonListScripts(lua_State* L) {
  lua_tinker::def(L, "ShowSummonList", &summonlist::ShowSummonList);
  lua_tinker::def(L, "SummonList_Minimize", &ScriptSummonListMinimize);
  lua_tinker::def(L, "SummonList_Tick", &summonlist::Tick);
  lua_tinker::def(L, "CallSummonToolTip", &ScriptCallSummonToolTip);
}
