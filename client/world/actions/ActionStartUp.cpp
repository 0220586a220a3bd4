#include "client/world/actions/ActionStartUp.h"

#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/values/lwAction.h"
#include "client/script/values/lwActionResultVector.h"
#include "client/script/values/lwActionTargetList.h"
#include "client/script/values/lwActor.h"
#include "client/script/values/lwPilot.h"
#include "client/script/values/lwUNIT_PTR_ARRAY.h"
#include "client/script/values/lwUnit.h"
#include "client/world/actions/QdActionFSMFuncMgr.h"
#include "client/world/actions/QdActionPool.h"

void StartUpActions() {
  QdActionFSMFuncMgr::Instance();
  AddScriptRegistration(&RegisterActionScriptValues);
  QdActionPool::Instance().SetMainThread();
}

void RegisterActionScriptValues(lua_State* L) {
  lua_tinker::AddClass<lwActor>(L, "Actor");
  lua_tinker::AddClass<lwPilot>(L, "Pilot");
  lua_tinker::AddClass<lwAction>(L, "Action");
  lua_tinker::AddClass<lwActionTargetList>(L, "ActionTargetList");
  lua_tinker::AddClass<lwUnit>(L, "Unit");
  lua_tinker::AddClass<lwUNIT_PTR_ARRAY>(L, "UNIT_PTR_ARRAY");
  lua_tinker::AddClass<lwActionResultVector>(L, "ActionResultVector");
}
