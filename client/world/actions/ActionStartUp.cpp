#include "client/world/actions/ActionStartUp.h"

#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/world/actions/QdActionFSMFuncMgr.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/lwAction.h"
#include "client/world/actions/lwActionResultVector.h"
#include "client/world/actions/lwActionTargetList.h"
#include "client/world/actions/lwActor.h"
#include "client/world/actions/lwUNIT_PTR_ARRAY.h"
#include "client/world/actions/lwUnit.h"

void StartUpActions() {
  QdActionFSMFuncMgr::Instance();
  AddScriptRegistration(&RegisterActionScriptValues);
  QdActionPool::Instance().SetMainThread();
}

void RegisterActionScriptValues(lua_State* L) {
  lua_tinker::AddClass<lwActor>(L, "Actor");
  lua_tinker::AddClass<lwAction>(L, "Action");
  lua_tinker::AddClass<lwActionTargetList>(L, "ActionTargetList");
  lua_tinker::AddClass<lwUnit>(L, "Unit");
  lua_tinker::AddClass<lwUNIT_PTR_ARRAY>(L, "UNIT_PTR_ARRAY");
  lua_tinker::AddClass<lwActionResultVector>(L, "ActionResultVector");
}
