/*
 * Binds the Lua name CallEventScheduleToolTip to a wrapper that unpacks the script's point. The
 * binding happens when the registered function runs with a Lua state, not inside
 * InstallEventSchedule.
 */
#include "client/features/tooltips/event_schedule/EventScheduleInstall.h"

#include "client/features/tooltips/event_schedule/EventScheduleToolTip.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/lwPoint2.h"

namespace {

void ScriptCallEventScheduleToolTip(int32_t iEventNo, lwPoint2 kPoint) { CallEventScheduleToolTip(iEventNo, kPoint()); }

void RegisterEventScheduleScripts(lua_State* L) {
  lua_tinker::def(L, "CallEventScheduleToolTip", &ScriptCallEventScheduleToolTip);
}

}  // namespace

void InstallEventSchedule() { AddScriptRegistration(&RegisterEventScheduleScripts); }
