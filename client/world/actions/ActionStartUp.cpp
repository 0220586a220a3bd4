/*
 * Wires the action code into the rest of the client at start-up. StartUpActions installs the seams
 * through which world-object definitions read and copy their slots, obtains the native state
 * manager, hands over the script class registration and then marks the calling thread. It
 * therefore has to be called on the thread that will apply action results.
 */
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
#include "client/world/actions/QdActionSlot.h"
#include "client/world/objects/WorldObjectSeams.h"

void InstallActionSlotReader() {
  WorldObjectSeams& kSeams = worldobject::Seams();
  kSeams.readActionSlot = [](const TiXmlNode* pkElement, NiActorManager*) {
    auto spSlot = std::make_shared<QdActionSlot>();
    // A slot whose XML does not parse is dropped, and the caller gets null instead of a half-read
    // slot.
    return spSlot->ParseXml(pkElement) ? spSlot : nullptr;
  };
  kSeams.copyActionSlot = [](const QdActionSlot& kSlot) { return std::shared_ptr<QdActionSlot>(kSlot.Clone()); };
}

void StartUpActions() {
  InstallActionSlotReader();
  QdActionFSMFuncMgr::Instance();
  // Only the function is handed over here; the classes are added when it is called with a script
  // state.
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
